#include <gtest/gtest.h>

#include "input/script_settings.h"
#include "tests/unit/fake_environment.h"

namespace {

TEST(ScriptSettings, DefaultOptionIsAnOptionOrOption1)
{
    const struct {
        const char* text;
        int option_count;
        int option;
    } cases[] = {
        {nullptr, 3, 1},
        {"", 3, 1},
        {"1", 3, 1},
        {"2", 3, 2},
        {"3", 3, 3},
        {"4", 3, 1},
        {"0", 3, 1},
        {"10", 10, 10},
        {"11", 10, 1},
        {"02", 3, 2},
        {"-2", 3, 1},
        {"+2", 3, 1},
        {" 2", 3, 2},
        {"2 ", 3, 2},
        {"2x", 3, 1},
        {"two", 3, 1},
        {"2.0", 3, 1},
        {"4294967298", 3, 1},  // 2 past 32 bits
        {"65538", 3, 1},       // 2 past 16 bits
        // Blanks and tabs around a value are no part of it; within, they are.
        {"\t2\t", 3, 2},
        {" \t 3 \t ", 3, 3},
        {"2 2", 3, 1},
        {" ", 3, 1},
        {"\t", 3, 1},
        {"\n2", 3, 1},  // only blanks and tabs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(default_option_from(c.text, static_cast<uint8_t>(c.option_count)), c.option);
    }
}

TEST(ScriptSettings, TimeOutIsNPlus1ClockSecondsUpToADayOr300)
{
    const struct {
        const char* text;
        int seconds;  // of the clock: N + 1 for a time-out of N
    } cases[] = {
        {nullptr, 300}, {"", 300},    {"0", 0},         {"00", 0},      {"1", 2},
        {"10", 11},     {"300", 301}, {"86400", 86401}, {"86401", 300}, {"4294967296", 300},
        {"-1", 300},    {"+10", 300}, {" 10", 11},      {"10 ", 11},    {"10s", 300},
        {"1.5", 300},   {"ten", 300}, {"0x10", 300},    {"\t2 ", 3},    {" 0 ", 0},
        {"1 0", 300},   {"  ", 300},  {"2\r", 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(time_out_from(c.text), c.seconds);
    }
}

TEST(ScriptSettings, EscapePauseIsMillisecondsUpTo10000Or50)
{
    const struct {
        const char* text;
        int ms;
    } cases[] = {
        {nullptr, 50}, {"", 50},      {"0", 0},           {"200", 200}, {"10000", 10000},
        {"10001", 50}, {"99999", 50}, {"4294967496", 50},  // 200 past 32 bits
        {"-1", 50},    {"+200", 50},  {"200ms", 50},      {"0.5", 50},  {"abc", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(escape_pause_from(c.text), c.ms);
    }
}

// PICKMENU_MOUSE and ACCESSIBLE.
TEST(ScriptSettings, SwitchIsOnForAnyValueButEmpty0FalseNoAndOff)
{
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {nullptr, false},
        {"", false},
        {"0", false},
        {"false", false},
        {"FALSE", false},
        {"False", false},
        {"fAlSe", false},
        {"no", false},
        {"NO", false},
        {"No", false},
        {"off", false},
        {"OFF", false},
        {"oFf", false},
        {"1", true},
        {"true", true},
        {"yes", true},
        {"on", true},
        {"00", true},
        {"fals", true},
        {"falsey", true},
        {"none", true},
        {"of", true},
        {"offf", true},
        {"n", true},
        {"\x10", true},  // 10h is no capital of '0'
        {"N\x0f", true},
        // Blanks and tabs around the value are no part of it; within, they are.
        {"0 ", false},
        {" false", false},
        {"no ", false},
        {"\tFALSE ", false},
        {" ", false},
        {" \t", false},
        {"f alse", true},
        {" 1 ", true},
        {"0 0", true},
        {"o ff", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(switched_on(c.text), c.on);
    }
}

// PICKMENU_CURSOR.
TEST(ScriptSettings, BelowIsTheWordInAnyCase)
{
    const struct {
        const char* text;
        bool below;
    } cases[] = {
        {nullptr, false},  {"", false},     {"below", true},   {"BELOW", true},
        {"Below", true},   {"belo", false}, {"belowx", false}, {"below ", false},
        {" below", false}, {"1", false},    {"top", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "unset" : c.text);
        EXPECT_EQ(below_asked(c.text), c.below);
    }
}

// Unset or empty, ACCESSIBLE leaves it to what the platform says (a screen
// reader's flag); any other value decides.
TEST(ScriptSettings, AccessibleUnsaidFollowsThePlatform)
{
    const struct {
        const char* value;
        bool platform, lines;
    } cases[] = {
        {nullptr, false, false}, {nullptr, true, true}, {"", false, false}, {"", true, true},
        {"0", true, false},      {"off", true, false},  {"1", false, true}, {"1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        fake_environment::clear();
        if (c.value != nullptr)
            fake_environment::set("ACCESSIBLE", c.value);
        EXPECT_EQ(lines_asked_for(c.platform), c.lines) << c.platform;
    }
    fake_environment::clear();
}

}  // namespace

// The mouse pointer while the menu takes the mouse: shown while it waits,
// whatever the driver's show/hide count was, and that count given back on
// the way out. MOUSE COUNTING loads a driver that counts as drivers do and
// tells its count after the run, and the count it had the last time the
// program asked for the buttons, which it does only while it waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

constexpr int never_asked = 127;

struct CountCase {
    const char* name;
    int hides;          // the driver's count before the run, negated
    bool count_answer;  // the driver has function 2Ah
    std::vector<const char*> sets;
    const char* tail;
    std::vector<uint16_t> keys;
    int exit_code;
    int hides_while_waiting;
};

const char* const go = "12 40 1 14 Go A B";

const CountCase count_cases[] = {
    {"FreshDriver", 1, true, {"PICKMENU_MOUSE=1"}, go, {key::escape}, 255, 0},
    {"ShownBefore", 0, true, {"PICKMENU_MOUSE=1"}, go, {key::escape}, 255, 0},
    {"HiddenTwice", 2, true, {"PICKMENU_MOUSE=1"}, go, {key::escape}, 255, 0},
    {"NoCountCall", 1, false, {"PICKMENU_MOUSE=1"}, go, {key::escape}, 255, 0},
    {"BarMoved", 1, true, {"PICKMENU_MOUSE=1"}, go, {key::down, key::enter}, 2, 0},
    {"TimeOut", 2, true, {"PICKMENU_MOUSE=1", "PICKMENU_TIMEOUT=1"}, go, {}, 0, 0},
    {"NotWanted", 1, true, {}, go, {key::escape}, 255, never_asked},
    {"WrongCall", 1, true, {"PICKMENU_MOUSE=1"}, "12 40 1 14 Go A", {}, 254, never_asked},
    // No box: the pointer would stand in the way of the lines.
    {"LineMode",
     1,
     true,
     {"PICKMENU_MOUSE=1", "ACCESSIBLE=1"},
     go,
     {key::digit(2), key::enter},
     2,
     1},
};

const DosSession& count_session()
{
    static const DosSession session = [] {
        DosSession dos("mousecount");
        for (size_t i = 0; i < std::size(count_cases); ++i) {
            const CountCase& c = count_cases[i];
            std::string name = run_name("C", i);
            for (const char* variable : {"PICKMENU_MOUSE", "PICKMENU_TIMEOUT", "ACCESSIBLE"})
                dos.add(std::string("SET ") + variable + "=");
            for (const char* set : c.sets)
                dos.add(std::string("SET ") + set);
            dos.add("MOUSE COUNTING " + std::to_string(c.hides) + (c.count_answer ? "" : " OLD"));
            dos.add("SCREEN FILL");
            dos.add_keys(name, c.keys);
            dos.add(std::string("PICKMENU ") + c.tail + " >NUL");
            dos.add_exit_code_record(name);
            dos.add("MOUSE SEEN");
            dos.add_exit_code_record(name + "S");
            dos.add("MOUSE COUNT");
            dos.add_exit_code_record(name + "C");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class MouseCount : public ::testing::TestWithParam<size_t> {};

TEST_P(MouseCount, ShownWhileWaitingAndGivenBack)
{
    const CountCase& c = count_cases[GetParam()];
    const DosSession& dos = count_session();
    std::string name = run_name("C", GetParam());
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), c.exit_code);
    // Codes from 12 to 253 read as 11.
    int seen = c.hides_while_waiting == never_asked ? 11 : c.hides_while_waiting;
    EXPECT_EQ(dos.exit_code(name + "S"), seen) << "hides while waiting";
    EXPECT_EQ(dos.exit_code(name + "C"), c.hides) << "hides after the run";
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseCount, ::testing::Range(size_t{0}, std::size(count_cases)),
                         [](const auto& info) {
                             return std::string(count_cases[info.param].name);
                         });

}  // namespace

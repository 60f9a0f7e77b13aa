#include <gtest/gtest.h>

#include "screen/no_colour.h"

namespace {

// Unlike the program's own switches, any value at all turns the colours
// off, "0" and "false" too; only unset and empty leave them on.
TEST(NoColour, AnyValueButNothingAsksForNoColours)
{
    const struct {
        const char* value;
        bool asked;
    } cases[] = {
        {nullptr, false}, {"", false},     {"1", true},   {"0", true},
        {"false", true},  {"FALSE", true}, {" ", true},   {"no", true},
        {"\t", true},     {"yes", true},   {"0\n", true}, {"anything at all", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        EXPECT_EQ(no_colour_asked(c.value), c.asked);
    }
}

}  // namespace

// PICKMENU_MOUSE through a driver of MOUSE's own, which reports one left
// press on a cell, or steps of the wheel, half a second after it is loaded. The box of `three`
// takes rows 9 to 15 and columns 34 to 45; its options rows 12 to 14 between
// the borders. Presses that choose nothing end at the two-second time-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

struct PressCase {
    const char* name;
    const char* wanted;  // PICKMENU_MOUSE
    int row;
    int col;
    int wheel;  // steps downward instead of a press, where not 0
    int exit_code;
    int bar;
};

const PressCase press_cases[] = {
    {"Option1AtItsLeftEnd", "1", 12, 35, 0, 1, 1},
    {"Option2", "1", 13, 40, 0, 2, 1},
    {"Option3AtItsRightEnd", "yes", 14, 44, 0, 3, 1},
    {"LeftBorder", "1", 12, 34, 0, 0, 1},
    {"RightBorder", "1", 13, 45, 0, 0, 1},
    {"Title", "1", 10, 40, 0, 0, 1},
    {"Shadow", "1", 16, 40, 0, 0, 1},
    {"NotWanted", "0", 13, 40, 0, 0, 1},
    {"Unset", "", 13, 40, 0, 0, 1},
    {"WheelDown", "1", 0, 0, 1, 0, 2},
    {"WheelUpWraps", "1", 0, 0, -1, 0, 3},
    {"WheelTwoStepsDown", "1", 0, 0, 2, 0, 3},
    {"WheelNotWanted", "", 0, 0, 1, 0, 1},
};

const DosSession& press_session()
{
    static const DosSession session = [] {
        DosSession dos("mousepress");
        dos.add("SET PICKMENU_TIMEOUT=2");
        for (size_t i = 0; i < std::size(press_cases); ++i) {
            const PressCase& c = press_cases[i];
            std::string name = run_name("P", i);
            dos.add(std::string("SET PICKMENU_MOUSE=") + c.wanted);
            dos.add("SCREEN FILL");
            if (c.wheel != 0)
                dos.add("MOUSE WHEEL " + std::to_string(c.wheel));
            else
                dos.add("MOUSE PRESS " + std::to_string(c.row) + " " + std::to_string(c.col));
            dos.add(std::string("PICKMENU ") + three.tail);
            dos.add_exit_code_record(name);
            dos.add("SCREEN SAVE " + name + ".SCR");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class MousePress : public ::testing::TestWithParam<size_t> {};

// A press chooses without moving the bar, as a function key does; the
// wheel moves it as Up and Down do.
TEST_P(MousePress, ChoosesOnAnOptionsRowAndNowhereElse)
{
    const PressCase& c = press_cases[GetParam()];
    expect_menu_end(press_session(), run_name("P", GetParam()), three, c.exit_code, c.bar);
}

INSTANTIATE_TEST_SUITE_P(Cases, MousePress, ::testing::Range(size_t{0}, std::size(press_cases)),
                         [](const auto& info) {
                             return std::string(press_cases[info.param].name);
                         });

}  // namespace

// The mouse driver's pointer over the box. DOSBox's driver draws it by
// changing the attribute of the cell under it and puts back the cell it
// saved when the pointer is hidden or moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

struct MouseCase {
    const char* name;
    int row;
    int col;
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_row;
};

const MouseCase mouse_cases[] = {
    {"DrawnOverThePointer", 12, 40, {key::escape}, 255, 12},
    {"BarMovedUnderThePointer", 13, 40, {key::down, key::escape}, 255, 13},
};

// The pointer as DOSBox's driver draws it over a cell, with its masks.
uint8_t under_pointer(uint8_t attribute)
{
    return static_cast<uint8_t>((attribute & 0x77) ^ 0x77);
}

const DosSession& mouse_session()
{
    static const DosSession session = [] {
        DosSession dos("mouse");
        for (size_t i = 0; i < std::size(mouse_cases); ++i) {
            const MouseCase& c = mouse_cases[i];
            std::string name = run_name("M", i);
            dos.add("SCREEN FILL");
            dos.add("MOUSE SHOW " + std::to_string(c.row) + " " + std::to_string(c.col));
            dos.add_keys(name, c.keys);
            dos.add("PICKMENU 12 40 1 14 Go A B");
            dos.add_exit_code_record(name);
            dos.add("SCREEN SAVE " + name + "S.SCR");
            dos.add("MOUSE HIDE");
            dos.add("SCREEN SAVE " + name + ".SCR");
        }
        // Last: the driver is gone for good.
        dos.add("MOUSE OFF");
        dos.add_menu_run("NODRIVER", "12 40 1 14 Go A B", {key::down, key::enter});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class MousePointer : public ::testing::TestWithParam<size_t> {};

// While the menu waits and after it, the pointer shows over the box as it
// is; hidden, it gives back the box's own cell.
TEST_P(MousePointer, NeverPutsBackACellFromBeforeTheBox)
{
    const MouseCase& c = mouse_cases[GetParam()];
    const DosSession& dos = mouse_session();
    std::string name = run_name("M", GetParam());
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), c.exit_code);
    Screen expected = go_a_b_screen(c.bar_row);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << "pointer hidden:\n" << wrong;

    Cell& pointer = expected.at(c.row, c.col);
    pointer.attribute = under_pointer(pointer.attribute);
    ASSERT_TRUE(dos.screen(name + "S", screen));
    wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << "pointer shown:\n" << wrong;
}

INSTANTIATE_TEST_SUITE_P(Cases, MousePointer, ::testing::Range(size_t{0}, std::size(mouse_cases)),
                         [](const auto& info) {
                             return std::string(mouse_cases[info.param].name);
                         });

TEST(NoMouseDriver, TheMenuWorksAsEver)
{
    const DosSession& dos = mouse_session();
    ASSERT_TRUE(dos.keys_typed("NODRIVER"));
    EXPECT_EQ(dos.exit_code("NODRIVER"), 2);
    Screen screen{};
    ASSERT_TRUE(dos.screen("NODRIVER", screen));
    std::string wrong = differences(go_a_b_screen(13), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

}  // namespace

/*
 * Checks how a finished run left its menu, and builds the whole screens that other runs are
 * compared with. The check of a menu's end reads the session's saved files and looks only at
 * attributes, so it needs no option texts. An expected screen is layered: fill pattern, box, then
 * bar, so that a comparison also covers the cells around the box.
 */
#include "tests/dos/dos_menus.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One letter per option row: '#' shows the bar on every cell between the
// borders, '-' shows the box's attribute on all of them, '?' a mixture.
std::string bar_rows(const Screen& screen, const Menu& menu)
{
    std::string rows;
    for (int k = 1; k <= menu.option_count; ++k) {
        int bar = 0;
        int plain = 0;
        // For `two`, left 37 and width 7 give columns 38 to 42, and option 1 is on row 9 + 2 + 1 =
        // 12.
        for (int col = menu.left + 1; col < menu.left + menu.width - 1; ++col) {
            uint8_t attribute = screen.at(menu.top + 2 + k, col).attribute;
            bar += attribute == bar_attribute;
            plain += attribute == box_attribute;
        }
        rows += bar == menu.width - 2 ? '#' : plain == menu.width - 2 ? '-' : '?';
    }
    return rows;
}

}  // namespace

const Menu* menu_of(int options)
{
    for (const Menu* menu : {&two, &three, &four, &ten})
        if (menu->option_count == options)
            return menu;
    throw std::invalid_argument("no DOS menu of " + std::to_string(options) + " options");
}

void expect_menu_end(const DosSession& dos, const std::string& name, const Menu& menu,
                     int exit_code, int bar_option)
{
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), exit_code);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string expected(static_cast<size_t>(menu.option_count), '-');
    // Options count from 1, so bar_option must lie in 1 to option_count; option 2 of 3 gives
    // "-#-".
    expected[static_cast<size_t>(bar_option - 1)] = '#';
    EXPECT_EQ(bar_rows(screen, menu), expected);
    EXPECT_EQ(screen.cursor_row, 0);
    EXPECT_EQ(screen.cursor_col, 0);
}

DrawingExample worked(const char* name, const char* picture_name)
{
    const WorkedPicture& picture = worked_picture(picture_name);
    return {name,
            picture.command_line,
            {key::escape},
            255,
            static_cast<uint8_t>(picture.attribute),
            painted_rows(picture),
            {picture.bar_row, picture.bar_col, picture.bar_cells}};
}

const Screen expected_screen(const DrawingExample& example)
{
    Screen screen = pattern_screen();
    for (const Painted& painted : example.box)
        paint(screen, painted, example.attribute);
    // Only after painting, which sets every box cell to the plain attribute and would wipe out the
    // bar.
    swap_attributes(screen, example.bar.row, example.bar.col, example.bar.cells);
    screen.cursor_row = 0;
    screen.cursor_col = 0;
    return screen;
}

Screen go_a_b_screen(int bar_row)
{
    DrawingExample go = worked("GO", "GoAB");
    go.bar = {bar_row, 38, 5};
    return expected_screen(go);
}

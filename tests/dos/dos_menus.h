#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/dos/dos_screen.h"
#include "tests/dos/dos_session.h"

// The menus that the cases run, the screens they leave, and how a run ended.

struct Menu {
    const char* tail;
    int top;
    int left;
    int width;
    int option_count;
};

inline const Menu two = {"12 40 1 14 Two Yes No", 9, 37, 7, 2};
inline const Menu three = {"12 40 1 14 \"Pick one\" Alpha Beta Gamma", 9, 34, 12, 3};
inline const Menu four = {"12 40 1 14 Four A B C D", 8, 36, 8, 4};
inline const Menu ten = {"12 40 1 14 Ten 1 2 3 4 5 6 7 8 9 10", 5, 37, 7, 10};

// The one of those with that many options.
const Menu* menu_of(int options);

// The run ended with `exit_code`, the bar on `bar_option` alone and the
// cursor parked at the top-left corner.
void expect_menu_end(const DosSession& dos, const std::string& name, const Menu& menu,
                     int exit_code, int bar_option);

struct Bar {
    int row;
    int col;
    int cells;
};

// A box at some place and in some colours, with the bar on the option that
// the keys leave it on.
struct DrawingExample {
    const char* name;  // at most 8 letters: names the files of its run
    std::string tail;
    std::vector<uint16_t> keys;
    int exit_code;
    uint8_t attribute;
    std::vector<Painted> box;
    Bar bar;
};

// A worked picture as the menu first shows it, left by Escape.
DrawingExample worked(const char* name, const char* picture_name);

const Screen expected_screen(const DrawingExample& example);

// "12 40 1 14 Go A B" over the pattern with the bar on `bar_row`.
Screen go_a_b_screen(int bar_row);

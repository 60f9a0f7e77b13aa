#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pty_terminal.h"

// What part of the screen must show. Positions wrap at 256 like the
// program's own; those beyond the emulator's screen are not looked at.
// In rows, '~' stands for a cell the program must not write (what was there
// before shows) and '#' a cell that is not checked.
struct Picture {
    int top = 0;
    int left = 0;
    std::vector<std::u32string> rows;
    int attribute = 0;
    // The bar: these cells show the attribute with its halves exchanged.
    int bar_row = -1;
    int bar_left = 0;
    int bar_width = 0;

    Picture with_bar(int row, int first_col, int width) const;
};

Picture picture_at(int top, int left, int attribute, std::vector<std::u32string> rows);

// A worked picture of tests/data/pictures.txt, the bar on option 1.
Picture worked_picture_shown(const std::string& name);

// The first cell of the bar that shows a character, where the cursor waits
// for a key; {-1, -1} for a bar without one.
std::pair<int, int> choice_cell(const Picture& picture);

// What a cell outside the picture must show.
using Background = std::function<ScreenCell(int row, int col)>;

// A screen full of letters in attribute 0x24, as an earlier program left it.
std::string prefill_bytes(int rows, int cols);
ScreenCell prefilled_cell(int row, int col);
ScreenCell blank_cell(int row, int col);

// Every cell of the screen that differs from the picture over the
// background, described for a test message; empty when all match.
std::string screen_mismatches(const PtyTerminal& terminal, const Picture& picture,
                              const Background& background = prefilled_cell);

// Just the picture's own cells.
std::string picture_mismatches(const PtyTerminal& terminal, const Picture& picture);

std::string utf8(char32_t code_point);

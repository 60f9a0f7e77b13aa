#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/pictures.h"

// The text screen as SCREEN SAVE leaves it, and the screens the cases
// expect: the pattern that SCREEN FILL writes, with a box painted over it.

// The cells of the 32 KB of text memory at B800h: the screen's, then those
// of the pages behind it, which no run may touch.
constexpr int text_memory_cells = 0x4000;
constexpr uint8_t box_attribute = 0x1E;
constexpr uint8_t bar_attribute = 0xE1;

struct Cell {
    uint8_t character;
    uint8_t attribute;
};

bool operator==(const Cell& a, const Cell& b);

struct Screen {
    int rows = 25;
    int cols = 80;
    std::vector<Cell> memory;
    int cursor_row = 0;
    int cursor_col = 0;

    Cell& at(int row, int col) { return memory[static_cast<size_t>(row * cols + col)]; }
    const Cell& at(int row, int col) const { return memory[static_cast<size_t>(row * cols + col)]; }
};

// What SCREEN FILL leaves, 80 x 25 where it is not given; keep in step with
// screen_tool.cpp.
Screen pattern_screen(int cols = 80, int rows = 25);

// A row of cells in a picture of the box: UTF-8 text from (row, col) on,
// the columns wrapping after 255; what falls off the screen is not shown.
struct Painted {
    int row;
    int col;
    std::string text;
};

// A worked picture's rows as runs of the cells the box draws.
std::vector<Painted> painted_rows(const WorkedPicture& picture);

void paint(Screen& screen, const Painted& painted, uint8_t attribute);

// The highlight bar: `count` cells with their attribute halves exchanged.
void swap_attributes(Screen& screen, int row, int col, int count);

// One line for each cell that differs (character/attribute in hex), on
// the screen or behind it, and for the size and the cursor; empty when the
// screens agree.
std::string differences(const Screen& expected, const Screen& actual);

// The characters of `length` cells from (row, col), as they are.
std::string text_at(const Screen& screen, int row, int col, int length);

// The text of a screen row, blanks at its end left out.
std::string row_text(const Screen& screen, int row);

/*
 * Keeps a text screen in memory: set_cursor picks the cell that put_cell fills and get_cell reads,
 * and neither moves the cursor on. The state is global, so reset is needed to drop what an earlier
 * test left. The lookups in fake_screen leave the call count alone.
 */
#include "tests/fake_screen.h"

#include "screen/cells.h"
#include "screen/cp437.h"

namespace {

struct Cell {
    uint8_t character;
    uint8_t attribute;
    bool written;
};

Cell cells[256][256];
uint8_t row_, col_;
long calls_;

// Has no four-byte form, so code points must stay below 0x10000; U+2554 gives E2 95 94.
void append_utf8(std::string& to, uint32_t u)
{
    if (u < 0x80) {
        to += static_cast<char>(u);
    } else if (u < 0x800) {
        to += static_cast<char>(0xC0 | u >> 6);
        to += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        to += static_cast<char>(0xE0 | u >> 12);
        to += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        to += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

void set_cursor(int row, int col)
{
    ++calls_;
    // The cast wraps modulo 256, which keeps the index inside the array: 256 becomes 0, -1 becomes
    // 255.
    row_ = static_cast<uint8_t>(row);
    col_ = static_cast<uint8_t>(col);
}

void put_cell(int character, int attribute)
{
    ++calls_;
    cells[row_][col_] = {static_cast<uint8_t>(character), static_cast<uint8_t>(attribute), true};
}

uint16_t get_cell()
{
    ++calls_;
    const Cell& cell = cells[row_][col_];
    // Attribute in the high byte; a cell never written reads as a space (0x20) with attribute
    // 0x07.
    return cell.written ? static_cast<uint16_t>(cell.attribute << 8 | cell.character) : 0x0720;
}

namespace fake_screen {

void reset()
{
    for (auto& row : cells)
        for (auto& cell : row)
            cell = Cell{};
    row_ = col_ = 0;
    calls_ = 0;
}

bool written(int row, int col) { return cells[row & 0xFF][col & 0xFF].written; }
uint8_t character(int row, int col) { return cells[row & 0xFF][col & 0xFF].character; }
uint8_t attribute(int row, int col) { return cells[row & 0xFF][col & 0xFF].attribute; }
int cursor_row() { return row_; }
int cursor_col() { return col_; }
long calls() { return calls_; }

std::string row_text(int row, int from, int to)
{
    std::string text;
    for (int c = from; c <= to; ++c) {
        if (written(row, c))
            append_utf8(text, cp437_to_unicode[character(row, c)]);
        else
            text += '.';
    }
    return text;
}

}  // namespace fake_screen

/*
 * Implements the screen calls on an array of cells and records what tests ask about: cursor, call
 * count, row order and the box's attribute. Drawing code moves the cursor, then puts or gets the
 * cell there; putting does not advance it. State outlives a test, so reset() comes before each
 * drawing.
 */
#include "tests/unit/fake_screen.h"

#include "screen/cp437.h"
#include "screen/screen.h"
#include "screen/utf8.h"

namespace {

struct Cell {
    uint32_t character;
    uint8_t attribute;
    bool written;
    std::string combining;
};

Cell cells[256][256];
uint8_t row_, col_;
long calls_;
int choice_row_ = -1, choice_col_ = -1;
int box_attribute_ = -1;
bool cell_written_ = false;  // since reset
bool colours_ = true;
std::string put_rows_;

}  // namespace

void set_cursor(int row, int col)
{
    ++calls_;
    // The cast wraps positions modulo 256: column 256 becomes 0 and -1 becomes 255.
    row_ = static_cast<uint8_t>(row);
    col_ = static_cast<uint8_t>(col);
}

void put_cell(uint32_t character, int attribute)
{
    ++calls_;
    cell_written_ = true;
    put_rows_ += std::to_string(row_) + " ";
    Cell& cell = cells[row_][col_];
    // Zero-width characters survive a rewrite of the same character, as when only the attribute
    // changes, but go when another character replaces theirs.
    if (cell.character != character)
        cell.combining.clear();
    cell.character = character;
    cell.attribute = static_cast<uint8_t>(attribute);
    cell.written = true;
}

bool screen_shows_colours()
{
    return colours_;
}

void set_box_attribute(int attribute)
{
    // Told after a cell was written, the attribute is recorded as -1, even over an earlier good
    // value.
    box_attribute_ = cell_written_ ? -1 : attribute;
}

void put_combining(const char* bytes, int length)
{
    // Replaces what the cell at the cursor held, and is not counted as a call.
    cells[row_][col_].combining.assign(bytes, static_cast<size_t>(length));
}

void mark_choice(int row, int col)
{
    choice_row_ = row & 0xFF;
    choice_col_ = col & 0xFF;
}

uint32_t get_cell()
{
    ++calls_;
    const Cell& cell = cells[row_][col_];
    // The attribute sits in the top byte: 'x' in 1E reads as 1E000078h. A cell never written reads
    // as a blank in attribute 07.
    return cell.written ? static_cast<uint32_t>(cell.attribute) << 24 | cell.character : 0x07000020;
}

namespace fake_screen {

void reset()
{
    for (auto& row : cells)
        for (auto& cell : row)
            cell = Cell{};
    row_ = col_ = 0;
    calls_ = 0;
    choice_row_ = choice_col_ = -1;
    box_attribute_ = -1;
    cell_written_ = false;
    colours_ = true;
    put_rows_.clear();
}

std::string put_rows()
{
    // Reading empties the record, so a test can discard the setup's writes before the step it
    // checks.
    std::string rows = put_rows_;
    put_rows_.clear();
    return rows;
}

void show_colours(bool colours)
{
    colours_ = colours;
}

bool written(int row, int col)
{
    return cells[row & 0xFF][col & 0xFF].written;
}
uint32_t character(int row, int col)
{
    return cells[row & 0xFF][col & 0xFF].character;
}
uint8_t attribute(int row, int col)
{
    return cells[row & 0xFF][col & 0xFF].attribute;
}
int cursor_row()
{
    return row_;
}
int cursor_col()
{
    return col_;
}
int choice_row()
{
    return choice_row_;
}
int choice_col()
{
    return choice_col_;
}
long calls()
{
    return calls_;
}
int box_attribute()
{
    return box_attribute_;
}

std::string row_text(int row, int from, int to)
{
    std::string text;
    for (int c = from; c <= to; ++c) {
        const Cell& cell = cells[row & 0xFF][c & 0xFF];
        char bytes[4];
        if (!cell.written)
            text += '.';
        else if (cell.character & right_half)
            continue;  // shown with its first half
        else if (cell.character & unicode_character)
            text.append(bytes, encode_utf8(cell.character & 0x1FFFFF, bytes));
        else
            text.append(bytes, encode_utf8(cp437_to_unicode[cell.character & 0xFF], bytes));
        if (cell.written)
            text += cell.combining;
    }
    return text;
}

}  // namespace fake_screen

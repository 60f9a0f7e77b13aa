#include "tests/dos/dos_screen.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "tests/utf8_to_cp437.h"

namespace {

// The BIOS finds cell (row, col) of page 0 at row * 80 + col from the
// page's start, also for a column beyond 79: column 255 of row r shows at
// row r + 3, column 15. Rows beyond the page are not on the screen.
Cell* bios_cell(Screen& screen, int row, int col)
{
    int index = (row & 0xFF) * screen_cols + (col & 0xFF);
    if (index >= screen_rows * screen_cols)
        return nullptr;
    return &screen.cells[index / screen_cols][index % screen_cols];
}

std::string describe(const Cell& cell)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X/%02X", cell.character, cell.attribute);
    return text;
}

}  // namespace

bool operator==(const Cell& a, const Cell& b)
{
    return a.character == b.character && a.attribute == b.attribute;
}

Screen pattern_screen()
{
    Screen screen{};
    for (int i = 0; i < screen_rows * screen_cols; ++i)
        screen.cells[i / screen_cols][i % screen_cols] = {
            static_cast<uint8_t>(0x21 + i % 94), static_cast<uint8_t>(0x07 | (i / 80 % 7) << 4)};
    screen.cursor_row = 24;
    screen.cursor_col = 0;
    return screen;
}

std::vector<Painted> painted_rows(const WorkedPicture& picture)
{
    std::vector<Painted> rows;
    for (size_t i = 0; i < picture.rows.size(); ++i) {
        int row = picture.top + static_cast<int>(i);
        int col = picture.left;
        Painted run{row, col, ""};
        for (const std::string& glyph : picture.rows[i]) {
            ++col;
            if (glyph != "~") {
                run.text += glyph;
                continue;
            }
            if (!run.text.empty())
                rows.push_back(run);
            run = {row, col, ""};
        }
        if (!run.text.empty())
            rows.push_back(run);
    }
    return rows;
}

void paint(Screen& screen, const Painted& painted, uint8_t attribute)
{
    std::string bytes = painted.text;
    utf8_to_cp437(bytes.data());
    for (size_t i = 0; i < std::strlen(bytes.c_str()); ++i)
        if (Cell* cell = bios_cell(screen, painted.row, painted.col + static_cast<int>(i)))
            *cell = {static_cast<uint8_t>(bytes[i]), attribute};
}

void swap_attributes(Screen& screen, int row, int col, int count)
{
    for (int i = 0; i < count; ++i)
        if (Cell* cell = bios_cell(screen, row, col + i))
            cell->attribute = static_cast<uint8_t>(cell->attribute << 4 | cell->attribute >> 4);
}

std::string differences(const Screen& expected, const Screen& actual)
{
    std::ostringstream out;
    int shown = 0;
    for (int row = 0; row < screen_rows; ++row)
        for (int col = 0; col < screen_cols; ++col) {
            const Cell& want = expected.cells[row][col];
            const Cell& got = actual.cells[row][col];
            if (want == got || ++shown > 20)
                continue;
            out << "row " << row << ", col " << col << ": expected " << describe(want) << ", got "
                << describe(got) << '\n';
        }
    if (shown > 20)
        out << "... " << shown - 20 << " more cells differ\n";
    if (expected.cursor_row != actual.cursor_row || expected.cursor_col != actual.cursor_col)
        out << "cursor: expected " << expected.cursor_row << ',' << expected.cursor_col << ", got "
            << actual.cursor_row << ',' << actual.cursor_col << '\n';
    return out.str();
}

std::string text_at(const Screen& screen, int row, int col, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(screen.cells[row][col + i].character);
    return text;
}

std::string row_text(const Screen& screen, int row)
{
    std::string text = text_at(screen, row, 0, screen_cols);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

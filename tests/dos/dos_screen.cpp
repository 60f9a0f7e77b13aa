/*
 * Models the text screen in memory: it makes the fill pattern, paints a box over it and reports
 * where a saved screen departs from the result. Painting and the bar go through one lookup that
 * wraps positions and drops those off the screen, while the readers index the cells directly and
 * need positions that exist. Pictures become runs of text first, so cells that the box leaves
 * alone keep the pattern.
 */
#include "tests/dos/dos_screen.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "tests/support/utf8_to_cp437.h"

namespace {

// The cell at a position of the program's, none off the screen.
Cell* screen_cell(Screen& screen, int row, int col)
{
    // Positions wrap as bytes: column 256 becomes 0 and row 256 becomes 0, while column 255 stays
    // and is off an 80-column screen.
    row &= 0xFF;
    col &= 0xFF;
    if (row >= screen.rows || col >= screen.cols)
        return nullptr;
    return &screen.at(row, col);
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

Screen pattern_screen(int cols, int rows)
{
    Screen screen;
    screen.rows = rows;
    screen.cols = cols;
    // Characters run from 21h to 7Eh, so no cell is blank, and attributes from 07h to 67h by steps
    // of 10h, so none equals the box's or the bar's. Cell 80 gets 71h with 17h.
    for (int i = 0; i < text_memory_cells; ++i)
        screen.memory.push_back(
            {static_cast<uint8_t>(0x21 + i % 94), static_cast<uint8_t>(0x07 | (i / 80 % 7) << 4)});
    screen.cursor_row = rows - 1;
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
            // Moved on before the test, so at a "~" col is already the start of the next run:
            // "ab~c" from column 10 gives "ab" at 10 and "c" at 13.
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
    // The conversion works in place and can shorten the text without changing size(), so the
    // terminating zero marks the end.
    for (size_t i = 0; i < std::strlen(bytes.c_str()); ++i)
        if (Cell* cell = screen_cell(screen, painted.row, painted.col + static_cast<int>(i)))
            *cell = {static_cast<uint8_t>(bytes[i]), attribute};
}

void swap_attributes(Screen& screen, int row, int col, int count)
{
    for (int i = 0; i < count; ++i)
        if (Cell* cell = screen_cell(screen, row, col + i))
            cell->attribute = static_cast<uint8_t>(cell->attribute << 4 | cell->attribute >> 4);
}

std::string differences(const Screen& expected, const Screen& actual)
{
    std::ostringstream out;
    // Must come first: the loop below indexes both memories by the expected size.
    if (expected.rows != actual.rows || expected.cols != actual.cols ||
        expected.memory.size() != actual.memory.size())
        return "size: expected " + std::to_string(expected.cols) + " x " +
               std::to_string(expected.rows) + ", got " + std::to_string(actual.cols) + " x " +
               std::to_string(actual.rows) + '\n';
    int on_screen = expected.rows * expected.cols;
    int shown = 0;
    for (int i = 0; i < static_cast<int>(expected.memory.size()); ++i) {
        const Cell& want = expected.memory[static_cast<size_t>(i)];
        const Cell& got = actual.memory[static_cast<size_t>(i)];
        // Equal cells short-circuit and are not counted; past 20 the count goes on for the closing
        // line, so 25 differences end with "5 more".
        if (want == got || ++shown > 20)
            continue;
        if (i < on_screen)
            out << "row " << i / expected.cols << ", col " << i % expected.cols;
        else
            out << "cell " << i - on_screen << " behind the screen";
        out << ": expected " << describe(want) << ", got " << describe(got) << '\n';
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
        text += static_cast<char>(screen.at(row, col + i).character);
    return text;
}

std::string row_text(const Screen& screen, int row)
{
    std::string text = text_at(screen, row, 0, screen.cols);
    // On a row of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/*
 * Turns a picture of the menu into the cells a terminal should show and lists where the emulator's
 * screen differs. The picture is first spread into a map keyed by row and column, with the bar's
 * colours exchanged; one comparison then walks the screen, looking up each cell there. Two
 * characters are wildcards: '~' leaves a cell to the background and '#' accepts anything. The
 * prefill's bytes and its expected cells share one function for their letters, so cells the menu
 * never touched can be checked too.
 */
#include "tests/e2e/picture.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>

#include "screen/character_width.h"
#include "screen/utf8.h"
#include "tests/support/pictures.h"

namespace {

// The escape sequence in prefill_bytes spells out the same colours by hand, so the two must be
// changed together.
constexpr int prefill_attribute = 0x24;

struct Expected {
    char32_t ch;
    int attribute;
    std::u32string combining;
};

// Exchanges ground and text: 0x1E becomes 0xE1.
int swapped(int attribute)
{
    return ((attribute << 4) & 0xF0) | ((attribute >> 4) & 0x0F);
}

// Rows and columns are kept to one byte, so a picture running past column 255 goes on at column 0
// of the same row.
std::map<std::pair<int, int>, Expected> expected_cells(const Picture& picture)
{
    std::map<std::pair<int, int>, Expected> cells;
    for (size_t i = 0; i < picture.rows.size(); ++i) {
        int row = (picture.top + static_cast<int>(i)) & 0xFF;
        int col = picture.left;
        for (char32_t ch : picture.rows[i]) {
            int width = character_width(ch);
            if (width == 0) {
                // A zero-width character takes no cell of its own: it joins the cell just before
                // it, which after a double-width character is the right half.
                cells[{row, (col - 1) & 0xFF}].combining += ch;
                continue;
            }
            cells[{row, col & 0xFF}] = {ch, picture.attribute, {}};
            if (width == 2)
                cells[{row, (col + 1) & 0xFF}] = {ScreenCell::right_half, picture.attribute, {}};
            col += width;
        }
    }
    // The bar comes last because it recolours cells already laid down; positions outside the
    // picture are passed over. A bar_row of -1 becomes row 255, so a box that has no such row gets
    // no bar.
    for (int k = 0; k < picture.bar_width; ++k) {
        auto at = cells.find({picture.bar_row & 0xFF, (picture.bar_left + k) & 0xFF});
        if (at != cells.end())
            at->second.attribute = swapped(picture.attribute);
    }
    return cells;
}

std::string colour_name(int colour)
{
    if (colour == ScreenCell::default_colour)
        return "default";
    if (colour == ScreenCell::other_colour)
        return "other";
    return std::to_string(colour);
}

std::string describe(const ScreenCell& cell)
{
    std::string colours;
    // A negative attribute has no two-digit form, so the ground and text colours are named
    // separately.
    if (cell.attribute() >= 0) {
        char text[4];
        snprintf(text, sizeof text, "%02X", cell.attribute());
        colours = text;
    } else {
        colours = "ground " + colour_name(cell.bg) + " text " + colour_name(cell.fg);
    }
    std::string text = cell.ch == ScreenCell::right_half ? "right half" : utf8(cell.ch);
    for (char32_t zero_width : cell.combining)
        text += utf8(zero_width);
    return "'" + text + "' " + colours;
}

// The low half of the attribute is the text colour and the high half the ground: 0x1E gives fg 14
// and bg 1.
ScreenCell cell_of(char32_t ch, int attribute, const std::u32string& combining)
{
    ScreenCell cell;
    cell.ch = ch;
    cell.combining = combining;
    cell.fg = attribute & 0x0F;
    cell.bg = (attribute >> 4) & 0x0F;
    return cell;
}

// Only character, combining marks and the two colours are compared; reverse video is not.
void compare(const ScreenCell& shown, const ScreenCell& expected, int row, int col, int& mismatches,
             std::string& report)
{
    if (shown.ch == expected.ch && shown.combining == expected.combining &&
        shown.fg == expected.fg && shown.bg == expected.bg)
        return;
    // The count goes on after the report is full, so 20 differences give 16 lines and then "4
    // more".
    if (++mismatches > 16)
        return;
    report += "(" + std::to_string(row) + "," + std::to_string(col) + ") shows " + describe(shown) +
              ", expected " + describe(expected) + "\n";
}

std::string mismatches(const PtyTerminal& terminal, const Picture& picture,
                       const Background* background)
{
    auto cells = expected_cells(picture);
    int count = 0;
    std::string report;
    // The loops cover the terminal's cells, not the picture's, so the part of a box that lies off
    // the screen is not compared.
    for (int row = 0; row < terminal.rows(); ++row) {
        for (int col = 0; col < terminal.cols(); ++col) {
            ScreenCell shown = terminal.cell(row, col);
            auto at = cells.find({row, col});
            bool in_picture = at != cells.end() && at->second.ch != U'~';
            if (in_picture) {
                if (at->second.ch != U'#')
                    compare(shown,
                            cell_of(at->second.ch, at->second.attribute, at->second.combining), row,
                            col, count, report);
            } else if (background) {
                // Reached for cells outside the picture and for '~'. With a null background they
                // are not checked at all; '#' never gets here.
                compare(shown, (*background)(row, col), row, col, count, report);
            }
        }
    }
    if (count > 16)
        report += std::to_string(count - 16) + " more\n";
    return report;
}

}  // namespace

// Finds the first bar cell holding text, skipping blanks and wildcards. With the bar from column
// 34 over "   1 Alpha  " it is column 37. {-1, -1} means the bar has no text in the picture.
std::pair<int, int> choice_cell(const Picture& picture)
{
    auto cells = expected_cells(picture);
    for (int k = 0; k < picture.bar_width; ++k) {
        auto at = cells.find({picture.bar_row & 0xFF, (picture.bar_left + k) & 0xFF});
        if (at != cells.end() && at->second.ch != U' ' && at->second.ch != U'~' &&
            at->second.ch != U'#')
            return at->first;
    }
    return {-1, -1};
}

// Returns a changed copy, so it can be chained onto a freshly built picture and leaves the
// original as it was.
Picture Picture::with_bar(int row, int first_col, int width) const
{
    Picture copy = *this;
    copy.bar_row = row;
    copy.bar_left = first_col;
    copy.bar_width = width;
    return copy;
}

Picture picture_at(int top, int left, int attribute, std::vector<std::u32string> rows)
{
    Picture picture;
    picture.top = top;
    picture.left = left;
    picture.attribute = attribute;
    picture.rows = std::move(rows);
    return picture;
}

Picture worked_picture_shown(const std::string& name)
{
    const WorkedPicture& worked = worked_picture(name);
    std::vector<std::u32string> rows;
    for (const std::vector<std::string>& cells : worked.rows) {
        std::u32string row;
        for (const std::string& glyph : cells) {
            uint32_t code_point = 0;
            // Each cell's string gives one code point; a result of 0 means it could not be
            // decoded, and the exception names the picture at fault.
            if (decode_utf8(reinterpret_cast<const unsigned char*>(glyph.c_str()), code_point) == 0)
                throw std::invalid_argument("pictures.txt: not UTF-8 in " + name);
            row += static_cast<char32_t>(code_point);
        }
        rows.push_back(row);
    }
    return picture_at(worked.top, worked.left, worked.attribute, rows)
        .with_bar(worked.bar_row, worked.bar_col, worked.bar_cells);
}

std::string prefill_bytes(int rows, int cols)
{
    // Red on green: 0x24 in PC colours.
    std::string bytes;
    for (int row = 0; row < rows; ++row) {
        // Each row is addressed explicitly (from 1, as the terminal counts), so filling the last
        // column needs no wrap or line feed, which could scroll the screen.
        bytes += "\x1b[" + std::to_string(row + 1) + ";1H\x1b[0;31;42m";
        for (int col = 0; col < cols; ++col)
            bytes += static_cast<char>(prefilled_cell(row, col).ch);
    }
    // Leaves the default pen and the cursor in the top-left corner for whatever is started next.
    return bytes + "\x1b[0m\x1b[H";
}

ScreenCell prefilled_cell(int row, int col)
{
    ScreenCell cell;
    // Each row starts three letters after the one above: row 0 with 'a', row 1 with 'd'. Content
    // shifted by one row or one column therefore shows as a mismatch.
    cell.ch = 'a' + static_cast<uint32_t>((row * 3 + col) % 26);
    cell.fg = prefill_attribute & 0x0F;
    cell.bg = prefill_attribute >> 4;
    return cell;
}

// Takes a position only to fit the Background signature; for screens that were not prefilled.
ScreenCell blank_cell(int, int)
{
    return ScreenCell{};
}

// Checks the whole screen, so anything drawn outside the picture is reported as well.
std::string screen_mismatches(const PtyTerminal& terminal, const Picture& picture,
                              const Background& background)
{
    return mismatches(terminal, picture, &background);
}

std::string picture_mismatches(const PtyTerminal& terminal, const Picture& picture)
{
    return mismatches(terminal, picture, nullptr);
}

// Example: U+2554 falls in the three-byte range and gives E2 95 94.
std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

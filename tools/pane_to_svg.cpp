// Reads a terminal screen as `tmux capture-pane -e -p -N` prints it and
// writes it as an SVG picture of a PC text screen: one cell 10 by 20 pixels,
// the 16 colours of the PC, monospace glyphs.
//
//   pane_to_svg COLUMNS ROWS TITLE < pane > picture.svg

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pc_colour.h"

namespace {

// Turns captured terminal text into a grid of cells, then draws that grid in layers. read_screen
// walks the bytes once, keeping a current foreground and background that apply_sgr changes and
// every later cell copies. write_svg starts only when the grid is complete, so input that ends in
// fail leaves nothing on standard output. Colours are held throughout as indexes into pc_colours.
constexpr int cell_width = 10;
constexpr int cell_height = 20;
// SVG places text by its baseline, not its top, so this is added to the cell's top: row 2 gives y
// = 2 * 20 + 16 = 56.
constexpr int baseline = 16;
constexpr int font_size = 17;  // box-drawing glyphs then join from row to row

// In PC order, where 1 is blue and 4 is red. ANSI numbers have these the other way round, so they
// go through pc_colour_of_ansi before they index this table.
const char* const pc_colours[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// A terminal's default colours, as the PC's screen shows them.
constexpr int default_foreground = 7;
constexpr int default_background = 0;

struct Cell {
    // A string, since one character may take up to four bytes of UTF-8.
    std::string glyph = " ";
    int foreground = default_foreground;
    int background = default_background;
};

using Screen = std::vector<std::vector<Cell>>;

// Writes to the error stream because standard output carries the picture.
[[noreturn]] void fail(const std::string& why)
{
    std::cerr << "pane_to_svg: " << why << '\n';
    std::exit(1);
}

// Applies one SGR sequence's parameters to the current colours.
void apply_sgr(const std::string& parameters, int& foreground, int& background)
{
    std::vector<int> codes;
    std::stringstream in(parameters);
    for (std::string code; std::getline(in, code, ';');)
        codes.push_back(code.empty() ? 0 : std::atoi(code.c_str()));
    // ESC[m has no parameters and means a reset, the same as ESC[0m.
    if (codes.empty())
        codes.push_back(0);
    for (size_t i = 0; i < codes.size(); ++i) {
        int c = codes[i];
        if (c == 0) {
            foreground = default_foreground;
            background = default_background;
        } else if (c >= 30 && c <= 37) {
            foreground = pc_colour_of_ansi(c - 30);
        } else if (c >= 90 && c <= 97) {
            // The bright colours follow the eight plain ones: 94 becomes 94 - 90 + 8 = 12.
            foreground = pc_colour_of_ansi(c - 90 + 8);
        } else if (c == 39) {
            foreground = default_foreground;
        } else if (c >= 40 && c <= 47) {
            background = pc_colour_of_ansi(c - 40);
        } else if (c >= 100 && c <= 107) {
            background = pc_colour_of_ansi(c - 100 + 8);
        } else if (c == 49) {
            background = default_background;
        } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5 &&
                   codes[i + 2] < 16) {
            (c == 38 ? foreground : background) = pc_colour_of_ansi(codes[i + 2]);
            // Steps over the 5 and the colour number. In 38;5;12;44 the loop then goes on at 44;
            // without this the 5 would be taken for an attribute and end in fail.
            i += 2;
        } else {
            // A PC screen has no such thing: better no picture than a wrong one.
            fail("cannot show the attribute ESC[" + parameters + "m");
        }
    }
}

// Takes the first byte of a character and tests the highest range first: 0xE2, which begins the
// box-drawing characters, gives 3.
size_t utf8_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return 2;
}

// Cells the text doesn't reach stay blank in the default colours. The current colours carry over
// from one line to the next until a sequence changes them.
Screen read_screen(const std::string& text, int columns, int rows)
{
    Screen screen(rows, std::vector<Cell>(columns));
    int foreground = default_foreground, background = default_background;
    int row = 0, column = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\n') {
            ++row;
            column = 0;
            ++i;
        } else if (c == '\033') {
            size_t end = text.find('m', i);
            if (i + 1 >= text.size() || text[i + 1] != '[' || end == std::string::npos)
                fail("an escape sequence other than a colour");
            // Passes on what lies between '[' and 'm': for ESC[34m at i = 0, end is 4 and the two
            // characters "34" are taken.
            apply_sgr(text.substr(i + 2, end - i - 2), foreground, background);
            i = end + 1;
        } else {
            size_t length = utf8_length(static_cast<unsigned char>(c));
            // Checked only when a character is to be stored, so a newline after the last row does
            // no harm.
            if (row >= rows || column >= columns)
                fail("more text than the screen holds");
            Cell& cell = screen[row][column++];
            cell.glyph = text.substr(i, length);
            cell.foreground = foreground;
            cell.background = background;
            i += length;
        }
    }
    return screen;
}

// Bytes of multi-byte characters match none of the cases and pass through unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

void write_svg(const Screen& screen, const std::string& title)
{
    int rows = static_cast<int>(screen.size());
    // Needs at least one row, which main makes sure of.
    int columns = static_cast<int>(screen[0].size());
    int width = columns * cell_width, height = rows * cell_height;
    std::cout << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\""
              << height << "\" viewBox=\"0 0 " << width << ' ' << height
              << "\" font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" font-size=\""
              << font_size << "\">\n";
    std::cout << "<title>" << escaped(title) << "</title>\n";
    std::cout << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\""
              << pc_colours[default_background] << "\"/>\n";
    // Grounds: one rectangle per run of cells with the same colour.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            int colour = screen[r][c].background;
            int end = c;
            // Takes in at least the cell at c, so the outer loop moves on. A run over columns 3 to
            // 6 ends at 7 and gives x = 30, width = 40.
            while (end < columns && screen[r][end].background == colour)
                ++end;
            // The full-size rectangle drawn first already shows through here.
            if (colour != default_background)
                std::cout << "<rect x=\"" << c * cell_width << "\" y=\"" << r * cell_height
                          << "\" width=\"" << (end - c) * cell_width << "\" height=\""
                          << cell_height << "\" fill=\"" << pc_colours[colour] << "\"/>\n";
            c = end;
        }
    }
    // Glyphs: each on its own cell, so that no font and no renderer can
    // shift the columns; grouped by colour.
    for (int colour = 0; colour < 16; ++colour) {
        std::string group;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (screen[r][c].glyph != " " && screen[r][c].foreground == colour)
                    group += "<text x=\"" + std::to_string(c * cell_width) + "\" y=\"" +
                             std::to_string(r * cell_height + baseline) + "\">" +
                             escaped(screen[r][c].glyph) + "</text>\n";
        if (!group.empty())
            std::cout << "<g fill=\"" << pc_colours[colour] << "\">\n" << group << "</g>\n";
    }
    std::cout << "</svg>\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        fail("usage: pane_to_svg COLUMNS ROWS TITLE < pane > picture.svg");
    int columns = std::atoi(argv[1]), rows = std::atoi(argv[2]);
    // Also catches arguments that aren't numbers, for which atoi gives 0.
    if (columns <= 0 || rows <= 0)
        fail("the screen needs at least one row and one column");
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    write_svg(read_screen(text, columns, rows), argv[3]);
    return 0;
}

#include <string>
#include <vector>

#include "fuzz/fuzz_text.h"
#include "screen/character_width.h"
#include "screen/cp437.h"
#include "screen/lines.h"
#include "screen/screen.h"
#include "screen/text.h"

// A UTF-8 text measured and written by the core, against a plain reading:
// code points found by trying every length and encoding them back, widths
// by a walk over the whole table. Checked: the cells and their combining characters, the
// width, and that nothing a terminal would take as a control is ever sent;
// and the same text written whole as the line mode writes it; then with its
// disputed clusters counted as a terminal might.

namespace {

struct CodePointRange {
    uint32_t first;
    uint32_t last;
};

#include "screen/width_table.inc"

int model_width(uint32_t cp)
{
    for (const CodePointRange& r : zero_width)
        if (cp >= r.first && cp <= r.last)
            return 0;
    for (const CodePointRange& r : double_width)
        if (cp >= r.first && cp <= r.last)
            return 2;
    return 1;
}

std::string encoded(uint32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | cp >> 6), s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | cp >> 12), s += char(0x80 | (cp >> 6 & 0x3F)),
            s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | cp >> 18), s += char(0x80 | (cp >> 12 & 0x3F));
        s += char(0x80 | (cp >> 6 & 0x3F)), s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// The code point whose shortest encoding starts the text, and its length; 0 if none.
int model_decode(const std::string& text, size_t at, uint32_t& cp)
{
    for (int length = 1; length <= 4 && at + length <= text.size(); ++length) {
        uint32_t value = length == 1 ? uint8_t(text[at]) : uint8_t(text[at]) & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            value = value << 6 | (uint8_t(text[at + i]) & 0x3F);
        bool valid = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        if (valid && encoded(value) == text.substr(at, length)) {
            cp = value;
            return length;
        }
    }
    return 0;
}

bool control(uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// What never reaches the terminal: the joiner and the direction controls
// not at all, the noncharacters as '?'.
bool left_out(uint32_t cp)
{
    static const uint32_t all[] = {0x200D, 0x200E, 0x200F, 0x061C, 0x202A, 0x202B, 0x202C,
                                   0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    for (uint32_t c : all)
        if (cp == c)
            return true;
    return false;
}

bool noncharacter(uint32_t cp)
{
    return cp % 0x10000 == 0xFFFE || cp % 0x10000 == 0xFFFF || (cp >= 0xFDD0 && cp <= 0xFDEF);
}

struct Cell {
    uint32_t character;
    std::string combining;
};

std::vector<Cell> written;
int cursor_col;

// What the core must write: one entry a cell.
std::vector<Cell> model_cells(const std::string& text, int& width, int limit = widest_text)
{
    std::vector<Cell> cells;
    width = 0;
    size_t at = 0;
    while (at < text.size() && width < limit) {
        uint32_t cp;
        int length = model_decode(text, at, cp);
        Cell cell{0, ""};
        int w = 1;
        if (length == 0) {
            cell.character = uint8_t(text[at]);
            length = 1;
        } else if (cp < 0x20 || cp == 0x7F) {
            cell.character = cp;
        } else if (control(cp) || cp == 0x2028 || cp == 0x2029 || noncharacter(cp)) {
            cell.character = '?';
        } else if (left_out(cp)) {
            w = 0;
        } else {
            w = model_width(cp);
            cell.character = unicode_character | cp | (w == 2 ? left_half : 0);
        }
        at += length;
        if (w == 0)
            continue;
        uint32_t next;
        // At most 16 zero-width characters go with a character; the rest are left out.
        for (int n, count = 0; (n = model_decode(text, at, next)) > 0 && !control(next) &&
                               !left_out(next) && model_width(next) == 0;
             at += n, ++count)
            if (count < 16)
                cell.combining += text.substr(at, n);
        if (width + w > limit)
            cell = Cell{' ', ""}, w = 1;
        cells.push_back(cell);
        if (w == 2)
            cells.push_back(Cell{(cell.character & ~left_half) | right_half, ""});
        width += w;
    }
    return cells;
}

// The bytes of the cells as the line mode writes them: each character's
// glyph and the zero-width characters with it.
std::string model_plain(const std::string& text)
{
    int width;
    std::string bytes;
    for (const Cell& cell : model_cells(text, width, 1 << 30)) {
        if (cell.character & right_half)
            continue;
        uint32_t cp = cell.character & unicode_character ? cell.character & 0x1FFFFF
                                                         : cp437_to_unicode[cell.character & 0xFF];
        bytes += encoded(cp) + cell.combining;
    }
    return bytes;
}

std::string lines;

}  // namespace

void write_lines(const char* bytes, size_t length)
{
    FUZZ_REQUIRE(length > 0);
    lines.append(bytes, length);
}

void set_cursor(int, int col)
{
    cursor_col = col & 0xFF;
}

void put_cell(uint32_t character, int)
{
    FUZZ_REQUIRE(cursor_col == static_cast<int>(written.size() & 0xFF));
    written.push_back(Cell{character, ""});
}

void put_combining(const char* bytes, int length)
{
    FUZZ_REQUIRE(!written.empty() && written.back().combining.empty() && length > 0);
    written.back().combining.assign(bytes, static_cast<size_t>(length));
}

uint32_t get_cell()
{
    FUZZ_REQUIRE(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> text = fuzz_text(data, size);
    std::string plain = text.get();
    written.clear();
    cursor_col = 0;
    put_text(0, 0, 0x1E, text.get());

    int width;
    std::vector<Cell> expected = model_cells(plain, width);
    FUZZ_REQUIRE(text_width(text.get()) == width);
    FUZZ_REQUIRE(written.size() == expected.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const Cell& cell = written[i];
        FUZZ_REQUIRE(cell.character == expected[i].character &&
                     cell.combining == expected[i].combining);
        // A code page glyph, or a character that is no control; zero-width ones alike.
        uint32_t cp = cell.character & 0x1FFFFF;
        if (cell.character & unicode_character)
            FUZZ_REQUIRE(!control(cp) && cp != 0x2028 && cp != 0x2029 && !left_out(cp) &&
                         !noncharacter(cp));
        else
            FUZZ_REQUIRE(cell.character < 256);
        for (size_t at = 0; at < cell.combining.size();) {
            uint32_t zero_width;
            int n = model_decode(cell.combining, at, zero_width);
            FUZZ_REQUIRE(n > 0 && !control(zero_width) && !left_out(zero_width) &&
                         model_width(zero_width) == 0);
            at += static_cast<size_t>(n);
        }
    }

    lines.clear();
    write_plain_text(text.get());
    FUZZ_REQUIRE(lines == model_plain(plain));

    // The disputed clusters given counts a terminal could answer (any, as
    // the text's bytes make them): the width still is the cells written,
    // and nothing sent is a control.
    const char* texts[] = {text.get()};
    Cluster clusters[most_clusters_counted];
    int counts[most_clusters_counted];
    int found = disputed_clusters(texts, 1, clusters, most_clusters_counted);
    for (int i = 0; i < found; ++i)
        counts[i] = static_cast<unsigned char>(clusters[i].bytes[clusters[i].length - 1]) % 4;
    count_clusters_as(clusters, counts, found);
    written.clear();
    cursor_col = 0;
    put_text(0, 0, 0x1E, text.get());
    int cells = text_width(text.get());
    count_clusters_as(nullptr, nullptr, 0);
    FUZZ_REQUIRE(static_cast<int>(written.size()) == cells);
    for (const Cell& cell : written) {
        if (cell.character & unicode_character)
            FUZZ_REQUIRE(!control(cell.character & 0x1FFFFF));
        for (size_t at = 0; at < cell.combining.size();) {
            uint32_t cp;
            int n = model_decode(cell.combining, at, cp);
            FUZZ_REQUIRE(n > 0 && !control(cp) && !left_out(cp));
            at += static_cast<size_t>(n);
        }
    }
    return 0;
}

#include "screen/character_width.h"
#include "screen/cp437.h"
#include "screen/lines.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "screen/utf8.h"

// Texts in UTF-8: each character in the cells it takes, the zero-width ones
// with the character before them. Controls and bytes that are not UTF-8
// show as their code page 437 glyphs, so none reaches the screen as itself.

namespace {

// Characters that act on the terminal's layout rather than show: the
// joiner makes some terminals put the next character into the cell before,
// across a cursor move too, and the direction controls reverse or shift
// what follows. They are left out, with no cell.
bool left_out(uint32_t code_point)
{
    return code_point == 0x200D || code_point == 0x200E || code_point == 0x200F ||
           code_point == 0x061C || (code_point >= 0x202A && code_point <= 0x202E) ||
           (code_point >= 0x2066 && code_point <= 0x2069);
}

// Code points Unicode keeps from ever being characters; terminals drop them.
bool noncharacter(uint32_t code_point)
{
    return (code_point & 0xFFFE) == 0xFFFE || (code_point >= 0xFDD0 && code_point <= 0xFDEF);
}

// More zero-width characters than any terminal keeps with one character are
// left out, so that a cell is never more than a few bytes to send.
constexpr int most_combining = 16;

struct Character {
    uint32_t cell;          // what put_cell gets; left_half for a wide one
    int width;              // 0: zero-width with nothing before it to go with
    const char* combining;  // the zero-width characters that go with it
    int combining_length;
};

// A zero-width character at `s`: its length in bytes, or 0. Those that go
// with a character are sent as the bytes they are, so they end at one left
// out; the ones after that have nothing to go with and are left out as well.
int combining_length_at(const unsigned char* s)
{
    uint32_t code_point;
    int length = decode_utf8(s, code_point);
    bool control = code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
    bool shown = !control && !left_out(code_point);
    return length > 0 && shown && character_width(code_point) == 0 ? length : 0;
}

// The clusters whose cells the terminal was asked for, and its counts.
struct CountedCluster {
    Cluster cluster;
    int cells;
};
CountedCluster counted[most_clusters_counted];
int counted_count = 0;
int ambiguous_cells = 1;  // of the East Asian Ambiguous characters

bool same_bytes(const char* text, const Cluster& cluster)
{
    for (int i = 0; i < cluster.length; ++i)
        if (text[i] != cluster.bytes[i])
            return false;  // a text's NUL differs from every byte of a cluster
    return true;
}

// The terminal's count for the cluster of `length` bytes at `text`; -1
// where it was not asked.
int counted_cells(const char* text, int length)
{
    for (int i = 0; i < counted_count; ++i)
        if (counted[i].cluster.length == length && same_bytes(text, counted[i].cluster))
            return counted[i].cells;
    return -1;
}

// A cluster at `s` that the terminal counts none: its length, or 0.
int counted_none_at(const unsigned char* s)
{
    for (int i = 0; i < counted_count; ++i)
        if (counted[i].cells == 0 &&
            same_bytes(reinterpret_cast<const char*>(s), counted[i].cluster))
            return counted[i].cluster.length;
    return 0;
}

// Takes the zero-width characters at `s` into the character's combining
// bytes, `count` of them taken so far; with `as_terminal`, also the
// clusters the terminal counts none. Returns what follows them.
const unsigned char* take_combining(const unsigned char* s, Character& c, int& count,
                                    bool as_terminal)
{
    for (int n; (n = combining_length_at(s)) > 0 || (as_terminal && (n = counted_none_at(s)) > 0);
         ++count) {
        // Only while none was left out, so that the bytes stay one run.
        if (count < most_combining &&
            c.combining + c.combining_length == reinterpret_cast<const char*>(s))
            c.combining_length += n;
        s += n;
    }
    return s;
}

bool emoji_modifier(uint32_t code_point)
{
    return code_point >= 0x1F3FB && code_point <= 0x1F3FF;
}

// An emoji modifier right after the character and all that went with it,
// which some terminals draw in the character's cells: taken into its
// combining bytes, with what goes with the modifier. False where none.
bool join_modifier(Character& c, const unsigned char*& after, int& count)
{
    uint32_t code_point;
    if (c.combining + c.combining_length != reinterpret_cast<const char*>(after))
        return false;
    int length = decode_utf8(after, code_point);
    if (length == 0 || !emoji_modifier(code_point))
        return false;
    c.combining_length += length;
    ++count;
    after = take_combining(after + length, c, count, false);
    return true;
}

void take_cells(Character& c, int cells)
{
    c.width = cells;
    c.cell = (c.cell & ~left_half) | (cells == 2 ? left_half : 0);
}

// The character at `text` as the terminal counts it, where it was asked:
// its cells, a modifier drawn with it, and after it the clusters it counts
// none. Returns what follows.
const unsigned char* as_counted(const char* text, Character& c, const unsigned char* after,
                                int& count)
{
    Character joined = c;
    const unsigned char* joined_end = after;
    int joined_count = count;
    int cells = -1;
    if (join_modifier(joined, joined_end, joined_count))
        cells = counted_cells(text,
                              static_cast<int>(joined.combining + joined.combining_length - text));
    if (cells >= 0) {
        c = joined;
        after = joined_end;
        count = joined_count;
    } else {
        cells = counted_cells(text, static_cast<int>(c.combining + c.combining_length - text));
    }
    if (cells >= 0)
        take_cells(c, cells);
    return c.width > 0 ? take_combining(after, c, count, true) : after;
}

CharacterSet texts_set = CharacterSet::utf8;

bool within(unsigned char byte, unsigned char first, unsigned char last)
{
    return byte >= first && byte <= last;
}

// The bytes a character of a two-byte set takes at `s`, and its cells;
// 0 bytes where it is none. A trail byte is never NUL, so the text's end
// is never read past.
int pair_length(const unsigned char* s, int& width)
{
    width = 2;
    switch (texts_set) {
    case CharacterSet::euc_jp:
        if (s[0] == 0x8E && within(s[1], 0xA1, 0xDF)) {
            width = 1;  // a half-width kana
            return 2;
        }
        [[fallthrough]];
    case CharacterSet::euc: return within(s[0], 0xA1, 0xFE) && within(s[1], 0xA1, 0xFE) ? 2 : 0;
    case CharacterSet::gbk:
        return within(s[0], 0x81, 0xFE) && within(s[1], 0x40, 0xFE) && s[1] != 0x7F ? 2 : 0;
    case CharacterSet::big5:
        return within(s[0], 0x81, 0xFE) && (within(s[1], 0x40, 0x7E) || within(s[1], 0xA1, 0xFE))
                   ? 2
                   : 0;
    case CharacterSet::shift_jis:
        return (within(s[0], 0x81, 0x9F) || within(s[0], 0xE0, 0xFC)) && within(s[1], 0x40, 0xFC) &&
                       s[1] != 0x7F
                   ? 2
                   : 0;
    default: return 0;
    }
}

// A character of a set that is not UTF-8: its byte or bytes as they are,
// else '?' for the one byte.
const char* next_local_character(const char* text, Character& c)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    c = Character{unicode_character | '?', 1, text + 1, 0};
    if (s[0] >= 0x20 && s[0] < 0x7F) {
        c.cell = unicode_character | s[0];
        return text + 1;
    }
    if (s[0] < 0x80)
        return text + 1;  // C0 and DEL
    switch (texts_set) {
    case CharacterSet::single_byte:
        if (s[0] >= 0xA0)
            c.cell = local_character | s[0];
        return text + 1;
    case CharacterSet::eight_bit: c.cell = local_character | s[0]; return text + 1;
    case CharacterSet::shift_jis:
        if (within(s[0], 0xA1, 0xDF)) {
            c.cell = local_character | s[0];  // a half-width kana
            return text + 1;
        }
        break;
    case CharacterSet::euc_jp:
        // The third plane's characters, which few fonts have: one '?'.
        if (s[0] == 0x8F && within(s[1], 0xA1, 0xFE) && within(s[2], 0xA1, 0xFE))
            return text + 3;
        break;
    case CharacterSet::gbk:
        // GB18030's four-byte characters, of no width known here: one '?'.
        if (within(s[0], 0x81, 0xFE) && within(s[1], 0x30, 0x39) && within(s[2], 0x81, 0xFE) &&
            within(s[3], 0x30, 0x39))
            return text + 4;
        break;
    default: break;
    }
    int width;
    int length = pair_length(s, width);
    if (length == 0)
        return text + 1;
    c.cell = local_character | local_pair | static_cast<uint32_t>(s[0] << 8 | s[1]) |
             (width == 2 ? left_half : 0);
    c.width = width;
    c.combining = text + length;
    return text + length;
}

// Reads the character at `text` and the zero-width ones after it; returns what follows.
const char* next_character(const char* text, Character& c)
{
    if (texts_set != CharacterSet::utf8)
        return next_local_character(text, c);
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    if (s[0] >= 0x20 && s[0] < 0x7F && s[1] < 0x80) {
        c = Character{unicode_character | s[0], 1, text + 1, 0};  // ASCII: nothing combines
        return text + 1;
    }
    uint32_t code_point;
    int length = decode_utf8(s, code_point);
    c.width = 1;
    if (length == 0) {
        length = 1;
        c.cell = s[0];  // not UTF-8: the byte's own glyph
    } else if (code_point < 0x20 || code_point == 0x7F) {
        c.cell = code_point;
    } else if ((code_point >= 0x80 && code_point <= 0x9F) || code_point == 0x2028 ||
               code_point == 0x2029 || noncharacter(code_point)) {
        c.cell = '?';  // C1 controls, line-ending separators, noncharacters
    } else if (left_out(code_point)) {
        c.width = 0;
    } else {
        c.width = character_width(code_point);
        if (ambiguous_cells == 2 && c.width == 1 && width_ambiguous(code_point))
            c.width = 2;
        c.cell = unicode_character | code_point | (c.width == 2 ? left_half : 0);
    }
    s += length;
    c.combining = reinterpret_cast<const char*>(s);
    c.combining_length = 0;
    if (c.width == 0)
        return c.combining;
    int count = 0;
    s = take_combining(s, c, count, false);
    if (counted_count > 0 && (c.cell & unicode_character))
        s = as_counted(text, c, s, count);
    return reinterpret_cast<const char*>(s);
}

bool holds_emoji_selector(const Character& c)
{
    for (int i = 0; i + 2 < c.combining_length; ++i)
        if (c.combining[i] == '\xef' && c.combining[i + 1] == '\xb8' &&
            c.combining[i + 2] == '\x8f')
            return true;
    return false;
}

// Whether terminals count the cluster of `c` otherwise than the table: a
// character of a disputed class, one drawn as an emoji by the selector
// after it (U+FE0F), or one with an emoji modifier.
bool disputed(Character& c, const unsigned char*& after, int& count)
{
    if (!(c.cell & unicode_character) || c.width == 0)
        return false;
    return join_modifier(c, after, count) || width_disputed(c.cell & 0x1FFFFF) ||
           (c.width == 1 && holds_emoji_selector(c));
}

}  // namespace

void set_text_character_set(CharacterSet set)
{
    texts_set = set;
}

int disputed_clusters(const char* const* texts, int text_count, Cluster* found, int most)
{
    int count_found = 0;
    for (int t = 0; t < text_count && texts_set == CharacterSet::utf8; ++t) {
        for (const char* text = texts[t]; *text != '\0';) {
            if (static_cast<unsigned char>(text[0]) < 0x80 &&
                static_cast<unsigned char>(text[1]) < 0x80) {
                ++text;  // ASCII, with nothing after it to go with it
                continue;
            }
            Character c;
            const char* start = text;
            const unsigned char* after =
                reinterpret_cast<const unsigned char*>(next_character(text, c));
            int count = 0;
            bool asked = disputed(c, after, count);
            text = reinterpret_cast<const char*>(after);
            if (!asked)
                continue;
            Cluster cluster{start, static_cast<int>(c.combining + c.combining_length - start)};
            bool again = false;
            for (int i = 0; i < count_found && !again; ++i)
                again = found[i].length == cluster.length && same_bytes(start, found[i]);
            if (!again && count_found < most)
                found[count_found++] = cluster;
        }
    }
    return count_found;
}

void count_ambiguous_as(int cells)
{
    ambiguous_cells = cells == 2 ? 2 : 1;
}

void count_clusters_as(const Cluster* clusters, const int* cells, int count)
{
    counted_count = 0;
    for (int i = 0; i < count && counted_count < most_clusters_counted; ++i)
        if (cells[i] >= 0 && cells[i] <= 2)
            counted[counted_count++] = CountedCluster{clusters[i], cells[i]};
}

int text_width(const char* text)
{
    int width = 0;
    Character c;
    while (*text != '\0' && width < widest_text) {
        text = next_character(text, c);
        width += c.width;
    }
    return width < widest_text ? width : widest_text;
}

void put_text(int row, int col, int attribute, const char* text)
{
    int cells = 0;
    Character c;
    while (*text != '\0' && cells < widest_text) {
        text = next_character(text, c);
        if (c.width == 0)
            continue;
        if (cells + c.width > widest_text)
            c = Character{' ', 1, nullptr, 0};  // half a wide character would not fit
        set_cursor(row, col);
        col = (col + 1) & 0xFF;
        put_cell(c.cell, attribute);
        if (c.combining_length > 0)
            put_combining(c.combining, c.combining_length);
        if (c.width == 2) {
            set_cursor(row, col);
            col = (col + 1) & 0xFF;
            put_cell((c.cell & ~left_half) | right_half, attribute);
        }
        cells += c.width;
    }
}

void write_plain_text(const char* text)
{
    // Gathered into whole characters, so that the terminal gets few writes.
    char bytes[128];
    size_t used = 0;
    Character c;
    while (*text != '\0') {
        text = next_character(text, c);
        if (c.width == 0)
            continue;
        if (used + 4 + static_cast<size_t>(c.combining_length) > sizeof bytes) {
            write_lines(bytes, used);
            used = 0;
        }
        if (!(c.cell & unicode_character) && (c.cell & local_character)) {
            used += static_cast<size_t>(local_bytes(c.cell, bytes + used));
            continue;
        }
        uint32_t code_point =
            c.cell & unicode_character ? c.cell & 0x1FFFFF : cp437_to_unicode[c.cell & 0xFF];
        used += encode_utf8(code_point, bytes + used);
        for (int i = 0; i < c.combining_length; ++i)
            bytes[used++] = c.combining[i];
    }
    if (used > 0)
        write_lines(bytes, used);
}

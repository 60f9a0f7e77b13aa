#include "screen/screen_posix.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "screen/cp437.h"
#include "screen/screen.h"
#include "screen/signals_posix.h"
#include "screen/text_length.h"
#include "screen/utf8.h"

namespace {

constexpr int side = 256;  // every position the program can address

// Packed, 9 bytes rather than 12: the rows the box covers span fewer pages,
// and each page counts in the program's memory.
struct __attribute__((packed)) Cell {
    uint32_t value;        // attribute << 24 | character, as put_cell took it
    uint32_t shown_value;  // what the terminal shows, where `shown`
    bool written : 1;
    bool shown : 1;
    bool combined : 1;  // zero-width characters go with it, in `combining`
};

struct Combining {
    const char* bytes;
    int length;
};

// The cells, apart from the rest of the screen's state: of their 1.6 MB a
// menu touches a few pages, so they are cleared span by span, never whole.
Cell cells[side][side];
Combining combining[side][side];  // apart and untouched where no cell has any
char output[16384];               // bytes not sent yet, in pages touched only as they fill

constexpr uint8_t plain = 0x07, reverse = 0x70;  // their PC look, for the bookkeeping

struct Screen {
    int tty = -1;                // where the screen is sent; nowhere where negative
    int rows = 25;               // the terminal's size, as last told
    int cols = 80;               // its width
    uint8_t cursor_row = 0;      // where set_cursor parked the cursor
    uint8_t cursor_col = 0;      // its column
    bool choice_marked = false;  // whether the cursor waits on the choice
    uint8_t choice_row = 0;      // the choice's first cell, once marked
    uint8_t choice_col = 0;      // its column
    bool row_dirty[side]{};      // rows with cells that may differ from what is shown
    uint8_t dirty_from[side]{};  // the first column of each such row's span
    uint8_t dirty_to[side]{};    // its last
    // When each dirty row first changed what the terminal showed (0 for a
    // row not shown yet): a row drawn anew goes out in its place from the
    // top, a changed one in the order of the change, so that the row the bar
    // leaves goes before the row it reaches, for screen readers that speak
    // the newest output.
    uint32_t dirty_since[side]{};
    uint32_t changes = 0;           // the last such time given, counted in changes
    bool row_written[side]{};       // rows that hold written cells: a repaint reads no other
    uint8_t written_from[side]{};   // the first column of each such row's span
    uint8_t written_to[side]{};     // its last
    bool drawn = false;             // any cell written; not in the line mode
    int terminal_row = -1;          // where the terminal's cursor is known to be; -1 unknown
    int terminal_col = -1;          // its column
    int terminal_attribute = -1;    // the colours it is known to show; -1 unknown
    bool coloured = false;          // a colour sent since the last reset, known or not
    bool without_colour = false;    // the box plain and the bar in reverse video
    int box_attribute = -1;         // the box's, as told; any other is the bar's
    bool line_feed_at_end = false;  // one after the cursor, each time the terminal is given back
    size_t output_used = 0;         // how much of `output` waits to be sent
    volatile sig_atomic_t mouse_reported = 0;  // the terminal reports the mouse; read by a handler
    FrameGlyphs frame = FrameGlyphs::unicode;  // how the frame is drawn
    LineDrawing line_drawing;                  // the terminal's set, for FrameGlyphs::line_drawing
    bool in_line_drawing = false;              // the terminal is in it, or may be
    bool line_drawing_enabled = false;         // its enabling sent
    bool line_drawing_used = false;            // entered since the last release
};

Screen screen;

// The attribute the terminal is asked to show for a cell's attribute.
uint8_t rendition(uint8_t attribute)
{
    if (!screen.without_colour)
        return attribute;
    return attribute == screen.box_attribute ? plain : reverse;
}

constexpr char reset[] = "\033[0m";
constexpr char mouse_on[] = "\033[?1000h\033[?1006h";
constexpr char mouse_off[] = "\033[?1006l\033[?1000l";

// What the terminal did not take is dropped, so that the reset still fits;
// the terminal's cursor and colours are unknown from here on.
void give_up_output()
{
    tcflush(screen.tty, TCOFLUSH);
    screen.in_line_drawing = screen.line_drawing_used;
    screen.terminal_row = screen.terminal_col = -1;
    screen.terminal_attribute = -1;
}

void send_output()
{
    size_t done = 0;
    while (done < screen.output_used && screen.tty >= 0) {
        ssize_t n = write(screen.tty, output + done, screen.output_used - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && !wait_writable(screen.tty)) {
            give_up_output();  // a terminal that stopped reading holds up no signal
            break;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            break;  // hung up: nothing more can be shown
        }
    }
    screen.output_used = 0;
}

void emit(const char* bytes, size_t length)
{
    if (screen.output_used + length > sizeof output)
        send_output();
    for (size_t i = 0; i < length; ++i)
        output[screen.output_used++] = bytes[i];
}

// Appends the decimal digits of n to `to`; returns how many.
size_t digits(char* to, int n)
{
    char reversed[12];
    size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (size_t i = 0; i < count; ++i)
        to[i] = reversed[count - 1 - i];
    return count;
}

struct Sequence {
    char bytes[64];
    size_t length = 0;
    void add(char c) { bytes[length++] = c; }
    void add(const char* s)
    {
        while (*s)
            add(*s++);
    }
    void number(int n) { length += digits(bytes + length, n); }
};

uint32_t character_of(uint32_t value)
{
    return value & 0xFFFFFF;
}
uint8_t attribute_of(uint32_t value)
{
    return static_cast<uint8_t>(value >> 24);
}

// The VT100 line-drawing byte for a glyph of the frame, or 0.
char vt100_line(uint8_t code)
{
    switch (code) {
    case 0xC9: return 'l';
    case 0xBB: return 'k';
    case 0xC8: return 'm';
    case 0xBC: return 'j';
    case 0xCD:
    case 0xC4: return 'q';
    case 0xBA: return 'x';
    case 0xB1: return 'a';
    default: return 0;
    }
}

// The bytes that show a character; `line_drawn` where they are meant for
// the terminal's line-drawing set.
size_t glyph(uint32_t character, char* to, bool& line_drawn)
{
    line_drawn = false;
    if (character & unicode_character)
        return encode_utf8(character & 0x1FFFFF, to);
    if (character & local_character)
        return static_cast<size_t>(local_bytes(character, to));
    const uint8_t code = character & 0xFF;
    const uint8_t stand_in = ascii_frame_glyph(code);
    if (screen.frame == FrameGlyphs::unicode || stand_in == 0)
        return encode_utf8(cp437_to_unicode[code], to);
    const char line = screen.frame == FrameGlyphs::line_drawing
                          ? screen.line_drawing.glyphs[static_cast<uint8_t>(vt100_line(code))]
                          : 0;
    line_drawn = line != 0;
    to[0] = line_drawn ? line : static_cast<char>(stand_in);
    return 1;
}

void emit_text(const char* text)
{
    emit(text, text_length(text));
}

// Into the line-drawing set or out of it, where the terminal is not yet.
void line_drawing_mode(bool on)
{
    if (on == screen.in_line_drawing)
        return;
    if (on && !screen.line_drawing_enabled) {
        emit_text(screen.line_drawing.enable);
        screen.line_drawing_enabled = true;
    }
    emit_text(on ? screen.line_drawing.start : screen.line_drawing.end);
    screen.in_line_drawing = on;
    screen.line_drawing_used = screen.line_drawing_used || on;
}

// The cheapest way from where the terminal's cursor is to (row, col).
void move_to(int row, int col)
{
    if (screen.terminal_row == row && screen.terminal_col == col)
        return;
    Sequence best;
    best.add("\033[");  // an empty parameter is 1
    if (row > 0)
        best.number(row + 1);
    if (col > 0) {
        best.add(';');
        best.number(col + 1);
    }
    best.add('H');
    if (screen.terminal_row == row && screen.terminal_col >= 0) {
        Sequence other;
        if (col == 0) {
            other.add('\r');
        } else if (col > screen.terminal_col) {
            other.add("\033[");
            if (col - screen.terminal_col > 1)
                other.number(col - screen.terminal_col);
            other.add('C');
            // Re-sending a few known cells in the current colours can beat a jump.
            char run[4 * 4];
            size_t cost = 0;
            bool known = col - screen.terminal_col <= 4 && !screen.in_line_drawing;
            for (int c = screen.terminal_col; c < col && known; ++c) {
                const Cell& cell = cells[row][c];
                uint32_t character = character_of(cell.shown_value);
                known = cell.shown &&
                        rendition(attribute_of(cell.shown_value)) == screen.terminal_attribute &&
                        !(character & (left_half | right_half)) && !cell.combined;
                bool line_drawn = false;
                if (known)
                    cost += glyph(character, run + cost, line_drawn);
                known = known && !line_drawn;
            }
            if (known && cost <= other.length && cost < best.length) {
                emit(run, cost);
                screen.terminal_col = col;
                return;
            }
        } else {
            other.add("\033[");
            other.number(col + 1);
            other.add('G');
        }
        if (other.length < best.length)
            best = other;
    }
    emit(best.bytes, best.length);
    screen.terminal_row = row;
    screen.terminal_col = col;
}

// PC colour order to ANSI order: blue is 1 on the PC and 4 in ANSI.
constexpr uint8_t ansi_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void set_attribute(uint8_t wanted)
{
    uint8_t attribute = rendition(wanted);
    if (screen.terminal_attribute == attribute)
        return;
    if (screen.without_colour) {
        if (attribute == plain)
            emit("\033[m", 3);
        else if (screen.terminal_attribute < 0)
            emit("\033[0;7m", 6);
        else
            emit("\033[7m", 4);
        screen.terminal_attribute = attribute;
        screen.coloured = true;
        return;
    }
    int fg = attribute & 0x0F, bg = attribute >> 4;
    bool fg_changes = screen.terminal_attribute < 0 || (screen.terminal_attribute & 0x0F) != fg;
    bool bg_changes = screen.terminal_attribute < 0 || (screen.terminal_attribute >> 4) != bg;
    Sequence sgr;
    sgr.add("\033[");
    if (screen.terminal_attribute < 0)
        sgr.add("0;");  // whatever bold or underline was on before us goes
    if (fg_changes)
        sgr.number((fg & 8 ? 90 : 30) + ansi_colour[fg & 7]);
    if (fg_changes && bg_changes)
        sgr.add(';');
    if (bg_changes)
        sgr.number((bg & 8 ? 100 : 40) + ansi_colour[bg & 7]);
    sgr.add('m');
    emit(sgr.bytes, sgr.length);
    screen.terminal_attribute = attribute;
    screen.coloured = true;
}

// Widens a row's span to take in the column.
void widen(bool& any, uint8_t& from, uint8_t& to, int col)
{
    if (!any) {
        any = true;
        from = to = static_cast<uint8_t>(col);
    } else if (col < from) {
        from = static_cast<uint8_t>(col);
    } else if (col > to) {
        to = static_cast<uint8_t>(col);
    }
}

void note_dirty(int row, int col)
{
    if (!screen.row_dirty[row])
        screen.dirty_since[row] = cells[row][col].shown ? ++screen.changes : 0;
    widen(screen.row_dirty[row], screen.dirty_from[row], screen.dirty_to[row], col);
}

// How a written cell shows. A wide character needs both halves side by side
// on the screen; a half without the other shows as a blank, never half drawn.
enum class Shape { single, pair, covered, blank };

Shape shape_at(int row, int col)
{
    uint32_t character = character_of(cells[row][col].value);
    if (character & left_half) {
        const Cell& next = cells[row][col + 1 < side ? col + 1 : col];
        bool paired = col + 1 < screen.cols && next.written &&
                      character_of(next.value) == ((character & ~left_half) | right_half);
        return paired ? Shape::pair : Shape::blank;
    }
    if (character & right_half) {
        const Cell& before = cells[row][col > 0 ? col - 1 : col];
        bool paired = col > 0 && before.written &&
                      character_of(before.value) == ((character & ~right_half) | left_half);
        return paired ? Shape::covered : Shape::blank;
    }
    return Shape::single;
}

// The terminal drops a wide character that is partly overwritten, so its
// other half must be sent again.
void forget_other_half(int row, int col, int width)
{
    for (int c = col; c < col + width; ++c) {
        const Cell& cell = cells[row][c];
        uint32_t shown = character_of(cell.shown_value);
        int other = -1;
        if (cell.shown && (shown & left_half) && c == col + width - 1)
            other = c + 1;
        if (cell.shown && (shown & right_half) && c == col)
            other = c - 1;
        if (other >= 0 && other < screen.cols) {
            cells[row][other].shown = false;
            if (cells[row][other].written)
                note_dirty(row, other);
        }
    }
}

void show_cell(int row, int col, Shape shape)
{
    Cell& cell = cells[row][col];
    int width = shape == Shape::pair ? 2 : 1;
    forget_other_half(row, col, width);
    move_to(row, col);
    set_attribute(attribute_of(cell.value));
    char bytes[4];
    if (shape == Shape::blank) {
        emit(" ", 1);  // a blank in every set
    } else {
        bool line_drawn;
        size_t length = glyph(character_of(cell.value) & ~left_half, bytes, line_drawn);
        if (!(length == 1 && bytes[0] == ' '))
            line_drawing_mode(line_drawn);
        emit(bytes, length);
        if (cell.combined)
            emit(combining[row][col].bytes, static_cast<size_t>(combining[row][col].length));
    }
    for (int c = col; c < col + width; ++c) {
        cells[row][c].shown_value = cells[row][c].value;
        cells[row][c].shown = true;
    }
    if (col + width < screen.cols) {
        screen.terminal_col = col + width;
    } else {
        // At the right margin the terminal's cursor position is its own.
        screen.terminal_row = screen.terminal_col = -1;
    }
}

// Sends the row's dirty cells that the terminal does not show as they are.
void flush_row(int row)
{
    while (screen.row_dirty[row]) {
        screen.row_dirty[row] = false;
        int from = screen.dirty_from[row], to = screen.dirty_to[row];
        if (from > 0 && (character_of(cells[row][from].value) & right_half))
            --from;  // a wide character is sent whole, from its first half
        for (int c = from; c <= to && c < screen.cols; ++c) {
            const Cell& cell = cells[row][c];
            if (!cell.written)
                continue;  // what the terminal showed before stays
            Shape shape = shape_at(row, c);
            if (shape == Shape::covered)
                continue;
            bool same = cell.shown && cell.shown_value == cell.value;
            if (shape == Shape::pair)
                same = same && cells[row][c + 1].shown &&
                       cells[row][c + 1].shown_value == cells[row][c + 1].value;
            if (!same)
                show_cell(row, c, shape);
        }
    }
}

bool on_screen(int row, int col)
{
    return row < screen.rows && col < screen.cols;
}

// Sends every changed cell, then puts the terminal's cursor at (row, col).
// Where nothing was drawn (the line mode) the terminal is left alone.
void send_screen(int row, int col)
{
    if (screen.tty < 0 || !screen.drawn)
        return;
    uint8_t order[side];
    int count = 0;
    for (int r = 0; r < screen.rows; ++r) {
        if (!screen.row_dirty[r])
            continue;
        int at = count++;
        for (; at > 0 && screen.dirty_since[order[at - 1]] > screen.dirty_since[r]; --at)
            order[at] = order[at - 1];
        order[at] = static_cast<uint8_t>(r);
    }
    for (int i = 0; i < count; ++i)
        flush_row(order[i]);
    line_drawing_mode(false);  // no wait finds the terminal in it
    if (on_screen(row, col))
        move_to(row, col);
    send_output();
}

}  // namespace

void set_cursor(int row, int col)
{
    screen.cursor_row = static_cast<uint8_t>(row);
    screen.cursor_col = static_cast<uint8_t>(col);
}

// Every addressable cell is kept, also beyond the terminal's edges, so that
// a terminal shrunk and grown again shows the box and its bar as they are.
void put_cell(uint32_t character, int attribute)
{
    // The bar over a cell never written: the terminal keeps what it shows.
    if (character == unknown_character)
        return;
    Cell& cell = cells[screen.cursor_row][screen.cursor_col];
    if (!cell.written || character_of(cell.value) != (character & 0xFFFFFF))
        cell.combined = false;
    cell.value = static_cast<uint32_t>(attribute & 0xFF) << 24 | (character & 0xFFFFFF);
    cell.written = true;
    screen.drawn = true;
    widen(screen.row_written[screen.cursor_row], screen.written_from[screen.cursor_row],
          screen.written_to[screen.cursor_row], screen.cursor_col);
    note_dirty(screen.cursor_row, screen.cursor_col);
}

bool screen_shows_colours()
{
    return !screen.without_colour;
}

void set_box_attribute(int attribute)
{
    screen.box_attribute = attribute & 0xFF;
}

void put_combining(const char* bytes, int length)
{
    combining[screen.cursor_row][screen.cursor_col] = Combining{bytes, length};
    cells[screen.cursor_row][screen.cursor_col].combined = true;
    cells[screen.cursor_row][screen.cursor_col].shown = false;
    note_dirty(screen.cursor_row, screen.cursor_col);
}

// The terminal cannot be read back: what the program did not write is unknown.
uint32_t get_cell()
{
    const Cell& cell = cells[screen.cursor_row][screen.cursor_col];
    return cell.written ? cell.value : 0x07000000 | unknown_character;
}

void use_screen_descriptor(int fd, bool colours)
{
    // Only the spans once written are cleared: the rest of the cells is
    // memory never touched, and stays so.
    for (int r = 0; r < side; ++r)
        if (screen.row_written[r])
            for (int c = screen.written_from[r]; c <= screen.written_to[r]; ++c)
                cells[r][c] = Cell{};
    screen = Screen{};
    screen.tty = fd;
    screen.without_colour = !colours;
}

void use_frame_glyphs(FrameGlyphs frame, const LineDrawing& line_drawing)
{
    screen.frame = frame;
    screen.line_drawing = line_drawing;
    if (frame == FrameGlyphs::line_drawing && !draws_lines(line_drawing))
        screen.frame = FrameGlyphs::ascii;
}

void ask_widths(int row, int col, const Cluster* shown, int count)
{
    if (screen.tty < 0)
        return;
    for (int i = 0; i < count; ++i) {
        screen.terminal_row = screen.terminal_col = -1;  // where the last one left it is unknown
        move_to(row, col);
        emit(shown[i].bytes, static_cast<size_t>(shown[i].length));
        emit("\033[6n", 4);
    }
    emit("\033[c", 3);
    send_output();
    screen.terminal_row = screen.terminal_col = -1;  // the replies tell, but are not waited for
}

void frame_width_answered(int cells)
{
    if (cells >= 2 && screen.frame == FrameGlyphs::unicode)
        screen.frame = FrameGlyphs::ascii;
}

void set_screen_size(int rows_now, int cols_now)
{
    screen.rows = rows_now < side ? rows_now : side;
    screen.cols = cols_now < side ? cols_now : side;
}

void screen_size(int& rows, int& cols)
{
    rows = screen.rows;
    cols = screen.cols;
}

void feed_line_at_end()
{
    screen.line_feed_at_end = true;
}

void mark_choice(int row, int col)
{
    screen.choice_marked = true;
    screen.choice_row = static_cast<uint8_t>(row);
    screen.choice_col = static_cast<uint8_t>(col);
}

void flush_screen()
{
    bool at_choice = screen.choice_marked && on_screen(screen.choice_row, screen.choice_col);
    send_screen(at_choice ? screen.choice_row : screen.cursor_row,
                at_choice ? screen.choice_col : screen.cursor_col);
}

void report_mouse()
{
    emit(mouse_on, sizeof mouse_on - 1);
    screen.mouse_reported = 1;
}

void release_screen()
{
    // Nothing drawn yet (a background job stops before it draws): the
    // terminal's cursor stays where it is.
    if (!screen.drawn)
        return;
    send_screen(screen.cursor_row, screen.cursor_col);
    screen.line_drawing_used = false;
    if (screen.mouse_reported) {
        emit(mouse_off, sizeof mouse_off - 1);
        screen.mouse_reported = 0;
    }
    // Sent again where the terminal stopped taking output and lost it.
    if (screen.coloured) {
        emit(reset, sizeof reset - 1);
        screen.terminal_attribute = -1;
        screen.coloured = false;
    }
    if (on_screen(screen.cursor_row, screen.cursor_col))
        move_to(screen.cursor_row, screen.cursor_col);
    if (screen.line_feed_at_end)
        emit("\n", 1);
    send_output();
}

void release_screen_at_once()
{
    // The cursor may be waiting on the choice: it goes back where it was parked.
    Sequence last;
    if (screen.mouse_reported)
        last.add(mouse_off);
    if (screen.line_drawing_used)
        last.add(screen.line_drawing.end);
    if (screen.coloured)
        last.add(reset);
    if (screen.choice_marked) {
        last.add("\033[");
        last.number(screen.cursor_row + 1);
        last.add(';');
        last.number(screen.cursor_col + 1);
        last.add('H');
    }
    if (screen.line_feed_at_end)
        last.add('\n');
    if (screen.tty < 0 || last.length == 0)
        return;
    if (write(screen.tty, last.bytes, last.length) == static_cast<ssize_t>(last.length))
        return;
    tcflush(screen.tty, TCOFLUSH);
    ssize_t sent = write(screen.tty, last.bytes, last.length);
    static_cast<void>(sent);  // nothing else can be done from here
}

void repaint_screen()
{
    for (int r = 0; r < screen.rows; ++r) {
        if (!screen.row_written[r])
            continue;
        for (int c = screen.written_from[r]; c <= screen.written_to[r]; ++c)
            cells[r][c].shown = false;
        screen.row_dirty[r] = true;
        screen.dirty_since[r] = 0;
        screen.dirty_from[r] = screen.written_from[r];
        screen.dirty_to[r] = screen.written_to[r];
    }
    screen.terminal_row = screen.terminal_col = -1;
    screen.terminal_attribute = -1;
}

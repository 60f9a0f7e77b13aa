#include "screen/screen_posix.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "screen/cells.h"
#include "screen/cp437.h"

namespace {

constexpr int side = 256;  // every position the program can address

struct Cell {
    uint8_t character;
    uint8_t attribute;
    uint8_t shown_character;
    uint8_t shown_attribute;
    bool written;
    bool shown;  // the terminal is known to show shown_character/attribute
};

Cell cells[side][side];
int rows = 25;
int cols = 80;
uint8_t cursor_row, cursor_col;

// Rows with cells that may differ from what is shown, and their spans.
bool row_dirty[side];
uint8_t dirty_from[side], dirty_to[side];

int tty = -1;
bool opened = false;

// What the terminal's own cursor and colours are known to be; -1 unknown.
int terminal_row = -1, terminal_col = -1;
int terminal_attribute = -1;
// Whether a colour was sent since the last reset: a repaint forgets which
// colour the terminal has, not that it may have one.
bool coloured = false;

char output[16384];
size_t output_used = 0;

void send_output()
{
    size_t done = 0;
    while (done < output_used && tty >= 0) {
        ssize_t n = write(tty, output + done, output_used - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            break;  // hung up: nothing more can be shown
    }
    output_used = 0;
}

void emit(const char* bytes, size_t length)
{
    if (output_used + length > sizeof output)
        send_output();
    for (size_t i = 0; i < length; ++i)
        output[output_used++] = bytes[i];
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
    char bytes[32];
    size_t length = 0;
    void add(char c) { bytes[length++] = c; }
    void add(const char* s)
    {
        while (*s)
            add(*s++);
    }
    void number(int n) { length += digits(bytes + length, n); }
};

size_t glyph(uint8_t character, char* to)
{
    uint16_t u = cp437_to_unicode[character];
    if (u < 0x80) {
        to[0] = static_cast<char>(u);
        return 1;
    }
    if (u < 0x800) {
        to[0] = static_cast<char>(0xC0 | u >> 6);
        to[1] = static_cast<char>(0x80 | (u & 0x3F));
        return 2;
    }
    to[0] = static_cast<char>(0xE0 | u >> 12);
    to[1] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
    to[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
}

// The cheapest way from where the terminal's cursor is to (row, col).
void move_to(int row, int col)
{
    if (terminal_row == row && terminal_col == col)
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
    if (terminal_row == row && terminal_col >= 0) {
        Sequence other;
        if (col == 0) {
            other.add('\r');
        } else if (col > terminal_col) {
            other.add("\033[");
            if (col - terminal_col > 1)
                other.number(col - terminal_col);
            other.add('C');
            // Re-sending a few known cells in the current colours can beat a jump.
            char run[4 * 3];
            size_t cost = 0;
            bool known = col - terminal_col <= 4;
            for (int c = terminal_col; c < col && known; ++c) {
                const Cell& cell = cells[row][c];
                known = cell.shown && cell.shown_attribute == terminal_attribute;
                cost += glyph(cell.shown_character, run + cost);
            }
            if (known && cost <= other.length && cost < best.length) {
                emit(run, cost);
                terminal_col = col;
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
    terminal_row = row;
    terminal_col = col;
}

// PC colour order to ANSI order: blue is 1 on the PC and 4 in ANSI.
constexpr uint8_t ansi_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void set_attribute(uint8_t attribute)
{
    if (terminal_attribute == attribute)
        return;
    int fg = attribute & 0x0F, bg = attribute >> 4;
    bool fg_changes = terminal_attribute < 0 || (terminal_attribute & 0x0F) != fg;
    bool bg_changes = terminal_attribute < 0 || (terminal_attribute >> 4) != bg;
    Sequence sgr;
    sgr.add("\033[");
    if (terminal_attribute < 0)
        sgr.add("0;");  // whatever bold or underline was on before us goes
    if (fg_changes)
        sgr.number((fg & 8 ? 90 : 30) + ansi_colour[fg & 7]);
    if (fg_changes && bg_changes)
        sgr.add(';');
    if (bg_changes)
        sgr.number((bg & 8 ? 100 : 40) + ansi_colour[bg & 7]);
    sgr.add('m');
    emit(sgr.bytes, sgr.length);
    terminal_attribute = attribute;
    coloured = true;
}

void show_cell(int row, int col, Cell& cell)
{
    move_to(row, col);
    set_attribute(cell.attribute);
    char bytes[3];
    emit(bytes, glyph(cell.character, bytes));
    cell.shown_character = cell.character;
    cell.shown_attribute = cell.attribute;
    cell.shown = true;
    if (col + 1 < cols) {
        terminal_col = col + 1;
    } else {
        // At the right margin the terminal's cursor position is its own.
        terminal_row = terminal_col = -1;
    }
}

void mark_dirty(int row, int col)
{
    if (!row_dirty[row]) {
        row_dirty[row] = true;
        dirty_from[row] = dirty_to[row] = static_cast<uint8_t>(col);
    } else if (col < dirty_from[row]) {
        dirty_from[row] = static_cast<uint8_t>(col);
    } else if (col > dirty_to[row]) {
        dirty_to[row] = static_cast<uint8_t>(col);
    }
}

bool on_screen(int row, int col)
{
    return row < rows && col < cols;
}

void take_size()
{
    winsize size{};
    if (tty < 0 || ioctl(tty, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return;
    rows = size.ws_row < side ? size.ws_row : side;
    cols = size.ws_col < side ? size.ws_col : side;
}

}  // namespace

void set_cursor(int row, int col)
{
    cursor_row = static_cast<uint8_t>(row);
    cursor_col = static_cast<uint8_t>(col);
}

// Every addressable cell is kept, also beyond the terminal's edges, so that
// a terminal shrunk and grown again shows the box and its bar as they are.
void put_cell(int character, int attribute)
{
    Cell& cell = cells[cursor_row][cursor_col];
    cell.character = static_cast<uint8_t>(character);
    cell.attribute = static_cast<uint8_t>(attribute);
    cell.written = true;
    mark_dirty(cursor_row, cursor_col);
}

uint16_t get_cell()
{
    const Cell& cell = cells[cursor_row][cursor_col];
    if (!cell.written)
        return 0x0720;
    return static_cast<uint16_t>(cell.attribute << 8 | cell.character);
}

int terminal_descriptor()
{
    if (!opened) {
        opened = true;
        tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (tty >= 0 && tty <= STDERR_FILENO) {
            // A closed standard stream: the terminal must not pass for it,
            // or whatever the caller opens next would be written to as such.
            int moved = fcntl(tty, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            close(tty);
            tty = moved;
        }
    }
    return tty;
}

void hold_screen()
{
    terminal_descriptor();
    take_size();
}

void flush_screen()
{
    if (tty < 0)
        return;
    for (int r = 0; r < rows; ++r) {
        if (!row_dirty[r])
            continue;
        row_dirty[r] = false;
        for (int c = dirty_from[r]; c <= dirty_to[r] && c < cols; ++c) {
            Cell& cell = cells[r][c];
            bool same = cell.shown && cell.shown_character == cell.character &&
                        cell.shown_attribute == cell.attribute;
            if (cell.written && !same)
                show_cell(r, c, cell);
        }
    }
    if (on_screen(cursor_row, cursor_col))
        move_to(cursor_row, cursor_col);
    send_output();
}

void release_screen()
{
    flush_screen();
    if (coloured) {
        emit("\033[0m", 4);
        terminal_attribute = -1;
        coloured = false;
        send_output();
    }
}

void repaint_screen()
{
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            cells[r][c].shown = false;
        row_dirty[r] = true;
        dirty_from[r] = 0;
        dirty_to[r] = static_cast<uint8_t>(cols - 1);
    }
    terminal_row = terminal_col = -1;
    terminal_attribute = -1;
}

void resize_screen()
{
    take_size();
    repaint_screen();
}

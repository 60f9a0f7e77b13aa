#include "screen/screen_windows.h"
#include "screen/screen.h"

#include "screen/cp437.h"
#include "screen/no_colour.h"

#include <windows.h>

#include <cstdlib>

namespace {

HANDLE output = INVALID_HANDLE_VALUE;
// The part of the screen buffer that the console window shows: our text screen.
SMALL_RECT screen = {0, 0, -1, -1};
int cursor_row = 0;
int cursor_col = 0;
bool choice_marked = false;  // the console's cursor may wait on the choice

// With NO_COLOR the box shows in the console's own colours and the bar in
// them swapped, as reverse video: any attribute but the box's is the bar's.
bool without_colour = false;
int box_attribute = -1;
int plain = 0x07;
bool ascii_frame = false;
// A line feed after the cursor's last place, at the release.
bool line_feed_at_end = false;

// The buffer cell under the cursor, or false when the cursor is off the screen.
bool screen_cell(int row, int col, SMALL_RECT& cell)
{
    int x = screen.Left + col;
    int y = screen.Top + row;
    if (x > screen.Right || y > screen.Bottom)
        return false;
    cell = {SHORT(x), SHORT(y), SHORT(x), SHORT(y)};
    return true;
}

bool cursor_cell(SMALL_RECT& cell)
{
    return screen_cell(cursor_row, cursor_col, cell);
}

void show_parked_cursor()
{
    SMALL_RECT cell;
    if (cursor_cell(cell))
        SetConsoleCursorPosition(output, {cell.Left, cell.Top});
}

}  // namespace

void use_screen_console(HANDLE console)
{
    output = console;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(output, &info)) {
        screen = info.srWindow;
        plain = info.wAttributes & 0xFF;
    }
    without_colour = no_colour_asked(getenv("NO_COLOR"));
}

void use_ascii_frame()
{
    ascii_frame = true;
}

// The console scrolls where the cursor is on the window's last row.
void release_screen()
{
    if (choice_marked)
        show_parked_cursor();
    DWORD written;
    if (line_feed_at_end)
        WriteConsoleW(output, L"\n", 1, &written, nullptr);
}

bool screen_position(int x, int y, int& row, int& col)
{
    if (x < screen.Left || x > screen.Right || y < screen.Top || y > screen.Bottom ||
        x - screen.Left > 255 || y - screen.Top > 255)
        return false;
    row = y - screen.Top;
    col = x - screen.Left;
    return true;
}

void set_cursor(int row, int col)
{
    cursor_row = row & 0xFF;
    cursor_col = col & 0xFF;
    // Off the screen the console would scroll to show the cursor; the BIOS would
    // not.
    show_parked_cursor();
}

// The console's cursor waits on the choice; set_cursor's place comes back
// with the next set_cursor, and at the release.
void mark_choice(int row, int col)
{
    choice_marked = true;
    SMALL_RECT cell;
    if (screen_cell(row & 0xFF, col & 0xFF, cell))
        SetConsoleCursorPosition(output, {cell.Left, cell.Top});
}

void screen_size(int& rows, int& cols)
{
    rows = screen.Bottom - screen.Top + 1;
    cols = screen.Right - screen.Left + 1;
    rows = rows < 256 ? rows : 256;
    cols = cols < 256 ? cols : 256;
}

void feed_line_at_end()
{
    line_feed_at_end = true;
}

bool screen_shows_colours()
{
    return !without_colour;
}

void set_box_attribute(int attribute)
{
    box_attribute = attribute & 0xFF;
}

// A wide character takes a leading and a trailing cell that both hold it;
// one beyond the code page's 16 bits holds its two surrogates there. Where
// the other half would be off the screen a blank takes the cell's place.
void put_cell(uint32_t character, int attribute)
{
    SMALL_RECT cell;
    if (character == unknown_character || !cursor_cell(cell))
        return;
    attribute &= 0xFF;
    if (without_colour)
        attribute = attribute == box_attribute ? plain : swap_halves(plain);
    CHAR_INFO value;
    value.Attributes = WORD(attribute);  // the console's colour bits are the PC's
    uint32_t code_point = character & 0x1FFFFF;
    if (!(character & unicode_character)) {
        uint8_t code = character & 0xFF;
        uint8_t stand_in = ascii_frame ? ascii_frame_glyph(code) : 0;
        value.Char.UnicodeChar = stand_in != 0 ? WCHAR(stand_in) : WCHAR(cp437_to_unicode[code]);
    } else if (character & left_half) {
        bool fits = cell.Left < screen.Right;
        value.Attributes |= fits ? COMMON_LVB_LEADING_BYTE : 0;
        value.Char.UnicodeChar = !fits                  ? L' '
                                 : code_point < 0x10000 ? WCHAR(code_point)
                                                        : WCHAR(0xD7C0 + (code_point >> 10));
    } else if (character & right_half) {
        bool fits = cell.Left > screen.Left;
        value.Attributes |= fits ? COMMON_LVB_TRAILING_BYTE : 0;
        value.Char.UnicodeChar = !fits                  ? L' '
                                 : code_point < 0x10000 ? WCHAR(code_point)
                                                        : WCHAR(0xDC00 | (code_point & 0x3FF));
    } else {
        value.Char.UnicodeChar = code_point < 0x10000 ? WCHAR(code_point) : WCHAR(0xFFFD);
    }
    WriteConsoleOutputW(output, &value, {1, 1}, {0, 0}, &cell);
}

// Zero-width characters have no cell of their own in the console.
void put_combining(const char*, int)
{
}

// The cell as the console shows it, whoever wrote it, as DOS reads the screen.
uint32_t get_cell()
{
    SMALL_RECT cell;
    CHAR_INFO value;
    if (!cursor_cell(cell) || !ReadConsoleOutputW(output, &value, {1, 1}, {0, 0}, &cell))
        return 0;
    uint32_t character = unicode_character | value.Char.UnicodeChar;
    if (value.Attributes & COMMON_LVB_LEADING_BYTE)
        character |= left_half;
    if (value.Attributes & COMMON_LVB_TRAILING_BYTE)
        character |= right_half;
    int attribute = value.Attributes & 0xFF;
    if (without_colour && box_attribute >= 0)
        attribute = attribute == plain ? box_attribute : colourless_bar(box_attribute);
    return uint32_t(attribute) << 24 | character;
}

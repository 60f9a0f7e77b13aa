#include "screen/cells.h"

#include "screen/cp437.h"

#include <windows.h>

namespace {

HANDLE output = INVALID_HANDLE_VALUE;
// The part of the screen buffer that the console window shows: our text screen.
SMALL_RECT screen = { 0, 0, -1, -1 };
int cursor_row = 0;
int cursor_col = 0;

HANDLE console_output()
{
    if (output != INVALID_HANDLE_VALUE)
        return output;
    // The console even when standard output is redirected, as the BIOS screen would be.
    output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(output, &info))
        screen = info.srWindow;
    return output;
}

// The buffer cell under the cursor, or false when the cursor is off the screen.
bool cursor_cell(SMALL_RECT& cell)
{
    console_output();
    int x = screen.Left + cursor_col;
    int y = screen.Top + cursor_row;
    if (x > screen.Right || y > screen.Bottom)
        return false;
    cell = { SHORT(x), SHORT(y), SHORT(x), SHORT(y) };
    return true;
}

}  // namespace

void set_cursor(int row, int col)
{
    cursor_row = row & 0xFF;
    cursor_col = col & 0xFF;
    SMALL_RECT cell;
    // Off the screen the console would scroll to show the cursor; the BIOS would not.
    if (cursor_cell(cell))
        SetConsoleCursorPosition(output, { cell.Left, cell.Top });
}

void put_cell(int character, int attribute)
{
    SMALL_RECT cell;
    if (!cursor_cell(cell))
        return;
    CHAR_INFO value;
    value.Char.UnicodeChar = WCHAR(cp437_to_unicode[character & 0xFF]);
    value.Attributes = WORD(attribute & 0xFF);  // the console's colour bits are the PC's
    WriteConsoleOutputW(output, &value, { 1, 1 }, { 0, 0 }, &cell);
}

uint16_t get_cell()
{
    SMALL_RECT cell;
    CHAR_INFO value;
    if (!cursor_cell(cell) || !ReadConsoleOutputW(output, &value, { 1, 1 }, { 0, 0 }, &cell))
        return 0;
    int character = unicode_to_cp437(value.Char.UnicodeChar);
    if (character < 0)
        character = '?';
    return uint16_t((value.Attributes & 0xFF) << 8 | character);
}

#include "input/keyboard.h"

#include "input/clock_windows.h"
#include "input/keyboard_windows.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "screen/cp437.h"
#include "screen/screen_windows.h"

#include <windows.h>

namespace {

// Where the keys come from: the console's key events, or the bytes of a
// redirected standard input in the DOS protocol (a file, or a pipe, which
// cannot be waited on).
enum class Source { console, file, pipe };

Source source = Source::console;
HANDLE input = INVALID_HANDLE_VALUE;
DWORD saved_mode = 0;
bool mode_saved = false;
bool at_end = false;
// With PICKMENU_MOUSE the console reports the mouse while the menu waits.
bool mouse = false;

// The bytes of the last key, handed out once for each of its repetitions;
// four for a mouse press, with its row and column.
uint8_t key[4];
int key_length = 0;
int key_next = 0;
int repeats = 0;  // those not yet handed out, the one under way included

// A pipe is looked at this often while it is empty.
constexpr DWORD pipe_poll_ms = 50;

// Quick edit would take the left button for selecting text: it is off while
// the mouse is ours.
DWORD waiting_mode()
{
    if (!mouse)
        return ENABLE_PROCESSED_INPUT;
    return ENABLE_PROCESSED_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS;
}

bool is_modifier(WORD key)
{
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
    }
}

// The cursor and paging keys by their virtual key code, whatever scan code
// comes with it: an input method's or a packet's event can carry any.
uint8_t listed_scan_code(WORD key)
{
    switch (key) {
    case VK_UP: return scan::up;
    case VK_DOWN: return scan::down;
    case VK_HOME: return scan::home;
    case VK_END: return scan::end;
    case VK_PRIOR: return scan::page_up;
    case VK_NEXT: return scan::page_down;
    default: return scan::none;
    }
}

// A typed character is a byte of the code page; a control's glyph there
// would stand for the control, so those are '?'.
int character_bytes(WCHAR typed, uint8_t bytes[2])
{
    int character = unicode_to_cp437(typed);
    bytes[0] = uint8_t(character < 0x20 || character == 0x7F ? '?' : character);
    return 1;
}

// The one or two protocol bytes of a key press, or none for a modifier alone.
int key_bytes(const KEY_EVENT_RECORD& key, uint8_t bytes[2])
{
    const DWORD alt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
    const DWORD ctrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
    const DWORD state = key.dwControlKeyState;
    const WORD code = key.wVirtualKeyCode;
    if (is_modifier(code))
        return 0;

    bytes[0] = 0;
    if (code >= VK_F1 && code <= VK_F10) {
        // The BIOS's codes for F1-F10 alone and with Shift, Ctrl or Alt.
        uint8_t first = (state & alt)             ? scan::alt_f1
                        : (state & ctrl)          ? scan::ctrl_f1
                        : (state & SHIFT_PRESSED) ? scan::shift_f1
                                                  : scan::f1;
        bytes[1] = uint8_t(first + (code - VK_F1));
        return 2;
    }
    // What a typed answer needs (menu/line_mode.h): Backspace, and Ctrl-D
    // and Ctrl-Z for the end of input. The box's tables list none of them.
    if (code == VK_BACK && !(state & (alt | ctrl))) {
        bytes[0] = 0x08;
        return 1;
    }
    if ((state & ctrl) && !(state & alt) && (code == 'D' || code == 'Z')) {
        bytes[0] = code == 'D' ? 0x04 : 0x1A;
        return 1;
    }
    if (state & (alt | ctrl)) {
        // Every key with Ctrl or Alt that is not a function key.
        bytes[1] = scan::none;
        return 2;
    }
    // Enter and Escape come from their keys alone (wine leaves Escape's
    // character out): the glyphs of a typed character can carry their bytes.
    if (code == VK_RETURN || code == VK_ESCAPE) {
        bytes[0] = code == VK_RETURN ? 0x0D : 0x1B;
        return 1;
    }
    bytes[1] = listed_scan_code(code);
    if (bytes[1] != scan::none || key.uChar.UnicodeChar == 0)
        return 2;  // a key without a character that is not listed does nothing
    return character_bytes(key.uChar.UnicodeChar, bytes);
}

DWORD buttons_before = 0;

// A press of the left button where the screen shows, as its four bytes, or
// the wheel as Up or Down; none for every other event.
int mouse_bytes(const MOUSE_EVENT_RECORD& event, uint8_t bytes[4])
{
    bytes[0] = 0;
    if (event.dwEventFlags == MOUSE_WHEELED) {
        bytes[1] = SHORT(HIWORD(event.dwButtonState)) > 0 ? scan::up : scan::down;
        return 2;
    }
    DWORD buttons = event.dwButtonState;
    bool pressed = event.dwEventFlags == 0 && (buttons & FROM_LEFT_1ST_BUTTON_PRESSED) &&
                   !(buttons_before & FROM_LEFT_1ST_BUTTON_PRESSED);
    if (event.dwEventFlags == 0 || event.dwEventFlags == DOUBLE_CLICK)
        buttons_before = buttons;
    int row = 0, col = 0;
    if (!pressed || !screen_position(event.dwMousePosition.X, event.dwMousePosition.Y, row, col))
        return 0;
    bytes[1] = scan::mouse_press;
    bytes[2] = uint8_t(row);
    bytes[3] = uint8_t(col);
    return 4;
}

// Takes one console event and keeps the key it brings, if any.
void take_event()
{
    INPUT_RECORD event;
    DWORD count = 0;
    if (!ReadConsoleInputW(input, &event, 1, &count) || count == 0)
        return;
    if (event.EventType == MOUSE_EVENT && mouse) {
        key_length = mouse_bytes(event.Event.MouseEvent, key);
        key_next = 0;
        repeats = key_length > 0 ? 1 : 0;
        return;
    }
    if (event.EventType != KEY_EVENT)
        return;
    const KEY_EVENT_RECORD& record = event.Event.KeyEvent;
    // A character typed as Alt and keypad digits comes with Alt's release.
    bool alt_typed =
        !record.bKeyDown && record.wVirtualKeyCode == VK_MENU && record.uChar.UnicodeChar != 0;
    if (!record.bKeyDown && !alt_typed)
        return;
    key_length =
        alt_typed ? character_bytes(record.uChar.UnicodeChar, key) : key_bytes(record, key);
    key_next = 0;
    // Some tools that put events into the input leave the count at 0.
    repeats = key_length == 0 ? 0 : record.wRepeatCount > 0 ? record.wRepeatCount : 1;
}

bool read_byte(uint8_t& byte)
{
    DWORD count = 0;
    if (!ReadFile(input, &byte, 1, &count, nullptr) || count == 0) {
        at_end = true;
        return false;
    }
    return true;
}

// An input that starts with the UTF-16LE byte order mark (Notepad's
// "Unicode", Windows PowerShell 5.1's >) is read a unit at a time: a unit
// under 80h is that byte, any other the byte FFh, which no key table knows,
// as a UTF-8 file's bytes from 80h on are nothing to the line mode either.
enum class Encoding { unknown, bytes, utf16 };
Encoding encoding = Encoding::unknown;

// Takes one byte (or UTF-16 unit), no more, so that the rest of a shared
// input stays for whoever reads it next.
void take_byte()
{
    static bool scan_code_next = false;
    if (!read_byte(key[0]))
        return;
    key_length = 1;
    if (encoding == Encoding::unknown) {
        encoding = Encoding::bytes;
        if (key[0] == 0xFF && read_byte(key[1])) {
            if (key[1] == 0xFE) {
                encoding = Encoding::utf16;
                if (!read_byte(key[0]))
                    return;
            } else {
                key_length = 2;  // no mark: both bytes are keys
            }
        }
    }
    if (encoding == Encoding::utf16) {
        uint8_t high = 0;
        if (!read_byte(high))
            return;
        if (high != 0 || key[0] >= 0x80 || key[0] == 0)
            key[0] = 0xFF;
    }
    // A file's bytes can spell the mouse's code: not from us, no press.
    if (scan_code_next && key[0] == scan::mouse_press)
        key[0] = scan::none;
    scan_code_next = !scan_code_next && key[key_length - 1] == 0;
    key_next = 0;
    repeats = 1;
}

void take_input()
{
    if (source == Source::console)
        take_event();
    else
        take_byte();
}

// Waits up to `milliseconds` for input to take; false if none came.
bool wait_for_input(DWORD milliseconds)
{
    if (source == Source::file)
        return true;
    if (source == Source::console) {
        DWORD waited = WaitForSingleObject(input, milliseconds);
        if (waited == WAIT_OBJECT_0)
            return true;
        if (waited != WAIT_TIMEOUT)  // no console: nothing will come
            Sleep(milliseconds);
        return false;
    }
    for (;;) {
        DWORD available = 0;
        // A failed look is the pipe's end, which reading then tells.
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) || available > 0)
            return true;
        if (milliseconds == 0)
            return false;
        DWORD step = milliseconds < pipe_poll_ms ? milliseconds : pipe_poll_ms;
        Sleep(step);
        milliseconds -= step;
    }
}

}  // namespace

void hold_keyboard()
{
    if (input != INVALID_HANDLE_VALUE)
        return;
    // A redirected standard input is the keyboard, as on DOS.
    HANDLE standard_input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (standard_input != nullptr && standard_input != INVALID_HANDLE_VALUE &&
        !GetConsoleMode(standard_input, &mode)) {
        input = standard_input;
        source = GetFileType(input) == FILE_TYPE_PIPE ? Source::pipe : Source::file;
        return;
    }
    // The console, also where there is no standard input at all.
    input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (GetConsoleMode(input, &saved_mode)) {
        mode_saved = true;
        // Ctrl-C stays with the console.
        mouse = mouse_wanted();
        SetConsoleMode(input, waiting_mode());
    }
}

void release_keyboard()
{
    if (mode_saved)
        SetConsoleMode(input, saved_mode);
}

bool key_available()
{
    hold_keyboard();
    // Waits no longer than the clock's next second, so the caller sees every second.
    const ULONGLONG end = GetTickCount64() + milliseconds_to_next_second();
    while (repeats == 0 && !at_end) {
        ULONGLONG now = GetTickCount64();
        if (now >= end || !wait_for_input(DWORD(end - now)))
            return false;
        take_input();
    }
    return repeats > 0;
}

uint8_t read_key()
{
    hold_keyboard();
    while (repeats == 0) {
        if (at_end)
            return 0;  // a key cut off by the end of input is no key
        take_input();
    }
    uint8_t byte = key[key_next++];
    if (key_next == key_length) {
        key_next = 0;
        --repeats;
    }
    return byte;
}

bool keys_ended()
{
    return at_end && repeats == 0;
}

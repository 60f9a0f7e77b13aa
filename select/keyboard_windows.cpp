#include "select/keyboard.h"

#include "screen/cp437.h"
#include "select/clock_windows.h"
#include "select/keyboard_windows.h"
#include "select/scan_codes.h"

#include <windows.h>

#include <cstdlib>

namespace {

HANDLE input = INVALID_HANDLE_VALUE;
DWORD saved_mode = 0;
bool mode_saved = false;

// The protocol bytes of the last key event, not yet read.
uint8_t pending[32];
int pending_next = 0;
int pending_count = 0;

void restore_mode()
{
    if (mode_saved)
        SetConsoleMode(input, saved_mode);
}

BOOL WINAPI on_break(DWORD)
{
    restore_mode();
    return FALSE;  // the console's own handling ends the process
}

HANDLE console_input()
{
    if (input == INVALID_HANDLE_VALUE)
        hold_keyboard();
    return input;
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
    case VK_RWIN:
        return true;
    default:
        return false;
    }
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
        uint8_t first = (state & alt) ? scan::alt_f1
            : (state & ctrl)          ? scan::ctrl_f1
            : (state & SHIFT_PRESSED) ? scan::shift_f1
                                      : scan::f1;
        bytes[1] = uint8_t(first + (code - VK_F1));
        return 2;
    }
    if (state & (alt | ctrl)) {
        // Every key with Ctrl or Alt that is not a function key.
        bytes[1] = scan::none;
        return 2;
    }
    if (code == VK_ESCAPE) {  // wine leaves its character out
        bytes[0] = 0x1B;
        return 1;
    }
    if (key.uChar.UnicodeChar != 0) {
        int character = unicode_to_cp437(key.uChar.UnicodeChar);
        bytes[0] = uint8_t(character < 0 ? '?' : character);
        return 1;
    }
    bytes[1] = uint8_t(key.wVirtualScanCode);
    return 2;
}

// Takes one console event and queues the bytes it brings, if any.
void take_event()
{
    INPUT_RECORD event;
    DWORD count = 0;
    if (!ReadConsoleInputW(console_input(), &event, 1, &count) || count == 0)
        return;
    if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown)
        return;
    uint8_t bytes[2];
    int length = key_bytes(event.Event.KeyEvent, bytes);
    pending_next = 0;
    pending_count = 0;
    for (int repeat = event.Event.KeyEvent.wRepeatCount; repeat > 0; --repeat) {
        if (pending_count + length > int(sizeof pending))
            break;
        for (int i = 0; i < length; ++i)
            pending[pending_count++] = bytes[i];
    }
}

}  // namespace

void hold_keyboard()
{
    if (input != INVALID_HANDLE_VALUE)
        return;
    // The console even when standard input is redirected, as the BIOS keyboard would be.
    input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    if (GetConsoleMode(input, &saved_mode)) {
        mode_saved = true;
        std::atexit(restore_mode);
        SetConsoleCtrlHandler(on_break, TRUE);
        // Ctrl-C stays with the console.
        SetConsoleMode(input, ENABLE_PROCESSED_INPUT);
    }
}

bool key_available()
{
    HANDLE handle = console_input();
    // Waits no longer than the clock's next second, so the caller sees every second.
    const ULONGLONG end = GetTickCount64() + milliseconds_to_next_second();
    while (pending_count == 0) {
        ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        DWORD waited = WaitForSingleObject(handle, DWORD(end - now));
        if (waited == WAIT_TIMEOUT)
            return false;
        if (waited != WAIT_OBJECT_0) {  // no console: nothing will come
            Sleep(DWORD(end - now));
            return false;
        }
        take_event();
    }
    return true;
}

uint8_t read_key()
{
    while (pending_count == 0)
        take_event();
    --pending_count;
    return pending[pending_next++];
}

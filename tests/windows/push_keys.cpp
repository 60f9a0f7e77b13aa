// push_keys EVENT...: puts key and mouse events into the console's input,
// where they wait for the next program as keys typed ahead do. A key EVENT
// is four hex numbers joined by commas: virtual key code, scan code, UTF-16
// character, repeat count (28,50,0,1 is one Down; 0,0,2190,1 a typed
// U+2190), and optionally a fifth, the control key state (2 is left Alt
// held): a key press, or its release where EVENT begins with '-'. A mouse
// EVENT is M and four: column and row in the console's buffer, button
// state, event flags (M,23,C,1,0 a left press at column 35, row 12;
// M,0,0,FF880000,4 the wheel a step down). Exit code 1 on a wrong EVENT or
// if the console takes none.
#include <windows.h>

#include <cstdio>

namespace {

bool mouse_event(const char* text, INPUT_RECORD& event)
{
    unsigned x = 0, y = 0, buttons = 0, flags = 0;
    char end = 0;
    if (std::sscanf(text, "M,%x,%x,%x,%x%c", &x, &y, &buttons, &flags, &end) != 4)
        return false;
    event.EventType = MOUSE_EVENT;
    event.Event.MouseEvent.dwMousePosition = {SHORT(x), SHORT(y)};
    event.Event.MouseEvent.dwButtonState = buttons;
    event.Event.MouseEvent.dwEventFlags = flags;
    return true;
}

bool key_event(const char* text, INPUT_RECORD& event)
{
    unsigned key = 0, scan = 0, character = 0, repeats = 0, state = 0;
    char end = 0;
    bool release = text[0] == '-';
    int fields = std::sscanf(text + (release ? 1 : 0), "%x,%x,%x,%x,%x%c", &key, &scan, &character,
                             &repeats, &state, &end);
    if (fields != 4 && fields != 5)
        return false;
    event.EventType = KEY_EVENT;
    event.Event.KeyEvent.bKeyDown = release ? FALSE : TRUE;
    event.Event.KeyEvent.dwControlKeyState = state;
    event.Event.KeyEvent.wVirtualKeyCode = WORD(key);
    event.Event.KeyEvent.wVirtualScanCode = WORD(scan);
    event.Event.KeyEvent.uChar.UnicodeChar = WCHAR(character);
    event.Event.KeyEvent.wRepeatCount = WORD(repeats);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    for (int i = 1; i < argc; ++i) {
        INPUT_RECORD event = {};
        if (!(argv[i][0] == 'M' ? mouse_event(argv[i], event) : key_event(argv[i], event)))
            return 1;
        DWORD written = 0;
        if (!WriteConsoleInputW(input, &event, 1, &written) || written != 1)
            return 1;
    }
    return 0;
}

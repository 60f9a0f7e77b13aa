// push_keys EVENT...: puts key events into the console's input, where they
// wait for the next program as keys typed ahead do. Each EVENT is four hex
// numbers joined by commas: virtual key code, scan code, UTF-16 character,
// repeat count (28,50,0,1 is one Down; 0,0,2190,1 a typed U+2190), and
// optionally a fifth, the control key state (2 is left Alt held). A key
// press, or its release where EVENT begins with '-'. Exit code 1 on a
// wrong EVENT or if the console takes none.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    for (int i = 1; i < argc; ++i) {
        unsigned key = 0, scan = 0, character = 0, repeats = 0, state = 0;
        char end = 0;
        const char* text = argv[i];
        bool release = text[0] == '-';
        int fields = std::sscanf(text + (release ? 1 : 0), "%x,%x,%x,%x,%x%c", &key, &scan,
                                 &character, &repeats, &state, &end);
        if (fields != 4 && fields != 5)
            return 1;
        INPUT_RECORD event = {};
        event.EventType = KEY_EVENT;
        event.Event.KeyEvent.bKeyDown = release ? FALSE : TRUE;
        event.Event.KeyEvent.dwControlKeyState = state;
        event.Event.KeyEvent.wVirtualKeyCode = WORD(key);
        event.Event.KeyEvent.wVirtualScanCode = WORD(scan);
        event.Event.KeyEvent.uChar.UnicodeChar = WCHAR(character);
        event.Event.KeyEvent.wRepeatCount = WORD(repeats);
        DWORD written = 0;
        if (!WriteConsoleInputW(input, &event, 1, &written) || written != 1)
            return 1;
    }
    return 0;
}

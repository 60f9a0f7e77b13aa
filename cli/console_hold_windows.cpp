#include "cli/console_hold_windows.h"

#include "input/keyboard_windows.h"
#include "input/script_settings.h"
#include "screen/lines_windows.h"
#include "screen/screen_windows.h"

#include <windows.h>

namespace {

// The handler runs on a thread of its own, while the program may be
// anywhere: each release is safe to run twice.
BOOL WINAPI on_break(DWORD)
{
    release_console();
    return FALSE;  // the console's own handling ends the process
}

}  // namespace

void hold_console()
{
    // The console even when standard output is redirected, as the BIOS screen
    // would be.
    HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    use_screen_console(output);
    if (frame_asked() == FrameAsked::ascii)
        use_ascii_frame();
    use_lines_console(output);
    hold_keyboard();
    SetConsoleCtrlHandler(on_break, TRUE);
}

// The cursor back where it was parked, the line mode's open line ended,
// then the input mode as it was.
void release_console()
{
    release_screen();
    release_lines();
    release_keyboard();
}

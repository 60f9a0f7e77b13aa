#include "screen/lines.h"

#include "dos/services_dos.h"

// Lines through the DOS console device, which DOS screen readers follow:
// a handle of its own, so that a batch file's > cannot send them elsewhere.

namespace {

int console = -1;

int console_handle()
{
    static bool opened = false;
    if (!opened) {
        opened = true;
        // Function 3Dh, open for writing; DOS closes the handle at the exit.
        static const char name[] = "CON";
        int ax = 0x3D01;
        bool failed = false;
        asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(name) : "memory");
        console = failed ? -1 : ax & 0xFFFF;
    }
    return console;
}

}  // namespace

bool lines_needed()
{
    return false;  // the PC's text screen always shows the box
}

void write_lines(const char* bytes, size_t length)
{
    int handle = console_handle();
    if (handle < 0 || length == 0)
        return;
    dos_write(handle, bytes, length);
}

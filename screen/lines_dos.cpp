#include "screen/lines.h"

#include "dos/services_dos.h"
#include "screen/cp437.h"
#include "screen/utf8.h"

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

bool screen_reader_running()
{
    return false;
}

void write_lines(const char* bytes, size_t length)
{
    int handle = console_handle();
    if (handle < 0 || length == 0)
        return;
    dos_write(handle, bytes, length);
}

// The words come in UTF-8 and go out in code page 437, which has every
// character of the languages the program carries.
void write_words(const char* words, size_t length)
{
    char bytes[64];
    size_t used = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(words);
    const unsigned char* end = at + length;
    while (at < end) {
        uint32_t code_point = '?';
        int taken = decode_utf8(at, code_point);
        int byte = taken > 0 ? unicode_to_cp437(code_point) : -1;
        at += taken > 0 ? taken : 1;
        if (used == sizeof bytes) {
            write_lines(bytes, used);
            used = 0;
        }
        bytes[used++] = static_cast<char>(byte > 0 ? byte : '?');
    }
    if (used > 0)
        write_lines(bytes, used);
}

#include "screen/lines.h"
#include "screen/lines_windows.h"

namespace {

HANDLE console = INVALID_HANDLE_VALUE;
bool line_open = false;  // written to since the last line end

void write_console(const wchar_t* text, int length)
{
    DWORD written = 0;
    WriteConsoleW(console, text, DWORD(length), &written, nullptr);
}

}  // namespace

void use_lines_console(HANDLE output)
{
    console = output;
}

void release_lines()
{
    if (line_open)
        write_console(L"\r\n", 2);
    line_open = false;
}

bool lines_needed()
{
    return false;  // the console always shows the box
}

bool screen_reader_running()
{
    BOOL on = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) && on;
}

// The console takes UTF-16: the bytes are UTF-8, whole characters each time.
void write_lines(const char* bytes, size_t length)
{
    if (length == 0 || console == INVALID_HANDLE_VALUE)
        return;
    static wchar_t wide[512];
    while (length > 0) {
        // At most 128 bytes at a time, cut before a byte that continues a
        // character: at most as many UTF-16 units as bytes.
        size_t part = length < 128 ? length : 128;
        while (part < length && part > 1 && (bytes[part] & 0xC0) == 0x80)
            --part;
        int count = MultiByteToWideChar(CP_UTF8, 0, bytes, int(part), wide, 512);
        write_console(wide, count);
        line_open = bytes[part - 1] != '\n';
        bytes += part;
        length -= part;
    }
}

// The console takes UTF-16: every character of every language.
void write_words(const char* words, size_t length)
{
    write_lines(words, length);
}

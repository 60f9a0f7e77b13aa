// Writes what the console window shows: each row's characters as UTF-8 to
// the first file, each row's attributes as hex pairs to the second, which
// starts with the cursor's column and row and the console's input mode.
// Changes nothing on the console.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(console, &info))
        return 3;
    FILE* text = std::fopen(argv[1], "wb");
    FILE* attributes = std::fopen(argv[2], "wb");
    if (!text || !attributes)
        return 4;
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    GetConsoleMode(input, &mode);
    const SMALL_RECT window = info.srWindow;
    std::fprintf(attributes, "cursor %d %d input-mode %lX\n", info.dwCursorPosition.X - window.Left,
                 info.dwCursorPosition.Y - window.Top, (unsigned long)mode);
    CHAR_INFO row[512];
    const SHORT width = SHORT(window.Right - window.Left + 1);
    if (width > 512)
        return 5;
    for (SHORT y = window.Top; y <= window.Bottom; ++y) {
        SMALL_RECT region = {window.Left, y, window.Right, y};
        if (!ReadConsoleOutputW(console, row, {width, 1}, {0, 0}, &region))
            return 6;
        for (SHORT x = 0; x < width; ++x) {
            char utf8[4];
            int length = WideCharToMultiByte(CP_UTF8, 0, &row[x].Char.UnicodeChar, 1, utf8,
                                             sizeof utf8, nullptr, nullptr);
            std::fwrite(utf8, 1, length, text);
            std::fprintf(attributes, "%02X", row[x].Attributes & 0xFF);
        }
        std::fputc('\n', text);
        std::fputc('\n', attributes);
    }
    std::fclose(text);
    std::fclose(attributes);
    return 0;
}

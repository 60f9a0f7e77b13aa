// pseudo_console_host ROWS COLS: runs the command line in PSEUDO_CONSOLE_COMMAND
// in a pseudo console of ROWS by COLS, as Windows Terminal, VS Code and the
// OpenSSH server run a console program: the program gets the console's own
// handles, and the console turns what it shows into VT sequences.
// Standard input carries commands, one a line:
//   k HEX   the bytes HEX (pairs of hex digits) typed, as a terminal sends keys
//   r ROWS COLS   the console resized, as a window dragged
// Standard output is what the console sends the terminal, as it comes.
// PSEUDO_CONSOLE_INPUT_MODE (hex) is the console's input mode before the
// program, as a host may leave it; PSEUDO_CONSOLE_MODES names a file that
// gets a line before the program and one after it: the input mode, the
// output mode (both hex), the output code page and the cursor's column and
// row in the window. `pseudo_console_host -` is the launcher alone, in the
// console it runs in: it outlives a Ctrl-C that ends the program.
// The exit code is the program's; 120 and up where the host failed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <initializer_list>

namespace {

HANDLE keys_write = INVALID_HANDLE_VALUE;
HPCON console = nullptr;

DWORD WINAPI pass_output(void* from)
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    char bytes[4096];
    DWORD count = 0;
    while (ReadFile(static_cast<HANDLE>(from), bytes, sizeof bytes, &count, nullptr) && count > 0) {
        DWORD written = 0;
        WriteFile(output, bytes, count, &written, nullptr);
    }
    return 0;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void run_command(const char* line)
{
    if (line[0] == 'k' && line[1] == ' ') {
        char bytes[1024];
        DWORD count = 0;
        for (const char* s = line + 2; hex_digit(s[0]) >= 0 && hex_digit(s[1]) >= 0; s += 2)
            bytes[count++] = char(hex_digit(s[0]) << 4 | hex_digit(s[1]));
        DWORD written = 0;
        WriteFile(keys_write, bytes, count, &written, nullptr);
    } else if (line[0] == 'r' && line[1] == ' ') {
        int rows = 0, cols = 0;
        if (std::sscanf(line + 2, "%d %d", &rows, &cols) == 2)
            ResizePseudoConsole(console, {SHORT(cols), SHORT(rows)});
    }
}

DWORD WINAPI take_commands(void*)
{
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char line[2200];
    DWORD used = 0, count = 0;
    char byte;
    while (ReadFile(input, &byte, 1, &count, nullptr) && count == 1) {
        if (byte != '\n') {
            if (used + 1 < sizeof line)
                line[used++] = byte;
            continue;
        }
        line[used] = 0;
        run_command(line);
        used = 0;
    }
    return 0;
}

// Ctrl-C is the program's: the launcher lives on until the program ends.
BOOL WINAPI outlive_break(DWORD)
{
    return TRUE;
}

void note_modes(FILE* file, HANDLE input, HANDLE output)
{
    DWORD input_mode = 0, output_mode = 0;
    GetConsoleMode(input, &input_mode);
    GetConsoleMode(output, &output_mode);
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    GetConsoleScreenBufferInfo(output, &info);
    std::fprintf(file, "%lX %lX %u %d %d\n", input_mode, output_mode, GetConsoleOutputCP(),
                 info.dwCursorPosition.X - info.srWindow.Left,
                 info.dwCursorPosition.Y - info.srWindow.Top);
}

WCHAR command_line[32768];

// Inside the pseudo console: the program is started with the console's own
// handles as its standard streams, as a console gives them to the first
// program of a terminal's tab.
int launch()
{
    SetConsoleCtrlHandler(outlive_break, TRUE);
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    WCHAR value[64];
    if (GetEnvironmentVariableW(L"PSEUDO_CONSOLE_INPUT_MODE", value, 64) > 0)
        SetConsoleMode(input, DWORD(std::wcstoul(value, nullptr, 16)));
    FILE* modes = nullptr;
    WCHAR modes_path[MAX_PATH];
    if (GetEnvironmentVariableW(L"PSEUDO_CONSOLE_MODES", modes_path, MAX_PATH) > 0)
        modes = _wfopen(modes_path, L"w");
    if (modes)
        note_modes(modes, input, output);
    // Not the program's business.
    for (const WCHAR* name :
         {L"PSEUDO_CONSOLE_COMMAND", L"PSEUDO_CONSOLE_INPUT_MODE", L"PSEUDO_CONSOLE_MODES"})
        SetEnvironmentVariableW(name, nullptr);

    STARTUPINFOW start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = input;
    start.hStdOutput = start.hStdError = output;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command_line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process))
        return 125;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    if (modes) {
        note_modes(modes, input, output);
        std::fclose(modes);
    }
    return int(code);
}

}  // namespace

int main(int argc, char** argv)
{
    if (GetEnvironmentVariableW(L"PSEUDO_CONSOLE_COMMAND", command_line, 32768) == 0)
        return 120;
    if (argc == 2 && argv[1][0] == '-')
        return launch();
    if (argc != 3)
        return 120;
    const SHORT rows = SHORT(std::atoi(argv[1])), cols = SHORT(std::atoi(argv[2]));
    HANDLE keys_read, output_read, output_write;
    if (!CreatePipe(&keys_read, &keys_write, nullptr, 0) ||
        !CreatePipe(&output_read, &output_write, nullptr, 0))
        return 121;
    if (FAILED(CreatePseudoConsole({cols, rows}, keys_read, output_write, 0, &console)))
        return 122;
    CloseHandle(keys_read);
    CloseHandle(output_write);
    HANDLE passing = CreateThread(nullptr, 0, pass_output, output_read, 0, nullptr);

    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    auto* attributes = static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(std::malloc(size));
    if (!attributes || !InitializeProcThreadAttributeList(attributes, 1, 0, &size) ||
        !UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, console,
                                   sizeof console, nullptr, nullptr))
        return 123;
    STARTUPINFOEXW start = {};
    start.StartupInfo.cb = sizeof start;
    start.lpAttributeList = attributes;
    // Without handles of its own, not this host's: the launcher opens the console's.
    start.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process = {};
    static WCHAR launcher[MAX_PATH + 8];
    GetModuleFileNameW(nullptr, launcher + 1, MAX_PATH);
    launcher[0] = L'"';
    std::wcscat(launcher, L"\" -");
    if (!CreateProcessW(nullptr, launcher, nullptr, nullptr, FALSE, EXTENDED_STARTUPINFO_PRESENT,
                        nullptr, nullptr, &start.StartupInfo, &process))
        return 124;
    CreateThread(nullptr, 0, take_commands, nullptr, 0, nullptr);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // The console's last picture reaches the terminal before it closes.
    Sleep(300);
    ClosePseudoConsole(console);
    WaitForSingleObject(passing, 2000);
    return int(code);
}

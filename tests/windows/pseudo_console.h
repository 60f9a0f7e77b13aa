#pragma once
#include <vterm.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A program run under wine in a pseudo console, as Windows Terminal, VS
// Code and the OpenSSH server run it: tests/windows/pseudo_console_host.cpp
// opens the console and starts the program with the console's handles; the
// VT output it sends comes back here into libvterm, and keys go in as the
// VT bytes a terminal sends.

struct ConsoleCell {
    std::string glyph;  // UTF-8; empty for the second cell of a wide character
    int attribute;      // PC attribute, -1 where a colour is not one of the 16
};

class PseudoConsole {
public:
    // COMMAND_LINE as Windows takes it; `environment` adds NAME=VALUE pairs.
    PseudoConsole(const std::string& command_line, const std::vector<std::string>& environment = {},
                  int rows = 25, int cols = 80);
    ~PseudoConsole();
    PseudoConsole(const PseudoConsole&) = delete;
    PseudoConsole& operator=(const PseudoConsole&) = delete;

    void type(const std::string& bytes);
    void resize(int rows, int cols);
    // Pumps the output until ready() holds and the screen has stayed the
    // same for a moment; false on time-out.
    bool wait_until(const std::function<bool()>& ready, int timeout_ms = 30000);
    bool wait_for_text(const std::string& text, int timeout_ms = 30000);
    // Until the host ended, with the program's exit code; -1 on time-out.
    int wait_exit(int timeout_ms = 30000);

    ConsoleCell cell(int row, int col) const;
    // A row's glyphs from `col` on for `cells` cells, each wide character once.
    std::string text(int row, int col = 0, int cells = -1) const;
    std::string screen_text() const;  // every row, blanks at their ends cut
    std::pair<int, int> cursor() const;
    const std::string& output() const { return output_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

private:
    void pump(int timeout_ms);
    void command(const std::string& line);

    int rows_, cols_;
    VTerm* vt_;
    VTermScreen* screen_;
    int commands_ = -1;  // the host's standard input
    int from_host_ = -1;
    int pid_ = -1;
    int exit_code_ = -1;
    std::string output_;
};

// The Windows path of a file of the build, as the program's command line needs it.
std::string windows_path(const std::string& path);

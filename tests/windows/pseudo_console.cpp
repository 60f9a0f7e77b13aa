/*
 * Starts a Windows program through a host process under wine and keeps a libvterm picture of its
 * console. Commands go to the host as text lines down one pipe; VT output comes back through
 * another, and pump() both stores it and feeds it to the emulator. Nothing reads in the
 * background, so new output shows up in cell(), text() and cursor() only after a wait function has
 * pumped. exit_code_ is -1 until wait_exit() reaps the host; from then on commands are dropped.
 */
#include "tests/windows/pseudo_console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tests/support/pc_colour.h"

namespace {

using Clock = std::chrono::steady_clock;

// The PC colour of a terminal's colour; -1 for one not of the 16.
int pc_colour(const VTermColor& colour, bool is_fg)
{
    // The console's own colours are its plain 07.
    if (is_fg ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return is_fg ? 7 : 0;
    // Palette entries above 15 and direct RGB colours have no PC attribute.
    if (!VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx > 15)
        return -1;
    // ANSI numbers red 1 and blue 4, the PC the other way round.
    return pc_colour_of_ansi(colour.indexed.idx);
}

std::string utf8(uint32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | c >> 6);
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+2554, a frame corner, becomes E2 95 94.
        s += char(0xE0 | c >> 12);
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | c >> 18);
        s += char(0x80 | (c >> 12 & 0x3F));
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

void write_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // With SIGPIPE ignored by the constructor, a host that has gone shows here as -1 instead
        // of ending the test process.
        if (n <= 0)
            throw std::runtime_error("the host took no command");
        done += size_t(n);
    }
}

// Replies the emulator makes (to a query of the cursor's place) go back as typed.
void on_emulator_output(const char* bytes, size_t length, void* self)
{
    // Runs inside vterm_input_write(), so in the middle of pump().
    static_cast<PseudoConsole*>(self)->type(std::string(bytes, length));
}

}  // namespace

std::string windows_path(const std::string& path)
{
    // Wine maps Z: to the root directory, so the path has to be absolute: "/tmp/a" becomes
    // "Z:\tmp\a".
    std::string result = "Z:";
    for (char c : path)
        result += c == '/' ? '\\' : c;
    return result;
}

PseudoConsole::PseudoConsole(const std::string& command_line,
                             const std::vector<std::string>& environment, int rows, int cols)
    : rows_(rows), cols_(cols)
{
    ::signal(SIGPIPE, SIG_IGN);
    vt_ = vterm_new(rows, cols);
    vterm_set_utf8(vt_, 1);
    // The emulator keeps this pointer, so the object must stay where it is; copying is deleted in
    // the header.
    vterm_output_set_callback(vt_, on_emulator_output, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);

    int to_host[2], from_host[2];
    if (pipe(to_host) != 0 || pipe(from_host) != 0)
        throw std::runtime_error("no pipes");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(to_host[0], 0);
        dup2(from_host[1], 1);
        for (int fd : {to_host[0], to_host[1], from_host[0], from_host[1]})
            close(fd);
        // putenv() keeps the pointer itself, which is enough here: the strings live until exec
        // copies the environment.
        for (const std::string& pair : environment)
            putenv(const_cast<char*>(pair.c_str()));
        setenv("PSEUDO_CONSOLE_COMMAND", command_line.c_str(), 1);
        std::string rows_text = std::to_string(rows), cols_text = std::to_string(cols);
        execlp("wine", "wine", PSEUDO_CONSOLE_HOST, rows_text.c_str(), cols_text.c_str(),
               static_cast<char*>(nullptr));
        // Reached only if wine could not be started. _exit() leaves the parent's exit handlers and
        // buffered output alone, and wait_exit() reports 127.
        _exit(127);
    }
    // The parent's copies of the child's ends have to go: with them open, a write to a dead host
    // would not fail and a read would never see the end of output.
    close(to_host[0]);
    close(from_host[1]);
    commands_ = to_host[1];
    from_host_ = from_host[0];
    // Lets pump() read until the pipe is empty without blocking.
    fcntl(from_host_, F_SETFL, O_NONBLOCK);
}

PseudoConsole::~PseudoConsole()
{
    // Once wait_exit() has reaped the host, its pid may belong to another process and must not be
    // killed.
    if (pid_ > 0 && exit_code_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(commands_);
    close(from_host_);
    vterm_free(vt_);
}

void PseudoConsole::command(const std::string& line)
{
    if (exit_code_ < 0)
        write_all(commands_, line + "\n");
}

void PseudoConsole::type(const std::string& bytes)
{
    static const char hex[] = "0123456789abcdef";
    // Hex keeps a typed newline from ending the command line: Escape [ A is sent as "k 1b5b41".
    std::string line = "k ";
    for (unsigned char c : bytes) {
        line += hex[c >> 4];
        line += hex[c & 15];
    }
    command(line);
}

void PseudoConsole::resize(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    // The emulator changes first, so that what the console redraws meets the new size.
    vterm_set_size(vt_, rows, cols);
    command("r " + std::to_string(rows) + " " + std::to_string(cols));
}

void PseudoConsole::pump(int timeout_ms)
{
    pollfd fd = {from_host_, POLLIN, 0};
    // The time-out covers the wait for the first bytes; after that, whatever is there is drained.
    if (poll(&fd, 1, timeout_ms) <= 0)
        return;
    char bytes[4096];
    ssize_t n;
    while ((n = ::read(from_host_, bytes, sizeof bytes)) > 0) {
        output_.append(bytes, size_t(n));
        vterm_input_write(vt_, bytes, size_t(n));
    }
}

bool PseudoConsole::wait_until(const std::function<bool()>& ready, int timeout_ms)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // The console sends its picture a piece at a time: it must also stay.
    size_t seen = std::string::npos;
    while (Clock::now() < deadline) {
        // Success takes a pump that brings nothing new. If ready() first holds at 900 bytes and
        // the next pump makes it 940, the count starts again from 940, and only a further round
        // still at 940 returns true.
        pump(200);
        if (!ready())
            seen = std::string::npos;
        else if (seen == output_.size())
            return true;
        else
            seen = output_.size();
    }
    return false;
}

bool PseudoConsole::wait_for_text(const std::string& text, int timeout_ms)
{
    // Rows are joined by newlines with their end blanks cut, so a text that wraps onto the next
    // row is not found.
    return wait_until([&] { return screen_text().find(text) != std::string::npos; }, timeout_ms);
}

int PseudoConsole::wait_exit(int timeout_ms)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (exit_code_ < 0 && Clock::now() < deadline) {
        pump(100);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Death by a signal reads as in a shell: SIGKILL, 9, gives 137. The code is set before
            // the last pump so that emulator replies to leftover output are dropped, not written
            // to a host that has ended.
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pump(0);
        }
    }
    return exit_code_;
}

ConsoleCell PseudoConsole::cell(int row, int col) const
{
    VTermScreenCell raw;
    if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &raw))
        return {"", -1};
    ConsoleCell result;
    // libvterm's mark for the right half of a wide character; the colours are then taken from the
    // left half.
    if (raw.chars[0] == 0xFFFFFFFF) {
        result.glyph = "";
        if (col > 0)
            vterm_screen_get_cell(screen_, VTermPos{row, col - 1}, &raw);
    } else {
        result.glyph = raw.chars[0] == 0 ? " " : utf8(raw.chars[0]);
        for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[0] != 0 && raw.chars[i] != 0; ++i)
            result.glyph += utf8(raw.chars[i]);
    }
    int fg = pc_colour(raw.fg, true), bg = pc_colour(raw.bg, false);
    // Swapped after conversion, so the console's own colours reverse as well: 07 becomes 70.
    if (raw.attrs.reverse)
        std::swap(fg, bg);
    // Background in the high four bits: blue 1 on yellow 14 is 0xE1.
    result.attribute = fg < 0 || bg < 0 ? -1 : bg << 4 | fg;
    return result;
}

std::string PseudoConsole::text(int row, int col, int cells) const
{
    std::string result;
    int end = cells < 0 ? cols_ : col + cells;
    for (int c = col; c < end && c < cols_; ++c)
        result += cell(row, c).glyph;
    return result;
}

std::string PseudoConsole::screen_text() const
{
    std::string result;
    for (int r = 0; r < rows_; ++r) {
        std::string row = text(r);
        // On a blank row the search gives npos, and adding 1 wraps it to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        result += row + "\n";
    }
    return result;
}

std::pair<int, int> PseudoConsole::cursor() const
{
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    // Row first, both counted from 0.
    return {pos.row, pos.col};
}

/*
 * Starts the menu program on a pseudo-terminal or on bare pipes, feeds it keys, collects what it
 * writes and judges how it ended. On a terminal, start_on_terminal puts a session leader between
 * the test and the program: tests signal the program, while finish waits for the leader, which
 * passes the program's ending on. The reading helpers append to run.output, so a byte offset noted
 * earlier marks what came later. The parent keeps the slave side open, so the terminal's modes can
 * still be read after the program has gone.
 */
#include "tests/hostile/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

const std::string box_corner = "\u2554";

namespace {

using Clock = std::chrono::steady_clock;

int ms_since(Clock::time_point start)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The result points into `words`, which must outlive it and stay unchanged until exec; execv needs
// the closing null.
std::vector<char*> argv_of(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    return argv;
}

// In a forked child, just before exec: default signal handling, the
// given standard input, nothing else inherited.
void exec_program(char** argv, int input_fd, bool close_input)
{
    // Ignored signals and the signal mask survive exec, so both are cleared, or the program would
    // behave as the test runner's caller had set things up.
    for (int sig = 1; sig < NSIG; ++sig)
        signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (close_input)
        close(0);
    else if (input_fd != 0)
        dup2(input_fd, 0);
    // Comes after dup2, since `input_fd` itself is among the descriptors closed here. It also
    // drops the child's copies of pipe ends, without which a closed pipe would not look closed to
    // the other side.
    closefrom(3);
    execv(PICKMENU_PROGRAM, argv);
    _exit(127);
}

// Waits up to `timeout_ms` for data and appends one read of at most 65536 bytes. After a hang-up
// poll returns at once, so the sleep keeps callers that loop from spinning.
void append_available(int fd, std::string& to, int timeout_ms)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0)
        return;
    char bytes[65536];
    ssize_t n = read(fd, bytes, sizeof bytes);
    if (n > 0)
        to.append(bytes, static_cast<size_t>(n));
    else if (timeout_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));  // hung up
}

// A program that exits with 3 gives exited, code 3, signal 0; one killed by SIGTERM gives code -1
// and signal 15.
Ending ending_of(int status)
{
    Ending e;
    e.exited = WIFEXITED(status);
    e.code = e.exited ? WEXITSTATUS(status) : -1;
    e.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return e;
}

// Waits for `pid` to end, calling `meanwhile` between looks; kills it when over time.
template <typename F>
Ending wait_for(pid_t pid, int ms, F meanwhile)
{
    // `pid` must be a child not yet reaped. `meanwhile` has to take a little time itself, as
    // nothing else slows the loop down.
    Clock::time_point start = Clock::now();
    for (;;) {
        int status;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return ending_of(status);
        if (ms_since(start) > ms) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie stays behind; `timed_out`
            // tells this SIGKILL from one that came from elsewhere.
            waitpid(pid, &status, 0);
            Ending e = ending_of(status);
            e.timed_out = true;
            return e;
        }
        meanwhile();
    }
}

int open_or_die(const char* path, int flags)
{
    int fd = open(path, flags | O_CLOEXEC);
    if (fd < 0)
        abort();
    return fd;
}

}  // namespace

TerminalRun::TerminalRun(TerminalRun&& other) noexcept
    : leader(other.leader),
      program(other.program),
      master(other.master),
      slave(other.slave),
      modes_before(other.modes_before),
      output(std::move(other.output))
{
    // With -1 everywhere the moved-from object's destructor has nothing to kill or close.
    other.leader = other.program = other.master = other.slave = -1;
}

TerminalRun::~TerminalRun()
{
    if (still_running(*this)) {
        kill(program, SIGKILL);
        kill(leader, SIGKILL);
        waitpid(leader, nullptr, 0);
    }
    if (master >= 0)
        close(master);
    if (slave >= 0)
        close(slave);
}

TerminalRun start_on_terminal(const std::vector<std::string>& args, int rows, int cols, Input input)
{
    TerminalRun run;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (openpty(&run.master, &run.slave, nullptr, nullptr, &size) != 0)
        abort();
    // Close-on-exec keeps both sides out of programs started later. The master does not block, so
    // type can write as much as fits and go back to reading.
    fcntl(run.master, F_SETFD, FD_CLOEXEC);
    fcntl(run.master, F_SETFL, O_NONBLOCK);
    fcntl(run.slave, F_SETFD, FD_CLOEXEC);
    // Taken before the fork, so these are the modes from before the program could change any;
    // modes_restored compares against them.
    tcgetattr(run.slave, &run.modes_before);

    int null_fd = open_or_die("/dev/null", O_RDONLY);
    int ended[2];
    if (pipe2(ended, O_CLOEXEC) != 0)
        abort();
    // With the write end closed before the fork, a read from ended[0] meets end of file at once.
    close(ended[1]);
    // `report` carries the program's pid to the test; `go` holds the program back until it owns
    // the terminal.
    int report[2], go[2];
    if (pipe2(report, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0)
        abort();

    std::vector<std::string> words = {PICKMENU_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv = argv_of(words);

    // The leader stays in the program's session but in another process group. This keeps the
    // program's group from being orphaned, and the system does not let SIGTSTP stop an orphaned
    // group.
    run.leader = fork();
    if (run.leader == 0) {
        close(run.master);
        // Only a session leader without a terminal can take one as its controlling terminal, so
        // setsid comes before TIOCSCTTY.
        setsid();
        ioctl(run.slave, TIOCSCTTY, 0);
        dup2(run.slave, 1);
        dup2(run.slave, 2);
        pid_t program = fork();
        if (program == 0) {
            setpgid(0, 0);
            char c;
            if (read(go[0], &c, 1) != 1)  // until the terminal is ours
                _exit(126);
            int in = input == Input::terminal ? run.slave
                     : input == Input::null   ? null_fd
                                              : ended[0];
            exec_program(argv.data(), in, input == Input::closed);
        }
        // Both parent and child set the group, so it exists whichever runs first; tcsetpgrp needs
        // it. The "g" is sent only afterwards, because a program reading the terminal from the
        // background would be stopped by SIGTTIN.
        setpgid(program, program);
        tcsetpgrp(run.slave, program);
        if (write(go[1], "g", 1) != 1 || write(report[1], &program, sizeof program) < 0)
            _exit(126);
        int status;
        while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        // The leader dies of the same signal as the program, so the test sees SIGTERM as signal 15
        // and not as an exit code.
        if (WIFSIGNALED(status)) {
            signal(WTERMSIG(status), SIG_DFL);
            kill(getpid(), WTERMSIG(status));
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
    }
    close(null_fd);
    close(ended[0]);
    close(go[0]);
    close(go[1]);
    // Must be closed before the read below: while the parent held a write end, a leader that died
    // early would never show as end of file.
    close(report[1]);
    if (read(report[0], &run.program, sizeof run.program) != sizeof run.program)
        run.program = -1;
    close(report[0]);
    return run;
}

// Reads output between writes, because a program blocked on a full terminal would take no more
// keys. Partial writes go on from `done`; after 30 seconds the rest is dropped.
void type(TerminalRun& run, const std::string& bytes)
{
    size_t done = 0;
    Clock::time_point start = Clock::now();
    while (done < bytes.size() && ms_since(start) < 30000) {
        pollfd p{run.master, POLLIN | POLLOUT, 0};
        poll(&p, 1, 100);
        if (p.revents & POLLIN)
            append_available(run.master, run.output, 0);
        if (p.revents & POLLOUT) {
            ssize_t n = write(run.master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<size_t>(n);
        }
    }
}

bool read_until(TerminalRun& run, size_t from, const std::string& text, int ms)
{
    Clock::time_point start = Clock::now();
    // Searches the whole collected output from `from` on, so text split over two reads is still
    // found, and text already there counts without waiting.
    while (run.output.find(text, from) == std::string::npos) {
        if (ms_since(start) > ms)
            return false;
        append_available(run.master, run.output, 50);
    }
    return true;
}

void read_for(TerminalRun& run, int ms)
{
    Clock::time_point start = Clock::now();
    while (ms_since(start) < ms)
        append_available(run.master, run.output, 20);
}

void settle(TerminalRun& run)
{
    Clock::time_point start = Clock::now();
    // Starting `seen` one off forces a first round. The loop ends once 300 ms bring nothing new,
    // or with the first round that passes 5 seconds.
    for (size_t seen = run.output.size() + 1; seen != run.output.size() && ms_since(start) < 5000;) {
        seen = run.output.size();
        read_for(run, 300);
    }
}

void resize(TerminalRun& run, int rows, int cols)
{
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // A changed size makes the kernel send SIGWINCH to the foreground group, which is the
    // program's.
    ioctl(run.master, TIOCSWINSZ, &size);
}

bool still_running(const TerminalRun& run)
{
    int status;
    // Asks about the leader, which keeps waiting while the program is merely stopped. If the
    // leader has ended, this call reaps it and drops its status, so finish can report an ending
    // only when earlier calls found it running.
    return run.leader > 0 && waitpid(run.leader, &status, WNOHANG) == 0;
}

namespace {

// The state letter of /proc/PID/stat, or "" once the process is gone.
std::string process_state(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    stat >> number >> name >> state;  // the name is in parentheses, without blanks here
    return state;
}

bool wait_for_state(pid_t pid, const char* states, int ms)
{
    Clock::time_point start = Clock::now();
    while (ms_since(start) < ms) {
        std::string state = process_state(pid);
        // '-' stands for a process that is gone. An empty state's first character would be NUL,
        // and strchr finds the terminating NUL in any string, so every set of states would match.
        if (state.size() <= 1 && strchr(states, state.empty() ? '-' : state[0]) != nullptr)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

bool wait_until_stopped(const TerminalRun& run, int ms) { return wait_for_state(run.program, "T", ms); }

// A zombie counts as gone: it has ended and only waits to be reaped by its parent.
bool wait_until_gone(pid_t pid, int ms) { return wait_for_state(pid, "Z-", ms); }

void hang_up(TerminalRun& run)
{
    close(run.master);
    // The destructor then leaves the number alone, and poll skips a negative descriptor, so
    // append_available merely waits out its time.
    run.master = -1;
}

Ending finish(TerminalRun& run, int ms)
{
    // Draining while waiting lets a program with much to write reach its end.
    Ending e = wait_for(run.leader, ms, [&] { append_available(run.master, run.output, 20); });
    run.leader = -1;  // reaped
    // On a time-out only the leader has been killed so far; the program is a separate process.
    if (e.timed_out && run.program > 0)
        kill(run.program, SIGKILL);
    // Output can still sit in the terminal after the end, more than one read takes, so reading
    // repeats until a round adds nothing.
    for (size_t before = 0; before != run.output.size();) {
        before = run.output.size();
        append_available(run.master, run.output, 50);
    }
    return e;
}

// Compares only the echo, line, signal and carriage-return flags listed here, plus VMIN; a
// difference in any other setting goes unnoticed.
bool modes_restored(const TerminalRun& run)
{
    termios now{};
    if (tcgetattr(run.slave, &now) != 0)
        return false;
    const termios& was = run.modes_before;
    constexpr tcflag_t local = ECHO | ICANON | ISIG | IEXTEN;
    constexpr tcflag_t input = ICRNL | IXON | INLCR | IGNCR;
    return (now.c_lflag & local) == (was.c_lflag & local) &&
           (now.c_iflag & input) == (was.c_iflag & input) && now.c_cc[VMIN] == was.c_cc[VMIN];
}

DetachedResult run_detached(const std::vector<std::string>& args, const std::string& keys,
                            bool close_input_after_keys, Output output)
{
    std::vector<std::string> words = {PICKMENU_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv = argv_of(words);

    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        abort();
    if (output == Output::full_pipe || output == Output::full_pipe_reader_leaves) {
        // Fills the pipe until a write fails. The flag belongs to the open pipe end, which the
        // program shares as its standard output, so in the full_pipe case its writes fail at once
        // instead of waiting.
        fcntl(out[1], F_SETFL, O_NONBLOCK);
        std::string filler(65536, 'x');
        while (write(out[1], filler.data(), filler.size()) > 0) {
        }
        if (output == Output::full_pipe_reader_leaves)
            fcntl(out[1], F_SETFL, 0);  // the program's write blocks until the reader goes
    }
    if (output == Output::broken_pipe) {
        close(out[0]);
        out[0] = -1;
    }
    int full_fd = output == Output::dev_full ? open_or_die("/dev/full", O_WRONLY) : -1;

    pid_t pid = fork();
    if (pid == 0) {
        // A new session has no controlling terminal, so the program cannot reach the one the tests
        // run on.
        setsid();
        if (output == Output::closed)
            close(1);
        else
            dup2(output == Output::dev_full ? full_fd : out[1], 1);
        exec_program(argv.data(), in[0], false);
    }
    close(in[0]);
    // Once the parent's copy is gone, the program's end shows as end of file on out[0].
    close(out[1]);
    if (full_fd >= 0)
        close(full_fd);
    // Keys beyond what the pipe holds must not block the loop that also enforces the time limit.
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    DetachedResult result;
    size_t sent = 0;
    Clock::time_point start = Clock::now();
    bool input_open = true;
    result.ending = wait_for(pid, 10000, [&] {
        if (input_open && sent < keys.size()) {
            ssize_t n = write(in[1], keys.data() + sent, keys.size() - sent);
            if (n > 0)
                sent += static_cast<size_t>(n);
        }
        // With no keys, `sent` equals the size from the start and input closes in the first round.
        if (input_open && sent == keys.size() && close_input_after_keys) {
            close(in[1]);
            input_open = false;
        }
        if (output == Output::full_pipe_reader_leaves && out[0] >= 0 && ms_since(start) > 200) {
            close(out[0]);
            out[0] = -1;
        }
        if (out[0] >= 0 && output == Output::pipe)
            append_available(out[0], result.output, 10);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    // What the program wrote after the last round is still in the pipe; this takes up to 65536
    // bytes of it without waiting.
    if (out[0] >= 0 && output == Output::pipe)
        append_available(out[0], result.output, 0);
    if (input_open)
        close(in[1]);
    if (out[0] >= 0)
        close(out[0]);
    return result;
}

std::string first_position_outside(const std::string& output, int rows, int cols)
{
    // Cursor addressing: ESC [ row ; col H and ESC [ col G, 1-based, empty meaning 1.
    for (size_t i = 0; (i = output.find("\033[", i)) != std::string::npos; i += 2) {
        size_t j = i + 2;
        // `value` is -1 while no digit has been seen, which tells an empty number from 0. ESC [
        // 12;40 H gives 12 and 40, ESC [ ;5 H gives 1 and 5. Numbers past the second are counted
        // but not stored, as colour sequences can have more.
        int numbers[2] = {1, 1}, count = 0, value = -1;
        for (; j < output.size() && (isdigit(static_cast<unsigned char>(output[j])) || output[j] == ';'); ++j) {
            if (output[j] == ';') {
                if (count < 2)
                    numbers[count] = value < 0 ? 1 : value;
                ++count;
                value = -1;
            } else {
                value = (value < 0 ? 0 : value) * 10 + (output[j] - '0');
            }
        }
        // A sequence cut off by the end of the output is not judged.
        if (j >= output.size())
            break;
        if (count < 2)
            numbers[count] = value < 0 ? 1 : value;
        char final = output[j];
        bool outside = (final == 'H' && (numbers[0] > rows || numbers[1] > cols)) ||
                       (final == 'G' && numbers[0] > cols);
        if (outside)
            return output.substr(i, j + 1 - i);
    }
    return "";
}

bool colours_reset_at_end(const std::string& output)
{
    // The last colour change, if there was one, is the reset.
    size_t last = std::string::npos;
    for (size_t i = 0; (i = output.find("\033[", i)) != std::string::npos; ++i) {
        size_t j = output.find_first_not_of("0123456789;", i + 2);
        if (j != std::string::npos && output[j] == 'm')
            last = i;
    }
    // Only the exact bytes ESC [ 0 m count as the reset; ESC [ 0;1 m fails the comparison. Output
    // without any colour passes.
    return last == std::string::npos || output.compare(last, 4, "\033[0m") == 0;
}

std::string first_stray_byte(const std::string& output)
{
    for (size_t i = 0; i < output.size();) {
        unsigned char b = static_cast<unsigned char>(output[i]);
        // The lead byte gives the length: E2 95 94, the box corner, has lead E2 and so 3 bytes. A
        // continuation byte in lead position, or the lead of a 4-byte glyph, gets 0 and is
        // reported.
        size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
        // ESC and CR are the only controls let through; a line feed is stray too.
        bool control = b < 0x20 && b != 0x1B && b != '\r';
        bool broken = length == 0 || i + length > output.size();
        for (size_t k = 1; !broken && k < length; ++k)
            broken = (static_cast<unsigned char>(output[i + k]) & 0xC0) != 0x80;
        if (control || broken || b == 0x7F)
            return "byte " + std::to_string(b) + " at " + std::to_string(i);
        i += length;
    }
    return "";
}

testing::AssertionResult left_usable(const TerminalRun& run)
{
    if (!modes_restored(run))
        return testing::AssertionFailure() << "terminal modes not restored";
    if (!colours_reset_at_end(run.output))
        return testing::AssertionFailure() << "colours left set";
    std::string stray = first_stray_byte(run.output);
    if (!stray.empty())
        return testing::AssertionFailure() << "stray " << stray;
    return testing::AssertionSuccess();
}

testing::AssertionResult ends_with(TerminalRun& run, const std::string& keys, int code, int ms)
{
    type(run, keys);
    // finish has to come before left_usable: it collects the last output, where the closing
    // sequences are.
    Ending e = finish(run, ms);
    if (e.timed_out)
        return testing::AssertionFailure() << "still running";
    if (!e.exited)
        return testing::AssertionFailure() << "killed by signal " << e.signal;
    if (e.code != code)
        return testing::AssertionFailure() << "exit code " << e.code;
    return left_usable(run);
}

std::vector<std::string> three_options()
{
    // Tests replace the row and column by index, as words 0 and 1, so the order matters.
    return {"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"};
}

/*
 * Runs a program on a pseudo-terminal, emulates that terminal with libvterm and records how the
 * program stops and ends. start() forks a session leader, which forks the program as its
 * foreground job and sends the program's pid, then its wait statuses, down a report pipe. Waiting
 * goes through pump(), which moves output into output_ and the emulator and hands statuses to
 * take_status(). When the program ends, the rest of its output is drained and the terminal modes
 * are kept for comparison. run_without_terminal() uses plain pipes instead.
 */
#include "tests/support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/pc_colour.h"

namespace {

// Not a sequence any program here writes; an unknown OSC to the emulator.
const std::string sync_mark = "\x1b]e2e-sync\x07";

using Clock = std::chrono::steady_clock;

// Never negative, since poll() takes a negative timeout as no limit. Fractions are cut off, so
// with 0.6 ms to go this is already 0.
int ms_left(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

int pc_colour(const VTermColor& colour, bool is_fg)
{
    if (is_fg ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return ScreenCell::default_colour;
    if (!VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx > 15)
        return ScreenCell::other_colour;
    return pc_colour_of_ansi(colour.indexed.idx);
}

// Goes on after a short write from `done`. On an error other than EINTR and EAGAIN it returns with
// the rest unsent and does not say so.
void write_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                poll(&p, 1, 100);
                continue;
            }
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void set_nonblocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Read what is there; false at end of file or error.
bool read_into(int fd, std::string& into)
{
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR))
            continue;
        if (n < 0 && errno == EAGAIN)
            return true;
        return false;
    }
}

// The state a shell gives a job, whatever the test runner had: default
// signal handling and no other descriptor than the standard three.
void prepare_program_process(const std::vector<std::string>& environment)
{
    // Blocked and ignored signals survive exec, and the PtyTerminal constructor ignores SIGPIPE,
    // so without these two steps the program would start with that inherited.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig = 1; sig < NSIG; ++sig)
        ::signal(sig, SIG_DFL);
    closefrom(STDERR_FILENO + 1);
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setenv("TERM", "xterm", 1);
    unsetenv("NO_COLOR");
    unsetenv("ACCESSIBLE");
    unsetenv("ESCDELAY");
    unsetenv("PICKMENU_DEFAULT");
    unsetenv("PICKMENU_TIMEOUT");
    unsetenv("PICKMENU_MOUSE");
    unsetenv("LC_ALL");  // the line mode's words in English unless a test says
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // Comes after the removals, so an entry given by the test wins. putenv() keeps the pointer,
    // not a copy: the strings must live until exec.
    for (const std::string& entry : environment)
        putenv(const_cast<char*>(entry.c_str()));
}

void take_input(Input input)
{
    if (input == Input::closed) {
        close(STDIN_FILENO);
    } else if (input == Input::null) {
        int null = open("/dev/null", O_RDONLY);
        if (null < 0 || dup2(null, STDIN_FILENO) < 0)
            _exit(127);
    } else if (input == Input::ended_pipe) {
        int ended[2];
        if (pipe(ended) != 0 || dup2(ended[0], STDIN_FILENO) < 0)
            _exit(127);
        close(ended[1]);
    }
}

// In the session leader: a hang-up goes on to the job, stopped or not.
pid_t job = -1;
void pass_hang_up_on(int)
{
    // The minus sign addresses the process group. A stopped job does not act on SIGHUP until it is
    // continued, hence the second signal. `job` must be set before this handler is installed,
    // because with its initial -1 the target would be process 1.
    kill(-job, SIGHUP);
    kill(-job, SIGCONT);
}

[[noreturn]] void exec_program(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

Ending ending_of(int status)
{
    Ending ending;
    ending.exited = WIFEXITED(status);
    ending.exit_code = ending.exited ? WEXITSTATUS(status) : -1;
    ending.signaled = WIFSIGNALED(status);
    ending.term_signal = ending.signaled ? WTERMSIG(status) : 0;
    return ending;
}

int ScreenCell::attribute() const
{
    if (fg < 0 || bg < 0)
        return -1;
    // The background goes in the high half: yellow 14 on blue 1 is 0x1E.
    return bg << 4 | fg;
}

// SIGPIPE is ignored for the whole test process, so a write to a pipe whose reader has gone
// returns an error instead of killing the test run.
PtyTerminal::PtyTerminal(int rows, int cols) : rows_(rows), cols_(cols)
{
    ::signal(SIGPIPE, SIG_IGN);
    make_emulator();
}

void PtyTerminal::make_emulator()
{
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &PtyTerminal::on_emulator_output, this);
    screen_ = vterm_obtain_screen(vt_);
    state_ = vterm_obtain_state(vt_);
    // Static because libvterm keeps the pointer, not a copy.
    static const VTermScreenCallbacks callbacks = {
        nullptr, nullptr, nullptr, &PtyTerminal::on_termprop, nullptr, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
    cursor_visible_ = true;
}

void PtyTerminal::new_emulator()
{
    vterm_free(vt_);
    make_emulator();
}

PtyTerminal::~PtyTerminal()
{
    // An ended program's leader leaves by itself; otherwise both are killed. The leader is then
    // reaped, with about two seconds of tries, so that it does not stay a zombie.
    if (leader_ > 0) {
        if (!ended())
            kill_all();
        for (int i = 0; i < 200 && waitpid(leader_, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
    }
    for (int fd : {master_, slave_, report_, stdout_read_})
        if (fd >= 0)
            close(fd);
    vterm_free(vt_);
}

void PtyTerminal::on_emulator_output(const char* bytes, size_t length, void* self)
{
    // The emulator's answers to queries go back as if typed.
    auto* terminal = static_cast<PtyTerminal*>(self);
    std::string answer(bytes, length);
    write_all(terminal->master_, terminal->answer_ ? terminal->answer_(answer) : answer);
}

int PtyTerminal::unread_input() const
{
    int count = 0;
    return ioctl(slave_, FIONREAD, &count) == 0 ? count : -1;
}

int PtyTerminal::on_termprop(VTermProp prop, VTermValue* value, void* self)
{
    if (prop == VTERM_PROP_CURSORVISIBLE)
        static_cast<PtyTerminal*>(self)->cursor_visible_ = value->boolean != 0;
    return 1;
}

void PtyTerminal::prefill(const std::string& bytes)
{
    vterm_input_write(vt_, bytes.data(), bytes.size());
}

// Two pipes order the start. The program waits on `gate` while the leader makes it the foreground
// job and sends its pid through `report`. Then the original modes are read and any keys typed
// ahead are sent, and after that a byte in the gate lets the program run, so neither the modes nor
// the early keys race with it.
void PtyTerminal::start(const Launch& launch)
{
    int gate[2], report[2], out[2] = {-1, -1};
    if (pipe2(gate, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0)
        abort();
    if (launch.stdout_to_pipe && pipe2(out, O_CLOEXEC) != 0)
        abort();

    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    fflush(nullptr);
    leader_ = forkpty(&master_, nullptr, nullptr, &size);
    if (leader_ < 0)
        abort();
    if (leader_ == 0) {
        // The session leader: starts the program as its own foreground job
        // and reports every change of the job's state.
        close(gate[1]);
        close(report[0]);
        if (out[0] >= 0)
            close(out[0]);
        pid_t program = fork();
        if (program == 0) {
            setpgid(0, 0);
            char go;
            // If the test goes away without opening the gate, the read returns 0 and the program
            // is not started. That works because the leader closed its copy of the write end
            // before this fork.
            if (read(gate[0], &go, 1) != 1)
                _exit(127);
            if (out[1] >= 0)
                dup2(out[1], STDOUT_FILENO);
            take_input(launch.input);
            prepare_program_process(launch.environment);
            exec_program(launch.argv);
        }
        // Both the program and the leader set the group, so it exists for tcsetpgrp() whichever
        // runs first. The leader is itself in the foreground until that call, so it gets no
        // SIGTTOU.
        setpgid(program, program);
        tcsetpgrp(STDIN_FILENO, program);
        job = program;
        struct sigaction on_hang_up {};
        on_hang_up.sa_handler = pass_hang_up_on;
        sigaction(SIGHUP, &on_hang_up, nullptr);
        // The pid must be the first word, since pump() takes the first one as the pid and the
        // later ones as statuses.
        int32_t word = program;
        if (write(report[1], &word, sizeof word) != sizeof word)
            _exit(1);
        for (;;) {
            int status;
            if (waitpid(program, &status, WUNTRACED | WCONTINUED) < 0) {
                if (errno == EINTR)
                    continue;
                _exit(1);
            }
            word = status;
            if (write(report[1], &word, sizeof word) != sizeof word)
                _exit(1);
            if (WIFEXITED(status) || WIFSIGNALED(status))
                _exit(0);
        }
    }
    close(gate[0]);
    close(report[1]);
    report_ = report[0];
    if (out[1] >= 0)
        close(out[1]);
    stdout_read_ = out[0];
    set_nonblocking(master_);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    set_nonblocking(report_);
    if (stdout_read_ >= 0)
        set_nonblocking(stdout_read_);
    // Held open for the termios and so the pty outlives the program.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);

    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (program_ < 0 && ms_left(deadline) > 0)
        pump(50);
    if (program_ < 0)
        abort();
    // Read while the program still waits at the gate, so these are the modes it has to give back.
    tcgetattr(slave_, &termios_before_);
    if (!launch.typeahead.empty()) {
        size_t before = output_.size();
        send(launch.typeahead);
        // The line discipline echoes in its own time: let it before the
        // program may turn echo off, so that what the terminal shows is fixed.
        Clock::time_point echoed = Clock::now() + std::chrono::seconds(2);
        while ((termios_before_.c_lflag & ECHO) && output_.size() == before && ms_left(echoed) > 0)
            pump(10);
    }
    write_all(gate[1], "g");
    close(gate[1]);
}

int PtyTerminal::open_without_program()
{
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        abort();
    set_nonblocking(master_);
    return slave_;
}

void PtyTerminal::send(const std::string& keys)
{
    // Reads meanwhile: a program busy writing takes no more keys.
    size_t done = 0;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    while (done < keys.size() && master_ >= 0 && !ended() && ms_left(deadline) > 0) {
        ssize_t n = write(master_, keys.data() + done, keys.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            pump(100, true);
    }
}

void PtyTerminal::signal(int sig)
{
    if (program_ > 0)
        kill(program_, sig);
}

void PtyTerminal::hang_up()
{
    // Closing the master makes the kernel send SIGHUP to the session leader, which passes it on to
    // the job. With -1, poll() skips the entry and sync() returns at once.
    close(master_);
    master_ = -1;
}

void PtyTerminal::write_from_outside(const std::string& bytes)
{
    write_all(slave_, bytes);
}

void PtyTerminal::resize(int rows, int cols, const std::string& redraw)
{
    // The order matters: output already sent is drawn at the old size, then the emulator changes
    // and takes `redraw`. The ioctl comes last because it raises SIGWINCH, so what the program
    // draws in reply meets an emulator of the new size.
    sync();
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
    prefill(redraw);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &size);
}

// Waits for one round of events, at most timeout_ms, and takes in what came. poll() skips negative
// descriptors, which is how closed ones drop out. It can run inside itself: an ending leads
// through take_status() and drain_after_exit() to sync(), which pumps again.
void PtyTerminal::pump(int timeout_ms, bool writable)
{
    short master_events = static_cast<short>((reading_ ? POLLIN : 0) | (writable ? POLLOUT : 0));
    pollfd fds[3] = {{master_, master_events, 0}, {report_, POLLIN, 0}, {stdout_read_, POLLIN, 0}};
    int count = stdout_read_ >= 0 ? 3 : 2;
    if (poll(fds, static_cast<nfds_t>(count), timeout_ms) <= 0)
        return;
    if (reading_ && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
        std::string bytes;
        read_into(master_, bytes);
        take_output(bytes.data(), bytes.size());
    }
    if (count == 3 && fds[2].revents) {
        if (!read_into(stdout_read_, stdout_pipe_)) {
            close(stdout_read_);
            stdout_read_ = -1;
        }
    }
    if (fds[1].revents) {
        bool open = read_into(report_, report_bytes_);
        while (report_bytes_.size() >= sizeof(int32_t)) {
            int32_t word;
            memcpy(&word, report_bytes_.data(), sizeof word);
            // Removed before it is acted on, because take_status() may pump again and would
            // otherwise find the same word in the buffer.
            report_bytes_.erase(0, sizeof word);
            if (program_ < 0)
                program_ = word;
            else
                take_status(word);
        }
        // A nested pump may have closed report_ already.
        if (!open && report_ >= 0) {
            close(report_);
            report_ = -1;
        }
    }
}

void PtyTerminal::take_output(const char* bytes, size_t length)
{
    auto feed = [this](const std::string& part) {
        output_ += part;
        emulate(part);
    };
    if (!syncing_) {
        feed(std::string(bytes, length));
        return;
    }
    // During a sync the output is searched for the mark, which may arrive in pieces over several
    // reads. The mark itself goes neither to output_ nor to the emulator; what surrounds it goes
    // to both.
    held_.append(bytes, length);
    size_t at = held_.find(sync_mark);
    if (at != std::string::npos) {
        feed(held_.substr(0, at));
        feed(held_.substr(at + sync_mark.size()));
        held_.clear();
        syncing_ = false;
        synced_ = true;
        return;
    }
    // Keep back what may be the start of the mark.
    size_t keep = std::min(held_.size(), sync_mark.size() - 1);
    // The mark has 11 bytes, so at most 10 of them can be waiting for the rest. With 30 bytes held
    // and no mark, 20 are fed and 10 stay.
    feed(held_.substr(0, held_.size() - keep));
    held_.erase(0, held_.size() - keep);
}

void PtyTerminal::emulate(const std::string& part)
{
    // The replacements in drawn_as_ are made for the emulator alone; output_ keeps the bytes as
    // sent. A tail held back earlier goes in front of the new part, so a string cut by a read is
    // still found whole.
    std::string bytes = drawing_held_ + part;
    drawing_held_.clear();
    size_t keep = 0;
    for (const auto& [from, to] : drawn_as_) {
        // The search goes on behind the replacement, so one that contains `from` is not replaced
        // again. `from` must not be empty.
        for (size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size())
            bytes.replace(at, from.size(), to);
        // Keep back what may be the start of one cut by the read.
        for (size_t k = std::min(from.size() - 1, bytes.size()); k > keep; --k)
            if (bytes.compare(bytes.size() - k, k, from, 0, k) == 0) {
                // The longest such tail over the pairs counts: with a three-byte `from`, a read
                // ending in its first two bytes holds back those two.
                keep = k;
                break;
            }
    }
    drawing_held_ = bytes.substr(bytes.size() - keep);
    bytes.resize(bytes.size() - keep);
    vterm_input_write(vt_, bytes.data(), bytes.size());
}

void PtyTerminal::sync()
{
    if (master_ < 0)
        return;  // hung up: nothing comes back
    // The mark is written to the slave behind whatever the program has written, and the terminal
    // keeps the order. Once it comes out of the master, the output before it has been taken in.
    syncing_ = true;
    synced_ = false;
    write_all(slave_, sync_mark);
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (!synced_ && ms_left(deadline) > 0)
        pump(20);
    if (!synced_) {
        syncing_ = false;
        output_ += held_;
        emulate(held_);
        held_.clear();
    }
}

void PtyTerminal::take_status(int status)
{
    if (WIFSTOPPED(status)) {
        stopped_ = true;
    } else if (WIFCONTINUED(status)) {
        stopped_ = false;
    } else if (WIFEXITED(status) || WIFSIGNALED(status)) {
        stopped_ = false;
        ending_ = ending_of(status);
        // A test may have stopped reading; the draining needs the master read again, or the mark
        // would not be seen.
        reading_ = true;
        drain_after_exit();
    }
}

void PtyTerminal::drain_after_exit()
{
    // First what a terminal that stopped reading holds, so that the mark fits.
    if (master_ >= 0) {
        std::string bytes;
        read_into(master_, bytes);
        take_output(bytes.data(), bytes.size());
    }
    sync();
    // Kept here, so that termios_changes() judges the modes at the program's end, whatever happens
    // to the terminal later.
    tcgetattr(slave_, &termios_after_);
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    while (stdout_read_ >= 0 && ms_left(deadline) > 0)
        pump(20);
}

void PtyTerminal::kill_all()
{
    // The leader dies too, so no further status will be reported; wait_exit() therefore kills the
    // program alone first.
    if (program_ > 0)
        kill(program_, SIGKILL);
    if (leader_ > 0)
        kill(leader_, SIGKILL);
}

bool PtyTerminal::wait_until(const std::function<bool()>& ready, int timeout_ms)
{
    // `ready` is asked before the first pump, so 0 ms still gives one test, and again after the
    // last pump. Pumps last at most 20 ms, for conditions that no event announces.
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (ready())
            return true;
        int left = ms_left(deadline);
        if (left == 0)
            return false;
        pump(left < 20 ? left : 20);
    }
}

// False means the time ran out, even if the program then ends: it is killed and given two more
// seconds for its ending to be reported.
bool PtyTerminal::wait_exit(int timeout_ms)
{
    auto ended = [this] { return this->ended(); };
    if (wait_until(ended, timeout_ms))
        return true;
    if (program_ > 0)
        kill(program_, SIGKILL);
    if (!wait_until(ended, 2000))
        kill_all();
    return false;
}

bool PtyTerminal::wait_stopped(int timeout_ms)
{
    return wait_until([this] { return stopped_; }, timeout_ms);
}

ScreenCell PtyTerminal::cell(int row, int col) const
{
    VTermScreenCell raw;
    ScreenCell result;
    if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &raw))
        return result;
    // An erased cell has no character and counts as a blank.
    result.ch = raw.chars[0] == 0 ? ' ' : raw.chars[0];
    for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[0] != 0 && raw.chars[i] != 0; ++i)
        result.combining += static_cast<char32_t>(raw.chars[i]);
    // The second cell of a wide character shows in the colours of the first.
    if (raw.chars[0] == ScreenCell::right_half && col > 0)
        vterm_screen_get_cell(screen_, VTermPos{row, col - 1}, &raw);
    result.fg = pc_colour(raw.fg, true);
    result.bg = pc_colour(raw.bg, false);
    result.reverse = raw.attrs.reverse;
    // Swapped so that the cell tells the colours seen: 0x1E in reverse gives the attribute 0xE1.
    if (raw.attrs.reverse)
        std::swap(result.fg, result.bg);
    return result;
}

std::pair<int, int> PtyTerminal::cursor() const
{
    VTermPos pos;
    vterm_state_get_cursorpos(state_, &pos);
    return {pos.row, pos.col};
}

bool PtyTerminal::pen_is_default() const
{
    VTermValue value;
    for (VTermAttr flag : {VTERM_ATTR_BOLD, VTERM_ATTR_UNDERLINE, VTERM_ATTR_ITALIC,
                           VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE}) {
        vterm_state_get_penattr(state_, flag, &value);
        if (value.number != 0)
            return false;
    }
    vterm_state_get_penattr(state_, VTERM_ATTR_FOREGROUND, &value);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&value.color))
        return false;
    vterm_state_get_penattr(state_, VTERM_ATTR_BACKGROUND, &value);
    return VTERM_COLOR_IS_DEFAULT_BG(&value.color);
}

std::string PtyTerminal::status_text() const
{
    if (exited())
        return "exit " + std::to_string(exit_code());
    if (signaled())
        return std::string("signal ") + strsignal(term_signal());
    return stopped_ ? "stopped" : "running";
}

termios PtyTerminal::termios_now() const
{
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

std::string PtyTerminal::termios_changes() const
{
    return termios_difference(termios_before_, ended() ? termios_after_ : termios_now());
}

long cpu_ticks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field, the command name in parentheses, may itself hold blanks and parentheses,
    // so counting starts after the last ')', with the state as field 3. Fields 14 and 15 are user
    // and system time in clock ticks. Without a readable entry the result is -1.
    size_t at = text.rfind(')');
    if (at == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(at + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

std::string termios_difference(const termios& expected, const termios& actual)
{
    std::string text;
    char line[96];
    auto flag = [&](const char* name, tcflag_t e, tcflag_t a) {
        if (e == a)
            return;
        snprintf(line, sizeof line, "%s %#x, expected %#x; ", name, static_cast<unsigned>(a),
                 static_cast<unsigned>(e));
        text += line;
    };
    flag("c_iflag", expected.c_iflag, actual.c_iflag);
    flag("c_oflag", expected.c_oflag, actual.c_oflag);
    flag("c_cflag", expected.c_cflag, actual.c_cflag);
    flag("c_lflag", expected.c_lflag, actual.c_lflag);
    for (int i = 0; i < NCCS; ++i) {
        if (expected.c_cc[i] == actual.c_cc[i])
            continue;
        snprintf(line, sizeof line, "c_cc[%d] %d, expected %d; ", i, actual.c_cc[i],
                 expected.c_cc[i]);
        text += line;
    }
    if (cfgetispeed(&expected) != cfgetispeed(&actual) ||
        cfgetospeed(&expected) != cfgetospeed(&actual))
        text += "speed differs; ";
    return text;
}

namespace {

// Standard output as `how` has it: the pipe's write end for the program
// (or -1: closed), its read end kept here (or -1: nobody reads).
std::pair<int, int> output_for(Output how)
{
    if (how == Output::closed)
        return {-1, -1};
    if (how == Output::dev_full) {
        // Writes to /dev/full fail with ENOSPC.
        int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0)
            abort();
        return {full, -1};
    }
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        abort();
    if (how == Output::broken_pipe) {
        // No reader from the start: the program's first write raises SIGPIPE, or fails with EPIPE
        // if it ignores the signal.
        close(out[0]);
        out[0] = -1;
    }
    if (how == Output::full_pipe || how == Output::full_pipe_reader_leaves) {
        // O_NONBLOCK lets the filling end when the pipe is full instead of hanging. It stays on
        // for full_pipe, so the program's write fails with EAGAIN; for the other case it is
        // cleared, and the write blocks until the reader leaves.
        set_nonblocking(out[1]);
        std::string filler(65536, 'x');
        while (write(out[1], filler.data(), filler.size()) > 0) {
        }
        // The flag is on the pipe itself, so the program's writes wait too.
        if (how == Output::full_pipe_reader_leaves)
            fcntl(out[1], F_SETFL, 0);
    }
    return {out[1], out[0]};
}

}  // namespace

DetachedRun run_without_terminal(const std::vector<std::string>& argv, const std::string& keys,
                                 const Detached& how)
{
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        abort();
    std::pair<int, int> out = output_for(how.output);
    fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        abort();
    if (child == 0) {
        // A new session has no controlling terminal, so the program cannot reach the test runner's
        // through /dev/tty either.
        setsid();
        dup2(in[0], STDIN_FILENO);
        if (out.first < 0)
            close(STDOUT_FILENO);
        else
            dup2(out.first, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        prepare_program_process({});
        exec_program(argv);
    }
    close(in[0]);
    close(err[1]);
    if (out.first >= 0)
        close(out.first);
    // Full pipes are left unread, since reading would make the room the test wants missing.
    int out_read = how.output == Output::pipe ? out.second : -1;
    if (out_read >= 0)
        set_nonblocking(out_read);
    set_nonblocking(err[0]);
    set_nonblocking(in[1]);

    DetachedRun run;
    int status = 0;
    size_t sent = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point deadline = start + std::chrono::milliseconds(how.timeout_ms);
    for (;;) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            run.finished = true;
            break;
        }
        if (ms_left(deadline) == 0) {
            // `finished` stays false for a program killed at the deadline; the waitpid() without
            // WNOHANG reaps it.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        if (in[1] >= 0 && sent < keys.size()) {
            ssize_t n = write(in[1], keys.data() + sent, keys.size() - sent);
            if (n > 0)
                sent += static_cast<size_t>(n);
        }
        if (in[1] >= 0 && sent == keys.size() && how.close_input_after_keys) {
            close(in[1]);
            in[1] = -1;
        }
        // The delay gives the program time to be blocked in its write before the reader goes.
        if (how.output == Output::full_pipe_reader_leaves && out.second >= 0 &&
            Clock::now() - start > std::chrono::milliseconds(200)) {
            close(out.second);
            out.second = -1;
        }
        pollfd fds[2] = {{out_read, POLLIN, 0}, {err[0], POLLIN, 0}};
        poll(fds, 2, 10);
        if (out_read >= 0)
            read_into(out_read, run.out);
        read_into(err[0], run.err);
    }
    run.ending = ending_of(status);
    // Takes what was written between the last read and the end.
    if (out_read >= 0)
        read_into(out_read, run.out);
    read_into(err[0], run.err);
    for (int fd : {in[1], out.second, err[0]})
        if (fd >= 0)
            close(fd);
    return run;
}

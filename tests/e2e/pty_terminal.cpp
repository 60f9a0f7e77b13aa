/*
 * Runs a program on a pseudo-terminal and plays what it writes into a libvterm emulator, so that a
 * test can send keys and look at the resulting screen, cursor, terminal modes and exit status.
 * start() forks a session leader, which forks the program and reports its pid and state changes
 * through a pipe. Nothing is read in the background: pump() moves terminal output, piped stdout
 * and reports into the object, and the waiting methods call it repeatedly. sync() marks a point in
 * the output, and resizing and the end of the program both rely on it. run_without_terminal()
 * stands apart and uses plain pipes.
 */
#include "pty_terminal.h"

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

namespace {

// Not a sequence any program here writes; an unknown OSC to the emulator.
const std::string kSyncMark = "\x1b]e2e-sync\x07";

using Clock = std::chrono::steady_clock;

// Never negative, since poll() takes a negative time-out as no limit. Part of a millisecond counts
// as 0, so a wait can end just under 1 ms early.
int ms_left(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

int pc_colour(const VTermColor& colour, bool is_fg) {
    if (is_fg ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return ScreenCell::kDefaultColour;
    // The palette beyond the first 16 entries and direct RGB have no PC number.
    if (!VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx > 15)
        return ScreenCell::kOtherColour;
    // ANSI orders red-green-blue as bits 0-2, the PC as bits 2-0.
    static const int ansi_to_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    int idx = colour.indexed.idx;
    // Bit 3, the bright half, is the same in both orders and is kept; only the low three bits are
    // mapped. ANSI 12 is 8 with 4, 4 maps to 1, and the result is 9.
    return (idx & 8) | ansi_to_pc[idx & 7];
}

// Goes on after short writes until all bytes are out. A full non-blocking descriptor is polled for
// up to 100 ms at a time and tried again.
void write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                poll(&p, 1, 100);
                continue;
            }
            // Any other error drops the rest, and the caller is not told.
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Read what is there; false at end of file or error.
bool read_into(int fd, std::string& into) {
    char buffer[4096];
    // Only EAGAIN ends the loop with true, so the descriptor must be non-blocking or the read
    // would hang once it is empty. What came before an end of file is in the buffer even when the
    // result is false.
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR)) continue;
        if (n < 0 && errno == EAGAIN) return true;
        return false;
    }
}

// The state a shell gives a foreground job, whatever the test runner had.
void prepare_program_process(const std::vector<std::string>& environment) {
    // A blocked signal mask and ignored signals survive execv(), and PtyTerminal itself ignores
    // SIGPIPE, so both are undone here before the program starts.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE,
                    SIGCHLD, SIGWINCH, SIGCONT, SIGALRM})
        ::signal(sig, SIG_DFL);
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setenv("TERM", "xterm", 1);
    // Programs that honour these would take their size from the test runner instead of from the
    // pty.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // Done last, so an entry can replace the TERM set above. putenv() keeps the pointer itself, so
    // the strings must live until execv().
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
}

// The first argument is used as the path, with no search of PATH, so argv must not be empty. A
// failed execv() shows as exit code 127, and _exit() leaves stdio buffers copied by the fork
// unflushed.
[[noreturn]] void exec_program(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

// Background in the high four bits, foreground in the low: 2 and 4 give 0x24. A negative colour on
// either side gives -1, as no such byte exists.
int ScreenCell::attribute() const {
    if (fg < 0 || bg < 0) return -1;
    return bg << 4 | fg;
}

PtyTerminal::PtyTerminal(int rows, int cols) : rows_(rows), cols_(cols) {
    ::signal(SIGPIPE, SIG_IGN);
    vt_ = vterm_new(rows, cols);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &PtyTerminal::on_emulator_output, this);
    screen_ = vterm_obtain_screen(vt_);
    state_ = vterm_obtain_state(vt_);
    // Static because libvterm keeps the pointer to this table and does not copy it.
    static const VTermScreenCallbacks callbacks = {
        nullptr, nullptr, nullptr, &PtyTerminal::on_termprop, nullptr, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
    if (leader_ > 0) {
        // The leader ends by itself after reporting the program's end, so killing is needed only
        // while no end has been seen. The loop below then gives it up to 200 times 10 ms, 2
        // seconds, to be reaped.
        if (!exited_ && !signaled_) kill_all();
        for (int i = 0; i < 200 && waitpid(leader_, nullptr, WNOHANG) == 0; ++i) usleep(10000);
    }
    for (int fd : {master_, slave_, report_, stdout_read_})
        if (fd >= 0) close(fd);
    vterm_free(vt_);
}

void PtyTerminal::on_emulator_output(const char* bytes, size_t length, void* self) {
    // The emulator's answers to queries go back as if typed.
    write_all(static_cast<PtyTerminal*>(self)->master_, std::string(bytes, length));
}

int PtyTerminal::on_termprop(VTermProp prop, VTermValue* value, void* self) {
    if (prop == VTERM_PROP_CURSORVISIBLE)
        static_cast<PtyTerminal*>(self)->cursor_visible_ = value->boolean != 0;
    // Zero would tell libvterm that the change was refused.
    return 1;
}

// Goes straight to the emulator, so these bytes are not part of output() and do not pass through
// the pty.
void PtyTerminal::prefill(const std::string& bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
}

void PtyTerminal::start(const Launch& launch) {
    // The gate holds the program back until the parent is ready; the report pipe carries 32-bit
    // words, first the pid and then wait statuses. O_CLOEXEC keeps these descriptors out of the
    // program.
    int gate[2], report[2], out[2] = {-1, -1};
    if (pipe2(gate, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) abort();
    if (launch.stdout_to_pipe && pipe2(out, O_CLOEXEC) != 0) abort();

    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    // Otherwise text still buffered would be copied into the child and could be printed twice.
    fflush(nullptr);
    leader_ = forkpty(&master_, nullptr, nullptr, &size);
    if (leader_ < 0) abort();
    if (leader_ == 0) {
        // The session leader: starts the program as its own foreground job
        // and reports every change of the job's state.
        close(gate[1]);
        close(report[0]);
        if (out[0] >= 0) close(out[0]);
        pid_t program = fork();
        if (program == 0) {
            // Set here and again in the leader, so the group exists whichever of the two runs
            // first.
            setpgid(0, 0);
            char go;
            // The leader closed its write end before this fork, so if the parent dies the read
            // gives end of file and the program is not started.
            if (read(gate[0], &go, 1) != 1) _exit(127);
            if (out[1] >= 0) dup2(out[1], STDOUT_FILENO);
            prepare_program_process(launch.environment);
            exec_program(launch.argv);
        }
        setpgid(program, program);
        // Comes before the pid is reported, and the parent opens the gate only after that report,
        // so the program starts in the foreground.
        tcsetpgrp(STDIN_FILENO, program);
        int32_t word = program;
        if (write(report[1], &word, sizeof word) != sizeof word) _exit(1);
        for (;;) {
            int status;
            // The two flags make waitpid() return for stops and continuations too, not just for
            // the end.
            if (waitpid(program, &status, WUNTRACED | WCONTINUED) < 0) {
                if (errno == EINTR) continue;
                _exit(1);
            }
            word = status;
            if (write(report[1], &word, sizeof word) != sizeof word) _exit(1);
            if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
        }
    }
    // The parent must give up its copies of the write ends, here and below, or the report and
    // stdout pipes would never reach end of file.
    close(gate[0]);
    close(report[1]);
    report_ = report[0];
    if (out[1] >= 0) close(out[1]);
    stdout_read_ = out[0];
    set_nonblocking(master_);
    set_nonblocking(report_);
    if (stdout_read_ >= 0) set_nonblocking(stdout_read_);
    // Held open for the termios and so the pty outlives the program.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);

    // The first report word sets program_ inside pump().
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (program_ < 0 && ms_left(deadline) > 0) pump(50);
    if (program_ < 0) abort();
    // The program still waits at the gate, so these are the modes it will find, and the typeahead
    // is queued before it runs its first instruction.
    tcgetattr(slave_, &termios_before_);
    if (!launch.typeahead.empty()) send(launch.typeahead);
    write_all(gate[1], "g");
    close(gate[1]);
}

void PtyTerminal::send(const std::string& keys) { write_all(master_, keys); }

void PtyTerminal::signal(int sig) {
    // Until the pid is known program_ is negative, and kill() with such a number would address a
    // whole group or every process it may signal.
    if (program_ > 0) kill(program_, sig);
}

// Written to the slave side, as another process on the same terminal would, so it comes back
// through pump() as output.
void PtyTerminal::write_from_outside(const std::string& bytes) { write_all(slave_, bytes); }

// The order matters. sync() first takes in output drawn for the old size; the redraw is in the
// emulator before TIOCSWINSZ raises SIGWINCH, so what the program draws in answer lands on top of
// it.
void PtyTerminal::resize(int rows, int cols, const std::string& redraw) {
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

void PtyTerminal::pump(int timeout_ms) {
    pollfd fds[3] = {{master_, POLLIN, 0}, {report_, POLLIN, 0}, {stdout_read_, POLLIN, 0}};
    int count = stdout_read_ >= 0 ? 3 : 2;
    // poll() skips a negative descriptor and leaves its revents zero.
    if (report_ < 0) fds[1].fd = -1;
    if (poll(fds, static_cast<nfds_t>(count), timeout_ms) <= 0) return;
    // Output is taken before the reports, so a status is handled after the output that was ready
    // along with it.
    if (fds[0].revents) {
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
            // Removed before it is handled, because take_status() can call pump() again through
            // drain_after_exit(), and that call works on the same buffer.
            report_bytes_.erase(0, sizeof word);
            if (program_ < 0)
                program_ = word;
            else
                take_status(word);
        }
        // A nested pump() may have closed the descriptor already, hence the second check.
        if (!open && report_ >= 0) {
            close(report_);
            report_ = -1;
        }
    }
}

// Outside a sync, bytes go straight to the log and the emulator. During one they pass through
// held_, so that the mark is found even when split over two reads and is cut out of both.
void PtyTerminal::take_output(const char* bytes, size_t length) {
    auto feed = [this](const std::string& part) {
        output_ += part;
        vterm_input_write(vt_, part.data(), part.size());
    };
    if (!syncing_) {
        feed(std::string(bytes, length));
        return;
    }
    held_.append(bytes, length);
    size_t at = held_.find(kSyncMark);
    if (at != std::string::npos) {
        feed(held_.substr(0, at));
        feed(held_.substr(at + kSyncMark.size()));
        held_.clear();
        syncing_ = false;
        synced_ = true;
        return;
    }
    // Keep back what may be the start of the mark.
    size_t keep = std::min(held_.size(), kSyncMark.size() - 1);
    // The mark is 11 bytes, so up to 10 are held: of 15 bytes without a mark, 5 go on and 10 wait
    // for the next read.
    feed(held_.substr(0, held_.size() - keep));
    held_.erase(0, held_.size() - keep);
}

// The mark enters the terminal's output queue behind what the program has already written, so once
// it is read back, all of that has been taken in.
void PtyTerminal::sync() {
    syncing_ = true;
    synced_ = false;
    write_all(slave_, kSyncMark);
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (!synced_ && ms_left(deadline) > 0) pump(20);
    // After 3 seconds without the whole mark, the held bytes are released as ordinary output so
    // that none are lost.
    if (!synced_) {
        syncing_ = false;
        output_ += held_;
        vterm_input_write(vt_, held_.data(), held_.size());
        held_.clear();
    }
}

void PtyTerminal::take_status(int status) {
    if (WIFSTOPPED(status)) {
        stopped_ = true;
    } else if (WIFCONTINUED(status)) {
        stopped_ = false;
    } else if (WIFEXITED(status) || WIFSIGNALED(status)) {
        stopped_ = false;
        exited_ = WIFEXITED(status);
        exit_code_ = exited_ ? WEXITSTATUS(status) : -1;
        signaled_ = WIFSIGNALED(status);
        term_signal_ = signaled_ ? WTERMSIG(status) : 0;
        // Runs within the same pump() that took the status, so a wait that sees the end also finds
        // the last output and modes in place.
        drain_after_exit();
    }
}

// The modes can still be read because the slave is held open here. Piped stdout is then read to
// its end, for at most 2 seconds in case another process keeps it open.
void PtyTerminal::drain_after_exit() {
    sync();
    tcgetattr(slave_, &termios_after_);
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    while (stdout_read_ >= 0 && ms_left(deadline) > 0) pump(20);
}

void PtyTerminal::kill_all() {
    if (program_ > 0) kill(program_, SIGKILL);
    if (leader_ > 0) kill(leader_, SIGKILL);
}

// The condition is tested before the deadline, so even a time-out of 0 tests it once. Pumps are
// cut to 20 ms, or to what is left, so it is tested again soon.
bool PtyTerminal::wait_until(const std::function<bool()>& ready, int timeout_ms) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (ready()) return true;
        int left = ms_left(deadline);
        if (left == 0) return false;
        pump(left < 20 ? left : 20);
    }
}

// True only if the program ended within the time. Otherwise it is killed and the result is false,
// even though the status then shows a signal.
bool PtyTerminal::wait_exit(int timeout_ms) {
    auto ended = [this] { return exited_ || signaled_; };
    if (wait_until(ended, timeout_ms)) return true;
    if (program_ > 0) kill(program_, SIGKILL);
    // Gives the leader time to report the kill, so that the status and last output are still
    // collected; the leader itself is killed only if that fails.
    if (!wait_until(ended, 2000)) kill_all();
    return false;
}

bool PtyTerminal::wait_stopped(int timeout_ms) {
    return wait_until([this] { return stopped_; }, timeout_ms);
}

ScreenCell PtyTerminal::cell(int row, int col) const {
    VTermScreenCell raw;
    ScreenCell result;
    // A position off the screen gives a default ScreenCell.
    if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &raw)) return result;
    result.ch = raw.chars[0] == 0 ? ' ' : raw.chars[0];
    result.fg = pc_colour(raw.fg, true);
    result.bg = pc_colour(raw.bg, false);
    // The emulator keeps reverse video as a flag with the colours unswapped; exchanging them gives
    // the colours as seen.
    if (raw.attrs.reverse) std::swap(result.fg, result.bg);
    return result;
}

std::pair<int, int> PtyTerminal::cursor() const {
    VTermPos pos;
    vterm_state_get_cursorpos(state_, &pos);
    return {pos.row, pos.col};
}

// Looks at the attributes the next character would get, not at cells already drawn.
bool PtyTerminal::pen_is_default() const {
    VTermValue value;
    for (VTermAttr flag : {VTERM_ATTR_BOLD, VTERM_ATTR_UNDERLINE, VTERM_ATTR_ITALIC,
                           VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE}) {
        vterm_state_get_penattr(state_, flag, &value);
        if (value.number != 0) return false;
    }
    vterm_state_get_penattr(state_, VTERM_ATTR_FOREGROUND, &value);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&value.color)) return false;
    vterm_state_get_penattr(state_, VTERM_ATTR_BACKGROUND, &value);
    return VTERM_COLOR_IS_DEFAULT_BG(&value.color);
}

std::string PtyTerminal::status_text() const {
    if (exited_) return "exit " + std::to_string(exit_code_);
    if (signaled_) return std::string("signal ") + strsignal(term_signal_);
    return stopped_ ? "stopped" : "running";
}

termios PtyTerminal::termios_now() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

// Names each differing field, the actual value first, as in "c_cc[6] 0, expected 1; ". Equal
// settings give an empty string.
std::string termios_difference(const termios& expected, const termios& actual) {
    std::string text;
    char line[96];
    auto flag = [&](const char* name, tcflag_t e, tcflag_t a) {
        if (e == a) return;
        snprintf(line, sizeof line, "%s %#x, expected %#x; ", name, static_cast<unsigned>(a),
                 static_cast<unsigned>(e));
        text += line;
    };
    flag("c_iflag", expected.c_iflag, actual.c_iflag);
    flag("c_oflag", expected.c_oflag, actual.c_oflag);
    flag("c_cflag", expected.c_cflag, actual.c_cflag);
    flag("c_lflag", expected.c_lflag, actual.c_lflag);
    for (int i = 0; i < NCCS; ++i) {
        if (expected.c_cc[i] == actual.c_cc[i]) continue;
        snprintf(line, sizeof line, "c_cc[%d] %d, expected %d; ", i, actual.c_cc[i],
                 expected.c_cc[i]);
        text += line;
    }
    if (cfgetispeed(&expected) != cfgetispeed(&actual) ||
        cfgetospeed(&expected) != cfgetospeed(&actual))
        text += "speed differs; ";
    return text;
}

DetachedRun run_without_terminal(const std::vector<std::string>& argv, const std::string& keys,
                                 int timeout_ms) {
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        abort();
    fflush(nullptr);
    pid_t child = fork();
    if (child < 0) abort();
    if (child == 0) {
        // A new session has no controlling terminal, so the program cannot reach the runner's
        // through /dev/tty either.
        setsid();
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        prepare_program_process({});
        exec_program(argv);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    set_nonblocking(out[0]);
    set_nonblocking(err[0]);
    // The write end stays open until the run is over, so after the last key the program finds an
    // empty pipe and not end of file.
    write_all(in[1], keys);

    DetachedRun run;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        pid_t done = waitpid(child, &run.status, WNOHANG);
        if (done == child) {
            run.finished = true;
            break;
        }
        // On time-out the child is killed and reaped, and finished is not set; status then holds
        // how it ended.
        if (ms_left(deadline) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &run.status, 0);
            break;
        }
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        poll(fds, 2, 10);
        read_into(out[0], run.out);
        read_into(err[0], run.err);
    }
    // Output written between the last read and the end is still in the pipes.
    read_into(out[0], run.out);
    read_into(err[0], run.err);
    for (int fd : {in[1], out[0], err[0]}) close(fd);
    return run;
}

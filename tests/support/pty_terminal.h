#pragma once
#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One cell as the emulator shows it. Colours are PC colour numbers 0-15;
// default_colour is the terminal's own colour, other_colour anything that
// is not one of the 16 indexed colours.
struct ScreenCell {
    static constexpr int default_colour = -1;
    static constexpr int other_colour = -2;
    // The second cell of a wide character.
    static constexpr uint32_t right_half = 0xFFFFFFFF;
    uint32_t ch = ' ';
    std::u32string combining;  // zero-width characters shown with ch
    int fg = default_colour;
    int bg = default_colour;
    bool reverse = false;  // shown in reverse video (fg and bg are already swapped)
    // PC attribute byte, or -1 where a colour is not a PC colour.
    int attribute() const;
};

// What a program's standard input is, where it is not the terminal.
enum class Input { terminal, null, closed, ended_pipe };

// How a program ended, from its wait status.
struct Ending {
    bool exited = false;  // by exit, with exit_code
    int exit_code = -1;
    bool signaled = false;  // killed by term_signal
    int term_signal = 0;
};
Ending ending_of(int status);

struct Launch {
    std::vector<std::string> argv;
    Input input = Input::terminal;
    // Typed into the pty before the program starts.
    std::string typeahead;
    // The program's stdout goes to a pipe instead of the pty.
    bool stdout_to_pipe = false;
    // Extra NAME=VALUE entries for the program's environment.
    std::vector<std::string> environment;
};

// A program in a pty of its own, watched through libvterm. The program runs
// as a foreground job under a small job-control parent that is the pty's
// session leader, the way an interactive shell would run it. Or no program:
// this process writes to the pty itself.
class PtyTerminal {
public:
    explicit PtyTerminal(int rows = 25, int cols = 80);
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // Feeds bytes to the emulator only: the screen as an earlier program left it.
    void prefill(const std::string& bytes);

    void start(const Launch& launch);
    // The pty without a program; returns its terminal side for this process
    // to write to.
    int open_without_program();
    void send(const std::string& keys);
    void signal(int sig);
    // The terminal goes away, as when its window is closed: the session
    // leader passes the hang-up on to the program, as a shell does.
    void hang_up();
    // Another program writing to the terminal (through the slave side).
    void write_from_outside(const std::string& bytes);
    // The emulator takes the new size and shows `redraw` (fed to it alone,
    // the screen as it stands after a resize) before the program learns of it.
    void resize(int rows, int cols, const std::string& redraw = "");

    // Another terminal takes the screen's place, showing nothing yet, its
    // cursor at the top left: whatever the last one got, it shows no more.
    void new_emulator();

    // The emulator's answers to the program's queries (position reports,
    // identification) go back through `answer`: changed, delayed into
    // nothing (an empty string), or with keys among them.
    void answer_with(std::function<std::string(const std::string&)> answer)
    {
        answer_ = std::move(answer);
    }
    // The emulator draws the program's `from` as `to`, so that it counts
    // `from` in the cells `to` takes: a terminal that draws a hexagram in
    // one cell, say, or a vowel sign in none. Its answers count so too.
    void draw_as(const std::string& from, const std::string& to)
    {
        drawn_as_.emplace_back(from, to);
    }
    // Bytes typed or answered that nobody read: what the next reader would get.
    int unread_input() const;

    // The terminal stops taking the program's output, as a frozen or
    // flow-controlled one does; it takes it again once the program ended.
    void stop_reading() { reading_ = false; }

    // Pumps the pty until ready() holds; false on time-out.
    bool wait_until(const std::function<bool()>& ready, int timeout_ms = 3000);
    // Until the program ended; on time-out it is killed and false returned.
    bool wait_exit(int timeout_ms = 3000);
    bool wait_stopped(int timeout_ms = 3000);
    // Everything the program wrote so far is in the emulator.
    void sync();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    ScreenCell cell(int row, int col) const;
    std::pair<int, int> cursor() const;
    bool cursor_visible() const { return cursor_visible_; }
    // No colour, bold, blink, reverse or underline left in the pen.
    bool pen_is_default() const;

    pid_t program_pid() const { return program_; }
    bool ended() const { return ending_.exited || ending_.signaled; }
    bool exited() const { return ending_.exited; }
    int exit_code() const { return ending_.exit_code; }
    bool signaled() const { return ending_.signaled; }
    int term_signal() const { return ending_.term_signal; }
    bool stopped() const { return stopped_; }
    // "exit 2", "signal 15", "running", for messages.
    std::string status_text() const;

    const std::string& output() const { return output_; }
    const std::string& stdout_pipe() const { return stdout_pipe_; }
    const termios& termios_before() const { return termios_before_; }
    const termios& termios_after() const { return termios_after_; }
    termios termios_now() const;
    // How the terminal's modes differ from before the program started: at
    // its end, or now while it runs or is stopped. Empty when the same.
    std::string termios_changes() const;

private:
    // Reads whatever comes within timeout_ms; with `writable`, returns as
    // soon as the pty takes keys again.
    void pump(int timeout_ms, bool writable = false);
    void make_emulator();
    void take_output(const char* bytes, size_t length);
    // The program's output into the emulator, drawn as draw_as says.
    void emulate(const std::string& bytes);
    void take_status(int status);
    void drain_after_exit();
    void kill_all();
    static void on_emulator_output(const char* bytes, size_t length, void* self);
    static int on_termprop(VTermProp prop, VTermValue* value, void* self);

    int rows_;
    int cols_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermState* state_ = nullptr;
    bool cursor_visible_ = true;

    int master_ = -1;
    int slave_ = -1;
    int report_ = -1;  // status words from the job-control parent
    int stdout_read_ = -1;
    pid_t leader_ = -1;  // the session leader
    pid_t program_ = -1;

    Ending ending_;
    bool stopped_ = false;
    bool reading_ = true;

    std::string output_;
    std::string stdout_pipe_;
    std::string held_;  // bytes held back while looking for the sync mark
    bool syncing_ = false;
    bool synced_ = false;
    std::string report_bytes_;
    std::function<std::string(const std::string&)> answer_;
    std::vector<std::pair<std::string, std::string>> drawn_as_;
    std::string drawing_held_;  // what may begin a `from` of drawn_as_
    termios termios_before_{};
    termios termios_after_{};
};

// What a program's standard output is when it runs without a terminal.
enum class Output {
    pipe,  // read into DetachedRun::out
    closed,
    broken_pipe,              // nobody reads it
    full_pipe,                // full, and writes to it fail at once
    full_pipe_reader_leaves,  // full, writes wait, and the reader goes away
    dev_full,
};

struct Detached {
    // Standard input is a pipe fed with the keys, kept open until the
    // program ends unless this is set.
    bool close_input_after_keys = false;
    Output output = Output::pipe;
    int timeout_ms = 3000;
};

// The program run with no controlling terminal: a new session, stderr a pipe.
struct DetachedRun {
    bool finished = false;  // false: killed after the time-out
    Ending ending;
    std::string out;
    std::string err;
};
DetachedRun run_without_terminal(const std::vector<std::string>& argv, const std::string& keys,
                                 const Detached& how = {});

// The CPU time a process used so far, user and system, in clock ticks; -1
// where there is no such process.
long cpu_ticks(pid_t pid);

// Field-by-field difference of two termios, empty when equal.
std::string termios_difference(const termios& expected, const termios& actual);

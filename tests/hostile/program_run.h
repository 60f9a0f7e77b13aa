#pragma once
#include <sys/types.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the built program in hostile surroundings and reports how it ended.
// Every wait is bounded; a program still running at the end is killed.

struct Ending {
    bool exited = false;   // with `code`; otherwise killed by `signal`
    int code = -1;
    int signal = 0;
    bool timed_out = false;
};

// What the program's standard input is.
enum class Input { terminal, null, closed, ended_pipe };

// On a pseudo-terminal, as a shell runs a foreground job: a session leader
// owns the terminal and starts the program in a process group of its own.
struct TerminalRun {
    pid_t leader = -1;   // ends when the program ends, the same way
    pid_t program = -1;  // where signals go
    int master = -1;
    int slave = -1;      // kept open to read the terminal's modes afterwards
    termios modes_before{};
    std::string output;  // everything the program sent to the terminal

    TerminalRun() = default;
    TerminalRun(TerminalRun&& other) noexcept;
    TerminalRun& operator=(TerminalRun&&) = delete;
    ~TerminalRun();  // kills what still runs, closes the terminal
};

TerminalRun start_on_terminal(const std::vector<std::string>& args, int rows, int cols,
                              Input input = Input::terminal);
void type(TerminalRun& run, const std::string& bytes);  // reads output meanwhile
bool read_until(TerminalRun& run, size_t from, const std::string& text, int ms = 5000);
void read_for(TerminalRun& run, int ms);
void settle(TerminalRun& run);  // reads until the program sends nothing for a while
void resize(TerminalRun& run, int rows, int cols);
bool still_running(const TerminalRun& run);
bool wait_until_stopped(const TerminalRun& run, int ms = 5000);
bool wait_until_gone(pid_t pid, int ms = 5000);  // ended, perhaps not yet reaped
void hang_up(TerminalRun& run);                  // the terminal goes away
Ending finish(TerminalRun& run, int ms = 10000);
bool modes_restored(const TerminalRun& run);

// Without a terminal: a new session with no controlling terminal.
enum class Output { pipe, closed, broken_pipe, full_pipe, full_pipe_reader_leaves, dev_full };

struct DetachedResult {
    Ending ending;
    std::string output;  // standard output, where it is a readable pipe
};

DetachedResult run_detached(const std::vector<std::string>& args, const std::string& keys,
                            bool close_input_after_keys, Output output = Output::pipe);

// What a terminal output shows: sanity checks over the bytes sent.
std::string first_position_outside(const std::string& output, int rows, int cols);
bool colours_reset_at_end(const std::string& output);
std::string first_stray_byte(const std::string& output);  // raw controls, broken UTF-8

extern const std::string box_corner;  // the top-left corner as the terminal gets it

// The terminal as the program leaves it: modes back, colours reset, and
// nothing sent that is not a sequence or a printable glyph.
testing::AssertionResult left_usable(const TerminalRun& run);

// Types the keys and waits for the end: exit `code`, the terminal left usable.
testing::AssertionResult ends_with(TerminalRun& run, const std::string& keys, int code,
                                   int ms = 10000);

// A menu of three options centred on row 12, column 40.
std::vector<std::string> three_options();

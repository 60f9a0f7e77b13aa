/*
 * Starts the menu program for the end-to-end tests and judges from the terminal's state how far it
 * has come. A test builds a Launch, may change its environment or preload a faked clock, and
 * starts it on a PtyTerminal; run_detached does without a terminal. Keys should wait until
 * menu_waiting or menu_shows holds, since output alone does not prove that the program is reading
 * them. ends_with then sends the last keys and checks both the exit and the terminal's state.
 */
#include "tests/e2e/menu_run.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

const std::string box_corner = "\u2554";

// Another build of the program can stand in for the host's (the musl and
// arm64 programs): PICKMENU_UNDER_TEST names it, and PICKMENU_LAUNCHER, if
// set, the emulator that runs it, its words split at blanks.
std::vector<std::string> pickmenu_command(const std::vector<std::string>& args)
{
    std::vector<std::string> argv;
    if (const char* launcher = getenv("PICKMENU_LAUNCHER")) {
        std::istringstream words(launcher);
        for (std::string word; words >> word;)
            argv.push_back(word);
    }
    const char* program = getenv("PICKMENU_UNDER_TEST");
    // An empty PICKMENU_UNDER_TEST counts as unset.
    argv.push_back(program != nullptr && *program != '\0' ? program : PICKMENU_PATH);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

Launch pickmenu_launch(const std::vector<std::string>& args, Input input)
{
    Launch launch;
    launch.argv = pickmenu_command(args);
    launch.input = input;
    return launch;
}

namespace {
// Both the check and the preload use this path, so a library installed elsewhere counts as
// missing.
const char faketime_library[] = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
}

std::string faketime_missing()
{
#ifdef PICKMENU_SANITIZED
    return "libfaketime cannot be preloaded into a sanitized program";
#endif
    if (access(faketime_library, R_OK) != 0)
        return std::string(faketime_library) + " is not installed";
    return "";
}

// Call this after argv is filled and after any assignment to environment, which would drop the
// entries added here. LD_PRELOAD works through the dynamic loader, hence the other program path.
void preload_faketime(Launch& launch, const std::vector<std::string>& settings)
{
    launch.argv[0] = PICKMENU_DYNAMIC_PATH;
    launch.environment.push_back(std::string("LD_PRELOAD=") + faketime_library);
    launch.environment.push_back("FAKETIME_NO_CACHE=1");
    launch.environment.insert(launch.environment.end(), settings.begin(), settings.end());
}

DetachedRun run_detached(const std::vector<std::string>& args, const std::string& keys,
                         bool close_input_after_keys, Output output)
{
    Detached how;
    how.close_input_after_keys = close_input_after_keys;
    how.output = output;
    how.timeout_ms = 10000;
    return run_without_terminal(pickmenu_command(args), keys, how);
}

void start_over_prefilled_screen(PtyTerminal& terminal, const std::vector<std::string>& args)
{
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(pickmenu_launch(args));
}

namespace {

bool in_menu_mode(const PtyTerminal& terminal)
{
    return (terminal.termios_now().c_lflag & ICANON) == 0;
}

bool on_screen(const PtyTerminal& terminal, std::pair<int, int> cell)
{
    return cell.first >= 0 && cell.first < terminal.rows() && cell.second >= 0 &&
           cell.second < terminal.cols();
}

}  // namespace

// Needs neither the options nor the box's place: the cursor must stand on a cell with the colours
// of the nearest border to its left swapped. With a border of 14 on 1, only a cell of 1 on 14
// passes, so a cursor on an unselected row does not.
bool menu_waiting(const PtyTerminal& terminal)
{
    if (!in_menu_mode(terminal))
        return false;
    auto [row, col] = terminal.cursor();
    for (int c = col - 1; c >= 0; --c) {
        ScreenCell border = terminal.cell(row, c);
        if (border.ch == U'\u2551') {
            ScreenCell here = terminal.cell(row, col);
            return here.fg == border.bg && here.bg == border.fg;
        }
    }
    return false;
}

bool menu_shows(PtyTerminal& terminal, const Picture& picture, const Background& background,
                int timeout_ms)
{
    // A negative row means that the picture has no choice, and the cursor is then not compared.
    auto choice = choice_cell(picture);
    if (choice.first >= 0 && !on_screen(terminal, choice))
        choice = {0, 0};  // the choice is off the screen: the cursor stays parked
    return terminal.wait_until(
        [&] {
            return in_menu_mode(terminal) && (choice.first < 0 || terminal.cursor() == choice) &&
                   screen_mismatches(terminal, picture, background).empty();
        },
        timeout_ms);
}

// Passing the output's size as from keeps an earlier copy of the text from matching.
bool read_until(PtyTerminal& terminal, size_t from, const std::string& text, int ms)
{
    return terminal.wait_until(
        [&] { return terminal.output().find(text, from) != std::string::npos; }, ms);
}

void read_for(PtyTerminal& terminal, int ms)
{
    terminal.wait_until([] { return false; }, ms);
}

// Returns once a 300 ms round brings no new output. The + 1 makes the first comparison differ, so
// at least one round is run. The five seconds are checked between rounds, and running out of them
// is not reported.
void settle(PtyTerminal& terminal)
{
    auto start = std::chrono::steady_clock::now();
    for (size_t seen = terminal.output().size() + 1;
         seen != terminal.output().size() &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5);) {
        seen = terminal.output().size();
        read_for(terminal, 300);
    }
}

testing::AssertionResult ends_with(PtyTerminal& terminal, const std::string& keys, int code, int ms)
{
    terminal.send(keys);
    if (!terminal.wait_exit(ms))
        return testing::AssertionFailure() << "still running";
    // Checked before the exit code, which means nothing for a program killed by a signal.
    if (!terminal.exited())
        return testing::AssertionFailure() << "killed by signal " << terminal.term_signal();
    if (terminal.exit_code() != code)
        return testing::AssertionFailure() << "exit code " << terminal.exit_code();
    return given_back(terminal);
}

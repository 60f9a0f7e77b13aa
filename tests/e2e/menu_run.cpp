#include "menu_run.h"

std::vector<std::string> pickmenu_command(const std::vector<std::string>& args) {
    std::vector<std::string> argv{PICKMENU_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

Launch pickmenu_launch(const std::vector<std::string>& args) {
    Launch launch;
    launch.argv = pickmenu_command(args);
    return launch;
}

void start_over_prefilled_screen(PtyTerminal& terminal, const std::vector<std::string>& args) {
    terminal.prefill(prefill_bytes(terminal.rows(), terminal.cols()));
    terminal.start(pickmenu_launch(args));
}

bool menu_waiting(const PtyTerminal& terminal) {
    return (terminal.termios_now().c_lflag & ICANON) == 0 &&
           terminal.cursor() == std::make_pair(0, 0);
}

bool menu_shows(PtyTerminal& terminal, const Picture& picture, const Background& background,
                int timeout_ms) {
    return terminal.wait_until(
        [&] {
            return menu_waiting(terminal) &&
                   screen_mismatches(terminal, picture, background).empty();
        },
        timeout_ms);
}

std::string restore_failures(const PtyTerminal& terminal) {
    std::string failures = terminal.termios_changes();
    if (!failures.empty()) failures = "termios: " + failures + "\n";
    if (!terminal.pen_is_default()) failures += "colours or attributes left set\n";
    auto cursor = terminal.cursor();
    if (cursor != std::make_pair(0, 0))
        failures += "cursor at " + std::to_string(cursor.first) + "," +
                    std::to_string(cursor.second) + "\n";
    if (!terminal.cursor_visible()) failures += "cursor hidden\n";
    return failures;
}

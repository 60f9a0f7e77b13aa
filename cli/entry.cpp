#include "cli/entry.h"

#include "cli/standard_output.h"
#include "input/script_settings.h"
#include "menu/line_mode.h"
#include "menu/wait_for_choice.h"
#include "popup/box.h"
#include "popup/popup_layout.h"
#include "popup/texts.h"
#include "screen/lines.h"
#include "screen/screen.h"

namespace {

const char usage_text[] =
    "\nUsage: \n\tPICKMENU <Row> <Col> <Foreground color> <Background color> <Title>\n"
    "\t\t <List of options (> 1 and < 11)>\n";

// Static rather than a local: as a local the .COM grows 64 bytes.
PopupLayout popup;

}  // namespace

bool argument_count_valid(int argc)
{
    return argc >= 8 && argc <= 16;
}

bool place_box(PopupLayout& box, ScriptSettings& settings, int argc, char* const* argv)
{
    // Reset on every call: the tests and the fuzzer run the whole program many
    // times in one process, and each run starts from the start values, as a
    // new process does.
    box = PopupLayout{};
    compute_layout(box, argc, argv);
    settings = script_settings(box.option_count);
    if (lines_asked_for(screen_reader_running()) || lines_needed())
        return false;
    if (settings.numbers)
        number_options(box);
    if (settings.fit) {
        int rows, cols;
        screen_size(rows, cols);
        fit_on_screen(box, rows, cols);
    }
    return true;
}

int pickmenu_main(int argc, char* const* argv)
{
    if (!argument_count_valid(argc)) {
        write_standard_output(usage_text);
        return -2;
    }
    ScriptSettings settings;
    char* const* texts = argv + title_argument;
    if (!place_box(popup, settings, argc, argv))
        return answer_by_lines(popup, settings, texts);
    draw_box(popup);
    draw_texts(popup, texts);
    return wait_for_choice(popup, settings, texts);
}

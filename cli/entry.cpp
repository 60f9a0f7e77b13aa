#include "cli/entry.h"

#include "cli/standard_output.h"
#include "input/script_settings.h"
#include "menu/line_mode.h"
#include "menu/wait_for_choice.h"
#include "popup/box.h"
#include "popup/popup_layout.h"
#include "popup/texts.h"
#include "screen/lines.h"

namespace {

const char usage_text[] =
    "\nUsage: \n\tPICKMENU <Row> <Col> <Foreground color> <Background color> <Title>\n"
    "\t\t <List of options (> 1 and < 11)>\n";

PopupLayout popup;

}  // namespace

bool argument_count_valid(int argc)
{
    return argc >= 8 && argc <= 16;
}

int pickmenu_main(int argc, char* const* argv)
{
    if (!argument_count_valid(argc)) {
        write_standard_output(usage_text);
        return -2;
    }
    // Reset on every call: the tests and the fuzzer run the whole program many
    // times in one process, and each run starts from the start values, as a
    // new process does.
    popup = PopupLayout{};
    compute_layout(popup, argc, argv);
    take_script_settings(popup);
    popup.selected = popup.previous = popup.default_option;
    if (lines_asked_for(screen_reader_running()) || lines_needed())
        return answer_by_lines(popup, argv + 5);
    draw_box(popup);
    draw_texts(popup, argv + 5);
    return wait_for_choice(popup, argv + 5);
}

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
    PopupLayout popup;
    compute_layout(popup, argc, argv);
    const ScriptSettings settings = script_settings(popup.option_count);
    char* const* texts = argv + title_argument;
    if (lines_asked_for(screen_reader_running()) || lines_needed())
        return answer_by_lines(popup, settings, texts);
    draw_box(popup);
    draw_texts(popup, texts);
    return wait_for_choice(popup, settings, texts);
}

#include "cli/terminal_characters_posix.h"

#include "cli/entry.h"
#include "input/keyboard_posix.h"
#include "input/script_settings.h"
#include "popup/popup_layout.h"
#include "screen/screen.h"
#include "screen/screen_posix.h"
#include "screen/terminal_facts_posix.h"
#include "screen/text.h"

namespace {

bool frame_width_unknown = false;  // the terminal may draw the double lines wide

// How long the terminal is given to answer: far more than any measured
// (31 ms), and little to wait where nothing answers.
constexpr int answer_bound_ms = 200;

}  // namespace

void choose_characters()
{
    const CharacterSet set = locale_character_set();
    set_text_character_set(set);
    frame_width_unknown = false;
    switch (frame_asked()) {
    case FrameAsked::ascii: use_frame_glyphs(FrameGlyphs::ascii, LineDrawing{}); break;
    case FrameAsked::unicode: break;
    case FrameAsked::automatic:
        if (set != CharacterSet::utf8)
            use_frame_glyphs(FrameGlyphs::line_drawing, terminal_facts().line_drawing);
        else
            frame_width_unknown = east_asian_locale();
        break;
    }
}

void ask_terminal_widths(int argc, char* const* argv)
{
    constexpr int most = 1 + most_clusters_counted;
    Cluster asked[most];
    int frames = 0;
    if (frame_width_unknown)
        asked[frames++] = Cluster{"\xe2\x95\x90", 3};  // a double line
    int count = frames + disputed_clusters(argv + title_argument, argc - title_argument,
                                           asked + frames, most_clusters_counted);
    if (count == 0)
        return;
    PopupLayout box, called;
    ScriptSettings settings;
    if (!place_box(box, settings, argc, argv))
        return;
    // The five cells about the centre the call names, on the title's row,
    // lie inside the box however the terminal counts the texts (the
    // narrowest box is seven cells), also where it is moved onto the screen:
    // its rows do not depend on the texts' widths. Where that centre is off
    // the screen, the moved box's, which a box made wider still covers.
    compute_layout(called, argc, argv);
    int rows, cols;
    screen_size(rows, cols);
    int row = box.top + 1, col = called.center_col - 2;
    if (col < 0 || col + 4 >= cols)
        col = box.center_col - 2;
    if (row < 1 || row >= rows || col < 0 || col + 4 >= cols || !terminal_may_be_asked())
        return;
    ask_widths(row, col, asked, count);
    int cells[most];
    int answered = read_position_replies(cells, count, answer_bound_ms);
    for (int i = 0; i < answered; ++i)
        cells[i] -= col + 1;
    if (frames > 0 && answered > 0) {
        frame_width_answered(cells[0]);
        count_ambiguous_as(cells[0]);  // the frame's glyphs are of them
    }
    if (answered > frames)
        count_clusters_as(asked + frames, cells + frames, answered - frames);
}

/*
 * Builds an argument vector from test words and runs layout, box and texts over it on a freshly
 * reset fake screen.
 */
#include "tests/unit/draw.h"

#include "popup/box.h"
#include "popup/texts.h"
#include "tests/unit/fake_screen.h"

std::vector<char*> pointers_to(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    return argv;
}

PopupLayout draw_call(std::vector<std::string> words)
{
    // The program name takes index 0, so the words keep their usual argument positions.
    words.insert(words.begin(), "pickmenu");
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    PopupLayout popup;
    compute_layout(popup, static_cast<int>(argv.size()), argv.data());
    draw_box(popup);
    draw_texts(popup, argv.data() + title_argument);
    return popup;
}

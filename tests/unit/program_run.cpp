/*
 * Queues the keys on freshly reset screen and keyboard fakes, then returns pickmenu_main's status;
 * the line fakes and environment stay as the caller set them.
 */
#include "tests/unit/program_run.h"

#include <vector>

#include "cli/entry.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_keyboard.h"
#include "tests/unit/fake_screen.h"

int run_program(int options, const std::string& keys, bool keys_end)
{
    std::vector<std::string> words = {"pickmenu", "12", "40", "1", "14", "Title"};
    for (int k = 1; k <= options; ++k)
        words.push_back("Option" + std::to_string(k));
    // Taken after the last push_back, since growth can move the strings.
    std::vector<char*> argv = pointers_to(words);
    fake_screen::reset();
    fake_keyboard::reset();
    fake_keyboard::type(keys);
    if (keys_end)
        fake_keyboard::end_keys();
    return pickmenu_main(static_cast<int>(argv.size()), argv.data());
}

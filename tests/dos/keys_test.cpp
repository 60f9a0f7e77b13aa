// Keys and exit codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

// The one table of what the keys do (tests/data/key_cases.txt), then what only a
// PC keyboard can send.
struct DosKeyCase {
    // Becomes the test's name, so it must be unique and free of spaces and punctuation.
    std::string name;
    const Menu* menu;
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_option;  // where the bar is left
};

std::vector<DosKeyCase> dos_key_cases()
{
    std::vector<DosKeyCase> cases;
    for (const KeyCase& c : key_cases()) {
        std::vector<uint16_t> keys;
        for (const std::string& name : c.keys)
            keys.push_back(pc_key(name));
        cases.push_back(
            {"Line" + std::to_string(c.line), menu_of(c.options), keys, c.exit_code, c.bar});
    }
    // Down moves the bar from option 1 to 2 and Enter takes it: exit code and bar are both 2.
    cases.push_back({"CursorBlockDownMovesTheBar", &three, {key::grey_down, key::enter}, 2, 2});
    return cases;
}

// Built once and kept, so an index means the same case to the session and to the tests, and
// references into the vector stay valid.
const std::vector<DosKeyCase>& all_key_cases()
{
    static const std::vector<DosKeyCase> cases = dos_key_cases();
    return cases;
}

const DosSession& keys_session()
{
    static const DosSession session = [] {
        DosSession dos("keys");
        // The test makes the same run name from its own index, so both must count from 0 in the
        // same order.
        for (size_t i = 0; i < all_key_cases().size(); ++i)
            dos.add_menu_run(run_name("K", i), all_key_cases()[i].menu->tail,
                             all_key_cases()[i].keys);
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class Keys : public ::testing::TestWithParam<size_t> {};

TEST_P(Keys, EndWithTheirExitCodeAndLeaveTheBar)
{
    const DosKeyCase& key_case = all_key_cases()[GetParam()];
    expect_menu_end(keys_session(), run_name("K", GetParam()), *key_case.menu, key_case.exit_code,
                    key_case.bar_option);
}

// The parameter is an index rather than a case, since it also names the run.
INSTANTIATE_TEST_SUITE_P(Cases, Keys, ::testing::Range(size_t{0}, all_key_cases().size()),
                         [](const auto& info) { return all_key_cases()[info.param].name; });

}  // namespace

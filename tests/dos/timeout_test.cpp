// The time-out, with FASTCLK's clock running fast from 23:58:00: the first
// wait runs on past 24:00 as DOSBox tells it.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

struct TimeOutCase {
    const char* name;
    // Typed ahead with no Enter among them, so that only the time-out can end the menu.
    std::vector<uint16_t> keys;
    int bar_option;
};

// PastMidnight has to stay first: the clock starts once for the session, and the first wait is the
// one that crosses 24:00. In the second case the bar goes from option 1 to 2, 1 and 2.
const TimeOutCase time_out_cases[] = {
    {"PastMidnight", {}, 1},
    {"KeysDoNotExtendTheWait", {key::down, key::up, key::down}, 2},
};

const DosSession& time_out_session()
{
    // DOSBox runs once, on first use; each test then reads its own result from this session.
    static const DosSession session = [] {
        DosSession dos("timeout");
        dos.add("FASTCLK");
        for (size_t i = 0; i < std::size(time_out_cases); ++i)
            dos.add_menu_run(run_name("T", i), three.tail, time_out_cases[i].keys);
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class TimeOut : public ::testing::TestWithParam<size_t> {};

TEST_P(TimeOut, EndsWithExitCode0)
{
    // The same "T" and index as when the run was added, or the lookup misses it.
    expect_menu_end(time_out_session(), run_name("T", GetParam()), three, 0,
                    time_out_cases[GetParam()].bar_option);
}

INSTANTIATE_TEST_SUITE_P(Waits, TimeOut, ::testing::Range(size_t{0}, std::size(time_out_cases)),
                         [](const auto& info) {
                             return std::string(time_out_cases[info.param].name);
                         });

}  // namespace

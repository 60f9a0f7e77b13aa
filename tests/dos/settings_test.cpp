// The option the bar starts on and the time-out's length, set with SET in
// the batch file; on the real clock, so the time-outs are short.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

namespace fs = std::filesystem;

struct SettingsCase {
    const char* name;
    std::vector<const char*> sets;  // SET lines before the run, the last run's cleared
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_option;
};

const SettingsCase settings_cases[] = {
    {"Default2", {"PICKMENU_DEFAULT=2"}, {key::enter}, 2, 2},
    {"Default3UpMoves", {"PICKMENU_DEFAULT=3"}, {key::up, key::enter}, 2, 2},
    {"Default3F1Chooses", {"PICKMENU_DEFAULT=3"}, {key::f(1)}, 1, 3},
    {"DefaultBeyondTheCount", {"PICKMENU_DEFAULT=4"}, {key::enter}, 1, 1},
    {"DefaultNotANumber", {"PICKMENU_DEFAULT=two"}, {key::enter}, 1, 1},
    {"DefaultWithBlanksBeforeIt", {"PICKMENU_DEFAULT=  2"}, {key::enter}, 2, 2},
    {"TimeOut1OnTheDefault", {"PICKMENU_DEFAULT=3", "PICKMENU_TIMEOUT=1"}, {}, 0, 3},
    {"TimeOut2KeysDoNotExtendIt", {"PICKMENU_TIMEOUT=2"}, {key::down}, 0, 2},
    {"TimeOut0KeysStillChoose", {"PICKMENU_TIMEOUT=0"}, {key::down, key::enter}, 2, 2},
    {"UnsetAgain", {}, {key::enter}, 1, 1},
};

const DosSession& settings_session()
{
    static const DosSession session = [] {
        DosSession dos("settings");
        for (size_t i = 0; i < std::size(settings_cases); ++i) {
            dos.add("SET PICKMENU_DEFAULT=");
            dos.add("SET PICKMENU_TIMEOUT=");
            for (const char* set : settings_cases[i].sets)
                dos.add(std::string("SET ") + set);
            dos.add_menu_run(run_name("S", i), three.tail, settings_cases[i].keys);
        }
        // Keys from a file come without a rest between them: 301 Downs take
        // well under the three seconds, where a tick's rest after each would
        // take sixteen. At the file's end the menu rests until its time-out.
        fs::create_directories(DOSBOX_WORK_DIR);
        fs::path downs = fs::path(DOSBOX_WORK_DIR) / "DOWNS.IN";
        std::string bytes;
        for (int k = 0; k < 301; ++k)
            bytes += pc_key_bytes("Down");
        std::ofstream(downs, std::ios::binary) << bytes + "\r";
        std::ofstream(fs::path(DOSBOX_WORK_DIR) / "DOWN.IN", std::ios::binary)
            << pc_key_bytes("Down");
        dos.copy_in(downs);
        dos.copy_in(fs::path(DOSBOX_WORK_DIR) / "DOWN.IN");
        dos.add("SET PICKMENU_DEFAULT=");
        dos.add("SET PICKMENU_TIMEOUT=3");
        for (const char* name : {"DOWNS", "DOWN"}) {
            dos.add("SCREEN FILL");
            dos.add(std::string("PICKMENU ") + three.tail + " <" + name + ".IN");
            dos.add_exit_code_record(name);
            dos.add(std::string("SCREEN SAVE ") + name + ".SCR");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class Settings : public ::testing::TestWithParam<size_t> {};

TEST_P(Settings, EndWithTheirExitCodeAndLeaveTheBar)
{
    const SettingsCase& c = settings_cases[GetParam()];
    expect_menu_end(settings_session(), run_name("S", GetParam()), three, c.exit_code,
                    c.bar_option);
}

TEST(KeysFromAFile, AreReadWithoutARestBetweenThem)
{
    expect_menu_end(settings_session(), "DOWNS", three, 2, 2);
    expect_menu_end(settings_session(), "DOWN", three, 0, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, Settings, ::testing::Range(size_t{0}, std::size(settings_cases)),
                         [](const auto& info) {
                             return std::string(settings_cases[info.param].name);
                         });

}  // namespace

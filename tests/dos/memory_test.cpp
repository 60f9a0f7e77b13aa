// Too little memory. MEMORY LEAVE gives the next programs a block of a
// chosen size with a block in use right behind it; the start-up must not
// write past the block, whose control blocks MEMORY CHECK then finds intact.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dos/dos_menus.h"

namespace {

namespace fs = std::filesystem;

// What the start-up checks the block against, from the linker's map.
int paragraphs_needed()
{
    std::ifstream map(fs::path(DOS_PROGRAM_DIR) / "PICKMENU.COM.map");
    for (std::string line; std::getline(map, line);)
        if (line.find("paragraphs_needed =") != std::string::npos)
            return static_cast<int>(std::stoul(line, nullptr, 16));
    return 0;
}

// The smallest block that DOSBox loads the program into: the file's
// paragraphs and one more, then 32 for the program segment prefix and the
// 256 bytes of stack that DOS keeps for a .COM.
int paragraphs_loaded()
{
    auto bytes = fs::file_size(fs::path(DOS_PROGRAM_DIR) / "PICKMENU.COM");
    return static_cast<int>((bytes + 16) / 16 + 32);
}

struct MemoryCase {
    const char* name;
    int paragraphs;  // what the program's block holds
    int exit_code;
};

const std::vector<MemoryCase>& memory_cases()
{
    static const std::vector<MemoryCase> cases = {
        {"MLOADED", paragraphs_loaded(), 254},
        {"MLESS", paragraphs_needed() - 1, 254},
        {"MEXACT", paragraphs_needed(), 1},
    };
    return cases;
}

// One DOSBox run for each: nothing undoes MEMORY LEAVE.
const DosSession& memory_session(size_t index)
{
    static std::vector<DosSession> sessions = [] {
        std::vector<DosSession> all;
        for (const MemoryCase& c : memory_cases()) {
            DosSession dos(std::string("memory") + c.name);
            std::string name = c.name;
            dos.add("SCREEN FILL");
            dos.add("MEMORY LEAVE " + std::to_string(c.paragraphs));
            dos.add("IF ERRORLEVEL 1 ECHO refused>MEMORY.ERR");
            // Twice: DOS still starts programs in that block.
            for (const std::string& run : {name, name + "2"}) {
                dos.add_menu_run(run, "12 40 1 14 Go A B >" + run + ".OUT", {key::enter});
                dos.add("MEMORY CHECK");
                dos.add("IF ERRORLEVEL 1 ECHO broken>" + run + ".MCB");
            }
            EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
            all.push_back(dos);
        }
        return all;
    }();
    return sessions.at(index);
}

class ShortOfMemory : public ::testing::TestWithParam<size_t> {};

TEST_P(ShortOfMemory, RefusesWithAMessageOrRunsAndDOSGoesOn)
{
    const MemoryCase& c = memory_cases()[GetParam()];
    ASSERT_GT(paragraphs_needed(), paragraphs_loaded()) << "PICKMENU.COM.map";
    const DosSession& dos = memory_session(GetParam());
    ASSERT_EQ(dos.file("MEMORY.ERR"), "");
    // The figure that the README gives.
    std::printf("A block of %d paragraphs (%d bytes, %.1f KB): %s\n", c.paragraphs,
                c.paragraphs * 16, c.paragraphs * 16 / 1024.0,
                c.exit_code == 254 ? "Not enough memory." : "the menu runs");
    for (const std::string& name : {std::string(c.name), std::string(c.name) + "2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(dos.keys_typed(name));
        EXPECT_EQ(dos.exit_code(name), c.exit_code);
        EXPECT_EQ(dos.file(name + ".MCB"), "") << "memory control blocks broken";
        Screen screen{};
        ASSERT_TRUE(dos.screen(name, screen));
        if (c.exit_code == 254) {
            EXPECT_EQ(dos.file(name + ".OUT"), "Not enough memory.\r\n");
            std::string wrong = differences(pattern_screen(), screen);
            EXPECT_TRUE(wrong.empty()) << wrong;
        } else {
            EXPECT_EQ(dos.file(name + ".OUT"), "");
            std::string wrong = differences(go_a_b_screen(12), screen);
            EXPECT_TRUE(wrong.empty()) << wrong;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShortOfMemory, ::testing::Range(size_t{0}, memory_cases().size()),
                         [](const auto& info) {
                             return std::string(memory_cases()[info.param].name);
                         });

}  // namespace

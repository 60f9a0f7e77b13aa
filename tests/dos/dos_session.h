#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/dos/dos_screen.h"
#include "tests/support/key_cases.h"

// One DOSBox run: a folder mounted as C: with the programs and a batch file
// that the cases fill before it runs once. Batch files run PICKMENU.COM the
// way users do: PUSHKEYS types the keys ahead, IF ERRORLEVEL reads the exit
// code, and SCREEN saves the text screen from video memory, filled with a
// known pattern before every run so that a cell written outside the box
// shows.
class DosSession {
public:
    explicit DosSession(const std::string& name);

    void add(const std::string& line) { batch_ += line + "\r\n"; }

    // A run as a batch file makes it: the screen filled with the pattern,
    // the keys typed ahead, PICKMENU with `tail` as its command tail, then
    // the exit code recorded in NAME.EL and the screen saved in NAME.SCR.
    void add_menu_run(const std::string& name, const std::string& tail,
                      const std::vector<uint16_t>& keys);

    // PUSHKEYS with `keys`; NAME.KEY tells whether it typed them all.
    void add_keys(const std::string& name, const std::vector<uint16_t>& keys);

    // A file to go onto C: beside the programs, unchanged.
    void copy_in(const std::filesystem::path& file) { copied_in_.push_back(file); }

    // A file made on C: with these bytes, before the run.
    void add_file(const std::string& name, const std::string& bytes)
    {
        made_.push_back({name, bytes});
    }

    // A redirection on a line opens its file even where IF turns the line
    // down, so every threshold appends, and the last line of NAME.EL is the
    // exit code. Codes from 12 to 253 read as 11.
    void add_exit_code_record(const std::string& name);

    // Starts DOSBox headless on the batch file; false if it did not end by
    // itself in time (a menu that never ends waits 300 s).
    bool run();

    // A file that the batch file wrote; empty if there is none.
    std::string file(const std::string& name) const;

    // -1 if the run left no exit code.
    int exit_code(const std::string& name) const;

    // NAME.KEY is made either way (see add_exit_code_record); only its text tells.
    bool keys_typed(const std::string& name) const { return file(name + ".KEY").empty(); }

    bool screen(const std::string& name, Screen& screen) const;

private:
    std::filesystem::path folder_;
    std::string batch_;
    std::vector<std::filesystem::path> copied_in_;
    std::vector<std::pair<std::string, std::string>> made_;
};

// Keystrokes for PUSHKEYS: scan code and character of the BIOS, named as
// in tests/data/key_cases.txt.
namespace key {
inline const uint16_t enter = pc_key("Enter");
inline const uint16_t escape = pc_key("Escape");
inline const uint16_t up = pc_key("Up");
inline const uint16_t down = pc_key("Down");
inline const uint16_t end = pc_key("End");
inline const uint16_t grey_down = pc_key("Down") | 0xE0;  // the cursor block's own Down key
inline const uint16_t backspace = pc_key("Backspace");
inline const uint16_t ctrl_z = 0x2C1A;

inline uint16_t f(int k)
{
    return pc_key("F" + std::to_string(k));
}

inline uint16_t digit(int d)
{
    return pc_key(std::to_string(d));
}
}  // namespace key

// The name of a case's run and files: at most 8 letters.
std::string run_name(const char* prefix, size_t index);

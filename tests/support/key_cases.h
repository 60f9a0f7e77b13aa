#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The cases of tests/data/key_cases.txt, which every suite that types keys reads,
// and the PC's codes for their key names. An unknown name or a line that
// does not read throws, and the test that asked fails.

struct KeyCase {
    int line;  // in the file
    int options;
    std::vector<std::string> keys;  // names, as the file writes them
    int exit_code;
    int bar;  // the option under the bar at the end

    std::string text() const;  // "line 12: 3 options, Down Enter"
};

const std::vector<KeyCase>& key_cases();

// The key as the BIOS keeps it: the scan code << 8 | the character.
uint16_t pc_key(const std::string& name);

// As the selection loop reads it: the character, or 0 and the scan code.
std::string pc_key_bytes(const std::string& name);

// What xterm sends for the key in its default keyboard, which is also what
// a pseudo console takes from its terminal.
std::string xterm_key_bytes(const std::string& name);

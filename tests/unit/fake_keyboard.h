#pragma once
#include <cstdint>
#include <string>

// Scripted key bytes and a clock that moves only when the loop would wait:
// each key_available() with no byte left is one second of waiting.
namespace fake_keyboard {

void reset(int32_t start_time = 1000);
void type(const std::string& bytes);  // queued, handed out in order
void type_after(int32_t seconds,
                const std::string& bytes);  // once the clock reaches start + seconds
void end_keys();                            // no byte comes after those typed
int32_t now();
std::string standard_output();

}  // namespace fake_keyboard

/*
 * Stands in for keyboard, clock and standard output, sharing one queue of bytes and one simulated
 * time. Polling an empty queue advances the time, which in turn releases delayed bytes.
 */
#include "tests/unit/fake_keyboard.h"

#include <vector>

#include "cli/standard_output.h"
#include "input/clock.h"
#include "input/keyboard.h"

namespace {

struct Pending {
    int32_t at;
    std::string bytes;
};

std::string keys;
std::vector<Pending> later;
int32_t start = 0;
int32_t clock_now = 0;
std::string output;
bool ending = false;

void arrive()
{
    for (auto it = later.begin(); it != later.end();) {
        if (clock_now >= it->at) {
            keys += it->bytes;
            it = later.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

clock_seconds read_clock()
{
    return clock_now;
}

bool key_available()
{
    arrive();
    // Bytes that fall due in this second are queued, but the call still reports none. After
    // reset(1000) and type_after(2, "x"), two calls return false and the third true.
    if (keys.empty()) {
        ++clock_now;
        arrive();
        return false;
    }
    return true;
}

bool keys_ended()
{
    // Delayed bytes still count as keys to come.
    return ending && keys.empty() && later.empty();
}

uint8_t read_key()
{
    uint8_t byte = static_cast<uint8_t>(keys.at(0));
    keys.erase(0, 1);
    return byte;
}

void write_standard_output(const char* text)
{
    output += text;
}

namespace fake_keyboard {

void reset(int32_t start_time)
{
    keys.clear();
    later.clear();
    start = clock_now = start_time;
    output.clear();
    ending = false;
}

void type(const std::string& bytes)
{
    keys += bytes;
}
void end_keys()
{
    ending = true;
}
void type_after(int32_t seconds, const std::string& bytes)
{
    // Counted from the reset time, not from the current clock.
    later.push_back({start + seconds, bytes});
}
int32_t now()
{
    return clock_now;
}
std::string standard_output()
{
    return output;
}

}  // namespace fake_keyboard

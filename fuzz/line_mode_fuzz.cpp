#include <string>

#include "fuzz/fuzz_text.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/scan_codes.h"
#include "menu/line_mode.h"
#include "popup/popup_layout.h"
#include "screen/lines.h"
#include "screen/screen.h"

// The line mode over a scripted keyboard and a clock that steps when no key
// comes. Checked: the status is what a plain model of the answer rules
// gives; the output holds no control byte but CR, LF and the Backspace of a
// correction, and ends with a line end; nothing is drawn on the screen.
//
// Input: the option count (2-10), the start option, then the title up to a
// NUL, then the script: F0h-FFh no key for that many seconds less EFh, any
// other byte a key (0 with a scan code in the byte after). At its end the
// keys end.

namespace {

const uint8_t* script;
size_t script_left;
clock_seconds now;
std::string output;
uint8_t key_bytes[2];
int bytes_due = 0;  // read_key calls the loop may make now

int next_byte()
{
    if (script_left == 0)
        return -1;
    --script_left;
    return *script++;
}

// The rules as a user reads them: what the answer so far is, and the
// status once a key ends the menu (-3 while none has).
struct Model {
    int options = 0;
    int start = 0;
    std::string answer;
    bool after_cr = false;
    int status = -3;

    void key(int first, int scan)
    {
        bool cr_before = after_cr;
        after_cr = false;
        if (first == 0x1B) {
            status = -1;
        } else if (first == 0) {
            if (scan >= scan::f1 && scan < scan::f1 + options)
                status = scan - scan::f1 + 1;
        } else if (first == '\n' && cr_before) {
        } else if (first == '\r' || first == '\n') {
            after_cr = first == '\r';
            submit();
        } else if (first == 0x08 || first == 0x7F) {
            if (!answer.empty())
                answer.pop_back();
        } else if ((first == 0x04 || first == 0x1A) && answer.empty()) {
            status = 0;
        } else if (first >= 0x20 && first < 0x7F && answer.size() < 8) {
            answer += static_cast<char>(first);
        }
    }

    void submit()
    {
        size_t from = answer.find_first_not_of(' ');
        if (from == std::string::npos) {
            status = start;
            return;
        }
        size_t to = answer.find_last_not_of(' ');
        std::string number = answer.substr(from, to - from + 1);
        answer.clear();
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 8)
            return;
        long value = std::stol(number);
        if (value >= 1 && value <= options)
            status = static_cast<int>(value);
    }
} model;

}  // namespace

void set_cursor(int, int)
{
    FUZZ_REQUIRE(false);
}
void put_cell(uint32_t, int)
{
    FUZZ_REQUIRE(false);
}
void put_combining(const char*, int)
{
    FUZZ_REQUIRE(false);
}

void write_lines(const char* bytes, size_t length)
{
    FUZZ_REQUIRE(length > 0);
    output.append(bytes, length);
}

clock_seconds read_clock()
{
    return now;
}

bool keys_ended()
{
    return script_left == 0 && bytes_due == 0;
}

bool key_available()
{
    FUZZ_REQUIRE(bytes_due == 0 && model.status == -3);
    int c = next_byte();
    if (c >= 0xF0) {
        now += c - 0xEF;
        return false;
    }
    if (c < 0) {
        now += 1;
        return false;
    }
    int scan = c == 0 ? next_byte() : 0;
    if (scan < 0)
        scan = 0;
    model.key(c, scan);
    key_bytes[0] = static_cast<uint8_t>(c);
    key_bytes[1] = static_cast<uint8_t>(scan);
    bytes_due = c == 0 ? 2 : 1;
    return true;
}

uint8_t read_key()
{
    FUZZ_REQUIRE(bytes_due > 0);
    uint8_t byte = key_bytes[bytes_due == 2 || key_bytes[0] != 0 ? 0 : 1];
    --bytes_due;
    return byte;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    PopupLayout popup;
    popup.option_count = static_cast<uint8_t>(2 + data[0] % 9);
    ScriptSettings settings;
    settings.default_option = static_cast<int16_t>(1 + data[1] % popup.option_count);
    auto title = fuzz_text(data + 2, size - 2);
    size_t used = 2 + strlen(title.get()) + 1;
    char option[] = "Option";
    char* texts[11] = {title.get()};
    for (int k = 1; k <= popup.option_count; ++k)
        texts[k] = option;
    script = used < size ? data + used : data + size;
    script_left = used < size ? size - used : 0;
    now = 1000;
    output.clear();
    bytes_due = 0;
    model = Model{};
    model.options = popup.option_count;
    model.start = settings.default_option;

    int status = answer_by_lines(popup, settings, texts);

    if (model.status == -3) {
        // The time-out came, or the keys ended: an answer they cut off counts.
        bool timed_out = settings.time_out != no_time_out && now >= 1000 + settings.time_out;
        model.status = 0;
        if (!timed_out && !model.answer.empty()) {
            model.submit();
            model.status = model.status == -3 ? 0 : model.status;
        }
    }
    FUZZ_REQUIRE(status == model.status);
    FUZZ_REQUIRE(output.size() >= 2 && output.compare(output.size() - 2, 2, "\r\n") == 0);
    for (unsigned char b : output)
        FUZZ_REQUIRE(b >= 0x20 || b == '\r' || b == '\n' || b == '\b');
    return 0;
}

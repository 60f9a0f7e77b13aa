#include <string>

#include "fuzz/fuzz_text.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/language.h"
#include "input/scan_codes.h"
#include "menu/line_mode.h"
#include "menu/words.h"
#include "popup/popup_layout.h"
#include "screen/lines.h"
#include "screen/screen.h"

// The line mode over a scripted keyboard and a clock that steps when no key
// comes. Checked: the status is what a plain model of the answer rules
// gives; the output holds no control byte but CR, LF and the Backspace of a
// correction, and ends with a line end; nothing is drawn on the screen.
//
// Input: the option count (2-10), the start option, the language (its
// place in the table), then the title up to a NUL, then the script: F0h-FFh
// no key for that many seconds less EFh, any other byte a key (0 with a
// scan code in the byte after, and a mouse press's row and column after
// that). At its end the keys end.

namespace {

const uint8_t* script;
size_t script_left;
clock_seconds now;
clock_seconds last_key_at;  // the time-out counts from the last key
std::string output;
uint8_t key_bytes[4];
int key_length = 0;
int bytes_due = 0;  // read_key calls the loop may make now
const char* locale = nullptr;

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
    std::string answer;  // as echoed, '?' for a key that is no character of ASCII
    int dropped = 0;     // typed beyond the 64 characters kept
    bool after_cr = false;
    bool after_beyond = false;
    int status = -3;

    void type(char shown)
    {
        if (answer.size() < 64)
            answer += shown;
        else
            ++dropped;
    }

    // A byte order mark at the start (UTF-8's, or UTF-16LE's and then the
    // NUL of every character, Ctrl-@ as POSIX reads it) is no key.
    std::string mark_seen;
    bool mark_past = false, utf16 = false;
    bool mark(int first, int scan)
    {
        if (utf16 && first == 0 && scan == scan::ctrl_at)
            return true;
        if (mark_past)
            return false;
        std::string whole = (mark_seen.empty() ? first : mark_seen[0] & 0xFF) == 0xFF
                                ? std::string("\xFF\xFE")
                                : std::string("\xEF\xBB\xBF");
        if (first != (whole[mark_seen.size()] & 0xFF)) {
            mark_past = true;
            return false;
        }
        mark_seen += static_cast<char>(first);
        mark_past = mark_seen.size() == whole.size();
        utf16 = mark_past && whole.size() == 2;
        return true;
    }

    void key(int first, int scan)
    {
        if (mark(first, scan))
            return;
        bool cr_before = after_cr, beyond_before = after_beyond;
        after_cr = after_beyond = false;
        if (first == 0x1B) {
            status = -1;
        } else if (first == 0) {
            if (scan >= scan::f1 && scan < scan::f1 + options)
                status = scan - scan::f1 + 1;
            else if (scan != scan::mouse_press)
                type('?');
        } else if (first == '\n' && cr_before) {
        } else if (first == '\r' || first == '\n') {
            after_cr = first == '\r';
            submit();
        } else if (first == 0x08 || first == 0x7F) {
            if (dropped > 0)
                --dropped;
            else if (!answer.empty())
                answer.pop_back();
        } else if ((first == 0x04 || first == 0x1A) && answer.empty() && dropped == 0) {
            status = 0;
        } else if (first >= 0x80 && first < 0xC0 && beyond_before) {
            after_beyond = true;
        } else {
            after_beyond = first >= 0x80;
            type(first >= 0x20 && first < 0x7F ? static_cast<char>(first) : '?');
        }
    }

    void submit()
    {
        size_t from = answer.find_first_not_of(' ');
        bool wrong = dropped > 0;
        std::string text;
        if (from != std::string::npos)
            text = answer.substr(from, answer.find_last_not_of(' ') - from + 1);
        answer.clear();
        dropped = 0;
        if (wrong)
            return;
        if (text.empty()) {
            status = start;
        } else if (text == "q" || text == "Q") {
            status = -1;
        } else if (text.find_first_not_of("0123456789") == std::string::npos) {
            size_t first = text.find_first_not_of('0');  // leading zeros count for nothing
            std::string number = first == std::string::npos ? "0" : text.substr(first);
            long value = number.size() <= 2 ? std::stol(number) : 0;
            if (value >= 1 && value <= options)
                status = static_cast<int>(value);
        }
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

void write_words(const char* words, size_t length)
{
    write_lines(words, length);
}

bool screen_reader_running()
{
    return false;
}

const char* user_locale()
{
    return locale;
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
    last_key_at = now;
    model.key(c, scan);
    key_bytes[0] = static_cast<uint8_t>(c);
    key_bytes[1] = static_cast<uint8_t>(scan);
    key_length = c == 0 ? 2 : 1;
    if (c == 0 && scan == scan::mouse_press) {
        for (int i = 2; i < 4; ++i) {
            int place = next_byte();
            key_bytes[i] = static_cast<uint8_t>(place < 0 ? 0 : place);
        }
        key_length = 4;
    }
    bytes_due = key_length;
    return true;
}

uint8_t read_key()
{
    FUZZ_REQUIRE(bytes_due > 0);
    uint8_t byte = key_bytes[key_length - bytes_due];
    --bytes_due;
    return byte;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    PopupLayout popup;
    popup.option_count = static_cast<uint8_t>(2 + data[0] % 9);
    ScriptSettings settings;
    settings.default_option = static_cast<int16_t>(1 + data[1] % popup.option_count);
    locale = catalogue[data[2] % catalogue_size].language;
    auto title = fuzz_text(data + 3, size - 3);
    size_t used = 3 + strlen(title.get()) + 1;
    char option[] = "Option";
    char* texts[11] = {title.get()};
    for (int k = 1; k <= popup.option_count; ++k)
        texts[k] = option;
    script = used < size ? data + used : data + size;
    script_left = used < size ? size - used : 0;
    now = last_key_at = 1000;
    output.clear();
    bytes_due = 0;
    model = Model{};
    model.options = popup.option_count;
    model.start = settings.default_option;

    int status = answer_by_lines(popup, settings, texts);

    if (model.status == -3) {
        // The time-out came, or the keys ended: an answer they cut off counts.
        bool timed_out = settings.time_out != no_time_out && now >= last_key_at + settings.time_out;
        model.status = 0;
        if (!timed_out && (!model.answer.empty() || model.dropped > 0)) {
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

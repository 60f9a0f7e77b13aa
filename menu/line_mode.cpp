#include "menu/line_mode.h"

#include "input/keyboard.h"
#include "input/script_settings.h"
#include "menu/key_tables.h"
#include "screen/lines.h"
#include "screen/text.h"
#include "screen/text_length.h"

namespace {

constexpr uint8_t enter = 0x0D, line_feed = 0x0A, escape = 0x1B;
constexpr uint8_t backspace = 0x08, del = 0x7F;
constexpr uint8_t ctrl_d = 0x04, ctrl_z = 0x1A;  // end of input, as POSIX and DOS type it

void write_text(const char* text)
{
    write_lines(text, text_length(text));
}

void write_number(int n)  // 1 to 10
{
    char digits[3] = {static_cast<char>('0' + n), '\0', '\0'};
    if (n >= 10) {
        digits[0] = '1';
        digits[1] = static_cast<char>('0' + n - 10);
    }
    write_text(digits);
}

// CR LF: the terminal's output may be unprocessed, and DOS wants both.
void end_line()
{
    write_text("\r\n");
}

void write_prompt(uint8_t option_count, int default_option)
{
    write_text("Choose 1 to ");
    write_number(option_count);
    write_text(" (Enter takes ");
    write_number(default_option);
    write_text(", Escape cancels): ");
}

// What has been typed since the prompt: printable ASCII, echoed as typed.
// A longer answer names no option anyway, so what would not fit is dropped.
struct Answer {
    char text[8];
    uint8_t length;
    bool after_cr;  // an LF right after a CR ends the same line
};

// The option the answer names, blanks around it allowed; 0 for none, -1
// for an answer of nothing but blanks.
int option_named(const Answer& answer, int option_count)
{
    int value = 0, digits = 0;
    bool ended = false;
    for (int i = 0; i < answer.length; ++i) {
        char c = answer.text[i];
        if (c == ' ') {
            ended = digits > 0;
        } else if (c >= '0' && c <= '9' && !ended) {
            value = value * 10 + (c - '0');
            if (value > option_count)
                return 0;
            ++digits;
        } else {
            return 0;
        }
    }
    if (digits == 0)
        return -1;
    return value >= 1 ? value : 0;
}

// Acts on one key; true when it ends the menu with `status`.
bool take_key(uint8_t option_count, int16_t default_option, Answer& answer, uint8_t first,
              uint8_t scan, int& status)
{
    bool after_cr = answer.after_cr;
    answer.after_cr = false;
    if (first == 0 || first == escape) {
        // Escape and the function keys act as in the box; no other key of
        // the box's tables means anything here.
        KeyEffect effect = key_effect(first, scan, option_count, default_option);
        status = effect.value;
        return effect.ends;
    }
    if (first == line_feed && after_cr)
        return false;
    if (first == enter || first == line_feed) {
        answer.after_cr = first == enter;
        int option = option_named(answer, option_count);
        status = option < 0 ? default_option : option;
        if (option != 0)
            return true;
        end_line();
        write_text("Type a number from 1 to ");
        write_number(option_count);
        write_text(".");
        end_line();
        write_prompt(option_count, default_option);
        answer.length = 0;
        return false;
    }
    if (first == backspace || first == del) {
        if (answer.length > 0) {
            --answer.length;
            write_text("\b \b");
        }
        return false;
    }
    if ((first == ctrl_d || first == ctrl_z) && answer.length == 0) {
        status = 0;
        return true;
    }
    if (first >= 0x20 && first < 0x7F && answer.length < sizeof answer.text) {
        answer.text[answer.length++] = static_cast<char>(first);
        write_lines(answer.text + answer.length - 1, 1);
    }
    return false;
}

}  // namespace

int answer_by_lines(const PopupLayout& popup, const ScriptSettings& settings, char* const* texts)
{
    write_plain_text(texts[0]);
    end_line();
    for (int k = 1; k <= popup.option_count; ++k) {
        write_number(k);
        write_text(". ");
        write_plain_text(texts[k]);
        end_line();
    }
    write_prompt(popup.option_count, settings.default_option);

    clock_seconds now = read_clock();
    const clock_seconds deadline = now + settings.time_out;
    Answer answer{};
    for (;;) {
        // As in the box: the deadline first, so that keys cannot hold it off.
        bool timed_out = settings.time_out != no_time_out && now >= deadline;
        if (timed_out || keys_ended()) {
            // An answer that the input ends without a line end (a file made
            // by `set /p =2 <nul`) is submitted all the same.
            int option =
                !timed_out && answer.length > 0 ? option_named(answer, popup.option_count) : 0;
            end_line();
            return option < 0 ? settings.default_option : option;
        }
        if (key_available()) {
            uint8_t first = read_key();
            uint8_t scan = first == 0 ? read_key() : 0;
            int status = 0;
            if (take_key(popup.option_count, settings.default_option, answer, first, scan,
                         status)) {
                end_line();
                return status;
            }
        }
        now = read_clock();
    }
}

#include "menu/line_mode.h"

#include "input/clock.h"
#include "input/keyboard.h"
#include "input/language.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "menu/deadline.h"
#include "menu/key_tables.h"
#include "menu/words.h"
#include "screen/lines.h"
#include "screen/text.h"
#include "screen/text_length.h"

namespace {

constexpr uint8_t enter = 0x0D, line_feed = 0x0A, escape = 0x1B;
constexpr uint8_t backspace = 0x08, del = 0x7F;
constexpr uint8_t ctrl_d = 0x04, ctrl_z = 0x1A;  // end of input, as POSIX and DOS type it

// A value filled into a sentence: the program's own words, or a text of
// the caller's, shown as the box shows it.
struct Value {
    const char* text = nullptr;
    bool callers = false;
};

void write_text(const char* text)
{
    if (*text != '\0')
        write_words(text, text_length(text));
}

// Writes the sentence with \1, \2 and \3 replaced by the values.
void say(const char* sentence, Value one = {}, Value two = {}, Value three = {})
{
    const Value values[3] = {one, two, three};
    const char* from = sentence;
    for (const char* at = sentence;; ++at) {
        if (*at != '\0' && (*at < 1 || *at > 3))
            continue;
        if (at > from)
            write_words(from, static_cast<size_t>(at - from));
        if (*at == '\0')
            return;
        const Value& value = values[*at - 1];
        if (value.text != nullptr && value.callers)
            write_plain_text(value.text);
        else if (value.text != nullptr)
            write_text(value.text);
        from = at + 1;
    }
}

// The decimal digits of n (0 or more) in `to`, which holds 12 bytes.
const char* digits(int32_t n, char* to)
{
    char* end = to + 11;
    *end = '\0';
    do {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    return end;
}

// CR LF: the terminal's output may be unprocessed, and DOS wants both.
void end_line()
{
    write_text("\r\n");
}

struct Talk {
    const Words& words;
    const char* first;  // the numbers of the range, as text
    const char* last;
};

void write_prompt(const Talk& talk)
{
    say(talk.words.prompt, {talk.first}, {talk.last});
}

// The line above the prompt: the default by number and text, how to
// cancel, and the time-out where there is one.
void write_help(const Talk& talk, const ScriptSettings& settings, char* const* texts)
{
    const Words& words = talk.words;
    char number[12];
    say(words.takes, {digits(settings.default_option, number)},
        {texts[settings.default_option], true});
    write_text(words.between);
    say(words.cancel);
    if (settings.time_out.seconds == no_time_out) {
        end_line();
        return;
    }
    // Minutes where they are whole, seconds otherwise.
    clock_seconds seconds = settings.time_out.seconds;
    bool whole_minutes = seconds % 60 == 0;
    int32_t count = whole_minutes ? seconds / 60 : seconds;
    const char* const* forms = whole_minutes ? words.minutes : words.seconds;
    char span[64];
    size_t used = 0;
    for (const char* at = forms[plural_form(words.plural, count)]; *at != '\0'; ++at) {
        const char* put = *at == '\1' ? digits(count, number) : at;
        size_t length = *at == '\1' ? text_length(put) : 1;
        for (size_t i = 0; i < length && used + 1 < sizeof span; ++i)
            span[used++] = put[i];
    }
    span[used] = '\0';
    write_text(words.between);
    say(words.time_limit, {span});
    end_line();
}

// What has been typed since the prompt, as it was echoed: printable ASCII
// as itself, any other key as one '?'. What would not fit is counted, not
// kept: such an answer is wrong anyway.
struct Answer {
    char text[64];
    uint8_t length;
    uint16_t dropped;
    bool after_cr;      // an LF right after a CR ends the same line
    bool after_beyond;  // the last byte was beyond ASCII: UTF-8 goes on with it
};

bool nothing_typed(const Answer& answer)
{
    return answer.length == 0 && answer.dropped == 0;
}

void type(Answer& answer, char shown)
{
    if (answer.length == sizeof answer.text) {
        if (answer.dropped < 0xFFFF)
            ++answer.dropped;
        return;
    }
    answer.text[answer.length++] = shown;
    write_words(&shown, 1);
}

using AnswerText = char[sizeof Answer::text + 4];

// The answer without the blanks around it, in `to`; "..." after it where
// more was typed than kept.
const char* trimmed(const Answer& answer, AnswerText& to)
{
    int from = 0, end = answer.length;
    while (from < end && answer.text[from] == ' ')
        ++from;
    while (end > from && answer.text[end - 1] == ' ')
        --end;
    int length = end - from;
    for (int i = 0; i < length; ++i)
        to[i] = answer.text[from + i];
    for (int i = 0; i < 3 && answer.dropped > 0; ++i)
        to[length++] = '.';
    to[length] = '\0';
    return to;
}

// A wrong answer ends nothing; where the input ends on one, its 0 is the
// status of no choice.
constexpr int cancelled = -1, wrong = 0;

// The status the answer ends the menu with: an option (the start option for
// nothing but blanks), cancelled, or wrong, on which the menu asks again.
int answer_status(const Answer& answer, int option_count, int default_option)
{
    if (answer.dropped > 0)
        return wrong;
    AnswerText text;
    trimmed(answer, text);
    if (text[0] == '\0')
        return default_option;
    if ((text[0] | 0x20) == 'q' && text[1] == '\0')
        return cancelled;
    int value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return wrong;
        value = value * 10 + (*c - '0');
        if (value > option_count)
            return wrong;
    }
    return value >= 1 ? value : wrong;
}

// An answer file's byte order mark at the start of the input is no key:
// UTF-8's EF BB BF, and UTF-16LE's FF FE, after which the NUL of each
// character (an extended key of its own on POSIX) is none either.
struct Mark {
    uint8_t lead = 0;    // the mark's first byte, once taken
    uint8_t taken = 0;   // how many of its bytes
    bool past = false;   // the start of the input is behind
    bool utf16 = false;  // the whole mark was UTF-16LE's
};

bool mark_key(Mark& mark, uint8_t first, uint8_t scan)
{
    if (mark.utf16 && first == 0 && scan == scan::ctrl_at)
        return true;
    if (mark.past)
        return false;
    static const uint8_t utf8[] = {0xEF, 0xBB, 0xBF}, utf16[] = {0xFF, 0xFE};
    const uint8_t* bytes = (mark.taken == 0 ? first : mark.lead) == 0xFF ? utf16 : utf8;
    size_t length = bytes == utf16 ? sizeof utf16 : sizeof utf8;
    if (first != bytes[mark.taken]) {
        mark.past = true;
        return false;
    }
    mark.lead = bytes[0];
    mark.past = ++mark.taken == length;
    mark.utf16 = mark.past && bytes == utf16;
    return true;
}

// Acts on one key; true when it ends the menu with `status`.
bool take_key(const Talk& talk, uint8_t option_count, int16_t default_option, Answer& answer,
              uint8_t first, uint8_t scan, int& status)
{
    bool after_cr = answer.after_cr, after_beyond = answer.after_beyond;
    answer.after_cr = answer.after_beyond = false;
    if (first == 0 || first == escape) {
        // Escape and the function keys act as in the box; any other key of
        // the box's tables is typed into the answer, and makes it wrong.
        KeyEffect effect = key_effect(first, scan, option_count, default_option, false);
        status = effect.value;
        if (effect.ends)
            return true;
        if (first == 0 && scan == scan::mouse_press) {
            read_key();  // a press means nothing here: its row and column go
            read_key();
        } else {
            type(answer, '?');
        }
        return false;
    }
    if (first == line_feed && after_cr)
        return false;
    if (first == enter || first == line_feed) {
        answer.after_cr = first == enter;
        status = answer_status(answer, option_count, default_option);
        if (status != wrong)
            return true;
        AnswerText text;
        end_line();
        say(talk.words.not_an_option, {trimmed(answer, text)}, {talk.first}, {talk.last});
        write_prompt(talk);
        answer.length = answer.dropped = 0;
        return false;
    }
    if (first == backspace || first == del) {
        if (answer.dropped > 0) {
            --answer.dropped;
        } else if (answer.length > 0) {
            --answer.length;
            write_text("\b \b");
        }
        return false;
    }
    if ((first == ctrl_d || first == ctrl_z) && nothing_typed(answer)) {
        status = 0;
        return true;
    }
    if (first >= 0x80 && first < 0xC0 && after_beyond) {
        answer.after_beyond = true;  // the rest of the character already shown
        return false;
    }
    answer.after_beyond = first >= 0x80;
    type(answer, first >= 0x20 && first < 0x7F ? static_cast<char>(first) : '?');
    return false;
}

}  // namespace

int answer_by_lines(const PopupLayout& popup, const ScriptSettings& settings, char* const* texts)
{
    char first[12], last[12];
    const Talk talk{words_for(user_locale()), digits(1, first), digits(popup.option_count, last)};
    write_plain_text(texts[0]);
    end_line();
    for (int k = 1; k <= popup.option_count; ++k) {
        char number[12];
        write_text(digits(k, number));
        write_text(". ");
        write_plain_text(texts[k]);
        end_line();
    }
    write_help(talk, settings, texts);
    write_prompt(talk);

    clock_seconds now = read_clock();
    clock_seconds deadline = deadline_after(now, settings.time_out);
    Answer answer{};
    Mark mark;
    for (;;) {
        // As in the box, the deadline first; but each key starts the wait
        // again, so that nobody is cut off while answering.
        if (settings.time_out.seconds != no_time_out && now >= deadline) {
            end_line();
            say(talk.words.time_up);
            end_line();
            return 0;
        }
        if (keys_ended()) {
            // An answer that the input ends without a line end (a file made
            // by `set /p =2 <nul`) is submitted all the same.
            int status = nothing_typed(answer)
                             ? wrong
                             : answer_status(answer, popup.option_count, settings.default_option);
            end_line();
            return status;
        }
        if (key_available()) {
            uint8_t first = read_key();
            uint8_t scan = first == 0 ? read_key() : 0;
            deadline = deadline_after(now, settings.time_out);
            int status = 0;
            if (!mark_key(mark, first, scan) &&
                take_key(talk, popup.option_count, settings.default_option, answer, first, scan,
                         status)) {
                end_line();
                return status;
            }
        }
        now = read_clock();
    }
}

#include <string>
#include <vector>

#include "cli/entry.h"
#include "cli/standard_output.h"
#include "fuzz/fuzz_text.h"
#include "input/clock.h"
#include "input/environment.h"
#include "input/keyboard.h"
#include "input/language.h"
#include "input/scan_codes.h"
#include "popup/popup_layout.h"
#include "screen/lines.h"
#include "screen/screen.h"

// The whole program over a screen smaller than every position the core can
// address, a scripted keyboard and a clock that steps as the script says.
// Checked: the status is what the key tables give; at every poll the bar is
// on the selected option and on nothing else, the choice is marked within
// that option's bar, the cursor is parked and the deadline is still ahead;
// drawing stays within the box's rows, and the loop touches only the
// options' interiors; every cell access follows a cursor move (a write may
// follow the read of its cell); a wrong call draws nothing.
//
// Input: screen rows, screen columns, 4 bytes of start time, argc, then the
// arguments each ending at a NUL, then the script. At each poll of the
// keyboard the script's next byte says what happens: F0h-FFh no key, the
// clock steps by one of `steps`; EFh the next byte is a key; any other byte
// is a key (0 with a scan code in the byte after). At the script's end the
// clock runs out.

namespace {

constexpr int time_out = 300;
constexpr int steps[16] = {0, 1, 1, 1, 2, 5, 30, 60, 100, 200, 299, 300, 1000, -1, -60, -1000};

// --- The screen: rows x cols cells. A run writes few of them, so a cell
// counts only where this run wrote it, and nothing is cleared between runs.

struct Cell {
    uint32_t character;
    uint8_t attribute;
};

int rows, cols;
uint32_t run;  // this run's number
Cell stored[256 * 256];
uint32_t written_in[256 * 256];  // the run that last wrote the cell
int touched[256 * 256];          // the cells this run wrote, in order
int touched_count;
uint8_t cursor_row, cursor_col;

Cell cell_at(int row, int col)
{
    int i = row * 256 + col;
    return written_in[i] == run ? stored[i] : Cell{};
}

bool screen_changed;    // since the bar was last checked
bool row_changed[256];  // likewise, by screen row

void write_cell(int row, int col, Cell cell)
{
    screen_changed = true;
    row_changed[row] = true;
    int i = row * 256 + col;
    if (written_in[i] != run) {
        written_in[i] = run;
        touched[touched_count++] = i;
    }
    stored[i] = cell;
}
int choice_row;     // where mark_choice put the choice
int box_attribute;  // as set_box_attribute took it; -1 before
enum class Last { none, cursor, read, write } last_call;

bool on_screen(int row, int col)
{
    return row < rows && col < cols;
}

// --- What the checks know of the call.

PopupLayout layout;  // as the entry computes it from the same arguments
bool valid_call;
bool drawn;  // the box and texts are done: the loop has begun
// The screen as the box and texts left it, kept like the screen itself.
Cell drawing[256 * 256];
uint32_t drawn_in[256 * 256];

Cell drawing_at(int row, int col)
{
    int i = row * 256 + col;
    return drawn_in[i] == run ? drawing[i] : Cell{};
}
std::string output;

// --- The keyboard and clock.

const uint8_t* script;
size_t script_left;
clock_seconds now, first_reading;
bool clock_read;
int key_bytes_due;  // read_key calls the loop may make now
uint8_t key[4];     // a key's bytes, or a mouse press's four
int key_length;
bool ending_key_read;  // the program must end without another poll

// The key tables as a user reads them: what the selection becomes, or the
// status the key ends the program with.
int selection;
int expected_status;

void press(uint8_t first, uint8_t scan)
{
    int n = layout.option_count;
    ending_key_read = true;
    if (first == 0x0D)
        expected_status = selection;
    else if (first == 0x1B)
        expected_status = -1;
    else if (first == 0 && scan >= scan::f1 && scan <= scan::f10 && scan - scan::f1 + 1 <= n)
        expected_status = scan - scan::f1 + 1;
    else
        ending_key_read = false;
    if (first >= '0' && first <= '9' && first - '0' + 1 <= n)
        selection = first - '0' + 1;
    if (first != 0)
        return;
    if (scan == scan::home || scan == scan::page_up)
        selection = 1;
    if (scan == scan::end || scan == scan::page_down)
        selection = n;
    if (scan == scan::up)
        selection = selection == 1 ? n : selection - 1;
    if (scan == scan::down)
        selection = selection == n ? 1 : selection + 1;
}

int next_script_byte()
{
    if (script_left == 0)
        return -1;
    --script_left;
    return *script++;
}

// Rows and columns of the interior of option rows: the only cells the loop may
// touch.
bool in_bar_cells(int row, int col)
{
    int k = (row - layout.top - 2) & 0xFF;
    int c = (col - layout.left - 1) & 0xFF;
    return k >= 1 && k <= layout.option_count && c < layout.width - 2;
}

// A press on an option's interior chooses it; anywhere else it does nothing.
void press_mouse(uint8_t row, uint8_t col)
{
    ending_key_read = in_bar_cells(row, col);
    if (ending_key_read)
        expected_status = (row - layout.top - 2) & 0xFF;
}

uint8_t script_byte_or_0()
{
    int byte = next_script_byte();
    return static_cast<uint8_t>(byte < 0 ? 0 : byte);
}

bool in_box_rows(int row)
{
    return ((row - layout.top) & 0xFF) <= layout.height;
}

uint8_t swapped(uint8_t attribute)
{
    return static_cast<uint8_t>(attribute << 4 | attribute >> 4);
}

// How an option row's interior compares with the drawing: unchanged, its
// attributes swapped, or (off the screen, or halves alike) both at once.
struct RowState {
    bool plain = true;
    bool toggled = true;
};

RowState row_state(int option)
{
    RowState state;
    int r = option_row(layout, option);
    for (int i = 0; r < rows && i < layout.width - 2; ++i) {
        int c = (layout.left + 1 + i) & 0xFF;
        if (c >= cols)
            continue;
        Cell shown = cell_at(r, c);
        Cell drawn_cell = drawing_at(r, c);
        state.plain = state.plain && shown.character == drawn_cell.character &&
                      shown.attribute == drawn_cell.attribute;
        state.toggled = state.toggled && shown.character == drawn_cell.character &&
                        shown.attribute == swapped(drawn_cell.attribute);
    }
    return state;
}

// The options that may show the bar: the screen is the drawing with that
// option's interior toggled and nothing else changed.
// Each option row's state as last looked at; rows written since, again.
RowState states[11];

bool bar_on(int option)
{
    int not_plain = 0;
    for (int k = 1; k <= layout.option_count; ++k) {
        int r = option_row(layout, k);
        if (row_changed[r]) {
            states[k] = row_state(k);
            row_changed[r] = false;
        }
        not_plain += !states[k].plain;
    }
    return states[option].toggled && not_plain - !states[option].plain == 0;
}

// The same screen with the same selection needs no second look.
int checked_selection;
bool bar_on_selection()
{
    if (screen_changed || checked_selection != selection) {
        if (!bar_on(selection))
            return false;
        screen_changed = false;
        checked_selection = selection;
    }
    return true;
}

// The loop starts with the clock reading after the texts are drawn.
void loop_begins()
{
    drawn = true;
    for (int k = 0; k < touched_count; ++k) {
        drawing[touched[k]] = stored[touched[k]];
        drawn_in[touched[k]] = run;
    }
}

}  // namespace

void set_cursor(int row, int col)
{
    cursor_row = static_cast<uint8_t>(row);
    cursor_col = static_cast<uint8_t>(col);
    last_call = Last::cursor;
}

bool screen_shows_colours()
{
    return true;
}

void set_box_attribute(int attribute)
{
    FUZZ_REQUIRE(valid_call && !drawn);
    box_attribute = attribute;
}

void put_cell(uint32_t character, int attribute)
{
    // Every write is at a cursor just set, or writes back the cell just read.
    FUZZ_REQUIRE(last_call == Last::cursor || last_call == Last::read);
    FUZZ_REQUIRE(valid_call && box_attribute == layout.attribute);
    FUZZ_REQUIRE(drawn ? in_bar_cells(cursor_row, cursor_col) : in_box_rows(cursor_row));
    last_call = Last::write;
    if (on_screen(cursor_row, cursor_col))
        write_cell(cursor_row, cursor_col, {character, static_cast<uint8_t>(attribute)});
}

void put_combining(const char*, int length)
{
    // Zero-width characters go with a character of a text just written.
    FUZZ_REQUIRE(last_call == Last::write && !drawn && length > 0);
}

// The settings that ask for these are never set here.
void screen_size(int& rows_now, int& cols_now)
{
    FUZZ_REQUIRE(false);
    rows_now = rows;
    cols_now = cols;
}

void feed_line_at_end()
{
    FUZZ_REQUIRE(false);
}

void mark_choice(int row, int col)
{
    FUZZ_REQUIRE(drawn && in_bar_cells(row & 0xFF, col & 0xFF));
    choice_row = row & 0xFF;
}

uint32_t get_cell()
{
    FUZZ_REQUIRE(last_call == Last::cursor);
    FUZZ_REQUIRE(drawn && in_bar_cells(cursor_row, cursor_col));
    last_call = Last::read;
    if (!on_screen(cursor_row, cursor_col))
        return 0x07000020;
    Cell cell = cell_at(cursor_row, cursor_col);
    return static_cast<uint32_t>(cell.attribute) << 24 | cell.character;
}

clock_seconds read_clock()
{
    FUZZ_REQUIRE(valid_call);
    if (!clock_read) {
        clock_read = true;
        first_reading = now;
        loop_begins();
    }
    return now;
}

bool keys_ended()
{
    return false;
}

bool key_available()
{
    // The top of a pass: the cursor parked, the bar on one option, the clock
    // short of the deadline.
    FUZZ_REQUIRE(drawn && !ending_key_read && key_bytes_due == 0);
    FUZZ_REQUIRE(cursor_row == 0 && cursor_col == 0);
    FUZZ_REQUIRE(now < first_reading + time_out);
    FUZZ_REQUIRE(bar_on_selection());
    FUZZ_REQUIRE(choice_row == option_row(layout, selection));
    int c = next_script_byte();
    if (c < 0) {
        now = first_reading + time_out;
        return false;
    }
    if (c >= 0xF0) {
        now += steps[c - 0xF0];
        return false;
    }
    if (c == 0xEF) {
        int literal = next_script_byte();
        c = literal < 0 ? 0 : literal;
    }
    key_length = 0;
    key[key_length++] = static_cast<uint8_t>(c);
    if (c == 0) {
        key[key_length++] = script_byte_or_0();
        if (key[1] == scan::mouse_press) {
            key[key_length++] = script_byte_or_0();
            key[key_length++] = script_byte_or_0();
        }
    }
    key_bytes_due = key_length;
    if (key_length == 4)
        press_mouse(key[2], key[3]);
    else
        press(key[0], key[1]);
    return true;
}

uint8_t read_key()
{
    FUZZ_REQUIRE(key_bytes_due > 0);
    return key[key_length - key_bytes_due--];
}

const char* environment_value(const char*)
{
    return nullptr;
}

void write_standard_output(const char* text)
{
    output += text;
}

// The box only: the line mode has a target of its own.
bool lines_needed()
{
    return false;
}

void write_lines(const char*, size_t)
{
    FUZZ_REQUIRE(false);
}

void write_words(const char*, size_t)
{
    FUZZ_REQUIRE(false);
}

bool screen_reader_running()
{
    return false;
}

const char* user_locale()
{
    return nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 7)
        return 0;
    rows = data[0] > 0 ? data[0] : 1;
    cols = data[1] > 0 ? data[1] : 1;
    ++run;
    touched_count = 0;
    screen_changed = true;
    for (bool& changed : row_changed)
        changed = true;
    int32_t start = static_cast<int32_t>(data[2] | data[3] << 8 | data[4] << 16 |
                                         static_cast<uint32_t>(data[5]) << 24);
    now = start / 4;  // far from the ends of the range: a reading plus 300 never wraps
    int argc = 1 + data[6] % 20;
    const uint8_t* p = data + 7;
    const uint8_t* end = data + size;

    std::vector<std::unique_ptr<char[]>> texts;
    std::vector<char*> argv;
    texts.emplace_back(new char[9]);
    memcpy(texts.back().get(), "pickmenu", 9);
    for (int i = 1; i < argc; ++i) {
        texts.push_back(fuzz_text(p, static_cast<size_t>(end - p)));
        size_t length = strlen(texts.back().get());
        p = p + length < end ? p + length + 1 : end;
    }
    for (auto& t : texts)
        argv.push_back(t.get());
    argv.push_back(nullptr);

    script = p;
    script_left = static_cast<size_t>(end - p);
    valid_call = argument_count_valid(argc);
    if (valid_call) {
        layout = PopupLayout{};
        compute_layout(layout, argc, argv.data());
    }
    drawn = clock_read = ending_key_read = false;
    selection = 1;
    key_bytes_due = 0;
    last_call = Last::none;
    cursor_row = cursor_col = 0;
    choice_row = -1;
    box_attribute = -1;
    output.clear();

    int status = pickmenu_main(argc, argv.data());

    if (!valid_call) {
        FUZZ_REQUIRE(status == -2 && !output.empty());
        return 0;
    }
    FUZZ_REQUIRE(output.empty());
    FUZZ_REQUIRE(cursor_row == 0 && cursor_col == 0 && key_bytes_due == 0);
    if (status == 0) {
        FUZZ_REQUIRE(!ending_key_read && now >= first_reading + time_out);
        return 0;
    }
    FUZZ_REQUIRE(ending_key_read && status == expected_status && bar_on(selection));
    return 0;
}

// PICKMENU.COM in DOSBox. Batch files run it the way users do: PUSHKEYS
// types the keys ahead, IF ERRORLEVEL reads the exit code, and SCREEN saves
// the text screen from video memory, filled with a known pattern before
// every run so that a cell written outside the box shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/key_cases.h"
#include "tests/pictures.h"
#include "tests/usage_text.h"
#include "tests/utf8_to_cp437.h"

namespace {

namespace fs = std::filesystem;

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;
constexpr uint8_t box_attribute = 0x1E;
constexpr uint8_t bar_attribute = 0xE1;

struct Cell {
    uint8_t character;
    uint8_t attribute;
};

bool operator==(const Cell& a, const Cell& b)
{
    return a.character == b.character && a.attribute == b.attribute;
}

struct Screen {
    Cell cells[screen_rows][screen_cols];
    int cursor_row;
    int cursor_col;
};

// What SCREEN FILL leaves; keep in step with screen_tool.cpp.
Screen pattern_screen()
{
    Screen screen{};
    for (int i = 0; i < screen_rows * screen_cols; ++i)
        screen.cells[i / screen_cols][i % screen_cols] = {
            static_cast<uint8_t>(0x21 + i % 94), static_cast<uint8_t>(0x07 | (i / 80 % 7) << 4)};
    screen.cursor_row = 24;
    screen.cursor_col = 0;
    return screen;
}

// The BIOS finds cell (row, col) of page 0 at row * 80 + col from the
// page's start, also for a column beyond 79: column 255 of row r shows at
// row r + 3, column 15. Rows beyond the page are not on the screen.
Cell* bios_cell(Screen& screen, int row, int col)
{
    int index = (row & 0xFF) * screen_cols + (col & 0xFF);
    if (index >= screen_rows * screen_cols)
        return nullptr;
    return &screen.cells[index / screen_cols][index % screen_cols];
}

// A row of cells in a picture of the box: UTF-8 text from
// (row, col) on, the columns wrapping after 255.
struct Painted {
    int row;
    int col;
    std::string text;
};

// A worked picture's rows as runs of the cells the box draws.
std::vector<Painted> painted_rows(const WorkedPicture& picture)
{
    std::vector<Painted> rows;
    for (size_t i = 0; i < picture.rows.size(); ++i) {
        int row = picture.top + static_cast<int>(i);
        int col = picture.left;
        Painted run{row, col, ""};
        for (const std::string& glyph : picture.rows[i]) {
            ++col;
            if (glyph != "~") {
                run.text += glyph;
                continue;
            }
            if (!run.text.empty())
                rows.push_back(run);
            run = {row, col, ""};
        }
        if (!run.text.empty())
            rows.push_back(run);
    }
    return rows;
}

void paint(Screen& screen, const Painted& painted, uint8_t attribute)
{
    std::string bytes = painted.text;
    utf8_to_cp437(bytes.data());
    for (size_t i = 0; i < std::strlen(bytes.c_str()); ++i)
        if (Cell* cell = bios_cell(screen, painted.row, painted.col + static_cast<int>(i)))
            *cell = {static_cast<uint8_t>(bytes[i]), attribute};
}

// The highlight bar: `count` cells with their attribute halves exchanged.
void swap_attributes(Screen& screen, int row, int col, int count)
{
    for (int i = 0; i < count; ++i)
        if (Cell* cell = bios_cell(screen, row, col + i))
            cell->attribute = static_cast<uint8_t>(cell->attribute << 4 | cell->attribute >> 4);
}

std::string describe(const Cell& cell)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X/%02X", cell.character, cell.attribute);
    return text;
}

// One line for each cell that differs (character/attribute in hex), and
// one for the cursor; empty when the screens agree.
std::string differences(const Screen& expected, const Screen& actual)
{
    std::ostringstream out;
    int shown = 0;
    for (int row = 0; row < screen_rows; ++row)
        for (int col = 0; col < screen_cols; ++col) {
            const Cell& want = expected.cells[row][col];
            const Cell& got = actual.cells[row][col];
            if (want == got || ++shown > 20)
                continue;
            out << "row " << row << ", col " << col << ": expected " << describe(want) << ", got "
                << describe(got) << '\n';
        }
    if (shown > 20)
        out << "... " << shown - 20 << " more cells differ\n";
    if (expected.cursor_row != actual.cursor_row || expected.cursor_col != actual.cursor_col)
        out << "cursor: expected " << expected.cursor_row << ',' << expected.cursor_col << ", got "
            << actual.cursor_row << ',' << actual.cursor_col << '\n';
    return out.str();
}

// The characters of `length` cells from (row, col), as they are.
std::string text_at(const Screen& screen, int row, int col, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(screen.cells[row][col + i].character);
    return text;
}

// Keystrokes for PUSHKEYS: scan code and character of the BIOS, named as
// in tests/key_cases.txt.
namespace key {
const uint16_t enter = pc_key("Enter");
const uint16_t escape = pc_key("Escape");
const uint16_t up = pc_key("Up");
const uint16_t down = pc_key("Down");
const uint16_t end = pc_key("End");
const uint16_t grey_down = pc_key("Down") | 0xE0;  // the cursor block's own Down key
const uint16_t backspace = pc_key("Backspace");
const uint16_t ctrl_z = 0x2C1A;

uint16_t f(int k)
{
    return pc_key("F" + std::to_string(k));
}

uint16_t digit(int d)
{
    return pc_key(std::to_string(d));
}
}  // namespace key

// One DOSBox run: a folder mounted as C: with the programs and a
// batch file that the cases fill before it runs once.
class DosSession {
public:
    explicit DosSession(const std::string& name) : folder_(fs::path(DOSBOX_WORK_DIR) / name) {}

    void add(const std::string& line) { batch_ += line + "\r\n"; }

    // A run as a batch file makes it: the screen filled with the pattern,
    // the keys typed ahead, PICKMENU with `tail` as its command tail, then
    // the exit code recorded in NAME.EL and the screen saved in NAME.SCR.
    void add_menu_run(const std::string& name, const std::string& tail,
                      const std::vector<uint16_t>& keys)
    {
        add("SCREEN FILL");
        add_keys(name, keys);
        add("PICKMENU " + tail);
        add_exit_code_record(name);
        add("SCREEN SAVE " + name + ".SCR");
    }

    // PUSHKEYS with `keys`; NAME.KEY tells whether it typed them all.
    void add_keys(const std::string& name, const std::vector<uint16_t>& keys)
    {
        std::string push = "PUSHKEYS";
        for (uint16_t word : keys) {
            char hex[8];
            std::snprintf(hex, sizeof hex, " %04X", word);
            push += hex;
        }
        add(push);
        add("IF ERRORLEVEL 1 ECHO not typed>" + name + ".KEY");
    }

    // A file to go onto C: beside the programs, unchanged.
    void copy_in(const fs::path& file) { copied_in_.push_back(file); }

    // A file made on C: with these bytes, before the run.
    void add_file(const std::string& name, const std::string& bytes)
    {
        made_.push_back({name, bytes});
    }

    // A redirection on a line opens its file even where IF turns the line
    // down, so every threshold appends, and the last line of NAME.EL is the
    // exit code. Codes from 12 to 253 read as 11.
    void add_exit_code_record(const std::string& name)
    {
        for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 254, 255})
            add("IF ERRORLEVEL " + std::to_string(code) + " ECHO " + std::to_string(code) + ">>" +
                name + ".EL");
    }

    // Starts DOSBox headless on the batch file; false if it did not end by
    // itself in time (a menu that never ends waits 300 s).
    bool run()
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "c");
        for (const char* program : {"PICKMENU.COM", "PUSHKEYS.COM", "SCREEN.COM", "FASTCLK.COM",
                                    "MOUSE.COM", "MEMORY.COM"})
            fs::copy_file(fs::path(DOS_PROGRAM_DIR) / program, folder_ / "c" / program);
        for (const fs::path& file : copied_in_)
            fs::copy_file(file, folder_ / "c" / file.filename());
        for (const auto& [name, bytes] : made_)
            write(folder_ / "c" / name, bytes);
        write(folder_ / "c" / "RUN.BAT", "@ECHO OFF\r\n" + batch_);
        write(folder_ / "dosbox.conf", "[sdl]\nfullscreen=false\noutput=surface\n"
                                       "[dosbox]\nmachine=svga_s3\nmemsize=4\n"
                                       "[cpu]\ncore=normal\ncycles=max\n"
                                       "[mixer]\nnosound=true\n"
                                       "[speaker]\npcspeaker=false\n"
                                       "[dos]\nkeyboardlayout=none\n"
                                       "[autoexec]\n");
        std::string folder = folder_.string();
        std::string command = "cd '" + folder + "' && HOME='" + folder +
                              "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -k 5 120 '" +
                              DOSBOX_EXECUTABLE +
                              "' -conf dosbox.conf c/RUN.BAT -exit >dosbox.log 2>&1 </dev/null";
        return std::system(command.c_str()) == 0;
    }

    // A file that the batch file wrote; empty if there is none.
    std::string file(const std::string& name) const
    {
        std::ifstream in(folder_ / "c" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // -1 if the run left no exit code.
    int exit_code(const std::string& name) const
    {
        std::istringstream lines(file(name + ".EL"));
        int code = -1;
        for (int value; lines >> value;)
            code = value;
        return code;
    }

    // NAME.KEY is made either way (see add_exit_code_record); only its text tells.
    bool keys_typed(const std::string& name) const { return file(name + ".KEY").empty(); }

    bool screen(const std::string& name, Screen& screen) const
    {
        std::string bytes = file(name + ".SCR");
        if (bytes.size() != screen_rows * screen_cols * 2 + 2)
            return false;
        for (int i = 0; i < screen_rows * screen_cols; ++i)
            screen.cells[i / screen_cols][i % screen_cols] = {
                static_cast<uint8_t>(bytes[2 * i]), static_cast<uint8_t>(bytes[2 * i + 1])};
        screen.cursor_row = static_cast<uint8_t>(bytes[4000]);
        screen.cursor_col = static_cast<uint8_t>(bytes[4001]);
        return true;
    }

private:
    static void write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder_;
    std::string batch_;
    std::vector<fs::path> copied_in_;
    std::vector<std::pair<std::string, std::string>> made_;
};

// ---------------------------------------------------------------------------
// The box at several places and in several colours, with the bar on the
// option that the keys leave it on.

struct Bar {
    int row;
    int col;
    int cells;
};

struct DrawingExample {
    const char* name;  // at most 8 letters: names the files of its run
    std::string tail;
    std::vector<uint16_t> keys;
    int exit_code;
    uint8_t attribute;
    std::vector<Painted> box;
    Bar bar;
};

// A worked picture as the menu first shows it, left by Escape.
DrawingExample worked(const char* name, const char* picture_name)
{
    const WorkedPicture& picture = worked_picture(picture_name);
    return {name,
            picture.command_line,
            {key::escape},
            255,
            static_cast<uint8_t>(picture.attribute),
            painted_rows(picture),
            {picture.bar_row, picture.bar_col, picture.bar_cells}};
}

const std::vector<Painted> go_a_b_box = painted_rows(worked_picture("GoAB"));

const DrawingExample drawing_examples[] = {
    worked("TYPICAL", "Typical"),
    worked("MENU", "MenuYesNo"),
    worked("GO", "GoAB"),
    worked("TITLE", "OddWidth"),
    worked("WRAPCOL", "LeftBorderOnColumn255"),
    worked("WRAPROW", "TopOnRow254"),
    // The bar moves on and option 1 gets the box's attribute back.
    {"ATTR1F", "12 40 1 15 Go A B", {key::down, key::escape}, 255, 0x1F, go_a_b_box, {13, 38, 5}},
    // Equal halves: the bar does not show, the keys still work.
    {"ATTR77", "12 40 7 7 Go A B", {key::down, key::enter}, 2, 0x77, go_a_b_box, {13, 38, 5}},
};

const Screen expected_screen(const DrawingExample& example)
{
    Screen screen = pattern_screen();
    for (const Painted& painted : example.box)
        paint(screen, painted, example.attribute);
    swap_attributes(screen, example.bar.row, example.bar.col, example.bar.cells);
    screen.cursor_row = 0;
    screen.cursor_col = 0;
    return screen;
}

// The typical run, as a batch file would branch on the choice.
const char* const pick_one_batch[] = {
    "SCREEN FILL",
    "PUSHKEYS 5000 1C0D",
    "PICKMENU 12 40 1 14 \"Pick one\" Alpha Beta Gamma",
    "IF ERRORLEVEL 255 GOTO ESCAPED",
    "IF ERRORLEVEL 4 GOTO OTHER",
    "IF ERRORLEVEL 3 GOTO GAMMA",
    "IF ERRORLEVEL 2 GOTO BETA",
    "IF ERRORLEVEL 1 GOTO ALPHA",
    ":OTHER",
    "ECHO other>BRANCH.TXT",
    "GOTO PICKED",
    ":ESCAPED",
    "ECHO escaped>BRANCH.TXT",
    "GOTO PICKED",
    ":ALPHA",
    "ECHO Alpha>BRANCH.TXT",
    "GOTO PICKED",
    ":BETA",
    "ECHO Beta>BRANCH.TXT",
    "GOTO PICKED",
    ":GAMMA",
    "ECHO Gamma>BRANCH.TXT",
    ":PICKED",
    "SCREEN SAVE PICKONE.SCR",
};

const DosSession& drawing_session()
{
    static const DosSession session = [] {
        DosSession dos("drawing");
        for (const DrawingExample& example : drawing_examples)
            dos.add_menu_run(example.name, example.tail, example.keys);
        for (const char* line : pick_one_batch)
            dos.add(line);
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class Drawing : public ::testing::TestWithParam<DrawingExample> {};

TEST_P(Drawing, LeavesTheScreenAsTheExampleGivesIt)
{
    const DrawingExample& example = GetParam();
    const DosSession& dos = drawing_session();
    ASSERT_TRUE(dos.keys_typed(example.name));
    EXPECT_EQ(dos.exit_code(example.name), example.exit_code);
    Screen screen{};
    ASSERT_TRUE(dos.screen(example.name, screen));
    std::string wrong = differences(expected_screen(example), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Examples, Drawing, ::testing::ValuesIn(drawing_examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchFile, BranchesOnTheChoiceOfBeta)
{
    const DosSession& dos = drawing_session();
    EXPECT_EQ(dos.file("BRANCH.TXT"), "Beta\r\n");
    DrawingExample pick_one = worked("PICKONE", "Typical");
    pick_one.bar.row += 1;  // on Beta
    Screen screen{};
    ASSERT_TRUE(dos.screen("PICKONE", screen));
    std::string wrong = differences(expected_screen(pick_one), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

// ---------------------------------------------------------------------------
// Keys and exit codes.

struct Menu {
    const char* tail;
    int top;
    int left;
    int width;
    int option_count;
};

const Menu two = {"12 40 1 14 Two Yes No", 9, 37, 7, 2};
const Menu three = {"12 40 1 14 \"Pick one\" Alpha Beta Gamma", 9, 34, 12, 3};
const Menu four = {"12 40 1 14 Four A B C D", 8, 36, 8, 4};
const Menu ten = {"12 40 1 14 Ten 1 2 3 4 5 6 7 8 9 10", 5, 37, 7, 10};

const Menu* menu_of(int options)
{
    for (const Menu* menu : {&two, &three, &four, &ten})
        if (menu->option_count == options)
            return menu;
    throw std::invalid_argument("no DOS menu of " + std::to_string(options) + " options");
}

// The one table of what the keys do (tests/key_cases.txt), then what only a
// PC keyboard can send.
struct DosKeyCase {
    std::string name;
    const Menu* menu;
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_option;  // where the bar is left
};

std::vector<DosKeyCase> dos_key_cases()
{
    std::vector<DosKeyCase> cases;
    for (const KeyCase& c : key_cases()) {
        std::vector<uint16_t> keys;
        for (const std::string& name : c.keys)
            keys.push_back(pc_key(name));
        cases.push_back(
            {"Line" + std::to_string(c.line), menu_of(c.options), keys, c.exit_code, c.bar});
    }
    cases.push_back({"CursorBlockDownMovesTheBar", &three, {key::grey_down, key::enter}, 2, 2});
    return cases;
}

const std::vector<DosKeyCase>& all_key_cases()
{
    static const std::vector<DosKeyCase> cases = dos_key_cases();
    return cases;
}

std::string run_name(const char* prefix, size_t index)
{
    return prefix + std::to_string(index);
}

const DosSession& keys_session()
{
    static const DosSession session = [] {
        DosSession dos("keys");
        for (size_t i = 0; i < all_key_cases().size(); ++i)
            dos.add_menu_run(run_name("K", i), all_key_cases()[i].menu->tail,
                             all_key_cases()[i].keys);
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

// One letter per option row: '#' shows the bar on every cell between the
// borders, '-' shows the box's attribute on all of them, '?' a mixture.
std::string bar_rows(const Screen& screen, const Menu& menu)
{
    std::string rows;
    for (int k = 1; k <= menu.option_count; ++k) {
        int bar = 0;
        int plain = 0;
        for (int col = menu.left + 1; col < menu.left + menu.width - 1; ++col) {
            uint8_t attribute = screen.cells[menu.top + 2 + k][col].attribute;
            bar += attribute == bar_attribute;
            plain += attribute == box_attribute;
        }
        rows += bar == menu.width - 2 ? '#' : plain == menu.width - 2 ? '-' : '?';
    }
    return rows;
}

class Keys : public ::testing::TestWithParam<size_t> {};

// The run ended with `exit_code`, the bar on `bar_option` alone and the
// cursor parked at the top-left corner.
void expect_menu_end(const DosSession& dos, const std::string& name, const Menu& menu,
                     int exit_code, int bar_option)
{
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), exit_code);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string expected(static_cast<size_t>(menu.option_count), '-');
    expected[static_cast<size_t>(bar_option - 1)] = '#';
    EXPECT_EQ(bar_rows(screen, menu), expected);
    EXPECT_EQ(screen.cursor_row, 0);
    EXPECT_EQ(screen.cursor_col, 0);
}

TEST_P(Keys, EndWithTheirExitCodeAndLeaveTheBar)
{
    const DosKeyCase& key_case = all_key_cases()[GetParam()];
    expect_menu_end(keys_session(), run_name("K", GetParam()), *key_case.menu, key_case.exit_code,
                    key_case.bar_option);
}

INSTANTIATE_TEST_SUITE_P(Cases, Keys, ::testing::Range(size_t{0}, all_key_cases().size()),
                         [](const auto& info) { return all_key_cases()[info.param].name; });

// ---------------------------------------------------------------------------
// The time-out, with FASTCLK's clock running fast from 23:58:00: the first
// wait runs on past 24:00 as DOSBox tells it.

struct TimeOutCase {
    const char* name;
    std::vector<uint16_t> keys;
    int bar_option;
};

const TimeOutCase time_out_cases[] = {
    {"PastMidnight", {}, 1},
    {"KeysDoNotExtendTheWait", {key::down, key::up, key::down}, 2},
};

const DosSession& time_out_session()
{
    static const DosSession session = [] {
        DosSession dos("timeout");
        dos.add("FASTCLK");
        for (size_t i = 0; i < std::size(time_out_cases); ++i)
            dos.add_menu_run(run_name("T", i), three.tail, time_out_cases[i].keys);
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class TimeOut : public ::testing::TestWithParam<size_t> {};

TEST_P(TimeOut, EndsWithExitCode0)
{
    expect_menu_end(time_out_session(), run_name("T", GetParam()), three, 0,
                    time_out_cases[GetParam()].bar_option);
}

INSTANTIATE_TEST_SUITE_P(Waits, TimeOut, ::testing::Range(size_t{0}, std::size(time_out_cases)),
                         [](const auto& info) {
                             return std::string(time_out_cases[info.param].name);
                         });

// ---------------------------------------------------------------------------
// The option the bar starts on and the time-out's length, set with SET in
// the batch file; on the real clock, so the time-outs are short.

struct SettingsCase {
    const char* name;
    std::vector<const char*> sets;  // SET lines before the run, the last run's cleared
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_option;
};

const SettingsCase settings_cases[] = {
    {"Default2", {"PICKMENU_DEFAULT=2"}, {key::enter}, 2, 2},
    {"Default3UpMoves", {"PICKMENU_DEFAULT=3"}, {key::up, key::enter}, 2, 2},
    {"Default3F1Chooses", {"PICKMENU_DEFAULT=3"}, {key::f(1)}, 1, 3},
    {"DefaultBeyondTheCount", {"PICKMENU_DEFAULT=4"}, {key::enter}, 1, 1},
    {"DefaultNotANumber", {"PICKMENU_DEFAULT=two"}, {key::enter}, 1, 1},
    {"TimeOut1OnTheDefault", {"PICKMENU_DEFAULT=3", "PICKMENU_TIMEOUT=1"}, {}, 0, 3},
    {"TimeOut2KeysDoNotExtendIt", {"PICKMENU_TIMEOUT=2"}, {key::down}, 0, 2},
    {"TimeOut0KeysStillChoose", {"PICKMENU_TIMEOUT=0"}, {key::down, key::enter}, 2, 2},
    {"UnsetAgain", {}, {key::enter}, 1, 1},
};

const DosSession& settings_session()
{
    static const DosSession session = [] {
        DosSession dos("settings");
        for (size_t i = 0; i < std::size(settings_cases); ++i) {
            dos.add("SET PICKMENU_DEFAULT=");
            dos.add("SET PICKMENU_TIMEOUT=");
            for (const char* set : settings_cases[i].sets)
                dos.add(std::string("SET ") + set);
            dos.add_menu_run(run_name("S", i), three.tail, settings_cases[i].keys);
        }
        // Keys from a file come without a rest between them: 301 Downs take
        // well under the three seconds, where a tick's rest after each would
        // take sixteen. At the file's end the menu rests until its time-out.
        fs::create_directories(DOSBOX_WORK_DIR);
        fs::path downs = fs::path(DOSBOX_WORK_DIR) / "DOWNS.IN";
        std::string bytes;
        for (int k = 0; k < 301; ++k)
            bytes += pc_key_bytes("Down");
        std::ofstream(downs, std::ios::binary) << bytes + "\r";
        std::ofstream(fs::path(DOSBOX_WORK_DIR) / "DOWN.IN", std::ios::binary)
            << pc_key_bytes("Down");
        dos.copy_in(downs);
        dos.copy_in(fs::path(DOSBOX_WORK_DIR) / "DOWN.IN");
        dos.add("SET PICKMENU_DEFAULT=");
        dos.add("SET PICKMENU_TIMEOUT=3");
        for (const char* name : {"DOWNS", "DOWN"}) {
            dos.add("SCREEN FILL");
            dos.add(std::string("PICKMENU ") + three.tail + " <" + name + ".IN");
            dos.add_exit_code_record(name);
            dos.add(std::string("SCREEN SAVE ") + name + ".SCR");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class Settings : public ::testing::TestWithParam<size_t> {};

TEST_P(Settings, EndWithTheirExitCodeAndLeaveTheBar)
{
    const SettingsCase& c = settings_cases[GetParam()];
    expect_menu_end(settings_session(), run_name("S", GetParam()), three, c.exit_code,
                    c.bar_option);
}

TEST(KeysFromAFile, AreReadWithoutARestBetweenThem)
{
    expect_menu_end(settings_session(), "DOWNS", three, 2, 2);
    expect_menu_end(settings_session(), "DOWN", three, 0, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, Settings, ::testing::Range(size_t{0}, std::size(settings_cases)),
                         [](const auto& info) {
                             return std::string(settings_cases[info.param].name);
                         });

// ---------------------------------------------------------------------------
// The example batch file as it is shipped, on every branch. The shell drops
// the redirection of a line that CALLs a batch file or names it, so COMMAND /C
// runs it, with its output in NAME.TXT.

struct ExampleCase {
    const char* name;
    std::vector<uint16_t> keys;
    const char* printed;
};

const ExampleCase example_cases[] = {
    {"EnterChoosesLetters", {key::enter}, "Letters chosen."},
    {"DownEnterChoosesSums", {key::down, key::enter}, "Sums chosen."},
    {"F3ChoosesGames", {key::f(3)}, "Games chosen."},
    {"EndEnterChoosesGames", {key::end, key::enter}, "Games chosen."},
    {"EscapeCancels", {key::escape}, "Cancelled."},
};

// Last in its run: FASTCLK cannot be undone.
const ExampleCase example_time_out = {"NobodyChooses", {}, "Nobody chose within five minutes."};

// Runs `batch` with each case's keys typed ahead, as NAME0, NAME1 ... for
// `prefix` NAME, its output in NAME0.TXT and so on; then, the clock sped up,
// with no key, as NAMETIME.
template <size_t N>
DosSession run_example(const char* folder, const std::string& batch, const std::string& prefix,
                       const ExampleCase (&cases)[N], const ExampleCase& time_out)
{
    DosSession dos(folder);
    dos.copy_in(fs::path(EXAMPLES_DIR) / batch);
    auto add_example_run = [&](const std::string& name, const ExampleCase& example) {
        dos.add_keys(name, example.keys);
        dos.add("COMMAND /C " + batch + " >" + name + ".TXT");
    };
    for (size_t i = 0; i < N; ++i)
        add_example_run(run_name(prefix.c_str(), i), cases[i]);
    dos.add("FASTCLK");
    add_example_run(prefix + "TIME", time_out);
    EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
    return dos;
}

const DosSession& example_session()
{
    static const DosSession session =
        run_example("example", "MENU.BAT", "E", example_cases, example_time_out);
    return session;
}

// The new shell starts with echo on, so the example's ECHO OFF shows before
// it takes effect; the example's own output is all that follows it.
void expect_printed(const DosSession& dos, const std::string& name, const ExampleCase& example)
{
    ASSERT_TRUE(dos.keys_typed(name));
    std::string output = dos.file(name + ".TXT");
    size_t echo_off = output.find("ECHO OFF");
    ASSERT_NE(echo_off, std::string::npos) << output;
    size_t line_end = output.find('\n', echo_off);
    ASSERT_NE(line_end, std::string::npos) << output;
    EXPECT_EQ(output.substr(line_end + 1), std::string(example.printed) + "\r\n");
}

class ExampleBatchFile : public ::testing::TestWithParam<size_t> {};

TEST_P(ExampleBatchFile, PrintsWhatWasChosen)
{
    expect_printed(example_session(), run_name("E", GetParam()), example_cases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Branches, ExampleBatchFile,
                         ::testing::Range(size_t{0}, std::size(example_cases)),
                         [](const auto& info) {
                             return std::string(example_cases[info.param].name);
                         });

TEST(ExampleBatchFileTimeOut, PrintsThatNobodyChose)
{
    expect_printed(example_session(), "ETIME", example_time_out);
}

// ---------------------------------------------------------------------------
// The example with a default and a 10-second time-out, on every way it ends.

const ExampleCase timed_cases[] = {
    {"EnterTakesTheDefault", {key::enter}, "Sums chosen."},
    {"UpEnterChoosesLetters", {key::up, key::enter}, "Letters chosen."},
    {"F3ChoosesGames", {key::f(3)}, "Games chosen."},
    {"EscapeCancels", {key::escape}, "Cancelled."},
};

// Last in its run: FASTCLK cannot be undone.
const ExampleCase timed_time_out = {
    "NobodyChooses", {}, "Nobody chose: Sums, as the default.\r\nSums chosen."};

const DosSession& timed_example_session()
{
    static const DosSession session =
        run_example("timed", "TIMED.BAT", "D", timed_cases, timed_time_out);
    return session;
}

class TimedExampleBatchFile : public ::testing::TestWithParam<size_t> {};

TEST_P(TimedExampleBatchFile, PrintsWhatWasChosen)
{
    expect_printed(timed_example_session(), run_name("D", GetParam()), timed_cases[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Branches, TimedExampleBatchFile,
                         ::testing::Range(size_t{0}, std::size(timed_cases)), [](const auto& info) {
                             return std::string(timed_cases[info.param].name);
                         });

TEST(TimedExampleBatchFileTimeOut, TakesTheDefault)
{
    expect_printed(timed_example_session(), "DTIME", timed_time_out);
}

// ---------------------------------------------------------------------------
// The command line: its count, and how the command tail is split.

struct WrongCall {
    const char* name;
    const char* tail;
};

const WrongCall wrong_calls[] = {
    {"NoArguments", ""},
    {"OneOptionOnly", "12 40 1 14 Title Only"},
    {"ElevenOptions", "12 40 1 14 T 1 2 3 4 5 6 7 8 9 10 11"},
};

// A tail with the texts that it gives. End and Enter end each run, so the
// exit code is the number of options. The box is centred on row 12,
// column 40, which also shows how its first two numbers were read.
struct QuotingCase {
    const char* name;
    const char* tail;
    std::vector<std::string> texts;  // the title, then the options
};

const QuotingCase quoting_cases[] = {
    {"BlanksInQuotesAndAnEmptyText",
     "12 40 1 14 \"Two  words\" \"a b\" \"\"",
     {"Two  words", "a b", ""}},
    {"BackslashesBeforeQuotes",
     "12 40 1 14 x\\\"y a\\\\\"b c\" \\\\\\\"q c:\\dir\\ \"un\"quo\"ted\" \"x\"\"y\"",
     {"x\"y", "a\\b c", "\\\"q", "c:\\dir\\", "unquoted", "xy"}},
    {"NumbersInQuotesAndAQuoteLeftOpen",
     "\" 12\" 40abc 1 14 Title A \"open quote",
     {"Title", "A", "open quote"}},
    {"TabsSeparate", "12\t40\t1\t14\tTabs\tA\tB", {"Tabs", "A", "B"}},
};

const DosSession& command_line_session()
{
    static const DosSession session = [] {
        DosSession dos("cmdline");
        for (size_t i = 0; i < std::size(wrong_calls); ++i) {
            std::string name = run_name("U", i);
            dos.add_menu_run(name, std::string(wrong_calls[i].tail) + " >" + name + ".OUT", {});
        }
        for (size_t i = 0; i < std::size(quoting_cases); ++i)
            dos.add_menu_run(run_name("Q", i), quoting_cases[i].tail, {key::end, key::enter});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class WrongCount : public ::testing::TestWithParam<size_t> {};

TEST_P(WrongCount, WritesTheUsageTextAndDrawsNothing)
{
    const DosSession& dos = command_line_session();
    std::string name = run_name("U", GetParam());
    EXPECT_EQ(dos.exit_code(name), 254);
    std::string output = dos.file(name + ".OUT");
    EXPECT_EQ(output, usage_text("\r\n"));
    EXPECT_EQ(output.size(), 117u);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string wrong = differences(pattern_screen(), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Calls, WrongCount, ::testing::Range(size_t{0}, std::size(wrong_calls)),
                         [](const auto& info) {
                             return std::string(wrong_calls[info.param].name);
                         });

class Quoting : public ::testing::TestWithParam<size_t> {};

TEST_P(Quoting, SplitsTheTailIntoTheseTexts)
{
    const QuotingCase& quoting = quoting_cases[GetParam()];
    const DosSession& dos = command_line_session();
    std::string name = run_name("Q", GetParam());
    int option_count = static_cast<int>(quoting.texts.size()) - 1;
    EXPECT_EQ(dos.exit_code(name), option_count);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    int title_row = 12 - (option_count + 4) / 2 + 1;
    for (size_t i = 0; i < quoting.texts.size(); ++i) {
        const std::string& text = quoting.texts[i];
        int row = title_row + (i == 0 ? 0 : 1 + static_cast<int>(i));
        int length = static_cast<int>(text.size());
        int col = 40 - length / 2;
        // The text, with a blank on either side of it.
        EXPECT_EQ(text_at(screen, row, col - 1, length + 2), " " + text + " ")
            << "text " << i << " on row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Tails, Quoting, ::testing::Range(size_t{0}, std::size(quoting_cases)),
                         [](const auto& info) {
                             return std::string(quoting_cases[info.param].name);
                         });

// ---------------------------------------------------------------------------
// The mouse driver's pointer over the box. DOSBox's driver draws it by
// changing the attribute of the cell under it and puts back the cell it
// saved when the pointer is hidden or moves.

struct MouseCase {
    const char* name;
    int row;
    int col;
    std::vector<uint16_t> keys;
    int exit_code;
    int bar_row;
};

const MouseCase mouse_cases[] = {
    {"DrawnOverThePointer", 12, 40, {key::escape}, 255, 12},
    {"BarMovedUnderThePointer", 13, 40, {key::down, key::escape}, 255, 13},
};

// The pointer as DOSBox's driver draws it over a cell, with its masks.
uint8_t under_pointer(uint8_t attribute)
{
    return static_cast<uint8_t>((attribute & 0x77) ^ 0x77);
}

Screen go_a_b_screen(int bar_row)
{
    DrawingExample go = worked("GO", "GoAB");
    go.bar = {bar_row, 38, 5};
    return expected_screen(go);
}

const DosSession& mouse_session()
{
    static const DosSession session = [] {
        DosSession dos("mouse");
        for (size_t i = 0; i < std::size(mouse_cases); ++i) {
            const MouseCase& c = mouse_cases[i];
            std::string name = run_name("M", i);
            dos.add("SCREEN FILL");
            dos.add("MOUSE SHOW " + std::to_string(c.row) + " " + std::to_string(c.col));
            dos.add_keys(name, c.keys);
            dos.add("PICKMENU 12 40 1 14 Go A B");
            dos.add_exit_code_record(name);
            dos.add("SCREEN SAVE " + name + "S.SCR");
            dos.add("MOUSE HIDE");
            dos.add("SCREEN SAVE " + name + ".SCR");
        }
        // Last: the driver is gone for good.
        dos.add("MOUSE OFF");
        dos.add_menu_run("NODRIVER", "12 40 1 14 Go A B", {key::down, key::enter});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class MousePointer : public ::testing::TestWithParam<size_t> {};

// While the menu waits and after it, the pointer shows over the box as it
// is; hidden, it gives back the box's own cell.
TEST_P(MousePointer, NeverPutsBackACellFromBeforeTheBox)
{
    const MouseCase& c = mouse_cases[GetParam()];
    const DosSession& dos = mouse_session();
    std::string name = run_name("M", GetParam());
    ASSERT_TRUE(dos.keys_typed(name));
    EXPECT_EQ(dos.exit_code(name), c.exit_code);
    Screen expected = go_a_b_screen(c.bar_row);
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    std::string wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << "pointer hidden:\n" << wrong;

    Cell& pointer = expected.cells[c.row][c.col];
    pointer.attribute = under_pointer(pointer.attribute);
    ASSERT_TRUE(dos.screen(name + "S", screen));
    wrong = differences(expected, screen);
    EXPECT_TRUE(wrong.empty()) << "pointer shown:\n" << wrong;
}

INSTANTIATE_TEST_SUITE_P(Cases, MousePointer, ::testing::Range(size_t{0}, std::size(mouse_cases)),
                         [](const auto& info) {
                             return std::string(mouse_cases[info.param].name);
                         });

TEST(NoMouseDriver, TheMenuWorksAsEver)
{
    const DosSession& dos = mouse_session();
    ASSERT_TRUE(dos.keys_typed("NODRIVER"));
    EXPECT_EQ(dos.exit_code("NODRIVER"), 2);
    Screen screen{};
    ASSERT_TRUE(dos.screen("NODRIVER", screen));
    std::string wrong = differences(go_a_b_screen(13), screen);
    EXPECT_TRUE(wrong.empty()) << wrong;
}

// ---------------------------------------------------------------------------
// PICKMENU_MOUSE through a driver of MOUSE's own, which reports one left
// press on a cell, or steps of the wheel, half a second after it is loaded. The box of `three`
// takes rows 9 to 15 and columns 34 to 45; its options rows 12 to 14 between
// the borders. Presses that choose nothing end at the two-second time-out.

struct PressCase {
    const char* name;
    const char* wanted;  // PICKMENU_MOUSE
    int row;
    int col;
    int wheel;  // steps downward instead of a press, where not 0
    int exit_code;
    int bar;
};

const PressCase press_cases[] = {
    {"Option1AtItsLeftEnd", "1", 12, 35, 0, 1, 1},
    {"Option2", "1", 13, 40, 0, 2, 1},
    {"Option3AtItsRightEnd", "yes", 14, 44, 0, 3, 1},
    {"LeftBorder", "1", 12, 34, 0, 0, 1},
    {"RightBorder", "1", 13, 45, 0, 0, 1},
    {"Title", "1", 10, 40, 0, 0, 1},
    {"Shadow", "1", 16, 40, 0, 0, 1},
    {"NotWanted", "0", 13, 40, 0, 0, 1},
    {"Unset", "", 13, 40, 0, 0, 1},
    {"WheelDown", "1", 0, 0, 1, 0, 2},
    {"WheelUpWraps", "1", 0, 0, -1, 0, 3},
    {"WheelTwoStepsDown", "1", 0, 0, 2, 0, 3},
    {"WheelNotWanted", "", 0, 0, 1, 0, 1},
};

const DosSession& press_session()
{
    static const DosSession session = [] {
        DosSession dos("mousepress");
        dos.add("SET PICKMENU_TIMEOUT=2");
        for (size_t i = 0; i < std::size(press_cases); ++i) {
            const PressCase& c = press_cases[i];
            std::string name = run_name("P", i);
            dos.add(std::string("SET PICKMENU_MOUSE=") + c.wanted);
            dos.add("SCREEN FILL");
            if (c.wheel != 0)
                dos.add("MOUSE WHEEL " + std::to_string(c.wheel));
            else
                dos.add("MOUSE PRESS " + std::to_string(c.row) + " " + std::to_string(c.col));
            dos.add(std::string("PICKMENU ") + three.tail);
            dos.add_exit_code_record(name);
            dos.add("SCREEN SAVE " + name + ".SCR");
        }
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

class MousePress : public ::testing::TestWithParam<size_t> {};

// A press chooses without moving the bar, as a function key does; the
// wheel moves it as Up and Down do.
TEST_P(MousePress, ChoosesOnAnOptionsRowAndNowhereElse)
{
    const PressCase& c = press_cases[GetParam()];
    expect_menu_end(press_session(), run_name("P", GetParam()), three, c.exit_code, c.bar);
}

INSTANTIATE_TEST_SUITE_P(Cases, MousePress, ::testing::Range(size_t{0}, std::size(press_cases)),
                         [](const auto& info) {
                             return std::string(press_cases[info.param].name);
                         });

// ---------------------------------------------------------------------------
// Too little memory. MEMORY LEAVE gives the next programs a block of a
// chosen size with a block in use right behind it; the start-up must not
// write past the block, whose control blocks MEMORY CHECK then finds intact.

// What the start-up checks the block against, from the linker's map.
int paragraphs_needed()
{
    std::ifstream map(fs::path(DOS_PROGRAM_DIR) / "PICKMENU.COM.map");
    for (std::string line; std::getline(map, line);)
        if (line.find("paragraphs_needed =") != std::string::npos)
            return static_cast<int>(std::stoul(line, nullptr, 16));
    return 0;
}

// The smallest block that DOS loads the program into: the program segment
// prefix, the file and the 256 bytes of stack that DOS keeps for a .COM.
int paragraphs_loaded()
{
    auto bytes = fs::file_size(fs::path(DOS_PROGRAM_DIR) / "PICKMENU.COM") + 256 + 256;
    return static_cast<int>((bytes + 15) / 16);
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

// ---------------------------------------------------------------------------
// The line mode, asked for with SET ACCESSIBLE=1: the menu as lines through
// the DOS console, where the cursor is, and a typed answer, from the keyboard
// or from a redirected file. Every run's standard output goes to NAME.OUT,
// which must stay empty: the lines go to the console device itself.

struct LineCase {
    const char* name;  // at most 8 letters
    const Menu* menu;
    std::vector<uint16_t> keys;
    const char* answers;  // a file for standard input, or nullptr
    int exit_code;
    std::vector<std::string> rows;  // from the title's row to the last line, UTF-8
    const char* lang = nullptr;     // LANG for this run
};

const uint16_t q_key = 0x1071;  // the BIOS's scan code and character of q

const std::vector<std::string> three_lines = {"Pick one", "1. Alpha", "2. Beta", "3. Gamma"};
const std::string three_help =
    "Enter alone takes 1, Alpha. Type q to cancel. Time limit: 5 minutes.";
const std::string three_prompt = "Choose 1 to 3:";

std::string three_again(const std::string& answer)
{
    return answer + " is not 1 to 3. " + three_prompt;
}

std::vector<std::string> three_rows(std::vector<std::string> after)
{
    std::vector<std::string> rows = three_lines;
    rows.push_back(three_help);
    rows.insert(rows.end(), after.begin(), after.end());
    return rows;
}

const LineCase line_cases[] = {
    {"LNUMBER", &three, {key::digit(2), key::enter}, nullptr, 2, three_rows({three_prompt + " 2"})},
    {"LTEN",
     &ten,
     {key::digit(1), key::digit(0), key::enter},
     nullptr,
     10,
     {"8. 8", "9. 9", "10. 10", "Enter alone takes 1, 1. Type q to cancel. Time limit: 5 minutes.",
      "Choose 1 to 10: 10"}},
    {"LEMPTY", &three, {key::enter}, nullptr, 1, three_rows({three_prompt})},
    {"LWRONG",
     &three,
     {key::digit(7), key::enter, key::digit(3), key::enter},
     nullptr,
     3,
     three_rows({three_prompt + " 7", three_again("7") + " 3"})},
    {"LUPWRONG",
     &three,
     {key::up, key::enter, key::digit(3), key::enter},
     nullptr,
     3,
     three_rows({three_prompt + " ?", three_again("?") + " 3"})},
    {"LBACK",
     &three,
     {key::digit(3), key::backspace, key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"})},
    {"LESCAPE",
     &three,
     {key::digit(2), key::escape},
     nullptr,
     255,
     three_rows({three_prompt + " 2"})},
    {"LQUIT", &three, {q_key, key::enter}, nullptr, 255, three_rows({three_prompt + " q"})},
    {"LF3", &three, {key::f(3)}, nullptr, 3, three_rows({three_prompt})},
    {"LCTRLZ", &three, {key::ctrl_z}, nullptr, 0, three_rows({three_prompt})},
    {"LFILE", &three, {}, "2\r\n", 2, three_rows({three_prompt + " 2"})},
    {"LFILECR",
     &three,
     {key::enter},  // the console's keys wait: the file is the keyboard
     "x\r\n3\r\n",
     3,
     three_rows({three_prompt + " x", three_again("x") + " 3"})},
    // The words of LANG, in the code page's own letters; where the code
    // page lacks some (Russian, Polish), English.
    {"LLANGDE",
     &three,
     {key::digit(7), key::enter, key::digit(2), key::enter},
     nullptr,
     2,
     {"Pick one", "1. Alpha", "2. Beta", "3. Gamma",
      "Enter allein wählt 1, Alpha. Tippen Sie q zum Abbrechen. Zeitlimit: 5 Minuten.",
      "Wählen Sie 1 bis 3: 7", "7 liegt nicht zwischen 1 und 3. Wählen Sie 1 bis 3: 2"},
     "DE"},
    {"LLANGFR",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     {"Pick one", "1. Alpha", "2. Beta", "3. Gamma",
      "Entrée seule choisit 1, Alpha. Tapez q pour annuler. Délai : 5 minutes.",
      "Choisissez de 1 à 3 : 2"},
     "fr_FR"},
    {"LLANGRU",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"}),
     "ru_RU"},
    {"LLANGPL",
     &three,
     {key::digit(2), key::enter},
     nullptr,
     2,
     three_rows({three_prompt + " 2"}),
     "PL"},
};

// ACCESSIBLE's values that ask for nothing draw the box, as ever.
const std::vector<std::pair<const char*, const char*>> box_values = {
    {"LBOXZERO", "SET ACCESSIBLE=0"},
    {"LBOXFALS", "SET ACCESSIBLE=FALSE"},
    {"LBOXNONE", "SET ACCESSIBLE="},
};

const DosSession& line_session()
{
    static const DosSession session = [] {
        DosSession dos("lines");
        for (const auto& [name, set] : box_values) {
            dos.add(set);
            dos.add_menu_run(name, three.tail, {key::down, key::enter});
        }
        dos.add("SET ACCESSIBLE=1");
        for (const LineCase& c : line_cases) {
            std::string tail = std::string(c.menu->tail) + " >" + c.name + ".OUT";
            if (c.answers != nullptr) {
                dos.add_file(std::string(c.name) + ".IN", c.answers);
                tail += " <" + std::string(c.name) + ".IN";
            }
            if (c.lang != nullptr)
                dos.add(std::string("SET LANG=") + c.lang);
            dos.add_menu_run(c.name, tail, c.keys);
            if (c.lang != nullptr)
                dos.add("SET LANG=");
        }
        // Last: FASTCLK cannot be undone.
        dos.add("FASTCLK");
        dos.add_menu_run("LTIMEOUT", three.tail + std::string(" >LTIMEOUT.OUT"), {});
        EXPECT_TRUE(dos.run()) << "DOSBox did not end by itself";
        return dos;
    }();
    return session;
}

// The text of a screen row, blanks at its end left out.
std::string row_text(const Screen& screen, int row)
{
    std::string text = text_at(screen, row, 0, screen_cols);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The rows end on the row above the cursor, which waits at the start of the
// bottom row; the title's row keeps the pattern after the title, since
// the console writes over what is there without erasing it.
void expect_lines(const DosSession& dos, const std::string& name,
                  const std::vector<std::string>& rows, int exit_code)
{
    EXPECT_EQ(dos.exit_code(name), exit_code);
    EXPECT_EQ(dos.file(name + ".OUT"), "") << "written on standard output";
    Screen screen{};
    ASSERT_TRUE(dos.screen(name, screen));
    EXPECT_EQ(screen.cursor_row, screen_rows - 1);
    EXPECT_EQ(screen.cursor_col, 0);
    EXPECT_EQ(row_text(screen, screen_rows - 1), "");
    int first = screen_rows - 1 - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        int row = first + static_cast<int>(i);
        std::string want = rows[i];
        utf8_to_cp437(want.data());
        want.resize(std::strlen(want.c_str()));
        std::string text =
            i == 0 ? text_at(screen, row, 0, static_cast<int>(want.size())) : row_text(screen, row);
        EXPECT_EQ(text, want) << "row " << row;
    }
    // No cell was written with an attribute of its own: no BIOS cell writes.
    for (int row = 0; row < screen_rows; ++row)
        for (int col = 0; col < screen_cols; ++col)
            ASSERT_NE(screen.cells[row][col].attribute, box_attribute) << row << "," << col;
}

class LineMode : public ::testing::TestWithParam<size_t> {};

TEST_P(LineMode, WritesTheLinesOnTheConsoleAndEndsWithTheAnswersCode)
{
    const LineCase& c = line_cases[GetParam()];
    const DosSession& dos = line_session();
    ASSERT_TRUE(dos.keys_typed(c.name));
    expect_lines(dos, c.name, c.rows, c.exit_code);
}

INSTANTIATE_TEST_SUITE_P(Answers, LineMode, ::testing::Range(size_t{0}, std::size(line_cases)),
                         [](const auto& info) { return std::string(line_cases[info.param].name); });

TEST(LineModeTimeOut, EndsWithZeroOnAFreshLine)
{
    expect_lines(line_session(), "LTIMEOUT", three_rows({three_prompt, "Time is up."}), 0);
}

TEST(LineModeNotAskedFor, TheBoxIsDrawn)
{
    for (const auto& [name, set] : box_values) {
        SCOPED_TRACE(set);
        expect_menu_end(line_session(), name, three, 2, 2);
    }
}

}  // namespace

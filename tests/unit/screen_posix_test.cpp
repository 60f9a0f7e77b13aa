// The POSIX screen on its own: cells put through the seam, sent into a pty
// and read back by libvterm, with no process in between.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "popup/box.h"
#include "popup/highlight.h"
#include "popup/popup_layout.h"
#include "popup/texts.h"
#include "screen/screen.h"
#include "screen/screen_posix.h"
#include "screen/signals_posix.h"
#include "tests/support/pty_terminal.h"

namespace {

constexpr uint32_t han = unicode_character | 0x65E5;  // 日, two cells wide

class ScreenOnPty : public ::testing::Test {
protected:
    void start(int rows, int cols)
    {
        terminal_ = std::make_unique<PtyTerminal>(rows, cols);
        int slave = terminal_->open_without_program();
        termios modes{};
        tcgetattr(slave, &modes);
        modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // as the held keyboard leaves it
        tcsetattr(slave, TCSANOW, &modes);
        fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
        new_emulator();
        use_screen_descriptor(slave, true);
        set_screen_size(rows, cols);
    }

    // A terminal that shows '.' everywhere in its own colours, its cursor
    // at the top left: what was there before the program.
    void new_emulator()
    {
        terminal_->new_emulator();
        terminal_->prefill(
            std::string(static_cast<size_t>(terminal_->rows() * terminal_->cols()), '.') +
            "\033[H");
    }

    // What the screen sent since the last call, in the emulator.
    std::string sent()
    {
        size_t from = terminal_->output().size();
        terminal_->wait_until([] { return false; }, 50);  // room for the sync mark
        terminal_->sync();
        return terminal_->output().substr(from);
    }

    // What one flush sends, read meanwhile as a terminal reads it.
    std::string flushed()
    {
        size_t from = terminal_->output().size();
        std::atomic<bool> done{false};
        std::thread reader([&] { terminal_->wait_until([&] { return done.load(); }, 60000); });
        flush_screen();
        done = true;
        reader.join();
        terminal_->sync();
        return terminal_->output().substr(from);
    }

    uint32_t glyph(int row, int col) { return terminal_->cell(row, col).ch; }
    bool wide(int row, int col) { return glyph(row, col + 1) == ScreenCell::right_half; }
    int attribute(int row, int col) { return terminal_->cell(row, col).attribute(); }
    std::pair<int, int> cursor() { return terminal_->cursor(); }

    void put(int row, int col, uint32_t character, int attribute)
    {
        set_cursor(row, col);
        put_cell(character, attribute);
    }

    std::unique_ptr<PtyTerminal> terminal_;
};

// A wide character whose second half falls off the right edge shows as a
// blank in the last column, and nothing of it wraps to the next row; one
// that fits beside it shows whole.
TEST_F(ScreenOnPty, WideHalvesAtTheRightEdge)
{
    start(4, 10);
    put(1, 7, han | left_half, 0x1E);
    put(1, 8, han | right_half, 0x1E);
    put(1, 9, han | left_half, 0x1E);
    put(1, 10, han | right_half, 0x1E);  // beyond the edge
    put(2, 0, 'x', 0x1E);
    flushed();
    EXPECT_EQ(glyph(1, 7), 0x65E5u);
    EXPECT_TRUE(wide(1, 7));
    EXPECT_EQ(glyph(1, 9), static_cast<uint32_t>(' '));
    EXPECT_EQ(attribute(1, 9), 0x1E);
    EXPECT_EQ(glyph(2, 0), static_cast<uint32_t>('x'));
    EXPECT_EQ(glyph(2, 1), static_cast<uint32_t>('.'));
    // A right half with no left half before it, at the left edge: a blank.
    put(3, 0, han | right_half, 0x1E);
    flushed();
    EXPECT_EQ(glyph(3, 0), static_cast<uint32_t>(' '));
    EXPECT_EQ(glyph(3, 1), static_cast<uint32_t>('.'));
}

// The bar over a wide character takes both its halves, which stay one
// glyph; the accent on the cell beside it goes along with its letter.
TEST_F(ScreenOnPty, TheBarOverBothHalvesOfAWideCharacter)
{
    start(5, 20);
    static const char accent[] = "\xcc\x81";
    put(2, 4, unicode_character | 'a', 0x1E);
    put_combining(accent, 2);
    put(2, 5, han | left_half, 0x1E);
    put(2, 6, han | right_half, 0x1E);
    put(2, 7, unicode_character | 'b', 0x1E);
    flushed();
    for (int col = 4; col <= 7; ++col) {
        set_cursor(2, col);
        uint32_t value = get_cell();
        put_cell(value & 0xFFFFFF, 0xE1);
    }
    std::string bytes = flushed();
    EXPECT_EQ(glyph(2, 4), static_cast<uint32_t>('a'));
    EXPECT_EQ(terminal_->cell(2, 4).combining, U"\u0301");
    EXPECT_EQ(glyph(2, 5), 0x65E5u);
    EXPECT_TRUE(wide(2, 5));
    for (int col : {4, 5, 7})
        EXPECT_EQ(attribute(2, col), 0xE1) << "column " << col;
    EXPECT_EQ(glyph(2, 6), 0xFFFFFFFFu) << "the glyph's second cell";
    EXPECT_EQ(glyph(2, 7), static_cast<uint32_t>('b'));
    EXPECT_EQ(glyph(2, 3), static_cast<uint32_t>('.'));
    EXPECT_EQ(glyph(2, 8), static_cast<uint32_t>('.'));
    // The wide character went out once, not once a half.
    EXPECT_EQ(bytes.find("\xe6\x97\xa5"), bytes.rfind("\xe6\x97\xa5")) << bytes;
}

void ignore_signal(int)
{
}
void nothing()
{
}

// The terminal stops taking output and a signal comes that ends the
// program: what it did not take is dropped, and a repaint then shows every
// cell again on a terminal whose content, cursor and colours are unknown.
TEST_F(ScreenOnPty, ARepaintAfterALostOutput)
{
    start(256, 256);
    catch_terminal_signals({nothing, ignore_signal, nothing});
    for (int row = 0; row < 256; ++row)
        for (int col = 0; col < 256; ++col)
            put(row, col, unicode_character | ('A' + (row + col) % 26),
                (row + col) % 2 ? 0x1E : 0x4F);
    alarm(1);  // nobody reads the pty meanwhile
    flush_screen();
    alarm(0);
    act_on_signals();
    sent();
    new_emulator();  // whatever the terminal got of it, it shows something else now
    repaint_screen();
    flushed();
    int wrong = 0;
    for (int row = 0; row < 256; ++row)
        for (int col = 0; col < 256; ++col)
            wrong += glyph(row, col) != static_cast<uint32_t>('A' + (row + col) % 26) ||
                     attribute(row, col) != ((row + col) % 2 ? 0x1E : 0x4F);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(flushed(), "") << "a second flush has nothing to send";
}

// A menu drawn by the core, then Down: the old row in the box's colours,
// the new one in the bar's, the cursor on the new choice, and nothing else.
TEST_F(ScreenOnPty, TheBytesOfOneDown)
{
    start(25, 80);
    const char* argv[] = {"pickmenu", "12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"};
    char** args = const_cast<char**>(argv);
    PopupLayout popup;
    compute_layout(popup, 9, args);
    draw_box(popup);
    char* const* texts = args + title_argument;
    draw_texts(popup, texts);
    paint_highlight(popup, 1);
    mark_choice(option_row(popup, 1), text_column(popup, texts[1]));
    flushed();
    EXPECT_EQ(cursor(), std::make_pair(12, 38));
    move_highlight(popup, 1, 2);
    mark_choice(option_row(popup, 2), text_column(popup, texts[2]));
    // From the choice to the row's start, the old row in the colours the
    // terminal already has, a jump and the bar's colours, back to the choice.
    EXPECT_EQ(flushed(), "\033[36G   Alpha  \033[14;36H\033[34;103m   Beta   \033[39G");
    EXPECT_EQ(cursor(), std::make_pair(13, 38));
}

// Every move sends the row the bar leaves before the row it reaches (the
// old row from where the cursor waits, the new one in the bar's colours),
// the cursor ending on the new choice, in the bytes of one Down: Up, Down,
// both wraps and a digit's jump, on a menu of five.
TEST_F(ScreenOnPty, AMoveSendsTheOldRowFirst)
{
    struct Case {
        const char* name;
        int from, to;
        std::string bytes;
    } cases[] = {
        {"Down", 1, 2, "\033[36G   Alpha  \033[13;36H\033[34;103m   Beta   \033[39G"},
        {"Up", 2, 1, "\033[36G   Beta   \033[12;36H\033[34;103m   Alpha  \033[39G"},
        {"Down wraps", 5, 1, "\033[36G  Epsilon \033[12;36H\033[34;103m   Alpha  \033[39G"},
        {"Up wraps", 1, 5, "\033[36G   Alpha  \033[16;36H\033[34;103m  Epsilon \033[38G"},
        {"A digit's jump up", 4, 2, "\033[36G   Delta  \033[13;36H\033[34;103m   Beta   \033[39G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(25, 80);
        const char* argv[] = {"pickmenu", "12",   "40",    "1",     "14",     "Pick one",
                              "Alpha",    "Beta", "Gamma", "Delta", "Epsilon"};
        char** args = const_cast<char**>(argv);
        PopupLayout popup;
        compute_layout(popup, 11, args);
        draw_box(popup);
        char* const* texts = args + title_argument;
        draw_texts(popup, texts);
        paint_highlight(popup, c.from);
        mark_choice(option_row(popup, c.from), text_column(popup, texts[c.from]));
        flushed();
        move_highlight(popup, c.from, c.to);
        mark_choice(option_row(popup, c.to), text_column(popup, texts[c.to]));
        std::string bytes = flushed();
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_LT(bytes.find(texts[c.from]), bytes.find(texts[c.to]));
        EXPECT_EQ(cursor(), std::make_pair(static_cast<int>(option_row(popup, c.to)),
                                           text_column(popup, texts[c.to])));
    }
}

}  // namespace

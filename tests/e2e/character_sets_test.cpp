// The locale's character set and PICKMENU_FRAME: the bytes the terminal is
// sent. Outside UTF-8 no UTF-8 sequence goes out: the frame comes from the
// terminfo entry's line-drawing set, or ASCII where it has none, and the
// texts are their own bytes, controls shown as '?'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/menu_run.h"

namespace {

struct SetCase {
    const char* name;
    std::vector<std::string> environment;
    std::string title;
    const char* high_bytes;               // every byte 80h-FFh sent, in order; nullptr: not checked
    std::vector<std::string> sent;        // each in the output
    std::vector<std::string> never_sent;  // none of them
    char32_t corner;                      // the top-left corner as the emulator shows it
};

void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string latin1 = "LC_ALL=en_US.ISO-8859-1";
const std::string smacs = "\x1b(0", rmacs = "\x1b(B";  // xterm's
const std::string no_acs_entry = "TERMINFO=" NO_CUP_TERMINFO;
const std::string utf8_corner = "\xe2\x95\x94";  // ╔

const SetCase set_cases[] = {
    // "Wähle" and NEL: a box 10 wide, the C1 byte shown as '?'.
    {"Latin1",
     {latin1},
     "W\xe4hle\x85",
     "\xe4",
     {smacs + "lqqqqqqqqk", "W\xe4hle?", smacs + "x", "qq" + rmacs + "<>"},
     {utf8_corner},
     U'┌'},
    {"Latin1FromLang",
     {"LC_ALL=", "LC_CTYPE=", "LANG=de_DE.iso88591"},
     "W\xe4hle",
     "\xe4",
     {smacs + "lqqqqqqqk"},
     {utf8_corner},
     U'┌'},
    // In KOI8-R 80h-9Fh are lines and letters: sent as they are.
    {"Koi8R",
     {"LC_ALL=ru_RU.KOI8-R"},
     "\xf7\xd9\xc2\x85\x9a",
     "\xf7\xd9\xc2\x85\x9a",
     {"\xf7\xd9\xc2\x85\x9a", smacs + "lqqqqqqqk"},
     {utf8_corner},
     U'┌'},
    {"NoLineDrawing",
     {latin1, "TERM=pickmenu-no-acs", no_acs_entry},
     "W\xe4hle",
     "\xe4",
     {"+-------+", "| ", "|#", "-< >-", "#########"},
     {smacs, utf8_corner},
     U'+'},
    {"FrameAsciiInUtf8",
     {"LC_ALL=C.UTF-8", "PICKMENU_FRAME=ascii"},
     "Men\xc3\xbc",
     "\xc3\xbc",
     {"+-------+", "Men\xc3\xbc", "-< >-"},
     {smacs},
     U'+'},
    {"FrameAsciiInLatin1",
     {latin1, "PICKMENU_FRAME=ascii"},
     "W\xe4hle",
     "\xe4",
     {"+-------+"},
     {smacs},
     U'+'},
    {"FrameUnicodeInLatin1",
     {latin1, "PICKMENU_FRAME=unicode"},
     "W\xe4hle",
     nullptr,
     {utf8_corner, "W\xe4hle"},
     {smacs},
     U'╔'},
    {"FrameOtherValueIsAutomatic",
     {latin1, "PICKMENU_FRAME=yes"},
     "W\xe4hle",
     "\xe4",
     {smacs + "lqqqqqqqk"},
     {utf8_corner},
     U'┌'},
    {"LcAllUtf8OverLang",
     {"LC_ALL=en_US.UTF-8", "LANG=ru_RU.KOI8-R"},
     "Men\xc3\xbc",
     nullptr,
     {utf8_corner, "Men\xc3\xbc"},
     {smacs},
     U'╔'},
    // EUC-JP: two letters of two cells each, a lead byte alone shown as '?':
    // five cells, as wide as Alpha.
    {"EucJp",
     {"LC_ALL=ja_JP.EUC-JP"},
     "\xa4\xa2\xa4\xa4\xa4",
     "\xa4\xa2\xa4\xa4",
     {"\xa4\xa2\xa4\xa4?", smacs + "lqqqqqqqk", "q" + rmacs + "< >" + smacs + "q"},
     {utf8_corner},
     U'┌'},
};

std::string high_bytes(const std::string& output)
{
    std::string high;
    for (char b : output)
        if (static_cast<unsigned char>(b) >= 0x80)
            high += b;
    return high;
}

class CharacterSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(CharacterSets, SendsTheSetsBytes)
{
    const SetCase& c = GetParam();
    PtyTerminal terminal;
    Launch launch = pickmenu_launch({"12", "40", "1", "14", c.title, "Alpha", "Beta"});
    launch.environment = c.environment;
    terminal.start(launch);
    ASSERT_TRUE(read_until(terminal, 0, "Beta"));
    settle(terminal);
    terminal.send("\x1b[B\r");
    ASSERT_TRUE(terminal.wait_exit());
    EXPECT_EQ(terminal.exit_code(), 2);
    EXPECT_EQ(terminal.termios_changes(), "");
    EXPECT_TRUE(terminal.pen_is_default());

    const std::string& out = terminal.output();
    if (c.high_bytes != nullptr) {
        EXPECT_EQ(high_bytes(out), c.high_bytes);
    }
    for (const std::string& s : c.sent)
        EXPECT_NE(out.find(s), std::string::npos) << testing::PrintToString(s);
    for (const std::string& s : c.never_sent)
        EXPECT_EQ(out.find(s), std::string::npos) << testing::PrintToString(s);
    // Never left in the line-drawing set: every way in has its way out after it.
    EXPECT_EQ(out.rfind(smacs) == std::string::npos || out.rfind(rmacs) > out.rfind(smacs), true);

    // The box's top row is row 9 (12 - 3); its first cell the corner.
    int left = -1;
    for (int col = 0; col < 80 && left < 0; ++col)
        if (terminal.cell(9, col).ch != ' ')
            left = col;
    ASSERT_GE(left, 0);
    EXPECT_EQ(terminal.cell(9, left).ch, static_cast<uint32_t>(c.corner));
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterSets, ::testing::ValuesIn(set_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "input/key_decoder.h"
#include "input/scan_codes.h"

namespace {

// Keys as text: "E" Enter, "X" Escape, "c" an ordinary byte c, "<hh>" extended.
std::string describe(const DecodedKey& key)
{
    if (key.first == 0) {
        char hex[8];
        snprintf(hex, sizeof hex, "<%02X>", key.scan);
        return hex;
    }
    if (key.first == 0x0D)
        return "E";
    if (key.first == 0x1B)
        return "X";
    return std::string(1, static_cast<char>(key.first));
}

// Feeds the bytes, then a pause.
std::string decode(const std::string& bytes)
{
    KeyDecoder decoder;
    DecodedKey key;
    std::string keys;
    for (char byte : bytes)
        if (decode_key_byte(decoder, static_cast<uint8_t>(byte), key))
            keys += describe(key);
    if (decode_pause(decoder, key))
        keys += describe(key);
    return keys;
}

struct Case {
    const char* bytes;
    const char* keys;
};

void check(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        std::string bytes = cases[i].bytes;
        EXPECT_EQ(decode(bytes), cases[i].keys) << testing::PrintToString(bytes);
    }
}

TEST(KeyDecoder, PlainKeysOfEveryTerminal)
{
    // clang-format off
    const Case cases[] = {
        {"\033[A", "<48>"},  {"\033[B", "<50>"},  {"\033OA", "<48>"},  {"\033OB", "<50>"},
        {"\033[C", "<4D>"},  {"\033[D", "<4B>"},  {"\033[H", "<47>"},  {"\033[F", "<4F>"},
        {"\033OH", "<47>"},  {"\033OF", "<4F>"},  {"\033[1~", "<47>"}, {"\033[4~", "<4F>"},
        {"\033[7~", "<47>"}, {"\033[8~", "<4F>"}, {"\033[5~", "<49>"}, {"\033[6~", "<51>"},
        {"\033[2~", "<52>"}, {"\033[3~", "<53>"},
        {"\033OP", "<3B>"},  {"\033OQ", "<3C>"},  {"\033OR", "<3D>"},  {"\033OS", "<3E>"},
        {"\033[11~", "<3B>"}, {"\033[12~", "<3C>"}, {"\033[13~", "<3D>"}, {"\033[14~", "<3E>"},
        {"\033[[A", "<3B>"}, {"\033[[B", "<3C>"}, {"\033[[C", "<3D>"}, {"\033[[D", "<3E>"},
        {"\033[[E", "<3F>"}, {"\033[15~", "<3F>"}, {"\033[17~", "<40>"}, {"\033[18~", "<41>"},
        {"\033[19~", "<42>"}, {"\033[20~", "<43>"}, {"\033[21~", "<44>"},
        {"\033[224z", "<3B>"}, {"\033[225z", "<3C>"}, {"\033[226z", "<3D>"}, {"\033[227z", "<3E>"},
        {"\033[228z", "<3F>"}, {"\033[229z", "<40>"}, {"\033[230z", "<41>"}, {"\033[231z", "<42>"},
        {"\033[232z", "<43>"}, {"\033[233z", "<44>"}, {"\033[214z", "<47>"}, {"\033[220z", "<4F>"},
        {"\033[216z", "<49>"}, {"\033[222z", "<51>"},
        {"\r", "E"},         {"\n", "E"},         {"\033OM", "E"},
        {"\033", "X"},       {"5", "5"},          {"a", "a"},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(KeyDecoder, ModifiedKeysYieldNothing)
{
    // clang-format off
    const Case cases[] = {
        {"\033[1;5A", ""},  {"\033[1;2B", ""},  {"\033[15;2~", ""}, {"\033[;5A", ""},
        {"\033[1;3P", ""},  {"\033O5P", ""},    {"\033O1;2P", ""},
        {"\033[a", ""},     {"\033[b", ""},     {"\033Oa", ""},     {"\033Ob", ""},
        {"\033[11^", ""},   {"\033[7$", ""},    {"\033[2@", ""},    {"\033[5^", ""},
        {"\033x", ""},      {"\0335", ""},      {"\033\r", ""},
        {"\033\033[A", ""}, {"\033\033OP", ""}, {"\033\033[[A", ""}, {"\033\033[15~", ""},
        {"\033[Z", ""},     {"\033[25~", ""},   {"\033[?1u", ""},   {"\033[>1;2c", ""},
        {"\033[1:2A", ""},  {"\033[ A", ""},    {"\033[[Z", ""},    {"\033[99999999~", ""},
        {"\033[224;5z", ""}, {"\033[220;2z", ""}, {"\033[213z", ""},  {"\033[215z", ""},
        {"\033[218z", ""},  {"\033[234z", ""},  {"\033[2z", ""},    {"\033[192z", ""},
        {"\033[z", ""},     {"\033[?224z", ""}, {"\033[1224z", ""},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(KeyDecoder, SequencesEndWhereTheirGrammarEnds)
{
    // clang-format off
    const Case cases[] = {
        {"\033[A\033[B\r", "<48><50>E"},
        {"\033[1;5Ab", "b"},          // what follows a whole sequence is a key again
        {"\033[[A1", "<3B>1"},        // ESC [ [ takes exactly one more byte
        {"\033[7$1", "1"},            // '$' ends an rxvt key
        {"\033[1\r", "E"},            // a control ends a broken sequence and is a key
        {"\033[1\033[B", "<50>"},
        {"\0331", ""},
        {"1\0332", "1"},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);
}

// Another program may leave a keyboard protocol on that sends every key as
// a sequence; the keys that mean something here still work.
TEST(KeyDecoder, KeysAsCodedSequences)
{
    // clang-format off
    const Case cases[] = {
        {"\033[27u", "X"},       {"\033[13u", "E"},         {"\033[48u", "0"},
        {"\033[57u", "9"},       {"\033[27;1u", "X"},       {"\033[13;1u", "E"},
        {"\033[27;1;27~", "X"},  {"\033[27;1;13~", "E"},    {"\033[27;1;53~", "5"},
        {"\033[27;5u", ""},      {"\033[13;2u", ""},        {"\033[27;5;27~", ""},
        {"\033[27;1;97~", ""},   {"\033[97u", ""},          {"\033[27;1;27;1~", ""},
        {"\033[?27u", ""},       {"\033[27:1u", ""},        {"\033[27;1:1u", ""},
        {"\033[1027u", ""},      {"\033\033[27u", ""},     {"\033[27;;27~", ""},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);
}

// Replies to queries and mouse reports are no keys, however many digits,
// CRs or ESCs they carry.
TEST(KeyDecoder, RepliesAndMouseReportsYieldNothing)
{
    // clang-format off
    const Case cases[] = {
        {"\033[M !!1", "1"},                           // X10 click, then a key
        {"\033[M\033\033\0331", "1"},                  // its three bytes may be anything
        {"\033[M5\r\r\r", "E"},
        {"\033]11;rgb:0000/0000/0000\033\\2", "2"},  // OSC ended by ESC backslash
        {"\033]11;rgb:1234/5678/9abc\a3", "3"},       // and by BEL
        {"\033P1$r0;1m\033\\\r", "E"},               // DCS
        {"\033]l1234\033\\", ""},                     // title report
        {"\033]52;c;MTIzNA==\a", ""},                 // clipboard
        {"\033_G1;OK\033\\", ""},  {"\033^12\033\\", ""},  {"\033X12\033\\", ""},
        {"\033]12\r3\033[B", "<50>"},                 // an ESC cuts a string short
        {"\033]12\033", "X"},                          // and on its own is Escape
        {"\033\033]1\a", "X"},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);

    // Past 4096 bytes a string is over: keys count again.
    EXPECT_EQ(decode("\033]" + std::string(5000, '7') + "\r"), std::string(904, '7') + "E");
    EXPECT_EQ(decode("\033]" + std::string(4000, '7') + "\a\r"), "E");
}

// Keys as text with a mouse press as "<FF row,col>".
std::string decode_with_mouse(const std::string& bytes)
{
    KeyDecoder decoder;
    decoder.mouse_wanted = true;
    DecodedKey key;
    std::string keys;
    for (char byte : bytes)
        if (decode_key_byte(decoder, static_cast<uint8_t>(byte), key)) {
            keys += describe(key);
            if (key.first == 0 && key.scan == scan::mouse_press)
                keys.insert(keys.size() - 1,
                            " " + std::to_string(key.row) + "," + std::to_string(key.col));
        }
    return keys;
}

// Wanted, the left button's press is the cell it hit, in either form; the
// wheel is Up and Down; releases, other buttons, modifiers and motion are
// nothing, and so is every report while the mouse is not wanted.
TEST(KeyDecoder, MousePressesAndTheWheelWhereWanted)
{
    // clang-format off
    const Case cases[] = {
        {"\033[<0;1;1M", "<FF 0,0>"},       {"\033[<0;41;13M", "<FF 12,40>"},
        {"\033[<0;256;256M", "<FF 255,255>"}, {"\033[<0;257;1M", ""},  // beyond the 256 columns
        {"\033[<0;1;257M", ""},             {"\033[<0;0;5M", ""},
        {"\033[<0;41;13m", ""},             // release
        {"\033[<1;41;13M", ""},             {"\033[<2;41;13M", ""},    // middle, right
        {"\033[<4;41;13M", ""},             {"\033[<8;41;13M", ""},    // Shift, Alt
        {"\033[<16;41;13M", ""},            {"\033[<32;41;13M", ""},   // Ctrl, motion
        {"\033[<64;41;13M", "<48>"},        {"\033[<65;41;13M", "<50>"},  // the wheel
        {"\033[<68;41;13M", ""},            {"\033[<66;41;13M", ""},
        {"\033[<0;41M", ""},                {"\033[<0;41;13;1M", ""},  // too few, too many
        {"\033[<0:1;41;13M", ""},           {"\033[<?0;41;13M", ""},
        {"\033[<0;41;13M\r", "<FF 12,40>E"},
        {"\033[<0;99999;13M1", "1"},        // a capped number is still far out
        {"\033[M !!", "<FF 0,0>"},          {"\033[M \x49\x2D", "<FF 12,40>"},
        {"\033[M \xFF\xFF", "<FF 222,222>"}, {"\033[M#!!", ""},  // release
        {"\033[M!!!", ""},                  {"\033[M\x22!!", ""},
        {"\033[M`!!", "<48>"},              {"\033[Ma!!", "<50>"},
        {"\033[M \x1F!", ""},              {"\033[M  \x1F", ""},     // no column or row
        {"\033\033[<0;1;1M", ""},          {"\033\033[M !!", ""},    // after Alt
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(decode_with_mouse(c.bytes), c.keys) << testing::PrintToString(c.bytes);
    // Each case starts with its report: not wanted, what follows it is left.
    for (const Case& c : cases) {
        std::string keys = c.keys;
        if (keys[0] == '<')
            keys.erase(0, keys.find('>') + 1);
        EXPECT_EQ(decode(c.bytes), keys) << "not wanted: " << testing::PrintToString(c.bytes);
    }
}

// Escape held down sends ESC after ESC; each is Escape unless the next
// byte makes it Alt with a key that sends a sequence.
TEST(KeyDecoder, EscapeFollowedByEscapeIsEscape)
{
    // clang-format off
    const Case cases[] = {
        {"\033\033", "X"},      {"\033\033\033", "XX"},  {"\033\033\033\033", "XXX"},
        {"\033\033x", "X"},     {"\033\033\r", "X"},     {"\033\033[B", ""},
        {"\033\033OP", ""},     {"\033\033\033[B", "X"},
    };
    // clang-format on
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(KeyDecoder, NulNeverStartsAnExtendedKey)
{
    // A NUL from the terminal followed by ';' must not read as 0 3Bh, F1.
    KeyDecoder decoder;
    DecodedKey key;
    ASSERT_TRUE(decode_key_byte(decoder, 0x00, key));
    EXPECT_EQ(key.first, 0);
    EXPECT_EQ(key.scan, 0x03);
    ASSERT_TRUE(decode_key_byte(decoder, ';', key));
    EXPECT_EQ(key.first, ';');
}

TEST(KeyDecoder, LoneEscapeWaitsForThePause)
{
    KeyDecoder decoder;
    DecodedKey key;
    EXPECT_FALSE(decode_key_byte(decoder, 0x1B, key));
    EXPECT_TRUE(decoder_awaits_pause(decoder));
    // The rest of a sequence arriving before the pause makes it one key.
    EXPECT_FALSE(decode_key_byte(decoder, '[', key));
    EXPECT_TRUE(decoder_awaits_pause(decoder));  // a half sequence has the pause too
    EXPECT_TRUE(decode_key_byte(decoder, 'B', key));
    EXPECT_EQ(key.scan, scan::down);
    EXPECT_FALSE(decoder_awaits_pause(decoder));
}

// A sequence that stops halfway for the pause was none: ESC with its start
// is Escape, a string cut short is nothing, and what comes after the pause
// is a key of its own.
TEST(KeyDecoder, SequenceCutByThePauseEndsThere)
{
    const struct {
        const char* before;
        const char* after;
        const char* keys;
    } cases[] = {
        {"\033[", "3\r", "X3E"},    {"\033O", "P", "XP"},     {"\033[1;", "5A", "X5A"},
        {"\033[[", "A", "XA"},      {"\033O1", "P", "XP"},    {"\033[M!", "!1", "X!1"},
        {"\033]11;rgb", "\r", "E"}, {"\033\033[", "B", "XB"}, {"\033[27;1;", "13~", "X13~"},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        DecodedKey key;
        std::string keys;
        for (const char* b = c.before; *b != '\0'; ++b)
            if (decode_key_byte(decoder, static_cast<uint8_t>(*b), key))
                keys += describe(key);
        EXPECT_TRUE(decoder_awaits_pause(decoder)) << testing::PrintToString(c.before);
        if (decode_pause(decoder, key))
            keys += describe(key);
        for (const char* b = c.after; *b != '\0'; ++b)
            if (decode_key_byte(decoder, static_cast<uint8_t>(*b), key))
                keys += describe(key);
        EXPECT_EQ(keys, c.keys) << testing::PrintToString(c.before);
    }
}

}  // namespace

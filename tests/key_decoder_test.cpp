#include <gtest/gtest.h>

#include <string>

#include "select/key_decoder.h"
#include "select/scan_codes.h"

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
        {"\r", "E"},         {"\n", "E"},         {"\033OM", "E"},
        {"\033", "X"},       {"5", "5"},          {"a", "a"},
    };
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(KeyDecoder, ModifiedKeysYieldNothing)
{
    const Case cases[] = {
        {"\033[1;5A", ""},  {"\033[1;2B", ""},  {"\033[15;2~", ""}, {"\033[;5A", ""},
        {"\033[1;3P", ""},  {"\033O5P", ""},    {"\033O1;2P", ""},
        {"\033[a", ""},     {"\033[b", ""},     {"\033Oa", ""},     {"\033Ob", ""},
        {"\033[11^", ""},   {"\033[7$", ""},    {"\033[2@", ""},    {"\033[5^", ""},
        {"\033x", ""},      {"\0335", ""},      {"\033\r", ""},     {"\033\033", ""},
        {"\033\033[A", ""}, {"\033\033OP", ""}, {"\033\033[[A", ""}, {"\033\033[15~", ""},
        {"\033[Z", ""},     {"\033[25~", ""},   {"\033[?1u", ""},   {"\033[>1;2c", ""},
        {"\033[1:2A", ""},  {"\033[ A", ""},    {"\033[[Z", ""},    {"\033[99999999~", ""},
    };
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(KeyDecoder, SequencesEndWhereTheirGrammarEnds)
{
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
    EXPECT_FALSE(decoder_awaits_pause(decoder));
    EXPECT_FALSE(decode_pause(decoder, key));  // a half sequence waits for its end
    EXPECT_TRUE(decode_key_byte(decoder, 'B', key));
    EXPECT_EQ(key.scan, scan::down);
}

}  // namespace

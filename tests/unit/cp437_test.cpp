/*
 * Checks the conversion of UTF-8 test texts to code page bytes and the glyph table behind it, both
 * from text to byte and from byte to glyph and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/cp437.h"
#include "tests/support/utf8_to_cp437.h"

namespace {

// Works on its own copy, since the conversion overwrites its input. The copy keeps its old length,
// so the result is cut at the NUL: the three bytes of the euro sign become '?', NUL and a leftover
// AC.
std::string converted(std::string text)
{
    utf8_to_cp437(&text[0]);
    return std::string(text.c_str());
}

TEST(Cp437, ArgumentsBecomeCodePageBytes)
{
    struct Case {
        const char* utf8;
        const char* cp437;
    } cases[] = {
        {"Alpha", "Alpha"},
        {"Men\xC3\xBC", "Men\x81"},                // ü
        {"\xE2\x95\x94\xE2\x95\x90", "\xC9\xCD"},  // ╔═
        {"\xE2\x98\xBA", "\x01"},                  // ☺
        {"\x01\x1B", "\x01\x1B"},                  // control code points keep their bytes
        {"\xE2\x82\xAC", "?"},                     // € is not in the code page
        {"\xF0\x9F\x98\x80!", "?!"},               // nor is an emoji
        {"\xFF\xFE", "\xFF\xFE"},                  // not UTF-8: kept as it is
        {"\xC3", "\xC3"},                          // cut short
        {"\xC0\xAF", "\xC0\xAF"},                  // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},          // a surrogate
        {"\xE2\x95", "\xE2\x95"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converted(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437, EveryGlyphMapsBackToItsByte)
{
    // The round trip also shows that these 255 glyphs are distinct, as two bytes sharing one could
    // not both come back.
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode[byte]), byte) << byte;
}

TEST(Cp437, ControlBytesShowAsGlyphs)
{
    EXPECT_EQ(cp437_to_unicode[0x07], 0x2022);  // •
    EXPECT_EQ(cp437_to_unicode[0x0A], 0x25D9);
    EXPECT_EQ(cp437_to_unicode[0x0D], 0x266A);  // ♪
    EXPECT_EQ(cp437_to_unicode[0x1B], 0x2190);  // ←
    EXPECT_EQ(cp437_to_unicode[0x7F], 0x2302);
    // Byte 0 is included, so its entry may not be a control either.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_FALSE(cp437_to_unicode[byte] < 0x20 || cp437_to_unicode[byte] == 0x7F) << byte;
}

}  // namespace

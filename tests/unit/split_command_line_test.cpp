/*
 * Runs split_command_line over a table of lines through a helper that returns the words as
 * strings. Two more tests call it directly, once with too small a text buffer and once with too
 * few argument slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/split_command_line.h"

namespace {

std::vector<std::string> split(const std::string& line)
{
    // Each word ends in a NUL that takes the place of a separator or of the line's own end: `a b`
    // needs four bytes.
    std::vector<char> buffer(line.size() + 1);
    char* args[64];
    int count = split_command_line(line.c_str(), buffer.data(), buffer.size(), args, 64);
    std::vector<std::string> result;
    // The count can exceed the 64 slots, and only those slots may be read.
    for (int i = 0; i < count && i < 64; ++i)
        result.push_back(args[i]);
    return result;
}

using Words = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheQuotingRules)
{
    struct Case {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {" 12 40  1\t14 ", {"12", "40", "1", "14"}},
        {"\"Pick one\" Alpha", {"Pick one", "Alpha"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"x \"\"", {"x", ""}},
        {"\"a\"\"b\"", {"ab"}},
        {"\"open to the end", {"open to the end"}},
        {"a\\b", {"a\\b"}},
        {"a\\\\b", {"a\\\\b"}},
        {"\\\"", {"\""}},
        {"\\\\\"a b\"", {"\\a b"}},
        {"\\\\\\\"a b", {"\\\"a", "b"}},
        {"\"a \\\" b\"", {"a \" b"}},
        {"trailing\\", {"trailing\\"}},
        {"* ? %1", {"*", "?", "%1"}},
        {"a\rb c", {"a"}},
        {"one\r", {"one"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.line), c.words) << c.line;
}

TEST(SplitCommandLine, NeverWritesPastASmallBuffer)
{
    char buffer[6];
    // A guard byte just behind the five bytes that the call is told of.
    buffer[5] = 'X';
    char* args[4];
    int count = split_command_line("abc def ghi", buffer, 5, args, 4);
    // `abc` and its NUL fill four of the five bytes, yet all three words are counted.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(buffer[5], 'X');
    EXPECT_EQ(buffer[4], '\0');
}

TEST(SplitCommandLine, CountsArgumentsBeyondTheirRoom)
{
    std::string line = "a b c d e";
    std::vector<char> buffer(line.size() + 1);
    char* args[2];
    EXPECT_EQ(split_command_line(line.c_str(), buffer.data(), buffer.size(), args, 2), 5);
    EXPECT_STREQ(args[0], "a");
    EXPECT_STREQ(args[1], "b");
}

}  // namespace

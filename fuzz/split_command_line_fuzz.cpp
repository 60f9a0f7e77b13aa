/*
 * Fuzzes split_command_line against a plain model of its rules. The fuzz input becomes a text,
 * tokens_of gives each character its meaning, reference joins the tokens into words, and packed
 * lays these out as a buffer should hold them. check then splits the same text with a given buffer
 * size and argument limit and compares count, bytes and pointers. The words are worked out once
 * for an input, so runs with less room are held to the same full result.
 */
#include <string>
#include <vector>

#include "cli/split_command_line.h"
#include "fuzz/fuzz_text.h"

namespace {

// The splitting rules in two plain steps: first what each character means,
// then arguments from those meanings.
enum class Meaning { character, blank, toggle };

struct Token {
    Meaning meaning;
    char character;
};

std::vector<Token> tokens_of(const std::string& line)
{
    std::vector<Token> tokens;
    // A carriage return ends the line, even inside quotes; without one the whole text counts.
    size_t end = line.find('\r');
    if (end == std::string::npos)
        end = line.size();
    for (size_t i = 0; i < end;) {
        size_t run = 0;
        while (i + run < end && line[i + run] == '\\')
            ++run;
        bool quote_follows = i + run < end && line[i + run] == '"';
        // Backslashes are special only before a quote; elsewhere each stands for itself.
        if (run > 0 && !quote_follows) {
            tokens.insert(tokens.end(), run, {Meaning::character, '\\'});
            i += run;
            continue;
        }
        tokens.insert(tokens.end(), run / 2, {Meaning::character, '\\'});
        i += run;
        char c = line[i++];
        if (c == '"')
            tokens.push_back({run % 2 == 1 ? Meaning::character : Meaning::toggle, '"'});
        else if (c == ' ' || c == '\t')
            tokens.push_back({Meaning::blank, c});
        else
            tokens.push_back({Meaning::character, c});
    }
    return tokens;
}

std::vector<std::string> reference(const std::string& line)
{
    std::vector<std::string> words;
    bool quoting = false, in_word = false;
    for (const Token& t : tokens_of(line)) {
        if (t.meaning == Meaning::blank && !quoting) {
            in_word = false;
            continue;
        }
        // A toggle opens a word too, so "" alone gives an empty argument.
        if (!in_word)
            words.emplace_back();
        in_word = true;
        if (t.meaning == Meaning::toggle)
            quoting = !quoting;
        else
            words.back() += t.character;
    }
    return words;
}

// The bytes a big enough buffer receives: each word and its NUL.
std::string packed(const std::vector<std::string>& words)
{
    std::string bytes;
    for (const std::string& w : words)
        bytes += w + '\0';
    return bytes;
}

// One split into exactly-sized heap blocks, checked against the full result.
void check(const char* line, const std::vector<std::string>& words, size_t buffer_size,
           int max_args)
{
    std::unique_ptr<char[]> buffer(new char[buffer_size]);
    std::unique_ptr<char*[]> args(new char*[max_args]);
    int count = split_command_line(line, buffer.get(), buffer_size, args.get(), max_args);
    if (buffer_size == 0)
        return;  // nothing fits, not even the end of the text
    // The count covers the whole line, even when the buffer or the argument array is too small.
    FUZZ_REQUIRE(count == static_cast<int>(words.size()));

    // What fits is the start of the full result, and then a NUL.
    std::string full = packed(words);
    // The last byte is kept for the NUL: for a and bc the full result is 5 bytes, and a buffer of
    // 4 keeps 3 of them.
    size_t kept = buffer_size - 1 < full.size() ? buffer_size - 1 : full.size();
    FUZZ_REQUIRE(memcmp(buffer.get(), full.data(), kept) == 0);
    FUZZ_REQUIRE(buffer[kept] == '\0');

    size_t expected_offset = 0;
    for (int i = 0; i < count && i < max_args; ++i) {
        size_t offset = static_cast<size_t>(args[i] - buffer.get());
        FUZZ_REQUIRE(args[i] >= buffer.get() && offset < buffer_size);
        // An argument that starts past the kept bytes points at the final NUL and reads as empty.
        FUZZ_REQUIRE(offset == (expected_offset < kept ? expected_offset : kept));
        size_t stored = strlen(args[i]);
        FUZZ_REQUIRE(stored <= words[i].size() && words[i].compare(0, stored, args[i]) == 0);
        if (offset + words[i].size() <= kept)
            FUZZ_REQUIRE(stored == words[i].size());
        expected_offset += words[i].size() + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> line = fuzz_text(data, size);
    std::vector<std::string> words = reference(line.get());
    size_t length = strlen(line.get());
    // Each word takes at least one character, so this many arguments always suffice.
    int enough = static_cast<int>(length) + 1;

    check(line.get(), words, length + 1, enough);  // the promised size
    const size_t smaller[] = {0, 1, 2, 3, length / 2, length};
    for (size_t s : smaller)
        if (s <= length)
            check(line.get(), words, s, enough);
    // The last entry is -1 when there are no words, and is skipped below.
    const int fewer[] = {0, 1, static_cast<int>(words.size()) - 1};
    for (int m : fewer)
        if (m >= 0)
            check(line.get(), words, length + 1, m);
    return 0;
}

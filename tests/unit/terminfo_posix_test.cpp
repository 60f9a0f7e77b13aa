// The terminfo reader: real entries, hostile ones, and where it looks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen/terminal_facts_posix.h"
#include "screen/terminfo_posix.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check for that.
Bytes file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries lie directly under PICKMENU_TERMINFO_DIR, without a directory per letter. A missing
// one is reported here but does not end the test: the empty vector goes back to the caller.
Bytes real_entry(const char* name)
{
    Bytes bytes = file_bytes(std::string(PICKMENU_TERMINFO_DIR) + "/" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// What the parser must report for one real entry. A colour count of -1 means that the entry gives
// none.
struct RealCase {
    const char* name;
    bool generic, hard_copy;
    int32_t colours;
    bool addresses_cursor;
};

// Real entries cover both number formats: xterm-direct's 0x1000000 colours do not fit in the
// classic format's 16 bits.
TEST(TerminfoReader, ReadsRealEntries)
{
    const RealCase cases[] = {
        {"dumb", false, false, -1, false},
        {"linux", false, false, 8, true},
        {"xterm-mono", false, false, -1, true},
        {"xterm-256color", false, false, 256, true},      // with extended capabilities
        {"xterm-direct", false, false, 0x1000000, true},  // 32-bit numbers
        {"unknown", true, false, -1, false},
        {"tty33", false, true, -1, false},
    };
    for (const RealCase& c : cases) {
        Bytes bytes = real_entry(c.name);
        TerminfoFacts facts;
        // Fatal on purpose: the facts of an entry that did not parse say nothing, so the checks
        // below would only add noise.
        ASSERT_TRUE(parse_terminfo(bytes.data(), bytes.size(), facts)) << c.name;
        EXPECT_EQ(facts.generic, c.generic) << c.name;
        EXPECT_EQ(facts.hard_copy, c.hard_copy) << c.name;
        EXPECT_EQ(facts.colours, c.colours) << c.name;
        EXPECT_EQ(facts.addresses_cursor, c.addresses_cursor) << c.name;
    }
}

// An entry made to order, in the classic format unless told.
struct Entry {
    // Octal 0432 is 0x011A, the classic format with 16-bit numbers; octal 01036 is 0x021E, the one
    // with 32-bit numbers.
    uint16_t magic = 0432;
    std::string names = "test|made for the test";
    Bytes booleans = Bytes(8, 0);
    // Colours are number 13, so 14 numbers are the fewest that include them. -1 marks a capability
    // as absent.
    std::vector<int32_t> numbers = std::vector<int32_t>(14, -1);
    // Offsets into `table`, not texts. Cup is string 10, so it is the last of these 11.
    std::vector<int16_t> strings = std::vector<int16_t>(11, -1);
    std::string table;
    // Taken as they are where set; otherwise the sections' own sizes.
    int counts[5] = {-1, -1, -1, -1, -1};
};

// Appends the low 16 bits with the low byte first, whatever the host's byte order. Negative values
// come out in two's complement: -1 becomes ff ff and -2 becomes fe ff.
void put_short(Bytes& bytes, int value)
{
    bytes.push_back(static_cast<uint8_t>(value & 0xff));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

// Lays an entry out as a terminfo file: the magic number, five counts, then names, booleans,
// numbers, strings and table. The counts can be overridden while the sections keep their real
// sizes, which is how the tests make a header that contradicts its contents.
Bytes compiled(const Entry& e)
{
    Bytes bytes;
    // The units differ: names (with their NUL), booleans and the table are counted in bytes,
    // numbers and strings in elements.
    const int sizes[5] = {static_cast<int>(e.names.size() + 1), static_cast<int>(e.booleans.size()),
                          static_cast<int>(e.numbers.size()), static_cast<int>(e.strings.size()),
                          static_cast<int>(e.table.size())};
    put_short(bytes, e.magic);
    // -1 stands for the section's real size here, so a test that wants a count of -1 in the file
    // has to give 0xffff.
    for (int i = 0; i < 5; ++i)
        put_short(bytes, e.counts[i] != -1 ? e.counts[i] : sizes[i]);
    bytes.insert(bytes.end(), e.names.begin(), e.names.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), e.booleans.begin(), e.booleans.end());
    // The numbers must start at an even offset. The header takes 12 bytes; with the default
    // entry's 23 bytes of names and 8 booleans that makes 43, so one zero byte follows.
    if (bytes.size() % 2 != 0)
        bytes.push_back(0);
    // A 32-bit number goes out as two halves, the low one first: 0x7fffffff becomes ff ff ff 7f.
    // In the classic format the upper half is dropped.
    for (int32_t n : e.numbers) {
        put_short(bytes, n & 0xffff);
        if (e.magic == 01036)
            put_short(bytes, (n >> 16) & 0xffff);
    }
    for (int16_t s : e.strings)
        put_short(bytes, s);
    bytes.insert(bytes.end(), e.table.begin(), e.table.end());
    return bytes;
}

// The valid entry that the cases below start from, each changing a detail of its own copy, so that
// a different result comes from that change.
Entry with_colours_and_cup()
{
    Entry e;
    e.numbers[13] = 8;
    // The explicit length of 16 covers the text from the escape to the H. With the NUL added the
    // table is 17 bytes long, which the offset cases below depend on.
    e.table = std::string("\x1b[%i%p1%d;%p2%dH", 16) + '\0';
    e.strings[10] = 0;
    return e;
}

// Each of these entries is acceptable as a whole. A capability that is cancelled, missing or out
// of bounds must drop out alone, leaving the other one as it was.
TEST(TerminfoReader, ReadsEntriesMadeToOrder)
{
    struct Case {
        const char* what;
        Entry entry;
        int32_t colours;
        bool addresses_cursor;
    };
    std::vector<Case> cases;
    cases.push_back({"colours and cup", with_colours_and_cup(), 8, true});
    {
        Entry e = with_colours_and_cup();
        // -2 is terminfo's mark for a cancelled capability, and the facts must show it just like
        // an absent one, as -1.
        e.numbers[13] = -2;  // cancelled
        e.strings[10] = -2;
        cases.push_back({"both cancelled", e, -1, false});
    }
    {
        Entry e = with_colours_and_cup();
        // One element fewer in each section puts number 13 and string 10 just past the end. They
        // must count as absent, not be read from the section that follows.
        e.numbers.resize(13);
        e.strings.resize(10);
        cases.push_back({"sections that end before them", e, -1, false});
    }
    {
        Entry e = with_colours_and_cup();
        // Offset 17 in a table of 17 bytes is the first one outside it.
        e.strings[10] = static_cast<int16_t>(e.table.size());
        cases.push_back({"cup's offset at the table's end", e, 8, false});
    }
    {
        Entry e = with_colours_and_cup();
        // 32767 is the largest offset that a signed 16-bit field can hold, far beyond this table.
        e.strings[10] = 0x7fff;
        cases.push_back({"cup's offset far out", e, 8, false});
    }
    {
        Entry e = with_colours_and_cup();
        // The table is also the end of the entry here, so a search for the NUL that is not bounded
        // by the table would run out of the buffer.
        e.table.pop_back();  // its NUL
        cases.push_back({"cup's text not ended in the table", e, 8, false});
    }
    {
        Entry e = with_colours_and_cup();
        // Offset 0 now leads straight to a NUL. The capability is present though its text is
        // empty, and presence is what counts.
        e.table = std::string(1, '\0');
        cases.push_back({"an empty cup", e, 8, true});
    }
    {
        Entry e = with_colours_and_cup();
        e.magic = 01036;
        e.numbers[13] = 0x7fffffff;
        cases.push_back({"the largest 32-bit number", e, 0x7fffffff, true});
    }
    {
        Entry e = with_colours_and_cup();
        e.magic = 01036;
        // Negative numbers other than the two marks count as absent too: -5 must come back as -1.
        e.numbers[13] = -5;
        cases.push_back({"a negative 32-bit number", e, -1, true});
    }
    {
        Entry e = with_colours_and_cup();
        e.names = "odd|";  // the numbers then need a byte of padding
        e.booleans.resize(9);
        cases.push_back({"padding before the numbers", e, 8, true});
    }
    for (const Case& c : cases) {
        Bytes bytes = compiled(c.entry);
        TerminfoFacts facts;
        ASSERT_TRUE(parse_terminfo(bytes.data(), bytes.size(), facts)) << c.what;
        EXPECT_EQ(facts.colours, c.colours) << c.what;
        EXPECT_EQ(facts.addresses_cursor, c.addresses_cursor) << c.what;
    }
}

// Here the header itself is wrong, so the whole entry must be refused, unlike the cases above
// where one capability drops out.
TEST(TerminfoReader, RefusesWhatIsNoWholeEntry)
{
    struct Case {
        const char* what;
        Entry entry;
    };
    std::vector<Case> cases;
    // Applies `change` to a fresh copy of the valid entry and stores it, so that the changes do
    // not add up from case to case.
    auto with = [&](const char* what, auto change) {
        Entry e = with_colours_and_cup();
        change(e);
        cases.push_back({what, e});
    };
    // The classic magic number 0x011a with its two bytes swapped.
    with("another magic number", [](Entry& e) { e.magic = 0x1a01; });
    // Read as a signed 16-bit count this is -1, and 0x8000 in the next case is -32768.
    with("a negative count of names", [](Entry& e) { e.counts[0] = 0xffff; });
    with("a negative count of strings", [](Entry& e) { e.counts[3] = 0x8000; });
    // The whole entry is 111 bytes long, so a count of 32767 in this or the following cases
    // reaches far beyond its end.
    with("a huge count of booleans", [](Entry& e) { e.counts[1] = 0x7fff; });
    with("a huge count of numbers", [](Entry& e) { e.counts[2] = 0x7fff; });
    with("a huge count of strings", [](Entry& e) { e.counts[3] = 0x7fff; });
    with("a huge string table", [](Entry& e) { e.counts[4] = 0x7fff; });
    // Claims 18 bytes of table where 17 are left, the smallest possible excess.
    with("a table one byte past the end",
         [](Entry& e) { e.counts[4] = static_cast<int>(e.table.size()) + 1; });
    for (const Case& c : cases) {
        Bytes bytes = compiled(c.entry);
        TerminfoFacts facts;
        // A value that the entry does not hold: it shows whether the parser wrote to the facts
        // before it refused.
        facts.colours = 99;
        EXPECT_FALSE(parse_terminfo(bytes.data(), bytes.size(), facts)) << c.what;
        EXPECT_EQ(facts.colours, 99) << c.what << ": the facts are left alone";
    }
}

// Every cut of a real entry before its standard sections end is refused; a
// cut in the extended part after them leaves the same facts.
TEST(TerminfoReader, TruncatedRealEntries)
{
    for (const char* name : {"linux", "xterm-256color", "xterm-direct"}) {
        Bytes bytes = real_entry(name);
        TerminfoFacts whole;
        ASSERT_TRUE(parse_terminfo(bytes.data(), bytes.size(), whole));
        size_t shortest = bytes.size();
        // The decrement in the condition makes the first cut one byte short of the whole and the
        // last one empty, without the unsigned size wrapping around inside the loop.
        for (size_t size = bytes.size(); size-- > 0;) {
            // The copy holds just the bytes before the cut, so reading on past them leaves the
            // vector.
            Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
            TerminfoFacts facts;
            if (!parse_terminfo(cut.data(), cut.size(), facts))
                continue;
            // Sizes fall, so after the loop this is the smallest one that was accepted.
            shortest = size;
            EXPECT_EQ(facts.colours, whole.colours) << name << " cut to " << size;
            EXPECT_EQ(facts.addresses_cursor, whole.addresses_cursor) << name << " cut to " << size;
        }
        // This time the pointer is to the whole entry. The bytes behind the cut are there and
        // valid, and the size alone must keep the parser from using them.
        for (size_t size = 0; size < shortest; ++size) {
            TerminfoFacts facts;
            EXPECT_FALSE(parse_terminfo(bytes.data(), size, facts)) << name << " cut to " << size;
        }
    }
}

// A directory tree of entries, and the environment that points at it,
// given back afterwards.
class TerminfoLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over
        // the X's.
        char pattern[] = "/tmp/terminfo_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* name : {"TERM", "TERMINFO", "TERMINFO_DIRS", "HOME", "NO_COLOR"}) {
            const char* value = getenv(name);
            // Whether the variable was set is kept apart from its value, since unset and empty
            // mean different things to the code under test. The value is copied because getenv's
            // pointer may not survive later changes to the environment.
            saved.push_back({name, value != nullptr, value != nullptr ? value : ""});
            unsetenv(name);
        }
        // This directory does not exist until a test places something in it, so the user's own
        // ~/.terminfo stays out of the results.
        setenv("HOME", (root + "/home").c_str(), 1);
    }
    void TearDown() override
    {
        for (const Saved& s : saved) {
            if (s.set)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
        std::string command = "rm -rf '" + root + "'";
        EXPECT_EQ(system(command.c_str()), 0);
    }

    // Puts `entry`'s bytes at root/DIRECTORY/LEAF/NAME.
    void place(const std::string& directory, const std::string& leaf, const std::string& name,
               const char* entry)
    {
        // The caller names the leaf directory, so a test can choose the letter or the hexadecimal
        // layout. A failed ASSERT leaves this helper, not the test that called it.
        std::string path = root + "/" + directory + "/" + leaf;
        std::string command = "mkdir -p '" + path + "'";
        ASSERT_EQ(system(command.c_str()), 0);
        Bytes bytes = real_entry(entry);
        // The stream is a temporary: it is closed at the end of this statement, so the file is
        // complete before a lookup reads it.
        std::ofstream(path + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }

    // Which of the test's entries `name` is found as, by its colours.
    int32_t colours_of(const char* name)
    {
        // -99 tells `not found` from -1, which is an entry that was found but gives no colours.
        TerminfoFacts facts;
        return find_terminfo(name, facts) ? facts.colours : -99;
    }

    // The name points to one of the string literals in SetUp, which outlive the fixture.
    struct Saved {
        const char* name;
        bool set;
        std::string value;
    };
    std::vector<Saved> saved;
    std::string root;
};

TEST_F(TerminfoLookup, LooksInTheOrderOfTerminfo)
{
    // Each place holds "t" as another entry: linux 8, xterm-256color 256,
    // xterm-direct 0x1000000, xterm-mono -1.
    place("env", "t", "t", "linux");
    place("home/.terminfo", "t", "t", "xterm-256color");
    place("dirs1", "t", "t", "xterm-direct");
    place("dirs2", "t", "t", "xterm-mono");
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    // The list's first directory does not exist, and the search must go on to the next one instead
    // of stopping there.
    setenv("TERMINFO_DIRS", (root + "/nothing:" + root + "/dirs1:" + root + "/dirs2").c_str(), 1);
    // From here each step takes away the place that has just answered, so the next in order shows:
    // TERMINFO, then HOME's .terminfo, then the list from left to right.
    EXPECT_EQ(colours_of("t"), 8);
    unsetenv("TERMINFO");
    EXPECT_EQ(colours_of("t"), 256);
    setenv("HOME", (root + "/nothing").c_str(), 1);
    EXPECT_EQ(colours_of("t"), 0x1000000);
    setenv("TERMINFO_DIRS", (root + "/dirs2").c_str(), 1);
    EXPECT_EQ(colours_of("t"), -1);
    unsetenv("TERMINFO_DIRS");
    EXPECT_EQ(colours_of("t"), -99) << "not among the system's entries";
}

TEST_F(TerminfoLookup, BothLayoutsTheLetterFirst)
{
    place("env", "78", "xt", "linux");  // 'x' is 0x78
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    EXPECT_EQ(colours_of("xt"), 8);
    // Now the name is in both layouts, and 256 instead of 8 shows that the letter directory is
    // tried before the hexadecimal one.
    place("env", "x", "xt", "xterm-256color");
    EXPECT_EQ(colours_of("xt"), 256);
    // The byte has to be taken as unsigned: as a negative char it would not give the directory
    // name c3.
    place("env", "c3", "\xc3\xa9t", "linux");  // a name's first byte above 127
    EXPECT_EQ(colours_of("\xc3\xa9t"), 8);
}

// The path is built in a buffer of 1,024 bytes: "DIRECTORY/t/t" and its
// NUL fit with a directory of 1,018 bytes, not of 1,019.
TEST_F(TerminfoLookup, ADirectoryTooLongForThePathIsPassedOver)
{
    place("env", "t", "t", "linux");
    // The fallback: when TERMINFO's directory is passed over, the answer is this entry's -1
    // instead of 8.
    place("dirs", "t", "t", "xterm-mono");
    setenv("TERMINFO_DIRS", (root + "/dirs").c_str(), 1);
    for (size_t length : {1018, 1019}) {
        std::string directory = root + "/env";
        // Repeated slashes name the same directory, so the path grows to the exact length wanted
        // while still leading to the entry.
        directory.append(length - directory.size(), '/');
        setenv("TERMINFO", directory.c_str(), 1);
        EXPECT_EQ(colours_of("t"), length == 1018 ? 8 : -1) << length;
    }
}

// Told apart by an entry that only /usr/share/terminfo holds: Debian's
// ncurses-term puts xterm-direct there.
TEST_F(TerminfoLookup, AnEmptyListEntryIsTheSystemDirectory)
{
    // The real entry must be readable in the one directory and absent from the other two, or
    // 0x1000000 would not tell which of them had answered.
    if (access("/usr/share/terminfo/x/xterm-direct", R_OK) != 0 ||
        access("/etc/terminfo/x/xterm-direct", F_OK) == 0 ||
        access("/lib/terminfo/x/xterm-direct", F_OK) == 0)
        GTEST_SKIP() << "xterm-direct is not in /usr/share/terminfo alone (ncurses-term)";
    place("dirs", "x", "xterm-direct", "linux");
    setenv("TERMINFO_DIRS", (root + "/dirs").c_str(), 1);
    EXPECT_EQ(colours_of("xterm-direct"), 8);
    // The leading colon makes the first list entry empty, so the system directory comes before
    // `dirs`.
    setenv("TERMINFO_DIRS", (":" + root + "/dirs").c_str(), 1);
    EXPECT_EQ(colours_of("xterm-direct"), 0x1000000) << "the empty entry first";
    // Two empty entries at the end change nothing, because `dirs` is still asked first.
    setenv("TERMINFO_DIRS", (root + "/dirs::").c_str(), 1);
    EXPECT_EQ(colours_of("xterm-direct"), 8);
}

TEST_F(TerminfoLookup, PassesOverWhatIsNoEntryFile)
{
    // TERMINFO is searched before TERMINFO_DIRS, so each unusable file under `env` is met first,
    // and 8 shows that the search went on to `dirs`.
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    setenv("TERMINFO_DIRS", (root + "/dirs").c_str(), 1);
    place("dirs", "f", "fifo", "linux");
    ASSERT_EQ(mkdir((root + "/env").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/env/f").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((root + "/env/f/fifo").c_str(), 0600), 0);
    // Opening a FIFO to read normally waits for a writer, and here there is none: a plain open
    // would hang the test.
    EXPECT_EQ(colours_of("fifo"), 8) << "a FIFO must neither block nor count";

    place("dirs", "d", "dir", "linux");
    ASSERT_EQ(mkdir((root + "/env/d").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/env/d/dir").c_str(), 0700), 0);
    EXPECT_EQ(colours_of("dir"), 8) << "a directory";

    place("dirs", "b", "big", "linux");
    place("env", "b", "big", "xterm-256color");
    // Here truncate lengthens the file with zero bytes to one more than 32768. The xterm-256color
    // entry at its start stays intact, so a result of 256 would mean that the size was not
    // checked.
    ASSERT_EQ(truncate((root + "/env/b/big").c_str(), 32769), 0);
    EXPECT_EQ(colours_of("big"), 8) << "a file too large to be an entry";

    place("dirs", "m", "malformed", "linux");
    place("env", "m", "malformed", "linux");
    ASSERT_EQ(truncate((root + "/env/m/malformed").c_str(), 100), 0);
    EXPECT_EQ(colours_of("malformed"), 8) << "a malformed entry";
}

TEST_F(TerminfoLookup, NamesThatAreNone)
{
    place("env", "a", "a", "linux");
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    // First shows that the entry can be found, so that the misses below are due to the names.
    EXPECT_EQ(colours_of("a"), 8);
    // The last name would work if it were just pasted in: `env/./../env/a/a` leads back to the
    // entry that exists.
    for (const char* name : {"", ".", "..", "a/a", "../env/a/a"})
        EXPECT_EQ(colours_of(name), -99) << '"' << name << '"';
    EXPECT_EQ(colours_of(std::string(5000, 'a').c_str()), -99);
}

TEST_F(TerminfoLookup, ColoursAndCursorFromTerm)
{
    // Each entry goes under the directory of its own first letter, where a lookup by TERM expects
    // it.
    for (const char* entry : {"dumb", "linux", "xterm-mono", "unknown", "tty33"})
        place("env", std::string(1, entry[0]), entry, entry);
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    struct Case {
        const char* term;  // nullptr: unset
        bool colours, addresses_cursor;
    };
    const Case cases[] = {
        {"linux", true, true},  {"xterm-mono", false, true},
        {"dumb", false, false}, {"unknown", true, false},  // a type: colours assumed
        {"tty33", true, false}, {"not-here", true, true},  // no entry
        {nullptr, true, true},  {"", true, true},
    };
    for (const Case& c : cases) {
        if (c.term != nullptr)
            setenv("TERM", c.term, 1);
        else
            unsetenv("TERM");
        const char* shown = c.term != nullptr ? c.term : "(unset)";
        // The facts are read anew in each check, since the environment changes between them; a
        // result kept from an earlier call would fail here.
        EXPECT_EQ(read_terminal_facts().colours, c.colours) << shown;
        EXPECT_EQ(read_terminal_facts().addresses_cursor, c.addresses_cursor) << shown;
        // NO_COLOR takes away the colours but must leave cursor addressing alone.
        setenv("NO_COLOR", "1", 1);
        EXPECT_FALSE(read_terminal_facts().colours) << shown << " with NO_COLOR";
        EXPECT_EQ(read_terminal_facts().addresses_cursor, c.addresses_cursor) << shown;
        // Set but empty counts as not set.
        setenv("NO_COLOR", "", 1);
        EXPECT_EQ(read_terminal_facts().colours, c.colours) << shown << " with NO_COLOR empty";
        unsetenv("NO_COLOR");
    }
}

}  // namespace

// The line-drawing set as real entries give it, and made to order: delays
// left out, a string too long for its place none.
TEST(TerminfoReader, ReadsTheLineDrawingSet)
{
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        const char* enable;
        char corner;  // acsc's byte for VT100's 'l'
        bool draws;
    } cases[] = {
        {"xterm-256color", "\x1b(0", "\x1b(B", "", 'l', true},
        {"xterm-mono", "\x0e", "\x0f", "\x1b)0", 'l', true},
        {"linux", "\x0e", "\x0f", "\x1b)0", 'l', true},
        {"dumb", "", "", "", 0, false},
    };
    for (const Case& c : cases) {
        Bytes bytes = real_entry(c.name);
        TerminfoFacts facts;
        ASSERT_TRUE(parse_terminfo(bytes.data(), bytes.size(), facts)) << c.name;
        EXPECT_STREQ(facts.line_drawing.start, c.start) << c.name;
        EXPECT_STREQ(facts.line_drawing.end, c.end) << c.name;
        EXPECT_STREQ(facts.line_drawing.enable, c.enable) << c.name;
        // The table is indexed by VT100's byte and holds the byte to send for it; 0 means that the
        // entry gives none.
        EXPECT_EQ(facts.line_drawing.glyphs[uint8_t{'l'}], c.corner) << c.name;
        EXPECT_EQ(draws_lines(facts.line_drawing), c.draws) << c.name;
    }

    Entry e;
    // Makes room up to string 155, the highest one used below. The added offsets are -1, so the
    // rest stay absent.
    e.strings.resize(156, -1);
    // `$<5/>` is a padding delay, an instruction to the sender and not text for the terminal, so
    // the start string must end before it.
    const std::string smacs = "\x1b(0$<5/>", rmacs = "\x0f", acsc = "qQxX";
    const std::string enacs(40, 'e');  // longer than any real one
    e.table = smacs + '\0' + rmacs + '\0' + acsc + '\0' + enacs + '\0';
    e.strings[25] = 0;
    // Each offset adds the lengths of the texts before it and one NUL for each. With lengths 8, 1
    // and 4 the offsets are 0, 9, 11 and 16.
    e.strings[38] = static_cast<int16_t>(smacs.size() + 1);
    e.strings[146] = static_cast<int16_t>(smacs.size() + rmacs.size() + 2);
    e.strings[155] = static_cast<int16_t>(smacs.size() + rmacs.size() + acsc.size() + 3);
    Bytes bytes = compiled(e);
    TerminfoFacts facts;
    ASSERT_TRUE(parse_terminfo(bytes.data(), bytes.size(), facts));
    EXPECT_STREQ(facts.line_drawing.start, "\x1b(0");
    EXPECT_STREQ(facts.line_drawing.end, "\x0f");
    // The overlong string is dropped, not cut, and the set remains usable without it.
    EXPECT_STREQ(facts.line_drawing.enable, "");
    // Acsc is a list of pairs, VT100's byte and then the terminal's own: `qQxX` maps q to Q and x
    // to X, and leaves l without a glyph.
    EXPECT_EQ(facts.line_drawing.glyphs[uint8_t{'q'}], 'Q');
    EXPECT_EQ(facts.line_drawing.glyphs[uint8_t{'x'}], 'X');
    EXPECT_EQ(facts.line_drawing.glyphs[uint8_t{'l'}], 0);
    EXPECT_TRUE(draws_lines(facts.line_drawing));
}

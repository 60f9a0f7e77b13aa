#include <vector>

#include "fuzz/fuzz_text.h"
#include "input/key_decoder.h"
#include "input/scan_codes.h"

namespace {

constexpr uint8_t esc = 0x1B;

struct Decoded {
    size_t after;  // index of the last byte fed before the key came out
    bool from_pause;
    DecodedKey key;
};

bool operator==(const Decoded& a, const Decoded& b)
{
    return a.after == b.after && a.from_pause == b.from_pause && a.key.first == b.key.first &&
           a.key.scan == b.key.scan;
}

// How the bytes arrive: in reads of `length` bytes, each perhaps followed by
// a pause long enough to make a lone ESC the Escape key.
struct Read {
    size_t length;
    bool pause_after;
};

struct Run {
    std::vector<Decoded> keys;
    std::vector<bool> paused_after;  // a pause after this byte ended an ESC
};

Run decode(const uint8_t* bytes, size_t size, const std::vector<Read>& reads)
{
    Run run;
    run.paused_after.assign(size, false);
    KeyDecoder decoder;
    DecodedKey key;
    size_t i = 0;
    for (const Read& read : reads) {
        for (size_t end = i + read.length; i < end; ++i)
            if (decode_key_byte(decoder, bytes[i], key))
                run.keys.push_back({i, false, key});
        if (!read.pause_after || i == 0)
            continue;
        bool awaited = decoder_awaits_pause(decoder);
        bool yielded = decode_pause(decoder, key);
        FUZZ_REQUIRE(awaited || !yielded);
        FUZZ_REQUIRE(!decoder_awaits_pause(decoder));
        run.paused_after[i - 1] = awaited;
        if (yielded)
            run.keys.push_back({i - 1, true, key});
    }
    return run;
}

struct Random {
    uint64_t state;
    uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

// The keys that end the menu, and only they, must come from exactly the
// sequences that stand for them. The checks below take the bytes as they
// stand before the key; `fresh` rules out an ESC in front that makes it Alt.
struct Reference {
    const uint8_t* bytes;
    size_t size;
    const Run& run;
    // Bytes that ESC [ [ (one byte) or a mouse report ESC [ M (three values,
    // each a byte or a UTF-8 lead and its continuation) take as they come, an
    // ESC too: an ESC so taken starts nothing. A pause ends either.
    std::vector<bool> taken;

    Reference(const uint8_t* b, size_t n, const Run& r) : bytes(b), size(n), run(r), taken(n, false)
    {
        for (size_t i = 0; i + 2 < size; ++i) {
            if (taken[i] || !is(i, "\033[") || paused_within(i, i + 3))
                continue;
            size_t values = bytes[i + 2] == '[' ? 1 : bytes[i + 2] == 'M' ? 3 : 0;
            bool utf8 = bytes[i + 2] == 'M';
            size_t k = i + 3;
            for (size_t v = 0; v < values && k < size; ++v) {
                bool two = utf8 && bytes[k] >= 0xC2 && bytes[k] <= 0xDF && !run.paused_after[k] &&
                           k + 1 < size && bytes[k + 1] >= 0x80 && bytes[k + 1] <= 0xBF;
                taken[k] = true;
                if (two)
                    taken[++k] = true;
                if (run.paused_after[k++])
                    break;
            }
        }
    }

    // A pause came after one of the bytes from `from` up to before `to`.
    bool paused_within(size_t from, size_t to) const
    {
        for (size_t k = from; k < to && k < size; ++k)
            if (run.paused_after[k])
                return true;
        return false;
    }

    bool is(size_t i, const char* text) const
    {
        for (size_t k = 0; text[k] != '\0'; ++k)
            if (i + k >= size || bytes[i + k] != static_cast<uint8_t>(text[k]))
                return false;
        return true;
    }

    bool live_escape(size_t i) const { return bytes[i] == esc && !taken[i]; }

    bool fresh(size_t start) const
    {
        return start == 0 || !live_escape(start - 1) || run.paused_after[start - 1];
    }

    // A sequence starts at `start` with `head`, and no pause broke it after its ESC.
    bool sequence(size_t start, const char* head) const
    {
        return is(start, head) && !run.paused_after[start] && fresh(start) && !taken[start];
    }

    // ESC [ n ; ... ending at p with `final`: the parameters' values, or
    // nothing where it is no such sequence.
    std::vector<int> parameters(size_t p, char final) const
    {
        if (bytes[p] != final)
            return {};
        size_t j = p;
        while (j > 0 && ((bytes[j - 1] >= '0' && bytes[j - 1] <= '9') || bytes[j - 1] == ';'))
            --j;
        if (j < 2 || j == p || !sequence(j - 2, "\033["))
            return {};
        std::vector<int> values(1, 0);  // leading zeros allowed, as in any parameter
        for (size_t k = j; k < p; ++k) {
            if (bytes[k] == ';')
                values.push_back(0);
            else if (values.back() < 1000)
                values.back() = values.back() * 10 + (bytes[k] - '0');
        }
        return values;
    }

    // The unmodified key `code` as a keyboard protocol sends it.
    bool coded(size_t p, int code) const
    {
        std::vector<int> u = parameters(p, 'u');
        std::vector<int> tilde = parameters(p, '~');
        bool plain_u = (u.size() == 1 || (u.size() == 2 && u[1] == 1)) && u[0] == code;
        bool plain_tilde = tilde.size() == 3 && tilde[0] == 27 && tilde[1] == 1 && tilde[2] == code;
        return plain_u || plain_tilde;
    }

    bool enter(size_t p) const
    {
        if ((bytes[p] == '\r' || bytes[p] == '\n') && fresh(p) && !taken[p])
            return true;
        return (p >= 2 && sequence(p - 2, "\033OM")) || coded(p, 0x0D);
    }

    bool function_key(size_t p, int k) const
    {
        if (k <= 4 && p >= 2 && sequence(p - 2, "\033O") && bytes[p] == "PQRS"[k - 1])
            return true;
        if (k <= 5 && p >= 3 && sequence(p - 3, "\033[[") && bytes[p] == "ABCDE"[k - 1])
            return true;
        static const int numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
        std::vector<int> tilde = parameters(p, '~');
        std::vector<int> sun = parameters(p, 'z');
        return (tilde.size() == 1 && tilde[0] == numbers[k - 1]) ||
               (sun.size() == 1 && sun[0] == 223 + k);
    }

    // Any ESC that nothing took is Escape at a pause, with whatever part of
    // a sequence followed it before the pause: ESC ESC as well.
    bool escape_at_pause(size_t p) const
    {
        for (size_t e = p + 1; e-- > 0;) {
            if (live_escape(e))
                return true;
            if (e > 0 && run.paused_after[e - 1])
                return false;
        }
        return false;
    }

    // ESC ESC followed by a byte that starts no sequence, or a coded Escape.
    bool escape_at_byte(size_t p) const
    {
        bool pair = p >= 2 && live_escape(p - 2) && live_escape(p - 1) &&
                    !run.paused_after[p - 2] && !run.paused_after[p - 1] && bytes[p] != '[' &&
                    bytes[p] != 'O';
        return pair || coded(p, esc);
    }
};

void check_keys(const uint8_t* bytes, size_t size, const Run& run)
{
    Reference reference(bytes, size, run);
    for (const Decoded& d : run.keys) {
        if (d.from_pause) {
            FUZZ_REQUIRE(d.key.first == esc);
            FUZZ_REQUIRE(reference.escape_at_pause(d.after));
        } else if (d.key.first == esc) {
            FUZZ_REQUIRE(reference.escape_at_byte(d.after));
        } else if (d.key.first == '\r') {
            FUZZ_REQUIRE(reference.enter(d.after));
        } else if (d.key.first == 0 && d.key.scan >= scan::f1 && d.key.scan <= scan::f10) {
            FUZZ_REQUIRE(reference.function_key(d.after, d.key.scan - scan::f1 + 1));
        } else if (d.key.first == 0 && d.key.scan < scan::f1) {
            FUZZ_REQUIRE(bytes[d.after] == 0);  // only NUL, as Ctrl-@
        }
    }
}

// A reply or a mouse report in front changes none of the keys after it.
void check_ignored_in_front(const uint8_t* bytes, size_t size, const Run& plain, Random& random)
{
    static const char* const starts[] = {"\033]", "\033P", "\033_", "\033^", "\033X"};
    std::vector<uint8_t> front;
    if (random.next() % 2 == 0) {
        front = {esc, '[', 'M'};
        for (size_t k = 0; k < 3; ++k) {  // any three values
            uint8_t value = k < size ? bytes[k] : 0;
            front.push_back(value);
            if (value >= 0xC2 && value <= 0xDF)
                front.push_back(0x80);  // a UTF-8 lead with its continuation (mode 1005)
        }
    } else {
        for (const char* c = starts[random.next() % 5]; *c; ++c)
            front.push_back(static_cast<uint8_t>(*c));
        for (size_t k = 0; k < size; ++k)  // a body of whatever it carries but its ends
            if (bytes[k] != esc && bytes[k] != 0x07)
                front.push_back(bytes[k]);
        if (random.next() % 2 == 0)
            front.push_back(0x07);
        else
            front.insert(front.end(), {esc, '\\'});
    }
    std::vector<uint8_t> joined = front;
    joined.insert(joined.end(), bytes, bytes + size);
    Run run = decode(joined.data(), joined.size(), {{joined.size(), true}});
    FUZZ_REQUIRE(run.keys.size() == plain.keys.size());
    for (size_t k = 0; k < run.keys.size(); ++k) {
        Decoded shifted = run.keys[k];
        shifted.after -= front.size();
        FUZZ_REQUIRE(run.keys[k].after >= front.size() && shifted == plain.keys[k]);
    }
}

std::vector<Read> reads_of(size_t size, Random& random, bool pauses)
{
    std::vector<Read> reads;
    for (size_t left = size; left > 0;) {
        size_t n = 1 + random.next() % (random.next() % 4 == 0 ? 127 : 8);
        n = n < left ? n : left;
        reads.push_back({n, pauses && random.next() % 2 == 0});
        left -= n;
    }
    if (!reads.empty())
        reads.back().pause_after = true;
    return reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    Random random{hash | 1};

    std::vector<Read> whole = {{size, true}};
    std::vector<Read> bytewise(size, Read{1, false});
    if (size > 0)
        bytewise.back().pause_after = true;

    // Strings stop at 4096 bytes: beyond that the checks below would need to count them.
    if (size > 4000)
        return 0;

    // Without pauses, how the bytes are cut into reads changes nothing.
    Run reference_run = decode(bytes, size, whole);
    check_keys(bytes, size, reference_run);
    check_ignored_in_front(bytes, size, reference_run, random);
    FUZZ_REQUIRE(reference_run.keys.size() <= size + 1);
    for (const std::vector<Read>& reads : {bytewise, reads_of(size, random, false)}) {
        Run run = decode(bytes, size, reads);
        FUZZ_REQUIRE(run.keys == reference_run.keys);
    }

    // With pauses anywhere, the ending keys still come only from their sequences.
    std::vector<Read> pause_each(size, Read{1, true});
    for (const std::vector<Read>& reads : {reads_of(size, random, true), pause_each})
        check_keys(bytes, size, decode(bytes, size, reads));
    return 0;
}

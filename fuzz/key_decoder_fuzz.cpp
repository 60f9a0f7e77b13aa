#include <vector>

#include "fuzz/fuzz_text.h"
#include "select/key_decoder.h"
#include "select/scan_codes.h"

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

// The keys that end the menu, and only they, must come from exactly the
// sequences that stand for them. The checks below take the bytes as they
// stand before the key; `fresh` rules out an ESC in front that makes it Alt.
struct Reference {
    const uint8_t* bytes;
    const Run& run;

    bool is(size_t i, const char* text) const
    {
        for (size_t k = 0; text[k] != '\0'; ++k)
            if (bytes[i + k] != static_cast<uint8_t>(text[k]))
                return false;
        return true;
    }

    // ESC [ [ takes any one more byte, an ESC too; but an ESC so taken
    // starts nothing, so along a chain of them every other one is taken.
    bool swallowed(size_t i) const
    {
        bool taken = false;
        while (i >= 3 && is(i - 3, "\033[[") && !run.paused_after[i - 3]) {
            taken = !taken;
            i -= 3;
        }
        return taken;
    }

    bool fresh(size_t start) const
    {
        if (start == 0 || bytes[start - 1] != esc)
            return true;
        return run.paused_after[start - 1] || swallowed(start - 1);
    }

    // A sequence starts at `start` with `head`, and no pause broke it after its ESC.
    bool sequence(size_t start, const char* head) const
    {
        return is(start, head) && !run.paused_after[start] && fresh(start) && !swallowed(start);
    }

    bool enter(size_t p) const
    {
        if ((bytes[p] == '\r' || bytes[p] == '\n') && fresh(p) && !swallowed(p))
            return true;
        return p >= 2 && sequence(p - 2, "\033OM");
    }

    bool function_key(size_t p, int k) const
    {
        if (k <= 4 && p >= 2 && sequence(p - 2, "\033O") && bytes[p] == "PQRS"[k - 1])
            return true;
        if (k <= 5 && p >= 3 && sequence(p - 3, "\033[[") && bytes[p] == "ABCDE"[k - 1])
            return true;
        if (bytes[p] != '~')
            return false;
        size_t j = p;
        while (j > 0 && bytes[j - 1] >= '0' && bytes[j - 1] <= '9')
            --j;
        int value = 0;  // leading zeros allowed, as in any parameter
        for (size_t k = j; k < p && value < 1000; ++k)
            value = value * 10 + (bytes[k] - '0');
        static const int numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
        return j >= 2 && j < p && sequence(j - 2, "\033[") && value == numbers[k - 1];
    }

    bool escape_at_pause(size_t p) const { return bytes[p] == esc && fresh(p) && !swallowed(p); }
};

void check_keys(const uint8_t* bytes, const Run& run)
{
    Reference reference{bytes, run};
    for (const Decoded& d : run.keys) {
        if (d.from_pause) {
            FUZZ_REQUIRE(d.key.first == esc);
            FUZZ_REQUIRE(reference.escape_at_pause(d.after));
        } else if (d.key.first == esc) {
            FUZZ_REQUIRE(false);  // Escape only ever after a pause
        } else if (d.key.first == '\r') {
            FUZZ_REQUIRE(reference.enter(d.after));
        } else if (d.key.first == 0 && d.key.scan >= scan::f1 && d.key.scan <= scan::f10) {
            FUZZ_REQUIRE(reference.function_key(d.after, d.key.scan - scan::f1 + 1));
        } else if (d.key.first == 0 && d.key.scan < scan::f1) {
            FUZZ_REQUIRE(bytes[d.after] == 0);  // only NUL, as Ctrl-@
        }
    }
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

    // Without pauses, how the bytes are cut into reads changes nothing.
    Run reference_run = decode(bytes, size, whole);
    check_keys(bytes, reference_run);
    FUZZ_REQUIRE(reference_run.keys.size() <= size + 1);
    for (const std::vector<Read>& reads : {bytewise, reads_of(size, random, false)}) {
        Run run = decode(bytes, size, reads);
        FUZZ_REQUIRE(run.keys == reference_run.keys);
    }

    // With pauses anywhere, the ending keys still come only from their sequences.
    std::vector<Read> pause_each(size, Read{1, true});
    for (const std::vector<Read>& reads : {reads_of(size, random, true), pause_each})
        check_keys(bytes, decode(bytes, size, reads));
    return 0;
}

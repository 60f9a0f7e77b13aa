#include "fuzz/fuzz_text.h"
#include "screen/terminfo_posix.h"

// Any bytes, as a file in place of an entry: the reader stays within them
// (the address sanitizer sees to that), and what lies after the standard
// sections never changes the facts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TerminfoFacts facts;
    if (!parse_terminfo(data, size, facts))
        return 0;
    FUZZ_REQUIRE(facts.colours >= -1);

    std::unique_ptr<uint8_t[]> longer(new uint8_t[size + 64]);
    memcpy(longer.get(), data, size);
    memset(longer.get() + size, 0xff, 64);
    TerminfoFacts again;
    FUZZ_REQUIRE(parse_terminfo(longer.get(), size + 64, again));
    FUZZ_REQUIRE(again.generic == facts.generic && again.hard_copy == facts.hard_copy &&
                 again.colours == facts.colours &&
                 again.addresses_cursor == facts.addresses_cursor);
    return 0;
}

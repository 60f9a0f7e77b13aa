#include "fuzz/fuzz_text.h"
#include "popup/text_to_number.h"

namespace {

// The reading rules, done another way: only N modulo 2^16 survives the
// 32-bit accumulation, so sum the digits' place values modulo 2^16.
int16_t reference(const char* text)
{
    size_t i = 0;
    while (text[i] == ' ' || text[i] == '\t')
        ++i;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    size_t end = i;
    while (text[end] >= '0' && text[end] <= '9')
        ++end;
    uint32_t value = 0, place = 1;
    for (size_t k = end; k > i; --k) {
        value = (value + static_cast<uint32_t>(text[k - 1] - '0') * place) % 65536;
        place = place * 10 % 65536;
    }
    if (negative)
        value = (65536 - value) % 65536;
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> text = fuzz_text(data, size);
    FUZZ_REQUIRE(text_to_number(text.get()) == reference(text.get()));
    return 0;
}

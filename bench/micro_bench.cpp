#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "input/key_decoder.h"
#include "popup/box.h"
#include "popup/highlight.h"
#include "popup/popup_layout.h"
#include "popup/texts.h"
#include "screen/text.h"
#include "tests/unit/draw.h"
#include "tests/unit/fake_screen.h"

namespace {

using Words = std::vector<std::string>;

const Words sample = {"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"};
// clang-format off
const Words largest = {"12", "40", "1", "14", "Choose the build to run now",
                       "Debug build, all checks", "Release build", "Release with symbols",
                       "Size-optimised build", "Address sanitiser", "Thread sanitiser",
                       "Coverage", "Profile", "Cross build", "Documentation only"};
// clang-format on

// Texts in several writing systems, one with disputed characters.
const Words mixed = {"12",         "40",       "1",    "14",        "Выбор", "日本語のメニュー",
                     "हिन्दी भाषा", "Ελληνικά", "café", "䷀ I Ching"};

// An argument list that lives as long as the benchmark uses it.
struct Arguments {
    Words words;
    std::vector<char*> argv;

    explicit Arguments(const Words& call) : words(call)
    {
        words.insert(words.begin(), "pickmenu");
        argv = pointers_to(words);
    }
    int argc() const { return static_cast<int>(argv.size()); }
};

void layout(benchmark::State& state, const Words* call)
{
    Arguments args(*call);
    for (auto _ : state) {
        PopupLayout popup;
        compute_layout(popup, args.argc(), args.argv.data());
        benchmark::DoNotOptimize(popup);
    }
}

// The search for characters whose cells the terminal is asked for, which
// every box in a UTF-8 locale goes through: plain texts find none.
void disputed_search(benchmark::State& state, const Words* call)
{
    Arguments args(*call);
    Cluster found[most_clusters_counted];
    for (auto _ : state) {
        int count = disputed_clusters(args.argv.data() + title_argument,
                                      args.argc() - title_argument, found, most_clusters_counted);
        benchmark::DoNotOptimize(count);
    }
}

// The screen calls of the last pass (every pass makes the same ones), so that
// the time per call can be read off.
void count_calls(benchmark::State& state, long before)
{
    long per_pass = fake_screen::calls() - before;
    state.counters["screen calls"] = static_cast<double>(per_pass);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * per_pass);
}

void drawing(benchmark::State& state, const Words* call)
{
    Arguments args(*call);
    fake_screen::reset();
    PopupLayout popup;
    compute_layout(popup, args.argc(), args.argv.data());
    long before = 0;
    for (auto _ : state) {
        before = fake_screen::calls();
        draw_box(popup);
        draw_texts(popup, args.argv.data() + title_argument);
        benchmark::ClobberMemory();
    }
    count_calls(state, before);
}

void painting(benchmark::State& state, const Words* call)
{
    PopupLayout popup = draw_call(*call);
    long before = 0;
    for (auto _ : state) {
        before = fake_screen::calls();
        paint_highlight(popup, 1);  // twice restores the row: the state repeats
        benchmark::ClobberMemory();
    }
    count_calls(state, before);
}

void moving(benchmark::State& state, const Words* call)
{
    PopupLayout popup = draw_call(*call);
    paint_highlight(popup, 1);
    int previous = 1;
    long before = 0;
    for (auto _ : state) {
        int selected = previous % popup.option_count + 1;
        before = fake_screen::calls();
        move_highlight(popup, previous, selected);
        previous = selected;
        benchmark::ClobberMemory();
    }
    count_calls(state, before);
}

// What a session at a terminal sends: mostly arrows (normal and application
// mode), some paging and function keys, digits, stray letters, modified keys
// and Alt combinations that must be swallowed, and Enter.
std::string key_stream()
{
    // clang-format off
    static const char* const keys[] = {
        "\033[B", "\033[B", "\033[A", "\033OB", "\033OA", "\033[B", "\033[A", "\033OB",
        "\033[H", "\033[F", "\033[1~", "\033[4~", "\033[5~", "\033[6~", "\033OP", "\033[15~",
        "\033[24~", "\033[[A", "\033[1;5B", "\033[1;2A", "\033[27;5;9~", "\033x", "\033\033[B",
        "3", "7", "0", "j", "k", "q", " ", "\r", "\n",
    };
    // clang-format on
    constexpr unsigned count = sizeof keys / sizeof keys[0];
    std::string stream;
    uint32_t seed = 12345;
    while (stream.size() < 64 * 1024) {
        seed = seed * 1103515245u + 12345u;
        // Arrows are the first eight entries: half of all keys.
        unsigned pick = (seed >> 16) % (2 * count);
        stream += keys[pick < count ? pick : (pick - count) % 8];
    }
    return stream;
}

void key_decoding(benchmark::State& state)
{
    const std::string stream = key_stream();
    KeyDecoder decoder;
    DecodedKey key{};
    long keys = 0;
    for (auto _ : state) {
        for (char byte : stream)
            keys += decode_key_byte(decoder, static_cast<uint8_t>(byte), key);
        benchmark::DoNotOptimize(key);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
    state.counters["keys"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(layout, sample, &sample);
BENCHMARK_CAPTURE(layout, largest, &largest);
BENCHMARK_CAPTURE(disputed_search, sample, &sample);
BENCHMARK_CAPTURE(disputed_search, largest, &largest);
BENCHMARK_CAPTURE(disputed_search, mixed, &mixed);
BENCHMARK_CAPTURE(drawing, sample, &sample);
BENCHMARK_CAPTURE(drawing, largest, &largest);
BENCHMARK_CAPTURE(painting, sample, &sample);
BENCHMARK_CAPTURE(painting, largest, &largest);
BENCHMARK_CAPTURE(moving, sample, &sample);
BENCHMARK_CAPTURE(moving, largest, &largest);
BENCHMARK(key_decoding);

BENCHMARK_MAIN();

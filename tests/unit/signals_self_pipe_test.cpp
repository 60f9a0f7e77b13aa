// The waits where the signal mask cannot be swapped in the same step as the
// wait (macOS's pselect): built here with that path forced and a signal sent
// in the gap between the two, where a plain sigprocmask and select lose it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "screen/signals_posix.h"

namespace {

using Clock = std::chrono::steady_clock;

int signal_in_gap = 0;  // sent once by the next wait, right after the mask is swapped
int acted_on = 0;

void note(int sig)
{
    acted_on = sig;
}
void nothing()
{
}

long milliseconds_waiting(int fd, int timeout_ms, bool& ready)
{
    auto start = Clock::now();
    ready = wait_readable(fd, timeout_ms);
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class SelfPipe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { catch_terminal_signals({nothing, note, nothing}); }
    void SetUp() override { acted_on = 0; }
};

// The handler has run before the wait starts: only the byte it wrote can
// end the wait, which would otherwise last its whole 5 seconds.
TEST_F(SelfPipe, ASignalBetweenTheMaskAndTheWaitEndsTheWait)
{
    for (int sig : {SIGWINCH, SIGCONT}) {
        signal_in_gap = sig;
        bool ready = true;
        long ms = milliseconds_waiting(-1, 5000, ready);
        EXPECT_LT(ms, 2500) << "signal " << sig << " was missed until the wait's end";
        EXPECT_FALSE(ready);
        EXPECT_EQ(acted_on, sig);
    }
}

// A signal during the wait ends it too, and the next wait is a whole one:
// the pipe was emptied.
TEST_F(SelfPipe, ASignalDuringTheWaitEndsItAndTheNextWaitIsWhole)
{
    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), SIGWINCH);
    });
    bool ready = true;
    long ms = milliseconds_waiting(-1, 5000, ready);
    sender.join();
    EXPECT_LT(ms, 2500);
    EXPECT_EQ(acted_on, SIGWINCH);
    acted_on = 0;
    ms = milliseconds_waiting(-1, 300, ready);
    EXPECT_GE(ms, 250) << "a byte left in the pipe cut the next wait short";
    EXPECT_EQ(acted_on, 0);
}

// The descriptor waited for still counts: readable at once, or not at all.
TEST_F(SelfPipe, TheDescriptorIsWatchedBesideThePipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    bool ready = true;
    long ms = milliseconds_waiting(ends[0], 300, ready);
    EXPECT_FALSE(ready);
    EXPECT_GE(ms, 250);
    ASSERT_EQ(write(ends[1], "k", 1), 1);
    ms = milliseconds_waiting(ends[0], 5000, ready);
    EXPECT_TRUE(ready);
    EXPECT_LT(ms, 2500);
    close(ends[0]);
    close(ends[1]);
}

}  // namespace

// Called by the wait between the mask's swap and the wait itself.
void between_mask_and_wait()
{
    if (signal_in_gap != 0) {
        int sig = signal_in_gap;
        signal_in_gap = 0;
        kill(getpid(), sig);  // let in now: handled before the wait begins
    }
}

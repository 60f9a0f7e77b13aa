#pragma once
#include <gtest/gtest.h>

#include "tests/support/pty_terminal.h"

// How far the program's output reached the terminal.
enum class Sent {
    stalled,  // the terminal took no more: only its modes can come back
    cut,      // given up, or stopped before the rest: the colours reset last too
    whole,    // all of it
    echoed,   // all of it, with the terminal's echo of keys typed ahead among it
};

// The terminal given back as the program found it, at its end or now while
// it is stopped: its modes, and as far as the output reached, the colours
// reset last; with all of it sent, also the pen at its default, the cursor
// shown at the top-left corner and (but for an echo) not one byte that is
// neither a sequence nor a printable glyph.
testing::AssertionResult given_back(const PtyTerminal& terminal, Sent sent = Sent::whole);

#pragma once

// How long until read_clock gives its next second, rounded up.
unsigned long milliseconds_to_next_second();

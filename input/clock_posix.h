#pragma once

// How long until the calendar clock shows its next whole second.
int milliseconds_to_next_second();

#pragma once
#include "input/clock.h"
#include "input/script_settings.h"

// The clock's reading at which a wait that starts at `now` gives up, where
// there is a time-out. The clock counts whole seconds, and the first is
// under way at `now`: a script's N counts one more of them, so that at
// least N pass (and fewer than N + 1) however far into its second the menu
// starts; the usual time-out counts its 300 as it always has.
constexpr clock_seconds deadline_after(clock_seconds now, TimeOut time_out)
{
    return now + time_out.seconds + (time_out.asked ? 1 : 0);
}

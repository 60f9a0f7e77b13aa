#include "input/clock.h"
#include "input/calendar_seconds.h"

namespace {

struct DosDate {
    int year;
    int month;
    int day;
};

DosDate read_date()
{
    int ax = 0x2A00;
    int cx = 0;
    int dx = 0;
    asm volatile("int $0x21" : "+a"(ax), "=c"(cx), "=d"(dx) : : "cc");
    return {cx & 0xFFFF, (dx >> 8) & 0xFF, dx & 0xFF};
}

bool same_date(const DosDate& a, const DosDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// DOS function 2Ah for the date, 2Ch for the time, hundredths dropped.
clock_seconds read_clock()
{
    DosDate date = read_date();
    for (;;) {
        int ax = 0x2C00;
        int cx = 0;
        int dx = 0;
        asm volatile("int $0x21" : "+a"(ax), "=c"(cx), "=d"(dx) : : "cc");
        // A midnight between the two calls would pair the new time with
        // the old date: read the time again for the new date.
        DosDate after = read_date();
        if (same_date(date, after))
            return calendar_seconds(date.year, date.month, date.day, (cx >> 8) & 0xFF, cx & 0xFF,
                                    (dx >> 8) & 0xFF);
        date = after;
    }
}

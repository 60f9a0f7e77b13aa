// screen_reader_flag on|off: sets the system's screen-reader flag, as a
// screen reader does when it starts and stops, for the programs after it.
// Exit code 1 on a wrong argument or if the system refuses.
#include <windows.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0))
        return 1;
    BOOL on = std::strcmp(argv[1], "on") == 0;
    BOOL done = SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr,
                                      SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    return done ? 0 : 1;
}

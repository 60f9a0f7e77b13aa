#include "dos/process_dos.h"
#include "cli/entry.h"

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("PICKMENU", argc);
    dos_exit(pickmenu_main(argc, argv));
}

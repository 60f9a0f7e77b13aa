/*
 * Runs the menu on the command tail; the mouse pointer goes back first, as dos_exit never returns.
 */
#include "cli/arguments_dos.h"
#include "cli/entry.h"
#include "dos/process_dos.h"
#include "screen/screen_dos.h"

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("PICKMENU", argc);
    int status = pickmenu_main(argc, argv);
    give_back_mouse_pointer();
    dos_exit(status);
}

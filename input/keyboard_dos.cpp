#include "input/keyboard.h"

#include "dos/services_dos.h"
#include "input/scan_codes.h"
#include "input/script_settings.h"
#include "screen/screen_dos.h"

// Standard input through the DOS console functions, which deliver an
// extended key as 0 followed by its scan code and honour Ctrl-Break.

namespace {

// Emulators and virtual machines give a whole host core to a program that
// polls without pause: between passes the processor rests until the next
// interrupt, the keyboard's, the mouse's or the clock's 18.2 Hz tick, so a
// key is still taken at once and the clock read every tick. Windows and
// OS/2 give a DOS box's time away on the multiplex idle call.
void rest_until_interrupt()
{
    if (interrupt_vector(0x2F) != 0) {
        int ax = 0x1680;
        asm volatile("int $0x2F" : "+a"(ax) : : "cc", "memory");
    }
    asm volatile("sti\n\thlt" : : : "memory");
}

// A mouse event as the loop takes it: a press of the left button as 0, the
// mouse's code, the row and the column; a wheel step as Up or Down. Handed
// out before the next key.
uint8_t event[4];
uint8_t event_length = 0;
uint8_t event_next = 0;

enum class Mouse : uint8_t { unknown, off, buttons, wheel };
Mouse mouse = Mouse::unknown;
int wheel_steps = 0;  // read from the driver, not yet handed out

// Function 5: the left button's presses since it was last asked, and where
// the last one was, in the driver's 8 positions to a text cell. Function 3
// of a driver with the wheel (its function 11h answers 574Dh): the wheel's
// steps since then, signed in BH, downward counted up.
MouseCall left_presses()
{
    return mouse_call(5, 0);
}
int wheel_movement()
{
    return static_cast<int8_t>(mouse_call(3).bx >> 8);
}

// With PICKMENU_MOUSE and a driver the menu takes the mouse; the events
// from before the menu appeared are forgotten.
bool mouse_taken()
{
    if (mouse == Mouse::unknown) {
        mouse = Mouse::off;
        if (mouse_wanted() && interrupt_vector(0x33) != 0) {
            MouseCall wheel = mouse_call(0x11);
            mouse = wheel.ax == 0x574D && (wheel.cx & 1) ? Mouse::wheel : Mouse::buttons;
            left_presses();
            if (mouse == Mouse::wheel)
                wheel_movement();
        }
    }
    return mouse != Mouse::off;
}

// An event while the menu waits.
bool mouse_event()
{
    event[0] = 0;
    event_next = 0;
    event_length = 0;
    if (!mouse_taken())
        return false;
    if (mouse == Mouse::wheel && wheel_steps == 0)
        wheel_steps = wheel_movement();
    if (wheel_steps != 0) {
        event[1] = wheel_steps < 0 ? scan::up : scan::down;
        wheel_steps += wheel_steps < 0 ? 1 : -1;
        event_length = 2;
        return true;
    }
    MouseCall press = left_presses();
    if ((press.bx & 0xFFFF) == 0)
        return false;
    event[1] = scan::mouse_press;
    event[2] = static_cast<uint8_t>(press.dx >> 3);
    event[3] = static_cast<uint8_t>(press.cx >> 3);
    event_length = 4;
    return true;
}

}  // namespace

bool key_available()
{
    show_mouse_pointer(mouse_taken());
    if (event_next < event_length || mouse_event())
        return true;
    int ax = 0x0B00;
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    if ((ax & 0xFF) != 0)
        return true;
    rest_until_interrupt();
    return false;
}

uint8_t read_key()
{
    if (event_next < event_length)
        return event[event_next++];
    static bool scan_code_next = false;
    int ax = 0x0800;
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    uint8_t byte = static_cast<uint8_t>(ax);
    if (scan_code_next) {
        scan_code_next = false;
        // A key file's bytes can spell the mouse's code: not from us, no press.
        return byte == scan::mouse_press ? uint8_t{scan::none} : byte;
    }
    scan_code_next = byte == 0;
    return byte;
}

// A redirected input at its end reads as no key: the time-out still comes.
bool keys_ended()
{
    return false;
}

#pragma once
#include <cstdint>

// The PC keyboard's scan codes: the byte that follows the 0 of an extended
// key. Every platform's keys are told in these.
namespace scan {

// clang-format off
enum : uint8_t {
    none = 0x00,  // no key's: stands for keys that no table lists
    ctrl_at = 0x03,
    f1 = 0x3B, f2, f3, f4, f5, f6, f7, f8, f9, f10,
    home = 0x47, up = 0x48, page_up = 0x49, left = 0x4B, right = 0x4D,
    end = 0x4F, down = 0x50, page_down = 0x51, insert = 0x52, del = 0x53,
    shift_f1 = 0x54, ctrl_f1 = 0x5E, alt_f1 = 0x68,  // each followed by F2 to F10
    f11 = 0x85, f12 = 0x86,
    // No key's either: the adapters' own code for a press of the mouse's left
    // button, followed by the cell's row and column. A key that brings this
    // code reads as none.
    mouse_press = 0xFF,
};
// clang-format on

}  // namespace scan

#pragma once

// A mouse driver's pointer is hidden while cells are written or read: the
// driver would later put back the cell it saved under the pointer, and a
// read would see the pointer's colours. This shows it again once the
// picture is complete: as it was, or, where the menu takes the mouse and
// its box is drawn, shown, whatever the driver's show/hide count was.
void show_mouse_pointer(bool for_the_menu);
// The driver's count as it was before the first cell, at every way out.
void give_back_mouse_pointer();

// The text screen's size in the video mode the BIOS reports (40 or 80
// columns; 25, 43 or 50 rows). Cells beyond it are neither written nor read.
int screen_rows();
int screen_columns();

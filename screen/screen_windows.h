#pragma once

// The text screen's cell at a position of the console's buffer, as mouse
// events give it; false off the screen.
bool screen_position(int x, int y, int& row, int& col);

#pragma once

// Platform adapter: writes a text in text mode (each '\n' is the platform's
// line end). Failures are ignored.
void write_standard_output(const char* text);

#pragma once

// The keys come from standard input where it is a terminal or where there is
// no controlling terminal, else from the controlling terminal, and standard
// input is left unread. On a terminal: no echo, no line editing, no flow
// control, CR kept as CR, output unprocessed; signals stay on.
void hold_keyboard();
void release_keyboard();

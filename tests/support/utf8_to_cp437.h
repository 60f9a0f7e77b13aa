#pragma once

// Rewrites a UTF-8 text in place as code page 437 bytes: characters the
// code page lacks become '?', bytes that are not valid UTF-8 stay as they are.
// For the tests, which write the DOS pictures as they look.
void utf8_to_cp437(char* text);

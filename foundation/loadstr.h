// Strings of the resource library: a ring of temporary texts for immediate use, and texts copied into
// a caller's buffer with the "ResId = %ld" stand-in when a string is missing.
#pragma once

#include <windows.h>

// The text stays valid until the ring wraps over it: use it at once or copy it.
const char* LoadStringTemp(UINT id);

// Copies string id into the buffer; a missing string becomes "ResId = <id>". Answers the length.
int LoadResString(char* buffer, int size, UINT id);

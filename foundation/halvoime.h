// Code pages: the GDI character set of the system's ANSI code page, and whether double-byte texts are
// in use.
#pragma once

#include <windows.h>

BYTE CharsetFromCodePage();
BYTE CharsetOfCodePage(UINT codePage);
BOOL IsDbcsSystem();

// The operating system's version: whether the shell is the newer one (Windows 95 family, or Windows NT
// after 3.51).
#pragma once

#include <windows.h>

BOOL IsNewShell();

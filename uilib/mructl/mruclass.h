// The window class of the recently-used list control, registered for the wizard module at start and
// unregistered when the module is unloaded. The class's window procedure hands every window straight to
// DefWindowProc; the control attaches its own handling to the windows it makes.
#pragma once
#include <windows.h>

inline constexpr char kMruControlClassName[] = "QVX60_MruControl";

// TRUE when the class exists afterwards; a second call registers nothing.
BOOL RegisterMruControlClass();
void UnregisterMruControlClass();

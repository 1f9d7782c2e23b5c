// The window class "QVX60_MruControl", so that dialog templates can place a recently-used row: a plain
// window until a WMruCtrl subclasses it.
#pragma once
#include <windows.h>

constexpr char kMruControlClassName[] = "QVX60_MruControl";

// TRUE at once when the class exists; otherwise registers it as a global class of this module.
BOOL RegisterMruControlClass();
// Unregisters the class when this module registered it (at unload).
void UnregisterMruControlClass();

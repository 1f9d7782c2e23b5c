// What the utility controls ask of the application's main window.
#pragma once
#include <windows.h>

// Message the main window answers with its look flags.
constexpr UINT WM_QUERY_LOOK_FLAGS = 0x5800;
// Look flag: the flat look is on.
constexpr int LOOK_FLAT = 0x0001;

// The look flags of the current thread's main window (0, the ordinary look, when it does not answer).
// A thread without a main window is a fault.
int GetMainWndLookFlags();

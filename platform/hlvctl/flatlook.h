// The suite's flat look: one process-wide switch that controls draw with thin frames while it is on,
// and a window property through which a control tells others that it is active (hot).
#pragma once
#include <windows.h>

#include "hlvctl/export.h"

// Name of the window property whose value points to an int that is not 0 while the control is active.
constexpr char kHlvActiveProperty[] = "HLVPROPS";

HLVCTL_API BOOL IsFlatLookEnabled();
// Switches the flat look on or off; with redraw, every window of the calling thread is drawn again.
HLVCTL_API void DoFlatLook(BOOL enable, BOOL redraw);

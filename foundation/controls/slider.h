// The "QVX60_Slider" control: a self-drawn horizontal or vertical slider with an optional numeric edit
// beside it. Dialog templates hold it; it tells its parent about every change with WM_COMMAND (control
// id, code 0, the control window). Styles: see slidermath.h.
#pragma once
#include <windows.h>

#include "foundation/controls/slidermath.h"

constexpr char kSliderClassName[] = "QVX60_Slider";

// Range, line step (below 1 becomes 1) and position; nothing happens when the dialog has no such item.
void SliderInit(HWND dialog, int id, int minimum, int maximum, int lineStep, int position);
// Sets the position (clamped) and writes the value as given into the buddy edit.
void SliderSetValue(HWND dialog, int id, int value);
// The position, clamped to the range; 0 for a missing item.
int SliderGetValue(HWND dialog, int id);
// Tick step; -1 asks for automatic ticks (a quarter of the range, for ranges of at least 4).
void SliderSetTickStep(HWND dialog, int id, int step);

BOOL SliderRegisterClass(HINSTANCE instance);
void SliderUnregisterClass(HINSTANCE instance);

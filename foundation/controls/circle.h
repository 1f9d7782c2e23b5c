// The "QVX60_Circle" angle dial: shows and takes an angle in whole degrees (0..359, in steps of 45)
// with a needle and an optional numeric edit. Reports every change to its parent with WM_NOTIFY (the
// value in the header's code) and WM_COMMAND (control id) on key and mouse releases and edit commits.
#pragma once
#include <windows.h>

#include "foundation/controls/inttrig.h"

constexpr char kCircleClassName[] = "QVX60_Circle";

constexpr DWORD CRS_EDITRIGHT = 0x0100;
constexpr DWORD CRS_EDITLEFT = 0x0200;
constexpr DWORD CRS_SECONDTIP = 0x1000; // draws the second tip icon

// The dial's value; setting it shows it in the edit and, with notify, tells the parent (WM_NOTIFY).
int CircleGetValue(HWND dial);
void CircleSetValue(HWND dial, int value, BOOL notify);

BOOL CircleRegisterClass(HINSTANCE instance);
void CircleUnregisterClass(HINSTANCE instance);

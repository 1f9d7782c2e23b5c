// Window placement, the shifting of dialog controls around a control that has grown, and the display's
// colours.
#pragma once

#include <windows.h>

void CenterWindowOnScreen(HWND window);
// Centred over other (on the screen when other is null or iconic), kept on the screen.
void CenterWindowOver(HWND window, HWND other);
void CenterWindowOnParent(HWND window);

// The control's window rectangle in the dialog's client coordinates; a missing control is a fault and
// leaves the rectangle unwritten (FALSE).
BOOL GetCtrlRectInParent(HWND dialog, int controlId, RECT* rect);
// Moves the dialog's other controls after control controlId has grown by (dx, dy): those below the
// reference move down, narrower ones right of it move right, and with a reference rectangle those whose
// right edge meets its right edge widen by dx.
void DlgShiftSiblings(HWND dialog, int controlId, int dx, int dy, const RECT* reference);
BOOL IsSameProcessWindow(HWND first, HWND second);

// Colours of the screen: the palette size below 15 bits on a palette device, else 2 to the bits (at most
// 24); 0 without a screen DC.
int GetDisplayColorCount();
// A colour cube with greys after it, for n palette entries (the system asks for 256).
HPALETTE CreateColorCubePalette(int n);

// Drawing objects shared by the utility controls: four brushes of the button colours, the dialog font
// and the dialog base units. They are made at the utility library's start and live until the module is
// unloaded.
#pragma once

#include <windows.h>

// Makes whatever is still missing; TRUE when the brushes and the font exist afterwards.
BOOL CtlCreateSharedBrushes();
void CtlCreateDialogFonts();
// Deletes the brushes and the font made here (at module unload).
void CtlFreeSharedObjects();

HFONT CtlGetDialogFont();
BOOL CtlGetDialogBaseUnits(int* x, int* y);
int CtlGetBaseUnitY();

HBRUSH CtlGetFaceBrush();
HBRUSH CtlGetShadowBrush();
HBRUSH CtlGetHighlightBrush();
HBRUSH CtlGetTextBrush();

// A grey for disabled text that differs from background.
COLORREF CtlGetGrayTextColor(COLORREF background);

// Gives the window and all its descendants the dialog font, without redrawing.
void CtlApplyDialogFont(HWND window, int unused1 = 0, int unused2 = 0);
void CtlSetFontOnChildren(HWND window, int unused1 = 0, int unused2 = 0);

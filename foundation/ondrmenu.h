// Owner-drawn menus of the roll-up windows, and the menu check-mark bitmaps that the utility library
// loads at its start. The registry of owner-drawn menus has ten slots that nothing fills at present, so
// measuring and drawing find no menu and leave the items to the system.
#pragma once

#include <windows.h>

constexpr int MENU_SLOT_COUNT = 10;

// Use-counted: the first call loads, the matching last free deletes.
BOOL MenuLoadCheckBitmaps();
void MenuFreeCheckBitmaps();
HBITMAP MenuGetCheckBitmap();  // the check mark picture
HBITMAP MenuGetBulletBitmap(); // the picture of a chosen option
HBITMAP MenuGetSystemCheck();  // a check mark of the system's size

// WM_MEASUREITEM and WM_DRAWITEM of a window with owner-drawn menus; TRUE when the item was handled.
BOOL MenuOnMeasureItem(HWND window, MEASUREITEMSTRUCT* item);
BOOL MenuOnDrawItem(HWND window, const DRAWITEMSTRUCT* item);

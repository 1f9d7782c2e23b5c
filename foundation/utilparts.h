// The drawing parts of the utility library's start and end: shared brushes and font, the error box's
// texts, the library's bitmap-button context, the wait cursor and the menu bitmaps.
#pragma once

#include <windows.h>

BOOL UtilStartSharedObjects(); // brushes and the dialog font, made only when missing
BOOL UtilStartErrorBox();
BOOL UtilStartBmpBtnContext(); // for the resource instance
void UtilEndBmpBtnContext();
BOOL UtilStartWaitCursor();
void UtilEndWaitCursor();
BOOL UtilStartMenuBitmaps(); // a missing picture leaves menus with the system's check mark
void UtilEndMenuBitmaps();

// The bitmap-button context of the running utility library; null outside its start and end.
HANDLE UtilGetBmpBtnContext();

// At module unload: deletes the shared brushes, font and cached system objects.
void UtilFreeDrawingObjects();

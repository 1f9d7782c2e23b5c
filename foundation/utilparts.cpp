// The drawing parts of the utility library's start and end.
#include "foundation/utilparts.h"

#include "foundation/bmpbtn.h"
#include "foundation/ctlclass.h"
#include "foundation/errorbox.h"
#include "foundation/gdisys.h"
#include "foundation/ondrmenu.h"
#include "foundation/rdlutils.h"
#include "foundation/waitcursor.h"

namespace
{
// Gives the loading and freeing of drawing resources one common shape, so that a table of steps
// can run them. Steps that return TRUE regardless cannot stop the start; the brushes and the
// button context can.
HANDLE g_context = nullptr;
} // namespace

BOOL UtilStartSharedObjects()
{
    return CtlCreateSharedBrushes();
}

BOOL UtilStartErrorBox()
{
    UtilErrorBoxInit();
    return TRUE;
}

BOOL UtilStartBmpBtnContext()
{
    // An existing context is kept, so a repeated start does not lose the old handle.
    if (!g_context)
        g_context = BmpBtnCreateContext(GetResourceInstance());
    return g_context != nullptr;
}

void UtilEndBmpBtnContext()
{
    if (g_context)
        BmpBtnDestroyContext(g_context);
    // Cleared so that the next start makes a new context.
    g_context = nullptr;
}

BOOL UtilStartWaitCursor()
{
    WaitCursorLoad();
    return TRUE;
}

void UtilEndWaitCursor()
{
    WaitCursorFree();
}

BOOL UtilStartMenuBitmaps()
{
    MenuLoadCheckBitmaps();
    return TRUE;
}

void UtilEndMenuBitmaps()
{
    MenuFreeCheckBitmaps();
}

HANDLE UtilGetBmpBtnContext()
{
    return g_context;
}

void UtilFreeDrawingObjects()
{
    CtlFreeSharedObjects();
    GdiFreeSysObjects();
}

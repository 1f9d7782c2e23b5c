// The flat-look switch.
#include "hlvctl/flatlook.h"

namespace
{

// Off until the application asks for it: the ordinary look is the default.
BOOL g_flatLook = FALSE;

BOOL CALLBACK RedrawTopLevel(HWND window, LPARAM)
{
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return TRUE;
}

} // namespace

BOOL IsFlatLookEnabled()
{
    return g_flatLook;
}

void DoFlatLook(BOOL enable, BOOL redraw)
{
    g_flatLook = enable ? TRUE : FALSE;
    if (redraw)
        EnumThreadWindows(GetCurrentThreadId(), RedrawTopLevel, 0);
}

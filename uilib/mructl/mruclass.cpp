// Registration of the recently-used list control's window class.
#include "uilib/mructl/mruclass.h"

#include "foundation/rdlutils.h"

#include <classlib/classlib.h>

namespace
{
// A window's first message replaces this procedure by DefWindowProc for good.
LRESULT CALLBACK MruFirstMessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&::DefWindowProcA));
    return ::DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

BOOL RegisterMruControlClass()
{
    HINSTANCE instance = GetModuleInstance();
    WNDCLASSA existing{};
    if (::GetClassInfoA(instance, kMruControlClassName, &existing))
        return TRUE;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MruFirstMessageProc;
    wc.hInstance = instance;
    wc.lpszClassName = kMruControlClassName;
    return AfxRegisterClass(&wc);
}

void UnregisterMruControlClass()
{
    ::UnregisterClassA(kMruControlClassName, GetModuleInstance());
}

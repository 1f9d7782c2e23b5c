// The recently-used row's window class.
#include "uilib/grid/mruclass.h"

#include <classlib/classlib.h>

namespace
{

bool g_registered = false;

HINSTANCE OwnModule()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&OwnModule), &module);
    return module;
}

// The first message hands the window to the default procedure for good, so that a WMruCtrl subclassing
// it later finds a plain window.
LRESULT CALLBACK MruControlFirstProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA));
    return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

BOOL RegisterMruControlClass()
{
    WNDCLASSA existing{};
    if (::GetClassInfoA(OwnModule(), kMruControlClassName, &existing) ||
        ::GetClassInfoA(nullptr, kMruControlClassName, &existing))
        return TRUE;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MruControlFirstProc;
    wc.hInstance = OwnModule();
    wc.lpszClassName = kMruControlClassName;
    if (!AfxRegisterClass(&wc))
        return FALSE;
    g_registered = true;
    return TRUE;
}

void UnregisterMruControlClass()
{
    if (!g_registered)
        return;
    ::UnregisterClassA(kMruControlClassName, OwnModule());
    g_registered = false;
}

// The help plug-in.
#include "hlvctl/pluginhelp.h"

// The class library's private help request (lParam: the help id, 0 for the window's own).
constexpr UINT kCommandHelp = 0x0365;

WPlugInHelp::WPlugInHelp(DWORD helpId, DWORD flags) : m_dwHelpId(helpId), m_dwFlags(flags) {}

BOOL WPlugInHelp::OnPreMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (m_dwHelpId == 0)
        return FALSE;
    if (message == WM_HELP)
    {
        // The record belongs to the sender; filling its empty topic lets the window answer it as usual.
        HELPINFO* info = reinterpret_cast<HELPINFO*>(lParam);
        if (info != nullptr && info->cbSize >= sizeof(HELPINFO) && info->dwContextId == 0)
            info->dwContextId = m_dwHelpId;
        return FALSE;
    }
    if (message == kCommandHelp && lParam == 0)
    {
        *pResult = ::SendMessageA(hWnd, kCommandHelp, wParam, static_cast<LPARAM>(m_dwHelpId));
        return TRUE;
    }
    return FALSE;
}

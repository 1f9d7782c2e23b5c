// The help plug-in of the suite's dialogs: a window that asks for help on itself without a topic of its
// own (WM_HELP with context id 0, or WM_COMMANDHELP with no id) is given the help identifier that the
// plug-in was built with, before the window's procedure sees the request.
#pragma once
#include "hlvctl/plugin.h"

class HLVCTL_API WPlugInHelp : public WWndPlugIn
{
public:
    // flags is reserved and 0.
    WPlugInHelp(DWORD helpId, DWORD flags);
    DWORD GetHelpId() const { return m_dwHelpId; }
    void SetHelpId(DWORD helpId) { m_dwHelpId = helpId; }

    BOOL OnPreMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DWORD m_dwHelpId;
    DWORD m_dwFlags;
};

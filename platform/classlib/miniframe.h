// CMiniFrameWnd: a frame with the small caption of a tool window, for palettes that float above their
// owner and for frames that sit inside another window as a titled pane. It has no menu and does not appear
// in the task bar.
#pragma once

#include <classlib/frame.h>

class CLASSLIB_API CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    ~CMiniFrameWnd() override;

    // A popup owned by pParentWnd, or a child of it with the id nID when dwStyle holds WS_CHILD.
    BOOL Create(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd = nullptr,
                UINT nID = 0);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = nullptr, UINT nID = 0);

protected:
    // The mini frame's own window class and the tool window's small caption.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};

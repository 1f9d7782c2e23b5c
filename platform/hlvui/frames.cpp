// The frames that hold the library's bars.
#include "hlvui/frames.h"

// Routes the messages of both frames through CallWindowProcWithPlugIns, passing a lambda that runs
// the class library's own handling for that frame.
IMPLEMENT_DYNAMIC(WHalvoSDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(WHalvoMDIFrameWnd, CMDIFrameWnd)

WHalvoSDIFrameWnd::WHalvoSDIFrameWnd() = default;
WHalvoSDIFrameWnd::~WHalvoSDIFrameWnd() = default;

LRESULT WHalvoSDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lambda names CFrameWnd::WindowProc explicitly; a virtual call here would land in this
    // override again and recurse without end.
    return CallWindowProcWithPlugIns(m_hWnd, message, wParam, lParam,
                                     [this](UINT msg, WPARAM w, LPARAM l) { return CFrameWnd::WindowProc(msg, w, l); });
}

WHalvoMDIFrameWnd::WHalvoMDIFrameWnd() = default;
WHalvoMDIFrameWnd::~WHalvoMDIFrameWnd() = default;

LRESULT WHalvoMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcWithPlugIns(m_hWnd, message, wParam, lParam, [this](UINT msg, WPARAM w, LPARAM l) {
        return CMDIFrameWnd::WindowProc(msg, w, l);
    });
}

// The launch's modal loop and the pump that long operations call. The loop is the class library's modal
// loop with one difference: the host application's idle work goes on while the wizard is modal.
#include "pages/scnsheet.h"

#include <vector>

namespace
{
// Removes and dispatches every message waiting for a window and its children. A quit message is posted
// again for the thread's own loop.
void DrainWindow(HWND window)
{
    MSG msg;
    while (::IsWindow(window) && ::PeekMessageA(&msg, window, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The top-level windows of this thread that the sheet owns (the status dialog among them).
BOOL CALLBACK CollectOwned(HWND window, LPARAM lParam)
{
    auto* owned = reinterpret_cast<std::vector<HWND>*>(lParam);
    if (window != owned->front() && ::GetAncestor(window, GA_ROOTOWNER) == owned->front())
        owned->push_back(window);
    return TRUE;
}
} // namespace

void CScanSheet::PumpMessages()
{
    // The sheet, its pages and the preview pane (children of the sheet) first, then the windows it owns.
    const HWND sheet = m_hWnd;
    DrainWindow(sheet);
    if (!::IsWindow(sheet))
        return;
    std::vector<HWND> windows{sheet};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&windows));
    for (size_t i = 1; i < windows.size(); ++i)
        DrainWindow(windows[i]);
}

// What the loop must know about the sheet without touching it: the sheet may be deleted while the loop
// runs (a standalone host's shut-down arrives through the loop).
struct CScanSheet::ModalLoopState
{
    BOOL ended = FALSE;
    int result = 0;
    BOOL deleted = FALSE;
};

void CScanSheet::EndModalLoop(int nResult)
{
    if (m_pModalLoop)
    {
        m_pModalLoop->ended = TRUE;
        m_pModalLoop->result = nResult;
    }
    CPropertySheet::EndModalLoop(nResult);
}

void CScanSheet::ForgetModalLoop()
{
    if (m_pModalLoop)
        m_pModalLoop->deleted = TRUE;
    m_pModalLoop = nullptr;
}

int CScanSheet::RunModalLoop(DWORD dwFlags)
{
    ModalLoopState state;
    ModalLoopState* outer = m_pModalLoop;
    m_pModalLoop = &state;
    BOOL showOnIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    const HWND self = m_hWnd;
    const HWND parent = ::GetParent(self);
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    // The message about to be pumped, as the peek before the pump sees it.
    MSG current{};
    MSG* msg = &current;
    BOOL idle = TRUE;
    LONG idleCount = 0;
    // Leaves the loop: the sheet's own state is restored only while the sheet still exists.
    auto leave = [&](int result) {
        if (!state.deleted)
        {
            m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
            m_pModalLoop = outer;
        }
        return result;
    };
    for (;;)
    {
        while (idle && !::PeekMessageA(msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            // The host application's idle work goes on while the wizard is modal.
            if (CWinApp* app = AfxGetApp())
                for (LONG count = 0; app->OnIdle(count); ++count)
                {
                }
            if (showOnIdle && ::IsWindow(self))
            {
                ::ShowWindow(self, SW_SHOWNORMAL);
                ::UpdateWindow(self);
                showOnIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && parent && idleCount == 0)
                ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                idle = FALSE;
        }
        do
        {
            ::PeekMessageA(msg, nullptr, 0, 0, PM_NOREMOVE);
            if (!AfxPumpMessage())
            {
                ::PostQuitMessage(static_cast<int>(msg->wParam));
                return leave(-1);
            }
            if (state.ended)
                return leave(state.result);
            // Once deleted, the sheet is not asked again; only the quit message ends the loop.
            if (state.deleted)
                continue;
            if (showOnIdle && (msg->message == WM_SYSKEYDOWN || msg->message == 0x118))
            {
                ::ShowWindow(self, SW_SHOWNORMAL);
                ::UpdateWindow(self);
                showOnIdle = FALSE;
            }
            if (!CWnd::ContinueModal())
                return leave(m_nModalResult);
            if (AfxIsIdleMessage(msg))
            {
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

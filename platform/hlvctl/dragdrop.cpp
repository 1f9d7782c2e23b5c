// Drag and drop within the process: the target list and the source's capture loop.
#include "hlvctl/dragdrop.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<WDragDropTarget*>& Targets()
{
    static std::vector<WDragDropTarget*> targets;
    return targets;
}

BOOL g_bLastDropAccepted = FALSE;

WDragDropTarget* TargetOfWindow(HWND hWnd)
{
    for (WDragDropTarget* target : Targets())
        if (target->GetTargetWindow() == hWnd)
            return target;
    return nullptr;
}
} // namespace

WDragDropTarget::WDragDropTarget() : m_hWndTarget(nullptr) {}

WDragDropTarget::~WDragDropTarget()
{
    RevokeTarget();
}

BOOL WDragDropTarget::RegisterTarget(HWND hWnd)
{
    if (hWnd == nullptr || TargetOfWindow(hWnd) != nullptr)
        return FALSE;
    RevokeTarget();
    m_hWndTarget = hWnd;
    Targets().push_back(this);
    return TRUE;
}

void WDragDropTarget::RevokeTarget()
{
    auto& targets = Targets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
    m_hWndTarget = nullptr;
}

BOOL WDragDropTarget::AcceptDrop(UINT, const void*, SIZE_T, POINT)
{
    return FALSE;
}

BOOL WDragDropTarget::OnDrop(UINT, const void*, SIZE_T, POINT)
{
    return FALSE;
}

WDragDropTarget* WDragDropTarget::FromWindow(HWND hWnd)
{
    for (; hWnd != nullptr; hWnd = ::GetAncestor(hWnd, GA_PARENT))
        if (WDragDropTarget* target = TargetOfWindow(hWnd))
            return target;
    return nullptr;
}

BOOL WDragSourceManager::LastDropAccepted()
{
    return g_bLastDropAccepted;
}

WDragResult WDragSourceManager::DoDragDrop(HWND hWndSource, UINT format, HGLOBAL data, UINT button, POINT start,
                                           POINT* dropPoint)
{
    g_bLastDropAccepted = FALSE;
    const UINT upMessage = button == MK_RBUTTON ? WM_RBUTTONUP : WM_LBUTTONUP;
    RECT dragRect = {start.x, start.y, start.x, start.y};
    ::InflateRect(&dragRect, ::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    ::SetCapture(hWndSource);
    bool bStarted = false;
    WDragResult result = DRAG_CANCELLED;
    HCURSOR hOldCursor = nullptr;
    MSG msg;
    for (;;)
    {
        if (::GetCapture() != hWndSource || !::GetMessageA(&msg, nullptr, 0, 0))
            break;
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            break;
        if (msg.message == WM_MOUSEMOVE || msg.message == upMessage)
        {
            POINT point = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
            ::ClientToScreen(msg.hwnd, &point);
            if (!bStarted && !::PtInRect(&dragRect, point))
            {
                bStarted = true;
                hOldCursor = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEALL)));
            }
            if (msg.message == upMessage)
            {
                if (dropPoint != nullptr)
                    *dropPoint = point;
                result = DRAG_NOT_STARTED;
                if (bStarted)
                {
                    ::ReleaseCapture();
                    result = DRAG_NO_TARGET;
                    WDragDropTarget* target = WDragDropTarget::FromWindow(::WindowFromPoint(point));
                    const void* bytes = data != nullptr ? ::GlobalLock(data) : nullptr;
                    const SIZE_T size = data != nullptr ? ::GlobalSize(data) : 0;
                    if (target != nullptr && bytes != nullptr && target->AcceptDrop(format, bytes, size, point) &&
                        target->OnDrop(format, bytes, size, point))
                    {
                        g_bLastDropAccepted = TRUE;
                        result = DRAG_DROPPED;
                    }
                    if (bytes != nullptr)
                        ::GlobalUnlock(data);
                }
                break;
            }
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    if (::GetCapture() == hWndSource)
        ::ReleaseCapture();
    if (hOldCursor != nullptr)
        ::SetCursor(hOldCursor);
    return result;
}

// The pages' toolbar frame.
#include "core/mainframe.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "qvxscan/scanlib_types.h"

namespace
{
// A style bit of the frame class that a child frame must not keep.
constexpr DWORD kFrameStyleBit = 0x0004;
// SWP_FRAMECHANGED makes Windows recalculate the frame, without which changed style bits may not
// show. The other flags keep position, size, stacking order and activation as they are.
constexpr UINT kRestyleFlags = SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
} // namespace

IMPLEMENT_DYNCREATE(WScanMainFrame, WHalvoSDIFrameWnd)

BEGIN_MESSAGE_MAP(WScanMainFrame, WHalvoSDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

WScanMainFrame::WScanMainFrame() = default;

WScanMainFrame::~WScanMainFrame() = default;

int WScanMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Passing on -1 makes the creation of the window fail, so nothing below runs on a frame that
    // was not set up.
    if (WHalvoSDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    // Inside a page the frame is a plain control container: no caption, no window edge of a top window.
    ModifyStyle(WS_CAPTION | kFrameStyleBit, 0, kRestyleFlags);
    // WS_EX_CONTROLPARENT lets the dialog's Tab handling descend into the children of this frame.
    ModifyStyleEx(WS_EX_OVERLAPPEDWINDOW | WS_EX_MDICHILD, WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE, kRestyleFlags);
    return 0;
}

void WScanMainFrame::OnDestroy()
{
    WHalvoSDIFrameWnd::OnDestroy();
}

void WScanMainFrame::OnPaletteChanged(CWnd* pFocusWnd)
{
    WHalvoSDIFrameWnd::OnPaletteChanged(pFocusWnd);
    // Realizing a palette can send this message again, so the window that caused the change must
    // not answer it, or the two would go on in a loop.
    if (pFocusWnd == this)
        return;
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pHostApp)
        return;
    HPALETTE palette = ScanLib::GetHostPalette(controller->m_pHostApp);
    if (!palette)
        return;
    CClientDC dc(this);
    // The palette is selected only to be realized; the previous one goes back in below, so the
    // device context is released without the host's palette in it.
    HPALETTE previous = ::SelectPalette(dc.GetSafeHdc(), palette, FALSE);
    ::RealizePalette(dc.GetSafeHdc());
    InvalidateRect(nullptr, FALSE);
    ::SelectPalette(dc.GetSafeHdc(), previous, FALSE);
}

BOOL WScanMainFrame::OnQueryNewPalette()
{
    CScanController* controller = CScanController::Get();
    const ScanLibDisplay* display = controller ? controller->m_pHostDisplay : nullptr;
    // Only displays of 4 or 8 bits per pixel depend on a palette here; at other depths, or without
    // a controller, the page is not redrawn.
    const BOOL fewColours = display && (display->bitsPerPixel == 4 || display->bitsPerPixel == 8);
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    if (fewColours && sheet && sheet->GetSafeHwnd())
    {
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->GetSafeHwnd())
        {
            page->Invalidate();
            // Paints the page at once instead of waiting for the next paint message.
            page->UpdateWindow();
        }
    }
    return WHalvoSDIFrameWnd::OnQueryNewPalette();
}

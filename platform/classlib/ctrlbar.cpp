// CControlBar: fixed layout and self-deletion of the bars a frame arranges.
#include <classlib/ctrlbar.h>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    constexpr int kStretched = 32767;
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_cyTopBorder + m_cyBottomBorder);
    if (bStretch && bHorz)
        size.cx = kStretched;
    if (bStretch && !bHorz)
        size.cy = kStretched;
    return size;
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // Bars sit beside the frame's view and must not paint over it.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

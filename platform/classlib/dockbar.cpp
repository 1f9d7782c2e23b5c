// CDockBar: the rows of bars docked on one side of a frame, and their layout.
#include <classlib/dockbar.h>
#include <classlib/frame.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CDockBar::CDockBar() : m_bLayoutQuery(FALSE)
{
    // The bars inside draw their own borders; the dock bar is exactly as large as its rows.
    SetBorders(0, 0, 0, 0);
    m_bAutoDelete = TRUE;
    m_arrBars.Add(nullptr);
}

CDockBar::~CDockBar()
{
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
    {
        auto* pBar = static_cast<CControlBar*>(m_arrBars[i]);
        if (pBar != nullptr && pBar->m_pDockBar == this)
            pBar->m_pDockBar = nullptr;
    }
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALIGN_ANY;
    return CWnd::Create(nullptr, nullptr, dwStyle & ~CBRS_ALL, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CDockBar::FindBar(CControlBar* pBar) const
{
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (m_arrBars[i] == pBar)
            return i;
    return -1;
}

int CDockBar::GetDockedCount() const
{
    int count = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (m_arrBars[i] != nullptr)
            ++count;
    return count;
}

int CDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (auto* pBar = static_cast<CControlBar*>(m_arrBars[i]); pBar != nullptr && pBar->IsVisible())
            ++count;
    return count;
}

int CDockBar::Insert(CControlBar* pBar, const CRect& rect)
{
    const BOOL bHorz = IsHorz();
    // The row (column) whose bars the rectangle's middle falls on, by the bars' present rectangles.
    const int mid = bHorz ? (rect.top + rect.bottom) / 2 : (rect.left + rect.right) / 2;
    const int start = bHorz ? rect.left : rect.top;
    int rowStart = 0; // index of the row's first entry
    for (int i = 1; i < m_arrBars.GetSize(); ++i)
    {
        if (m_arrBars[i] != nullptr)
            continue;
        // Entries rowStart + 1 to i - 1 are one row.
        BOOL bInRow = FALSE;
        int nInsertAfter = rowStart;
        for (int j = rowStart + 1; j < i; ++j)
        {
            auto* pOther = static_cast<CControlBar*>(m_arrBars[j]);
            if (!pOther->IsVisible())
                continue;
            CRect other;
            pOther->GetWindowRect(&other);
            ScreenToClient(&other);
            const int lo = bHorz ? other.top : other.left;
            const int hi = bHorz ? other.bottom : other.right;
            if (mid >= lo && mid < hi)
                bInRow = TRUE;
            if ((bHorz ? other.left : other.top) < start)
                nInsertAfter = j;
        }
        if (bInRow)
        {
            m_arrBars.InsertAt(nInsertAfter + 1, pBar);
            return nInsertAfter + 1;
        }
        rowStart = i;
    }
    // In no row: a row of its own at the end.
    m_arrBars.Add(pBar);
    m_arrBars.Add(nullptr);
    return static_cast<int>(m_arrBars.GetSize()) - 2;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr && pBar->m_hWnd != nullptr);
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    CRect rect;
    if (lpRect != nullptr)
    {
        rect = *lpRect;
        ScreenToClient(&rect);
    }
    // Out of the dock bar it was in (this one too: it may move within it).
    if (pBar->m_pDockBar != nullptr)
        pBar->m_pDockBar->RemoveControlBar(pBar);
    // The bar now lies along this side.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (m_dwStyle & CBRS_ALIGN_ANY);
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);
    pBar->m_pDockBar = this;
    if (lpRect != nullptr)
        Insert(pBar, rect);
    else
    {
        m_arrBars.Add(pBar);
        m_arrBars.Add(nullptr);
    }
    if (CFrameWnd* pFrame = pBar->GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    const int nPos = FindBar(pBar);
    if (nPos < 0)
        return FALSE;
    m_arrBars.RemoveAt(nPos);
    // A row left empty goes with its bar.
    if (m_arrBars[nPos - 1] == nullptr && nPos < m_arrBars.GetSize() && m_arrBars[nPos] == nullptr)
        m_arrBars.RemoveAt(nPos);
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->DelayRecalcLayout();
    return TRUE;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    const BOOL bHorz = IsHorz();
    int along = 0;     // where the next bar of the row starts
    int across = 0;    // where the row starts
    int thickness = 0; // of the row so far
    int length = 0;    // of the longest row
    for (int i = 1; i < m_arrBars.GetSize(); ++i)
    {
        auto* pBar = static_cast<CControlBar*>(m_arrBars[i]);
        if (pBar == nullptr)
        {
            across += thickness;
            length = std::max(length, along);
            along = 0;
            thickness = 0;
            continue;
        }
        if (!pBar->IsVisible())
            continue;
        const CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
        const CRect rect = bHorz ? CRect(CPoint(along, across), size) : CRect(CPoint(across, along), size);
        if (!m_bLayoutQuery)
            AfxRepositionWindow(nullptr, pBar->m_hWnd, &rect);
        along += bHorz ? size.cx : size.cy;
        thickness = std::max(thickness, static_cast<int>(bHorz ? size.cy : size.cx));
    }
    constexpr int kStretched = 32767;
    const int full = bStretch ? kStretched : length;
    return bHorz ? CSize(full, across) : CSize(across, full);
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    // A measuring layout moves nothing, neither the dock bar nor its bars.
    m_bLayoutQuery = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam)->hDWP == nullptr;
    const LRESULT lResult = CControlBar::OnSizeParent(wParam, lParam);
    m_bLayoutQuery = FALSE;
    return lResult;
}

void CDockBar::DoPaint(CDC*)
{
    // Only the background shows between the bars.
}

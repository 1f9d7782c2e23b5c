// Buttons the bar draws.
#include "hlvui/button.h"

#include "hlvui/init.h"
#include "hlvui/toolbar.h"

namespace
{
constexpr int kButtonHeight = 22;
// Room around a glyph inside the button's edge, and between glyph and text.
constexpr int kGlyphMargin = 3;
constexpr int kTextGap = 4;
constexpr int kTextMargin = 6;

// A disabled glyph: the glyph itself, faded most of the way into the button face.
void DrawDisabledGlyph(HDC dc, HIMAGELIST glyphs, int index, int x, int y, CSize size)
{
    constexpr BYTE kFade = 170;
    ImageList_Draw(glyphs, index, dc, x, y, ILD_TRANSPARENT);
    const HDC face = CreateCompatibleDC(dc);
    const HBITMAP faceBits = CreateCompatibleBitmap(dc, 1, 1);
    const HGDIOBJ oldBits = SelectObject(face, faceBits);
    SetPixel(face, 0, 0, GetSysColor(COLOR_BTNFACE));
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, kFade, 0};
    AlphaBlend(dc, x, y, size.cx, size.cy, face, 0, 0, 1, 1, blend);
    SelectObject(face, oldBits);
    DeleteObject(faceBits);
    DeleteDC(face);
}
} // namespace

WHalvoToolBarButton::WHalvoToolBarButton() : m_bTextMode(FALSE) {}

void WHalvoToolBarButton::InitItem()
{
    WHalvoToolBarItem::InitItem();
    CString text;
    if (m_nID != 0 && text.LoadString(m_nID))
    {
        const int newline = text.Find('\n');
        m_strText = newline < 0 ? text : text.Left(newline);
    }
    SetTextMode(HasTextFlag());
}

BOOL WHalvoToolBarButton::OnTBLButtonUp(UINT, CPoint)
{
    return SendCommand();
}

BOOL WHalvoToolBarButton::OnTBLButtonDblClk(UINT, CPoint)
{
    return SendCommand();
}

void WHalvoToolBarButton::SetTextMode(BOOL bText)
{
    m_bTextMode = bText;
    m_sizeHorz = CSize(MeasureWidth(), kButtonHeight);
    if (m_pToolBar)
        m_pToolBar->OnItemSizeChanged();
}

void WHalvoToolBarButton::SetText(LPCSTR pszText)
{
    m_strText = pszText ? pszText : "";
    SetTextMode(m_bTextMode);
    InvalidateItem();
}

int WHalvoToolBarButton::MeasureWidth() const
{
    const WHalvoToolBarManager* pManager = m_pToolBar ? m_pToolBar->GetManager() : nullptr;
    const int glyph = pManager && pManager->GetGlyphs() ? pManager->GetGlyphSize().cx : 16;
    int width = glyph + 2 * kGlyphMargin + 1;
    if (m_bTextMode && !m_strText.IsEmpty())
    {
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, GetHlvUiData()->GetDialogFont());
        RECT extent{0, 0, 0, 0};
        DrawTextA(screen, m_strText, m_strText.GetLength(), &extent, DT_SINGLELINE | DT_CALCRECT);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        width += kTextGap + extent.right + kTextMargin - kGlyphMargin;
    }
    return width;
}

void WHalvoToolBarButton::DrawItem(CDC* pDC, const CRect& rect)
{
    const HDC dc = pDC->GetSafeHdc();
    const WHalvoToolBarManager* pManager = m_pToolBar ? m_pToolBar->GetManager() : nullptr;
    const BOOL pushed = (m_bPressed && m_bHot) || m_nCheck == 1;
    const BOOL flat = pManager ? pManager->IsFlat() : TRUE;

    CRect face = rect;
    if (m_nCheck == 1 && !m_bPressed)
        FillRect(dc, &face, GetSysColorBrush(COLOR_3DHILIGHT));
    if (pushed)
        DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
    else if ((m_bHot && m_bEnabled) || !flat)
        DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);

    const int offset = pushed ? 1 : 0;
    int x = rect.left + kGlyphMargin + offset;
    if (pManager && pManager->GetGlyphs())
    {
        const CSize glyph = pManager->GetGlyphSize();
        const int y = rect.top + (rect.Height() - glyph.cy) / 2 + offset;
        if (m_bEnabled)
        {
            const HIMAGELIST list = m_bHot ? pManager->GetHotGlyphs() : pManager->GetGlyphs();
            ImageList_Draw(list, m_nSubIndex, dc, x, y, ILD_TRANSPARENT);
        }
        else
        {
            DrawDisabledGlyph(dc, pManager->GetGlyphs(), m_nSubIndex, x, y, glyph);
        }
        x += glyph.cx + kTextGap;
    }
    if (m_bTextMode && !m_strText.IsEmpty())
    {
        const HGDIOBJ old = SelectObject(dc, GetHlvUiData()->GetDialogFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        CRect text(x, rect.top + offset, rect.right - kGlyphMargin, rect.bottom + offset);
        DrawTextA(dc, m_strText, m_strText.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        SelectObject(dc, old);
    }
}

WHalvoToolBarAutoCheck::WHalvoToolBarAutoCheck() = default;

BOOL WHalvoToolBarAutoCheck::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    SetItemCheck(m_nCheck == 1 ? 0 : 1);
    return WHalvoToolBarButton::OnTBLButtonUp(nFlags, point);
}

BOOL WHalvoToolBarAutoCheck::OnTBLButtonDblClk(UINT nFlags, CPoint point)
{
    SetItemCheck(m_nCheck == 1 ? 0 : 1);
    return WHalvoToolBarButton::OnTBLButtonDblClk(nFlags, point);
}

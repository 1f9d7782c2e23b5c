// The scroller: its bitmap, off-screen drawing, timer and dragging.
#include "uilib/about/textscroll.h"

#include "foundation/rdlutils.h"
#include "foundation/winutils.h"
#include "resource.h"
#include "uilib/about/scrollstep.h"

#include <vector>

// Scrolls a text over a bitmap in a subclassed static control. Create loads the bitmap, sizes the
// control, builds the off-screen DC and ends in SetText, which measures the text and starts the
// timer. Each tick or drag merely changes the offset and invalidates; OnPaint then composes
// background, bitmap and text off screen and copies the result in one step, which avoids flicker.
// The timer is stopped during a drag and before the window goes. Palette handling matters on
// 256-colour displays alone.
IMPLEMENT_DYNAMIC(WTextScrollCtrl, CStatic)

BEGIN_MESSAGE_MAP(WTextScrollCtrl, CStatic)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kScrollTimer = 10;
// Shared by measuring and drawing: with different flags the lines could break differently and the
// measured height would no longer fit the text.
constexpr UINT kTextFlags = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;

// The hand shown over a text that can be dragged: loaded once and kept for the life of the module.
HCURSOR DragCursor()
{
    static HCURSOR cursor = ::LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(IDC_CURSOR_SCROLL_DRAG));
    return cursor ? cursor : ::LoadCursorA(nullptr, IDC_ARROW);
}

// Colour-table entries of a bitmap with that many bits per pixel.
int ColorTableSize(const BITMAPINFOHEADER& header)
{
    // A count of 0 means the full table for the depth, so 4 bits per pixel give 1 << 4 = 16
    // entries.
    if (header.biBitCount <= 8)
        return header.biClrUsed ? static_cast<int>(header.biClrUsed) : 1 << header.biBitCount;
    // Here the table's place is taken by three colour masks, each as large as one entry.
    if (header.biCompression == BI_BITFIELDS)
        return 3;
    return static_cast<int>(header.biClrUsed);
}

bool IsPaletteDisplay()
{
    CClientDC screen(nullptr);
    return (screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && screen.GetDeviceCaps(SIZEPALETTE) == 256;
}

// The caller owns the palette returned. Bitmaps of 24 bits have no colours of their own to use and
// get a colour cube; depths without a table, such as 16 and 32, get null.
HPALETTE PaletteOfBitmap(const BITMAPINFO* info)
{
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount == 24)
        return CreateColorCubePalette(256);
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8)
        return nullptr;
    const int count = ColorTableSize(header);
    // LOGPALETTE already contains one entry, so the buffer has room for one more than is used.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
    {
        palette->palPalEntry[i].peRed = info->bmiColors[i].rgbRed;
        palette->palPalEntry[i].peGreen = info->bmiColors[i].rgbGreen;
        palette->palPalEntry[i].peBlue = info->bmiColors[i].rgbBlue;
        palette->palPalEntry[i].peFlags = 0;
    }
    return ::CreatePalette(palette);
}
} // namespace

WTextScrollCtrl::WTextScrollCtrl() = default;

// OnDestroy frees the same things earlier when the window is destroyed; a second run finds them
// already cleared.
WTextScrollCtrl::~WTextScrollCtrl()
{
    FreeOffscreen();
    FreeBitmap();
}

const BITMAPINFO* WTextScrollCtrl::BitmapInfo() const
{
    return m_hBitmapResource ? static_cast<const BITMAPINFO*>(::LockResource(m_hBitmapResource)) : nullptr;
}

const void* WTextScrollCtrl::BitmapBits() const
{
    const BITMAPINFO* info = BitmapInfo();
    if (!info)
        return nullptr;
    // In a packed bitmap the pixels follow the header and the colour table. A 40-byte header with
    // 256 entries puts them at 40 + 256 * 4 = 1064.
    return reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize +
           ColorTableSize(info->bmiHeader) * sizeof(RGBQUAD);
}

void WTextScrollCtrl::FreeOffscreen()
{
    // The bitmap and the font go back out of the DC before either is deleted.
    if (m_MemDC.GetSafeHdc())
    {
        if (m_hOldBitmap)
            ::SelectObject(m_MemDC, m_hOldBitmap);
        if (m_hOldFont)
            ::SelectObject(m_MemDC, m_hOldFont);
        m_MemDC.DeleteDC();
    }
    m_Offscreen.DeleteObject();
    m_hOldBitmap = nullptr;
    m_hOldFont = nullptr;
    // From here on OnPaint draws nothing until Create succeeds again.
    m_bCreated = FALSE;
}

// The resource handle is simply dropped, since resource memory belongs to its module and needs no
// release.
void WTextScrollCtrl::FreeBitmap()
{
    m_Palette.DeleteObject();
    m_hBitmapResource = nullptr;
    m_nBitmapId = 0;
    m_nBitmapWidth = 0;
    m_nBitmapHeight = 0;
}

// Id 0 counts as success and means no bitmap. After a failure the stored id stays 0, so the
// control works as one without a bitmap.
BOOL WTextScrollCtrl::LoadBitmapResource(UINT bitmapId)
{
    FreeBitmap();
    if (!bitmapId)
        return TRUE;
    HINSTANCE resources = GetResourceInstance();
    HRSRC found = ::FindResourceA(resources, MAKEINTRESOURCEA(bitmapId), MAKEINTRESOURCEA(2));
    HGLOBAL loaded = found ? ::LoadResource(resources, found) : nullptr;
    if (!QVX_CHECK(loaded))
        return FALSE;
    m_hBitmapResource = loaded;
    m_nBitmapId = bitmapId;
    const BITMAPINFO* info = BitmapInfo();
    m_nBitmapWidth = info->bmiHeader.biWidth;
    // A negative height marks a bitmap stored from the top row down; the size needs the plain
    // value.
    m_nBitmapHeight = std::abs(info->bmiHeader.biHeight);
    if (IsPaletteDisplay())
        m_Palette.Attach(PaletteOfBitmap(info));
    return TRUE;
}

// May be called again on the same control: the old timer and off-screen objects go first, and the
// window is subclassed just once. The answer is how far the bitmap exceeds the control's client
// area, from which the dialog moves its other controls.
CSize WTextScrollCtrl::Create(CWnd* dialog, UINT itemId, const char* text, UINT interval, COLORREF textColor,
                              CFont* font, BOOL resize, UINT bitmapId, int speed, int direction)
{
    CSize growth(0, 0);
    StopTimer();
    FreeOffscreen();
    if (!m_hWnd && !SubclassDlgItem(itemId, dialog))
    {
        QVX_ASSERT(m_hWnd);
        return growth;
    }

    CRect client;
    GetClientRect(&client);
    if (bitmapId != m_nBitmapId)
        LoadBitmapResource(bitmapId);
    if (m_nBitmapId)
    {
        // A bitmap of 300 by 200 in a client area of 200 by 150 gives (100, 50). A smaller bitmap
        // gives negative values, and the control shrinks.
        growth = CSize(m_nBitmapWidth - client.Width(), m_nBitmapHeight - client.Height());
        if (resize)
        {
            CRect window;
            GetWindowRect(&window);
            // SetWindowPos takes the outer size, so the borders are added to get a client area of
            // exactly the bitmap's size.
            const int borderX = window.Width() - client.Width();
            const int borderY = window.Height() - client.Height();
            SetWindowPos(nullptr, 0, 0, m_nBitmapWidth + borderX, m_nBitmapHeight + borderY,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            GetClientRect(&client);
        }
    }

    m_nSpeed = speed;
    m_nDirection = direction;
    m_nInterval = interval;
    m_crText = textColor;
    m_nOffset = 0;
    m_nClientWidth = client.Width();
    m_nClientHeight = client.Height();

    CClientDC windowDC(this);
    // The bitmap is made compatible with the window's DC, because a new memory DC still holds a
    // monochrome one. An empty client area is raised to one pixel.
    if (!m_MemDC.CreateCompatibleDC(&windowDC) ||
        !m_Offscreen.CreateCompatibleBitmap(&windowDC, std::max(m_nClientWidth, 1), std::max(m_nClientHeight, 1)))
    {
        FreeOffscreen();
        return growth;
    }
    // The font is borrowed, either from the caller or from the dialog, and must exist as long as
    // it is selected here.
    HFONT useFont =
        font ? static_cast<HFONT>(font->GetSafeHandle()) : reinterpret_cast<HFONT>(dialog->SendMessage(WM_GETFONT));
    if (useFont)
        m_hOldFont = ::SelectObject(m_MemDC, useFont);
    m_hOldBitmap = ::SelectObject(m_MemDC, m_Offscreen.GetSafeHandle());
    m_bCreated = TRUE;

    m_strText = text ? text : "";
    // Null keeps the text just stored; the call is made for its measuring, repainting and timer
    // start.
    SetText(nullptr);
    return growth;
}

void WTextScrollCtrl::MeasureText()
{
    m_nTextHeight = 0;
    if (!m_MemDC.GetSafeHdc() || m_strText.IsEmpty())
        return;
    // The width is fixed and DT_CALCRECT extends the bottom to fit the wrapped lines. This relies
    // on the font Create selected into the DC.
    CRect rect(0, 0, m_nClientWidth, 0);
    ::DrawTextA(m_MemDC, m_strText, -1, &rect, kTextFlags | DT_CALCRECT);
    m_nTextHeight = rect.Height();
}

// A new text begins at the top again. Null keeps the present text, while an empty string removes
// it.
void WTextScrollCtrl::SetText(const char* text)
{
    StopTimer();
    if (text)
        m_strText = text;
    m_nOffset = 0;
    MeasureText();
    if (m_hWnd)
        Invalidate(FALSE);
    StartTimer();
}

void WTextScrollCtrl::StartTimer()
{
    // The flag makes repeated calls harmless, and callers need not ask first whether there is
    // anything to scroll.
    if (m_hWnd && !m_bTimer && CanScroll())
        m_bTimer = SetTimer(kScrollTimer, m_nInterval) != 0;
}

void WTextScrollCtrl::StopTimer()
{
    if (m_hWnd && m_bTimer)
        KillTimer(kScrollTimer);
    m_bTimer = FALSE;
}

void WTextScrollCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kScrollTimer)
    {
        CStatic::OnTimer(nIDEvent);
        return;
    }
    m_nOffset = ScrollNextOffset(m_nOffset, m_nSpeed, m_nDirection, m_nTextHeight, m_nClientHeight);
    Invalidate(FALSE);
}

// Answers whether any system colours changed, and repaints in that case. The background flag keeps
// the control from claiming colours ahead of the active window.
BOOL WTextScrollCtrl::RealizeOwnPalette(BOOL background)
{
    if (!m_Palette.GetSafeHandle() || !m_hWnd)
        return FALSE;
    CClientDC dc(this);
    HPALETTE old = ::SelectPalette(dc.GetSafeHdc(), m_Palette, background);
    const UINT changed = ::RealizePalette(dc.GetSafeHdc());
    ::SelectPalette(dc.GetSafeHdc(), old, TRUE);
    if (changed)
        Invalidate(FALSE);
    return changed != 0;
}

void WTextScrollCtrl::OnPaint()
{
    // Constructed even when there is nothing to draw: it validates the update region, without
    // which Windows would keep sending WM_PAINT.
    CPaintDC paint(this);
    HDC dc = paint.GetSafeHdc();
    if (!m_bCreated)
        return;
    HPALETTE oldPalette = nullptr;
    HPALETTE oldMemPalette = nullptr;
    if (m_Palette.GetSafeHandle())
    {
        // Both DCs need the palette, or the copy between them would match colours against
        // different tables.
        oldPalette = ::SelectPalette(dc, m_Palette, FALSE);
        ::RealizePalette(dc);
        oldMemPalette = ::SelectPalette(m_MemDC, m_Palette, FALSE);
    }
    CRect clip;
    ::GetClipBox(dc, &clip);
    ::FillRect(m_MemDC, &clip, ::GetSysColorBrush(COLOR_BTNFACE));
    if (const BITMAPINFO* info = BitmapInfo())
    {
        ::StretchDIBits(m_MemDC, 0, 0, m_nBitmapWidth, m_nBitmapHeight, 0, 0, m_nBitmapWidth, m_nBitmapHeight,
                        BitmapBits(), info, DIB_RGB_COLORS, SRCCOPY);
    }
    if (!m_strText.IsEmpty())
    {
        // The whole text, so that the part scrolled into view is there to be seen.
        CRect place(0, m_nOffset, m_nClientWidth, m_nOffset + m_nTextHeight);
        ::SetBkMode(m_MemDC, TRANSPARENT);
        const COLORREF oldColor = ::SetTextColor(m_MemDC, m_crText);
        ::DrawTextA(m_MemDC, m_strText, -1, &place, kTextFlags);
        ::SetTextColor(m_MemDC, oldColor);
    }
    // With a bitmap its own size is copied, otherwise the client area measured in Create.
    const int width = m_nBitmapId ? m_nBitmapWidth : m_nClientWidth;
    const int height = m_nBitmapId ? m_nBitmapHeight : m_nClientHeight;
    ::BitBlt(dc, 0, 0, width, height, m_MemDC, 0, 0, SRCCOPY);
    if (m_Palette.GetSafeHandle())
    {
        ::SelectPalette(m_MemDC, oldMemPalette, TRUE);
        ::SelectPalette(dc, oldPalette, TRUE);
    }
}

void WTextScrollCtrl::OnDestroy()
{
    // Timer and capture are given up while the window still exists.
    StopTimer();
    if (GetCapture() == this)
        ReleaseCapture();
    FreeOffscreen();
    FreeBitmap();
    CStatic::OnDestroy();
}

void WTextScrollCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!CanScroll())
    {
        CStatic::OnLButtonDown(nFlags, point);
        return;
    }
    // With the capture the control also hears of a release outside its area, so the timer is sure
    // to start again.
    SetCapture();
    StopTimer();
    m_nLastX = point.x;
    m_nLastY = point.y;
}

void WTextScrollCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Moves outside the client area leave the last position alone, so on coming back the text
    // jumps by the whole distance.
    if (GetCapture() == this && point.x >= 0 && point.y >= 0 && point.x < m_nClientWidth && point.y < m_nClientHeight)
    {
        const int moved = point.y - m_nLastY;
        if (moved)
        {
            // From y 40 to 34 moved is -6: an offset of 10 becomes 4 and the direction turns
            // upward. After the release the text goes on scrolling the way it was last dragged.
            m_nOffset += moved;
            m_nDirection = moved < 0 ? SCROLL_UPWARD : SCROLL_DOWNWARD;
            Invalidate(FALSE);
        }
        m_nLastX = point.x;
        m_nLastY = point.y;
        return;
    }
    CStatic::OnMouseMove(nFlags, point);
}

void WTextScrollCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this)
    {
        ReleaseCapture();
        StartTimer();
        return;
    }
    CStatic::OnLButtonUp(nFlags, point);
}

UINT WTextScrollCtrl::OnNcHitTest(CPoint)
{
    // A static is transparent to the mouse: answering for the client area lets it have the clicks.
    return HTCLIENT;
}

BOOL WTextScrollCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(CanScroll() ? DragCursor() : ::LoadCursorA(nullptr, IDC_ARROW));
    // TRUE ends the processing, so that the default handler does not put its own cursor back.
    return TRUE;
}

BOOL WTextScrollCtrl::OnQueryNewPalette()
{
    return RealizeOwnPalette(FALSE);
}

void WTextScrollCtrl::OnPaletteChanged(CWnd* pFocusWnd)
{
    // Its own change is ignored, since realizing again in answer to it could go on without end.
    // For others the palette is realized as a background one.
    if (pFocusWnd != this)
        RealizeOwnPalette(TRUE);
}

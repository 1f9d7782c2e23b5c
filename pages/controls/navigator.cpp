// CNavigatorPopup: the thumbnail popup that moves the image view's visible part.
#include "pages/controls/navigator.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "resources/resource.h"

#include <algorithm>

// Runs a modal popup that shows an image at its own size with a movable frame on it.
// TrackVisibleArea builds the popup on the stack, OnInitDialog sizes it, puts the cursor on the
// frame's centre and confines it, and OnMouseMove then carries m_FrameCentre along. The frame is
// drawn by XOR, so the one on the screen has to match m_FrameCentre at all times or it cannot be
// erased. However the popup closes, m_bPanned tells TrackVisibleArea whether there is a moved
// rectangle to hand back.
BEGIN_MESSAGE_MAP(CNavigatorPopup, CDialog)
    ON_WM_DESTROY()
    ON_WM_DRAWITEM()
    ON_WM_ACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
// One axis: the frame spans [centre + low, centre + high) and must stay within [0, extent].
LONG ClampAxis(LONG value, LONG low, LONG high, LONG extent, LONG current)
{
    // For a 200 pixel picture and a 41 pixel frame, low is -20 and high is 21, so the centre may
    // run from 20 to 179; a value of 190 becomes 179.
    const LONG least = -low;
    const LONG most = extent - high;
    // A frame longer than the picture leaves no valid range, and std::clamp must not be called
    // with its bounds reversed.
    if (least > most)
        return current;
    return std::clamp(value, least, most);
}
// The caption's width in the title bar's font (the dialog's own font when that cannot be had).
int CaptionTextWidth(CWnd& window, const CString& caption)
{
    CClientDC dc(&window);
    NONCLIENTMETRICSA metrics{};
    // Windows reads the structure's size from this field, so it is set before the call.
    metrics.cbSize = sizeof(metrics);
    // The font outlives its selection into the DC.
    CFont font;
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        font.CreateFontIndirect(&metrics.lfCaptionFont);
    CFont* old = font.GetSafeHandle() ? dc.SelectObject(&font) : nullptr;
    SIZE extent{};
    ::GetTextExtentPoint32A(dc.m_hDC, caption, caption.GetLength(), &extent);
    if (old)
        dc.SelectObject(old);
    return extent.cx;
}
} // namespace

POINT ClampNavigatorCentre(POINT point, const RECT& frame, SIZE picture, POINT current)
{
    return POINT{ClampAxis(point.x, frame.left, frame.right, picture.cx, current.x),
                 ClampAxis(point.y, frame.top, frame.bottom, picture.cy, current.y)};
}

CNavigatorPopup::CNavigatorPopup(_rimage* image, RECT visible, CWnd* pParent)
    : CDialog(IDD_NAVIGATOR, pParent), m_pThumbImage(image)
{
    // The visible rectangle includes its right and bottom pixels, hence the + 1. Left 10 and right
    // 50 give a width of 41, a frame from -20 to 21 and a centre at 30; adding the centre back
    // gives 10 again for the left edge.
    const int width = visible.right - visible.left + 1;
    const int height = visible.bottom - visible.top + 1;
    m_FrameRect = CRect(0, 0, width, height);
    m_FrameRect.OffsetRect(-(width / 2), -(height / 2));
    m_FrameCentre = CPoint(visible.left + width / 2, visible.top + height / 2);
    m_CursorClip.SetRectEmpty();
}

int CNavigatorPopup::TrackVisibleArea(_rimage* image, CWnd* pParent, const POINT* cursor, int left, int top, int right,
                                      int bottom, RECT* out)
{
    if (!image)
        return 0;
    CNavigatorPopup popup(image, RECT{left, top, right, bottom}, pParent);
    // OnInitDialog places the popup by this point, so it is set before DoModal.
    popup.SetCursorStart(cursor);
    popup.DoModal();
    // The dialog's result is not looked at: OnCancel clears m_bPanned, so a cancelled drag ends
    // here just like one that never moved.
    if (!popup.m_bPanned)
        return 0;
    if (out)
    {
        CRect moved = popup.m_FrameRect;
        moved.OffsetRect(popup.m_FrameCentre);
        *out = moved;
    }
    return 1;
}

void CNavigatorPopup::SetCursorStart(const POINT* point)
{
    if (point)
        m_CursorStart = *point;
}

BOOL CNavigatorPopup::OnInitDialog()
{
    CWnd* picture = GetDlgItem(IDC_NAVIGATOR_PICTURE);
    if (!picture || !m_pThumbImage)
    {
        // m_bPanned is still 0 here, so the caller is told that nothing moved.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CRect window;
    CRect client;
    CRect pictureClient;
    GetWindowRect(&window);
    GetClientRect(&client);
    picture->GetClientRect(&pictureClient);

    // The client holds the picture at one image pixel per screen pixel with the template's margins, and is
    // at least as wide as the caption.
    const int imageWidth = m_pThumbImage->width;
    const int imageHeight = m_pThumbImage->height;
    int needWidth = imageWidth + client.Width() - pictureClient.Width();
    const int needHeight = imageHeight + client.Height() - pictureClient.Height();
    CString caption;
    GetWindowText(caption);
    int captionWidth = CaptionTextWidth(*this, caption) + 10;
    // A title bar with a system menu also holds its icon and buttons.
    if (GetStyle() & WS_SYSMENU)
        captionWidth += ::GetSystemMetrics(SM_CXSMICON) + 3 * ::GetSystemMetrics(SM_CXSIZE);
    needWidth = std::max(needWidth, captionWidth);
    CRect place(0, 0, imageWidth, imageHeight);
    // When the caption makes the client wider, the picture is centred in it: a 200 pixel image in
    // a 260 pixel client starts at 30.
    place.OffsetRect((needWidth - imageWidth) / 2, (needHeight - imageHeight) / 2);

    // SetWindowPos takes the size of the whole window, so the borders and title bar are added to
    // the client size.
    const int frameWidth = window.Width() - client.Width();
    const int frameHeight = window.Height() - client.Height();
    SetWindowPos(nullptr, 0, 0, needWidth + frameWidth, needHeight + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    picture->MoveWindow(&place, FALSE);

    // The frame's centre goes under the cursor; the popup stays on the screen.
    CPoint centre = m_FrameCentre;
    // The picture has to be in its final place inside the popup before this conversion; the popup
    // is then shifted by the distance from the centre to the cursor.
    picture->ClientToScreen(&centre);
    GetWindowRect(&window);
    CPoint topLeft = window.TopLeft() + (m_CursorStart - centre);
    const int maxLeft = ::GetSystemMetrics(SM_CXFULLSCREEN) + 1 - window.Width();
    const int maxTop = ::GetSystemMetrics(SM_CYFULLSCREEN) + 1 - window.Height();
    // The lower bound is applied last, so a popup larger than the screen starts at 0 and runs off
    // the far side.
    topLeft.x = std::max(0L, std::min<LONG>(topLeft.x, maxLeft));
    topLeft.y = std::max(0L, std::min<LONG>(topLeft.y, maxTop));
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Keeping the popup on the screen may have moved the centre away from the starting cursor, so
    // it is worked out again and the cursor is brought to it.
    centre = m_FrameCentre;
    picture->ClientToScreen(&centre);
    ::SetCursorPos(centre.x, centre.y);

    // Every cursor position in the clip keeps the whole frame on the picture; on an axis where the frame has
    // no room the cursor stays on the centre's line.
    CRect screenPicture;
    picture->GetWindowRect(&screenPicture);
    // These are the limits of ClampAxis in screen coordinates. With the 200 pixel picture and the
    // frame from -20 to 21, the clip runs from 20 up to, but not including, 180, so 179 is the
    // last position.
    m_CursorClip =
        CRect(screenPicture.left - m_FrameRect.left, screenPicture.top - m_FrameRect.top,
              screenPicture.right - (m_FrameRect.right - 1), screenPicture.bottom - (m_FrameRect.bottom - 1));
    if (m_CursorClip.left >= m_CursorClip.right)
    {
        m_CursorClip.left = centre.x;
        m_CursorClip.right = centre.x + 1;
    }
    if (m_CursorClip.top >= m_CursorClip.bottom)
    {
        m_CursorClip.top = centre.y;
        m_CursorClip.bottom = centre.y + 1;
    }

    picture->EnableWindow(FALSE);
    ::ClipCursor(&m_CursorClip);
    // With the capture, moves and the button's release reach the popup and not the picture control
    // under the cursor.
    SetCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    m_bClosing = 0;
    m_bPanned = 0;
    CDialog::OnInitDialog();
    return TRUE;
}

void CNavigatorPopup::StopTracking()
{
    // The capture is released just when this window holds it, so that another window's capture is
    // not taken away.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::ClipCursor(nullptr);
}

void CNavigatorPopup::OnOK()
{
    // The clip has to go first, because Windows keeps SetCursorPos inside the current clip
    // rectangle and the starting point may lie outside it.
    StopTracking();
    ::SetCursorPos(m_CursorStart.x, m_CursorStart.y);
    EndDialog(IDOK);
}

void CNavigatorPopup::OnCancel()
{
    m_bPanned = 0;
    // Closing deactivates the popup; the flag keeps OnActivate from ending the dialog a second
    // time with IDOK.
    m_bClosing = 1;
    StopTracking();
    ::SetCursorPos(m_CursorStart.x, m_CursorStart.y);
    EndDialog(IDCANCEL);
}

void CNavigatorPopup::OnDestroy()
{
    // However the popup went, the cursor must not stay confined to where it was.
    StopTracking();
    CDialog::OnDestroy();
}

void CNavigatorPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    // Losing activation accepts the frame where it stands: m_bPanned is kept, and the cursor is
    // not sent back to its starting point.
    if (nState == WA_INACTIVE && !m_bClosing)
    {
        m_bClosing = 1;
        StopTracking();
        EndDialog(IDOK);
    }
}

// XOR makes drawing and erasing the same call: a second run with the same m_FrameCentre restores
// the pixels. The null brush leaves the picture inside the frame untouched.
void CNavigatorPopup::DrawFrame(CDC* pDC)
{
    CRect frame = m_FrameRect;
    frame.OffsetRect(m_FrameCentre);
    CPen* oldPen = static_cast<CPen*>(pDC->SelectStockObject(WHITE_PEN));
    CBrush* oldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    pDC->Rectangle(&frame);
    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CNavigatorPopup::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != IDC_NAVIGATOR_PICTURE || !lpDrawItemStruct || !m_pThumbImage)
    {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CScanController* controller = CScanController::Get();
    CRect item = lpDrawItemStruct->rcItem;
    ScanLibRect destination{};
    // The item rectangle's right and bottom lie one past its last pixel, hence the - 1.
    ScanLib::SetDeviceRect(&destination, item.left, item.top, item.right - 1, item.bottom - 1);
    ScanLibRect source{};
    ScanLib::SetImageRect(&source, 0, m_pThumbImage->height - 1, m_pThumbImage->width - 1, 0);
    if (controller && controller->m_pHostDisplay)
        ScanLib::DrawImage(controller->m_pHostDisplay, lpDrawItemStruct->hDC, m_pThumbImage, &destination, &source);
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    // The frame goes on after the image, which leaves a single frame at m_FrameCentre for the next
    // mouse move to erase.
    DrawFrame(dc);
}

void CNavigatorPopup::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd* picture = GetDlgItem(IDC_NAVIGATOR_PICTURE);
    if (!picture)
        return;
    // The point arrives in the popup's client coordinates, while the frame is kept in the
    // picture's, so it goes through the screen.
    ClientToScreen(&point);
    picture->ScreenToClient(&point);
    CRect pictureClient;
    picture->GetClientRect(&pictureClient);
    const CPoint centre = ClampNavigatorCentre(point, m_FrameRect, pictureClient.Size(), m_FrameCentre);
    // A mouse message that leaves the centre in place does not count as a pan, such as one sent at
    // the centre where OnInitDialog put the cursor.
    if (centre == m_FrameCentre)
        return;
    CClientDC dc(picture);
    m_bPanned = 1;
    // The first call erases the frame at the old centre and the second draws it at the new one, so
    // the centre has to change between them.
    DrawFrame(&dc);
    m_FrameCentre = centre;
    DrawFrame(&dc);
    CDialog::OnMouseMove(nFlags, point);
}

void CNavigatorPopup::OnLButtonUp(UINT, CPoint)
{
    OnOK();
}

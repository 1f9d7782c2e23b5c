// Page pictures: few-colour bitmaps of the resource library, drawn with their own palette and stretched
// with halftoning so that they stay readable on any display.
#include "pages/pagepicture.h"

#include "views/scnimg.h"

namespace
{
bool FrameRect(CWnd* page, int frameId, CRect& rect)
{
    CWnd* frame = page->GetDlgItem(frameId);
    if (!frame)
        return false;
    frame->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    return true;
}
} // namespace

void DrawPagePicture(CWnd* page, CDC& dc, int frameId, int bitmapId)
{
    CRect rect;
    if (!FrameRect(page, frameId, rect))
        return;
    rect.DeflateRect(1, 1);
    CDIBitmap picture;
    if (!picture.LoadPaletteBitmap(static_cast<UINT>(bitmapId)))
        return;
    SetStretchBltMode(dc.GetSafeHdc(), HALFTONE);
    picture.Draw(&dc, rect.left, rect.top, rect.right, rect.bottom);
}

void InvalidatePagePicture(CWnd* page, int frameId)
{
    CRect rect;
    if (FrameRect(page, frameId, rect))
        page->InvalidateRect(&rect, FALSE);
}

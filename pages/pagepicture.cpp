// Page pictures: few-colour bitmaps of the resource library, stretched with halftoning so that they stay
// readable on any display.
#include "pages/pagepicture.h"

#include "foundation/rdlutils.h"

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
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(GetResourceInstance(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP,
                                                     0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return;
    BITMAP info{};
    GetObjectA(bitmap, sizeof(info), &info);
    HDC memory = CreateCompatibleDC(dc.GetSafeHdc());
    HGDIOBJ old = SelectObject(memory, bitmap);
    SetStretchBltMode(dc.GetSafeHdc(), HALFTONE);
    StretchBlt(dc.GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), memory, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

void InvalidatePagePicture(CWnd* page, int frameId)
{
    CRect rect;
    if (FrameRect(page, frameId, rect))
        page->InvalidateRect(&rect, FALSE);
}

// WGroup's own caption: the shared font and button pictures, the non-client layout, hit testing and
// painting.
#include <algorithm>
#include <cstdlib>

#include "resource.h"
#include "uilib/groups/group.h"

namespace
{
// One set for all groups of the process.
struct GroupCaptionShared
{
    bool bMade = false;
    HFONT hFont = nullptr;
    HBITMAP hRollDown = nullptr;
    HBITMAP hRollUp = nullptr;
    HBITMAP hClose = nullptr;
    HBITMAP hPin = nullptr;
    int nButtonWidth = 16;
    int nButtonHeight = 14;
    int nCaptionHeight = 20;
    int nPixelsPerInch = 96;
    SIZE sizeRolledUp = {0, 0};
};

GroupCaptionShared g_shared;

HBITMAP LoadGroupBitmap(UINT id)
{
    return static_cast<HBITMAP>(::LoadImageA(AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP),
                                             MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

HFONT MakeCaptionFont()
{
    const bool doubleByte = ::GetSystemMetrics(SM_DBCSENABLED) != 0;
    LOGFONTA font = {};
    font.lfHeight = 9 - g_shared.nCaptionHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet =
        doubleByte ? static_cast<BYTE>(::GetACP() == 932 ? SHIFTJIS_CHARSET : DEFAULT_CHARSET) : DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, doubleByte ? "Terminal" : "MS Sans Serif", LF_FACESIZE);
    // The resource library may name a face and a point size ("face\npoints").
    CString spec;
    if (spec.LoadString(IDS_GROUP_CAPTION_FONT) && !spec.IsEmpty())
    {
        const int lineBreak = spec.Find('\n');
        lstrcpynA(font.lfFaceName, static_cast<LPCSTR>(lineBreak >= 0 ? spec.Left(lineBreak) : spec), LF_FACESIZE);
        if (lineBreak >= 0)
        {
            const int points = atoi(static_cast<LPCSTR>(spec) + lineBreak + 1);
            if (points > 0)
                font.lfHeight = -::MulDiv(points, g_shared.nPixelsPerInch, 72);
        }
    }
    else
        font.lfPitchAndFamily = FF_SWISS;
    HFONT hFont = ::CreateFontIndirectA(&font);
    if (hFont == nullptr)
        return nullptr;
    // A font taller than the caption would be cut: none is better.
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, hFont);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(hdc, &metrics);
    ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    if (metrics.tmHeight > g_shared.nCaptionHeight)
    {
        ::DeleteObject(hFont);
        return nullptr;
    }
    return hFont;
}

void MakeShared()
{
    if (g_shared.bMade)
        return;
    g_shared.bMade = true;
    g_shared.nCaptionHeight = ::GetSystemMetrics(SM_DBCSENABLED) ? 24 : 20;
    HDC hdc = ::GetDC(nullptr);
    g_shared.nPixelsPerInch = ::GetDeviceCaps(hdc, LOGPIXELSY);
    ::ReleaseDC(nullptr, hdc);
    g_shared.hRollDown = LoadGroupBitmap(IDB_GROUP_ROLLDOWN);
    g_shared.hRollUp = LoadGroupBitmap(IDB_GROUP_ROLLUP);
    g_shared.hClose = LoadGroupBitmap(IDB_GROUP_CLOSE);
    g_shared.hPin = LoadGroupBitmap(IDB_GROUP_PIN);
    BITMAP info = {};
    if (g_shared.hRollDown != nullptr && ::GetObjectA(g_shared.hRollDown, sizeof info, &info))
    {
        g_shared.nButtonWidth = info.bmWidth / 2;
        g_shared.nButtonHeight = info.bmHeight;
    }
    g_shared.hFont = MakeCaptionFont();
}

void DeleteShared()
{
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(g_shared.hFont), static_cast<HGDIOBJ>(g_shared.hRollDown),
                           static_cast<HGDIOBJ>(g_shared.hRollUp), static_cast<HGDIOBJ>(g_shared.hClose),
                           static_cast<HGDIOBJ>(g_shared.hPin)})
        if (object != nullptr)
            ::DeleteObject(object);
    const SIZE rolled = g_shared.sizeRolledUp;
    g_shared = GroupCaptionShared();
    g_shared.sizeRolledUp = rolled;
}

// The width of the frame on each side.
int FrameWidth(DWORD style)
{
    if (style & WS_THICKFRAME)
        return std::max(::GetSystemMetrics(SM_CXFRAME) - 2, 2);
    return ::GetSystemMetrics(SM_CXBORDER);
}
} // namespace

void WGroup::FreeSharedResources()
{
    DeleteShared();
}

SIZE WGroup::RolledUpSize()
{
    return g_shared.sizeRolledUp;
}

int WGroup::CaptionHeight() const
{
    MakeShared();
    return g_shared.nCaptionHeight;
}

void WGroup::CalcWindowRect(RECT* rect) const
{
    const DWORD style = m_hWnd != nullptr ? GetStyle() : WS_CAPTION;
    const int frame = FrameWidth(style);
    ::InflateRect(rect, frame, frame);
    if ((style & WS_CAPTION) == WS_CAPTION)
        rect->top -= CaptionHeight();
}

RECT WGroup::CaptionButtonRect(UINT hitCode) const
{
    RECT window;
    GetWindowRect(&window);
    const int frame = FrameWidth(GetStyle());
    const int width = window.right - window.left;
    const int slot = g_shared.nButtonWidth;
    int index;
    switch (hitCode)
    {
    case HTCLOSE:
        index = 0;
        break;
    case HTREDUCE:
    case HTZOOM:
        index = 1;
        break;
    case HT_GROUP_PIN:
        index = 2;
        break;
    default:
        return RECT{0, 0, 0, 0};
    }
    const int right = width - frame - 2 - index * slot;
    const int top = frame + (CaptionHeight() - g_shared.nButtonHeight) / 2;
    return RECT{right - slot, top, right, top + g_shared.nButtonHeight};
}

UINT WGroup::HitTestCaption(POINT screenPoint) const
{
    RECT window;
    GetWindowRect(&window);
    POINT point = {screenPoint.x - window.left, screenPoint.y - window.top};
    const DWORD style = GetStyle();
    const int frame = FrameWidth(style);
    RECT client;
    GetClientRect(&client);
    POINT origin = {0, 0};
    ClientToScreen(&origin);
    ::OffsetRect(&client, origin.x - window.left, origin.y - window.top);
    if (::PtInRect(&client, point))
        return HTCLIENT;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if ((style & WS_CAPTION) == WS_CAPTION && point.y >= frame && point.y < frame + CaptionHeight() &&
        point.x >= frame && point.x < width - frame)
    {
        for (UINT code : {static_cast<UINT>(HTCLOSE), static_cast<UINT>(HTREDUCE), HT_GROUP_PIN})
        {
            RECT button = CaptionButtonRect(code);
            if (::PtInRect(&button, point))
                return code == HTREDUCE && m_bRolledUp ? static_cast<UINT>(HTZOOM) : code;
        }
        return HTCAPTION;
    }
    if (style & WS_THICKFRAME)
    {
        if (style & WS_SYSMENU)
            return HTCAPTION;
        const bool left = point.x < frame;
        const bool right = point.x >= width - frame;
        const bool top = point.y < frame;
        const bool bottom = point.y >= height - frame;
        if (top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
    }
    return HTBORDER;
}

int WGroup::ButtonIndex(UINT hitCode) const
{
    switch (hitCode)
    {
    case HTREDUCE:
        return 0;
    case HTZOOM:
        return 1;
    case HTCLOSE:
        return 2;
    case HT_GROUP_PIN:
        return 4;
    default:
        return -1;
    }
}

void WGroup::RepaintCaption()
{
    if (m_hWnd != nullptr)
        PaintCaption();
}

void WGroup::PaintCaption()
{
    MakeShared();
    RECT window;
    GetWindowRect(&window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const DWORD style = GetStyle();
    const int frame = FrameWidth(style);
    HDC hdc = ::GetWindowDC(m_hWnd);
    if (hdc == nullptr)
        return;

    // The frame.
    RECT outer = {0, 0, width, height};
    HBRUSH face = ::GetSysColorBrush(COLOR_BTNFACE);
    for (int i = 0; i < frame; i++)
    {
        ::FrameRect(hdc, &outer, i == 0 ? ::GetSysColorBrush(COLOR_WINDOWFRAME) : face);
        ::InflateRect(&outer, -1, -1);
    }
    if ((style & WS_CAPTION) != WS_CAPTION)
    {
        ::ReleaseDC(m_hWnd, hdc);
        return;
    }

    RECT caption = {frame, frame, width - frame, frame + CaptionHeight()};
    if (g_shared.sizeRolledUp.cx == 0)
        g_shared.sizeRolledUp = SIZE{width, CaptionHeight() + 2 * frame};
    ::FillRect(hdc, &caption, ::GetSysColorBrush(m_bActiveCaption ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));

    // The text: the page's title, with the group's before it when the tree does not show which group.
    CString text = m_strTitle;
    if (WRollup* page = CurrentPage())
    {
        text = page->GetTitle();
        if (m_Pages.GetSize() > 1 && (!m_bShowTree || m_bRolledUp))
        {
            CString separator;
            separator.LoadString(IDS_GROUP_CAPTION_SEPARATOR);
            text = m_strTitle + separator + page->GetTitle();
        }
    }
    RECT textRect = caption;
    textRect.left += 4;
    textRect.right = CaptionButtonRect(HT_GROUP_PIN).left - 2;
    HGDIOBJ oldFont = g_shared.hFont != nullptr ? ::SelectObject(hdc, g_shared.hFont) : nullptr;
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, ::GetSysColor(m_bActiveCaption ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    ::DrawTextA(hdc, text, text.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (oldFont != nullptr)
        ::SelectObject(hdc, oldFont);

    // The buttons: the pin's second picture is the pinned pin; the others' second picture is pushed.
    HDC memory = ::CreateCompatibleDC(hdc);
    struct Button
    {
        UINT code;
        HBITMAP bitmap;
        int pressIndex;
    };
    const Button buttons[] = {{HTCLOSE, g_shared.hClose, 2},
                              {HTREDUCE, m_bRolledUp ? g_shared.hRollDown : g_shared.hRollUp, m_bRolledUp ? 1 : 0},
                              {HT_GROUP_PIN, g_shared.hPin, 4}};
    for (const Button& button : buttons)
    {
        if (button.bitmap == nullptr)
            continue;
        const RECT place = CaptionButtonRect(button.code);
        const bool pushed = m_bPushed[button.pressIndex] != FALSE;
        int image = pushed ? 1 : 0;
        if (button.code == HT_GROUP_PIN)
            image = m_bPinned ? 1 : 0;
        HGDIOBJ old = ::SelectObject(memory, button.bitmap);
        ::BitBlt(hdc, place.left, place.top, g_shared.nButtonWidth, g_shared.nButtonHeight, memory,
                 image * g_shared.nButtonWidth, 0, SRCCOPY);
        ::SelectObject(memory, old);
        if (button.code == HT_GROUP_PIN && pushed)
        {
            RECT edge = place;
            ::DrawEdge(hdc, &edge, BDR_SUNKENOUTER, BF_RECT);
        }
    }
    ::DeleteDC(memory);
    ::ReleaseDC(m_hWnd, hdc);
}

LRESULT WGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NCCALCSIZE: {
        RECT* rect = reinterpret_cast<RECT*>(lParam);
        const DWORD style = GetStyle();
        const int frame = FrameWidth(style);
        ::InflateRect(rect, -frame, -frame);
        if ((style & WS_CAPTION) == WS_CAPTION)
            rect->top += CaptionHeight();
        if (rect->bottom < rect->top)
            rect->bottom = rect->top;
        return 0;
    }
    case WM_NCHITTEST:
        return HitTestCaption(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_NCPAINT:
        PaintCaption();
        return 0;
    case WM_NCACTIVATE:
        if (GetStyle() & 0x100)
            return TRUE;
        if ((wParam != 0) != (m_bActiveCaption != FALSE))
        {
            m_bActiveCaption = wParam != 0;
            PaintCaption();
        }
        return TRUE;
    case WM_SETTEXT: {
        // The system would draw its own caption with the text.
        const LRESULT result = ::DefWindowProcA(m_hWnd, message, wParam, lParam);
        PaintCaption();
        return result;
    }
    case WM_SYSCOLORCHANGE:
        DeleteShared();
        MakeShared();
        PaintCaption();
        return 0;
    default:
        break;
    }
    return WindowProcGroup(message, wParam, lParam);
}

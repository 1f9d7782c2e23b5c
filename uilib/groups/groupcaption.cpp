// WGroup's own caption: the shared font and button pictures, the non-client layout, hit testing and
// painting.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "resource.h"
#include "uilib/groups/wgroup.h"

namespace
{
// One set for all groups of the process. It lives on the heap for the whole process, so that no destructor
// runs after the class library's handle maps are gone; the manager deletes the objects themselves.
struct GroupCaptionShared
{
    bool bMade = false;
    CFont font;
    CBitmap rollDown;
    CBitmap rollUp;
    CBitmap close;
    CBitmap pin;
    // These sizes are fallbacks: MakeShared overwrites the button size only if the roll-down
    // picture loads, and DeleteShared puts the same values back.
    int nButtonWidth = 16;
    int nButtonHeight = 14;
    int nCaptionHeight = 20;
    int nPixelsPerInch = 96;
    // The window size of a rolled-up group. It is zero until PaintCaption has drawn a first group
    // with a caption, and it is kept after that.
    SIZE sizeRolledUp = {0, 0};
};

GroupCaptionShared& Shared()
{
    // The pointer is static but the object is never deleted, so its GDI wrappers have no
    // destructor run at exit.
    static GroupCaptionShared* shared = new GroupCaptionShared;
    return *shared;
}

// The target must be empty, because Attach does not release an object that is already there. If
// the picture can't be loaded the bitmap stays without a handle, which PaintCaption tests before
// drawing.
void LoadGroupBitmap(CBitmap& bitmap, UINT id)
{
    bitmap.Attach(::LoadImageA(AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP), MAKEINTRESOURCEA(id),
                               IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// Builds the caption font in a local object and hands it over only if it fits. Otherwise
// captionFont stays empty and PaintCaption writes with the device context's own font. It needs the
// caption height and the pixels per inch, so MakeShared sets both first.
void MakeCaptionFont(CFont& captionFont)
{
    GroupCaptionShared& shared = Shared();
    const bool doubleByte = ::GetSystemMetrics(SM_DBCSENABLED) != 0;
    LOGFONTA font = {};
    // A negative height asks for a character height without internal leading: a caption of 20
    // gives -11, one of 24 gives -15.
    font.lfHeight = 9 - shared.nCaptionHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet =
        doubleByte ? static_cast<BYTE>(::GetACP() == 932 ? SHIFTJIS_CHARSET : DEFAULT_CHARSET) : DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, doubleByte ? "Terminal" : "MS Sans Serif", LF_FACESIZE);
    // The resource library may name a face and a point size ("face\npoints").
    CString spec;
    if (spec.LoadString(IDS_GROUP_CAPTION_FONT) && !spec.IsEmpty())
    {
        // Without a line break the whole string is the face name and the height set above stays.
        // With one, "8" after it at 96 pixels per inch gives MulDiv(8, 96, 72) = 11, so a height
        // of -11. Text that is no positive number also leaves the height alone.
        const int lineBreak = spec.Find('\n');
        lstrcpynA(font.lfFaceName, static_cast<LPCSTR>(lineBreak >= 0 ? spec.Left(lineBreak) : spec), LF_FACESIZE);
        if (lineBreak >= 0)
        {
            const int points = atoi(static_cast<LPCSTR>(spec) + lineBreak + 1);
            if (points > 0)
                font.lfHeight = -::MulDiv(points, shared.nPixelsPerInch, 72);
        }
    }
    else
        font.lfPitchAndFamily = FF_SWISS;
    CFont made;
    if (!made.CreateFontIndirect(&font))
        return;
    // A font taller than the caption would be cut: none is better.
    TEXTMETRICA metrics = {};
    {
        CClientDC screen(nullptr);
        // The old font must go back into the context before the block ends, since a font that is
        // still selected can't be deleted properly.
        CFont* old = screen.SelectObject(&made);
        screen.GetTextMetrics(&metrics);
        screen.SelectObject(old);
    }
    // Detach passes the handle on; without it the destructor of the local object would delete the
    // font that the shared set now uses.
    if (metrics.tmHeight <= shared.nCaptionHeight)
        captionFont.Attach(made.Detach());
}

// Fills the shared set on first use and again after DeleteShared. The flag goes up before the
// loading, so a picture or font that fails is not tried again at each paint; painting copes with
// the gaps.
void MakeShared()
{
    GroupCaptionShared& shared = Shared();
    if (shared.bMade)
        return;
    shared.bMade = true;
    shared.nCaptionHeight = ::GetSystemMetrics(SM_DBCSENABLED) ? 24 : 20;
    {
        CClientDC screen(nullptr);
        shared.nPixelsPerInch = screen.GetDeviceCaps(LOGPIXELSY);
    }
    LoadGroupBitmap(shared.rollDown, IDB_GROUP_ROLLDOWN);
    LoadGroupBitmap(shared.rollUp, IDB_GROUP_ROLLUP);
    LoadGroupBitmap(shared.close, IDB_GROUP_CLOSE);
    LoadGroupBitmap(shared.pin, IDB_GROUP_PIN);
    BITMAP info = {};
    if (shared.rollDown.GetSafeHandle() != nullptr && shared.rollDown.GetBitmap(&info))
    {
        // A button bitmap holds two pictures side by side, so a 32 pixel wide one gives buttons of
        // 16. The roll-down picture sets the size for all the buttons.
        shared.nButtonWidth = info.bmWidth / 2;
        shared.nButtonHeight = info.bmHeight;
    }
    MakeCaptionFont(shared.font);
}

// Deletes the objects; the rolled-up size stays known, since it depends on no object.
void DeleteShared()
{
    GroupCaptionShared& shared = Shared();
    for (CGdiObject* object :
         std::initializer_list<CGdiObject*>{&shared.font, &shared.rollDown, &shared.rollUp, &shared.close, &shared.pin})
        object->DeleteObject();
    // With the flag down, the next MakeShared loads everything again into the emptied objects.
    shared.bMade = false;
    shared.nButtonWidth = 16;
    shared.nButtonHeight = 14;
    shared.nCaptionHeight = 20;
    shared.nPixelsPerInch = 96;
}

// The width of the frame on each side.
int FrameWidth(DWORD style)
{
    // A sizing frame is drawn two pixels thinner than the system's, but never under 2: a system
    // value of 4 gives 2, and 3 gives 2 as well. Layout, hit testing and painting all take the
    // width from here, so they agree.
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
    return Shared().sizeRolledUp;
}

int WGroup::CaptionHeight() const
{
    MakeShared();
    return Shared().nCaptionHeight;
}

// Grows a client rectangle to the window rectangle, the reverse of what WM_NCCALCSIZE does in
// WindowProc. The two must change together, or a group sized through this would get a client area
// of the wrong size.
void WGroup::CalcWindowRect(RECT* rect) const
{
    // Before the window exists there is no style to read, so a thin frame with a caption is
    // assumed.
    const DWORD style = m_hWnd != nullptr ? GetStyle() : WS_CAPTION;
    const int frame = FrameWidth(style);
    ::InflateRect(rect, frame, frame);
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so testing for non-zero would also
    // take a window with just a border for one with a caption.
    if ((style & WS_CAPTION) == WS_CAPTION)
        rect->top -= CaptionHeight();
}

// Gives a button's place relative to the window's top left corner, as painting in the window's
// device context needs it. An empty rectangle means that there is no such button, and PtInRect
// finds no point in it.
RECT WGroup::CaptionButtonRect(UINT hitCode) const
{
    RECT window;
    GetWindowRect(&window);
    const int frame = FrameWidth(GetStyle());
    const int width = window.right - window.left;
    const int slot = Shared().nButtonWidth;
    // The slot is counted from the right edge and is not the number that ButtonIndex returns.
    // Reduce and zoom share a slot, since one replaces the other when the group rolls up or opens.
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
    case HT_GROUP_PAGEMENU: {
        // At the caption's left, and only when there is a choice of pages.
        if (m_Pages.GetSize() < 2)
            return RECT{0, 0, 0, 0};
        const int top = frame + (CaptionHeight() - Shared().nButtonHeight) / 2;
        const int left = frame + 2;
        return RECT{left, top, left + slot, top + Shared().nButtonHeight};
    }
    default:
        return RECT{0, 0, 0, 0};
    }
    // In a window 200 wide with a frame of 2 and buttons of 16, close covers 180 to 196, reduce or
    // zoom 164 to 180 and the pin 148 to 164.
    const int right = width - frame - 2 - index * slot;
    const int top = frame + (CaptionHeight() - Shared().nButtonHeight) / 2;
    return RECT{right - slot, top, right, top + Shared().nButtonHeight};
}

// Takes a screen point and works in window coordinates from here on. The client area is tested
// first, then the caption's buttons, then the rest of the caption, and what remains is frame.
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
        // Asking for HTREDUCE is enough for both pictures of that slot; the answer becomes HTZOOM
        // while the group is rolled up. The caption as a whole comes after the buttons, or it
        // would hide them.
        for (UINT code : {static_cast<UINT>(HTCLOSE), static_cast<UINT>(HTREDUCE), HT_GROUP_PIN, HT_GROUP_PAGEMENU})
        {
            RECT button = CaptionButtonRect(code);
            if (::PtInRect(&button, point))
                return code == HTREDUCE && m_bRolledUp ? static_cast<UINT>(HTZOOM) : code;
        }
        return HTCAPTION;
    }
    if (style & WS_THICKFRAME)
    {
        // With a system menu the sizing frame answers as caption, so dragging it moves the group
        // instead of sizing it.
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

// The index into m_bPressed and m_bPushed, or -1 for a hit that is no button. PaintCaption uses
// the same numbers as literals, so a change here must be made there too.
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
    case HT_GROUP_PAGEMENU:
        return 3;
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

// Draws the whole non-client area on every call, whatever part was asked for: frame, background,
// page menu button, text, then the other buttons. It must run after the fields it shows have been
// changed.
void WGroup::PaintCaption()
{
    MakeShared();
    GroupCaptionShared& shared = Shared();
    RECT window;
    GetWindowRect(&window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const DWORD style = GetStyle();
    const int frame = FrameWidth(style);
    CWindowDC dc(this);

    // The frame.
    RECT outer = {0, 0, width, height};
    HBRUSH face = ::GetSysColorBrush(COLOR_BTNFACE);
    // One ring of a pixel per pass, the outermost in the window frame colour and the inner ones in
    // the button face colour.
    for (int i = 0; i < frame; i++)
    {
        ::FrameRect(dc, &outer, i == 0 ? ::GetSysColorBrush(COLOR_WINDOWFRAME) : face);
        ::InflateRect(&outer, -1, -1);
    }
    if ((style & WS_CAPTION) != WS_CAPTION)
        return;

    RECT caption = {frame, frame, width - frame, frame + CaptionHeight()};
    // The first group painted with a caption fixes this size for the process: a caption of 20 with
    // a frame of 2 gives a height of 24.
    if (shared.sizeRolledUp.cx == 0)
        shared.sizeRolledUp = SIZE{width, CaptionHeight() + 2 * frame};
    ::FillRect(dc, &caption, ::GetSysColorBrush(m_bActiveCaption ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));

    // The page menu's button at the left: a drop-down arrow, since it drops the list of the pages.
    const RECT pageMenu = CaptionButtonRect(HT_GROUP_PAGEMENU);
    if (!::IsRectEmpty(&pageMenu))
    {
        RECT place = pageMenu;
        ::DrawFrameControl(dc, &place, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (m_bPushed[3] ? DFCS_PUSHED : 0));
    }

    // The text: the page's title, with the group's before it when the tree does not show which group.
    CString text = m_strTitle;
    if (WRollup* page = CurrentPage())
    {
        text = page->GetTitle();
        // A single page shows just its own title. With several, the group's title goes in front if
        // the tree is off, or hidden because the group is rolled up.
        if (m_Pages.GetSize() > 1 && (!m_bShowTree || m_bRolledUp))
        {
            CString separator;
            separator.LoadString(IDS_GROUP_CAPTION_SEPARATOR);
            text = m_strTitle + separator + page->GetTitle();
        }
    }
    RECT textRect = caption;
    textRect.left = (::IsRectEmpty(&pageMenu) ? caption.left : pageMenu.right) + 4;
    // The pin is the leftmost of the buttons at the right, so the text ends before it;
    // DT_END_ELLIPSIS shortens what doesn't fit.
    textRect.right = CaptionButtonRect(HT_GROUP_PIN).left - 2;
    CFont* oldFont = shared.font.GetSafeHandle() != nullptr ? dc.SelectObject(&shared.font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(m_bActiveCaption ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    ::DrawTextA(dc, text, text.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);

    // The buttons: the pin's second picture is the pinned pin; the others' second picture is pushed.
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    struct Button
    {
        UINT code;
        CBitmap* bitmap;
        int pressIndex;
    };
    // The last member is the ButtonIndex value of the code that a press reports: 1 for zoom while
    // rolled up, else 0 for reduce.
    const Button buttons[] = {{HTCLOSE, &shared.close, 2},
                              {HTREDUCE, m_bRolledUp ? &shared.rollDown : &shared.rollUp, m_bRolledUp ? 1 : 0},
                              {HT_GROUP_PIN, &shared.pin, 4}};
    for (const Button& button : buttons)
    {
        if (button.bitmap->GetSafeHandle() == nullptr)
            continue;
        const RECT place = CaptionButtonRect(button.code);
        const bool pushed = m_bPushed[button.pressIndex] != FALSE;
        // The pin's picture shows its state and not the press, so a held pin button gets a sunken
        // edge below instead.
        int image = pushed ? 1 : 0;
        if (button.code == HT_GROUP_PIN)
            image = m_bPinned ? 1 : 0;
        CBitmap* old = memory.SelectObject(button.bitmap);
        dc.BitBlt(place.left, place.top, shared.nButtonWidth, shared.nButtonHeight, &memory,
                  image * shared.nButtonWidth, 0, SRCCOPY);
        // A bitmap can be selected into one device context at a time, so it is taken out again
        // before the next one goes in.
        memory.SelectObject(old);
        if (button.code == HT_GROUP_PIN && pushed)
        {
            RECT edge = place;
            ::DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
        }
    }
}

LRESULT WGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NCCALCSIZE: {
        // Both forms of this message begin with the window rectangle, so wParam needs no test. The
        // rectangle is shrunk in place to the client area.
        RECT* rect = reinterpret_cast<RECT*>(lParam);
        const DWORD style = GetStyle();
        const int frame = FrameWidth(style);
        ::InflateRect(rect, -frame, -frame);
        if ((style & WS_CAPTION) == WS_CAPTION)
            rect->top += CaptionHeight();
        // A rolled-up group has no height left for a client area; this keeps the rectangle from
        // turning upside down.
        if (rect->bottom < rect->top)
            rect->bottom = rect->top;
        return 0;
    }
    case WM_NCHITTEST:
        // The casts to short keep the sign: on a screen left of the main one, 0xFFF6 has to mean
        // -10 and not 65526.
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
        // TRUE lets the activation change go ahead. The default handling is left out because it
        // would draw the system's caption over this one.
        return TRUE;
    case WM_SETTEXT: {
        // The system would draw its own caption with the text.
        const LRESULT result = ::DefWindowProcA(m_hWnd, message, wParam, lParam);
        PaintCaption();
        return result;
    }
    case WM_SYSCOLORCHANGE:
        // The set is made again at once, so the sizes that other methods read from it are the
        // loaded ones and not the fallbacks.
        DeleteShared();
        MakeShared();
        PaintCaption();
        return 0;
    default:
        break;
    }
    return WindowProcGroup(message, wParam, lParam);
}

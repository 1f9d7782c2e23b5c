// Items that are windows.
#include "hlvui/windowitems.h"

#include "hlvui/dispatch.h"
#include "hlvui/toolbar.h"

namespace
{
// How far a list drops down below its own box.
constexpr int kDropDownHeight = 200;
} // namespace

// Puts standard controls into a bar as items. Each CreateHalvoToolBarItem makes its window only if
// the object has no handle yet, then passes the same bar and data on to WHalvoToolBarWindowItem,
// whose result it returns. The constructors set the default sizes, so these are known before a
// window exists. The combo also places its own window and routes its messages, and the edit turns
// Enter and Escape into calls on the item.
IMPLEMENT_DYNAMIC(WHalvoToolBarSlider, CSliderCtrl)
IMPLEMENT_DYNAMIC(WHalvoToolBarProgress, CProgressCtrl)
IMPLEMENT_DYNAMIC(WHalvoToolBarStatic, CStatic)
IMPLEMENT_DYNAMIC(WHalvoToolBarWnd, CWnd)
IMPLEMENT_DYNAMIC(WHalvoToolBarCombo, WAutoSizeCombo)
IMPLEMENT_DYNAMIC(WHalvoToolBarEdit, WHalvoEdit)

WHalvoToolBarSlider::WHalvoToolBarSlider()
{
    SetDefaultSizes(CSize(75, 20), CSize(75, 20));
}

BOOL WHalvoToolBarSlider::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    // A derived item that wants other styles creates its window first and then calls this method.
    // One CWnd object holds one handle, so the test keeps a second Create from running.
    if (!GetSafeHwnd())
        Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_NOTICKS, data.rect, pToolBar, data.nID);
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

WHalvoToolBarProgress::WHalvoToolBarProgress()
{
    SetDefaultSizes(CSize(100, 10), CSize(100, 10));
}

BOOL WHalvoToolBarProgress::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!GetSafeHwnd())
        Create(WS_CHILD | WS_VISIBLE | WS_BORDER, data.rect, pToolBar, data.nID);
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

WHalvoToolBarStatic::WHalvoToolBarStatic()
{
    // The second size is the first with width and height exchanged; the slider and the progress
    // bar pass one size twice.
    SetDefaultSizes(CSize(140, 22), CSize(22, 140));
}

BOOL WHalvoToolBarStatic::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    // SS_NOPREFIX shows an ampersand as typed instead of underlining the next letter.
    if (!GetSafeHwnd())
        Create("", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, data.rect, pToolBar, data.nID);
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

WHalvoToolBarWnd::WHalvoToolBarWnd() = default;

BOOL WHalvoToolBarWnd::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!GetSafeHwnd())
    {
        // Without CS_DBLCLKS the window would get no double-click messages. A system colour index
        // given as a class brush needs the + 1.
        LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        Create(windowClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, data.rect, pToolBar, data.nID);
    }
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

WHalvoToolBarCombo::WHalvoToolBarCombo()
{
    SetDefaultSizes(CSize(100, 22), CSize(22, 100));
}

BOOL WHalvoToolBarCombo::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!GetSafeHwnd())
    {
        CRect rect = data.rect;
        // A combo's creation height includes its dropped list, so the height in data.rect is
        // replaced: a top of 4 gives a bottom of 204.
        rect.bottom = rect.top + kDropDownHeight;
        Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rect, pToolBar, data.nID);
    }
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

void WHalvoToolBarCombo::MoveItem(const CRect& rect)
{
    // Stored before the handle test, so the place is kept even while there is no window.
    m_rect = rect;
    if (!GetSafeHwnd())
        return;
    // The box keeps its own height (set by its font) in the middle of the item's place; the window's height
    // is that of the dropped list.
    CRect box;
    GetWindowRect(&box);
    GetParent()->ScreenToClient(&box);
    // A place with top 10 and height 30 and a box 22 high give 10 + 8 / 2 = 14. A box taller than
    // the place sticks out above and below.
    const int top = rect.top + (rect.Height() - box.Height()) / 2;
    // The height is left out of the test because the closed box reports its own height, not
    // kDropDownHeight.
    if (box.left != rect.left || box.top != top || box.Width() != rect.Width())
        SetWindowPos(nullptr, rect.left, top, rect.Width(), kDropDownHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT WHalvoToolBarCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcWithPlugIns(m_hWnd, message, wParam, lParam, [this](UINT msg, WPARAM w, LPARAM l) {
        // The qualified call reaches the base class directly; a virtual call would come back into
        // this override without end.
        return WAutoSizeCombo::WindowProc(msg, w, l);
    });
}

// clang-format off
BEGIN_MESSAGE_MAP(WHalvoToolBarEdit, WHalvoEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()
// clang-format on

WHalvoToolBarEdit::WHalvoToolBarEdit()
{
    SetDefaultSizes(CSize(120, 22), CSize(22, 120));
}

BOOL WHalvoToolBarEdit::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!GetSafeHwnd())
        Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, data.rect, pToolBar, data.nID);
    return WHalvoToolBarWindowItem::CreateHalvoToolBarItem(pToolBar, data);
}

void WHalvoToolBarEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN)
    {
        // The object needs its name: a nameless temporary would be destroyed before Ok runs, while
        // this one lives until the return.
        HlvItemDispatch dispatch;
        Ok();
        return;
    }
    if (nChar == VK_ESCAPE)
    {
        HlvItemDispatch dispatch;
        UpdateItem();
        return;
    }
    WHalvoEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WHalvoToolBarEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter and Escape were handled as keys; as characters they would only beep.
    if (nChar == '\r' || nChar == 0x1b)
        return;
    WHalvoEdit::OnChar(nChar, nRepCnt, nFlags);
}

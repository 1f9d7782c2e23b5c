// WGroup's input: the caption buttons, the mouse on its caption, activation, sizing, system commands and
// the page tree's notifications.
#include "resource.h"
#include "uilib/groups/wgroup.h"

#include <algorithm>

namespace
{
POINT PointOf(LPARAM lParam)
{
    // Sign-extends both halves, since coordinates are negative on a screen left of or above the
    // main one.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}
} // namespace

// Carries out a completed click on a caption button; WM_LBUTTONUP calls it after the press has
// been cleared.
void WGroup::OnCaptionButton(UINT hitCode)
{
    switch (hitCode)
    {
    case HTREDUCE:
        SendMessage(WM_COMMAND, ID_GROUP_ROLLUP);
        break;
    case HTZOOM:
        SendMessage(WM_COMMAND, ID_GROUP_OPEN);
        break;
    case HTCLOSE:
        // Posted, so that the mouse handler that led here has returned before CloseGroup runs.
        PostMessage(WM_CLOSE);
        break;
    case HT_GROUP_PIN:
        m_bPinned = !m_bPinned;
        RepaintCaption();
        break;
    case HT_GROUP_PAGEMENU:
        ShowPageMenu();
        break;
    default:
        break;
    }
}

// An open group that isn't pinned closes when it loses the activation, unless its current page
// asks to stay. The command is posted, so the window isn't closed in the middle of the activation
// change.
void WGroup::OnActivateGroup(UINT state)
{
    WRollup* page = CurrentPage();
    if (state == WA_INACTIVE && !m_bPinned && m_bOpen && !m_bRolledUp && !(page != nullptr && page->AsksToStay()))
        PostMessage(WM_COMMAND, ID_GROUP_CLOSE);
}

void WGroup::OnGetMinMax(MINMAXINFO* info)
{
    RECT frame = {0, 0, 0, 0};
    // Growing an empty rectangle yields the non-client size alone: a frame of 2 and a caption of
    // 20 give a width of 4 and a height of 24.
    CalcWindowRect(&frame);
    const int nonClientWidth = frame.right - frame.left;
    const int nonClientHeight = frame.bottom - frame.top;
    WRollup* page = CurrentPage();
    if (page != nullptr && page->IsOpen() && page->m_bResizable)
    {
        // Starts at zero, so a page that names no minimum falls through to the limit set by the
        // buttons.
        MINMAXINFO pageInfo = {};
        page->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&pageInfo));
        if (pageInfo.ptMinTrackSize.x > 0 || pageInfo.ptMinTrackSize.y > 0)
        {
            // The 8 is the room between page and client area that OnSizeGroup takes off again; the
            // two must stay equal.
            info->ptMinTrackSize.x = pageInfo.ptMinTrackSize.x + 8 + nonClientWidth;
            info->ptMinTrackSize.y = pageInfo.ptMinTrackSize.y + 8 + nonClientHeight;
            return;
        }
    }
    const RECT button = CaptionButtonRect(HTCLOSE);
    // Room for close, reduce and pin: with 16 pixel buttons and a non-client width of 4 this is 4
    // + 48 + 12 = 64.
    info->ptMinTrackSize.x = nonClientWidth + 3 * (button.right - button.left) + 12;
    info->ptMinTrackSize.y = nonClientHeight;
}

// Lets a single resizable page follow the client area: 300 by 200 makes the page 292 by 192. With
// several pages, or rolled up, only the new size is noted.
void WGroup::OnSizeGroup(int cx, int cy)
{
    if (m_Pages.GetSize() == 1 && !m_bRolledUp)
    {
        WRollup* page = m_Pages[0];
        const bool changed = cx != m_rectLastClient.right - m_rectLastClient.left ||
                             cy != m_rectLastClient.bottom - m_rectLastClient.top;
        // At 8 or below, the page's size would be zero or negative, so it keeps its last one.
        if (page->IsOpen() && page->m_bResizable && changed && cx > 8 && cy > 8)
        {
            page->SetWindowPos(nullptr, 0, 0, cx - 8, cy - 8, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            page->GetWindowRect(&page->m_rectLast);
            // The page's rectangle is kept in this group's client coordinates, not in screen
            // coordinates.
            ScreenToClient(&page->m_rectLast);
        }
    }
    m_rectLastClient = RECT{0, 0, cx, cy};
}

void WGroup::OnSysCommandGroup(UINT command, LPARAM lParam)
{
    // The system uses the low four bits itself, for instance for the edge being sized, so 0xF002
    // has to be compared as SC_SIZE, 0xF000.
    const UINT kind = command & 0xFFF0;
    const bool altF4 = (::GetKeyState(VK_F4) & 0x8000) && (::GetKeyState(VK_MENU) & 0x8000);
    // Closing from anything but Alt+F4 becomes the group's own close command. Alt+F4 on a popup
    // group passes through to the Default call at the end.
    if (!(GetStyle() & WS_POPUP) || (kind == SC_CLOSE && !altF4))
    {
        if (kind == SC_CLOSE)
            PostMessage(WM_COMMAND, ID_GROUP_CLOSE);
        else
            Default();
        return;
    }
    if (m_bRolledUp && (kind == SC_SIZE || kind == SC_MOVE))
        return;
    if (kind == SC_SIZE)
    {
        WRollup* page = CurrentPage();
        // The page is offered the sizing first, and a non-zero answer means that it has dealt with
        // it.
        if (page != nullptr && page->IsOpen() && page->OfferSysCommand(command, lParam) != 0)
            return;
        Default();
        return;
    }
    if (kind == SC_MOVE)
    {
        RECT before;
        GetWindowRect(&before);
        // The default handling runs the whole move and returns when the user lets go, so the
        // position before and after can be compared.
        Default();
        if (!m_bDocked)
            return;
        RECT after;
        GetWindowRect(&after);
        const int dx = after.left - before.left;
        const int dy = after.top - before.top;
        // A docked group moved only a little snaps back. With a caption of 20, a move of 6 across
        // and 15 down is undone, while 12 across undocks the group.
        if (std::abs(dx) <= 10 && std::abs(dy) <= CaptionHeight())
            SetWindowPos(nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        else
        {
            m_bDocked = FALSE;
            // The column that the group has left is stacked again, starting from the last group
            // found in it, if that one has a window.
            if (m_pManager != nullptr)
                if (WGroup* other = m_pManager->LastGroup(m_nColumn); other != nullptr && other->m_hWnd != nullptr)
                    m_pManager->StackColumn(other);
        }
        return;
    }
    Default();
}

// Handles what WindowProc passes on. A case that returns has finished with the message; one that
// breaks leaves it to the dialog class as well.
LRESULT WGroup::WindowProcGroup(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        CloseGroup();
        return 0;
    case WM_DESTROY:
        // This is the last chance to read the position, since the window still exists during
        // WM_DESTROY. It is saved in dialog units, not pixels.
        m_rectSaved = WindowRectInParent();
        WDialog::PixelsToDialogUnits(&m_rectSaved);
        RevokeTarget();
        break;
    case WM_ACTIVATE: {
        // The dialog class handles the activation first; only then does the group decide whether
        // to close.
        const LRESULT result = WDialog::WindowProc(message, wParam, lParam);
        OnActivateGroup(LOWORD(wParam));
        return result;
    }
    case WM_CONTEXTMENU: {
        POINT point = PointOf(lParam);
        // Both coordinates are -1 when the menu was asked for by keyboard, so it opens near the
        // window's corner.
        if (point.x == -1 && point.y == -1)
        {
            RECT window;
            GetWindowRect(&window);
            point = {window.left + 4, window.top + 4};
        }
        ShowContextMenu(point);
        return 1;
    }
    case WM_GETMINMAXINFO:
        // The dialog class fills in its values first, so that the group's minimum is the one that
        // stays.
        WDialog::WindowProc(message, wParam, lParam);
        OnGetMinMax(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        // A quick second click on a caption button is another press, not a double click.
        if (message == WM_NCLBUTTONDBLCLK && ButtonIndex(static_cast<UINT>(wParam)) < 0)
        {
            if (wParam == HTCAPTION)
            {
                SendMessage(WM_COMMAND, m_bRolledUp ? ID_GROUP_OPEN : ID_GROUP_ROLLUP);
                return 0;
            }
            break;
        }
        const int index = ButtonIndex(static_cast<UINT>(wParam));
        if (index >= 0)
        {
            // With the capture, the move and the release arrive here as client messages even when
            // the mouse has left the window. A non-zero m_nPressedHit marks the press for them.
            SetCapture();
            m_nPressedHit = static_cast<UINT>(wParam);
            m_bPressed[index] = TRUE;
            m_bPushed[index] = TRUE;
            RepaintCaption();
            return 0;
        }
        // Alt with the left button drags the group for a drop on another one; without Alt the
        // press is left to the default handling, which moves the window.
        if (wParam == HTCAPTION && (::GetKeyState(VK_MENU) & 0x8000))
        {
            StartDrag(this, MK_LBUTTON, PointOf(lParam));
            return 0;
        }
        break;
    }
    case WM_NCRBUTTONDOWN:
        if (wParam == HTCAPTION)
        {
            const POINT start = PointOf(lParam);
            StartDrag(this, MK_RBUTTON, start);
            // The order of the tests matters: an accepted drop may have deleted this group, so
            // m_hWnd is read only when there was none. The right press then acts as a plain click
            // and brings up the context menu.
            if (!WDragSourceManager::LastDropAccepted() && ::IsWindow(m_hWnd))
                SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(start.x, start.y));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (m_nPressedHit != 0)
        {
            const int index = ButtonIndex(m_nPressedHit);
            // Something else has taken the capture, so the release won't come here; the press is
            // given up and the button drawn raised.
            if (::GetCapture() != m_hWnd)
            {
                std::fill(std::begin(m_bPressed), std::end(m_bPressed), FALSE);
                std::fill(std::begin(m_bPushed), std::end(m_bPushed), FALSE);
                m_nPressedHit = 0;
                RepaintCaption();
                return 0;
            }
            POINT point = PointOf(lParam);
            ClientToScreen(&point);
            // The button is drawn pushed only while the mouse is over it, so the user can slide
            // off and back before letting go.
            const BOOL over = HitTestCaption(point) == m_nPressedHit;
            if (over != m_bPushed[index])
            {
                m_bPushed[index] = over;
                RepaintCaption();
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_nPressedHit != 0)
        {
            // A copy is kept because the press is cleared before the button acts; its action sends
            // messages that can come back to this procedure.
            const UINT pressed = m_nPressedHit;
            m_nPressedHit = 0;
            std::fill(std::begin(m_bPressed), std::end(m_bPressed), FALSE);
            std::fill(std::begin(m_bPushed), std::end(m_bPushed), FALSE);
            ::ReleaseCapture();
            POINT point = PointOf(lParam);
            ClientToScreen(&point);
            UINT over = HitTestCaption(point);
            if (over == HTZOOM || over == HTREDUCE)
                over = pressed;
            RepaintCaption();
            if (over == pressed)
                OnCaptionButton(pressed);
            return 0;
        }
        if (m_bHelpMode)
        {
            // Help mode lasts for one click.
            m_bHelpMode = FALSE;
            ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
            POINT point = PointOf(lParam);
            ClientToScreen(&point);
            HWND target = ::WindowFromPoint(point);
            HELPINFO info = {sizeof(HELPINFO), HELPINFO_WINDOW, ::GetDlgCtrlID(target), target, 0, point};
            WRollup* page = CurrentPage();
            // The group answers for its tree, or when no page is open; otherwise the page gets the
            // help request.
            HWND receiver = target == m_Tree.m_hWnd || page == nullptr || !page->IsOpen() ? m_hWnd : page->m_hWnd;
            ::SendMessageA(receiver, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            return 0;
        }
        break;
    case WM_SIZE: {
        const LRESULT result = WDialog::WindowProc(message, wParam, lParam);
        // The page is fitted after the dialog class has seen the new size.
        OnSizeGroup(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return result;
    }
    case WM_SYSCOMMAND:
        OnSysCommandGroup(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_GROUP_EDIT_TITLE:
        // OnTreeNotify posts this after refusing a title; the edit starts again from the title
        // still in force.
        m_Tree.EditLabelWithText(m_Tree.GetRoot(), m_strTitle);
        return 0;
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom == IDC_GROUP_TREE)
        {
            LRESULT result = 0;
            OnTreeNotify(header, &result);
            // The tree's answer is returned directly, since the refusal to edit a label depends on
            // it.
            return result;
        }
        break;
    }
    default:
        break;
    }
    return WDialog::WindowProc(message, wParam, lParam);
}

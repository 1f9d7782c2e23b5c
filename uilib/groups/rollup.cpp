// WRollup: the page's window, its callback, focus handling and its archive.
#include "uilib/groups/rollup.h"

#include "foundation/ctlclass.h"
#include "foundation/ondrmenu.h"
#include "resource.h"
#include "uilib/groups/wgroup.h"
#include "uilib/groups/rollupio.h"

// Runs a page's window from its creation to its archive. WindowProc is the way in: without a
// callback a message goes to DialogWindowProc, which tries OnPageMessage and then the base dialog;
// with one, the callback decides first and passes on what it answers with ROLLUP_UNHANDLED. A
// group closes a page by sending it ID_GROUP_CLOSE, and m_bDestroyOnClose then decides between
// hiding and destroying. The owning group is reached through m_pParentWnd, so that has to be set
// before the page's messages arrive.
IMPLEMENT_SERIAL(WRollup, WDialog, 1)

namespace
{
// The text after the last line break when it is the keep marker, which makes a page persistent.
bool SplitKeepMarker(const CString& text, CString* title)
{
    // With a marker K, "Colors\r\nK" gives the title "Colors". The cut is at the last break, so
    // earlier breaks stay in the title; without a break or a match *title is left untouched.
    const int lineBreak = text.ReverseFind('\n');
    if (lineBreak < 0)
        return false;
    CString marker;
    if (!marker.LoadString(IDS_ROLLUP_KEEP_MARKER))
        return false;
    CString last = text.Mid(lineBreak + 1);
    last.TrimRight('\r');
    if (last.CompareNoCase(marker) != 0)
        return false;
    CString before = text.Left(lineBreak);
    before.TrimRight('\r');
    *title = before;
    return true;
}
} // namespace

void WRollup::CommonConstruct()
{
    m_nId = 0;
    m_nTemplateId = 0;
    m_nCommandId = 0;
    m_bCreated = FALSE;
    m_nReserved = 0;
    m_bResizable = FALSE;
    ::SetRectEmpty(&m_rectInit);
    ::SetRectEmpty(&m_rectLast);
    m_bKeepFocus = TRUE;
    m_bPersistent = FALSE;
    m_bDestroyOnClose = TRUE;
    m_pfnHandler = nullptr;
    m_bStayOpen = FALSE;
    // Entry 1 holds the tab position: CreateInGroup writes it and WGroup::OpenGroup reads it to
    // create the page again.
    m_TabState.SetSize(2);
}

WRollup::WRollup()
{
    CommonConstruct();
}

WRollup::WRollup(int id, UINT templateId, UINT commandId, BOOL resizable, RollupHandler handler)
{
    CommonConstruct();
    m_nId = id;
    m_nTemplateId = static_cast<int>(templateId);
    m_nCommandId = static_cast<int>(commandId);
    m_bResizable = resizable;
    m_pfnHandler = handler;
    m_lpszTemplateName = MAKEINTRESOURCEA(templateId);
    m_nIDHelp = templateId;
}

WGroup* WRollup::GetGroup() const
{
    // The cast is unchecked: m_pParentWnd may hold a WGroup or null, nothing else.
    return static_cast<WGroup*>(m_pParentWnd);
}

void WRollup::DoDataExchange(CDataExchange*) {}

HINSTANCE WRollup::GetTemplateInstance()
{
    if (m_pfnHandler == nullptr)
        return nullptr;
    HINSTANCE instance = nullptr;
    // m_hWnd is null while the page has no window, so a callback must be able to answer without
    // one. If it leaves the message alone, instance stays null.
    m_pfnHandler(m_hWnd, WM_ROLLUP_GETINSTANCE, 0, reinterpret_cast<LPARAM>(&instance));
    return instance;
}

void WRollup::PrepareMenu(CMenu*) {}

LRESULT WRollup::OfferSysCommand(UINT command, LPARAM lParam)
{
    // The record lives on the stack, which works because SendMessage returns after the page has
    // answered.
    RollupSysCommand record = {lParam, 0};
    SendMessage(WM_ROLLUP_SYSCOMMAND, command, reinterpret_cast<LPARAM>(&record));
    return record.result;
}

CString WRollup::GetTitle()
{
    // An empty title means not loaded yet, so the template is read once and needs no window.
    // Setting an empty title makes the next call read it again.
    if (m_strTitle.IsEmpty())
    {
        if (m_lpszTemplateName == nullptr && m_nTemplateId != 0)
            m_lpszTemplateName = MAKEINTRESOURCEA(m_nTemplateId);
        CString text = LoadCaptionFromTemplate();
        CString title;
        // The marker is only cut off here; m_bPersistent is set in OnNcCreate, when the window is
        // created.
        m_strTitle = SplitKeepMarker(text, &title) ? title : text;
    }
    return m_strTitle;
}

BOOL WRollup::CreateInGroup(WGroup* group, int tabPosition)
{
    // Set before the window is created, because messages sent during creation may already ask
    // GetGroup.
    m_pParentWnd = group;
    m_TabState.SetAtGrow(1, static_cast<DWORD>(tabPosition));
    if (m_lpszTemplateName == nullptr)
        m_lpszTemplateName = MAKEINTRESOURCEA(m_nTemplateId);
    m_bCreated = CreateModeless(m_lpszTemplateName, group, tabPosition);
    return m_bCreated;
}

void WRollup::ClosePage()
{
    if (!IsOpen())
        return;
    // A hidden page keeps its window, so IsOpen still answers TRUE and ShowPage shows it again
    // without creating it.
    if (!m_bDestroyOnClose)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    // The focus moves to the group first, so it does not vanish with the page's window.
    if (WGroup* group = GetGroup(); group != nullptr && group->m_hWnd != nullptr)
        group->SetFocus();
    m_bCreated = FALSE;
    DestroyWindow();
}

void WRollup::HandFocusBack()
{
    if (m_bKeepFocus)
        return;
    WGroup* group = GetGroup();
    if (group != nullptr && group->m_hWnd != nullptr)
        if (CWnd* parent = group->GetParent())
            parent->SetFocus();
}

void WRollup::OnOK()
{
    WGroup* group = GetGroup();
    // In a pinned group OK leaves the group open and just returns the focus; an unpinned group is
    // told to close.
    if (group != nullptr && group->m_bPinned)
        HandFocusBack();
    else if (group != nullptr && group->m_hWnd != nullptr)
        group->SendMessage(WM_COMMAND, ID_GROUP_CLOSE);
}

void WRollup::OnCancel()
{
    HandFocusBack();
}

BOOL WRollup::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Typing in an edit, list or combo keeps the focus where it is.
    char className[32] = "";
    // A menu command has no control window: className stays empty and the focus is handed back.
    if (lParam != 0)
        ::GetClassNameA(reinterpret_cast<HWND>(lParam), className, sizeof className);
    if (lstrcmpiA(className, "Edit") != 0 && lstrcmpiA(className, "ListBox") != 0 &&
        lstrcmpiA(className, "ComboBox") != 0)
        HandFocusBack();
    return WDialog::OnCommand(wParam, lParam);
}

LRESULT WRollup::OnNcCreate(CREATESTRUCTA* create)
{
    // The group draws the caption: the page is a plain child.
    ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    ModifyStyleEx(WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, 0, SWP_FRAMECHANGED);
    if (create->lpszName != nullptr && create->lpszName[0] != '\0')
    {
        CString marker;
        // Failing to load the marker refuses the window: FALSE becomes the answer to WM_NCCREATE,
        // and Windows then abandons the creation.
        if (!marker.LoadString(IDS_ROLLUP_KEEP_MARKER))
            return FALSE;
        CString title;
        if (SplitKeepMarker(create->lpszName, &title))
        {
            m_bPersistent = TRUE;
            m_strTitle = title;
        }
    }
    return TRUE;
}

void WRollup::OnDestroyPage()
{
    // WM_DESTROY reaches a window before its children are destroyed, so they can still be walked
    // here.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        char className[32] = "";
        ::GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "SysTabControl32") == 0)
            ::EnableWindow(child, FALSE);
    }
    // Also covers a window that is destroyed without going through ClosePage.
    m_bCreated = FALSE;
}

BOOL WRollup::OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_NCCREATE:
        if (!OnNcCreate(reinterpret_cast<CREATESTRUCTA*>(lParam)))
        {
            *result = FALSE;
            return TRUE;
        }
        // FALSE means not handled, so the base dialog still gets WM_NCCREATE after the styles are
        // changed.
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_GROUP_CLOSE && lParam == 0)
        {
            // The window may be gone after this call; reporting the message as handled keeps it
            // from the base dialog.
            ClosePage();
            *result = 0;
            return TRUE;
        }
        return FALSE;
    case WM_MEASUREITEM:
        if (reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlType == ODT_MENU &&
            MenuOnMeasureItem(m_hWnd, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)))
        {
            *result = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_DRAWITEM:
        if (reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->CtlType == ODT_MENU &&
            MenuOnDrawItem(m_hWnd, reinterpret_cast<DRAWITEMSTRUCT*>(lParam)))
        {
            *result = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONUP:
        if (WGroup* group = GetGroup(); group != nullptr && group->m_bPinned)
            HandFocusBack();
        return FALSE;
    case WM_ROLLUP_STAYOPEN:
    case WM_ROLLUP_MAYCLOSE:
        m_bStayOpen = message == WM_ROLLUP_STAYOPEN;
        *result = 0;
        return TRUE;
    case WM_DESTROY:
        OnDestroyPage();
        return FALSE;
    default:
        return FALSE;
    }
}

LRESULT WRollup::DialogWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnPageMessage(message, wParam, lParam, &result))
        return result;
    return WDialog::WindowProc(message, wParam, lParam);
}

LRESULT WRollup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnHandler == nullptr)
    {
        const LRESULT result = DialogWindowProc(message, wParam, lParam);
        // The posted WM_LBUTTONUP is handled after initialization has finished and, in a pinned
        // group, ends in HandFocusBack.
        if (message == WM_INITDIALOG && !m_bKeepFocus)
            PostMessage(WM_LBUTTONUP);
        return result;
    }

    if (message == WM_INITDIALOG)
    {
        // The dialog initializes first, so the callback finds its controls set up. The dialog's
        // result counts; the callback's answer to WM_INITDIALOG is dropped.
        const LRESULT result = DialogWindowProc(message, wParam, lParam);
        GetWindowRect(&m_rectInit);
        CtlSetFontOnChildren(m_hWnd);
        m_pfnHandler(m_hWnd, message, wParam, lParam);
        if (!m_bKeepFocus)
            PostMessage(WM_LBUTTONUP);
        return result;
    }
    // The callback comes first; what it leaves goes to the page's own handling while the window exists.
    const HWND hWnd = m_hWnd;
    const LRESULT result = m_pfnHandler(hWnd, message, wParam, lParam);
    // The page handles WM_DESTROY whatever the callback answered, or m_bCreated would stay set.
    if (message == WM_DESTROY)
    {
        DialogWindowProc(message, wParam, lParam);
        return 0;
    }
    // The callback may have destroyed the window; the handle copied beforehand is the one to test,
    // as m_hWnd may have been cleared.
    if (result == ROLLUP_UNHANDLED && ::IsWindow(hWnd))
        return DialogWindowProc(message, wParam, lParam);
    return result;
}

void WRollup::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (IsOpen())
        {
            GetWindowRect(&m_rectLast);
            if (CWnd* parent = GetParent())
                parent->ScreenToClient(&m_rectLast);
        }
        // Copies are converted, so the members stay in pixels for the running page.
        RECT init = m_rectInit;
        RECT last = m_rectLast;
        WDialog::PixelsToDialogUnits(&init);
        WDialog::PixelsToDialogUnits(&last);
        const int helpId = static_cast<int>(m_nIDHelp);
        // The order is the archive's format and must match the loading below: 17 words here and
        // two after them make 19. m_bKeepFocus goes in twice; loading reads both and keeps the
        // second.
        const int words[] = {m_nId,        m_nTemplateId, m_nCommandId, m_bCreated,    m_nReserved,       m_bResizable,
                             m_bKeepFocus, helpId,        m_bKeepFocus, m_bPersistent, m_bDestroyOnClose, init.left,
                             init.top,     init.right,    init.bottom,  last.left,     last.top};
        for (int word : words)
            StoreWord(ar, word);
        // A page that cannot be resized has no size worth keeping: its position goes in twice.
        StoreWord(ar, m_bResizable ? last.right : last.left);
        StoreWord(ar, m_bResizable ? last.bottom : last.top);
        return;
    }
    m_nId = LoadUnsigned(ar);
    m_nTemplateId = LoadUnsigned(ar);
    m_nCommandId = LoadUnsigned(ar);
    LoadUnsigned(ar); // a loaded page has no window yet
    m_bCreated = FALSE;
    m_nReserved = LoadUnsigned(ar);
    m_bResizable = LoadUnsigned(ar);
    m_bKeepFocus = LoadUnsigned(ar);
    m_nIDHelp = static_cast<UINT>(LoadUnsigned(ar));
    m_bKeepFocus = LoadUnsigned(ar);
    m_bPersistent = LoadUnsigned(ar);
    m_bDestroyOnClose = LoadUnsigned(ar);
    LoadRect(ar, &m_rectInit);
    // A page that cannot be resized comes back with an empty rectangle, such as 10, 20, 10, 20.
    // LayoutPage then uses the size of the page's window instead.
    LoadRect(ar, &m_rectLast);
    // The name is just the template id packed into a pointer, so it is rebuilt from the id instead
    // of being stored.
    m_lpszTemplateName = MAKEINTRESOURCEA(m_nTemplateId);
    WDialog::DialogUnitsToPixels(&m_rectInit);
    WDialog::DialogUnitsToPixels(&m_rectLast);
}

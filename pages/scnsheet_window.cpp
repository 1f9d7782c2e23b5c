// The sheet's window: creation and styles, its own close button and system-menu items, sizing and
// painting, cancel and close, help, and the registered messages that arrive from outside.
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/helputl.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "qvxscan/wscaninterface.h"
#include "resource.h"
#include "views/imgview.h"
#include "views/splitfrm.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Given to Create and added again in OnInitDialog. WS_THICKFRAME does not stay put afterwards:
// OnPaint adds or removes it to match the preview pane.
constexpr DWORD kSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CONTEXTHELP | DS_3DLOOK;
constexpr DWORD kSheetExStyle = WS_EX_CONTROLPARENT | WS_EX_CONTEXTHELP | WS_EX_NOPARENTNOTIFY | WS_EX_DLGMODALFRAME;
// Side in pixels of the square that RedrawSizeGripCorner invalidates. DrawSizeGrip's outermost
// line starts 12 pixels in from a one-pixel border, 13 in all, so 14 covers it.
constexpr int kGripCorner = 14;
constexpr size_t kStatusTextLimit = 256;
// The welcome page's scanner set-up button.
constexpr int kWelcomeSetupButton = 422;

// The close question; Yes closes the wizard.
BOOL AskCloseWizard(CWnd* parent)
{
    CQuestionYesNo question(LoadStringTemp(IDS_ASK_CLOSE_WIZARD), parent);
    return question.DoModal() == IDYES;
}

// The two host message ids, read once the host's table is there (they are needed from the sheet's creation
// on); 0 means the host has none and the handler never runs.
UINT HostMessageA()
{
    return ScanLib::GetHostMessageA();
}

UINT HostMessageB()
{
    return ScanLib::GetHostMessageB();
}

// Memory that can be read without a fault: committed, readable and not a guard page.
BOOL IsReadable(const void* address, size_t size)
{
    const char* p = static_cast<const char*>(address);
    const char* end = p + size;
    while (p < end)
    {
        // One query describes a run of pages with equal attributes, and p then jumps to the end of
        // that run. Eight bytes at 0x1FFC with a run ending at 0x2000 take two queries, because
        // the last four bytes lie in the next run.
        MEMORY_BASIC_INFORMATION info{};
        if (!VirtualQuery(p, &info, sizeof(info)) || info.State != MEM_COMMIT ||
            (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)) != 0 || info.Protect == 0)
            return FALSE;
        p = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
    }
    return TRUE;
}

// The text of a string object handed over by another program's code: empty when it was sent from another
// thread (the pointer is not ours to read) or cannot be read, and at most kStatusTextLimit characters.
CString ReadStatusText(LPARAM lParam)
{
    if (lParam == 0 || (InSendMessageEx(nullptr) & ISMEX_SEND) != 0)
        return CString();
    const CString* object = reinterpret_cast<const CString*>(lParam);
    if (!IsReadable(object, sizeof(CString)))
        return CString();
    const char* text = nullptr;
    // Takes the object's first pointer-sized bytes as the address of its text, which is how the
    // class library lays out a CString. Copying the bytes avoids calling any member on an object
    // that may not be one.
    std::memcpy(&text, object, sizeof(text));
    char buffer[kStatusTextLimit + 1] = {};
    for (size_t i = 0; i < kStatusTextLimit && text; ++i)
    {
        // The readability test must come before the character is read. Testing byte by byte cuts a
        // text that runs into an unreadable page at that point instead of losing it all. The
        // buffer starts zeroed and has one byte to spare, so it stays terminated even at the
        // limit.
        if (!IsReadable(text + i, 1) || text[i] == '\0')
            break;
        buffer[i] = text[i];
    }
    return CString(buffer);
}
} // namespace

// The two host messages have no entry here: their ids are known only from ScanLib at run time, so
// DefWindowProc compares them instead.
BEGIN_MESSAGE_MAP(CScanSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATEAPP()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_HELP, OnHelpButton)
    ON_REGISTERED_MESSAGE(g_msgCreateStatus, OnCreateStatus)
    ON_REGISTERED_MESSAGE(g_msgDestroyStatus, OnDestroyStatus)
    ON_REGISTERED_MESSAGE(g_msgNewScan, OnNewScan)
    ON_REGISTERED_MESSAGE(g_msgAllScansDone, OnAllScansDone)
    ON_REGISTERED_MESSAGE(g_msgScannerConfigurationDone, OnScannerConfigurationDone)
END_MESSAGE_MAP()

BOOL CScanSheet::CreateSheetWindow(CWnd* pParentWnd)
{
    // Set before Create because a WM_SIZE can lead OnSize to ArrangeButtons(0), which falls back
    // on this field. 196 is 128 + 64 + 4, so bits 7, 6 and 2 choose the entries of
    // WizardButtonTable.
    m_nButtonMask = 196;
    if (!Create(pParentWnd, kSheetStyle, kSheetExStyle))
        return FALSE;
    // The sheet's own button takes the place of Finish, which stays hidden for the whole run: the final
    // page ends the run through its Next.
    if (HWND finish = ::GetDlgItem(m_hWnd, IDC_WIZ_FINISH))
    {
        CRect place;
        ::GetWindowRect(finish, &place);
        ScreenToClient(&place);
        ::ShowWindow(finish, SW_HIDE);
        if (HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL))
            ::ShowWindow(cancel, SW_HIDE);
        // Takes over the rectangle of the hidden Finish button. Its clicks reach OnCommand as
        // IDC_WIZ_CLOSE and are treated there like IDCANCEL.
        if (!m_CancelButton.Create(LoadStringTemp(IDS_WIZ_CLOSE), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                   place, this, IDC_WIZ_CLOSE))
            return FALSE;
        // A control created by hand starts with the system font, so it is given the sheet's own.
        m_CancelButton.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), TRUE);
    }
    // Has to follow the button's creation, since ArrangeButtons skips controls it cannot find.
    ArrangeButtons(196);
    return TRUE;
}

BOOL CScanSheet::AddSystemMenuItems()
{
    // FALSE asks for this window's own copy of the system menu, which can be changed without
    // affecting other windows. A text that is missing or empty leaves out its item together with
    // the separator.
    CMenu* menu = GetSystemMenu(FALSE);
    if (!menu)
        return FALSE;
    const char* helpText = LoadStringTemp(IDS_MENU_HELP_CONTENTS);
    if (helpText && *helpText)
    {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_HELP_CONTENTS, helpText);
    }
    const char* aboutText = LoadStringTemp(IDS_MENU_ABOUT);
    if (aboutText && *aboutText)
    {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_ABOUT_BOX, aboutText);
    }
    return TRUE;
}

int CScanSheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CPropertySheet::OnCreate(lpCreateStruct);
    CRect rect;
    GetWindowRect(&rect);
    // A first measurement only. m_bSizeRecorded is not set here, so Navigate can measure again on
    // the first move, once the sheet has its final layout, and OnGetMinMaxInfo does not pin the
    // size before that.
    m_nSavedWidth = rect.Width();
    m_nSavedHeight = rect.Height();
    return result;
}

BOOL CScanSheet::OnInitDialog()
{
    if (HWND divider = ::GetDlgItem(m_hWnd, IDC_WIZ_DIVIDER))
    {
        CRect window;
        CRect line;
        GetWindowRect(&window);
        ::GetWindowRect(divider, &line);
        // Both rectangles are in screen coordinates, so the differences are distances from the
        // window's outer edges. With the window's left at 100 and its bottom at 500, a line at
        // left 111 and top 460 gives an inset of 11 and a strip of 40. ArrangeButtons, OnSize and
        // ShowPreviewPane build on these values.
        m_nDividerInset = std::abs(window.left - line.left);
        m_nButtonStripHeight = std::abs(window.bottom - line.top);
        // SWP_FRAMECHANGED is needed because Windows keeps the old frame metrics after a bare
        // style change.
        ModifyStyle(0, kSheetStyle, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
        ModifyStyleEx(0, WS_EX_CONTEXTHELP, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
    }
    return CPropertySheet::OnInitDialog();
}

// The common gate for ConfirmCancel, the system menu's close and OnClose. A sheet without a
// window, or an active page of another class, counts as not busy.
BOOL CScanSheet::IsActivePageBusy() const
{
    if (!m_hWnd)
        return FALSE;
    CScanPropertyPage* page = DYNAMIC_DOWNCAST(CScanPropertyPage, GetActivePage());
    return page && page->IsBusy();
}

BOOL CScanSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDOK:
        // Enter in a numeric box sends IDOK: the common control would end the wizard with it.
        return TRUE;
    case IDCANCEL:
    case IDC_WIZ_CLOSE:
        // BN_CLICKED is 0, so Esc, which arrives as IDCANCEL with a high word of 0, passes like a
        // click. An accelerator has a high word of 1 but no control handle, which the second test
        // lets through. Other notifications from the buttons go to the base class.
        if (HIWORD(wParam) == BN_CLICKED || lParam == 0)
        {
            ConfirmCancel();
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

void CScanSheet::ConfirmCancel()
{
    if (IsActivePageBusy())
        return;
    if (!AskCloseWizard(this))
        return;
    // The page hears of the cancel while its window still exists; CloseWizard destroys it next.
    if (CPropertyPage* page = GetActivePage())
        page->OnCancel();
    CloseWizard();
}

void CScanSheet::OnSysCommand(UINT nID, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    // Windows uses the low four bits of a system command itself, so SC_CLOSE, 0xF060, may arrive
    // as 0xF063. The wizard's own ids are masked the same way to reach their case and then
    // compared in full, so a near match goes to the base class.
    switch (nID & 0xFFF0)
    {
    case IDM_HELP_CONTENTS & 0xFFF0:
        if (nID == IDM_HELP_CONTENTS)
        {
            ::WinHelpA(m_hWnd, controller ? controller->m_pszHelpFile : nullptr, HELP_CONTENTS, 0);
            return;
        }
        break;
    case IDM_ABOUT_BOX & 0xFFF0:
        if (nID == IDM_ABOUT_BOX)
        {
            if (controller)
                controller->ShowAbout();
            return;
        }
        break;
    // Yes lets the command go on to the base class, which turns it into WM_CLOSE. OnClose then
    // closes without a second question, as it does for a WM_CLOSE sent directly.
    case SC_CLOSE: {
        if (IsActivePageBusy())
            return;
        if (!AskCloseWizard(this))
            return;
        break;
    }
    default:
        break;
    }
    CPropertySheet::OnSysCommand(nID, lParam);
}

void CScanSheet::OnClose()
{
    // A page in the middle of a delivery or a scan pumps messages: closing now would destroy the sheet
    // under it.
    if (IsActivePageBusy())
        return;
    ShowWindow(SW_HIDE);
    CloseWizard();
}

// The shared end of ConfirmCancel and OnClose. The modal loop is marked as ended before the window
// goes, so RunModalLoop leaves with 0 right after the current message. For a standalone host the
// loop is not ended here. After DestroyWindow only the controller, fetched beforehand, is used and
// no member of the sheet, because the sheet may be deleted by then.
void CScanSheet::CloseWizard()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_bStandalone)
        EndModalLoop(0);
    if (m_hWnd)
        DestroyWindow();
    if (controller && controller->m_pInterface)
        controller->m_pInterface->TerminateWizard();
}

BOOL CScanSheet::DestroyWindow()
{
    if (CScanController* controller = CScanController::Get())
        controller->ShutdownEngine();
    // The parent is brought forward while the sheet still exists. Once the active window is gone,
    // Windows picks the next one itself, and that could belong to another program.
    if (CWnd* parent = GetParent())
        parent->SetForegroundWindow();
    return CPropertySheet::DestroyWindow();
}

void CScanSheet::OnDestroy()
{
    // The pages' toolbar frames go with the sheet: the controller must not show a bar in them again.
    if (CScanController* controller = CScanController::Get())
        controller->ForgetToolBar();
    // The pane is a child frame that deletes itself with its window.
    if (CSplitFrame* pane = LivePreviewFrame())
        pane->DestroyWindow();
    // Cleared even when no live pane was found, so that LivePreviewFrame and HidePreviewPane do
    // nothing from here on.
    m_pPreviewFrame = nullptr;
    m_hPreviewFrame = nullptr;
    m_bPaneShown = 0;
    m_History.RemoveAll();
    CPropertySheet::OnDestroy();
}

// Sizing and painting. The sheet can be resized only while the preview pane is shown.

void CScanSheet::RedrawSizeGripCorner()
{
    // For a client area of 500 by 400 the square runs from (486, 386) to (500, 400). It is erased
    // as well, which wipes the old grip when the pane has gone. Call it after changing
    // m_bPaneShown, since OnPaint decides by that flag whether to draw the grip.
    CRect client;
    GetClientRect(&client);
    CRect corner(client.right - kGripCorner, client.bottom - kGripCorner, client.right, client.bottom);
    InvalidateRect(&corner, TRUE);
}

void CScanSheet::OnPaint()
{
    if (IsIconic())
    {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect client;
        GetClientRect(&client);
        // Centres the icon with the odd pixel rounded up: a client 36 wide and an icon 32 wide
        // give (36 - 32 + 1) / 2 = 2.
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    // The resizable frame follows the pane here, in painting, so a change of m_bPaneShown takes
    // effect on the border only with the next paint. The style is settled before CPaintDC is made
    // because a frame change alters the client area in which the grip is placed.
    const BOOL paneShown = m_bConstructed && m_bPaneShown;
    const BOOL thick = (GetStyle() & WS_THICKFRAME) != 0;
    if (paneShown && !thick)
        ModifyStyle(0, WS_THICKFRAME, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
    else if (!paneShown && thick)
        ModifyStyle(WS_THICKFRAME, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
    CPaintDC dc(this);
    if (paneShown)
        DrawSizeGrip(&dc);
}

HCURSOR CScanSheet::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CScanSheet::DrawSizeGrip(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const int right = client.right - GetSystemMetrics(SM_CYBORDER);
    const int bottom = client.bottom - GetSystemMetrics(SM_CXBORDER);
    const COLORREF colours[4] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW),
                                 GetSysColor(COLOR_BTNHIGHLIGHT)};
    HGDIOBJ oldBrush = ::SelectObject(pDC->GetSafeHdc(), GetStockObject(NULL_BRUSH));
    for (int ridge = 0; ridge < 3; ++ridge)
        for (int line = 0; line < 4; ++line)
        {
            const int inset = 1 + ridge * 4 + line;
            CPen pen(PS_SOLID, 1, colours[line]);
            // The old pen must be selected back before the end of the pass, where CPen's
            // destructor deletes the pen: GDI does not delete one that is still selected.
            HGDIOBJ oldPen = ::SelectObject(pDC->GetSafeHdc(), pen);
            ::MoveToEx(pDC->GetSafeHdc(), right - inset, bottom, nullptr);
            ::LineTo(pDC->GetSafeHdc(), right, bottom - inset);
            ::SelectObject(pDC->GetSafeHdc(), oldPen);
        }
    ::SelectObject(pDC->GetSafeHdc(), oldBrush);
}

void CScanSheet::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // With the pane shown the recorded size is only a lower limit and the sheet may grow. Without
    // it minimum and maximum are equal, which fixes the size, but only once Navigate has recorded
    // one.
    if (m_bPaneShown)
    {
        lpMMI->ptMinTrackSize = CPoint(m_nSavedWidth, m_nSavedHeight);
    }
    else if (m_bSizeRecorded && m_nSavedWidth > 0 && m_nSavedHeight > 0)
    {
        lpMMI->ptMinTrackSize = CPoint(m_nSavedWidth, m_nSavedHeight);
        lpMMI->ptMaxTrackSize = CPoint(m_nSavedWidth, m_nSavedHeight);
    }
    CPropertySheet::OnGetMinMaxInfo(lpMMI);
}

void CScanSheet::OnSize(UINT nType, int cx, int cy)
{
    CPropertySheet::OnSize(nType, cx, cy);
    if (!m_bConstructed)
        return;
    if (CSplitFrame* pane = m_bPaneShown ? LivePreviewFrame() : nullptr)
    {
        // The pane keeps its left and top and follows the sheet's right edge and its button strip.
        CRect sheetRect;
        CRect paneRect;
        CRect client;
        GetWindowRect(&sheetRect);
        pane->GetWindowRect(&paneRect);
        GetClientRect(&client);
        ScreenToClient(&paneRect);
        const int width = client.Width() + GetSystemMetrics(SM_CXFRAME) - std::abs(sheetRect.left - paneRect.left);
        // A client bottom of 500, a strip of 40 and a pane top of 0 give a height of 460. A sheet
        // smaller than its strip would give a negative value, which the call below raises to 0.
        const int height = client.bottom - m_nButtonStripHeight - paneRect.top;
        pane->SetWindowPos(nullptr, paneRect.left, paneRect.top, std::max(width, 0), std::max(height, 0),
                           SWP_NOZORDER | SWP_NOACTIVATE);
        pane->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
    // 0 keeps the last mask, so the same buttons are placed again for the new client size.
    ArrangeButtons(0);
}

void CScanSheet::OnSizing(UINT fwSide, LPRECT pRect)
{
    if (m_bPaneShown && m_bConstructed)
    {
        CRect client;
        GetClientRect(&client);
        const int border = GetSystemMetrics(SM_CXBORDER);
        // The client area still has its old size here, so this marks the corner where the grip
        // stands now. With a one-pixel border the square is 14 pixels wide, like kGripCorner.
        CRect corner(client.Width() - border - 13, client.Height() - border - 13, client.right, client.bottom);
        InvalidateRect(&corner, FALSE);
    }
    CPropertySheet::OnSizing(fwSide, pRect);
}

BOOL CScanSheet::OnEraseBkgnd(CDC* pDC)
{
    // The pane is cut out of the clip region for this erase alone; without the restore, later
    // drawing through the same device context would miss that area too.
    const int saved = ::SaveDC(pDC->GetSafeHdc());
    if (CSplitFrame* pane = m_bPaneShown ? LivePreviewFrame() : nullptr)
    {
        // The pane paints all of itself.
        CRect paneRect;
        pane->GetWindowRect(&paneRect);
        ScreenToClient(&paneRect);
        pDC->ExcludeClipRect(&paneRect);
    }
    // Default passes on the message being handled, with the same device context, so the base erase
    // respects the exclusion.
    Default();
    ::RestoreDC(pDC->GetSafeHdc(), saved);
    return TRUE;
}

void CScanSheet::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CPropertySheet::OnActivateApp(bActive, dwThreadID);
    if (bActive)
        SetForegroundWindow();
}

// The preview pane: the before-and-after frame beside the correction pages, in the sheet's client right of
// the page's third and above the buttons.

CSplitFrame* CScanSheet::LivePreviewFrame() const
{
    // The frame deletes itself when its window goes: the pointer is good only while that window is its.
    if (!m_pPreviewFrame || !m_hPreviewFrame || !::IsWindow(m_hPreviewFrame) ||
        CWnd::FromHandlePermanent(m_hPreviewFrame) != m_pPreviewFrame)
        return nullptr;
    // IsWindow alone would not do, because Windows reuses handles. The permanent handle map tells
    // which object is attached now, and the stored pointer is compared without being dereferenced.
    return m_pPreviewFrame;
}

void CScanSheet::RenderFirstPane(CScanPropertyPage* page)
{
    CSplitFrame* pane = LivePreviewFrame();
    CImageView* first = pane ? pane->GetFirstView() : nullptr;
    CImageView* second = pane ? pane->GetSecondView() : nullptr;
    if (!first || !second)
        return;
    pane->FollowScanSize();
    // The second view follows the first's zoom while the first renders: it stays still until then.
    first->m_pPage = page;
    second->m_pPage = page;
    // The two SetBusy calls belong together: a return added between them would leave the second
    // view busy.
    second->SetBusy(TRUE);
    first->RenderPreview(page, TRUE);
    second->SetBusy(FALSE);
}

void CScanSheet::UpdatePreviewPane()
{
    // Relies on the numeric order of the page indexes: a page numbered between these two gets the
    // pane as well. The effect slot is set before ShowPreviewPane because that call may render at
    // once. The red-eye page shows the pane but leaves the slot as it was.
    if (m_nCurrentIndex >= PAGE_BKGND && m_nCurrentIndex <= PAGE_BRIGHT)
    {
        if (CScanController* controller = CScanController::Get())
            controller->m_CurrentEffectPage = FindEffectSlotOfPage(m_nCurrentIndex);
        ShowPreviewPane();
    }
    else if (m_nCurrentIndex == PAGE_REDEYE)
        ShowPreviewPane();
    else
        HidePreviewPane();
}

void CScanSheet::ShowPreviewPane()
{
    // The divisor is used below to place the pane, so 0 means a sheet without one.
    if (m_nPaneDivisor == 0)
        return;
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(&rect);
    if (m_bPaneShown)
        return;
    // HidePreviewPane only hides the frame, so a later visit normally finds it here and creates
    // nothing.
    CSplitFrame* pane = LivePreviewFrame();
    if (!pane)
    {
        m_pPreviewFrame = nullptr;
        m_hPreviewFrame = nullptr;
        try
        {
            pane = new CSplitFrame(this, FALSE);
        }
        catch (...)
        {
            return;
        }
        CRect client;
        GetClientRect(&client);
        // A client of 900 by 500 with a divisor of 3 and a strip of 40 gives a pane from (300, 0)
        // to (900, 460).
        const CRect paneRect(client.left + client.Width() / m_nPaneDivisor, client.top, client.right,
                             client.bottom - m_nButtonStripHeight);
        // A failed creation has deleted the frame.
        if (!pane->Create(nullptr, "", WS_BORDER, paneRect, this))
            return;
        // Stored only after Create has succeeded, and with the handle, which LivePreviewFrame
        // needs to notice that the frame has deleted itself.
        m_pPreviewFrame = pane;
        m_hPreviewFrame = pane->m_hWnd;
        pane->SetParent(this);
        pane->SetWindowPos(&CWnd::wndTop, paneRect.left, paneRect.top, paneRect.Width(), paneRect.Height(),
                           SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    }
    m_bPaneShown = 1;
    for (CImageView* view : {pane->GetFirstView(), pane->GetSecondView()})
        if (view)
            view->InitialLayout();
    CScanPropertyPage* current = GetPage(m_nCurrentIndex);
    RenderFirstPane(current);
    // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE. The call shows a reused pane
    // again and puts it above the pages, which are its siblings.
    pane->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    pane->SetFocus();
    RedrawSizeGripCorner();
}

void CScanSheet::HidePreviewPane()
{
    CSplitFrame* pane = LivePreviewFrame();
    if (!pane || !m_bPaneShown)
        return;
    pane->ShowWindow(SW_HIDE);
    CRect rect;
    GetWindowRect(&rect);
    // Shrinks about the centre: a sheet at left 100 and 900 wide, returning to 500, moves to 100 +
    // (900 - 500) / 2 = 300.
    const int left = rect.left + (rect.Width() - m_nSavedWidth) / 2;
    const int top = rect.top + (rect.Height() - m_nSavedHeight) / 2;
    SetWindowPos(nullptr, left, top, m_nSavedWidth, m_nSavedHeight, SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER);
    GetWindowRect(&rect);
    MoveWindow(&rect, TRUE);
    // Cleared after the resize, so OnSize has still fitted the hidden pane to the smaller sheet.
    // The UpdateWindow below then paints at once with the flag off, and OnPaint takes away the
    // thick frame and the grip.
    m_bPaneShown = 0;
    RedrawSizeGripCorner();
    UpdateWindow();
}

// Help.

void CScanSheet::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Context topics open as a popup over the wizard instead of in the main help window; other
    // commands pass unchanged.
    CPropertySheet::WinHelp(dwData, nCmd == HELP_CONTEXT ? HELP_CONTEXTPOPUP : nCmd);
}

LRESULT CScanSheet::OnHelp(WPARAM, LPARAM lParam)
{
    const HELPINFO* info = reinterpret_cast<const HELPINFO*>(lParam);
    CScanController* controller = CScanController::Get();
    if (info)
        WinHelp(static_cast<DWORD_PTR>(info->iCtrlId), HELP_CONTEXTPOPUP);
    HelpOnWmHelp(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr, 0, info, 0);
    return 0;
}

void CScanSheet::OnContextMenu(CWnd* pWnd, CPoint)
{
    // The control's id serves as the help context number, as in OnHelp, so a renumbered control
    // loses its topic.
    if (pWnd)
        WinHelp(static_cast<DWORD_PTR>(pWnd->GetDlgCtrlID()), HELP_CONTEXTPOPUP);
}

void CScanSheet::OnHelpButton()
{
    CScanPropertyPage* page = DYNAMIC_DOWNCAST(CScanPropertyPage, GetActivePage());
    CScanController* controller = CScanController::Get();
    if (page)
        HelpShowContext(controller ? controller->m_pszHelpFile : nullptr, page->m_hWnd,
                        static_cast<DWORD>(page->m_nHelpId));
}

LRESULT CScanSheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An id of 0 means the host has none, and WM_NULL is 0 as well. Without the first test every
    // WM_NULL would run the handler for a host that has no such message.
    if (message != 0 && message == HostMessageA())
        return OnHostMessageA(wParam, lParam);
    if (message != 0 && message == HostMessageB())
        return OnHostMessageB(wParam, lParam);
    // These are the seven colour messages from 0x0132 to 0x0138. They are answered with no brush,
    // and the base class does not see them.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return 0;
    if (message == WM_HELP || message == WM_CONTEXTMENU)
        if (CScanPropertyPage* page = m_hWnd ? DYNAMIC_DOWNCAST(CScanPropertyPage, GetActivePage()) : nullptr)
        {
            CScanController* controller = CScanController::Get();
            const char* helpFile = controller ? controller->m_pszHelpFile : nullptr;
            if (message == WM_HELP)
                HelpOnWmHelp(GetResourceInstance(), helpFile, 0, reinterpret_cast<const HELPINFO*>(lParam),
                             page->m_nHelpId);
            else
                HelpOnContextMenu(GetResourceInstance(), helpFile, reinterpret_cast<HWND>(wParam), lParam,
                                  page->m_nHelpId);
        }
    return CPropertySheet::DefWindowProc(message, wParam, lParam);
}

// Registered messages. "CreateStatus", "DestroyStatus" and "ScannerConfigurationDone" come only from
// outside the wizard.

LRESULT CScanSheet::OnCreateStatus(WPARAM, LPARAM lParam)
{
    // A text that cannot be read comes back empty, and the dialog is opened all the same.
    if (CScanController* controller = CScanController::Get())
        controller->OpenStatusDialog(ReadStatusText(lParam));
    return 0;
}

LRESULT CScanSheet::OnDestroyStatus(WPARAM, LPARAM)
{
    if (CScanController* controller = CScanController::Get())
        controller->CloseStatusDialog();
    return 0;
}

namespace
{
// The page a scan message goes to: the active one, else the current history page, activated first.
CPropertyPage* ScanMessageTarget(CScanSheet* sheet)
{
    if (CPropertyPage* active = sheet->GetActivePage())
        return active;
    CScanPropertyPage* page = sheet->GetPage(sheet->m_nCurrentIndex);
    // A property page gets its window only when it is first shown, and the callers post to that
    // window, so a page without one is no target.
    if (page && page->m_hWnd)
    {
        sheet->SetActivePage(page);
        return page;
    }
    return nullptr;
}
} // namespace

LRESULT CScanSheet::OnNewScan(WPARAM wParam, LPARAM lParam)
{
    // Posted rather than sent: the sender gets its answer at once and the page handles the scan
    // later from the message loop. With no target the message is dropped.
    if (CPropertyPage* page = ScanMessageTarget(this))
        page->PostMessage(g_msgNewScan, wParam, lParam);
    return 0;
}

LRESULT CScanSheet::OnAllScansDone(WPARAM wParam, LPARAM lParam)
{
    if (CPropertyPage* page = ScanMessageTarget(this))
    {
        page->PostMessage(g_msgAllScansDone, wParam, lParam);
        BringWindowToTop();
        page->BringWindowToTop();
    }
    CScanController* controller = CScanController::Get();
    // Tells the sender whether there is an image at this moment, before the page has handled the
    // message just posted.
    return controller && controller->HasCurrentImage() ? 0 : -1;
}

LRESULT CScanSheet::OnScannerConfigurationDone(WPARAM, LPARAM)
{
    SetForegroundWindow();
    CPropertyPage* active = GetActivePage();
    if (active && active == GetPage(PAGE_WELCOME))
        if (CWnd* setup = active->GetDlgItem(kWelcomeSetupButton))
            setup->SetFocus();
    return 0;
}

LRESULT CScanSheet::OnHostMessageA(WPARAM, LPARAM)
{
    ScanLib::HostMessageNotify();
    CScanController* controller = CScanController::Get();
    ScanLibHostApp* app = controller ? controller->m_pHostApp : nullptr;
    // Without a controller or host application this is null, and the ScanLib calls below are still
    // made with it.
    ScanLibCommandObject* commands = app ? app->commandObject : nullptr;
    ScanLib::SetHostObjectState(commands, 1);
    if (!ScanLib::IsHostBusy(app))
    {
        ScanLib::SetHostCommandState(commands, 15, 2);
        ScanLib::SetHostCommandState(commands, 14, 2);
    }
    return 1;
}

LRESULT CScanSheet::OnHostMessageB(WPARAM, LPARAM)
{
    BringWindowToTop();
    // GetTopWindow looks among the sheet's children, so this is the child highest in the stacking
    // order, not another top-level window.
    if (HWND top = ::GetTopWindow(m_hWnd))
    {
        ::BringWindowToTop(top);
        ::SetActiveWindow(top);
    }
    return 1;
}

// Property sheets and pages over the common-controls property sheet.
#include <classlib/commonctrls.h>
#include <classlib/propsheet.h>
#include <classlib/winapp.h>

#include "wndstate.h"

// Puts page and sheet objects around the common-controls property sheet. The sheet copies its
// pages' headers into one array and passes it to PropertySheetA with a creation hook set, so that
// the new window is attached to the sheet object. The control then creates the page dialogs and
// reports to them through CPropertyPage::OnNotify, which calls the virtual handlers and turns
// their answers into the control's codes. Create and DoModal both run the control modeless;
// DoModal adds its own loop, which ends once the control has no current page. The sheet stores
// page pointers without deleting them, so pages must outlive their use by it.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace
{
// The window style Create asked for, applied to the sheet's template just before the control makes it.
thread_local bool t_bApplyStyle = false;
// The callback has no parameter for user data, so Create passes the styles through these
// variables. Being per thread, they keep apart sheets that two threads create at the same moment.
thread_local DWORD t_dwPropStyle = 0;
thread_local DWORD t_dwPropExStyle = 0;

// DLGTEMPLATEEX begins like this; plain DLGTEMPLATE begins with the style.
struct DialogTemplateExHead
{
    WORD dlgVer;
    // 0xFFFF marks the extended form.
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
};

// Edits the dialog template in memory before the sheet window is made from it; other callback
// messages, and sheets not started by Create, pass through unchanged.
int CALLBACK SheetCallback(HWND, UINT message, LPARAM lParam)
{
    if (message != PSCB_PRECREATE || !t_bApplyStyle || lParam == 0)
        return 0;
    // The font bits say how the template continues: they must stay as they are.
    const DWORD dwKeep = DS_SETFONT | DS_FIXEDSYS;
    WORD* pWords = reinterpret_cast<WORD*>(lParam);
    // In a plain template this second word is the high half of the style, which tells the two
    // layouts apart. The style fields lie at different offsets, so the test must come before any
    // write.
    if (pWords[1] == 0xFFFF)
    {
        DialogTemplateExHead* pHead = reinterpret_cast<DialogTemplateExHead*>(lParam);
        // Takes the requested style except for the two font bits, which come from the template: a
        // request without DS_SETFONT still leaves it set if the template has a font entry.
        pHead->style = (t_dwPropStyle & ~dwKeep) | (pHead->style & dwKeep);
        pHead->exStyle = t_dwPropExStyle;
    }
    else
    {
        DLGTEMPLATE* pTemplate = reinterpret_cast<DLGTEMPLATE*>(lParam);
        pTemplate->style = (t_dwPropStyle & ~dwKeep) | (pTemplate->style & dwKeep);
        pTemplate->dwExtendedStyle = t_dwPropExStyle;
    }
    return 0;
}

} // namespace

// Pages

CPropertyPage::CPropertyPage()
{
    CommonConstruct(nullptr, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::CommonConstruct(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    // Starts from zero, so Construct can set up a page that was made with the default constructor.
    m_psp = {};
    m_psp.dwSize = sizeof(m_psp);
    // The control calls page callbacks at times of its own, so a page is attached when its dialog
    // initialises (AfxDlgProc finds the object through lParam).
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = AfxDlgProc;
    // An LPARAM keeps no type, so the address stored is explicitly that of the CObject base;
    // whoever reads it must cast back to CObject* before going down to a derived class.
    m_psp.lParam = reinterpret_cast<LPARAM>(static_cast<CObject*>(this));
    m_lpszTemplateName = lpszTemplateName;
    // A numeric template id serves as the help id too; a template given by name leaves m_nIDHelp
    // alone.
    if (IS_INTRESOURCE(lpszTemplateName) && lpszTemplateName != nullptr)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    // Without a caption id, or when its string is not found, PSP_USETITLE stays off and the
    // control takes the title from the dialog template.
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption))
    {
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
    m_bFirstSetActive = TRUE;
}

// Works on a copy, so m_psp keeps what the page's owner set and the header can be prepared again
// for another run.
PROPSHEETPAGEA CPropertyPage::PreparedHeader()
{
    PROPSHEETPAGEA psp = m_psp;
    // The module is looked up now, not in the constructor, so libraries that joined in between are
    // searched. With PSP_DLGINDIRECT the template is already in memory and there is nothing to
    // look up.
    if (!(psp.dwFlags & PSP_DLGINDIRECT))
        psp.hInstance = AfxFindResourceHandle(psp.pszTemplate, RT_DIALOG);
    // m_strCaption may have changed since construction and its buffer may have moved, so the
    // pointer is taken afresh. An empty caption leaves a title that was put straight into m_psp.
    if (psp.dwFlags & PSP_USETITLE)
        psp.pszTitle = m_strCaption.IsEmpty() ? m_psp.pszTitle : static_cast<LPCSTR>(m_strCaption);
    return psp;
}

// For a page that has made a change Cancel cannot undo: the control disables Cancel and renames OK
// to Close.
void CPropertyPage::CancelToClose()
{
    ::SendMessageA(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // The parent of a page window is the sheet. The control keeps a changed mark for each page and
    // enables Apply while at least one is set.
    HWND hWndSheet = ::GetParent(m_hWnd);
    ::SendMessageA(hWndSheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// The control passes the message to the pages in turn and stops at the first nonzero answer, which
// is returned here.
LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(::GetParent(m_hWnd), PSM_QUERYSIBLINGS, wParam, lParam);
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation leaves the controls as initialisation set them. Later ones copy the
    // members to the controls again, so values that another page changed in the meantime show up.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // Moves the controls' values to the members. FALSE, as when validation fails, becomes a
    // nonzero answer in OnNotify and keeps the user on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    // No data exchange is needed here: the control sends PSN_KILLACTIVE to the active page before
    // PSN_APPLY, so OnKillActive has already filled the members.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

// Empty, so that the CDialog handler does not run for a page: closing is the sheet's business. A
// derived page overrides it to commit its data.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// Zero lets the control move, -1 keeps the current page, and a page's dialog template id jumps to
// that page; OnWizardNext follows the same rule.
LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

// TRUE lets the wizard end; OnNotify inverts it, because the control reads a nonzero answer as a
// refusal.
BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG*)
{
    // The sheet translates keys for all of its pages.
    return FALSE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class goes first, so a notification it handles does not reach the switch below.
    if (CDialog::OnNotify(wParam, lParam, pResult))
        return TRUE;
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Fetched before the handlers run: once one of them has destroyed the sheet, the page window
    // can no longer lead to it.
    HWND hWndSheet = ::GetParent(m_hWnd);
    // Child controls may use codes with the same numbers, so just the sheet's and the page's own
    // notifications go on.
    if (pNMHDR->hwndFrom != m_hWnd && pNMHDR->hwndFrom != hWndSheet)
        return FALSE;
    // The answers differ by code: PSN_SETACTIVE refuses with -1, PSN_APPLY has its own PSNRET
    // values, and the cases written with ! refuse with a nonzero value.
    switch (pNMHDR->code)
    {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        break;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        break;
    case PSN_QUERYCANCEL:
        *pResult = !OnQueryCancel();
        break;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        break;
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        break;
    case PSN_WIZFINISH:
        *pResult = !OnWizardFinish();
        break;
    // The Help button is turned into an ID_HELP command to the page, so it takes the same path as
    // a menu command.
    case PSN_HELP:
        ::SendMessageA(m_hWnd, WM_COMMAND, ID_HELP, 0);
        break;
    default:
        return FALSE;
    }
    // A handler may have destroyed the sheet (the wizard closes itself from a page): then the control must
    // not go on to another page, so the answer becomes "stay".
    if (!::IsWindow(hWndSheet))
    {
        switch (pNMHDR->code)
        {
        case PSN_SETACTIVE:
        case PSN_WIZNEXT:
        case PSN_WIZBACK:
            *pResult = -1;
            break;
        case PSN_APPLY:
            *pResult = PSNRET_INVALID_NOCHANGEPAGE;
            break;
        // For these three a nonzero answer is the refusal, so TRUE plays the part that -1 plays
        // above.
        case PSN_WIZFINISH:
        case PSN_KILLACTIVE:
        case PSN_QUERYCANCEL:
            *pResult = TRUE;
            break;
        default:
            break;
        }
    }
    return TRUE;
}

// Sheets

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet()
{
    // Destroys the window only while the handle map still ties it to this object. By now the
    // derived part is gone, so overrides in derived classes are not called.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
    m_psh.pszCaption = m_strCaption;
}

void CPropertySheet::Construct(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
    // pszCaption points into m_strCaption, so each change of the string has to be followed by
    // setting the pointer again, as SetTitle and BuildPropPageArray do.
    m_psh.pszCaption = m_strCaption;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    m_psh = {};
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bStacked = TRUE;
    m_bModeless = FALSE;
}

void CPropertySheet::EnableStackedTabs(BOOL bStacked)
{
    m_bStacked = bStacked;
}

void CPropertySheet::SetWizardMode()
{
    // Read by the control when it creates the sheet, so this has to come before Create or DoModal.
    m_psh.dwFlags |= PSH_WIZARD;
}

// The control takes the headers as one contiguous array, so they are copied side by side. The
// address is taken after the loop, because the storage may move while it grows. Later changes to a
// page's header are not seen until the next build.
void CPropertySheet::BuildPropPageArray()
{
    m_pageHeaders.clear();
    for (int i = 0; i < m_pages.GetSize(); i++)
        m_pageHeaders.push_back(static_cast<CPropertyPage*>(m_pages[i])->PreparedHeader());
    m_psh.ppsp = m_pageHeaders.empty() ? nullptr : m_pageHeaders.data();
    m_psh.nPages = static_cast<UINT>(m_pageHeaders.size());
    m_psh.dwFlags |= PSH_PROPSHEETPAGE;
    m_psh.pszCaption = m_strCaption;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    AfxInitCommonControls();
    // -1 asks for the default style. A wizard gets no system menu, and so no close box in its
    // caption.
    if (dwStyle == static_cast<DWORD>(-1))
    {
        dwStyle = DS_MODALFRAME | DS_3DLOOK | DS_CONTEXTHELP | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION;
        if (!IsWizard())
            dwStyle |= WS_SYSMENU;
    }
    BuildPropPageArray();
    m_bModeless = TRUE;
    m_psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    m_psh.pfnCallback = SheetCallback;
    m_psh.hwndParent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : m_pParentWnd->GetSafeHwnd();
    // The callback runs inside PropertySheetA, so the styles must be in place before the call, and
    // the flag is dropped right after it so that no other sheet on this thread picks them up.
    t_bApplyStyle = true;
    t_dwPropStyle = dwStyle;
    t_dwPropExStyle = dwExStyle;
    AfxHookWindowCreate(this);
    HWND hWnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
    t_bApplyStyle = false;
    // A false answer means that the hook was not used up: no window was attached, so none will be
    // destroyed later, and the clean-up that follows destruction is run by hand.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    m_psh.dwFlags &= ~PSH_MODELESS;
    // PropertySheetA reports failure as -1, so a test for null alone would take that for a window.
    if (hWnd == nullptr || hWnd == reinterpret_cast<HWND>(-1))
        return FALSE;
    ASSERT(hWnd == m_hWnd);
    return TRUE;
}

int CPropertySheet::DoModal()
{
    AfxInitCommonControls();
    BuildPropPageArray();
    HWND hWndTop = nullptr;
    HWND hWndParent = GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), &hWndTop);
    m_psh.hwndParent = hWndParent;
    BOOL bEnableParent = FALSE;
    // Remembers whether the parent was disabled here: one that was already disabled must stay so
    // afterwards.
    if (hWndParent != nullptr && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    // A window that holds the mouse capture would go on taking mouse input from the new sheet, so
    // it is told to give up its drag or menu.
    if (HWND hWndCapture = ::GetCapture())
        ::SendMessageA(hWndCapture, WM_CANCELMODE, 0, 0);

    // The control runs modeless under our own modal loop, so idle processing and pre-translation go on.
    m_nModalResult = 0;
    // Set before the sheet exists, because a page may end the dialog while PropertySheetA is still
    // creating it; ContinueModal then sees the cleared flag and the loop is not entered.
    m_nFlags |= WF_CONTINUEMODAL;
    m_psh.dwFlags |= PSH_MODELESS;
    // An earlier Create leaves this flag set, so it is cleared here and a modal sheet runs without
    // the style callback.
    m_psh.dwFlags &= ~PSH_USECALLBACK;
    AfxHookWindowCreate(this);
    HWND hWnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
    AfxUnhookWindowCreate();
    m_psh.dwFlags &= ~PSH_MODELESS;
    if (hWnd == nullptr || hWnd == reinterpret_cast<HWND>(-1))
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        m_nModalResult = -1;
    }
    // Holds the answer when the loop is skipped: -1 after a failed creation, or the result set
    // while the sheet was being created.
    int nResult = m_nModalResult;
    if (ContinueModal())
    {
        DWORD dwFlags = MLF_SHOWONIDLE;
        if (GetStyle() & DS_NOIDLEMSG)
            dwFlags |= MLF_NOIDLEMSG;
        nResult = RunModalLoop(dwFlags);
    }
    // The order of these steps matters. The sheet is hidden first, then the parent is enabled and
    // activated, and the window is destroyed after that: with the parent still disabled, Windows
    // would activate some other window, perhaps one of another program.
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    // OK, Cancel or Finish leave the control without a current page: the modal loop ends.
    return m_hWnd != nullptr && SendMessage(PSM_GETCURRENTPAGEHWND) != 0;
}

int CPropertySheet::GetPageCount() const
{
    return m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= m_pages.GetSize())
        return nullptr;
    return static_cast<CPropertyPage*>(m_pages[nPage]);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    for (int i = 0; i < m_pages.GetSize(); i++)
    {
        if (m_pages[i] == pPage)
            return i;
    }
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (m_hWnd != nullptr)
    {
        HWND hWndPage = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
        // Looks in the permanent map, so a page window with no object attached gives null instead
        // of a temporary wrapper.
        return DYNAMIC_DOWNCAST(CPropertyPage, FromHandlePermanent(hWndPage));
    }
    return GetPage(static_cast<int>(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == nullptr)
        return static_cast<int>(m_psh.nStartPage);
    HWND hWndPage = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    // No current page, as after OK or Cancel has ended a modal sheet.
    if (hWndPage == nullptr)
        return -1;
    return static_cast<int>(SendMessage(PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(hWndPage)));
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (m_hWnd == nullptr)
    {
        // Before creation the index is just recorded, so it may name a page that is added later.
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(nPage)));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    if (nPage < 0)
        return FALSE;
    return SetActivePage(nPage);
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle)
{
    // With a window the control changes its own title and m_strCaption stays as it was. Without
    // one the text is kept for the next creation, and PSH_PROPTITLE alone is taken from nStyle.
    if (m_hWnd != nullptr)
    {
        SendMessage(PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
        return;
    }
    m_strCaption = lpszText;
    m_psh.pszCaption = m_strCaption;
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return static_cast<CTabCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL))));
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.Add(pPage);
    if (m_hWnd == nullptr)
        return;
    PROPSHEETPAGEA psp = pPage->PreparedHeader();
    HPROPSHEETPAGE hPage = ::CreatePropertySheetPageA(&psp);
    // A page handle belongs to the control once PSM_ADDPAGE succeeds; after a failure it is still
    // ours to destroy. The array entry is then taken back, so that its indexes go on matching the
    // control's.
    if (hPage == nullptr || !SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage)))
    {
        if (hPage != nullptr)
            ::DestroyPropertySheetPage(hPage);
        m_pages.RemoveAt(m_pages.GetSize() - 1);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    if (nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= m_pages.GetSize())
        return;
    // The control and the array are both changed under the same index, which keeps GetPage and the
    // tabs in step. The page object itself is not deleted.
    if (m_hWnd != nullptr)
        SendMessage(PSM_REMOVEPAGE, static_cast<WPARAM>(nPage));
    m_pages.RemoveAt(nPage);
}

void CPropertySheet::EndDialog(int nEndID)
{
    CWnd::EndModalLoop(nEndID);
    // A modeless sheet has no loop to return to, so it is destroyed at once. For a modal one the
    // Cancel press is posted, which lets the handler that called this finish before the control
    // acts on it.
    if (m_bModeless)
        DestroyWindow();
    else
        PostMessage(PSM_PRESSBUTTON, PSBTN_CANCEL);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    // The control may carry out the press without a button command: the result of a modal sheet is set here.
    switch (nButton)
    {
    case PSBTN_OK:
        m_nModalResult = IDOK;
        break;
    case PSBTN_CANCEL:
        m_nModalResult = IDCANCEL;
        break;
    case PSBTN_FINISH:
        m_nModalResult = ID_WIZFINISH;
        break;
    // Back, Next and Apply leave the sheet running and the result as it is.
    default:
        break;
    }
    // Sent after the result is stored, because the press may finish the sheet before SendMessage
    // returns.
    return static_cast<BOOL>(SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton)));
}

void CPropertySheet::SetFinishText(LPCSTR lpszText)
{
    SendMessage(PSM_SETFINISHTEXTA, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog()
{
    // The control's own initialisation creates the first page.
    return static_cast<BOOL>(Default());
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // The button that ends a modal sheet gives its result; PressButton sends the command without a control.
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    // Without a control the id alone decides, so just the three that end a sheet are accepted.
    if (hWndCtrl == nullptr)
    {
        if (nID == IDOK || nID == IDCANCEL || nID == ID_WIZFINISH)
            m_nModalResult = static_cast<int>(nID);
    }
    else if (::SendMessageA(hWndCtrl, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON))
    {
        // The low four bits of the style hold the button type. A check box, type 2 or 3, fails the
        // test below and so does not change the result.
        LONG_PTR lStyle = ::GetWindowLongPtrA(hWndCtrl, GWL_STYLE) & 0x0F;
        if (lStyle == BS_PUSHBUTTON || lStyle == BS_DEFPUSHBUTTON || lStyle == BS_USERBUTTON || lStyle == BS_OWNERDRAW)
            m_nModalResult = static_cast<int>(nID);
    }
    // FALSE lets the message go on to the control, which has to see the click to carry it out.
    return FALSE;
}

void CPropertySheet::OnClose()
{
    // A modal sheet leaves closing to the control, which treats it as Cancel; the current page is
    // then gone and ContinueModal ends the loop.
    if (m_bModeless)
        DestroyWindow();
    else
        Default();
}

void CPropertySheet::OnSysCommand(UINT nID, LPARAM)
{
    // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
    // still counts as SC_CLOSE, 0xF060.
    if ((nID & 0xFFF0) == SC_CLOSE && m_bModeless)
    {
        // Goes through WM_CLOSE instead of destroying here, so that a derived class's close
        // handler gets its say.
        SendMessage(WM_CLOSE);
        return;
    }
    Default();
}

LRESULT CPropertySheet::OnCommandHelp(WPARAM wParam, LPARAM lParam)
{
    // Help is answered by the page in view; FALSE reports it as not handled when there is none.
    CPropertyPage* pPage = GetActivePage();
    if (pPage != nullptr && pPage->m_hWnd != nullptr)
        return pPage->SendMessage(WM_COMMANDHELP, wParam, lParam);
    return FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == nullptr)
        return FALSE;
    const bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    // Limits the control's key handling to input for the sheet or a window inside it, so messages
    // of other windows on the thread are left alone.
    if (!bInput || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    // TRUE means that the control has already processed the message, such as Tab or a shortcut
    // key, and that it must not be dispatched again.
    return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}

LRESULT CPropertySheet::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    // Once per idle period (count 0) the bars of frames inside the pages update their items: the
    // sheet's modal loop is the only idle processing they get while it runs.
    if (lParam == 0)
        SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    // The active page says whether it wants more idle time.
    CPropertyPage* pPage = GetActivePage();
    // The page's answer goes back to the idle loop; zero, also given when there is no active page
    // window, asks for no further idle calls.
    return pPage != nullptr && pPage->m_hWnd != nullptr ? pPage->SendMessage(WM_KICKIDLE, wParam, lParam) : 0;
}

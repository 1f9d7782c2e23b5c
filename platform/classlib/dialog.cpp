// CDialog: creation from templates, the modal loop with its owner disabled and re-enabled, and the
// default OK and Cancel.
#include <classlib/dialog.h>
#include <classlib/exceptions.h>
#include <classlib/gdi.h>
#include <classlib/winapp.h>

#include "wndstate.h"

// Runs dialogs built from a resource or memory template, either modeless through Create or modal
// through DoModal. Both ways end in CreateDlgIndirect, which attaches the new window to the object
// through the creation hook. DoModal surrounds that call with PreModal and PostModal, runs the
// message loop, and returns the result that EndDialog passed on. OK and Cancel arrive through the
// message map, and OK first saves the controls with UpdateData. The template must be chosen, by
// constructor or InitModalIndirect, before DoModal is called.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_SETFONT, HandleSetFont)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

void CDialog::CommonConstruct()
{
    m_lpszTemplateName = nullptr;
    m_hDialogTemplate = nullptr;
    m_lpDialogTemplate = nullptr;
    m_nIDHelp = 0;
    m_pParentWnd = nullptr;
    m_hWndTop = nullptr;
}

CDialog::CDialog()
{
    CommonConstruct();
}

// A numeric resource id also becomes the help id; a template given by a string name leaves it 0.
CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_pParentWnd = pParentWnd;
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    // Only a window still mapped to this very object is destroyed. By now the derived parts are
    // gone, so overrides in derived classes no longer run during the destruction.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
    {
        TRACE("Warning: a dialog object is deleted while its window exists\n");
        DestroyWindow();
    }
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    // A help id that was set before Create is kept; only a zero one is taken from the template.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == nullptr)
        return FALSE;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate));
    if (lpTemplate == nullptr)
        return FALSE;
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetInstanceHandle());
}

// The memory block is locked only while the window is created and remains the caller's to free.
BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd);
    ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    // Without an explicit parent, the one given to the constructor is used; if that is null too,
    // the window is created without an owner.
    if (pParentWnd == nullptr)
        pParentWnd = m_pParentWnd;
    // The hook must be set right before the create call and removed right after it, whether or not
    // that succeeded, so that no other window is attached to this object.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    if (hWnd == nullptr)
        return FALSE;
    ASSERT(hWnd == m_hWnd);
    return TRUE;
}

// Clears the other two template sources, because DoModal looks at the name first, then at the
// handle, then at the pointer. Only the pointer is stored, so the template must stay valid until
// DoModal has used it.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpszTemplateName = nullptr;
    m_hDialogTemplate = nullptr;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    m_hDialogTemplate = hDialogTemplate;
    m_lpszTemplateName = nullptr;
    m_lpDialogTemplate = nullptr;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Prepares the modal state before a window exists. The result starts as -1, so a dialog that could
// not be created reports failure. Returns the owner for DoModal to disable and keeps the top-level
// window in m_hWndTop for PostModal.
HWND CDialog::PreModal()
{
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    HWND hWnd = GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), &m_hWndTop);
    if (CWinApp* pApp = AfxGetApp())
        pApp->EnableModeless(FALSE);
    return hWnd;
}

void CDialog::PostModal()
{
    // The window may have been destroyed while the dialog ran, so the handle is checked before
    // use.
    if (m_hWndTop != nullptr && ::IsWindow(m_hWndTop))
        ::EnableWindow(m_hWndTop, TRUE);
    m_hWndTop = nullptr;
    if (CWinApp* pApp = AfxGetApp())
        pApp->EnableModeless(TRUE);
}

int CDialog::DoModal()
{
    LPCDLGTEMPLATE lpDialogTemplate = m_lpDialogTemplate;
    HGLOBAL hDialogTemplate = m_hDialogTemplate;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (m_lpszTemplateName != nullptr)
    {
        hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        HRSRC hResource = ::FindResourceA(hInst, m_lpszTemplateName, RT_DIALOG);
        hDialogTemplate = hResource != nullptr ? ::LoadResource(hInst, hResource) : nullptr;
        lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hDialogTemplate));
    }
    else if (hDialogTemplate != nullptr)
    {
        lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
    }
    // Leaves before PreModal, so no window has been disabled and nothing has to be restored.
    if (lpDialogTemplate == nullptr)
        return -1;

    // The owner is disabled before the dialog exists, so no click can reach it in between.
    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    // An owner that was already disabled, for example by another modal dialog, is left alone here
    // and is not enabled at the end.
    if (hWndParent != nullptr && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    try
    {
        if (CreateDlgIndirect(lpDialogTemplate, CWnd::FromHandle(hWndParent), hInst))
        {
            // EndDialog can be called during creation, for example from OnInitDialog. The loop is
            // entered only if the modal state is still set afterwards.
            if (m_nFlags & WF_CONTINUEMODAL)
            {
                DWORD dwFlags = MLF_SHOWONIDLE;
                if (GetStyle() & DS_NOIDLEMSG)
                    dwFlags |= MLF_NOIDLEMSG;
                RunModalLoop(dwFlags);
            }
            // Hidden before the owner is enabled, so the owner becomes active, not some other window.
            if (m_hWnd != nullptr)
                SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    catch (CException* e)
    {
        // An exception from creation or the loop ends here and becomes the result -1, so the owner
        // is still enabled and the window destroyed below.
        e->Delete();
        m_nModalResult = -1;
    }
    // The owner is enabled before the dialog is destroyed; a disabled owner could not take over
    // the activation, and another application might come to the front.
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    DestroyWindow();
    PostModal();
    // Balances the GlobalLock above. Templates found by name were locked with LockResource, which
    // needs no unlock.
    if (m_lpszTemplateName == nullptr && m_hDialogTemplate != nullptr)
        ::GlobalUnlock(m_hDialogTemplate);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // Tests both flags, so a result given before the message loop has started is recorded as well.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    // TRUE lets the dialog manager put the focus on the first control.
    return TRUE;
}

void CDialog::OnSetFont(CFont*) {}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

// Uses the dialog's own help id when the message carries none. FALSE tells the sender that no help
// context was found.
LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    if (lParam == 0 && m_nIDHelp != 0)
        lParam = static_cast<LPARAM>(m_nIDHelp);
    if (lParam != 0)
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->WinHelp(static_cast<DWORD_PTR>(lParam));
        return TRUE;
    }
    return FALSE;
}

void CDialog::OnOK()
{
    // If a field fails validation, the dialog stays open with the focus on that field, and no
    // result is set.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
}

// Returns nonzero when the dialog manager has handled the message, for example Tab or Enter, and
// it must then not be dispatched again. Messages for other windows are left to the caller.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Keyboard and mouse input for this dialog or its controls goes through the dialog manager.
    const bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!bInput || m_hWnd == nullptr || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

// The tracking helper and the position-keeping dialog and sheet bases.
#include "uilib/propsht/propsht.h"

#include "foundation/dlgpos.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(WTrackingDlg, CDialog)
IMPLEMENT_DYNAMIC(WTrackingPropSheet, CPropertySheet)

WTrackingHelper::WTrackingHelper()
    : m_bById(FALSE), m_pszKey(nullptr), m_bBound(FALSE), m_nId(0), m_bSaved(FALSE), m_pWnd(nullptr), m_nFixedPage(-1),
      m_nSavedPage(-1)
{
}

WTrackingHelper::~WTrackingHelper()
{
    std::free(m_pszKey);
}

void WTrackingHelper::Init(int keyId, CWnd* window, int fixedPage)
{
    if (!window)
    {
        if (ReportAssertion("propsht", 194) == 1)
            DebugBreak();
        return;
    }
    m_bBound = TRUE;
    m_bById = TRUE;
    m_bSaved = FALSE;
    std::free(m_pszKey);
    m_pszKey = nullptr;
    m_nId = keyId;
    m_pWnd = window;
    m_nFixedPage = fixedPage;
    m_nSavedPage = -1;
}

void WTrackingHelper::LoadActivePage()
{
    if (!m_bBound || m_nFixedPage != -1 || !m_pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
        return;
    const HINSTANCE module = AfxGetInstanceHandle();
    m_nSavedPage = m_bById ? DlgPosGetTabById(module, m_pWnd->GetSafeHwnd(), m_nId)
                           : DlgPosGetTab(module, m_pWnd->GetSafeHwnd(), m_pszKey);
    if (m_nSavedPage != -1)
        static_cast<CPropertySheet*>(m_pWnd)->SetActivePage(m_nSavedPage);
}

void WTrackingHelper::Restore()
{
    if (!m_bBound)
        return;
    LoadActivePage();
    const HINSTANCE module = AfxGetInstanceHandle();
    if (m_bById)
        DlgPosRestoreById(module, m_pWnd->GetSafeHwnd(), m_nId);
    else
        DlgPosRestore(module, m_pWnd->GetSafeHwnd(), m_pszKey);
}

void WTrackingHelper::Save()
{
    if (!m_bBound || m_bSaved)
        return;
    m_bSaved = TRUE;
    const HINSTANCE module = AfxGetInstanceHandle();
    if (m_bById)
        DlgPosSaveById(module, m_pWnd->GetSafeHwnd(), m_nId);
    else
        DlgPosSave(module, m_pWnd->GetSafeHwnd(), m_pszKey);
}

// ---- WTrackingDlg ----------------------------------------------------------------------------------

WTrackingDlg::WTrackingDlg() = default;

WTrackingDlg::WTrackingDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    m_tracking.Init(static_cast<int>(templateId), this, -1);
}

BOOL WTrackingDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    m_tracking.Restore();
    return result;
}

BOOL WTrackingDlg::DestroyWindow()
{
    m_tracking.Save();
    return CDialog::DestroyWindow();
}

// ---- WTrackingPropSheet ----------------------------------------------------------------------------

WTrackingPropSheet::WTrackingPropSheet() = default;

BOOL WTrackingPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    if (const HWND help = ::GetDlgItem(m_hWnd, IDHELP))
    {
        CString text;
        text.LoadString(IDS_PROP_HELP_BUTTON);
        ::SetWindowTextA(help, text);
    }
    m_tracking.Restore();
    return result;
}

BOOL WTrackingPropSheet::DestroyWindow()
{
    m_tracking.Save();
    return CPropertySheet::DestroyWindow();
}

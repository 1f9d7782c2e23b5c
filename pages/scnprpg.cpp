// The page base: moves through the sheet, busy guard, help and the effect page's narrow layout.
#include "pages/scnprpg.h"

#include "core/qvxscan.h"
#include "core/toolbars.h"
#include "core/toolbartables.h"
#include "foundation/helputl.h"
#include "foundation/osversion.h"
#include "foundation/rdlutils.h"
#include "pages/filtman.h"
#include "pages/scnsheet.h"
#include "resource.h"
#include "views/splitfrm.h"

#include <cstdlib>

namespace
{
// The red-eye page asks for the focus in a bar of its own, which the pane does not carry: the request
// is ignored and the focus stays where it is.
constexpr UINT kRedEyeToolBar = 3;

// Without the newer shell the Save-As dialog stands in for the file pages; FALSE when the user cancels it.
BOOL ChooseFileWithoutShell(CScanController* controller)
{
    return controller->m_pFilterManager && controller->m_pFilterManager->DoSaveAsDialog();
}
} // namespace

IMPLEMENT_DYNCREATE(CScanPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CScanPropertyPage, CPropertyPage)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(IDHELP, OnHelpButton)
END_MESSAGE_MAP()

CScanPropertyPage::CScanPropertyPage()
    : m_bShowEffect(0), m_bPreviewPending(0), m_nHelpId(0), m_nBusy(0), m_bFirstInit(1)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

CScanPropertyPage::CScanPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    // In wizard mode the sheet takes its title from the page: every page carries the wizard's.
    : CPropertyPage(nIDTemplate, nIDCaption ? nIDCaption : IDS_WIZARD_CAPTION), m_bShowEffect(0), m_bPreviewPending(0),
      m_nHelpId(static_cast<int>(nIDTemplate)), m_nBusy(0), m_bFirstInit(1)
{
    // Help stays enabled on every page; the common control would disable it on a page without the flag.
    m_psp.dwFlags |= PSP_HASHELP;
}

CScanPropertyPage::~CScanPropertyPage() = default;

CScanSheet* CScanPropertyPage::GetScanSheet() const
{
    if (!m_hWnd)
        return nullptr;
    return DYNAMIC_DOWNCAST(CScanSheet, GetParent());
}

BOOL CScanPropertyPage::IsPreviewPaneActive() const
{
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pSheet || controller->m_SkipPreview || !controller->m_PrescanImage)
        return FALSE;
    CScanSheet* sheet = controller->m_pSheet;
    return sheet->IsEffectPage(this) && sheet->m_bPaneShown;
}

int CScanPropertyPage::IsEffectOn()
{
    CScanSheet* sheet = GetScanSheet();
    return sheet ? sheet->IsEffectOn(this) : 1;
}

_rimage* CScanPropertyPage::ApplyPreviewEffect(_rimage* image)
{
    return image;
}

_rimage* CScanPropertyPage::ApplyFinalEffect(_rimage* image)
{
    return image;
}

void CScanPropertyPage::UpdatePreviewIfShown()
{
    if (IsPreviewPaneActive())
        UpdatePreview();
}

void CScanPropertyPage::UpdatePreview()
{
    if (IsBusy())
        return;
    CScanController* controller = CScanController::Get();
    if (controller)
        controller->BeginWaitCursor();
    {
        CPageBusy busy(this);
        m_bPreviewPending = 0;
    }
    m_bShowEffect = 1;
    if (controller)
        controller->EndWaitCursor();
}

void CScanPropertyPage::SetHelpId(int id)
{
    m_nHelpId = id;
}

int CScanPropertyPage::IsBusy()
{
    return m_nBusy > 0;
}

int CScanPropertyPage::SetBusy(int busy)
{
    const int step = busy ? 1 : -1;
    m_nBusy += step;
    return step;
}

BOOL CScanPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    return TRUE;
}

void CScanPropertyPage::OnCancel()
{
    if (!IsBusy())
        CPropertyPage::OnCancel();
}

BOOL CScanPropertyPage::OnSetActive()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
    {
        ReportAssertion("scnprpg", 674);
        return CPropertyPage::OnSetActive();
    }
    if (IsPreviewPaneActive())
        PrepareEffectLayout(sheet);
    return CPropertyPage::OnSetActive();
}

void CScanPropertyPage::PrepareEffectLayout(CScanSheet* sheet)
{
    // The pane's property bar shows the preview tools of the correction pages, or those of red eye.
    if (CSplitFrame* pane = sheet->LivePreviewFrame())
    {
        const int index = sheet->GetPageIndex(this);
        CScanController* controller = CScanController::Get();
        if (index >= PAGE_BKGND && index <= PAGE_REDEYE && controller)
        {
            const bool redEye = index == PAGE_REDEYE;
            controller->SetCurrentTool(redEye ? ID_TOOL_REDEYE_PANE : ID_TOOL_EFFECT_PANE);
            WHalvoToolBar::ForceUpdate(0, pane);
            WHalvoToolBar::SetToolBarFocus(redEye ? kRedEyeToolBar : TOOLBAR_EFFECT_PREVIEW, pane);
            pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        else
            ReportAssertion("scnprpg", 729);
    }
    // The effect page fills the left third; the pane beside it takes the rest.
    CRect sheetRect;
    CRect pageRect;
    CRect client;
    sheet->GetWindowRect(&sheetRect);
    GetWindowRect(&pageRect);
    GetClientRect(&client);
    const int width = (sheet->m_nSavedWidth - 2 * std::abs(sheetRect.left - pageRect.left)) / 3;
    SetWindowPos(nullptr, 0, 0, width, client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CScanPropertyPage::OnWizardNext()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet || IsBusy())
        return -1;
    CPageBusy busy(this);
    UpdateData(TRUE);
    const int nextIndex = sheet->GetNextPageIndex(sheet->GetPageIndex(this));
    CScanPropertyPage* next = nextIndex == PAGE_WELCOME ? nullptr : sheet->GetPage(nextIndex);
    CScanController* controller = CScanController::Get();
    // Without the newer shell the Save-As dialog stands in for the file pages.
    if (!IsNewShell() && controller && !IsPrinterProcess(controller->m_ScanProcess))
    {
        if (!next)
            return -1;
        if (next == sheet->GetPage(PAGE_SCANPROGRESS) && !ChooseFileWithoutShell(controller))
            return -1;
    }
    sheet->Navigate(CScanSheet::NAV_NEXT);
    if (controller && IsPreviewPaneActive())
    {
        controller->OnPageForward(this, next);
        sheet->RenderFirstPane(next);
    }
    return sheet->ShowCurrentPage();
}

LRESULT CScanPropertyPage::OnWizardBack()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet || IsBusy())
        return -1;
    CPageBusy busy(this);
    UpdateData(TRUE);
    sheet->Navigate(CScanSheet::NAV_BACK);
    CScanPropertyPage* previous = sheet->GetPreviousEffectPage(this);
    if (CScanSheet::IsEffectPageIndex(sheet->m_nCurrentIndex))
    {
        sheet->SetFocus();
        sheet->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        CScanController* controller = CScanController::Get();
        if (controller && sheet->IsEffectPage(this))
            controller->OnPageBack(this, previous);
        sheet->RenderFirstPane(previous);
    }
    return sheet->ShowCurrentPage();
}

BOOL CScanPropertyPage::OnWizardFinish()
{
    if (CScanSheet* sheet = GetScanSheet())
    {
        UpdateData(TRUE);
        sheet->CloseWizard();
    }
    return -1;
}

void CScanPropertyPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    if (IsPreviewPaneActive())
        CScanController::Get()->m_pSheet->ShowPreviewPane();
}

LRESULT CScanPropertyPage::OnHelp(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    HelpOnWmHelp(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr, 0,
                 reinterpret_cast<const HELPINFO*>(lParam), m_nHelpId);
    return 0;
}

void CScanPropertyPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CScanController* controller = CScanController::Get();
    HelpOnContextMenu(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr,
                      pWnd ? pWnd->m_hWnd : m_hWnd, MAKELPARAM(point.x, point.y), m_nHelpId);
}

void CScanPropertyPage::OnHelpButton()
{
    CScanController* controller = CScanController::Get();
    HelpShowContext(controller ? controller->m_pszHelpFile : nullptr, m_hWnd, static_cast<DWORD>(m_nHelpId));
}

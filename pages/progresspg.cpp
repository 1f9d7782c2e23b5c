// The final page: summary, delivery of the scanned images and the scan-again loop.
#include "pages/progresspg.h"

#include "core/profile.h"
#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "pages/pagepicture.h"
#include "pages/questions/questions.h"
#include "pages/savesetting.h"
#include "pages/scanagain.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resource.h"

#include <new>

namespace
{
// Shows the settings summary, delivers scanned images on Next and then asks how the run goes on.
// OnWizardNext delivers the current image and continues in RunFinishLoop, or first in
// AskDeliverRemaining when a multi-image scan has images left. The steps share their state through
// the controller (delivery, settings, the chosen continuation) and the sheet (cycle flag and start
// page), which must be set before the sheet is moved. Most paths return -1, which keeps the
// property sheet from turning the page itself.
constexpr int kMessageLimit = 256;
// The sheet's size grip, in pixels from its lower right corner.
constexpr int kGripCorner = 13;

bool IsContinueChoice(int choice)
{
    // The range test depends on the numeric order of the REMAINING_ values: a new choice placed
    // between these two counts as scanning again.
    return choice >= REMAINING_SAME_SETTINGS && choice <= REMAINING_START_OVER;
}

// A scan again through the scanner's own dialog starts that dialog at once.
bool AcquiresAtOnce(const CScanController& controller)
{
    return controller.m_UIState && (controller.m_RemainingSetting == REMAINING_SAME_SETTINGS ||
                                    controller.m_RemainingSetting == REMAINING_REVISIT);
}
} // namespace

IMPLEMENT_DYNCREATE(CScanProgressPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CScanProgressPage, CScanPropertyPage)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_FINAL_SAVE, OnSaveSetting)
    ON_REGISTERED_MESSAGE(g_msgAllScansDone, OnAllScansDone)
    ON_REGISTERED_MESSAGE(g_msgWizardNext, OnWizardNextMessage)
    ON_REGISTERED_MESSAGE(g_msgWizardFinish, OnWizardFinishMessage)
END_MESSAGE_MAP()

CScanProgressPage::CScanProgressPage() : CScanPropertyPage(IDD_PAGE_SCANPROGRESS), m_pSummary(nullptr) {}

CScanProgressPage::~CScanProgressPage()
{
    // Covers a page destroyed without OnDestroy having run; after OnDestroy the pointer is null
    // and this does nothing.
    delete m_pSummary;
}

void CScanProgressPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FINAL_MESSAGE, m_Message);
    // The check applies to the control exchanged last, so it has to stay directly behind the
    // DDX_Text of the same member.
    DDV_MaxChars(pDX, m_Message, kMessageLimit);
}

int CScanProgressPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScanPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The object may already own a summary from an earlier window; it is freed before the pointer
    // is replaced.
    delete m_pSummary;
    m_pSummary = new (std::nothrow) CSummaryCtrl(0);
    // Returning -1 from OnCreate makes the window creation fail, so no page window exists without
    // its summary object on this path.
    if (!m_pSummary)
        return -1;
    return 0;
}

void CScanProgressPage::OnDestroy()
{
    if (m_pSummary)
    {
        // The window goes first, while its C++ object still exists to receive the closing
        // messages; the null pointer then keeps the destructor from deleting twice.
        if (m_pSummary->m_hWnd)
            m_pSummary->DestroyWindow();
        delete m_pSummary;
        m_pSummary = nullptr;
    }
    CScanPropertyPage::OnDestroy();
}

void CScanProgressPage::ReplacePlaceholderBySummary()
{
    // A page made from a template may be attached to this object only at its dialog initialisation,
    // after its creation: the summary object is then made here.
    if (!m_pSummary)
        m_pSummary = new (std::nothrow) CSummaryCtrl(0);
    CWnd* placeholder = GetDlgItem(IDC_FINAL_SUMMARY_FRAME);
    if (!placeholder || !m_pSummary)
        return;
    CRect rect;
    placeholder->GetWindowRect(&rect);
    // Create expects a child's rectangle in the client coordinates of its parent, while
    // GetWindowRect gives screen coordinates.
    ScreenToClient(&rect);
    placeholder->EnableWindow(FALSE);
    placeholder->ShowWindow(SW_HIDE);
    if (!m_pSummary->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, IDC_FINAL_SUMMARY))
        return;
    // Z-order is also the tab order of a dialog, so the top place makes the summary the first
    // stop.
    m_pSummary->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_pSummary->ShowWindow(SW_SHOW);
}

BOOL CScanProgressPage::OnInitDialog()
{
    CScanPropertyPage::OnInitDialog();
    CScanSheet* sheet = GetScanSheet();
    CScanController* controller = CScanController::Get();
    if (!sheet || !controller)
        return TRUE;
    // Outside a cycle the output resolution is left as the earlier pages set it. In a cycle,
    // preference 1 with a custom resolution of 300 gives 300; a preference other than 0 to 2
    // changes nothing.
    if (sheet->m_bInCycle)
    {
        // A further scan of the cycle gets the output resolution its preference gives now.
        switch (controller->m_ResolutionPreference)
        {
        case 0:
            controller->m_OutputResolution = controller->GetDeviceResolution();
            break;
        case 1:
            controller->m_OutputResolution = controller->m_CustomResolution;
            break;
        case 2:
            controller->m_OutputResolution = controller->GetScanResolution();
            break;
        default:
            break;
        }
    }
    ReplacePlaceholderBySummary();
    LoadResString(m_Message, controller->HasCurrentImage() ? IDS_FINAL_READY : IDS_FINAL_NO_IMAGE);
    UpdateData(FALSE);
    // The object can exist without a window, when the placeholder is missing or Create failed.
    if (m_pSummary && m_pSummary->m_hWnd)
        m_pSummary->MakeReadOnly();
    return TRUE;
}

BOOL CScanProgressPage::OnSetActive()
{
    // Activation happens on each return to the page, unlike OnInitDialog, which runs once per
    // window.
    if (CWnd* save = GetDlgItem(IDC_FINAL_SAVE))
        save->EnableWindow(TRUE);
    return CScanPropertyPage::OnSetActive();
}

void CScanProgressPage::OnPaint()
{
    // The paint DC has to be made even if no picture can be drawn: it validates the update region,
    // and without that WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (CWnd* frame = GetDlgItem(IDC_FINAL_PICTURE))
        frame->ShowWindow(SW_SHOW);
    DrawPagePicture(this, dc, IDC_FINAL_PICTURE, IDB_FINAL_PICTURE);
}

void CScanProgressPage::OnSaveSetting()
{
    CSaveSettingDlg dialog(this);
    dialog.DoModal();
}

LRESULT CScanProgressPage::OnAllScansDone(WPARAM, LPARAM)
{
    if (CScanController* controller = CScanController::Get())
        controller->CloseStatusDialog();
    return 0;
}

LRESULT CScanProgressPage::OnWizardNextMessage(WPARAM, LPARAM)
{
    if (CScanSheet* sheet = GetScanSheet())
        sheet->GoForward();
    return 1;
}

LRESULT CScanProgressPage::OnWizardFinishMessage(WPARAM, LPARAM)
{
    if (CScanSheet* sheet = GetScanSheet())
        sheet->SendMessage(WM_CLOSE);
    return 1;
}

void CScanProgressPage::RestoreSheetSize()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
        return;
    CRect rect;
    sheet->GetWindowRect(&rect);
    // Half the difference in size is added to the corner, which keeps the centre. A sheet at left
    // 100 and 800 wide with a saved width of 600 moves to 100 + (800 - 600) / 2 = 200, so its
    // centre stays at 500.
    const int left = rect.left + (rect.Width() - sheet->m_nSavedWidth) / 2;
    const int top = rect.top + (rect.Height() - sheet->m_nSavedHeight) / 2;
    sheet->SetWindowPos(nullptr, left, top, sheet->m_nSavedWidth, sheet->m_nSavedHeight,
                        SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER);
    sheet->m_bPaneShown = 0;
    CRect client;
    // Measured after the resize, so that the invalidated square lies where the size grip is now.
    sheet->GetClientRect(&client);
    CRect corner(client.right - kGripCorner, client.bottom - kGripCorner, client.right, client.bottom);
    sheet->InvalidateRect(&corner, TRUE);
    sheet->UpdateWindow();
}

LRESULT CScanProgressPage::OnWizardNext()
{
    CScanSheet* sheet = GetScanSheet();
    CScanController* controller = CScanController::Get();
    // Delivery and the questions dispatch messages: a second Next must not deliver again meanwhile.
    if (!sheet || !controller || IsBusy())
        return -1;
    CBusyHold busy(this);
    controller->OpenStatusDialog(LoadStringTemp(IDS_DELIVERING));
    // A failed delivery returns before m_CurrentExpert advances, so the same image stays current
    // and Next can try it again.
    if (!controller->DeliverCurrentImage())
    {
        controller->CloseStatusDialog();
        return -1;
    }
    controller->m_CurrentExpert += 1;
    // Read once, after the delivery: a cancelled run asks neither question and stays on this page.
    const BOOL cancelled = controller->IsCancelled();
    if (!cancelled && controller->HasMultipleImages() && sheet->GetRemainingScanCount() > 0)
        return AskDeliverRemaining(busy);
    controller->CloseStatusDialog();
    if (cancelled)
        return -1;
    return RunFinishLoop(busy);
}

// Settles what happens to the rest of a multi-image scan: deliver it now, or send the next image
// back through the effect pages. With m_bSameSettingsNext set the question is skipped and the rest
// is delivered.
LRESULT CScanProgressPage::AskDeliverRemaining(CBusyHold& busy)
{
    CScanSheet* sheet = GetScanSheet();
    CScanController* controller = CScanController::Get();
    if (!sheet || !controller)
        return -1;
    controller->CloseStatusDialog();
    if (!controller->m_bSameSettingsNext)
    {
        CString text;
        text.Format(LoadStringTemp(IDS_DELIVER_REMAINING), sheet->GetRemainingScanCount());
        // FALSE hides Yes to all, which leaves Yes and No; Escape does not close this dialog.
        CQuestionYesAll question(text, FALSE, this);
        if (question.DoModal() != IDYES)
        {
            // No: the next image goes through the effect pages before it is delivered.
            sheet->m_bInCycle = 1;
            controller->RebuildCurrentImage();
            CScanPropertyPage* firstEffect = sheet->GetFirstChosenEffectPage();
            if (!firstEffect)
            {
                // Without an effect page (a black-and-white batch) the rule for this page would start
                // over and lose the images not yet delivered: the next one waits here instead.
                sheet->m_nCycleStartPage = PAGE_SCANPROGRESS;
                LoadResString(m_Message, controller->HasCurrentImage() ? IDS_FINAL_READY : IDS_FINAL_NO_IMAGE);
                UpdateData(FALSE);
                sheet->SetButtonsForPage(PAGE_SCANPROGRESS);
                return -1;
            }
            // The cycle starts at the first chosen effect page; it is recorded before the base
            // class is asked to move on.
            sheet->m_nCycleStartPage = sheet->GetPageIndex(firstEffect);
            busy.Release();
            return CScanPropertyPage::OnWizardNext();
        }
    }
    controller->OpenStatusDialog(LoadStringTemp(IDS_DELIVERING));
    // When no image is left by now, DeliverAll is skipped and the finish question follows
    // directly.
    if (sheet->GetRemainingScanCount() > 0 && !controller->DeliverAll())
    {
        controller->CloseStatusDialog();
        return -1;
    }
    return RunFinishLoop(busy);
}

void CScanProgressPage::TakeContinueChoice()
{
    TakeScanAgainChoice(GetScanSheet(), PAGE_SCANPROGRESS);
}

BOOL CScanProgressPage::AskHowToGoOn()
{
    CQuestionFinish question(nullptr);
    return question.DoModal() == IDOK;
}

void CScanProgressPage::FinishWizard(CBusyHold& busy)
{
    busy.Release();
    if (CScanSheet* sheet = GetScanSheet())
        sheet->ShowWindow(SW_HIDE);
    OnWizardFinish();
}

// Ends a batch and prepares the next one by the user's answer. Once sheet and controller are
// known, the exits go through done, which closes the status dialog, including one left open by
// AskDeliverRemaining.
LRESULT CScanProgressPage::RunFinishLoop(CBusyHold& busy)
{
    CScanSheet* sheet = GetScanSheet();
    CScanController* controller = CScanController::Get();
    if (!sheet || !controller)
        return -1;
    auto done = [controller]() -> LRESULT {
        controller->CloseStatusDialog();
        return -1;
    };
    if (controller->IsCancelled())
        return done();
    // Cleared before the question, so a dismissed question leaves the sheet outside any cycle,
    // with the welcome page as start.
    sheet->m_bInCycle = 0;
    sheet->m_nCycleStartPage = PAGE_WELCOME;
    if (!AskHowToGoOn())
        return done();
    if (controller->m_RemainingSetting == REMAINING_FINISH)
    {
        FinishWizard(busy);
        return done();
    }

    // Scan again: the next batch asks before it overwrites, even after this batch's Yes to all.
    controller->m_bAskOverwrite = 1;
    controller->m_bYesToAll = 0;
    // Saved before the reset below and loaded again after GoForward; the section only carries the
    // settings from one scan to the next and is removed after loading. With the scanner's own
    // dialog both steps are skipped.
    if (!controller->m_UIState)
        controller->m_Profile.SaveSetting(kLastSettingSection);
    controller->m_bScanDone = 0;
    // Stays off until the move to the next page is done and is switched on again near the end.
    sheet->m_bRevisitEffects = 0;
    sheet->m_bInCycle = 1;
    RestoreSheetSize();
    controller->ResetCurrentImage();
    controller->FreeExperts();
    TakeContinueChoice();

    // Each turn tests the newest answer. Example: same settings with m_UIState set, the
    // acquisition fails, and the user now picks finish: the condition turns false, the continue
    // block is skipped and the wizard finishes below.
    while (AcquiresAtOnce(*controller))
    {
        if (controller->AcquireWithSourceUI())
            break;
        // The scanner's dialog was cancelled or failed: ask again, and go on by the new answer.
        if (!AskHowToGoOn())
            return done();
        TakeContinueChoice();
    }
    if (IsContinueChoice(controller->m_RemainingSetting))
    {
        busy.Release();
        sheet->GoForward();
        if (!controller->m_UIState)
        {
            // The pages of the next scan start from the values of this one, and from its preview.
            controller->m_Profile.LoadSetting(kLastSettingSection);
            controller->m_Profile.RemoveSetting(kLastSettingSection);
            controller->m_ScanMode = SCANMODE_PREVIEW;
            // The preview counts as pending until LoadPrescan succeeds; otherwise the flag stays
            // set and a blank preview stands in.
            controller->m_bPrescanPending = 1;
            if (controller->LoadPrescan())
                controller->m_bPrescanPending = 0;
            else
                controller->MakeBlankPreview();
        }
    }
    sheet->m_bRevisitEffects = 1;
    // Reached only when the question was asked again in the loop; a first answer of finish has
    // already returned above.
    if (controller->m_RemainingSetting == REMAINING_FINISH)
        FinishWizard(busy);
    return done();
}

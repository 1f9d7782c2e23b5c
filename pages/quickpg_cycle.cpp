// The quick page's scan: the preview, the final scan with the summary's choices, the delivery of the
// images as they arrive, and the finish question with its scan-again cycle.
#include "pages/quickpg.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/questions/questions.h"
#include "pages/scanagain.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "views/scanframe.h"
#include "views/scanview.h"
#include "views/scnimg.h"

namespace
{
// Runs a quick scan from Next to the finish question. OnWizardNext either starts a final scan and
// stays on the page, or delivers images already at hand; OnAllScansDone takes what arrives and
// branches on m_ScanMode. After a delivery m_CurrentExpert moves on, and the remaining count helps
// decide between DeliverAndAskNext and the finish question. The answer in m_RemainingSetting then
// picks finish, same settings or start over. The controller's values are saved before the
// summary's replace them and given back before the finish question.
CScanController& Controller()
{
    return *CScanController::Get();
}

bool IsCancelled(CScanController& controller)
{
    return controller.IsCancelled() || controller.m_bCancel;
}

// The record's crop from m_PreviewRect, or the whole image when that gives less than a pixel.
void CropFromPreviewRect(CScanController& controller, CScanExpert& record)
{
    const PreviewRectInches& frame = controller.m_PreviewRect;
    CRect crop;
    // A failed conversion ends the test before crop is looked at. A frame that comes out 300
    // pixels wide and 0 high counts as empty too, and an image of 1700 by 2200 then gets the crop
    // 0, 0, 1700, 2200.
    if (!record.InchRectToPixels(frame.left, frame.top, frame.right, frame.bottom, crop) || crop.Width() < 1 ||
        crop.Height() < 1)
        crop.SetRect(0, 0, record.GetImage()->width, record.GetImage()->height);
    record.SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
}

// A final scan replaces the record's images: left in place, the new scan would become a second record
// and the old one would be delivered.
void DropScannedImages(CScanController& controller, CScanExpert& record)
{
    controller.NotifyExperts();
    for (ImagePtr* working :
         {&record.m_pWorking, &record.m_pWorkingNext, &record.m_pBeforePass0, &record.m_pBeforePass1})
        working->reset();
    record.ClearEffectImages();
    record.m_pSourceImage.reset();
}
} // namespace

// ---- Settings around the scan ----

QuickShownSettings CQuickPage::ShownSettings() const
{
    // Without a summary the defaults go back, with -1 for each effect. TakeSummarySettings and
    // RestoreSettings test m_pSummary themselves, so they never act on those defaults.
    QuickShownSettings shown;
    if (!m_pSummary)
        return shown;
    shown.calibrateDisplay = m_pSummary->m_CalibrateDisplay;
    shown.imageCount = m_pSummary->m_ImageCount;
    shown.imageType = m_pSummary->m_ImageType;
    shown.scanProcess = m_pSummary->m_ScanProcess;
    shown.outputColor = m_pSummary->m_OutputColor;
    shown.resolution = m_pSummary->m_Resolution;
    for (const EffectInfo& effect : EffectTable)
        if (effect.effectId != FX_REDEYE)
            shown.effectOn[effect.effectId] = m_pSummary->m_EffectOn[effect.effectId];
    return shown;
}

void CQuickPage::TakeSummarySettings()
{
    CScanController& c = Controller();
    // Save has to come before ApplyQuickSettings, which writes over the same controller values.
    // Without a summary the values are saved and left as they are. OnWizardNext skips this method
    // inside a cycle, so values kept earlier are not replaced.
    m_Saved.Save(c, ScanLib::ColorManagerAvailable(1));
    if (!m_pSummary)
        return;
    ApplyQuickSettings(c, ShownSettings());
}

void CQuickPage::RestoreSettings()
{
    CScanController& c = Controller();
    if (!m_pSummary)
    {
        m_Saved.Restore(c, nullptr);
        return;
    }
    const QuickShownSettings shown = ShownSettings();
    m_Saved.Restore(c, &shown);
}

// ---- Next ----

LRESULT CQuickPage::OnWizardNext()
{
    // The answer -1 keeps the wizard on this page, both after a failure and after a scan that was
    // started. New images are delivered by way of OnAllScansDone.
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    if (!sheet || !m_pSummary)
    {
        c.CloseStatusDialog();
        return -1;
    }
    if (IsBusy())
        return -1;
    // The scan pumps messages: a second Next meanwhile would start another scan inside this one.
    CPageBusy busy(this);
    if (sheet->GetActivePage() != this)
        sheet->SetActivePage(this);
    if (!sheet->m_bInCycle)
        TakeSummarySettings();
    c.m_bYesToAll = 0;

    // In a scan-again cycle the images may be here already; a preview alone sets the scan-done flag too.
    const bool imagesHere = sheet->m_bInCycle && c.m_bScanDone && c.HasCurrentImage();
    const BOOL multiple = c.HasMultipleImages();
    // A scan is due only without the scanner's own dialog and with no image waiting from the
    // cycle. In multiple-image mode the old records are thrown away first; otherwise the current
    // record is kept and refilled.
    if (!c.m_UIState && !imagesHere)
    {
        if (multiple)
        {
            CQuestionOK question(LoadStringTemp(IDS_RESCAN_FRAME), this);
            question.DoModal();
            // A scan that failed before (a jammed or empty feeder) left no record whose crop could be kept.
            CScanExpert* record = c.GetCurrentExpert();
            if (c.m_bSavePrescan && record)
                c.SavePrescan();
            // The crop on the preview is turned into a frame on the scanner bed while the record
            // still exists, because the record does the conversion. If it cannot be done,
            // m_ScanFrame keeps its former value and frame its defaults.
            BedFrame frame;
            CXorView* view = GetView();
            if (m_bPreviewReady && record && view)
            {
                const CRect crop(*view->GetCropRect());
                if (record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, frame.left, frame.top,
                                             frame.right, frame.bottom))
                    c.m_ScanFrame = frame;
            }
            c.m_ExpertCount = 0;
            c.m_CurrentExpert = 0;
            // The records end here, so the record pointer must not be used below.
            c.FreeExperts();
            c.m_ScanMode = SCANMODE_FINAL;
            if (c.IsCancelled())
            {
                c.CloseStatusDialog();
                return -1;
            }
            c.AcquireFinal(&frame);
        }
        else
        {
            CScanExpert* record = c.GetCurrentExpert();
            // A record is added only when the list is empty, and counted only when it could be
            // made: a count of 0 becomes 1, while a failed AddExpert leaves it alone and ends in
            // the return below.
            if (!record && !c.m_pExperts && (record = c.AddExpert()) != nullptr)
                ++c.m_ExpertCount;
            if (!record)
            {
                c.CloseStatusDialog();
                return -1;
            }
            // The view's crop goes into the record and the preview rectangle before
            // DropScannedImages takes away the image it was drawn on.
            if (CXorView* view = GetView())
            {
                const CRect crop(*view->GetCropRect());
                record->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
            }
            StoreCropAsPreviewRect();
            DropScannedImages(c, *record);
            c.m_ScanMode = SCANMODE_FINAL;
            // Clears a cancel left from an earlier scan, so that the test after AcquireFinal
            // answers for this scan alone.
            c.SetCancel(0);
            if (c.m_bSavePrescan)
                c.SavePrescan();
            c.AcquireFinal(nullptr);
        }
        if (c.IsCancelled())
            c.CloseStatusDialog();
        return -1;
    }

    // The scanner's own dialog, or a cycle whose images are here: deliver them.
    if (c.m_UIState && c.m_bAskOverwrite && multiple && c.m_ExpertCount > 1 && c.m_bStandalone)
        c.SaveAllImages();
    c.OpenStatusDialog(LoadStringTemp(IDS_DELIVERING));
    // The index moves on only after a delivery that worked and was not cancelled, so a failed
    // image stays the current one.
    if (c.DeliverCurrentImage() && !IsCancelled(c))
    {
        c.m_CurrentExpert += 1;
        return sheet->GetRemainingScanCount() == 0 ? AskQuickFinish() : DeliverAndAskNext();
    }
    c.CloseStatusDialog();
    return -1;
}

// ---- Arrivals ----

LRESULT CQuickPage::OnAllScansDone(WPARAM, LPARAM)
{
    CScanController& c = Controller();
    // An answer of -1 switches drawing on and closes the status dialog at the end.
    // DeliverArrivedImages answers 0 after its own finish question, because PrepareScanAgain may
    // have switched drawing off and it must stay off until the next preview.
    LRESULT result = -1;
    switch (c.m_ScanMode)
    {
    case SCANMODE_PREVIEW:
        result = ShowArrivedPreview();
        break;
    case SCANMODE_FINAL:
        result = DeliverArrivedImages();
        break;
    case SCANMODE_QUICK_UI:
        c.CloseStatusDialog();
        c.RebuildCurrentImage();
        QVX_ASSERT(m_pSummary);
        if (m_pSummary)
        {
            m_pSummary->InitFromController();
            m_pSummary->RefreshRows();
            m_pSummary->Invalidate();
        }
        ShowNextImage();
        break;
    default:
        break;
    }
    if (result == -1)
    {
        EnableImageDrawing(TRUE);
        c.CloseStatusDialog();
    }
    return result;
}

LRESULT CQuickPage::ShowArrivedPreview()
{
    CScanController& c = Controller();
    CScanExpert* record = c.GetCurrentExpert();
    CXorView* view = GetView();
    if (!record || !view)
        return -1;
    // m_bPrescanPending marks the preview of a scan-again round. Such a preview takes over the
    // frame left in m_PreviewRect by the scan before it, so the user's crop carries on; a new
    // preview outside the cycle gets a fresh crop.
    if (!c.m_bPrescanPending)
    {
        if (IsCancelled(c) || !record->GetImage())
            return -1;
        c.CloseStatusDialog();
        // A stored preview keeps its own crop; a new one is cropped to the document found on it.
        if (!c.m_bStoredPreview && !record->AutoCrop())
            CropFromPreviewRect(c, *record);
        StoreCropAsPreviewRect();
    }
    else
    {
        if (!record->GetImage())
            return -1;
        CropFromPreviewRect(c, *record);
        StoreCropAsPreviewRect();
        // The flag holds for one preview. Left set, later previews would skip AutoCrop and keep
        // the old frame.
        c.m_bPrescanPending = 0;
    }
    view->SetImage(record->GetImage(), this, 0, FALSE);
    SetViewCropFromRecord();
    if (m_pSummary && m_pSummary->GetSafeHwnd())
    {
        const PreviewRectInches& rect = c.m_PreviewRect;
        m_pSummary->OnCropChanged(rect.left, rect.top, rect.right, rect.bottom);
    }
    view->EnableImageDrawing(TRUE);
    // The crop is read back from the view, so that the record and m_PreviewRect end up with the
    // rectangle the view really holds.
    const CRect crop(*view->GetCropRect());
    record->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
    StoreCropAsPreviewRect();
    PhysicalCropRect physical{c.m_PreviewRect.left, c.m_PreviewRect.top, c.m_PreviewRect.right, c.m_PreviewRect.bottom,
                              0};
    // The handler gets the address of a local variable, so it is called directly: a posted message
    // would arrive when physical is gone.
    OnUpdateCrop(0, reinterpret_cast<LPARAM>(&physical));
    if (c.HasMultipleImages() && m_pSummary)
        m_pSummary->ApplyPaperSize();
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return -1;
}

LRESULT CQuickPage::DeliverArrivedImages()
{
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    if (IsCancelled(c) || !sheet)
        return -1;
    // The delivery and its questions pump messages: closing the sheet meanwhile would end the run under it.
    CPageBusy busy(this);
    QVX_ASSERT(m_pSummary);
    if (m_pSummary)
    {
        m_pSummary->RefreshRows();
        m_pSummary->Invalidate();
    }
    c.OpenStatusDialog(LoadStringTemp(IDS_DELIVERING));
    if (!c.HasMultipleImages())
    {
        if (!c.DeliverCurrentImage())
            return -1;
        c.m_CurrentExpert += 1;
    }
    else
    {
        c.m_bDeliveringAll = 1;
        if (IsCancelled(c))
            return -1;
        if (c.m_ExpertCount > 1 && c.m_bStandalone)
            c.SaveAllImages();
        if (!c.DeliverCurrentImage() || IsCancelled(c))
            return -1;
        c.m_CurrentExpert += 1;
        if (sheet->GetRemainingScanCount() > 0)
            return DeliverAndAskNext();
    }
    if (IsCancelled(c))
        return -1;
    if (c.m_UIState && sheet->GetRemainingScanCount() > 0)
        return DeliverAndAskNext();

    RestoreSettings();
    c.CloseStatusDialog();
    sheet->m_nCycleStartPage = PAGE_WELCOME;
    CQuestionQuickFinish question(this);
    if (question.DoModal() != IDOK)
    {
        EnableImageDrawing(TRUE);
        c.CloseStatusDialog();
        return 0;
    }
    if (c.m_RemainingSetting == REMAINING_FINISH)
    {
        c.m_ScanMode = SCANMODE_QUICK_DONE;
        // Posted and not called: OnWizardFinishMessage frees the records and may close the sheet,
        // which has to wait until this handler and its CPageBusy are finished.
        PostMessage(g_msgWizardFinish, 0, 0);
        return 0;
    }
    TakeScanAgainChoice(sheet, PAGE_QUICK);
    c.m_bAskOverwrite = 1;
    PrepareScanAgain();
    PostMessage(g_msgWizardNext, 0, 0);
    return 0;
}

void CQuickPage::PrepareScanAgain()
{
    CScanController& c = Controller();
    if (CXorView* view = GetView())
        view->SetToolFlags(XVT_CROP_TRACKER | XVT_ZOOM_PAN, FALSE);
    if (CScanView* scanView = GetScanView())
        scanView->m_bShowTracker = TRUE;
    c.m_bScanDone = 0;
    c.m_ExpertCount = 0;
    c.m_CurrentExpert = 0;
    // The view keeps showing the freed record's preview until the next one arrives: it must not draw it.
    EnableImageDrawing(FALSE);
    c.FreeExperts();
    // Without the scanner's own dialog the next round starts with a preview, and the pending flag
    // makes it keep the present frame. With that dialog the mode is left as it is.
    if (!c.m_UIState)
    {
        c.m_ScanMode = SCANMODE_PREVIEW;
        c.m_bPrescanPending = 1;
    }
}

void CQuickPage::ShowNextImage()
{
    CScanController& c = Controller();
    CScanExpert* record = c.GetCurrentExpert();
    if (!record)
        return;
    // The working image of the next scan exists only once it is rebuilt.
    c.RebuildCurrentImage();
    if (!c.m_UIState)
        record->SetImage(record->m_pWorking ? DuplicateImageAndPalette(record->m_pWorking.get()) : nullptr);
    CXorView* view = GetView();
    if (view)
        view->SetToolFlags(XVT_ZOOM_PAN, FALSE);
    if (CScanView* scanView = GetScanView())
        scanView->m_bShowTracker = FALSE;
    // The casts drop any part of a pixel, so 2549.6 would become 2549. The crop then covers the
    // whole scan, and the record gets it even when there is no view.
    const int width = static_cast<int>(*record->GetScanWidth());
    const int height = static_cast<int>(*record->GetScanHeight());
    record->SetCropRect(0, 0, width, height);
    if (!view)
        return;
    view->SetCropRect(0, 0, width, height);
    // The view never owns what it shows: with the scanner's own dialog the record keeps the copy shown.
    _rimage* shown = record->GetImage();
    if (c.m_UIState)
    {
        record->SetImage(record->m_pWorking ? DuplicateImageAndPalette(record->m_pWorking.get()) : nullptr);
        shown = record->GetImage();
    }
    view->SetImage(shown, this, 0, FALSE);
    view->EnableImageDrawing(TRUE);
    view->RefreshPreview();
}

// ---- Questions ----

LRESULT CQuickPage::DeliverAndAskNext()
{
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
        return -1;
    c.CloseStatusDialog();
    if (!c.m_bSameSettingsNext)
    {
        CString text;
        text.Format(LoadStringTemp(IDS_DELIVER_REMAINING), sheet->GetRemainingScanCount());
        CQuestionYesAll question(text, FALSE, this);
        if (question.DoModal() != IDYES)
        {
            // The next images go through the full wizard pages.
            ShowNextImage();
            // Inside a cycle a later Next on this page skips TakeSummarySettings and, while the
            // scan-done flag and a current image are there, delivers that image instead of
            // scanning again.
            sheet->m_bInCycle = 1;
            c.CloseStatusDialog();
            if (CWnd* preview = GetDlgItem(IDC_QUICK_PRESCAN))
                preview->EnableWindow(FALSE);
            // The base class's version is called by name: this class's own OnWizardNext would
            // start a delivery here.
            return CScanPropertyPage::OnWizardNext();
        }
    }
    c.OpenStatusDialog(LoadStringTemp(IDS_DELIVERING));
    // The tests run from left to right. With 0 images left DeliverAll is not called, and the last
    // test catches a cancel that came during the delivery.
    if (IsCancelled(c) || (sheet->GetRemainingScanCount() > 0 && !c.DeliverAll()) || IsCancelled(c))
    {
        c.CloseStatusDialog();
        return -1;
    }
    return AskQuickFinish();
}

LRESULT CQuickPage::AskQuickFinish()
{
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    CXorView* view = GetView();
    if (!sheet || !view)
        return -1;
    c.CloseStatusDialog();
    // Settings and cycle flag are put back before the question. If it is dismissed, the records
    // stay in place and another Next starts as a fresh run that takes the summary's settings
    // again.
    RestoreSettings();
    sheet->m_bInCycle = 0;
    sheet->m_nCycleStartPage = PAGE_WELCOME;
    // Finish ends the run: the view stops drawing before the records it shows are freed.
    auto finishRun = [&] {
        view->EnableImageDrawing(FALSE);
        c.FreeExperts();
        c.m_ExpertCount = 0;
        c.m_CurrentExpert = 0;
        return CScanPropertyPage::OnWizardFinish();
    };
    CQuestionQuickFinish question(this);
    if (question.DoModal() != IDOK)
        return -1;
    if (c.m_RemainingSetting == REMAINING_FINISH)
        return finishRun();
    TakeScanAgainChoice(sheet, PAGE_QUICK);
    c.m_bAskOverwrite = 1;
    view->SetToolFlags(XVT_CROP_TRACKER | XVT_ZOOM_PAN, TRUE);
    if (CScanView* scanView = GetScanView())
        scanView->m_bShowTracker = TRUE;
    c.m_bScanDone = 0;
    if (c.m_UIState)
    {
        c.SetCancel(0);
        // Runs until one acquisition works or the answer changes. A success leaves the setting at
        // REMAINING_SAME_SETTINGS, so the test after the loop fails and -1 is returned. Start over
        // ends the loop, or never enters it, and passes that test.
        while (c.m_RemainingSetting == REMAINING_SAME_SETTINGS)
        {
            sheet->m_bInCycle = 1;
            sheet->SetButtonsForPage(PAGE_QUICK);
            if (c.AcquireWithSourceUI())
                break;
            // The scanner's dialog failed or was cancelled: ask again and go on by the new answer.
            CQuestionQuickFinish again(this);
            if (again.DoModal() != IDOK)
                return -1;
            if (c.m_RemainingSetting == REMAINING_FINISH)
                return finishRun();
            TakeScanAgainChoice(sheet, PAGE_QUICK);
        }
        if (c.m_RemainingSetting == REMAINING_START_OVER)
        {
            c.FreeExperts();
            c.m_ExpertCount = 0;
            c.m_CurrentExpert = 0;
            sheet->m_bInCycle = 0;
            sheet->GoForward();
        }
        return -1;
    }
    EnableImageDrawing(FALSE);
    c.FreeExperts();
    c.m_ExpertCount = 0;
    c.m_CurrentExpert = 0;
    c.m_ScanMode = SCANMODE_PREVIEW;
    if (CWnd* preview = GetDlgItem(IDC_QUICK_PRESCAN))
        preview->EnableWindow(TRUE);
    sheet->m_bInCycle = c.m_RemainingSetting == REMAINING_START_OVER ? 0 : 1;
    PostMessage(g_msgWizardNext, 0, 0);
    return -1;
}

// ---- Messages the page posts to itself ----

LRESULT CQuickPage::OnWizardNextMessage(WPARAM, LPARAM)
{
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
        return 1;
    c.m_ExpertCount = 0;
    c.m_CurrentExpert = 0;
    // The index is already 0, so this looks for the first record. With the scanner's own dialog
    // the list is freed; otherwise the record object is kept and only emptied.
    if (CScanExpert* record = c.GetCurrentExpert())
    {
        if (c.m_UIState)
            c.FreeExperts();
        else
            record->ClearAll();
    }
    if (c.m_RemainingSetting == REMAINING_START_OVER)
    {
        sheet->m_bInCycle = 0;
        sheet->GoForward();
        return 1;
    }
    sheet->m_bInCycle = 1;
    if (c.m_UIState)
    {
        c.SetCancel(0);
        c.AcquireWithSourceUI();
        return 1;
    }
    // The flag has to be set before LoadPreview, because ShowArrivedPreview reads it to keep the
    // former frame.
    c.m_bPrescanPending = 1;
    sheet->GoForward();
    LoadPreview();
    return 1;
}

LRESULT CQuickPage::OnWizardFinishMessage(WPARAM, LPARAM)
{
    CScanController& c = Controller();
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
        return -1;
    EnableImageDrawing(FALSE);
    c.FreeExperts();
    c.m_ExpertCount = 0;
    c.m_CurrentExpert = 0;
    // Start over moves the wizard on. Any other answer closes the sheet by a posted message, so
    // that this handler has returned before the window goes.
    if (c.m_RemainingSetting == REMAINING_START_OVER)
        sheet->GoForward();
    else
        sheet->PostMessage(WM_CLOSE, 0, 0);
    return 1;
}

LRESULT CQuickPage::OnProceedWithNextScan(WPARAM, LPARAM)
{
    CScanController& c = Controller();
    if (GetScanSheet() && !c.m_UIState)
    {
        c.SetCancel(0);
        if (c.m_bSavePrescan)
            c.SavePrescan();
        c.AcquireFinal(nullptr);
    }
    return 0;
}

void CQuickPage::OnPreviewScan()
{
    CScanController& c = Controller();
    if (c.m_UIState || !m_pFrame)
        return;
    // Cleared first and set again only after a preview that worked: in multiple-image mode
    // OnWizardNext turns the view's crop into a bed frame only while this is set.
    m_bPreviewReady = 0;
    c.m_ScanMode = SCANMODE_PREVIEW;
    if (CXorView* view = GetView())
    {
        view->EnableImageDrawing(FALSE);
        view->DiscardSavedRegion();
    }
    if (c.AcquirePreview())
    {
        m_bPreviewReady = 1;
        c.StorePrescan(TRUE);
    }
}

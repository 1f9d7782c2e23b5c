// The crop page: straightening, the preview scans and the final scan of a further cycle.
#include "core/qvxscan.h"
#include "foundation/waitcursor.h"
#include "pages/croppg.h"
#include "pages/effects/effectdeskew.h"
#include "pages/effects/skewdetect.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "views/scanframe.h"
#include "views/scanview.h"

namespace
{
// The host measures the skew on a copy of this resolution, as the deskew effect does.
constexpr int kDetectDpi = 30;

// The controller's wait cursor for a scope.
class ControllerWait
{
public:
    explicit ControllerWait(CScanController* controller) : m_pController(controller)
    {
        // The pointer is fixed at construction and tested at both ends, so a begin without a
        // controller has no end either, and the calls stay paired on one object.
        if (m_pController)
            m_pController->BeginWaitCursor();
    }
    ~ControllerWait()
    {
        if (m_pController)
            m_pController->EndWaitCursor();
    }
    // A copy would end the wait cursor a second time for a single begin.
    ControllerWait(const ControllerWait&) = delete;
    ControllerWait& operator=(const ControllerWait&) = delete;

private:
    CScanController* m_pController;
};
} // namespace

// ---- Straightening ----

void CCropPage::OnAutoDeskewClicked()
{
    ToggleAutoDeskew();
}

// Flips the flag and measures the skew only when that switches it on and there is a record and a
// view. Switching off leaves the angle as it stands and just refreshes the controls.
void CCropPage::ToggleAutoDeskew()
{
    UtilWaitCursor wait;
    UpdateData(TRUE);
    m_bAutoDeskew = !m_bAutoDeskew;
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    CScanView* view = GetScanView();
    if (m_bAutoDeskew && record && view)
    {
        // GetCroppedImage works from the record's crop, so the rectangle now on the view has to
        // reach the record first.
        TakeCropFromView();
        if (ImagePtr cropped = record->GetCroppedImage())
        {
            // The host's detector on the part to be scanned; it takes the copy over.
            ImagePtr working = ReduceResolution(*cropped, kDetectDpi);
            // When no reduced copy can be made, the cropped image itself is measured. The result
            // comes back through the controller's fields, which ShowDetectedAngle reads next.
            DetectSkewHost(*controller, working ? std::move(working) : std::move(cropped));
            ShowDetectedAngle();
        }
    }
    UpdateControlStates();
}

// The host's measurement wins, then the controller's automatic one. When neither succeeded, the
// axis is set for a detected skew of 0 instead of keeping an older angle.
void CCropPage::ShowDetectedAngle()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    int detected = 0;
    if (controller->m_bHostDeskewOk)
        detected = controller->m_HostDeskewAngle;
    else if (controller->m_bAutoDeskewOk)
        detected = controller->m_AutoDeskewAngle;
    m_AxisAngle = AxisOfDetectedSkew(detected);
    // The box is filled before OnAngleEdit runs, so whatever that handler reads from it is already
    // the new angle.
    SetBox(IDC_CROP_ANGLE, AxisOfAngleBox(m_AxisAngle));
    OnAngleEdit();
}

// ---- Previews and scans ----

void CCropPage::RequestPrescan()
{
    CScanController* controller = CScanController::Get();
    if (!controller || IsBusy())
        return;
    // The preview and its notice pump messages: the sheet must not close, nor another scan start, meanwhile.
    CPageBusy busy(this);
    controller->m_ScanMode = SCANMODE_PREVIEW;
    if (!GetScanSheet() || !controller->AcquirePreview())
        return;
    m_bPreviewReady = 1;
    // The mode is tested again because messages handled during the acquisition may have changed
    // it; a prescan is stored only if this is still a preview.
    if (!controller->m_UIState && controller->m_ScanMode == SCANMODE_PREVIEW)
        controller->StorePrescan(TRUE);
}

// One crop is kept in two forms, pixels in the record and inches in the controller, and this
// brings both up to date from the view. CropFromPreviewRect goes the other way.
void CCropPage::TakeCropFromView()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    CScanView* view = GetScanView();
    if (!record || !view)
        return;
    const CRect crop(*view->GetCropRect());
    record->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
    // The conversion writes to locals, so a failed one leaves the controller's rectangle as it
    // was, although the record already has the new pixels.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    if (record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, left, top, right, bottom))
    {
        controller->m_PreviewRect.left = left;
        controller->m_PreviewRect.top = top;
        controller->m_PreviewRect.right = right;
        controller->m_PreviewRect.bottom = bottom;
    }
}

void CCropPage::CropFromPreviewRect()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    _rimage* image = record ? record->GetImage() : nullptr;
    // An image implies both a record and a controller, so neither is tested again below.
    if (!image)
        return;
    const PreviewRectInches& inches = controller->m_PreviewRect;
    CRect pixels(0, 0, 0, 0);
    record->InchRectToPixels(inches.left, inches.top, inches.right, inches.bottom, pixels);
    // The rectangle starts empty, so inches that convert to nothing also end here: on an 850 x
    // 1170 preview the crop becomes (0, 0, 850, 1170).
    if (pixels.Width() < 1 || pixels.Height() < 1)
        pixels.SetRect(0, 0, image->width, image->height);
    record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
}

// Runs when scans have arrived. A preview is put on the view with its crop; a final scan started
// by Next here moves the sheet on; any other final scan only refreshes the controls.
LRESULT CCropPage::OnAllScansDone(WPARAM, LPARAM)
{
    CScanController* controller = CScanController::Get();
    ControllerWait wait(controller);
    CScanView* view = GetScanView();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    // A record exists only with a controller, so the cancel tests at the end may dereference it.
    if (!view || !record || controller->m_bCancel || controller->IsCancelled())
    {
        m_bPreviewReady = 0;
        return 0;
    }
    if (controller->m_ScanMode != SCANMODE_FINAL)
    {
        if (!controller->m_bPrescanPending)
        {
            // A real preview: straightening starts again, and the crop is found anew.
            m_bAutoDeskew = 1;
            controller->m_RotationAngle = 0;
            m_AxisAngle = 0;
            SetBox(IDC_CROP_ANGLE, 0);
            if (!record->GetImage())
            {
                m_bPreviewReady = 0;
                return 0;
            }
            // A stored preview keeps the crop its record already has. For others the controller's
            // rectangle is used only when AutoCrop finds nothing.
            if (!controller->m_bStoredPreview && !record->AutoCrop())
                CropFromPreviewRect();
        }
        else
        {
            if (!record->GetImage())
            {
                m_bPreviewReady = 0;
                return 0;
            }
            // With a prescan pending the angle and the rectangle in inches are kept, and the crop
            // is only worked out again in the new image's pixels. Clearing the flag makes the next
            // preview count as a real one.
            CropFromPreviewRect();
            controller->m_bPrescanPending = 0;
        }
        // The crop is copied before the view gets the new image and is set again after the fit,
        // since it has to apply to that image.
        const CRect crop = record->GetCropRect();
        view->SetImage(record->GetImage(), this, 0, FALSE);
        if (m_pFrame)
            m_pFrame->FitViewToPage();
        view->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
        TakeCropFromView();
        PhysicalCropRect physical = view->ImageRectToPhysicalRect(crop);
        // Passing the address of a local is possible because the handler is called directly; a
        // posted message would arrive after it is gone.
        OnUpdateCrop(0, reinterpret_cast<LPARAM>(&physical));

        m_bRedrawAxis = 0;
        view->SetToolFlags(XVT_CROP_TRACKER | XVT_ZOOM_PAN, FALSE);
        m_bRedrawAxis = 1;
        if (controller->HasMultipleImages())
            OnPaperSizeChanged();
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    else if (m_bLeaving)
    {
        TakeCropFromView();
        // Posted, not called, so the sheet moves on only after this handler has returned.
        // OnWizardFinishMessage does the move.
        PostMessage(g_msgWizardFinish, 0, 0);
    }
    UpdateControlStates();
    return 0;
}

LRESULT CCropPage::OnWizardFinishMessage(WPARAM, LPARAM)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return 1;
    // The record count is taken afresh and the first record made current before the sheet goes
    // forward; a missing list counts as 0.
    controller->m_ExpertCount = controller->m_pExperts ? static_cast<int>(controller->m_pExperts->GetCount()) : 0;
    controller->m_CurrentExpert = 0;
    if (CScanSheet* sheet = GetScanSheet())
        sheet->GoForward();
    return 1;
}

// The sheet stays where it is when OnWizardNext returns -1, so the handler can end with this call.
LRESULT CCropPage::StayOnPage()
{
    if (CScanController* controller = CScanController::Get())
        controller->CloseStatusDialog();
    return -1;
}

// Needs a controller, which OnWizardNext has checked. Only the working image is dropped here;
// OnWizardNext drops the source image later, once the paths that stay on the page without scanning
// are behind it.
void CCropPage::PrepareForFinalScan()
{
    CScanController* controller = CScanController::Get();
    controller->NotifyExperts();
    CScanExpert* record = controller->GetCurrentExpert();
    if (!record)
        return;
    record->m_pWorking.reset();
}

LRESULT CCropPage::OnWizardNext()
{
    if (IsBusy())
        return -1;
    CScanController* controller = CScanController::Get();
    if (!controller)
        return -1;
    // With the scan done and m_UIState set there is nothing left to acquire, so the base page
    // moves on at once.
    if (controller->m_bScanDone && controller->m_UIState)
        return CScanPropertyPage::OnWizardNext();
    CPageBusy busy(this);
    m_bLeaving = 1;
    UpdateData(TRUE);
    CScanExpert* record = controller->GetExpert(-1);
    if (!record || !record->GetImage())
        m_bPreviewReady = 0;
    if (!m_bPreviewReady)
    {
        m_bPreviewReady = controller->AcquirePreview();
        if (!m_bPreviewReady)
            return StayOnPage();
    }
    // Fetched again because AcquirePreview may have changed the records since the first look.
    record = controller->GetExpert(-1);
    if (!record)
        return StayOnPage();
    PrepareForFinalScan();
    CScanView* view = GetScanView();
    if (!view)
        return StayOnPage();
    TakeCropFromView();
    if (controller->HasMultipleImages())
    {
        // With several images the crop also goes to the controller's scan frame, in bed units,
        // before RescanFrame can be reached below.
        const CRect crop = record->GetCropRect();
        BedFrame& frame = controller->m_ScanFrame;
        record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, frame.left, frame.top, frame.right,
                                 frame.bottom);
    }
    controller->m_RotationAngle = BoxValue(IDC_CROP_ANGLE);
    controller->m_ExpertCount = controller->m_pExperts ? static_cast<int>(controller->m_pExperts->GetCount()) : 0;
    controller->m_CurrentExpert = 0;

    CScanSheet* sheet = GetScanSheet();
    if (!sheet || !sheet->m_bInCycle || controller->m_RemainingSetting != 0)
    {
        // The return value is computed before locals are destroyed, so without this the base
        // handler would still run with the page marked busy.
        busy.Release();
        return CScanPropertyPage::OnWizardNext();
    }
    // A further cycle with the same settings scans from here, and moves on when the scans arrive.
    if (controller->HasMultipleImages() && !controller->m_UIState)
    {
        // Staying here is not a failure: m_bLeaving remains 1, and OnAllScansDone uses it to move
        // the sheet on.
        controller->RescanFrame();
        return StayOnPage();
    }
    if (controller->m_UIState)
        return StayOnPage();
    // Set before the scan starts, because OnAllScansDone tells a final scan from a preview by this
    // mode.
    controller->m_ScanMode = SCANMODE_FINAL;
    if (controller->IsCancelled())
        return StayOnPage();
    if (controller->m_bSavePrescan)
        controller->SavePrescan();
    // The new scan takes this record's place: with its scanned image still there, the scan would become
    // a second record and the old one would be delivered.
    record->m_pSourceImage.reset();
    if (!controller->AcquireFinal(nullptr))
        return StayOnPage();
    busy.Release();
    return CScanPropertyPage::OnWizardNext();
}

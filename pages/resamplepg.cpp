// The resolution page. The radios and the custom box write the controller's resolution fields at once, so
// that the read-outs and the settings summary follow every change; Next scans (or rescans the feeder's
// sheet) unless the scanner's own dialog has delivered the images already.
#include "pages/resamplepg.h"

#include "core/qvxscan.h"
#include "engine/scanapp.h"
#include "foundation/loadstr.h"
#include "foundation/units.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "uilib/numbox/numbox.h"

#include <cmath>

namespace
{
// One dot per inch is 1000 / 0.0254 dots per kilometre, and the next constant leads back: 300 dpi
// becomes 11811024 after rounding, and 11811024 * 0.0000254 + 0.5 truncates to 300 again.
constexpr double kDotsPerKilometrePerInch = 39370.07874015748;
constexpr double kInchesPerKilometre = 0.0000254;
constexpr int kUnitListFlags = UNITS_FORM_DETAIL | UNITS_IN_COMBO;
constexpr int kCustomMin = 25;
constexpr int kCustomMax = 6000;
constexpr int kTextLimit = 256;
// Scanner types whose own resolution may be chosen for the output.
constexpr bool OffersScannerResolution(int scannerType)
{
    // The -1 that OnInitDialog starts from matches neither type, so an unidentified scanner gets
    // no radio.
    return scannerType == 0 || scannerType == 3;
}

// Null when the page has no such control, which the callers test before they use the box.
WNumbox* CustomBox(CWnd* page)
{
    return WNumbox::FromDlgItem(page, IDC_RESAMPLE_CUSTOM_BOX);
}

CString RadioCaption(UINT prefixId, int dpi)
{
    CString caption;
    caption.Format("%s %d %s", LoadStringTemp(prefixId), dpi, LoadStringTemp(IDS_SUM_DPI));
    return caption;
}
} // namespace

// Rounding to whole dots per inch absorbs the rounding of the stored figure. An image of 2550
// pixels at 11811000 dots per kilometre works out at 299.9994 dpi, is taken as 300 and measures
// exactly 8.5 inches.
double InchesOfPixels(int pixels, int dotsPerKilometre)
{
    const int dpi = static_cast<int>(dotsPerKilometre * kInchesPerKilometre + 0.5);
    return dpi > 0 ? static_cast<double>(pixels) / dpi : 0;
}

// Pixel sizes keep their fraction here and lose it only where they are cast to int: 8.5 by 11
// inches at 300 dpi give 2550 by 3300.
ResampleExtent ExtentAt(double widthInches, double heightInches, double r)
{
    return ResampleExtent{widthInches, heightInches, widthInches * r, heightInches * r};
}

// The casts cut towards zero, so 0.002 inch at 300 dpi (0.6 pixel) counts as nothing, and one such
// side is enough for FALSE.
BOOL HasPixelArea(const ResampleExtent& extent)
{
    return static_cast<int>(extent.pixelWidth) != 0 && static_cast<int>(extent.pixelHeight) != 0;
}

IMPLEMENT_DYNCREATE(CResamplePage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CResamplePage, CScanPropertyPage)
    ON_CBN_SELCHANGE(IDC_RESAMPLE_UNITS, OnUnitChanged)
    ON_BN_CLICKED(IDC_RESAMPLE_CUSTOM, OnResolutionChanged)
    ON_BN_CLICKED(IDC_RESAMPLE_SCANNER, OnResolutionChanged)
    ON_BN_CLICKED(IDC_RESAMPLE_DEVICE, OnResolutionChanged)
    ON_CONTROL(NBN_SPINEND, IDC_RESAMPLE_CUSTOM_BOX, OnResolutionChanged)
    ON_CONTROL(NBN_COMMIT, IDC_RESAMPLE_CUSTOM_BOX, OnResolutionChanged)
END_MESSAGE_MAP()

CResamplePage::CResamplePage() : CScanPropertyPage(IDD_PAGE_RESAMPLE) {}

// Fills the controls from the controller, then runs the same steps as a click on a radio. The base
// call comes first because its data exchange attaches the unit combo.
BOOL CResamplePage::OnInitDialog()
{
    m_bInitialising = 1;
    CScanPropertyPage::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (!GetDlgItem(IDC_RESAMPLE_SCANNER) || !controller)
    {
        m_bInitialising = 0;
        return TRUE;
    }
    // Without a scanner of a known type there is no scanner resolution to offer (or to ask for).
    int scannerType = -1;
    // GetScannerType is asked only when there is a scan manager; the radio also stays hidden while
    // m_UIState is set, whatever the type.
    const BOOL known = controller->m_pScanManager && controller->m_pScanManager->GetScannerType(scannerType);
    const BOOL scannerOffered = !controller->m_UIState && known && OffersScannerResolution(scannerType);
    GetDlgItem(IDC_RESAMPLE_SCANNER)->ShowWindow(scannerOffered ? SW_SHOW : SW_HIDE);

    // The unit has to be selected in the list before UpdateReadouts runs, since that reads the
    // selection back into m_Unit.
    m_Unit = controller->m_DefaultUnits;
    UnitsFillList(m_hWnd, IDC_RESAMPLE_UNITS, m_UnitList, kUnitListFlags);
    UnitsSelectInList(m_hWnd, IDC_RESAMPLE_UNITS, kUnitListFlags, m_Unit);

    if (WNumbox* box = CustomBox(this))
    {
        box->Init(this, NBS_NOUNITMENU, 0, 0, 0, 0);
        box->SetParameters(kCustomMin, kCustomMax, controller->m_CustomResolution.x, nullptr, UNIT_IDENTITY_17, 0, 1,
                           UNIT_IDENTITY_17);
        box->SetPrecision(10000);
    }
    SetDlgItemText(IDC_RESAMPLE_DEVICE, RadioCaption(IDS_RESAMPLE_DEVICE, controller->GetDeviceResolution().x));
    if (WNumbox* box = CustomBox(this))
        box->SetValue(controller->m_CustomResolution.x, UNIT_IDENTITY_17);
    // Goes by the controller's stored preference, so it gives the right state although
    // m_ResolutionChoice is not loaded yet.
    EnableCustomBox();
    if (scannerOffered)
        SetDlgItemText(IDC_RESAMPLE_SCANNER, RadioCaption(IDS_RESAMPLE_SCANNER, controller->GetScanResolution().x));

    // ApplyResolutionChoice writes this member and the custom box back to the controller. Both
    // must hold the stored values by now, or the initial -1 and an unset box would replace them.
    m_ResolutionChoice = controller->m_ResolutionPreference;
    ApplyResolutionChoice();
    UpdateReadouts();
    UpdateData(FALSE);
    m_bInitialising = 0;
    return TRUE;
}

// Runs in both directions. DDX_Radio numbers the buttons of the group from 0 in tab order, so that
// order in the dialog template must match ResolutionChoice.
void CResamplePage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESAMPLE_UNITS, m_UnitCombo);
    DDX_Text(pDX, IDC_RESAMPLE_MEMORY, m_MemoryText);
    DDV_MaxChars(pDX, m_MemoryText, kTextLimit);
    DDX_Text(pDX, IDC_RESAMPLE_HEIGHT, m_HeightText);
    DDV_MaxChars(pDX, m_HeightText, kTextLimit);
    DDX_Text(pDX, IDC_RESAMPLE_WIDTH, m_WidthText);
    DDV_MaxChars(pDX, m_WidthText, kTextLimit);
    DDX_Radio(pDX, IDC_RESAMPLE_DEVICE, m_ResolutionChoice);
    DDX_Text(pDX, IDC_RESAMPLE_PIXELS, m_PixelText);
    DDV_MaxChars(pDX, m_PixelText, kTextLimit);
}

// Stores the custom value whichever radio is chosen, so a number typed earlier is still there when
// the user returns to the custom radio.
void CResamplePage::ApplyResolutionChoice()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    WNumbox* box = CustomBox(this);
    // Only whole dots per inch are kept: 300.7 in the box is stored as 300 for both directions.
    // Without the box the stored value stays.
    const int custom =
        box ? static_cast<int>(std::trunc(box->GetValue(UNIT_IDENTITY_17))) : controller->m_CustomResolution.x;
    controller->m_ResolutionPreference = m_ResolutionChoice;
    controller->m_CustomResolution = ScanResolution{custom, custom};
    switch (controller->m_ResolutionPreference)
    {
    case RESOLUTION_DEVICE:
        controller->m_OutputResolution = controller->GetDeviceResolution();
        break;
    case RESOLUTION_CUSTOM:
        controller->m_OutputResolution = controller->m_CustomResolution;
        break;
    case RESOLUTION_SCANNER:
        controller->m_OutputResolution = controller->GetScanResolution();
        break;
    // With no radio selected (-1) the output resolution stays as it was.
    default:
        break;
    }
}

// Returns FALSE without a current record and then leaves both arguments untouched. An image
// already scanned is measured itself; before that, the crop rectangle is converted from preview to
// bed coordinates.
BOOL CResamplePage::GetExtentInches(double& width, double& height)
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetCurrentExpert() : nullptr;
    if (!record)
        return FALSE;
    if (controller->HasCurrentImage() && record->m_pSourceImage)
    {
        const _rimage& image = *record->m_pSourceImage;
        width = InchesOfPixels(image.width, image.xRes);
        height = InchesOfPixels(image.height, image.xRes);
        return TRUE;
    }
    const CRect crop = record->GetCropRect();
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, left, top, right, bottom);
    width = right - left;
    height = bottom - top;
    return TRUE;
}

// Fills only the text members; the caller moves them to the controls with UpdateData(FALSE). The
// resolution comes from the controller, so ApplyResolutionChoice must run before this when the
// choice has changed.
void CResamplePage::UpdateReadouts()
{
    CScanController* controller = CScanController::Get();
    double width = 0;
    double height = 0;
    // This also covers a missing controller, for which GetExtentInches returns FALSE; the lines
    // below use the pointer unchecked. The old texts then stay.
    if (!GetExtentInches(width, height))
        return;
    const double r = controller->GetTargetResolution().x;
    m_Unit = UnitsGetSelected(m_hWnd, IDC_RESAMPLE_UNITS, m_UnitList, kUnitListFlags);
    const double dotsPerKilometre = std::floor(r * kDotsPerKilometrePerInch + 0.5);
    m_WidthText.Format("%2.2f", UnitsConvert(m_Unit, UNIT_INCH, dotsPerKilometre, width));
    m_HeightText.Format("%2.2f", UnitsConvert(m_Unit, UNIT_INCH, dotsPerKilometre, height));
    const ResampleExtent extent = ExtentAt(width, height, r);
    // Nothing to measure below one pixel: the controller would report the empty size as a fault.
    double kilobytes =
        HasPixelArea(extent) ? controller->GetImageByteSize(extent.pixelWidth, extent.pixelHeight, 0) / 1024 : 0;
    // Written as a negation so that zero, a negative size and a NaN all end up as 1.0.
    if (!(kilobytes > 0))
        kilobytes = 1.0;
    m_MemoryText.Format("%2.1f %s", kilobytes, LoadStringTemp(IDS_SUM_KILOBYTES));
    // The casts cut off a partial pixel just as HasPixelArea does, so 2549.9 is shown as 2549.
    m_PixelText.Format(LoadStringTemp(IDS_RESAMPLE_PIXELS), static_cast<int>(extent.pixelWidth),
                       static_cast<int>(extent.pixelHeight));
}

// Reads the preference from the controller, not from the radio, and so belongs after
// ApplyResolutionChoice.
void CResamplePage::EnableCustomBox()
{
    CScanController* controller = CScanController::Get();
    if (WNumbox* box = CustomBox(this))
        box->EnableAll(controller && controller->m_ResolutionPreference == RESOLUTION_CUSTOM);
}

// Changes only how the extent is displayed. The unit is also kept in the controller, from where
// OnInitDialog selects it when the page is created again.
void CResamplePage::OnUnitChanged()
{
    UpdateReadouts();
    if (CScanController* controller = CScanController::Get())
        controller->m_DefaultUnits = UnitsGetSelected(m_hWnd, IDC_RESAMPLE_UNITS, m_UnitList, kUnitListFlags);
    UpdateData(FALSE);
}

// The order matters: fetch the radio, store the choice, compute the texts from the stored values,
// show them. Without the first step the previous choice would be applied again.
void CResamplePage::OnResolutionChanged()
{
    UpdateData(TRUE);
    ApplyResolutionChoice();
    UpdateReadouts();
    UpdateData(FALSE);
    EnableCustomBox();
}

// Needs a controller, which OnWizardNext has checked.
void CResamplePage::PrepareForNewScan()
{
    CScanController* controller = CScanController::Get();
    controller->NotifyExperts();
    if (CScanExpert* record = controller->GetCurrentExpert())
    {
        for (ImagePtr* working :
             {&record->m_pWorking, &record->m_pWorkingNext, &record->m_pBeforePass0, &record->m_pBeforePass1})
            working->reset();
        record->ClearEffectImages();
        // The wizard scans again: the new scan takes this record's place rather than joining it as a second
        // one. The preview and the crop rectangle stay for the next visit of the crop page.
        if (!controller->m_UIState)
            record->m_pSourceImage.reset();
    }
    // The count is taken anew from the record list, 0 without one, and the first record becomes
    // current.
    controller->m_ExpertCount = controller->m_pExperts ? static_cast<int>(controller->m_pExperts->GetCount()) : 0;
    controller->m_CurrentExpert = 0;
}

// A call can succeed although the user cancelled during it, so m_bCancel is tested after either
// kind of scan.
BOOL CResamplePage::ScanAgain()
{
    CScanController* controller = CScanController::Get();
    if (controller->HasMultipleImages() && !controller->m_UIState)
        return controller->RescanFrame() && !controller->m_bCancel;
    // The mode is set before the acquisition starts.
    controller->m_ScanMode = SCANMODE_FINAL;
    return controller->AcquireFinal(nullptr) && !controller->m_bCancel;
}

// The common way out for a Next that cannot proceed: -1 keeps the wizard on this page. The status
// dialog is closed only after a cancel.
LRESULT CResamplePage::StayAfterCancel()
{
    CScanController* controller = CScanController::Get();
    if (controller && controller->IsCancelled())
        controller->CloseStatusDialog();
    return -1;
}

LRESULT CResamplePage::OnWizardNext()
{
    if (IsBusy())
        return -1;
    CScanController* controller = CScanController::Get();
    if (!GetScanSheet() || !controller)
        return StayAfterCancel();
    {
        // The scan pumps messages: a second Next, a cancel or a close must wait for it.
        CPageBusy busy(this);
        controller->m_bYesToAll = 0;
        // A scan that failed before (a jammed or empty feeder) left no record whose crop could be kept.
        if (!controller->m_UIState && controller->m_bSavePrescan && controller->GetCurrentExpert())
            controller->SavePrescan();
        // The scanner's own dialog has delivered the images already.
        const BOOL delivered = controller->HasCurrentImage() && controller->m_UIState;
        // Images that are already delivered skip the scan but still go through RebuildCurrentImage
        // below.
        if (!delivered)
        {
            // Nothing needs dropping before the first scan of a run.
            if (controller->m_bScanDone)
                PrepareForNewScan();
            // A feeder sheet passes the cancel test below; for it the result of RescanFrame and
            // m_bCancel decide in ScanAgain.
            const BOOL feederSheet = controller->HasMultipleImages() && !controller->m_UIState;
            // Only the scanner's own dialog scans for it, and a cancelled status dialog stops here.
            if (!feederSheet && (controller->m_UIState || controller->IsCancelled()))
                return -1;
            if (!ScanAgain())
                return StayAfterCancel();
        }
        // A cancelled rotation or a failed rebuild leaves no image to go on with.
        if (!controller->RebuildCurrentImage())
            return StayAfterCancel();
    }
    // Must stay outside the block above: the base class returns -1 while the page is busy, so the
    // guard has to be gone before this call.
    return CScanPropertyPage::OnWizardNext();
}

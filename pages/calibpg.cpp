// The destination and colour page. Only the destinations the image type allows are listed, and only the
// colours both the image type and the destination allow are enabled.
#include "pages/calibpg.h"

#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "foundation/winutils.h"
#include "pages/pagepicture.h"
#include "pages/scnsheet.h"

namespace
{
// Fills the destination list from what the image type allows, then picks an output colour that
// fits both the image type and the destination. The controller's m_ImageType, m_ScanProcess and
// m_OutputColor are the shared state: UpdateColorRadios works from them, so a new destination has
// to be stored there before the radios are refreshed. UpdateData then moves m_ColorChoice between
// the page and its radios. Leaving with Next writes both choices back once a printer has been
// found for the destination.
constexpr int kNoColor = OUTPUT_COLOR_COUNT; // no colour is offered
// This has to be a row of the feature table, because OnInitDialog stores it without looking it up
// again.
constexpr int kDefaultImageType = 7;
} // namespace

IMPLEMENT_DYNCREATE(CCalibrationPage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CColorManPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CCalibrationPage, CScanPropertyPage)
    ON_CBN_SELCHANGE(IDC_CALIB_DESTINATION, OnDestinationChanged)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCalibrationPage::CCalibrationPage() : CScanPropertyPage(IDD_PAGE_CALIBRATION) {}

CCalibrationPage::~CCalibrationPage() = default;

// An unknown image type or destination gives a null row and counts as not offered. The colour's
// range is tested before it indexes either table, so -1 and kNoColor are plain refusals.
BOOL CCalibrationPage::IsColorOffered(int imageType, int scanProcess, int color)
{
    const ImageTypeFeature* row = CScanSheet::GetFeatureRow(imageType);
    const ScanProcessInfo* process = CScanSheet::GetScanProcessInfo(scanProcess);
    if (!row || !process || color < 0 || color >= OUTPUT_COLOR_COUNT)
        return FALSE;
    return row->outputColorAllowed[color] && process->outputColorAllowed[color];
}

// With colours 1 and 3 offered, a wanted 3 stays 3, while a wanted 4 falls back to 1, the lowest
// offered. The wanted value may lie outside the range.
int CCalibrationPage::ChooseColor(int imageType, int scanProcess, int wanted)
{
    if (IsColorOffered(imageType, scanProcess, wanted))
        return wanted;
    for (int color = 0; color < OUTPUT_COLOR_COUNT; ++color)
        if (IsColorOffered(imageType, scanProcess, color))
            return color;
    return kNoColor;
}

void CCalibrationPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CALIB_COLOR_FIRST, m_ColorChoice);
    DDX_Control(pDX, IDC_CALIB_DESTINATION, m_DestinationCombo);
}

BOOL CCalibrationPage::OnInitDialog()
{
    CScanPropertyPage::OnInitDialog();
    // The cast gives null when the parent is some other window; the list is then left unfilled.
    m_pSheet = DYNAMIC_DOWNCAST(CScanSheet, GetParent());
    CScanController* controller = CScanController::Get();
    if (!m_pSheet || !controller)
        return TRUE;
    // A stored image type outside the table would index it: take the default kind instead.
    if (!CScanSheet::GetFeatureRow(controller->m_ImageType))
        controller->m_ImageType = kDefaultImageType;
    // The base call normally attaches the combo through DDX_Control; this covers a combo that is
    // still unattached, since the calls below need its window.
    if (!m_DestinationCombo.GetSafeHwnd())
        m_DestinationCombo.SubclassDlgItem(IDC_CALIB_DESTINATION, this);
    m_DestinationCombo.ResetContent();
    for (int process = 0; process < SCAN_PROCESS_COUNT; ++process)
    {
        if (!CScanSheet::IsScanProcessAllowed(controller->m_ImageType, process))
            continue;
        int item = m_DestinationCombo.AddString(LoadStringTemp(IDS_CALIB_DESTINATION_FIRST + process));
        // The list skips refused destinations, so an item's index is not its destination number.
        // The number travels as item data.
        m_DestinationCombo.SetItemData(item, static_cast<DWORD_PTR>(process));
        if (process == controller->m_ScanProcess)
            m_DestinationCombo.SetCurSel(item);
    }
    // An unlisted destination gives way to the first listed one before the colours are worked out for it.
    if (m_DestinationCombo.GetCurSel() < 0 && m_DestinationCombo.GetCount() > 0)
    {
        m_DestinationCombo.SetCurSel(0);
        controller->m_ScanProcess = SelectedDestination();
    }
    m_FirstColorRadio = IDC_CALIB_COLOR_FIRST;
    m_LastColorRadio = IDC_CALIB_COLOR_LAST;
    // This sets m_ColorChoice, which the UpdateData call after it shows in the radios.
    UpdateColorRadios();
    UpdateData(FALSE);
    return TRUE;
}

int CCalibrationPage::SelectedDestination()
{
    int item = m_DestinationCombo.GetCurSel();
    return item < 0 ? -1 : static_cast<int>(m_DestinationCombo.GetItemData(item));
}

// When no item carries the destination, the selection stays as it was.
void CCalibrationPage::SelectDestination(int scanProcess)
{
    for (int item = 0; item < m_DestinationCombo.GetCount(); ++item)
        if (static_cast<int>(m_DestinationCombo.GetItemData(item)) == scanProcess)
            m_DestinationCombo.SetCurSel(item);
}

void CCalibrationPage::UpdateColorRadios()
{
    CScanController* controller = CScanController::Get();
    if (!m_pSheet || !controller)
        return;
    const int imageType = controller->m_ImageType;
    const int process = controller->m_ScanProcess;
    for (int color = 0; color < OUTPUT_COLOR_COUNT; ++color)
        if (CWnd* radio = GetDlgItem(m_FirstColorRadio + color))
            radio->EnableWindow(IsColorOffered(imageType, process, color));
    // Under the default setting the colour follows the image type; a named setting keeps its own.
    int wanted = controller->m_OutputColor;
    const ImageTypeFeature* row = CScanSheet::GetFeatureRow(imageType);
    if (row && controller->m_SettingName == LoadStringTemp(IDS_DEFAULT_SETTING))
        wanted = row->defaultOutputColor;
    // If nothing is offered this becomes kNoColor, which lies past the last colour's radio, and
    // the controller is given the same value.
    m_ColorChoice = ChooseColor(imageType, process, wanted);
    controller->SetOutputColor(m_ColorChoice);
}

void CCalibrationPage::OnDestinationChanged()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    int process = SelectedDestination();
    // A printer destination needs a printer that prints the way it says.
    if (process >= 0 && controller->SelectPrinterByKind(process))
    {
        UpdateData(TRUE);
        // UpdateColorRadios reads the destination from the controller, so it is stored first. In
        // the refused case the controller still holds the old one, and the combo is set back to
        // it.
        controller->m_ScanProcess = process;
        UpdateColorRadios();
        UpdateData(FALSE);
    }
    else
        SelectDestination(controller->m_ScanProcess);
}

LRESULT CCalibrationPage::OnWizardNext()
{
    CScanController* controller = CScanController::Get();
    if (m_pSheet && controller)
    {
        UpdateData(TRUE);
        int process = SelectedDestination();
        // Returning -1 keeps the wizard on this page. The colour and destination are stored after
        // this test, so a refusal leaves both fields alone here.
        if (process < 0 || !controller->SelectPrinterByKind(process))
            return -1;
        controller->SetOutputColor(m_ColorChoice);
        controller->m_ScanProcess = process;
    }
    return CScanPropertyPage::OnWizardNext();
}

void CCalibrationPage::OnPaint()
{
    CPaintDC dc(this);
    DrawPagePicture(this, dc, IDC_CALIB_PICTURE,
                    GetDisplayColorCount() >= 256 ? IDB_CALIB_PICTURE : IDB_CALIB_PICTURE_FEW);
}

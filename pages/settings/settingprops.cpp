// A setting's properties: the settings of the next scan, read from the controller.
#include "pages/settings/settingprops.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "pages/summary/summarytexts.h"
#include "pages/summary/twocolumn.h"
#include "resources/resource.h"

namespace
{
// Shows the controller's current scan settings as label and value rows in an owner-drawn list.
// OnInitDialog sets the order: the base call attaches the list control, FillRows gathers the texts
// into m_Rows, InsertRows puts them in the list, and FitColumns and the title follow only if that
// worked. Later painting reads m_Rows again by item number, so the array and the list must keep
// the same order. The setting's name goes into the title alone and does not select which values
// are shown.
constexpr int kMaxHeaderText = 256;
constexpr COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);
} // namespace

BEGIN_MESSAGE_MAP(CSettingProperties, CDialog)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CSettingProperties::CSettingProperties(const char* settingName, CWnd* pParent)
    : CDialog(IDD_SETTING_PROPERTIES, pParent), m_ShownName(settingName ? settingName : "")
{
}

CSettingProperties::~CSettingProperties() = default;

void CSettingProperties::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROPERTY_LIST, m_PropertyList);
    DDX_Text(pDX, IDC_PROPERTY_HEADER, m_HeaderText);
    // OnInitDialog cuts the title to this same length; a longer one would fail this check when the
    // dialog reads its controls back on OK.
    DDV_MaxChars(pDX, m_HeaderText, kMaxHeaderText);
}

void CSettingProperties::FillRows()
{
    CScanController* controller = CScanController::Get();
    // Without a controller the rows keep what they had, which is empty text on first opening.
    if (!controller)
        return;
    // Nine labels are given for twelve rows; the remaining three are zero and become empty labels,
    // because rows 9 to 11 only continue the effects list of row 8.
    const UINT labels[ROW_COUNT] = {IDS_SUM_SCANNER_SETTING, IDS_SUM_SCANNER_DIALOG, IDS_SUM_IMAGE_TYPE,
                                    IDS_SUM_SCAN_PROCESS,    IDS_SUM_DESTINATION,    IDS_SUM_OUTPUT_COLOR,
                                    IDS_SUM_RESOLUTION,      IDS_SUM_COLOR_MATCHING, IDS_SUM_EFFECTS};
    for (int row = 0; row < ROW_COUNT; row++)
        m_Rows[row].label = labels[row] ? LoadText(labels[row]) : CString();

    m_SettingText = ScannerSettingText();
    m_Rows[0].value = m_SettingText;
    m_Rows[1].value = YesNoText(controller->m_UIState != 0);
    m_Rows[2].value = ImageTypeName(controller->m_ImageType);
    m_Rows[3].value = ScanProcessName(controller->m_ScanProcess);

    // A printer destination shows the chosen printer; with none chosen yet the default printer is the one
    // the scan goes to, and becomes the chosen one.
    if (IsPrinterProcess(controller->m_ScanProcess))
    {
        m_DestinationText = controller->m_Printer;
        if (m_DestinationText.IsEmpty() && controller->GetDefaultPrinter(m_DestinationText))
            controller->SetPrinter(m_DestinationText);
    }
    else
        controller->BuildOutputFileName(m_DestinationText, FALSE);
    m_Rows[4].value = m_DestinationText;

    m_Rows[5].value = OutputColorName(controller->m_OutputColor);
    m_Rows[6].value = ResolutionText(controller->GetTargetResolution().x);
    m_Rows[7].value = YesNoText(ScanLib::ColorManagerAvailable(1) && controller->m_CalibrateDisplay);

    // k runs from 0 to 3 and fills rows 8 to 11, one effect name each; a second effect, for
    // instance, lands in row 9 beside an empty label.
    for (int k = 0; k < ROW_COUNT - 8; k++)
    {
        m_EffectText = ListedEffectName(k, -1);
        m_Rows[8 + k].value = m_EffectText;
    }
    if (m_Rows[8].value.IsEmpty())
        m_Rows[8].value = LoadText(IDS_SUM_NONE);
}

BOOL CSettingProperties::InsertRows()
{
    if (!InsertTwoColumns(m_PropertyList, m_LabelWidth))
        return FALSE;
    // Stops at the first failure; rows already added stay in the list.
    for (const SettingPropertyRow& row : m_Rows)
        if (!AppendLabelValueRow(m_PropertyList, row.label, row.value))
            return FALSE;
    return TRUE;
}

void CSettingProperties::FitColumns()
{
    FitTwoColumns(m_PropertyList, m_Rows, ROW_COUNT, m_LabelWidth, m_ValueWidth);
}

BOOL CSettingProperties::OnInitDialog()
{
    // Must come first: its data exchange attaches m_PropertyList, which InsertRows needs.
    CDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    // Starting widths of half the window each; InsertRows uses the label width before FitColumns
    // runs.
    m_LabelWidth = window.Width() / 2;
    m_ValueWidth = window.Width() / 2;
    FillRows();
    if (InsertRows())
    {
        FitColumns();
        CString format;
        LoadResString(format, IDS_SETTING_PROPERTIES_TITLE);
        m_HeaderText.Format(format, static_cast<const char*>(m_ShownName));
        m_HeaderText = m_HeaderText.Left(kMaxHeaderText);
        UpdateData(FALSE);
    }
    return TRUE;
}

void CSettingProperties::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    // An itemID of -1, sent when an empty list takes the focus, turns negative in the cast and is
    // rejected before it can index m_Rows.
    if (nIDCtl == IDC_PROPERTY_LIST && static_cast<int>(draw.itemID) >= 0 && static_cast<int>(draw.itemID) < ROW_COUNT)
    {
        // The colours don't depend on the selection state, so a selected row is painted like any
        // other.
        if (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
        {
            CRect client;
            GetClientRect(&client);
            const COLORREF window = GetSysColor(COLOR_WINDOW);
            const RowColors colors{IsWindowEnabled() ? GetSysColor(COLOR_WINDOWTEXT) : kDisabledText, window,
                                   GetSysColor(COLOR_GRAYTEXT), window};
            const SettingPropertyRow& row = m_Rows[draw.itemID];
            DrawLabelValueRow(draw.hDC, draw.rcItem, m_LabelWidth, client.right, row.label, row.value, colors);
        }
        // DrawFocusRect works by XOR: drawing it again on the same spot when the focus leaves
        // removes it. It comes after the text so that the text doesn't cover it.
        if (draw.itemAction & ODA_FOCUS)
            DrawFocusRect(draw.hDC, &draw.rcItem);
    }
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

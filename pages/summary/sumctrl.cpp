// The settings summary list: its rows, the working values behind them and the commands that change them.
#include "pages/summary/sumctrl.h"

#include "core/imagegeom.h"
#include "core/printerchoice.h"
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "engine/colorprof.h"
#include "engine/scanapp.h"
#include "foundation/papertyp.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/output/quickfile.h"
#include "pages/output/quickprn.h"
#include "pages/quickpg.h"
#include "pages/scnsheet.h"
#include "pages/summary/summarytexts.h"
#include "pages/summary/twocolumn.h"
#include "resources/resource.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Report view, owner-drawn fixed rows, no header, a vertical scroll bar and label editing, which is
// taken off again once the window exists.
constexpr DWORD kListStyle = LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | WS_VSCROLL | LVS_EDITLABELS;
// The bits add up as 0x1 + 0x400 + 0x4000 + 0x200000 + 0x200. The assertion stops the build if a
// change to the list above alters the style.
static_assert(kListStyle == 0x204601);
// The message map ties this id to OnEditKillFocus, so an edit box must be a child of the list with
// this id for its text to be taken.
constexpr int kInPlaceEditId = 1;
// One inch is 254,000 internal units. A paper width of 2,100,000 units becomes 8.2677 inches,
// which ApplyPaperSize then rounds to 8.27.
constexpr double kInchesPerInternalUnit = 3.937007874015748e-6;
constexpr COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);

// Indexed by row, so the order must match the row constants. A 0 means there is no text to load,
// and RefreshRow then leaves the label empty.
constexpr UINT kRowLabels[CSummaryCtrl::ROW_COUNT] = {
    IDS_SUM_SCANNER_SETTING,
    IDS_SUM_SCANNER_DIALOG,
    IDS_SUM_COLOR_MATCHING,
    IDS_SUM_PAPER,
    IDS_SUM_IMAGE_TYPE,
    IDS_SUM_IMAGE_COUNT,
    IDS_SUM_SCAN_PROCESS,
    IDS_SUM_DESTINATION,
    IDS_SUM_OUTPUT_COLOR,
    IDS_SUM_RESOLUTION,
    IDS_SUM_FILE_SIZE,
    IDS_SUM_EFFECTS,
    0,
    0,
    0,
};

// Which rows an active list lets the user change (the destination only when the wizard runs alone).
constexpr bool kRowChangeable[CSummaryCtrl::ROW_COUNT] = {false, false, false, true, true, false, true, true,
                                                          true,  true,  false, true, true, true,  true};

// Half away from zero, to two decimals.
double RoundCents(double value)
{
    // 8.2677 gives floor(826.77 + 0.5) = 827 and so 8.27. A negative value is rounded as its
    // positive counterpart and negated again: -1.237 becomes -1.24.
    return (value < 0 ? -std::floor(-value * 100 + 0.5) : std::floor(value * 100 + 0.5)) / 100;
}

CScanController& Controller()
{
    // Dereferenced without a test, so the controller must exist before the list is created and for
    // as long as its methods run. SetCurrentTool alone asks for the controller itself and accepts
    // null.
    return *CScanController::Get();
}

int RemainingScans(CScanController& controller)
{
    return controller.m_pSheet ? controller.m_pSheet->GetRemainingScanCount() : 0;
}

// The first destination kind allowed for the image type, or the count when none is.
int FirstAllowedScanProcess(int imageType)
{
    for (int kind = 0; kind < SCAN_PROCESS_COUNT; kind++)
        if (CScanSheet::IsScanProcessAllowed(imageType, kind))
            return kind;
    return SCAN_PROCESS_COUNT;
}
} // namespace

IMPLEMENT_DYNAMIC(CSummaryCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CSummaryCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_DRAWITEM()
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_HSCROLL()
    ON_WM_RBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_EN_KILLFOCUS(kInPlaceEditId, OnEditKillFocus)
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(ID_SUMMARY_FIRST, ID_SUMMARY_LAST, OnCommandRange)
END_MESSAGE_MAP()

CSummaryCtrl::CSummaryCtrl(int active) : m_bActive(active)
{
    // An active list follows the table above; an inactive one leaves only the paper row editable.
    // InitFromController may still take the destination row away.
    for (int row = 0; row < ROW_COUNT; row++)
        m_Rows[row].editable = kRowChangeable[row] && (active || row == ROW_PAPER) ? 1 : 0;
}

CSummaryCtrl::~CSummaryCtrl() = default;

BOOL CSummaryCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CListCtrl::Create(dwStyle, rect, pParentWnd, nID);
}

BOOL CSummaryCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // Added to the caller's style, not put in its place. The owner-draw bit is what makes Windows
    // ask for each row through DrawItem.
    cs.style |= kListStyle;
    return CListCtrl::PreCreateWindow(cs);
}

int CSummaryCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Starting widths only: a list 400 pixels wide begins with two columns of 200, and FillList
    // ends by calling FitColumns.
    m_LabelWidth = lpCreateStruct->cx / 2;
    m_ValueWidth = lpCreateStruct->cx / 2;
    m_ScrollPos = 0;
    // The working values come first because RefreshRows builds the row texts from them. The list
    // has no items yet, so the UpdateShownRows call inside RefreshRows returns at once, and
    // FillList below creates the items from the finished texts.
    InitFromController();
    RefreshRows();
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A list made by code starts in the system font; it takes the font of the page it sits on.
    if (CWnd* parent = GetParent())
        if (CFont* font = parent->GetFont())
            SetFont(font, FALSE);
    // The columns must exist before the rows, whose value text goes into the second column.
    // Returning -1 makes the creation of the window fail.
    if (!InsertTwoColumns(*this, m_LabelWidth) || !FillList())
        return -1;
    ModifyStyle(LVS_EDITLABELS, 0);
    return 0;
}

// ---- Working values ----

void CSummaryCtrl::InitFromController()
{
    // Loads the working values from the controller and writes the adjusted ones back, so that the
    // list and the controller start out agreeing on resolution, output colour and calibration.
    CScanController& c = Controller();
    m_ImageType = ValidImageType(c.m_ImageType);
    m_ScanProcess = ValidScanProcess(c.m_ScanProcess);

    // The list works with one resolution for both axes. It takes the horizontal one and stores it
    // twice, so a target of 600 x 300 becomes 600 x 600.
    m_Resolution = c.GetTargetResolution().x;
    c.m_OutputResolution = ScanResolution{static_cast<int>(m_Resolution), static_cast<int>(m_Resolution)};

    m_OutputColor = ValidOutputColor(c.m_OutputColor);
    c.SetOutputColor(m_OutputColor);
    m_PaperIndex = SummaryIndexOr(c.m_PaperSize, PAPER_COUNT, 0);
    PaperType paper{};
    PaperGetType(m_PaperIndex, &paper);
    m_PaperName = paper.name;

    // Without a colour manager the setting is switched off here and, by the next line, in the
    // controller as well.
    m_CalibrateDisplay = ScanLib::ColorManagerAvailable(1) ? c.m_CalibrateDisplay : 0;
    c.m_CalibrateDisplay = m_CalibrateDisplay;

    // With a current index of 2 and 3 scans remaining the count is 5. A total of 0 is raised to 1,
    // so the list never starts with no images.
    m_ImageCount = c.m_CurrentExpert + RemainingScans(c);
    if (m_ImageCount == 0)
        m_ImageCount = 1;

    // The table links two numberings: pageIndex is what the sheet is asked by, effectId is the
    // position in m_EffectOn.
    for (const EffectInfo& effect : EffectTable)
        m_EffectOn[effect.effectId] = CScanSheet::IsEffectOnByIndex(effect.pageIndex);
    // Cleared after the loop, so red-eye starts switched off whatever the sheet reported for it.
    m_EffectOn[FX_REDEYE] = 0;

    ComputeAreaRect();
    m_Rotation = 0;

    // The current scan's crop follows the frame chosen on the preview, and the frame the crop.
    CScanExpert* expert = c.GetCurrentExpert();
    // Both conversions need the pixels of a scanned image; without one, neither the crop nor the
    // controller's frame is touched.
    if (expert && expert->GetImage())
    {
        const PreviewRectInches& frame = c.m_PreviewRect;
        // A frame that cannot be converted, or that covers no pixels, is replaced by the whole
        // image, so SetCropRect does not receive an empty rectangle from a failed conversion.
        CRect crop;
        if (!expert->InchRectToPixels(frame.left, frame.top, frame.right, frame.bottom, crop) || crop.IsRectEmpty())
            crop.SetRect(0, 0, expert->GetImage()->width, expert->GetImage()->height);
        expert->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
        // Converted into a local first, so a failed conversion leaves the controller's frame as it
        // was.
        PreviewRectInches bed;
        if (expert->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, bed.left, bed.top, bed.right,
                                     bed.bottom))
            c.m_PreviewRect = bed;
    }

    if (!c.m_bStandalone)
        m_Rows[ROW_DESTINATION].editable = 0;
}

void CSummaryCtrl::ComputeAreaRect()
{
    CScanController& c = Controller();
    CScanExpert* expert = c.GetCurrentExpert();
    // Starts from an empty area, which is what remains when one of the early returns further down
    // is taken.
    m_AreaRect = SummaryRectInches{};
    if (c.m_UIState == 0)
    {
        // The crop of the current scan is preferred. Without an image, with an empty crop or after
        // a failed conversion, the area falls back to the controller's preview area, measured from
        // 0,0.
        if (expert && expert->GetImage() && !expert->GetCropRect().IsRectEmpty())
        {
            const CRect crop = expert->GetCropRect();
            SummaryRectInches bed;
            if (expert->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, bed.left, bed.top, bed.right,
                                         bed.bottom))
            {
                m_AreaRect = bed;
                return;
            }
        }
        c.GetPreviewArea(m_AreaRect.right, m_AreaRect.bottom);
        return;
    }
    // The scanner's own dialog chose the area: it is the size of the image it delivered.
    if (!expert || !c.HasCurrentImage())
        return;
    const int dotsPerInch = HostToWholeDpi(*expert->GetScanResolution());
    // Guards the two divisions below; the area then stays empty.
    if (dotsPerInch == 0)
        return;
    m_AreaRect.right = *expert->GetScanWidth() / dotsPerInch;
    m_AreaRect.bottom = *expert->GetScanHeight() / dotsPerInch;
}

void CSummaryCtrl::TakeDeviceResolution()
{
    CScanController& c = Controller();
    const int device = c.GetDeviceResolution().x;
    // A device value of 0 or less is ignored and the present resolution stays. Otherwise the list
    // and the controller change together.
    if (device > 0 && device != m_Resolution)
    {
        m_Resolution = device;
        c.m_OutputResolution = ScanResolution{device, device};
    }
}

// ---- Rows ----

void CSummaryCtrl::RefreshRows()
{
    CScanController& c = Controller();
    // The order matters: the scan process is settled first, then the colour, because the allowed
    // colours depend on the process, and only then the texts, which use both. If no process is
    // allowed for the image type, the present one stays.
    if (!CScanSheet::IsScanProcessAllowed(m_ImageType, m_ScanProcess))
    {
        const int first = FirstAllowedScanProcess(m_ImageType);
        if (first < SCAN_PROCESS_COUNT)
        {
            m_ScanProcess = first;
            c.m_ScanProcess = first;
        }
    }
    const int color = SummaryFirstAllowedColor(m_ScanProcess, m_ImageType, m_OutputColor);
    if (color < OUTPUT_COLOR_COUNT)
        m_OutputColor = color;
    // Passed on even when the colour did not change, so the controller always holds the colour
    // that the list shows.
    c.SetOutputColor(m_OutputColor);
    for (int row :
         {ROW_SCANNER_SETTING, ROW_SCANNER_DIALOG, ROW_PAPER, ROW_IMAGE_TYPE, ROW_IMAGE_COUNT, ROW_SCAN_PROCESS,
          ROW_DESTINATION, ROW_OUTPUT_COLOR, ROW_RESOLUTION, ROW_FILE_SIZE, ROW_COLOR_PROFILE})
        RefreshRow(row);
    RefreshEffectRows();
    UpdateShownRows();
}

// Changes only the stored texts in m_Rows. The window shows them after UpdateShownRows, so callers
// refresh every affected row first and then call that once.
void CSummaryCtrl::RefreshRow(int row)
{
    CScanController& c = Controller();
    SummaryRow& r = m_Rows[row];
    r.label = kRowLabels[row] ? LoadText(kRowLabels[row]) : CString();
    switch (row)
    {
    case ROW_SCANNER_SETTING:
        m_ScannerSettingText = ScannerSettingText();
        r.value = m_ScannerSettingText;
        break;
    case ROW_SCANNER_DIALOG:
        r.value = YesNoText(c.m_UIState != 0);
        break;
    case ROW_COLOR_PROFILE:
        // RefreshColorProfile, like RefreshDestination and RefreshFileSize below, leaves its
        // result in a member, which is then copied into the row.
        RefreshColorProfile();
        r.value = m_ColorProfileText;
        break;
    case ROW_PAPER:
        r.value = m_PaperName;
        break;
    case ROW_IMAGE_TYPE:
        r.value = ImageTypeName(m_ImageType);
        break;
    case ROW_IMAGE_COUNT: {
        int count = c.m_CurrentExpert + RemainingScans(c);
        r.value.Format("%d", count == 0 ? 1 : count);
        break;
    }
    case ROW_SCAN_PROCESS:
        r.value = ScanProcessName(m_ScanProcess);
        break;
    case ROW_DESTINATION:
        RefreshDestination();
        r.value = m_DestinationText;
        break;
    case ROW_OUTPUT_COLOR:
        r.value = OutputColorName(m_OutputColor);
        break;
    case ROW_RESOLUTION:
        r.value = ResolutionText(m_Resolution);
        break;
    case ROW_FILE_SIZE:
        RefreshFileSize();
        r.value = m_SizeText;
        break;
    default:
        // The effect rows are numbered from 0, so row ROW_FIRST_EFFECT + 2 asks for the listed
        // effect 2. An inactive list passes -1 in place of an image type.
        m_EffectText = ListedEffectName(row - ROW_FIRST_EFFECT, m_bActive ? m_ImageType : -1);
        // Only the first effect row gets the "none" text. The others stay empty, and that
        // emptiness is how FillList and UpdateShownRows know to leave them out.
        if (row == ROW_FIRST_EFFECT && m_EffectText.IsEmpty())
            m_EffectText = LoadText(IDS_SUM_NONE);
        r.value = m_EffectText;
        break;
    }
    // DrawItem shows the value in grey until this is set, even on an editable row.
    r.filled = 1;
}

void CSummaryCtrl::RefreshEffectRows()
{
    for (int row = ROW_FIRST_EFFECT; row <= ROW_LAST_EFFECT; row++)
        RefreshRow(row);
}

void CSummaryCtrl::RefreshSizeRows()
{
    RefreshRow(ROW_RESOLUTION);
    RefreshRow(ROW_FILE_SIZE);
    RefreshEffectRows();
}

void CSummaryCtrl::RefreshColorProfile()
{
    // A text that has been found is kept, so the profile is looked up only until one attempt gives
    // a text. The fallback text at the end counts as found too.
    if (!m_ColorProfileText.IsEmpty())
        return;
    CScanController& c = Controller();
    // Returns with the text still empty, so a later refresh tries again.
    if (!QVX_CHECK(c.m_pScanManager))
        return;
    CColorProfileList profiles;
    CString current;
    int noProfile = 0;
    int generic = 0;
    if (profiles.GetCurrentProfile(current, noProfile, generic))
        c.m_pScanManager->GetColorProfile(m_ColorProfileText, generic);
    if (m_ColorProfileText.IsEmpty())
        m_ColorProfileText = LoadText(IDS_SUM_NONE);
}

void CSummaryCtrl::RefreshDestination()
{
    CScanController& c = Controller();
    // The destination has four sources, tried in this order: the printer for a printing process,
    // the built file name when the wizard runs alone, the host's name for it, and a general text
    // when the host gave none.
    if (IsPrinterProcess(m_ScanProcess))
    {
        // Without a chosen printer the list shows the one that suits the destination kind.
        if (c.m_Printer.IsEmpty())
        {
            // A refresh can change the controller: the printer found here becomes the chosen one,
            // and later refreshes then use it without searching.
            CString printer;
            if (FindPrinter(printer, m_ScanProcess, FALSE) && !printer.IsEmpty())
                c.SetPrinter(printer);
        }
        m_DestinationText = c.m_Printer;
    }
    else if (c.m_bStandalone)
        c.BuildOutputFileName(m_DestinationText, FALSE);
    else if (c.m_pszDestName && *c.m_pszDestName)
        m_DestinationText = c.m_pszDestName;
    else
        m_DestinationText = LoadText(IDS_HOSTED_DESTINATION);
}

void CSummaryCtrl::RefreshFileSize()
{
    CScanController& c = Controller();
    // No size can be given for a printout, nor when the scanner's own dialog is in use and has not
    // delivered an image yet.
    if (IsPrinterProcess(m_ScanProcess) || (c.m_UIState != 0 && !c.HasCurrentImage()))
    {
        m_SizeText = LoadText(IDS_SUM_SIZE_UNKNOWN);
        return;
    }
    const SummaryArea area{m_AreaRect.left, m_AreaRect.top, m_AreaRect.right, m_AreaRect.bottom};
    // One decimal is shown: 937.54 appears as 937.5, followed by the unit text. The cast is needed
    // because Format takes variable arguments and would not convert the text object itself.
    m_SizeText.Format("%2.1f %s", SummaryFileKilobytes(m_OutputColor, m_Resolution, area),
                      static_cast<const char*>(LoadText(IDS_SUM_KILOBYTES)));
}

int CSummaryCtrl::GetListedEffectSlot(int k) const
{
    return FindListedEffectSlot(k, m_bActive ? m_ImageType : -1);
}

int CSummaryCtrl::GetRowTool(int row) const
{
    // Maps a clicked row to the tool that edits it. The effect rows are a range, not single cases,
    // and are handled after the switch.
    switch (row)
    {
    case ROW_COLOR_PROFILE:
        return ID_TOOL_COLOR_PROFILE;
    case ROW_PAPER:
        return ID_TOOL_PAPER;
    case ROW_IMAGE_TYPE:
        return ID_TOOL_IMAGE_TYPE;
    case ROW_SCAN_PROCESS:
        return ID_TOOL_SCAN_PROCESS;
    case ROW_DESTINATION:
        // The host case is tested first: under a host, the kind of scan process does not affect
        // which tool is chosen.
        if (!Controller().m_bStandalone)
            return ID_TOOL_HOST_DESTINATION;
        return IsPrinterProcess(m_ScanProcess) ? ID_TOOL_PRINTER : ID_TOOL_FILE_NAME;
    case ROW_OUTPUT_COLOR:
        return ID_TOOL_OUTPUT_COLOR;
    case ROW_RESOLUTION:
        return ID_TOOL_RESOLUTION;
    default:
        break;
    }
    if (row >= ROW_FIRST_EFFECT && row <= ROW_LAST_EFFECT)
    {
        const int slot = GetListedEffectSlot(row - ROW_FIRST_EFFECT);
        // A negative slot means that no effect is listed at this place, so the row ends up with no
        // tool.
        if (slot >= 0)
            return EffectTable[slot].toolCommand;
    }
    return ID_TOOL_NONE;
}

void CSummaryCtrl::MakeReadOnly()
{
    // DrawItem greys the value of a row that is not editable; the texts themselves stay and can
    // still be refreshed.
    for (SummaryRow& row : m_Rows)
        row.editable = 0;
    if (GetSafeHwnd())
        Invalidate();
}

// ---- The shown list ----

BOOL CSummaryCtrl::FillList()
{
    double width = 0;
    double height = 0;
    Controller().GetPreviewArea(width, height);
    m_PageRect = SummaryRectInches{0, 0, width, height};
    DeleteAllItems();
    for (int row = 0; row < ROW_COUNT; row++)
    {
        // Only effect rows after the first may be skipped. Since the effects are filled in order,
        // the empty ones are at the end and each item's index still equals its row number, which
        // DrawItem and OnLButtonDown rely on.
        if (row > ROW_FIRST_EFFECT && m_Rows[row].value.IsEmpty())
            continue;
        if (!AppendLabelValueRow(*this, m_Rows[row].label, m_Rows[row].value))
            return FALSE;
    }
    FitColumns();
    return TRUE;
}

void CSummaryCtrl::UpdateShownRows()
{
    // Does nothing before the window exists or before FillList has created the first items.
    if (!GetSafeHwnd() || GetItemCount() == 0)
        return;
    // Effect rows after the first are listed only while they name an effect; the effects are listed in
    // order, so the shown rows stay those of the same index.
    int wanted = ROW_FIRST_EFFECT + 1;
    // With three effects listed, the first has its fixed row and the loop adds two more, so wanted
    // ends at ROW_FIRST_EFFECT + 3.
    while (wanted < ROW_COUNT && !m_Rows[wanted].value.IsEmpty())
        wanted++;
    // Removes from the end, so the indexes of the remaining rows do not shift.
    while (GetItemCount() > wanted)
        DeleteItem(GetItemCount() - 1);
    while (GetItemCount() < wanted)
    {
        const int row = GetItemCount();
        // Without this break, a row that cannot be added would keep the count below wanted and the
        // loop would never end.
        if (!AppendLabelValueRow(*this, m_Rows[row].label, m_Rows[row].value))
            break;
    }
    // The texts of the rows that were already there are rewritten too, since any of them may have
    // been refreshed.
    for (int row = 0; row < GetItemCount(); row++)
    {
        SetItemText(row, 0, m_Rows[row].label);
        SetItemText(row, 1, m_Rows[row].value);
    }
    Invalidate();
}

void CSummaryCtrl::FitColumns()
{
    if (GetSafeHwnd())
        FitTwoColumns(*this, m_Rows, ROW_COUNT, m_LabelWidth, m_ValueWidth);
}

void CSummaryCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    // The item number is used directly as the row number; values outside the table, such as the -1
    // Windows sends for an empty list, are ignored.
    const int row = static_cast<int>(draw.itemID);
    if (row < 0 || row >= ROW_COUNT)
        return;
    if (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
    {
        const BOOL enabled = IsWindowEnabled();
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        const COLORREF text = enabled ? GetSysColor(COLOR_WINDOWTEXT) : kDisabledText;
        // Label and value start with the same colours. Only the value's pair is changed below, so
        // a selected row is highlighted in its value cell and never in its label.
        RowColors colors{text, window, text, window};
        const SummaryRow& r = m_Rows[row];
        // Tested before the selection, so a row that cannot be edited stays grey and without
        // highlight even when it is selected.
        if (!r.editable || !r.filled)
            colors.valueText = GetSysColor(COLOR_GRAYTEXT);
        else if (enabled && (draw.itemState & ODS_SELECTED))
        {
            colors.valueText = GetSysColor(COLOR_HIGHLIGHTTEXT);
            colors.valueBack = GetSysColor(COLOR_HIGHLIGHT);
        }
        CRect client;
        GetClientRect(&client);
        DrawLabelValueRow(draw.hDC, draw.rcItem, m_LabelWidth, client.right, r.label, r.value, colors);
    }
    // DrawFocusRect inverts the frame, so the call made when the focus leaves the row erases what
    // the earlier call drew.
    if (draw.itemAction & ODA_FOCUS)
        DrawFocusRect(draw.hDC, &draw.rcItem);
}

// ---- Changes ----

void CSummaryCtrl::SelectImageType(int type)
{
    if (type < 0 || type >= IMAGE_TYPE_COUNT)
        return;
    CScanController& c = Controller();
    m_ImageType = type;
    c.m_ImageType = type;
    // The present process may not suit the new image type. It is then replaced by the first
    // allowed one, and the resolution and the destination, which belong to the process, are
    // renewed with it. If it is still allowed, all three stay.
    if (!CScanSheet::IsScanProcessAllowed(type, m_ScanProcess))
    {
        const int first = FirstAllowedScanProcess(type);
        if (first < SCAN_PROCESS_COUNT)
        {
            m_ScanProcess = first;
            c.m_ScanProcess = first;
        }
        TakeDeviceResolution();
        // Drops the old destination so that RefreshDestination starts from an empty text.
        m_DestinationText.Empty();
    }
    // Must follow the change of process above, because the colour is checked against both the
    // process and the image type. The present colour is kept if no colour is allowed.
    const int color = SummaryFirstAllowedColor(m_ScanProcess, m_ImageType, m_OutputColor);
    if (color < OUTPUT_COLOR_COUNT)
        m_OutputColor = color;
    c.SetOutputColor(m_OutputColor);
    for (int row : {ROW_IMAGE_TYPE, ROW_SCAN_PROCESS, ROW_DESTINATION, ROW_RESOLUTION, ROW_OUTPUT_COLOR, ROW_FILE_SIZE})
        RefreshRow(row);
    RefreshEffectRows();
    UpdateShownRows();
    FitColumns();
}

void CSummaryCtrl::SelectScanProcess(int kind)
{
    if (kind < 0 || kind >= SCAN_PROCESS_COUNT)
        return;
    CScanController& c = Controller();
    m_ScanProcess = kind;
    c.m_ScanProcess = kind;
    const int color = SummaryFirstAllowedColor(m_ScanProcess, m_ImageType, m_OutputColor);
    if (color < OUTPUT_COLOR_COUNT)
        m_OutputColor = color;
    c.SetOutputColor(m_OutputColor);
    // Unlike SelectImageType, this renews the resolution on every call, even when the same process
    // is chosen again. It has to come before the resolution and size rows are refreshed.
    TakeDeviceResolution();
    m_DestinationText.Empty();
    for (int row : {ROW_SCAN_PROCESS, ROW_DESTINATION, ROW_RESOLUTION, ROW_OUTPUT_COLOR, ROW_FILE_SIZE})
        RefreshRow(row);
    RefreshEffectRows();
    UpdateShownRows();
    FitColumns();
}

void CSummaryCtrl::SelectOutputColor(int color)
{
    if (color < 0 || color >= OUTPUT_COLOR_COUNT)
        return;
    CScanController& c = Controller();
    m_OutputColor = color;
    c.SetOutputColor(color);
    c.m_ScanImageType = CScanSheet::GetImageTypeCode(color);
    RefreshRow(ROW_OUTPUT_COLOR);
    RefreshRow(ROW_FILE_SIZE);
    RefreshEffectRows();
    // Runs after m_OutputColor is set, because it checks the file type against the new colour, and
    // before UpdateShownRows, so that a changed file name is shown at the same time.
    CheckFileExtension();
    UpdateShownRows();
    FitColumns();
}

void CSummaryCtrl::CheckFileExtension()
{
    CScanController& c = Controller();
    // Applies only when the wizard runs alone and saves to a file; a printer or a host destination
    // has no extension to check.
    if (!c.m_bStandalone || !IsFileProcess(m_ScanProcess))
        return;
    if (m_DestinationText.IsEmpty())
    {
        RefreshRow(ROW_DESTINATION);
        return;
    }
    CFilterManager* filters = c.GetFilterManager();
    CString extension;
    // The name stays as it is when there is no filter manager, when it has no extension, or when
    // its file type can store the chosen colour.
    if (!filters || !CFilterManager::GetExtension(m_DestinationText, extension) ||
        filters->IsExportable(m_DestinationText, SummaryExportTypeMask(m_OutputColor)))
        return;
    // The scan is saved under the new name too: the refresh of the row builds it from the output path
    // and the chosen format.
    const CString defaultExtension = CScanSheet::GetDefaultExtension(m_ScanProcess);
    const std::string renamed = SummaryReplaceExtension(static_cast<const char*>(m_DestinationText),
                                                        static_cast<const char*>(defaultExtension));
    c.m_OutputPath = renamed.c_str();
    filters->SetExtension(defaultExtension);
    RefreshRow(ROW_DESTINATION);
}

void CSummaryCtrl::SetPaperSize(int index)
{
    PaperType paper{};
    // A refused index leaves the list and the controller unchanged.
    if (index < 0 || index >= PAPER_COUNT || !PaperGetType(index, &paper))
        return;
    m_PaperName = paper.name;
    m_PaperIndex = index;
    // Must be set before ApplyPaperSize, which reads the size from the controller and not from
    // m_PaperIndex.
    Controller().m_PaperSize = index;
    RefreshRow(ROW_PAPER);
    UpdateShownRows();
    ApplyPaperSize();
}

void CSummaryCtrl::ApplyPaperSize()
{
    CScanController& c = Controller();
    const BOOL multiple = c.HasMultipleImages();
    // Size 0 sets no page of its own. For a single image there is then nothing to apply and the
    // crop stays; for several images the whole bed serves as the page.
    if (c.m_PaperSize == 0 && !multiple)
    {
        if (GetSafeHwnd())
            Invalidate();
        return;
    }
    double pageWidth = 0;
    double pageHeight = 0;
    if (multiple && c.m_PaperSize == 0)
        c.GetBedSize(pageWidth, pageHeight);
    else
    {
        PaperType paper{};
        PaperGetType(SummaryIndexOr(c.m_PaperSize, PAPER_COUNT, 0), &paper);
        pageWidth = paper.width * kInchesPerInternalUnit;
        pageHeight = paper.height * kInchesPerInternalUnit;
    }
    double bedWidth = 0;
    double bedHeight = 0;
    c.GetBedSize(bedWidth, bedHeight);
    // All four sizes are rounded alike before they are compared. Otherwise a page of 8.5000001
    // inches would count as too large for a bed of 8.5.
    bedWidth = RoundCents(bedWidth);
    bedHeight = RoundCents(bedHeight);
    pageWidth = RoundCents(pageWidth);
    pageHeight = RoundCents(pageHeight);
    // A page that does not fit on the bed changes neither the crop nor the preview.
    if (pageWidth > bedWidth || pageHeight > bedHeight)
        return;
    m_PageRect = SummaryRectInches{0, 0, pageWidth, pageHeight};
    // With a feeder the quick page's preview area takes the page size; without one the current scan is
    // cropped to the page.
    CQuickPage* quickPage = DYNAMIC_DOWNCAST(CQuickPage, GetParent());
    if (multiple)
    {
        if (quickPage)
            quickPage->SetPreviewArea(&pageWidth, &pageHeight);
    }
    else if (CScanExpert* expert = c.GetCurrentExpert())
    {
        CRect crop;
        if (expert->InchRectToPixels(0, 0, pageWidth, pageHeight, crop))
            expert->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
    }
    // quickPage is null when the parent is of another class; the list then works without a preview
    // to update.
    if (quickPage)
    {
        quickPage->m_PageRect[0] = m_PageRect.left;
        quickPage->m_PageRect[1] = m_PageRect.top;
        quickPage->m_PageRect[2] = m_PageRect.right;
        quickPage->m_PageRect[3] = m_PageRect.bottom;
        // Needs the new page rectangle from the lines above, and must run before the redraw so
        // that the preview shows the clamped crop.
        quickPage->ClampCropToPage();
        c.BeginWaitCursor();
        quickPage->RedrawPreview();
        c.EndWaitCursor();
    }
    // Without several images, the list's own rectangle goes back to the full bed once the preview
    // is drawn. The quick page keeps the paper size it was given above.
    if (!multiple)
        m_PageRect = SummaryRectInches{0, 0, bedWidth, bedHeight};
    if (GetSafeHwnd())
        Invalidate();
}

void CSummaryCtrl::OnCropChanged(double left, double top, double right, double bottom)
{
    // Only the size matters here. A frame moved from 1..5 to 2..6 is still 4 wide, so the file
    // size cannot change and nothing is refreshed. The absolute values make swapped edges
    // harmless.
    if (std::fabs(right - left) == std::fabs(m_AreaRect.right - m_AreaRect.left) &&
        std::fabs(bottom - top) == std::fabs(m_AreaRect.bottom - m_AreaRect.top))
        return;
    CScanController& c = Controller();
    // A crop drawn to another size no longer matches the chosen paper, so the paper goes back to
    // entry 0. With several images the paper stays.
    if (c.m_PaperSize && !c.HasMultipleImages())
    {
        c.m_PaperSize = 0;
        m_PaperIndex = 0;
        PaperType paper{};
        PaperGetType(0, &paper);
        m_PaperName = paper.name;
        RefreshRow(ROW_PAPER);
    }
    m_AreaRect = SummaryRectInches{left, top, right, bottom};
    RefreshRow(ROW_FILE_SIZE);
    UpdateShownRows();
}

void CSummaryCtrl::SetResolution(double dotsPerInch)
{
    m_Resolution = SummaryClampResolution(dotsPerInch);
    // The controller stores whole numbers, so the cast cuts off any fraction that the clamped
    // value still has.
    const int whole = static_cast<int>(m_Resolution);
    Controller().m_OutputResolution = ScanResolution{whole, whole};
    RefreshSizeRows();
    UpdateShownRows();
}

void CSummaryCtrl::SetFileName(const CString& name)
{
    if (name.IsEmpty())
        return;
    m_DestinationText = name;
    // The output path is set before the row is refreshed, because the refresh may build the shown
    // name anew from the controller's values.
    Controller().m_OutputPath = name;
    RefreshRow(ROW_DESTINATION);
    UpdateShownRows();
    FitColumns();
}

void CSummaryCtrl::EditDestination()
{
    // The printer branch always goes on to the refresh, even after a cancelled dialog, since
    // EditPrinter may have cleared the printer. The file branch stops here if no dialog could be
    // offered.
    if (IsPrinterProcess(m_ScanProcess))
        EditPrinter();
    else if (!EditFile())
        return;
    RefreshRow(ROW_DESTINATION);
    UpdateShownRows();
    FitColumns();
}

BOOL CSummaryCtrl::EditFile()
{
    CString extension = CScanSheet::GetDefaultExtension(m_ScanProcess);
    // FALSE means that the process has no file type and no dialog was shown. A dialog that the
    // user cancels still returns TRUE.
    if (extension.IsEmpty())
        return FALSE;
    // The type the destination already names is the one offered first.
    CString named;
    if (CFilterManager::GetExtension(m_DestinationText, named))
        extension = named;
    CQuickFile dialog(SummaryExportTypeMask(m_OutputColor), extension, GetParent());
    // The chosen path is read from the controller, not from the dialog object. An empty path keeps
    // the present destination.
    if (dialog.DoModal() == IDOK && !Controller().m_OutputPath.IsEmpty())
        m_DestinationText = Controller().m_OutputPath;
    return TRUE;
}

void CSummaryCtrl::EditPrinter()
{
    CScanController& c = Controller();
    CQuickPrintDlg dialog(GetParent());
    if (dialog.DoModal() == IDOK)
    {
        // OK without a printer changes nothing, not even the number of copies.
        if (dialog.GetPrinter().IsEmpty())
            return;
        m_DestinationText = dialog.GetPrinter();
        c.SetPrinter(dialog.GetPrinter());
        c.SetCopies(dialog.GetCopies());
    }
    else if (dialog.GetPrinter().IsEmpty())
    {
        // Cancelled with no printer left in the dialog: the controller's choice is cleared too,
        // and the refresh in EditDestination then looks for a suitable printer again.
        m_DestinationText.Empty();
        c.m_Printer.Empty();
    }
}

void CSummaryCtrl::SwitchListedEffect(int k, BOOL on)
{
    const int slot = GetListedEffectSlot(k);
    if (slot < 0)
        return;
    m_EffectOn[EffectTable[slot].effectId] = on ? 1 : 0;
    // Red-eye is forced off again here, so switching any effect, red-eye included, passes it to
    // the sheet as off.
    m_EffectOn[FX_REDEYE] = 0;
    RefreshEffectRows();
    UpdateShownRows();
    // Passes on the whole set, not just the switched effect, so the sheet's states match
    // m_EffectOn afterwards.
    for (const EffectInfo& effect : EffectTable)
        CScanSheet::SetEffectOnByIndex(effect.pageIndex, m_EffectOn[effect.effectId]);
}

void CSummaryCtrl::SetCurrentTool(int tool)
{
    if (CScanController* controller = CScanController::Get())
        controller->SetCurrentTool(tool);
}

void CSummaryCtrl::OnCommandRange(UINT nID)
{
    // The command ids form blocks, and the distance from a block's first id is the index of the
    // choice. Effects use two ids each, on and then off: ID_SUMMARY_EFFECT + 3 gives 3 / 2 = 1 and
    // 3 % 2 = 1, so it switches the listed effect 1 off.
    const int id = static_cast<int>(nID);
    CScanController& c = Controller();
    if (id == ID_SUMMARY_EDIT_DESTINATION)
        EditDestination();
    else if (id >= ID_SUMMARY_IMAGE_TYPE && id < ID_SUMMARY_IMAGE_COUNT)
        SelectImageType(id - ID_SUMMARY_IMAGE_TYPE);
    else if (id >= ID_SUMMARY_IMAGE_COUNT && id < ID_SUMMARY_SCAN_PROCESS)
    {
        // The first id of the block means one image; the others mean as many as the controller has
        // scans.
        m_ImageCount = id == ID_SUMMARY_IMAGE_COUNT ? 1 : c.m_ExpertCount;
        RefreshRow(ROW_IMAGE_COUNT);
        UpdateShownRows();
    }
    else if (id >= ID_SUMMARY_SCAN_PROCESS && id < ID_SUMMARY_OUTPUT_COLOR)
        SelectScanProcess(id - ID_SUMMARY_SCAN_PROCESS);
    else if (id >= ID_SUMMARY_OUTPUT_COLOR && id <= ID_SUMMARY_OUTPUT_COLOR_LAST)
        SelectOutputColor(id - ID_SUMMARY_OUTPUT_COLOR);
    else if (id >= ID_SUMMARY_CALIBRATE && id < ID_SUMMARY_EFFECT)
    {
        // The first id switches the calibration on, the rest of the block switches it off.
        m_CalibrateDisplay = id == ID_SUMMARY_CALIBRATE ? 1 : 0;
        c.m_CalibrateDisplay = m_CalibrateDisplay;
        RefreshRow(ROW_COLOR_PROFILE);
        UpdateShownRows();
    }
    else if (id >= ID_SUMMARY_EFFECT && id <= ID_SUMMARY_EFFECT_LAST)
        SwitchListedEffect((id - ID_SUMMARY_EFFECT) / 2, (id - ID_SUMMARY_EFFECT) % 2 == 0);
    else if (id >= ID_SUMMARY_PAPER && id <= ID_SUMMARY_LAST)
        SetPaperSize(id - ID_SUMMARY_PAPER);
}

// ---- Messages ----

void CSummaryCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base class goes first, so the click selects the row as usual, in an inactive list too;
    // only an active list goes on to choose a tool.
    CListCtrl::OnLButtonDown(nFlags, point);
    if (!m_bActive)
        return;
    const int row = HitTest(point);
    // A click below the last row hits no item and leaves the current tool as it is.
    if (row < 0)
        return;
    SetCurrentTool(GetRowTool(row));
}

void CSummaryCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_ScrollPos = static_cast<int>(nPos);
    CListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CSummaryCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CListCtrl::OnRButtonDown(nFlags, point);
}

void CSummaryCtrl::OnColumnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CSummaryCtrl::OnEditKillFocus()
{
    CWnd* edit = GetDlgItem(kInPlaceEditId);
    if (!edit)
        return;
    CString text;
    edit->GetWindowText(text);
    // atof reads the leading number, so "300 dpi" gives 300, and text without a number gives 0,
    // which is then passed through the clamp.
    m_Resolution = SummaryClampResolution(std::atof(text));
    // The text has to be read before this, because the edit window is gone afterwards.
    edit->DestroyWindow();
    RefreshSizeRows();
    UpdateShownRows();
}

LRESULT CSummaryCtrl::OnHelp(WPARAM, LPARAM)
{
    // The message ends here; the default handling would pass the help request on to the parent
    // window.
    return 0;
}

// Empty on purpose of effect: a handled message is not passed on, whereas the default handling
// would offer the context menu request to the parent.
void CSummaryCtrl::OnContextMenu(CWnd*, CPoint) {}

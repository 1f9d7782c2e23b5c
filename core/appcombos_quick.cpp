// The quick page's choice lists on the property bar.
#include "core/appcombos_quick.h"

#include "foundation/papertyp.h"
#include "pages/calibpg.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"

#include <cmath>
#include <utility>

namespace
{
const CSize kChoiceSize{200, 22};
const CSize kChoiceSizeVertical{22, 200};
// Equals 1/254000, so an inch is 254000 units and one unit is 0.0001 mm. A paper side of 2100000
// units comes to 8.2677 inches.
constexpr double kInchesPerInternalUnit = 3.937007874015748e-6;

struct Entry
{
    CString text;
    int data;
};

// Entries named by consecutive strings, one for each value.
std::vector<Entry> NamedEntries(UINT firstString, const std::vector<int>& values)
{
    // The string id is firstString plus the value, not its position, so a value left out skips its
    // string: values 0 and 2 take firstString and firstString + 2.
    std::vector<Entry> entries;
    for (int value : values)
        entries.push_back({ItemText(firstString + value), value});
    return entries;
}

// Tests the kinds in ascending order. Once one is left out, rows and kind numbers no longer agree,
// which is why a choice is read back through its item data.
std::vector<int> AllowedScanProcesses(int imageType)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < SCAN_PROCESS_COUNT; ++kind)
        if (CScanSheet::IsScanProcessAllowed(imageType, kind))
            kinds.push_back(kind);
    return kinds;
}

// Fills the list with the entries unless it holds them already, then selects the entry of wanted.
// FALSE when no entry has it.
BOOL ShowEntries(CComboBox& list, const std::vector<Entry>& entries, int wanted)
{
    // Equal counts are checked first, which keeps entries[i] in range below. Only item data is
    // compared, so a list that holds the same values keeps its rows and texts untouched.
    BOOL same = list.GetCount() == static_cast<int>(entries.size());
    for (int i = 0; same && i < list.GetCount(); ++i)
        same = static_cast<int>(list.GetItemData(i)) == entries[i].data;
    if (!same)
    {
        list.ResetContent();
        for (const Entry& entry : entries)
        {
            // AddString returns the row the text landed in, which in a sorted list need not be the
            // last, so the data is attached by that index.
            const int index = list.AddString(entry.text);
            list.SetItemData(index, static_cast<DWORD_PTR>(entry.data));
        }
    }
    for (int i = 0; i < list.GetCount(); ++i)
    {
        if (static_cast<int>(list.GetItemData(i)) == wanted)
        {
            // Setting the selection from code sends no CBN_SELCHANGE, so showing a controller
            // value does not come back as a user's choice.
            if (list.GetCurSel() != i)
                list.SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace

CSummaryCtrl* GetQuickSummary()
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    CScanPropertyPage* page = sheet ? sheet->GetPage(PAGE_QUICK) : nullptr;
    if (!page || !page->GetSafeHwnd())
        return nullptr;
    // Looks through the page's direct children only and takes the first CSummaryCtrl.
    // FromHandlePermanent yields null for a window with no attached MFC object, and
    // DYNAMIC_DOWNCAST passes that null on, so such children are skipped.
    for (HWND child = ::GetWindow(page->GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (auto* summary = DYNAMIC_DOWNCAST(CSummaryCtrl, CWnd::FromHandlePermanent(child)))
            return summary;
    return nullptr;
}

double RoundToHundredths(double inches)
{
    // 8.2677 becomes 826.77, then 827, then 8.27. Values that round to the same whole number give
    // the identical double, so the <= comparisons in ListPapersForBed accept equal sides.
    return std::round(inches * 100.0) / 100.0;
}

std::vector<int> ListPapersForBed(BOOL haveBed, double bedWidth, double bedHeight)
{
    // Without a bed both limits are 0 and no paper counts as known, so only index 0 can be listed,
    // and only if its own sides round to 0.
    const double width = haveBed ? RoundToHundredths(bedWidth) : 0;
    const double height = haveBed ? RoundToHundredths(bedHeight) : 0;
    std::vector<int> papers;
    for (int index = 0; index < PAPER_COUNT; ++index)
    {
        PaperType paper{};
        if (!PaperGetType(index, &paper))
            continue;
        const BOOL known = paper.width != 0 && paper.height != 0 && haveBed;
        if (index != 0 && !known)
            continue;
        // Rounded like the bed, so that a paper as large as the bed fits it.
        if (RoundToHundredths(paper.width * kInchesPerInternalUnit) <= width &&
            RoundToHundredths(paper.height * kInchesPerInternalUnit) <= height)
            papers.push_back(index);
    }
    return papers;
}

// The arguments arrive as destination, then kind of original, while IsColorOffered takes them the
// other way round; both are plain ints, so a swap would compile unnoticed.
std::vector<int> ListOutputColors(int scanProcess, int imageType)
{
    std::vector<int> colors;
    for (int color = 0; color < OUTPUT_COLOR_COUNT; ++color)
        if (CCalibrationPage::IsColorOffered(imageType, scanProcess, color))
            colors.push_back(color);
    return colors;
}

WQuickComboCtrl::WQuickComboCtrl() : WScanComboCtrl(kChoiceSize, kChoiceSizeVertical) {}

// ---- Kind of original ----

void WImageSourceComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    std::vector<int> types;
    for (int type = 0; type < IMAGE_TYPE_COUNT; ++type)
        types.push_back(type);
    ShowEntries(*this, NamedEntries(IDS_IMGTYPE_NAME_FIRST, types), controller->m_ImageType);
}

void WImageSourceComboCtrl::OnSelected(const CString&, int index)
{
    if (CSummaryCtrl* summary = GetQuickSummary())
        summary->SelectImageType(static_cast<int>(GetItemData(index)));
}

// ---- Destination ----

void WImageDestComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    ShowEntries(*this, NamedEntries(IDS_CALIB_DESTINATION_FIRST, AllowedScanProcesses(controller->m_ImageType)),
                controller->m_ScanProcess);
}

void WImageDestComboCtrl::OnSelected(const CString&, int index)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    const int kind = static_cast<int>(GetItemData(index));
    // Choosing the entry already in force stops here, before a printer is selected again.
    if (kind == controller->m_ScanProcess)
        return;
    // A printer destination needs a usable printer; without one the list shows the current kind again.
    if (!controller->SelectPrinterByKind(kind))
    {
        SelectData(controller->m_ScanProcess);
        return;
    }
    if (CSummaryCtrl* summary = GetQuickSummary())
        summary->SelectScanProcess(kind);
}

// ---- Paper size ----

void WPaperSizeComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    // The list is rebuilt only when the selected row's paper differs from the controller's.
    // Without a selection SelectedData gives -1, so an empty list is filled for any size from 0
    // up.
    if (!controller || SelectedData() == controller->m_PaperSize)
        return;
    double width = 0;
    double height = 0;
    const BOOL haveBed = controller->GetBedSize(width, height);
    std::vector<Entry> entries;
    for (int index : ListPapersForBed(haveBed, width, height))
    {
        PaperType paper{};
        PaperGetType(index, &paper);
        entries.push_back({CString(paper.name), index});
    }
    if (!ShowEntries(*this, entries, controller->m_PaperSize))
    {
        // No listed paper matches, for instance because the bed is too small for it. The setting
        // itself is changed here, without going through the summary list.
        controller->m_PaperSize = 0;
        if (GetCount() > 0)
            SetCurSel(0);
    }
}

void WPaperSizeComboCtrl::OnSelected(const CString&, int index)
{
    if (CSummaryCtrl* summary = GetQuickSummary())
        summary->SetPaperSize(static_cast<int>(GetItemData(index)));
}

// ---- Colours ----

void WColorDepthComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    ShowEntries(
        *this,
        NamedEntries(IDS_OUTPUT_COLOR_NAME_FIRST, ListOutputColors(controller->m_ScanProcess, controller->m_ImageType)),
        controller->m_OutputColor);
}

void WColorDepthComboCtrl::OnSelected(const CString&, int index)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    const int color = static_cast<int>(GetItemData(index));
    if (color == controller->m_OutputColor)
        return;
    if (CSummaryCtrl* summary = GetQuickSummary())
        summary->SelectOutputColor(color);
}

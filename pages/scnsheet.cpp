// The sheet object: construction, its pages, and the lookups in its tables by the current image type.
#include "pages/scnsheet.h"

#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "foundation/osversion.h"
#include "resource.h"

#include <array>
#include <cstdlib>

// Builds the sheet with its pages and answers questions about pages, effects and scan processes. A
// page object is first mapped to its index, the index to an effect id, and the id to a cell in the
// feature row of the controller's current image type. Those rows are one copy shared by the whole
// process, so a cell switched through one sheet stays switched after that sheet is gone. Searches
// for the first or last effect page walk the effect table, while the search for the previous one
// reads the path in m_History.
IMPLEMENT_DYNAMIC(CScanSheet, CPropertySheet)

namespace
{
// The run-time copy of the feature table: the on cells are switched by the effect pages, the property
// bar, the summary list and the settings loader, which runs before the sheet exists, so the copy lives
// as long as the library.
std::array<ImageTypeFeature, IMAGE_TYPE_COUNT> MakeFeatureRows()
{
    std::array<ImageTypeFeature, IMAGE_TYPE_COUNT> rows{};
    for (int i = 0; i < IMAGE_TYPE_COUNT; ++i)
        rows[i] = ImageTypeFeatureTable[i];
    return rows;
}

// The copy is made on the first call, so no set-up call is needed. It is returned by reference: a
// write by one caller is seen by the rest.
std::array<ImageTypeFeature, IMAGE_TYPE_COUNT>& FeatureRows()
{
    static std::array<ImageTypeFeature, IMAGE_TYPE_COUNT> rows = MakeFeatureRows();
    return rows;
}

CScanController* Controller()
{
    return CScanController::Get();
}

// The controller must not be null here; a missing expert list counts as 0.
int ExpertCount(CScanController* controller)
{
    return controller->m_pExperts ? static_cast<int>(controller->m_pExperts->GetCount()) : 0;
}
} // namespace

// A failed step returns early but still leaves a complete object, whose destructor will run.
// m_bConstructed then stays 0, so test it before using the sheet.
CScanSheet::CScanSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_pPreviewFrame(nullptr), m_nSavedWidth(0),
      m_nSavedHeight(0),
      // The before-and-after pane comes with the preview frame; until then 0 keeps it off.
      m_nPaneDivisor(0), m_nButtonMask(196), m_nDividerInset(0), m_nButtonStripHeight(0), m_History(10),
      m_nCurrentIndex(PAGE_WELCOME), m_bSizeRecorded(0), m_bInCycle(0), m_bConstructed(0), m_hIcon(nullptr),
      m_nCycleStartPage(PAGE_WELCOME), m_bRevisitEffects(1), m_bPaneShown(0), m_pWelcomePage(nullptr),
      m_pQuickPage(nullptr), m_pImgTypePage(nullptr), m_pIndexedPage(nullptr), m_pCalibrationPage(nullptr),
      m_pColorManPage(nullptr), m_pPrintPage(nullptr), m_pResamplePage(nullptr), m_pCropPage(nullptr),
      m_pBrightPage(nullptr), m_pBkgndPage(nullptr), m_pNoisePage(nullptr), m_pDustPage(nullptr),
      m_pRedEyePage(nullptr), m_pMoirePage(nullptr), m_pRawPage(nullptr), m_pFileSavePage(nullptr),
      m_pScanProgressPage(nullptr)
{
    if (!CreatePages())
        return;
    // Only the welcome page enters the page array, and the path gets the same single entry, so
    // that both agree from the start. Wizard mode has to be set before the window is created,
    // because the style is read at creation.
    AddPage(m_pWelcomePage);
    m_History.AddTail(PAGE_WELCOME);
    SetWizardMode();
    m_nCurrentIndex = PAGE_WELCOME;
    if (!CreateSheetWindow(pParentWnd))
        return;
    SetWindowText(LoadStringTemp(IDS_WIZARD_CAPTION));
    if (!AddSystemMenuItems())
        return;
    m_bPaneShown = 0;
    // The divisor is set only after the window and menu steps have succeeded. With 3, a client
    // width of 900 pixels starts the pane at 300.
    m_nPaneDivisor = 3;
    m_nButtonMask = 196;
    m_nCycleStartPage = PAGE_WELCOME;
    m_bConstructed = 1;
}

CScanSheet::~CScanSheet()
{
    // The loop state outlives the sheet, so it is detached before anything is torn down. The
    // qualified DestroyWindow call below skips this class's own override, and the handle test
    // covers a window that was never created or is already gone.
    ForgetModalLoop();
    // The page windows go with the sheet's before their objects do.
    if (m_hWnd)
        CPropertySheet::DestroyWindow();
    DeletePages();
}

// Null can also mean a valid index whose page object was not created, since the members start as
// null.
CScanPropertyPage* CScanSheet::GetPage(int index) const
{
    switch (index)
    {
    case PAGE_WELCOME:
        return m_pWelcomePage;
    case PAGE_QUICK:
        return m_pQuickPage;
    case PAGE_IMGTYPE:
        return m_pImgTypePage;
    case PAGE_INDEXED:
        return m_pIndexedPage;
    case PAGE_CROP:
        return m_pCropPage;
    case PAGE_CALIBRATION:
        return m_pCalibrationPage;
    case PAGE_COLORMAN:
        return m_pColorManPage;
    case PAGE_PRINT:
        return m_pPrintPage;
    case PAGE_RESAMPLE:
        return m_pResamplePage;
    case PAGE_BKGND:
        return m_pBkgndPage;
    case PAGE_MOIRE:
        return m_pMoirePage;
    case PAGE_DUST:
        return m_pDustPage;
    case PAGE_NOISE:
        return m_pNoisePage;
    case PAGE_BRIGHT:
        return m_pBrightPage;
    case PAGE_REDEYE:
        return m_pRedEyePage;
    case PAGE_RAW:
        return m_pRawPage;
    case PAGE_FILESAVE:
        return m_pFileSavePage;
    case PAGE_SCANPROGRESS:
        return m_pScanProgressPage;
    default:
        return nullptr;
    }
}

// Identity is tried for every page before class, so one of the sheet's own objects is found
// exactly. The result is always a valid index, but 0 is ambiguous: it stands for the welcome page,
// a null pointer and an unknown object alike.
int CScanSheet::GetPageIndex(const CPropertyPage* page) const
{
    if (!page)
        return PAGE_WELCOME;
    for (int i = 0; i < PAGE_COUNT; ++i)
        if (GetPage(i) == page)
            return i;
    // Another object of a page class (one made through its run-time class record).
    for (int i = 0; i < PAGE_COUNT; ++i)
    {
        const CScanPropertyPage* own = GetPage(i);
        // The plain base class is left out because IsKindOf would accept any wizard page for it. A
        // second CBrightPage object, for example, fails the identity pass and gets index 13 here.
        if (own && own->GetRuntimeClass() != RUNTIME_CLASS(CScanPropertyPage) && page->IsKindOf(own->GetRuntimeClass()))
            return i;
    }
    return PAGE_WELCOME;
}

// The active page wins while the window exists, since m_nCurrentIndex can already name the target
// of a move that has not been shown yet.
int CScanSheet::GetCurrentPageIndex() const
{
    if (m_hWnd)
        if (const CPropertyPage* active = GetActivePage())
            return GetPageIndex(active);
    return m_nCurrentIndex;
}

BOOL CScanSheet::IsEffectPage(const CPropertyPage* page) const
{
    return PageInfoTable[GetPageIndex(page)].isEffectPage;
}

// With 5 experts and m_CurrentExpert at 2 the result is 3; at 5 it is 0, and at 6 the range test
// returns 0 instead of a negative count. A list of one expert also gives 0.
int CScanSheet::GetRemainingScanCount() const
{
    CScanController* controller = Controller();
    if (!controller)
        return 0;
    const int count = ExpertCount(controller);
    if (!(controller->m_UIState || controller->HasMultipleImages()) || count <= 1 ||
        controller->m_CurrentExpert > count)
        return 0;
    return count - controller->m_CurrentExpert;
}

// Without a controller, only the three sheet fields are filled in. The values are a snapshot,
// except featureRow, which points into the shared rows and shows later switches.
WizardRunState CScanSheet::GetRunState() const
{
    WizardRunState state;
    state.inCycle = m_bInCycle;
    state.revisitEffects = m_bRevisitEffects;
    state.cycleStartPage = m_nCycleStartPage;
    CScanController* controller = Controller();
    if (!controller)
        return state;
    state.wizardMode = controller->m_WizardMode;
    state.uiState = controller->m_UIState;
    state.standalone = controller->m_bStandalone;
    state.scanProcess = controller->m_ScanProcess;
    state.outputColor = controller->m_OutputColor;
    state.scanImageType = controller->m_ScanImageType;
    state.remainingSetting = controller->m_RemainingSetting;
    state.sameSettingsNext = controller->m_bSameSettingsNext;
    state.currentExpert = controller->m_CurrentExpert;
    state.hasMultipleImages = controller->HasMultipleImages();
    state.remainingScans = GetRemainingScanCount();
    state.scanDone = controller->m_bScanDone;
    state.newShell = IsNewShell();
    state.featureRow = GetCurrentFeatureRow();
    return state;
}

// Tables.

ImageTypeFeature* CScanSheet::GetFeatureRow(int imageType)
{
    if (imageType < 0 || imageType >= IMAGE_TYPE_COUNT)
        return nullptr;
    return &FeatureRows()[imageType];
}

ImageTypeFeature* CScanSheet::GetCurrentFeatureRow()
{
    CScanController* controller = Controller();
    return controller ? GetFeatureRow(controller->m_ImageType) : nullptr;
}

void CScanSheet::ResetFeatureRows()
{
    // The assignment overwrites the rows in place, so pointers handed out earlier stay valid and
    // see the reset values.
    FeatureRows() = MakeFeatureRows();
}

// A slot is a position in EffectTable, not an effect id. Go through the table to get the id before
// indexing a row's effects.
int CScanSheet::FindEffectSlot(int pageIndex)
{
    return FindEffectSlotOfPage(pageIndex);
}

int CScanSheet::GetEffectIdOfPage(int pageIndex)
{
    return GetEffectIdOfPageIndex(pageIndex);
}

int CScanSheet::GetEffectPageIndex(int slot)
{
    return GetEffectPageIndexOfSlot(slot);
}

int CScanSheet::GetEffectPass(int slot)
{
    return GetEffectPassOfSlot(slot);
}

BOOL CScanSheet::IsEffectApplicable(int slot, int imageClass)
{
    return IsEffectApplicableTo(slot, imageClass);
}

BOOL CScanSheet::IsEffectInputClass(int slot, int imageClass)
{
    return IsEffectInputClassOf(slot, imageClass);
}

BOOL CScanSheet::IsEffectPageIndex(int index)
{
    return IsEffectPageIndexOf(index);
}

int CScanSheet::GetImageTypeClass(int typeCode)
{
    return GetImageTypeClassOf(typeCode);
}

int CScanSheet::GetImageTypeCode(int outputColor)
{
    return GetImageTypeCodeOf(outputColor);
}

namespace
{
// The cells of a page's effect in the current row; null for a page that is no effect page, so that no
// caller reads or writes a cell of another effect.
ImageTypeFeature::EffectCells* EffectCellsOf(int pageIndex)
{
    // The row is looked up anew on each call. Do not keep the returned pointer across a change of
    // m_ImageType, or it will still address the old type's cells.
    const int effectId = GetEffectIdOfPageIndex(pageIndex);
    ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
    if (effectId == FX_NONE || !row)
        return nullptr;
    return &row->effects[effectId];
}
} // namespace

int CScanSheet::IsEffectOn(const CPropertyPage* page) const
{
    return IsEffectOnByIndex(GetPageIndex(page));
}

int CScanSheet::IsEffectOnByIndex(int pageIndex)
{
    const ImageTypeFeature::EffectCells* cells = EffectCellsOf(pageIndex);
    return cells ? cells->on : 0;
}

// The chosen cell decides whether the effect is on the path at all; switching the effect on or off
// leaves it unchanged.
int CScanSheet::IsEffectChosenByIndex(int pageIndex)
{
    const ImageTypeFeature::EffectCells* cells = EffectCellsOf(pageIndex);
    return cells ? cells->chosen : 0;
}

void CScanSheet::SetEffectOn(const CPropertyPage* page, int on)
{
    SetEffectOnByIndex(GetPageIndex(page), on);
}

// The write is dropped silently when the page has no effect or there is no current row.
void CScanSheet::SetEffectOnByIndex(int pageIndex, int on)
{
    if (ImageTypeFeature::EffectCells* cells = EffectCellsOf(pageIndex))
        cells->on = on;
}

// Any nonzero cell becomes 0, and 0 becomes 1.
void CScanSheet::ToggleEffectOn(const CPropertyPage* page)
{
    SetEffectOn(page, !IsEffectOn(page));
}

BOOL CScanSheet::IsScanProcessAllowed(int imageType, int scanProcess)
{
    const ImageTypeFeature* row = GetFeatureRow(imageType);
    if (!row || scanProcess < 0 || scanProcess >= SCAN_PROCESS_COUNT)
        return FALSE;
    // Printing goes through the host, which only the standalone application offers.
    CScanController* controller = Controller();
    // This test comes before the row's own cell, so a printer process is refused outside
    // standalone mode even if the row allows it. A missing controller counts as not standalone.
    if (IsPrinterProcess(scanProcess) && !(controller && controller->m_bStandalone))
        return FALSE;
    return row->scanProcessAllowed[scanProcess] != 0;
}

const ScanProcessInfo* CScanSheet::GetScanProcessInfo(int scanProcess)
{
    return GetScanProcessRecord(scanProcess);
}

const char* CScanSheet::GetDefaultExtension(int scanProcess)
{
    const ScanProcessInfo* info = GetScanProcessRecord(scanProcess);
    return info ? info->defaultExtension : "";
}

namespace
{
// An effect slot that is on the path for the scanned image; with needOn also switched on.
BOOL IsSlotTaken(int slot, BOOL needOn)
{
    const ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
    CScanController* controller = Controller();
    if (!row || !controller)
        return FALSE;
    // The slot is not range-checked; callers keep it within 0 to FX_COUNT - 1. An effect with
    // chosen 1 and on 0 is taken when needOn is FALSE and refused when it is TRUE.
    const ImageTypeFeature::EffectCells& cells = row->effects[EffectTable[slot].effectId];
    if (!cells.chosen || (needOn && !cells.on))
        return FALSE;
    // The cells come from the row of m_ImageType, but the class tested here comes from
    // m_ScanImageType. The two fields can differ, so changing one does not update the other half
    // of this test.
    return IsEffectApplicableTo(slot, GetImageTypeClassOf(controller->m_ScanImageType));
}
} // namespace

CScanPropertyPage* CScanSheet::GetFirstEffectPage() const
{
    for (int slot = 0; slot < FX_COUNT; ++slot)
        if (IsSlotTaken(slot, TRUE))
            return GetPage(EffectTable[slot].pageIndex);
    return nullptr;
}

CScanPropertyPage* CScanSheet::GetLastEffectPage() const
{
    for (int slot = FX_COUNT - 1; slot >= 0; --slot)
        if (IsSlotTaken(slot, TRUE))
            return GetPage(EffectTable[slot].pageIndex);
    return nullptr;
}

// The page returned may have its effect switched off, unlike that of GetFirstEffectPage.
CScanPropertyPage* CScanSheet::GetFirstChosenEffectPage() const
{
    for (int slot = 0; slot < FX_COUNT; ++slot)
        if (IsSlotTaken(slot, FALSE))
            return GetPage(EffectTable[slot].pageIndex);
    return nullptr;
}

CScanPropertyPage* CScanSheet::GetNextEffectPage(const CPropertyPage* page) const
{
    const int next = GetNextEffectPageIndex(GetPageIndex(page));
    // The next page in order may be an ordinary one, such as an output page; that means no effect
    // page follows, and the answer is null.
    return IsEffectPageIndexOf(next) ? GetPage(next) : nullptr;
}

CScanPropertyPage* CScanSheet::GetPreviousEffectPage(const CPropertyPage* page) const
{
    const int index = GetPageIndex(page);
    const int previous = GetPreviousEffectPageIndex(index);
    // Getting the same index back is the signal for no previous effect page.
    return previous != index ? GetPage(previous) : nullptr;
}

// Looks only one step back on the path. With a path of 0, 2, 13, 12, index 12 gives 13, while 13
// gives itself because page 2 is no effect page. An index that is not on the path also comes back
// unchanged.
int CScanSheet::GetPreviousEffectPageIndex(int index) const
{
    POSITION pos = m_History.Find(index);
    if (!pos)
        return index;
    // GetPrev returns the element at pos and then moves pos back, so its result is ignored here.
    // After it, pos is null if the index was at the head, and GetAt must not be called.
    m_History.GetPrev(pos);
    if (!pos)
        return index;
    const int previous = m_History.GetAt(pos);
    return IsEffectPageIndexOf(previous) ? previous : index;
}

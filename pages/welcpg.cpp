// The welcome page: scanner tree, saved settings, quick path, and the scanner set-up program.
#include "pages/welcpg.h"

#include "core/qvxscan.h"
#include "engine/scanapp.h"
#include "engine/scancfg.h"
#include "engine/scanutil.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "pages/pagepicture.h"
#include "pages/scnsheet.h"
#include "pages/setupprogram.h"
#include "resource.h"

#include <commctrl.h>

namespace
{
constexpr char kSetupProgram[] = "scancfg.exe";
// The one word the configuration program is told on its command line: who started it.
constexpr char kSetupCommandLine[] = "HalvoSCAN8";
// The tree strip's mask colour.
constexpr COLORREF kTreeMaskColor = RGB(0, 128, 128);
constexpr int kTreeImageSize = 16;

// Keeps the controller's wait cursor on for a scope.
class CControllerWaitCursor
{
public:
    explicit CControllerWaitCursor(CScanController* controller) : m_pController(controller)
    {
        if (m_pController)
            m_pController->BeginWaitCursor();
    }
    ~CControllerWaitCursor()
    {
        if (m_pController)
            m_pController->EndWaitCursor();
    }
    CControllerWaitCursor(const CControllerWaitCursor&) = delete;
    CControllerWaitCursor& operator=(const CControllerWaitCursor&) = delete;

private:
    CScanController* m_pController;
};
} // namespace

IMPLEMENT_DYNCREATE(CWelcomePage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CWelcomePage, CScanPropertyPage)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_WELCOME_SETTINGS, OnSettingChanged)
    ON_NOTIFY(TVN_SELCHANGING, IDC_WELCOME_TREE, OnTreeSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, IDC_WELCOME_TREE, OnTreeSelChanged)
    ON_BN_CLICKED(IDC_WELCOME_SETUP, OnRunScannerSetup)
END_MESSAGE_MAP()

CWelcomePage::CWelcomePage()
    : CScanPropertyPage(IDD_PAGE_WELCOME), m_bSetupDone(0), m_bSettingsFilled(0), m_ProtocolOfScanner(10),
      m_TypeOfScanner(10), m_bQuick(0)
{
    if (CScanController* controller = CScanController::Get())
        m_bQuick = controller->m_WizardMode != 1;
}

CWelcomePage::~CWelcomePage() = default;

void CWelcomePage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    CScanController* controller = CScanController::Get();
    // The box shows the wizard mode of the setting last made current.
    if (!pDX->m_bSaveAndValidate && controller)
        m_bQuick = controller->m_WizardMode != 1;
    DDX_Control(pDX, IDC_WELCOME_TREE, m_ScannerTree);
    DDX_Control(pDX, IDC_WELCOME_SETTINGS, m_SettingsCombo);
    DDX_Check(pDX, IDC_WELCOME_QUICK, m_bQuick);
    if (controller)
        controller->m_WizardMode = !m_bQuick;
}

void CWelcomePage::RecordSheetSize()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
        return;
    CRect rect;
    sheet->GetWindowRect(&rect);
    sheet->m_nSavedWidth = rect.Width();
    sheet->m_nSavedHeight = rect.Height();
    sheet->m_bSizeRecorded = 1;
}

BOOL CWelcomePage::OnInitDialog()
{
    m_bSetupDone = 0;
    CScanPropertyPage::OnInitDialog();
    RecordSheetSize();
    if (!m_bSettingsFilled)
    {
        FillSettingsCombo();
        m_bSettingsFilled = 1;
    }
    m_bSetupDone = 1;
    UpdateData(FALSE);
    return TRUE;
}

BOOL CWelcomePage::OnSetActive()
{
    RecordSheetSize();
    // Making the setting current reloads every value; the finish question's choice and the image count
    // belong to the run, not to the setting.
    if (CScanController* controller = CScanController::Get())
    {
        const int remaining = controller->m_RemainingSetting;
        const int count = controller->m_ExpertCount;
        FillSettingsCombo();
        controller->m_RemainingSetting = remaining;
        controller->m_ExpertCount = count;
        UpdateData(FALSE);
    }
    return CScanPropertyPage::OnSetActive();
}

void CWelcomePage::ClearSourceTree()
{
    m_ProtocolOfScanner.RemoveAll();
    m_TypeOfScanner.RemoveAll();
    if (m_ScannerTree.m_hWnd)
        m_ScannerTree.DeleteAllItems();
}

void CWelcomePage::FillSourceTree()
{
    if (!m_ScannerTree.m_hWnd)
        return;
    ClearSourceTree();
    if (!m_TreeImages.GetSafeHandle())
        m_TreeImages.Create(IDB_SCANNER_TREE, kTreeImageSize, 1, kTreeMaskColor);
    if (m_TreeImages.GetSafeHandle())
    {
        const COLORREF background = TreeView_GetBkColor(m_ScannerTree.m_hWnd);
        m_TreeImages.SetBkColor(background == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOW) : background);
        m_ScannerTree.SetImageList(&m_TreeImages, TVSIL_NORMAL);
    }
    CScanController* controller = CScanController::Get();
    CScanManager* manager = controller ? controller->m_pScanManager : nullptr;
    if (!manager)
        return;
    manager->GetCurrentSettingName(m_ScannerName);
    CStringArray names;
    manager->GetSettingNames(names, FALSE);
    if (names.GetSize() == 0)
        return;
    manager->BuildSettingMaps(names, m_ProtocolOfScanner, m_TypeOfScanner);
    FillScannerTree(m_ScannerName, m_ScannerTree.m_hWnd, m_ProtocolOfScanner, m_TypeOfScanner);
}

void CWelcomePage::FillSettingsCombo()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !m_SettingsCombo.m_hWnd)
        return;
    m_SettingsCombo.ResetContent();
    if (controller->m_pSettingNames)
    {
        int index = 0;
        for (POSITION pos = controller->m_pSettingNames->GetHeadPosition(); pos; ++index)
        {
            const int item = m_SettingsCombo.AddString(controller->m_pSettingNames->GetNext(pos));
            if (item >= 0)
                m_SettingsCombo.SetItemData(item, static_cast<DWORD_PTR>(index));
        }
    }
    m_SettingsCombo.SetCurSel(m_SettingsCombo.FindStringExact(-1, controller->m_SettingName));
    // Before the settings are read there is no current setting to load.
    const CString name = controller->m_SettingName;
    if (controller->m_pSettingNames && !name.IsEmpty())
        controller->SelectSetting(name);
}

void CWelcomePage::OnSettingChanged()
{
    CScanController* controller = CScanController::Get();
    const int selected = m_SettingsCombo.GetCurSel();
    if (!controller || selected < 0)
        return;
    CString name;
    m_SettingsCombo.GetLBText(selected, name);
    controller->SelectSetting(name);
    UpdateData(FALSE);
}

void CWelcomePage::OnTreeSelChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    // A protocol is only the parent of its scanners: it cannot be chosen.
    const auto* change = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = change->itemNew.hItem && m_ScannerTree.ItemHasChildren(change->itemNew.hItem) ? 1 : 0;
}

void CWelcomePage::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    if (change->itemNew.hItem)
    {
        char text[MAX_PATH + 1] = "";
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = change->itemNew.hItem;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        if (m_ScannerTree.SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
            m_ScannerName = text;
    }
    *pResult = 0;
}

void CWelcomePage::OnPaint()
{
    CPaintDC dc(this);
    DrawPagePicture(this, dc, IDC_WELCOME_PICTURE, IDB_WELCOME_PICTURE);
}

LRESULT CWelcomePage::OnWizardNext()
{
    CScanSheet* sheet = GetScanSheet();
    if (!sheet)
    {
        ReportAssertion("welcpg", 368);
        return -1;
    }
    CScanController* controller = CScanController::Get();
    if (!controller || IsBusy())
        return -1;
    {
        // The scanner's own dialog runs a message loop: a second Next or a close must wait for it.
        CPageBusy busy(this);
        UpdateData(TRUE);
        controller->m_RemainingSetting = 0;
        sheet->m_bInCycle = 0;
        if (CScanManager* manager = controller->m_pScanManager)
        {
            manager->SelectSetting(m_ScannerName);
            controller->SetScannerDefault(m_ScannerName);
            manager->GetUIState(controller->m_UIState);
        }
        else
        {
            ReportAssertion("welcpg", 382);
        }
        // A new run of the path shows its pages' toolbars afresh.
        if (controller->m_ShownToolBar.id || controller->m_ShownToolBar.pFrame)
            controller->ForgetToolBar();
        if (controller->m_UIState && !controller->AcquireWithSourceUI())
            return -1;
    }
    return CScanPropertyPage::OnWizardNext();
}

void CWelcomePage::FocusSetupButton()
{
    if (CWnd* setup = GetDlgItem(IDC_WELCOME_SETUP))
    {
        setup->SetActiveWindow();
        setup->SetFocus();
    }
}

void CWelcomePage::ReloadScanners()
{
    CScanController* controller = CScanController::Get();
    CScanManager* manager = controller ? controller->m_pScanManager : nullptr;
    if (!manager)
        return;
    manager->FreeSettings();
    manager->LoadSettings();
    manager->SelectSetting(GetCurrSetting());
    manager->CloseAll();
    controller->InitEngine(controller->m_pMainWnd ? controller->m_pMainWnd->GetSafeHwnd() : nullptr);
}

void CWelcomePage::OnRunScannerSetup()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    CControllerWaitCursor wait(controller);
    if (!controller->m_pScanManager)
    {
        ReportAssertion("welcpg", 703);
        return;
    }
    // The configuration program opens on the scanner chosen here.
    controller->m_pScanManager->SelectSetting(m_ScannerName);
    char directory[MAX_PATH] = "";
    if (IniGetProgramsDir(directory, sizeof(directory)) <= 0)
        return;
    CWnd* sheet = GetParent();
    if (!sheet)
    {
        ReportAssertion("welcpg", 734);
        return;
    }
    sheet->EnableWindow(FALSE);
    ProgramRun run = ProgramRun::NotStarted;
    {
        // Messages keep coming while the program runs: a close must not destroy the sheet meanwhile.
        CPageBusy busy(this);
        run = RunProgramAndWait(directory, kSetupProgram, kSetupCommandLine);
    }
    if (run == ProgramRun::Ended)
    {
        sheet->BringWindowToTop();
        ClearSourceTree();
        ReloadScanners();
        FillSourceTree();
    }
    sheet->EnableWindow(TRUE);
    if (CWnd* setup = GetDlgItem(IDC_WELCOME_SETUP))
        setup->SetFocus();
}

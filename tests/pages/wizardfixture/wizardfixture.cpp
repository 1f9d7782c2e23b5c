// The wizard run of the page suites.
#include "wizardfixture.h"

#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "foundation/utillib.h"
#include "imaging/hostimaging.h"
#include "resource.h"
#include "uilib/numbox/numbox.h"

#include <classlib/classlib.h>

#include <cstdlib>
#include <string>

namespace
{
class CWizardTestApp : public CWinApp
{
public:
    CWizardTestApp() : CWinApp("Wizard page tests") {}
};
CWizardTestApp theApp;

ScanAppInfo* Described(ScanAppInfo& info, ScanLibHostApp& hostApp, int& display)
{
    hostApp.display = reinterpret_cast<ScanLibDisplay*>(&display);
    info.hostApp = &hostApp;
    return &info;
}
} // namespace

void WizardTest::SetUpTestSuite()
{
    static BOOL started = FALSE;
    if (!started)
    {
        char commandLine[] = "";
        AfxWinInit(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        started = TRUE;
    }
    AfxSetResourceHandle(LoadTestResources());
    // Page templates hold numeric boxes; the library registers their class when it loads.
    WNumbox::RegisterClass(::GetModuleHandleA(nullptr));
    // The correction pages' sliders are the utility layer's, which the library starts when it loads; an
    // engine start later only counts it once more.
    UtilLibInit();
    // Controls take their look from the application's main window, the host's in a real run.
    static CWnd mainWindow;
    if (!mainWindow.m_hWnd)
        mainWindow.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    AfxGetApp()->m_pMainWnd = &mainWindow;
    // The reference host's table: the final page's summary asks it about colour management.
    static ScanLibTable table{};
    FillHostImagingTable(&table);
    InitScanLibTable(&table);
}

WizardTest::WizardTest()
    : m_interface(&m_wizard, Described(m_appInfo, m_hostApp, m_display)), m_controller(&m_interface)
{
    m_controller.m_bStandalone = 1;
    m_controller.m_ScanProcess = SCANPROCESS_FAX;
    // A scanner engine with no scanner chosen: one image at a time.
    m_controller.m_pScanManager = new CScanManager(nullptr);
}

WizardTest::~WizardTest()
{
    Close();
}

void WizardTest::TearDown()
{
    Close();
    EXPECT_TRUE(m_recorder.boxes.empty()) << m_recorder.boxes.front();
    EXPECT_TRUE(m_recorder.reports.empty()) << m_recorder.reports.front();
}

void WizardTest::Open()
{
    Close();
    CScanSheet::ResetFeatureRows();
    m_sheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0);
    m_controller.m_pSheet = m_sheet;
    ASSERT_TRUE(m_sheet->m_bConstructed);
    m_sheet->ShowWindow(SW_SHOW);
    PumpMessages();
}

void WizardTest::Close()
{
    if (!m_sheet)
        return;
    if (m_sheet->m_hWnd)
        m_sheet->DestroyWindow();
    m_controller.m_pSheet = nullptr;
    delete m_sheet;
    m_sheet = nullptr;
    PumpMessages();
}

void WizardTest::Press(int button)
{
    m_sheet->PressButton(button);
    PumpMessages();
    ExpectConsistent(button == PSBTN_NEXT ? "after Next" : "after Back");
}

void WizardTest::Next()
{
    // The welcome page (the scanner's own dialog), the quick page (the scan and its delivery), the crop
    // page (the preview), the resolution page (the scan), the file page (the destination and the batch's
    // names) and the final page (the delivery and the finish question) do work of their own on Next, which
    // their own suites test: here the sheet's forward move, which those pages end with, leaves them.
    const int page = ActivePageIndex();
    if (page != PAGE_WELCOME && page != PAGE_QUICK && page != PAGE_CROP && page != PAGE_RESAMPLE &&
        page != PAGE_RAW &&
        page != PAGE_SCANPROGRESS)
        return Press(PSBTN_NEXT);
    m_sheet->GoForward();
    PumpMessages();
    ExpectConsistent("after the sheet's forward move");
}

void WizardTest::WalkTo(int pageIndex)
{
    for (int step = 0; step < PAGE_COUNT && ActivePageIndex() != pageIndex; ++step)
    {
        const int before = ActivePageIndex();
        Next();
        ASSERT_NE(ActivePageIndex(), before) << "Next stays on page " << before;
    }
    ASSERT_EQ(ActivePageIndex(), pageIndex);
}

int WizardTest::ActivePageIndex() const
{
    return m_sheet->GetPageIndex(m_sheet->GetActivePage());
}

std::vector<int> WizardTest::History() const
{
    std::vector<int> path;
    for (POSITION pos = m_sheet->m_History.GetHeadPosition(); pos;)
        path.push_back(m_sheet->m_History.GetNext(pos));
    return path;
}

std::vector<int> WizardTest::ArrayPages() const
{
    std::vector<int> pages;
    for (int i = 0; i < m_sheet->GetPageCount(); ++i)
        pages.push_back(m_sheet->GetPageIndex(m_sheet->CPropertySheet::GetPage(i)));
    return pages;
}

void WizardTest::ExpectConsistent(const char* context) const
{
    EXPECT_EQ(ArrayPages(), History()) << context;
    EXPECT_EQ(ActivePageIndex(), m_sheet->m_nCurrentIndex) << context;
    // The common control's own array, which it may change behind the class library's back (it drops a
    // page whose window cannot be made): as many pages, and each made page window the class library's.
    int controlPages = 0;
    while (::SendMessageA(m_sheet->m_hWnd, PSM_INDEXTOPAGE, controlPages, 0))
        ++controlPages;
    EXPECT_EQ(controlPages, m_sheet->GetPageCount()) << context;
    for (int i = 0; i < controlPages && i < m_sheet->GetPageCount(); ++i)
    {
        HWND made = reinterpret_cast<HWND>(::SendMessageA(m_sheet->m_hWnd, PSM_INDEXTOHWND, i, 0));
        if (made)
        {
            EXPECT_EQ(made, m_sheet->CPropertySheet::GetPage(i)->m_hWnd) << context << " slot " << i;
        }
    }
}

void WizardTest::Shot(const char* name) const
{
    if (const char* folder = std::getenv("QVX_PAGE_SHOTS"))
        SaveWindowPicture(m_sheet->m_hWnd, (std::string(folder) + name).c_str());
}

HWND WizardTest::Control(int pageIndex, int id) const
{
    CScanPropertyPage* page = m_sheet->GetPage(pageIndex);
    return page && page->m_hWnd ? ::GetDlgItem(page->m_hWnd, id) : nullptr;
}

void WizardTest::UseHostImaging()
{
    ScanLibTable table{};
    FillHostImagingTable(&table);
    ASSERT_EQ(InitScanLibTable(&table), 1);
}

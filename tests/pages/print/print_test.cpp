// The print page in the real sheet and the quick print dialog, against the test prefix's two printers:
// a colour one (the default) and a monochrome one, both printing into files.
#include "pages/output/printpage.h"
#include "pages/output/quickprn.h"
#include "resource.h"
#include "foundation/units.h"
#include "uilib/numbox/numbox.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char kColour[] = "Colour Printer,C:\\Halvo\\Printed\\colour.ps";
const char kMono[] = "Monochrome Printer,C:\\Halvo\\Printed\\mono.ps";

std::vector<std::string> Entries(HWND list)
{
    std::vector<std::string> entries;
    const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[300] = {};
        ::SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

std::string SelectedEntry(HWND list)
{
    const int index = static_cast<int>(::SendMessageA(list, CB_GETCURSEL, 0, 0));
    return index < 0 ? std::string() : Entries(list)[index];
}

std::string WindowText(HWND window)
{
    char text[300] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// Picks an entry as the user does: the selection, then the list's notification to its window.
void Choose(HWND window, int listId, const char* entry)
{
    HWND list = ::GetDlgItem(window, listId);
    ::SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry));
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PumpMessages();
}

TEST(PrinterPanel, StatusTexts)
{
    LoadTestResources();
    EXPECT_EQ(CString("Paper jam; Offline; Documents waiting: 2"), PrinterStatusText(FALSE, 0x8 | 0x80, 2));
    EXPECT_EQ(CString("Default printer; Ready"), PrinterStatusText(TRUE, 0, 0));
    EXPECT_EQ(CString("Paused; Documents waiting: 0"), PrinterStatusText(FALSE, 0x1, 0));
    EXPECT_EQ(CString("Laser,LPT2:"), PrinterListEntry("Laser", "laser.drv,LPT1:,LPT2:"));
    EXPECT_EQ(CString("Laser"), PrinterListEntry("Laser", "laser.drv"));
}

class PrintPageTest : public WizardTest
{
protected:
    void OpenOnPrintPage(int scanProcess)
    {
        m_controller.m_ScanProcess = scanProcess;
        m_controller.m_ImageType = 7; // a colour photo offers every destination
        Open();
        WalkTo(PAGE_PRINT);
        m_page = PageAt<CPrintPage>(PAGE_PRINT);
        m_list = Control(PAGE_PRINT, IDC_PRINT_LIST);
    }

    CPrintPage* m_page = nullptr;
    HWND m_list = nullptr;
};

TEST_F(PrintPageTest, ListsThePrintersAndGivesTheChoiceToTheController)
{
    OpenOnPrintPage(0);
    EXPECT_EQ((std::vector<std::string>{kColour, kMono}), Entries(m_list));
    // The destination page chose the default printer, which prints in colour.
    EXPECT_EQ(kColour, SelectedEntry(m_list));
    EXPECT_EQ(CString(kColour), m_controller.m_Printer);
    EXPECT_EQ("Colour Printer", WindowText(::GetDlgItem(m_page->m_hWnd, IDC_PRINT_NAME)));
    EXPECT_EQ("C:\\Halvo\\Printed\\colour.ps", WindowText(::GetDlgItem(m_page->m_hWnd, IDC_PRINT_PORT)));
    EXPECT_EQ("Default printer; Ready", WindowText(::GetDlgItem(m_page->m_hWnd, IDC_PRINT_STATUS)));
    Shot("print.bmp");

    Choose(m_page->m_hWnd, IDC_PRINT_LIST, kMono);
    EXPECT_EQ(CString(kMono), m_controller.m_Printer);
    EXPECT_EQ("Ready", WindowText(::GetDlgItem(m_page->m_hWnd, IDC_PRINT_STATUS)));

    WNumbox::FromDlgItem(m_page, IDC_PRINT_COPIES)->SetValue(3, UNIT_IDENTITY_17);
    Choose(m_page->m_hWnd, IDC_PRINT_LIST, kMono);
    EXPECT_EQ(3, m_controller.m_Copies);
}

TEST_F(PrintPageTest, AMonochromePrinterCannotPrintInColour)
{
    OpenOnPrintPage(0);
    Choose(m_page->m_hWnd, IDC_PRINT_LIST, kMono);
    Press(PSBTN_NEXT);
    EXPECT_EQ(PAGE_PRINT, ActivePageIndex()) << "the page keeps the user";
    ASSERT_EQ(1u, m_recorder.boxes.size());
    EXPECT_NE(std::string::npos, m_recorder.boxes[0].find("cannot print the scan in the chosen colours"));
    m_recorder.boxes.clear();
    // The printer that suits is offered instead, and Next then goes on.
    EXPECT_EQ(kColour, SelectedEntry(m_list));
    Press(PSBTN_NEXT);
    EXPECT_NE(PAGE_PRINT, ActivePageIndex());
}

TEST_F(PrintPageTest, AColourPrinterPrintsMonochromeToo)
{
    OpenOnPrintPage(1);
    // The destination page found the monochrome printer for a monochrome destination.
    EXPECT_EQ(kMono, SelectedEntry(m_list));
    Choose(m_page->m_hWnd, IDC_PRINT_LIST, kColour);
    Press(PSBTN_NEXT);
    EXPECT_NE(PAGE_PRINT, ActivePageIndex());
    EXPECT_EQ(CString(kColour), m_controller.m_Printer);
}

TEST_F(PrintPageTest, TheQuickDialogKeepsItsChoiceUntilOk)
{
    OpenOnPrintPage(0);
    m_controller.SetPrinter(kColour);
    CQuickPrintDlg dialog(m_sheet);
    ASSERT_TRUE(dialog.Create(IDD_QUICK_PRINT, m_sheet));
    EXPECT_EQ(kColour, SelectedEntry(::GetDlgItem(dialog.m_hWnd, IDC_QUICKPRINT_LIST)));
    Choose(dialog.m_hWnd, IDC_QUICKPRINT_LIST, kMono);
    EXPECT_EQ(CString(kMono), dialog.GetPrinter());
    EXPECT_EQ(CString(kColour), m_controller.m_Printer) << "the dialog writes the controller only on OK";

    // The host's printer set-up borrows the dialog's printer and gives the controller's back.
    ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_QUICKPRINT_PROPERTIES, BN_CLICKED), 0);
    EXPECT_EQ(CString(kColour), m_controller.m_Printer);

    // A monochrome printer for a colour destination: the user is told and the colour printer offered.
    ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_EQ(1u, m_recorder.boxes.size());
    m_recorder.boxes.clear();
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    EXPECT_EQ(CString(kColour), dialog.GetPrinter());
    dialog.DestroyWindow();
}
} // namespace

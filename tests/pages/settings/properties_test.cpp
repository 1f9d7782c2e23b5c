// A setting's properties, read in the open dialog: the rows of the current settings, the effects that are
// on, and the dialog opened from the saved-settings combo. The dialogs run outside the isolated programs,
// whose watcher would answer them as message boxes.
#include "../../support/testscanwizard.h"
#include "../questions/dialogdriver.h"
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "imaging/hostimaging.h"
#include "pages/scnsheet.h"
#include "pages/settings/menucombo.h"
#include "pages/settings/settingprops.h"
#include "qvxscan/scanlib_types.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The controller only keeps its creator, which these tests never call.
WScanInterface* UncalledInterface()
{
    // One static byte gives a non-null address that stays valid for the whole run. No object
    // stands behind it, so a test that makes the controller use its interface must install a real
    // one first, as the default printer test does.
    static char placeholder;
    return reinterpret_cast<WScanInterface*>(&placeholder);
}

std::string Text(UINT id)
{
    CString text;
    LoadResString(text, id);
    return static_cast<const char*>(text);
}

std::string PropertyText(HWND dialog, int item, int column)
{
    // The zeroed buffer makes a row that does not exist come back as empty text. The list belongs
    // to this process, so it can write straight through the pointer; longer texts are cut at 259
    // characters.
    char text[260] = {};
    LVITEMA lv{};
    lv.iSubItem = column;
    lv.pszText = text;
    lv.cchTextMax = sizeof(text);
    // The row travels in wParam and the column in iSubItem: column 0 holds the label, column 1 the
    // value.
    SendDlgItemMessageA(dialog, IDC_PROPERTY_LIST, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&lv));
    return text;
}

class Properties : public testing::Test
{
protected:
    void SetUp() override
    {
        dialogtest::UseWizardResources();
        ScanLibTable table{};
        FillHostImagingTable(&table);
        // A fatal failure here makes the framework skip the test body, so no dialog opens without
        // an initialised table.
        ASSERT_EQ(InitScanLibTable(&table), 1);
        // The effect switches are set through static functions of the sheet and so outlive each
        // fixture. Without this reset, effects switched on by one test could still be listed in
        // the test that expects none.
        CScanSheet::ResetFeatureRows();
        m_controller.m_bStandalone = 1;
        m_controller.m_ImageType = 7;
        m_controller.m_ScanImageType = IMAGE_RGB24;
        m_controller.m_ScanProcess = SCANPROCESS_ARCHIVE;
        m_controller.m_OutputResolution = ScanResolution{300, 300};
    }
    // The streamed front() is evaluated only when the expectation fails, which means at least one
    // report exists, so an empty list is not read.
    void TearDown() override { EXPECT_TRUE(m_recorder.reports.empty()) << m_recorder.reports.front(); }

    // Declared before the controller, so it already exists while the controller is constructed.
    AssertionRecorder m_recorder;
    CScanController m_controller{UncalledInterface()};
};

TEST_F(Properties, ListTheSettingsWithTheEffectsThatAreOn)
{
    // The two effects switched on here take rows 8 and 9 in this order; rows 10 and 11 stay blank.
    CScanSheet::SetEffectOnByIndex(PAGE_BRIGHT, 1);
    CScanSheet::SetEffectOnByIndex(PAGE_DUST, 1);
    CSettingProperties dialog("Photos");
    dialogtest::RunModal(dialog, [](HWND hDlg) {
        EXPECT_EQ(SendDlgItemMessageA(hDlg, IDC_PROPERTY_LIST, LVM_GETITEMCOUNT, 0, 0), CSettingProperties::ROW_COUNT);
        EXPECT_NE(dialogtest::ControlText(hDlg, IDC_PROPERTY_HEADER).find("\"Photos\""), std::string::npos);
        EXPECT_EQ(PropertyText(hDlg, 0, 1), Text(IDS_SUM_NO_SCANNER_SETTING));
        EXPECT_EQ(PropertyText(hDlg, 1, 1), Text(IDS_SUM_NO));
        EXPECT_EQ(PropertyText(hDlg, 6, 0), Text(IDS_SUM_RESOLUTION));
        EXPECT_EQ(PropertyText(hDlg, 6, 1), "300.0 " + Text(IDS_SUM_DPI));
        EXPECT_NE(PropertyText(hDlg, 4, 1).find("scan.zpm"), std::string::npos) << PropertyText(hDlg, 4, 1);
        EXPECT_EQ(PropertyText(hDlg, 8, 1), Text(IDS_EFFECT_NAME_BCI));
        EXPECT_EQ(PropertyText(hDlg, 9, 1), Text(IDS_EFFECT_NAME_DUST));
        EXPECT_EQ(PropertyText(hDlg, 10, 1), "");
        EXPECT_EQ(PropertyText(hDlg, 11, 1), "");
        dialogtest::SaveShot(hDlg, "setting_properties");
        dialogtest::Click(hDlg, IDOK);
    });
}

TEST_F(Properties, ShowTheChosenPrinterForAPrinterDestination)
{
    m_controller.m_ScanProcess = SCANPROCESS_PRINT_COLOR;
    m_controller.m_Printer = "Office laser";
    CSettingProperties dialog("Prints");
    dialogtest::RunModal(dialog, [](HWND hDlg) {
        EXPECT_EQ(PropertyText(hDlg, 4, 1), "Office laser");
        dialogtest::Click(hDlg, IDOK);
    });
}

// With no printer chosen the scan goes to the default printer: it is shown and becomes the chosen one.
TEST_F(Properties, ShowAndChooseTheDefaultPrinterWhenNoneIsChosen)
{
    CTestScanWizard host;
    int display = 0;
    ScanLibHostApp hostApp{};
    hostApp.display = reinterpret_cast<ScanLibDisplay*>(&display);
    ScanAppInfo info{};
    info.hostApp = &hostApp;
    WScanInterface hostInterface(&host, &info);
    // The lookup of the default printer and the dialog both run with this interface in place of
    // the placeholder.
    m_controller.m_pInterface = &hostInterface;
    m_controller.m_ScanProcess = SCANPROCESS_PRINT_COLOR;
    CString expected;
    ASSERT_TRUE(m_controller.GetDefaultPrinter(expected)) << "the prefix has the test printers";
    std::string shown;
    CSettingProperties dialog("Prints");
    dialogtest::RunModal(dialog, [&shown](HWND hDlg) {
        shown = PropertyText(hDlg, 4, 1);
        dialogtest::Click(hDlg, IDOK);
    });
    EXPECT_EQ(shown, static_cast<const char*>(expected));
    EXPECT_EQ(m_controller.m_Printer, expected);
    // hostInterface is a local of this test, while the controller is a fixture member destroyed
    // later. Putting the placeholder back keeps the controller from holding a pointer to a dead
    // object.
    m_controller.m_pInterface = UncalledInterface();
}

// What the properties dialog that the combo opened showed: its title line and its first effect row.
std::string g_seenHeader;
std::string g_seenEffect;

// Runs every 50 ms until the properties dialog is visible. The search by window class can find
// another dialog, so the property list must be there too. The timer is stopped before anything is
// read, so the dialog is handled once.
void CALLBACK ReadAndCloseProperties(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", nullptr);
    if (!dialog || !IsWindowVisible(dialog) || !GetDlgItem(dialog, IDC_PROPERTY_LIST))
        return;
    KillTimer(nullptr, id);
    g_seenHeader = dialogtest::ControlText(dialog, IDC_PROPERTY_HEADER);
    g_seenEffect = PropertyText(dialog, 8, 1);
    dialogtest::Click(dialog, IDOK);
}

TEST_F(Properties, SayNoneWithoutEffectsAndOpenFromTheCombo)
{
    CWnd window;
    window.CreateEx(0, AfxRegisterWndClass(0), "Settings", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 30, 30, 300, 200,
                    nullptr, nullptr);
    CMenuComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 250, 150), &window, 33);
    combo.AddString("Office");
    combo.SetCurSel(0);
    g_seenHeader.clear();
    g_seenEffect.clear();
    // SendMessage below does not return while the modal dialog is open. The dialog's own message
    // loop dispatches this timer, which is how the callback gets to read and close it.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndCloseProperties);
    combo.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SETTING_PROPERTIES, 0), 0);
    // Needed when no dialog opened; otherwise the callback has already stopped the timer.
    KillTimer(nullptr, timer);
    EXPECT_NE(g_seenHeader.find("\"Office\""), std::string::npos) << g_seenHeader;
    EXPECT_EQ(g_seenEffect, Text(IDS_SUM_NONE));
    combo.DestroyWindow();
    window.DestroyWindow();
}
} // namespace

// The about box of a running wizard, opened from the sheet's system menu: its picture and texts, the
// system information with its report, and the notices printed on the prefix's PostScript printer. Closing
// them leaves the wizard's run as it was.
#include "resources/resource.h"
#include "support/hosttest.h"

#include <fstream>
#include <sstream>

namespace qvxtest
{
namespace
{
// Where the prefix's colour printer prints to (its port).
constexpr char kColourPrinterOutput[] = "C:\\Halvo\\Printed\\colour.ps";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class AboutTest : public HostTest
{
};

TEST_F(AboutTest, OpensFromTheSystemMenuOfTheRunningWizard)
{
    StartHost({"--hosted", OutputFolder() + "scan.zpm"});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    HWND page = CurrentPage(sheet);

    // The sheet's system menu command, as the menu sends it.
    PostMessageA(sheet, WM_SYSCOMMAND, IDM_ABOUT_BOX, 0);
    HWND about = WaitForDialogWithControl(IDC_ABOUT_SCROLLER);
    ASSERT_TRUE(about);
    EXPECT_EQ(WindowText(about), "About " + Resource(IDS_ABOUT_DESCRIPTION));
    EXPECT_NE(ChildTexts(about).find(Resource(IDS_ABOUT_COPYRIGHT)), std::string::npos) << ChildTexts(about);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(about, IDC_ABOUT_COPYRIGHTS)));
    // The test's product file has no agreement.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(about, IDC_ABOUT_AGREEMENT)));
    SaveShot(about, "about-box");
    EXPECT_FALSE(IsWindowEnabled(HostWindow())) << "with the about box open";
    EXPECT_FALSE(IsWindowEnabled(sheet)) << "the box is modal over the wizard";

    // The system information writes its report into the configuration folder.
    const std::string report = Isolated().configDir + "sysinfo.txt";
    DeleteFileA(report.c_str());
    Click(about, IDC_ABOUT_SYSINFO);
    HWND info = WaitForDialogWithControl(IDC_SYSINFO_REPORT);
    ASSERT_TRUE(info);
    SaveShot(info, "sysinfo");
    Click(info, IDC_SYSINFO_REPORT);
    HWND written = WaitForDialog("The report was written to");
    ASSERT_TRUE(written);
    Click(written, IDOK);
    WaitFor([&] { return !IsWindow(written); }, "the report's message to close");
    const std::string text = ReadAll(report);
    for (const char* title : {"System\r\n------\r\n", "Display\r\n-------\r\n", "Printers\r\n--------\r\n",
                              "Program modules\r\n---------------\r\n", "System libraries\r\n----------------\r\n"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find("kernel32.dll\t"), std::string::npos);
    Click(info, IDCANCEL);
    WaitFor([&] { return !IsWindow(info); }, "the system information to close");
    EXPECT_FALSE(IsWindowEnabled(HostWindow())) << "after the system information";

    // The notices print on the colour printer, with the page number in the footer.
    DeleteFileA(kColourPrinterOutput);
    Click(about, IDC_ABOUT_COPYRIGHTS);
    HWND notices = WaitForDialogWithControl(IDC_COPYRIGHTS_PRINT);
    ASSERT_TRUE(notices);
    SaveShot(notices, "notices");
    Click(notices, IDC_COPYRIGHTS_PRINT);
    HWND print = WaitForDialog("Print range");
    ASSERT_TRUE(print);
    Click(print, IDOK);
    WaitFor([&] { return ReadAll(kColourPrinterOutput).find("%%EOF") != std::string::npos; },
            "the notices to be printed");
    const std::string postscript = ReadAll(kColourPrinterOutput);
    EXPECT_NE(postscript.find("%%Page: 1 1"), std::string::npos);
    EXPECT_EQ(postscript.find("%%Page: 2 2"), std::string::npos);
    EXPECT_NE(postscript.find(" - " + Resource(IDS_COPYRIGHTS_HEADER)), std::string::npos);
    Click(notices, IDOK);
    WaitFor([&] { return !IsWindow(notices); }, "the notices to close");
    EXPECT_FALSE(IsWindowEnabled(HostWindow())) << "after the notices";

    Click(about, IDOK);
    WaitFor([&] { return !IsWindow(about); }, "the about box to close");
    // The wizard goes on where it was, and the host stays disabled while it runs.
    EXPECT_EQ(CurrentPage(sheet), page);
    EXPECT_TRUE(IsWindowEnabled(sheet));
    EXPECT_FALSE(IsWindowEnabled(HostWindow()));
    EXPECT_TRUE(Traces("TerminateHalvoSCAN").empty());
    CloseWizard(sheet);
    WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
    CloseHost();
}
} // namespace
} // namespace qvxtest

// The quick path with a scanner that scans without its own dialog: the page shows a preview, takes a
// changed setting from the property bar, delivers the scan to the host's file, scans again and delivers
// the second scan; and the page uses no processor time while it waits for the user.
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <commctrl.h>

#include <string>

namespace qvxtest
{
namespace
{
constexpr int kScanDpi = 100;
constexpr int kGreyType = 5;
// The setting under which the wizard keeps the virtual scanner, as the engine names a source it finds.
constexpr char kSettingName[] = "Halvo Virtual Scanner (default)";
// The profile's section: the scanner's manufacturer, family, product name and version.
constexpr char kProfileSection[] = "Halvo CorporationVirtual ScannerHalvo Virtual Scanner,1.0";
constexpr int kOutputColorRow = 8;
constexpr int kGreyColor = 1;

// The processor seconds a process has used, in user and kernel mode.
double ProcessorSeconds(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (!process)
        return -1;
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    CloseHandle(process);
    auto ticks = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 1e7;
}

class QuickScanTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The preview is scanned at whatever resolution fits the bed into a thousand pixels.
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) +
                           "\r\nFeeder=0\r\nMinResolution=10\r\nResolutionStep=1\r\n");
        // The scanner scans without its own dialog, on a flatbed.
        const std::string config = Isolated().configDir + "scancfg.cfg";
        auto write = [&](const char* key, const std::string& value) {
            WritePrivateProfileStringA(kSettingName, key, value.c_str(), config.c_str());
        };
        write("UIState", "0");
        write("ADFState", "0");
        write("Protocol", "1");
        write("ScannerType", "1");
        write("BaseSetting", "1");
        write("EntryValid", "1");
        write("DriverName", "Halvo Virtual Scanner");
        write("BedWidth", "8.5");
        write("BedHeight", "11.7");
        write("OpticalRes", "300");
        // The set-up program's profile of the scanner: a full one, of a flatbed without a feeder.
        const std::string profile = Isolated().configDir + "twntest.cfg";
        auto profileValue = [&](const char* key, const char* value) {
            WritePrivateProfileStringA(kProfileSection, key, value, profile.c_str());
        };
        profileValue("Version", "Version 8");
        profileValue("Grade", "3");
        profileValue("ScanType", "0");
        profileValue("PixAdf", "0");
        profileValue("ResPix", "0");
        profileValue("HasAdf", "0");
        profileValue("HasFB", "1");
        profileValue("FBMaxX", "8.5");
        profileValue("FBMaxY", "11.7");
        profileValue("FBOptX", "600");
        profileValue("FBOptY", "600");
        profileValue("BackColor", "1");
        WritePrivateProfileStringA("Protocols", "CurrProtocol", "1", config.c_str());
        WritePrivateProfileStringA("Protocols", "CurrSetting", kSettingName, config.c_str());
    }

    std::string HostedPath() const { return OutputFolder() + "scan.zpm"; }

    HWND QuickPage(HWND sheet)
    {
        HWND page = CurrentPage(sheet);
        return page && VisibleChild(page, IDC_QUICK_SUMMARY) ? page : nullptr;
    }

    // A click on a row of the summary list, as the user switches the property bar to its setting.
    void ClickSummaryRow(HWND page, int row)
    {
        HWND list = VisibleChild(page, IDC_QUICK_SUMMARY);
        ASSERT_TRUE(list);
        RECT client{};
        GetClientRect(list, &client);
        const int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
        ASSERT_GT(perPage, row);
        const int rowHeight = client.bottom / perPage;
        const LPARAM at = MAKELPARAM(20, row * rowHeight + rowHeight / 2);
        PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
    }

    // Chooses the entry whose item data is value in a property-bar list, as the user does.
    void ChooseInBarList(HWND list, int value)
    {
        const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (static_cast<int>(SendMessageA(list, CB_GETITEMDATA, i, 0)) == value)
                SendMessageA(list, CB_SETCURSEL, i, 0);
        SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }

    // A preview on which the document cannot be found says so; the crop is then the whole bed.
    void AnswerDocumentNotFound()
    {
        const std::string text = Resource(IDS_AUTOCROP_FAILED);
        for (HWND window : TopWindowsOf(Host().Id()))
            if (IsWindowVisible(window) && ChildWithText(window, text))
            {
                if (HWND told = WaitForDialog(text, 1000))
                    Click(told, IDOK);
                ASSERT_TRUE(Host().WaitUntilIdle(30000));
                return;
            }
    }

    // Next on the quick page: the scan is made and delivered, then the finish question answered.
    void ScanAndAnswer(HWND sheet, int choice, const std::string& shot)
    {
        Click(sheet, kNextButton);
        HWND question = WaitForDialogWithControl(IDC_QUICKFINISH_FINISH, 120000);
        ASSERT_TRUE(question);
        SaveShot(question, shot);
        Click(question, choice);
        Click(question, IDOK);
    }

    void ExpectGreyScan(const std::string& path)
    {
        OutputPicture picture = ReadOutputPicture(path);
        ASSERT_TRUE(picture.read) << path;
        EXPECT_EQ(picture.type, kGreyType);
        EXPECT_GT(picture.width, 0);
        const double difference = DifferenceFromBed(picture, true);
        EXPECT_GE(difference, 0);
    }
};

TEST_F(QuickScanTest, PreviewsTakesABarChoiceDeliversAndScansAgain)
{
    StartHost({"--hosted", HostedPath()});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    HWND welcome = CurrentPage(sheet);
    if (!IsChecked(welcome, IDC_WELCOME_QUICK))
        Click(welcome, IDC_WELCOME_QUICK);
    HWND page = NextPage(sheet);
    ASSERT_TRUE(page);
    ASSERT_TRUE(VisibleChild(page, IDC_QUICK_SUMMARY)) << DescribeWindows();
    SaveShot(sheet, "quick-blank");

    // The preview scan.
    Click(page, IDC_QUICK_PRESCAN);
    ASSERT_TRUE(Host().WaitUntilIdle(120000));
    AnswerDocumentNotFound();
    SaveShot(sheet, "quick-preview");

    // The property bar's colour list makes the scan grey.
    ClickSummaryRow(page, kOutputColorRow);
    HWND colours = nullptr;
    WaitFor([&] { return (colours = VisibleChild(page, ID_TB_COLOR_DEPTH)) != nullptr; }, "the colour list");
    ASSERT_TRUE(colours);
    ChooseInBarList(colours, kGreyColor);
    SaveShot(sheet, "quick-grey");

    // Idle, the page takes no processor time.
    ASSERT_TRUE(Host().WaitUntilIdle(30000));
    const double before = ProcessorSeconds(Host().Id());
    ASSERT_GE(before, 0);
    Sleep(3000);
    const double idle = ProcessorSeconds(Host().Id()) - before;
    EXPECT_LT(idle, 0.3) << "processor seconds in 3 idle seconds";

    ScanAndAnswer(sheet, IDC_QUICKFINISH_FIRST, "quick-question");
    WaitFor([&] { return Traces("OnNewFile").size() == 1; }, "the first file", 120000);
    ExpectGreyScan(HostedPath());
    DeleteFileA(HostedPath().c_str());

    // Scan again: a new preview on the same page, then the second file.
    WaitFor([&] { return QuickPage(sheet) != nullptr && IsWindowEnabled(sheet); }, "the quick page again", 60000);
    SaveShot(sheet, "quick-again");
    ScanAndAnswer(sheet, IDC_QUICKFINISH_FINISH, "quick-question-2");
    WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end", 60000);
    EXPECT_EQ(Traces("OnNewFile").size(), 2u);
    ExpectGreyScan(HostedPath());
    CloseHost();
}
} // namespace
} // namespace qvxtest

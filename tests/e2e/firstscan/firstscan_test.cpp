// A scan through the scanner's own dialog, the image type, destination and resolution pages and the final
// page into a file, in each of the host's modes; the finish question's answers; a batch from the document
// feeder; and a setting saved in one run and chosen again in the next.
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <algorithm>

namespace qvxtest
{
namespace
{
// The resolution the virtual scanner offers first in its own dialog, and the bed at it.
constexpr int kScanDpi = 100;
constexpr int kBedWidth = 850;   // 8.5 inches
constexpr int kBedHeight = 1170; // 11.7 inches
// Host image types of the output colours chosen on the destination page.
constexpr int kGreyType = 5;
constexpr int kGreyColour = 1;
// The largest mean difference from the bed that still shows the bed's picture.
constexpr double kSamePicture = 12.0;
constexpr int kLongestPath = 20;

class FirstScanTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) + "\r\nPixelType=2\r\n");
    }

    std::string HostedPath() const { return OutputFolder() + "scan.zpm"; }

    // Standalone runs save into the output folder under the name "scan".
    void StoreStandaloneFolder()
    {
        WriteBytes(Isolated().configDir + "ScanMgr.ini",
                   "[Main Settings]\r\nExplorePathSaving=" + OutputFolder() + "\r\nFileDefault=scan\r\n");
    }

    // On the welcome page: the full path rather than the quick one.
    void ChooseFullPath(HWND sheet)
    {
        HWND welcome = CurrentPage(sheet);
        if (IsChecked(welcome, IDC_WELCOME_QUICK))
            Click(welcome, IDC_WELCOME_QUICK);
    }

    // From the current page to the final page with Next: the scanner's own dialog scans at its default,
    // the destination page gets `colour` and the resolution page the scanner's resolution. Saves a picture of every
    // page passed under `shots`.
    HWND WalkToFinalPage(HWND sheet, int colour, const std::string& shots)
    {
        HWND page = CurrentPage(sheet);
        for (int step = 0; page && step < kLongestPath; ++step)
        {
            SaveShot(sheet, shots + "-" + std::to_string(step));
            if (VisibleChild(page, IDC_FINAL_SAVE))
                return page;
            if (VisibleChild(page, IDC_CALIB_DESTINATION) && colour >= 0)
                Click(page, IDC_CALIB_COLOR_FIRST + colour);
            // The file keeps the scanner's resolution.
            if (VisibleChild(page, IDC_RESAMPLE_SCANNER))
                Click(page, IDC_RESAMPLE_SCANNER);
            HWND next = NextPage(sheet);
            if (next == page)
                break;
            page = next;
        }
        ADD_FAILURE() << "the final page was not reached";
        return nullptr;
    }

    // Next on the final page: the images are delivered and the finish question asked, answered with the
    // radio button `choice`.
    void DeliverAndAnswer(HWND sheet, int choice, const std::string& shot = "")
    {
        Click(sheet, kNextButton);
        HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
        ASSERT_TRUE(question);
        if (!shot.empty())
            SaveShot(question, shot);
        Click(question, choice);
        Click(question, IDOK);
    }

    // The bed's picture at `dpi` (any resolution when 0) and in the host image type `type`.
    void ExpectBedPicture(const std::string& path, int type, int dpi)
    {
        SCOPED_TRACE(path);
        OutputPicture picture = ReadOutputPicture(path);
        ASSERT_TRUE(picture.read) << "the file cannot be read";
        EXPECT_EQ(picture.type, type);
        if (dpi)
            EXPECT_EQ(picture.xdpi, dpi);
        else
            dpi = picture.xdpi;
        EXPECT_EQ(picture.width, kBedWidth * dpi / kScanDpi);
        EXPECT_EQ(picture.height, kBedHeight * dpi / kScanDpi);
        const double difference = DifferenceFromBed(picture, type == kGreyType);
        EXPECT_GE(difference, 0);
        EXPECT_LT(difference, kSamePicture);
    }

    // The files in the output folder, by name.
    std::vector<std::string> OutputFiles() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((OutputFolder() + "*.*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do
        {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

    void WaitForRunEnd()
    {
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        EXPECT_EQ(Traces("TerminateHalvoSCAN").size(), 1u);
    }
};

struct Mode
{
    const char* name;
    std::vector<std::string> arguments;
    bool ownerDisabled;
};

TEST_F(FirstScanTest, ScansToTheFileInEachMode)
{
    const Mode modes[] = {
        {"hosted-modal", {"--hosted", HostedPath()}, true},
        {"hosted-modeless", {"--hosted", HostedPath(), "--modeless"}, false},
        {"standalone", {}, false},
    };
    for (const Mode& mode : modes)
    {
        SCOPED_TRACE(mode.name);
        const bool standalone = mode.arguments.empty();
        if (standalone)
            StoreStandaloneFolder();
        StartHost(mode.arguments);
        if (standalone)
            ChooseScan();
        HWND sheet = WaitForSheet();
        ASSERT_TRUE(sheet);
        ChooseFullPath(sheet);
        ASSERT_TRUE(WalkToFinalPage(sheet, kGreyColour, std::string("walk-") + mode.name));
        EXPECT_EQ(IsWindowEnabled(HostWindow()) == FALSE, mode.ownerDisabled);
        DeliverAndAnswer(sheet, IDC_FINISH_FINISH, standalone ? "finish-question" : "");
        WaitForRunEnd();
        EXPECT_TRUE(IsWindowEnabled(HostWindow()));

        const std::vector<std::string> files = OutputFiles();
        ASSERT_EQ(files.size(), 1u);
        if (standalone)
        {
            EXPECT_TRUE(Traces("OnNewFile").empty());
        }
        else
        {
            // The wizard writes the host's path (lower-cased) and tells the host once.
            std::vector<std::string> told = Traces("OnNewFile");
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(lstrcmpiA(told[0].c_str(), HostedPath().c_str()), 0) << told[0];
        }
        ExpectBedPicture(OutputFolder() + files[0], kGreyType, kScanDpi);
        CloseHost();
        DeleteFileA((OutputFolder() + files[0]).c_str());
    }
}

// Hosted, every answer but Finish starts another cycle whose image goes to the host's path again.
TEST_F(FirstScanTest, EachAnswerOfTheFinishQuestionLeadsOn)
{
    StartHost({"--hosted", HostedPath()});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    ChooseFullPath(sheet);
    HWND final = WalkToFinalPage(sheet, kGreyColour, "answers-first");
    ASSERT_TRUE(final);

    // The same settings: the scanner's own dialog at once, and back on the final page.
    SCOPED_TRACE("same settings");
    DeliverAndAnswer(sheet, IDC_FINISH_FIRST);
    HWND scanner = WaitForScannerDialog();
    ASSERT_TRUE(scanner);
    Click(scanner, kScannerScanButton);
    WaitFor([&] { return !ScannerDialog() && VisibleChild(CurrentPage(sheet), IDC_FINAL_SAVE); },
            "the final page after the scan", 120000);
    EXPECT_EQ(Traces("OnNewFile").size(), 1u);

    // Changing the settings: the scanner's dialog, then the pages again from the image type page.
    SCOPED_TRACE("changed settings");
    DeliverAndAnswer(sheet, IDC_FINISH_REVISIT);
    HWND page = PageAfter(sheet, CurrentPage(sheet));
    ASSERT_TRUE(page);
    EXPECT_TRUE(VisibleChild(page, IDC_IMGTYPE_TREE));
    ASSERT_TRUE(WalkToFinalPage(sheet, kGreyColour, "answers-revisit"));
    EXPECT_EQ(Traces("OnNewFile").size(), 2u);

    // Starting over: the welcome page.
    SCOPED_TRACE("start over");
    DeliverAndAnswer(sheet, IDC_FINISH_START_OVER);
    page = PageAfter(sheet, CurrentPage(sheet));
    ASSERT_TRUE(page);
    EXPECT_TRUE(VisibleChild(page, IDC_WELCOME_TREE));
    EXPECT_EQ(Traces("OnNewFile").size(), 3u);
    ChooseFullPath(sheet);
    ASSERT_TRUE(WalkToFinalPage(sheet, kGreyColour, "answers-over"));

    DeliverAndAnswer(sheet, IDC_FINISH_FINISH);
    WaitForRunEnd();
    EXPECT_EQ(Traces("OnNewFile").size(), 4u);
    ExpectBedPicture(HostedPath(), kGreyType, 0);
    CloseHost();
}

// Three pages from the document feeder: the first is delivered, then the other two with the same settings.
TEST_F(FirstScanTest, DeliversABatchOfThreeFromTheFeeder)
{
    SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) + "\r\nFeeder=1\r\nFeederPages=3\r\n");
    StartHost({"--hosted", HostedPath()});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    ChooseFullPath(sheet);
    HWND page = NextPage(sheet, [&](HWND scanner) {
        Click(scanner, kScannerFeederButton);
        Click(scanner, kScannerScanButton);
    });
    ASSERT_TRUE(page);
    ASSERT_TRUE(WalkToFinalPage(sheet, kGreyColour, "batch"));

    Click(sheet, kNextButton);
    char remaining[256];
    wsprintfA(remaining, Resource(IDS_DELIVER_REMAINING).c_str(), 2);
    HWND question = WaitForDialog(remaining, 120000);
    ASSERT_TRUE(question);
    SaveShot(question, "batch-question");
    Click(question, IDYES);
    HWND finish = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
    ASSERT_TRUE(finish);
    Click(finish, IDC_FINISH_FINISH);
    Click(finish, IDOK);
    WaitForRunEnd();

    std::vector<std::string> told = Traces("OnNewFile");
    ASSERT_EQ(told.size(), 3u);
    std::sort(told.begin(), told.end());
    EXPECT_EQ(std::unique(told.begin(), told.end()), told.end()) << "two images went to one file";
    for (const std::string& path : told)
    {
        OutputPicture picture = ReadOutputPicture(path);
        EXPECT_TRUE(picture.read) << path;
        EXPECT_EQ(picture.type, kGreyType) << path;
    }
    CloseHost();
}

// A setting saved on the final page is offered on the welcome page of the next run, with its colours.
TEST_F(FirstScanTest, ASavedSettingIsBackAfterARestart)
{
    const std::string name = "Grey archive";
    StartHost({"--hosted", HostedPath()});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    ChooseFullPath(sheet);
    HWND final = WalkToFinalPage(sheet, kGreyColour, "save");
    ASSERT_TRUE(final);
    Click(final, IDC_FINAL_SAVE);
    HWND save = WaitForDialogWithControl(IDC_SAVE_NAME);
    ASSERT_TRUE(save);
    EXPECT_TRUE(TypeText(save, IDC_SAVE_NAME, name));
    SaveShot(save, "save-setting");
    Click(save, IDOK);
    WaitFor([&] { return !IsWindow(save) || !IsWindowVisible(save); }, "the save dialog to close");
    CloseWizard(sheet);
    WaitForRunEnd();
    CloseHost();

    StartHost({"--hosted", HostedPath()});
    sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    HWND welcome = CurrentPage(sheet);
    std::vector<std::string> names = ListItems(welcome, IDC_WELCOME_SETTINGS);
    std::string all;
    for (const std::string& item : names)
        all += "[" + item + "]";
    ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << all;
    ASSERT_TRUE(SelectListItem(welcome, IDC_WELCOME_SETTINGS, name));
    ChooseFullPath(sheet);
    HWND page = welcome;
    for (int step = 0; step < kLongestPath && page && !VisibleChild(page, IDC_CALIB_DESTINATION); ++step)
        page = NextPage(sheet);
    ASSERT_TRUE(page);
    EXPECT_TRUE(IsChecked(page, IDC_CALIB_COLOR_FIRST + kGreyColour));
    CloseWizard(sheet);
    WaitForRunEnd();
    CloseHost();
}
} // namespace
} // namespace qvxtest

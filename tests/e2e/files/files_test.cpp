// The standalone application's file page: a folder browsed to in its file list, a name, a type and an
// option, and the file that the scan becomes; the folder opened again by the next run; and a batch from
// the document feeder into a folder that already holds files of its names.
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace qvxtest
{
namespace
{
constexpr int kScanDpi = 100;
// Bounds the presses of Next in WalkToPageWith, so a wizard that never shows the wanted page fails
// the test instead of looping on.
constexpr int kLongestPath = 20;
// An offset from the first colour button of the colour page, while kGreyType is the type read back
// from the written file. The two count differently and cannot stand in for each other.
constexpr int kGreyColour = 1;
constexpr int kGreyType = 5;
// Colour in the host's 24-bit format: the host writes JPEG pictures of it.
constexpr int kColour24 = 4;
// The folder browsed to: a dot, a blank and a long path below the output folder.
const std::string kDotted = "my.scans";
// The name has 82 characters. It is used both to create the folder and as the text expected in the
// folder combo.
const std::string kLong = "holiday pictures of the summer by the sea in the south with the family and friends";
const char kJpeg[] = "JPEG picture (*.jpg)";
const char kSmallerFile[] = "Smaller file";
const std::string kOldContent = "an earlier file";

// A file that cannot be opened gives an empty string, so a comparison with kOldContent fails for a
// missing file as well as for a changed one.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Double-clicks the first item of a list view, which sits at its top left corner.
void DoubleClickFirstItem(HWND list)
{
    // The point lies in the list's client area, but the cursor is set in screen coordinates, hence
    // the conversion.
    POINT point{24, 8};
    ClientToScreen(list, &point);
    // The clicks are real input and go to whatever window lies under the cursor, so the list's top
    // window is brought to the front first.
    SetForegroundWindow(GetAncestor(list, GA_ROOT));
    SetCursorPos(point.x, point.y);
    // Two press and release pairs follow at one spot without a pause, which Windows turns into a
    // double-click. The events carry no movement, so they act where the cursor was set.
    for (int click = 0; click < 2; ++click)
    {
        INPUT input[2] = {};
        input[0].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[1].type = INPUT_MOUSE;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, input, sizeof(INPUT));
    }
}

// A test chains the helpers in a fixed order: StartStandalone scans, WalkToPageWith reaches the
// file page, the test makes its choices there, and DeliverAndFinish writes the images and ends the
// run. CloseHost follows before another run starts.
class FilesTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) + "\r\nPixelType=2\r\n");
        // The folder and the base name from which the file page starts: the tests expect the
        // folder "out" and names such as scan00.zpm. It is written once per test, so a second run
        // finds what the first one saved.
        WriteBytes(Isolated().configDir + "ScanMgr.ini",
                   "[Main Settings]\r\nExplorePathSaving=" + OutputFolder() + "\r\nFileDefault=scan\r\n");
    }

    std::string Browsed() const { return OutputFolder() + kDotted + "\\" + kLong + "\\"; }

    // Gives back null when no wizard appears, so callers check the result. With the feeder, the
    // scanner settings must provide one, as the batch tests do with Feeder=1.
    HWND StartStandalone(bool feeder)
    {
        StartHost({});
        ChooseScan();
        HWND sheet = WaitForSheet();
        if (!sheet)
            return nullptr;
        HWND welcome = CurrentPage(sheet);
        if (IsChecked(welcome, IDC_WELCOME_QUICK))
            Click(welcome, IDC_WELCOME_QUICK);
        // The function works on the scanner's own dialog, which opens on the way to the next page.
        // The feeder is chosen first, because the scan button starts the scan.
        NextPage(sheet, [&](HWND scanner) {
            if (feeder)
                Click(scanner, kScannerFeederButton);
            Click(scanner, kScannerScanButton);
        });
        return sheet;
    }

    // From the current page with Next to the page that shows control `id`.
    HWND WalkToPageWith(HWND sheet, int id, const std::string& shots, int colour = kGreyColour)
    {
        HWND page = CurrentPage(sheet);
        for (int step = 0; page && step < kLongestPath; ++step)
        {
            // Checked before anything is pressed, so a walk that starts on the wanted page returns
            // it untouched.
            if (VisibleChild(page, id))
                return page;
            SaveShot(sheet, shots + "-" + std::to_string(step));
            // The colour buttons have consecutive ids, so kGreyColour picks the one after the
            // first. The choice has to be made before Next leaves the page.
            if (VisibleChild(page, IDC_CALIB_DESTINATION))
                Click(page, IDC_CALIB_COLOR_FIRST + colour);
            if (VisibleChild(page, IDC_RESAMPLE_SCANNER))
                Click(page, IDC_RESAMPLE_SCANNER);
            HWND next = NextPage(sheet);
            // The same page again means that Next led nowhere, and further presses would only
            // repeat that.
            if (next == page)
                break;
            page = next;
        }
        // This records a failure without stopping the test, so callers still have to check for
        // null.
        ADD_FAILURE() << "no page shows control " << id;
        return nullptr;
    }

    // The folder the combo shows: the last of its entries, which are the chain from the desktop down.
    std::string ShownFolder(HWND page)
    {
        const std::vector<std::string> chain = ListItems(page, IDC_EXPLORE_COMBO);
        return chain.empty() ? std::string() : chain.back();
    }

    // Opens the only subfolder of the listed folder, as the user does with a double-click.
    void OpenOnlySubfolder(HWND page, const std::string& name)
    {
        HWND list = VisibleChild(page, IDC_EXPLORE_LIST);
        ASSERT_TRUE(list);
        DoubleClickFirstItem(list);
        // The wait keeps a following call from double-clicking in the list of the old folder.
        WaitFor([&] { return ShownFolder(page) == name; }, ("the folder " + name).c_str());
    }

    // The number of images still to come after the first: 2 for a feeder of three pages, 0 for a
    // single scan, which skips the question.
    void DeliverAndFinish(HWND sheet, int remaining)
    {
        Click(sheet, kNextButton);
        if (remaining)
        {
            char text[256];
            // The number is put into the wizard's own text, so the dialog is awaited with the
            // right count and not just with any.
            wsprintfA(text, Resource(IDS_DELIVER_REMAINING).c_str(), remaining);
            HWND question = WaitForDialog(text, 120000);
            ASSERT_TRUE(question);
            Click(question, IDYES);
        }
        HWND finish = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
        ASSERT_TRUE(finish);
        // The first click chooses what to do next, and OK then confirms it.
        Click(finish, IDC_FINISH_FINISH);
        Click(finish, IDOK);
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
    }

    // Next on the file page, which asks about the files the batch would overwrite.
    HWND AskBatchQuestion(HWND sheet, const std::string& shot)
    {
        // Gives back null if the question does not come. An empty shot name means that no picture
        // is taken.
        Click(sheet, kNextButton);
        HWND question = WaitForDialogWithControl(IDC_ADF_FILES, 60000);
        if (question && !shot.empty())
            SaveShot(question, shot);
        return question;
    }

    void PlaceOldFiles(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            WriteBytes(OutputFolder() + name, kOldContent);
    }

    // The old content is plain text and does not read as a picture, so a true result also shows
    // that an old file was replaced.
    bool IsPicture(const std::string& path)
    {
        OutputPicture picture = ReadOutputPicture(path);
        return picture.read && picture.type == kGreyType;
    }
};

TEST_F(FilesTest, BrowsesToAFolderAndSavesTheChosenFileThereAndTheNextRunOpensThere)
{
    // CreateDirectoryA makes one level at a time, so the outer folder comes first.
    CreateDirectoryA((OutputFolder() + kDotted).c_str(), nullptr);
    CreateDirectoryA((OutputFolder() + kDotted + "\\" + kLong).c_str(), nullptr);
    HWND sheet = StartStandalone(false);
    ASSERT_TRUE(sheet);
    HWND page = WalkToPageWith(sheet, IDC_FILE_TYPE, "browse", kColour24);
    ASSERT_TRUE(page);
    EXPECT_EQ(ShownFolder(page), "out");
    OpenOnlySubfolder(page, kDotted);
    OpenOnlySubfolder(page, kLong);
    ASSERT_TRUE(SelectListItem(page, IDC_FILE_TYPE, kJpeg));
    // The options depend on the chosen type and are picked once the list is enabled for JPEG.
    WaitFor([&] { return IsWindowEnabled(VisibleChild(page, IDC_FILE_OPTION)) != FALSE; }, "the JPEG options");
    ASSERT_TRUE(SelectListItem(page, IDC_FILE_OPTION, kSmallerFile));
    ASSERT_TRUE(TypeText(page, IDC_FILE_NAME, "beach day.jpg"));
    SaveShot(sheet, "browse-file-page");
    HWND final = NextPage(sheet);
    ASSERT_TRUE(final);
    EXPECT_NE(final, page);
    DeliverAndFinish(sheet, 0);
    CloseHost();

    const std::string saved = Browsed() + "beach day.jpg";
    OutputPicture picture = ReadOutputPicture(saved);
    EXPECT_TRUE(picture.read) << saved;
    EXPECT_GT(picture.width, 0);

    // The settings are not written again, so the long folder can only come from what the first run
    // stored.
    sheet = StartStandalone(false);
    ASSERT_TRUE(sheet);
    page = WalkToPageWith(sheet, IDC_FILE_TYPE, "again", kColour24);
    ASSERT_TRUE(page);
    EXPECT_EQ(ShownFolder(page), kLong);
    CloseWizard(sheet);
    CloseHost();
}

TEST_F(FilesTest, ABatchIntoAFolderWithSuchFilesOverwritesRenamesOrCancels)
{
    SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) +
                       "\r\nPixelType=2\r\nFeeder=1\r\nFeederPages=3\r\n");
    // Three pages become scan00 to scan02. Two of these names are taken, so the question must list
    // exactly these two, in this order.
    const std::vector<std::string> old = {"scan00.zpm", "scan01.zpm"};

    // The label lasts until the end of the test, so a failure in a later round shows the earlier
    // labels too; the latest one names the round.
    SCOPED_TRACE("cancel");
    PlaceOldFiles(old);
    HWND sheet = StartStandalone(true);
    ASSERT_TRUE(sheet);
    HWND page = WalkToPageWith(sheet, IDC_FILE_TYPE, "batch");
    ASSERT_TRUE(page);
    EXPECT_TRUE(IsChecked(page, IDC_FILE_ALL_IMAGES));
    HWND question = AskBatchQuestion(sheet, "batch-question");
    ASSERT_TRUE(question);
    EXPECT_EQ(ListItems(question, IDC_ADF_FILES), old);
    Click(question, IDCANCEL);
    WaitFor([&] { return !IsWindow(question) || !IsWindowVisible(question); }, "the question to close");
    EXPECT_EQ(CurrentPage(sheet), page) << "cancel keeps the user on the page";
    for (const std::string& name : old)
        EXPECT_EQ(ReadFile(OutputFolder() + name), kOldContent) << name;

    SCOPED_TRACE("rename");
    // Cancel left the wizard on the file page, so the same scan is used again and Next brings the
    // question back.
    question = AskBatchQuestion(sheet, "");
    ASSERT_TRUE(question);
    Click(question, IDC_ADF_RENAME);
    HWND rename = WaitForDialogWithControl(IDC_RENAME_NAME);
    ASSERT_TRUE(rename);
    ASSERT_TRUE(TypeText(rename, IDC_RENAME_NAME, "earlier"));
    SaveShot(rename, "batch-rename");
    Click(rename, IDOK);
    HWND final = WaitForPageChange(sheet, page, 60000);
    ASSERT_TRUE(final);
    DeliverAndFinish(sheet, 2);
    CloseHost();
    // The rename changes the base name and keeps the number, so scan00.zpm becomes earlier00.zpm.
    EXPECT_EQ(ReadFile(OutputFolder() + "earlier00.zpm"), kOldContent);
    EXPECT_EQ(ReadFile(OutputFolder() + "earlier01.zpm"), kOldContent);
    for (const char* name : {"scan00.zpm", "scan01.zpm", "scan02.zpm"})
        EXPECT_TRUE(IsPicture(OutputFolder() + name)) << name;

    SCOPED_TRACE("overwrite");
    // Removes what the rename round left and then gives scan00 and scan01 their old text again, so
    // this round starts with the same two files as the first.
    for (const char* name : {"earlier00.zpm", "earlier01.zpm", "scan02.zpm"})
        DeleteFileA((OutputFolder() + name).c_str());
    PlaceOldFiles(old);
    sheet = StartStandalone(true);
    ASSERT_TRUE(sheet);
    page = WalkToPageWith(sheet, IDC_FILE_TYPE, "overwrite");
    ASSERT_TRUE(page);
    question = AskBatchQuestion(sheet, "");
    ASSERT_TRUE(question);
    Click(question, IDC_ADF_OVERWRITE);
    ASSERT_TRUE(WaitForPageChange(sheet, page, 60000));
    DeliverAndFinish(sheet, 2);
    CloseHost();
    for (const char* name : {"scan00.zpm", "scan01.zpm", "scan02.zpm"})
        EXPECT_TRUE(IsPicture(OutputFolder() + name)) << name;
}

// The lock makes the batch rename succeed for scan00 and fail for scan01, and the test follows
// what happens to the file left behind.
TEST_F(FilesTest, ALockedFileOfABatchIsNotReplacedUnasked)
{
    SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) +
                       "\r\nPixelType=2\r\nFeeder=1\r\nFeederPages=3\r\n");
    PlaceOldFiles({"scan00.zpm", "scan01.zpm"});
    // Another program reads scan01.zpm: it cannot be moved out of the way or replaced.
    HANDLE locked = CreateFileA((OutputFolder() + "scan01.zpm").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // CreateFileA reports failure with this value and not with null.
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    HWND sheet = StartStandalone(true);
    ASSERT_TRUE(sheet);
    HWND page = WalkToPageWith(sheet, IDC_FILE_TYPE, "locked");
    ASSERT_TRUE(page);
    HWND question = AskBatchQuestion(sheet, "");
    ASSERT_TRUE(question);
    Click(question, IDC_ADF_RENAME);
    HWND rename = WaitForDialogWithControl(IDC_RENAME_NAME);
    ASSERT_TRUE(rename);
    ASSERT_TRUE(TypeText(rename, IDC_RENAME_NAME, "earlier"));
    Click(rename, IDOK);
    ASSERT_TRUE(WaitForPageChange(sheet, page, 60000));

    // The file that stayed is asked about before the second image replaces it; No keeps it and asks
    // for another name, which the user cancels.
    Click(sheet, kNextButton);
    char text[256];
    wsprintfA(text, Resource(IDS_DELIVER_REMAINING).c_str(), 2);
    HWND more = WaitForDialog(text, 120000);
    ASSERT_TRUE(more);
    // The first image is already saved as scan00.zpm. Yes goes on to the second, whose name is
    // still taken by the locked file.
    Click(more, IDYES);
    HWND overwrite = WaitForDialog("scan01.zpm", 120000);
    ASSERT_TRUE(overwrite);
    SaveShot(overwrite, "locked-overwrite");
    Click(overwrite, IDNO);
    HWND other = WaitForDialogWithControl(IDC_FILE_TYPE, 60000);
    ASSERT_TRUE(other);
    SaveShot(other, "quick-file");
    Click(other, IDCANCEL);
    // The lock is held until the last dialog has been answered, so the file stays locked while the
    // wizard deals with it.
    CloseHandle(locked);
    // Three results together: the locked file kept its text, the old scan00 was moved to
    // earlier00, and the new scan00 is the first image.
    EXPECT_EQ(ReadFile(OutputFolder() + "scan01.zpm"), kOldContent);
    EXPECT_EQ(ReadFile(OutputFolder() + "earlier00.zpm"), kOldContent);
    EXPECT_TRUE(IsPicture(OutputFolder() + "scan00.zpm"));
    // The delivery was cancelled before the finish question, so the wizard is closed directly and
    // DeliverAndFinish is not used.
    CloseWizard(sheet);
    CloseHost();
}
} // namespace
} // namespace qvxtest

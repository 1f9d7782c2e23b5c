// Red eyes marked with the mouse on the before image of the red-eye page and delivered: in the file only the
// marked pupil has changed; the pupil left unmarked and everything around them are as scanned.
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace qvxtest
{
namespace
{
constexpr int kDpi = 100;
// The picture laid on the bed, the whole bed: skin, a large red patch that a click anywhere near the
// middle of the before image hits, whatever the view's scale, and a small red pupil apart from it. The scan
// brings both in at the picture's own pixels.
constexpr int kPictureWidth = 850;
constexpr int kPictureHeight = 1170;
struct Patch
{
    int left, top, width, height;
};
constexpr Patch kMarked{40, 40, 760, 660};
constexpr Patch kUnmarked{400, 900, 40, 40};
constexpr uint8_t kSkin[3] = {225, 190, 160};
constexpr uint8_t kRed[3] = {220, 20, 20};
constexpr int kColourOutput = 3; // 24-bit colour on the destination page
constexpr int kLongestPath = 20;
// The view of the preview pane's first pane carries the frame's pane id.
constexpr int kPaneViewId = 0xE900;
// Outside the marked pupil every channel stays within this of the picture.
constexpr int kUnchanged = 4;

bool Inside(const Patch& patch, int x, int y, int margin = 0)
{
    return x >= patch.left - margin && x < patch.left + patch.width + margin && y >= patch.top - margin &&
           y < patch.top + patch.height + margin;
}

const uint8_t* PictureColour(int x, int y)
{
    return Inside(kMarked, x, y) || Inside(kUnmarked, x, y) ? kRed : kSkin;
}

// The picture as an uncompressed 24-bit BMP at kDpi.
std::string PictureBmp()
{
    const int rowBytes = (kPictureWidth * 3 + 3) & ~3;
    const uint32_t imageBytes = rowBytes * kPictureHeight;
    std::string bytes(54 + imageBytes, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, kPictureWidth);
    put32(22, kPictureHeight);
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, imageBytes);
    const uint32_t perMetre = static_cast<uint32_t>(kDpi / 0.0254 + 0.5);
    put32(38, perMetre);
    put32(42, perMetre);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
        {
            const uint8_t* c = PictureColour(x, y);
            const size_t at = 54 + static_cast<size_t>(kPictureHeight - 1 - y) * rowBytes + 3 * x;
            bytes[at] = static_cast<char>(c[2]);
            bytes[at + 1] = static_cast<char>(c[1]);
            bytes[at + 2] = static_cast<char>(c[0]);
        }
    return bytes;
}

class RedEyeTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        const std::string picture = Isolated().root + "pupils.bmp";
        WriteBytes(picture, PictureBmp());
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kDpi) + "\r\nPixelType=2\r\nPicture=" + picture +
                           "\r\n");
    }

    std::string HostedPath() const { return OutputFolder() + "scan.zpm"; }

    // The visible pane views under the sheet, left to right: the before image, then the after image.
    static std::vector<HWND> PaneViews(HWND sheet)
    {
        std::vector<HWND> views;
        for (HWND window : DescendantsOf(sheet))
            // The view itself, not the pane around it, which the splitter numbers alike.
            if (GetDlgCtrlID(window) == kPaneViewId && IsWindowVisible(window) && !GetDlgItem(window, kPaneViewId))
                views.push_back(window);
        std::sort(views.begin(), views.end(), [](HWND a, HWND b) {
            RECT ra;
            RECT rb;
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.left < rb.left;
        });
        return views;
    }

    // Switches a correction page's effect off, so that the file shows the red-eye correction alone.
    void SwitchOffOtherEffect(HWND page)
    {
        HWND on = VisibleChild(page, IDC_EFFECT_ON);
        if (on && !VisibleChild(page, IDC_REDEYE_TOLERANCE) && IsChecked(page, IDC_EFFECT_ON))
            Click(page, IDC_EFFECT_ON);
    }
};

TEST_F(RedEyeTest, OnlyTheMarkedPupilChangesInTheFile)
{
    StartHost({"--hosted", HostedPath()});
    HWND sheet = WaitForSheet();
    ASSERT_TRUE(sheet);
    HWND page = CurrentPage(sheet);
    if (IsChecked(page, IDC_WELCOME_QUICK))
        Click(page, IDC_WELCOME_QUICK);

    // On to the red-eye page in colour, every other correction off.
    for (int step = 0; page && step < kLongestPath && !VisibleChild(page, IDC_REDEYE_TOLERANCE); ++step)
    {
        if (VisibleChild(page, IDC_CALIB_DESTINATION))
            Click(page, IDC_CALIB_COLOR_FIRST + kColourOutput);
        if (VisibleChild(page, IDC_RESAMPLE_SCANNER))
            Click(page, IDC_RESAMPLE_SCANNER);
        SwitchOffOtherEffect(page);
        SaveShot(sheet, "redeye-walk-" + std::to_string(step));
        page = NextPage(sheet);
    }
    ASSERT_TRUE(page && VisibleChild(page, IDC_REDEYE_TOLERANCE)) << DescribeWindows();
    // Switching the correction on puts the before image into marking.
    if (IsChecked(page, IDC_EFFECT_ON))
        Click(page, IDC_EFFECT_ON);
    Click(page, IDC_EFFECT_ON);

    // The large patch marked with a click in the middle of the before image.
    std::vector<HWND> views;
    WaitFor(
        [&] {
            views = PaneViews(sheet);
            return views.size() == 2;
        },
        "the before and after images");
    ASSERT_EQ(views.size(), 2u);
    HWND before = views[0];
    RECT client;
    GetClientRect(before, &client);
    const POINT click{client.right / 2, client.bottom / 2};
    // Sent, not posted: each returns once the view has handled it, so the area is there before Next.
    for (const auto& [message, buttons] :
         {std::pair<UINT, WPARAM>{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}})
    {
        DWORD_PTR result = 0;
        ASSERT_TRUE(
            SendMessageTimeoutA(before, message, buttons, MAKELPARAM(click.x, click.y), SMTO_NORMAL, 30000, &result));
    }
    SaveShot(sheet, "redeye-marked");

    // Next goes on with an area marked, and the file is delivered.
    for (int step = 0; page && step < kLongestPath && !VisibleChild(page, IDC_FINAL_SAVE); ++step)
        page = NextPage(sheet);
    ASSERT_TRUE(page && VisibleChild(page, IDC_FINAL_SAVE)) << DescribeWindows();
    Click(sheet, kNextButton);
    HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
    ASSERT_TRUE(question);
    Click(question, IDC_FINISH_FINISH);
    Click(question, IDOK);
    WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");

    OutputPicture picture = ReadOutputPicture(HostedPath());
    ASSERT_TRUE(picture.read);
    ASSERT_GE(picture.width, kPictureWidth);
    ASSERT_GE(picture.height, kPictureHeight);
    int changed = 0;
    int unchangedRed = 0;
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
        {
            const uint8_t* got = &picture.rgb[3 * (static_cast<size_t>(y) * picture.width + x)];
            const uint8_t* was = PictureColour(x, y);
            const bool same = std::abs(got[0] - was[0]) <= kUnchanged && std::abs(got[1] - was[1]) <= kUnchanged &&
                              std::abs(got[2] - was[2]) <= kUnchanged;
            if (Inside(kMarked, x, y, 1))
                changed += !same && Inside(kMarked, x, y);
            else
            {
                EXPECT_TRUE(same) << x << "," << y;
                unchangedRed += Inside(kUnmarked, x, y) && same;
            }
        }
    // Every red pixel of the marked patch has changed, none of the pupil's.
    EXPECT_GE(changed, (kMarked.width - 2) * (kMarked.height - 2));
    EXPECT_EQ(unchangedRed, kUnmarked.width * kUnmarked.height);
    CloseHost();
}
} // namespace
} // namespace qvxtest

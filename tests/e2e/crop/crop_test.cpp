// The crop page with the wizard driving the virtual scanner: a preview with its automatic crop, a crop
// dragged on the preview (in page mode and zoomed in) and one typed in millimetres each deliver exactly
// that part of the bed; the skewed page on the bed comes out straight by the detected angle and by the
// dragged axis; a crop of a feeder page smaller than the feeder is that part of the page; and a crop
// changed after going back from a scan is the one delivered, once.
#include "host/scanner/scene.h"
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace qvxtest
{
namespace
{
constexpr double kBedWidth = 8.5;
constexpr double kBedHeight = 11.7;
// The preview has about 1000 pixels on the bed's longer side: a preview pixel is at most this long.
constexpr double kPreviewPixel = kBedHeight / 900;
// The largest mean difference from the bed that still shows the bed's picture.
constexpr double kSamePicture = 12.0;
constexpr int kLongestPath = 20;
constexpr int kGreyType = 5;    // the host's grey image type
constexpr int kGreyColour = 1;  // the output colour of grey on the destination page
constexpr int kPaneId = 0xE900; // the frame's view
constexpr double kPi = 3.14159265358979323846;
// The page lies turned by 3 degrees counter-clockwise; the angle box then shows 3.
constexpr int kDetectedSkew = 3;

// One part of the bed, inches.
struct BedPart
{
    double left;
    double top;
    double width;
    double height;
};

// The mean difference between the picture and the bed with the picture's top-left pixel at bed pixel
// (originX, originY), over blocks of 8 x 8 pixels; a grey picture is compared with the bed's grey. Scene
// page 0 is the flatbed, 1 and up the feeder's pages.
double DifferenceFromBedAt(const OutputPicture& picture, int originX, int originY, int scenePage = 0)
{
    constexpr int block = 8;
    const bool grey = picture.type == kGreyType;
    vscan::Scene bed;
    bed.page = scenePage;
    double total = 0;
    int blocks = 0;
    for (int top = 0; top + block <= picture.height; top += block * 3)
    {
        for (int left = 0; left + block <= picture.width; left += block * 3)
        {
            double expected[3] = {};
            double got[3] = {};
            for (int row = top; row < top + block; ++row)
            {
                for (int col = left; col < left + block; ++col)
                {
                    const vscan::Rgb pixel =
                        vscan::ScenePixel(bed, originX + col, originY + row, picture.xdpi, picture.ydpi);
                    expected[0] += pixel.r;
                    expected[1] += pixel.g;
                    expected[2] += pixel.b;
                    const uint8_t* p = &picture.rgb[(static_cast<size_t>(row) * picture.width + col) * 3];
                    for (int channel = 0; channel < 3; ++channel)
                        got[channel] += p[channel];
                }
            }
            double difference = 0;
            if (grey)
                difference = std::abs((expected[0] * 299 + expected[1] * 587 + expected[2] * 114) / 1000 - got[1]);
            else
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(expected[channel] - got[channel]) / 3;
            total += difference / (block * block);
            ++blocks;
        }
    }
    return blocks ? total / blocks : -1;
}

int Grey(const OutputPicture& picture, int col, int row)
{
    const uint8_t* p = &picture.rgb[(static_cast<size_t>(row) * picture.width + col) * 3];
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
}

// Where the page's left edge lies in a row: the first paper pixel after the dark lid, from the left;
// -1 when the row shows no lid before the paper.
int LeftPageEdge(const OutputPicture& picture, int row)
{
    bool lid = false;
    for (int col = 0; col < picture.width / 3; ++col)
    {
        const int grey = Grey(picture, col, row);
        if (grey < 110)
            lid = true;
        else if (lid && grey > 200)
            return col;
    }
    return -1;
}

// How many pixels the page's left edge wanders over the middle rows: 0 for an upright page.
int EdgeSpread(const OutputPicture& picture)
{
    int low = picture.width;
    int high = -1;
    for (int percent = 35; percent <= 65; percent += 5)
    {
        const int edge = LeftPageEdge(picture, picture.height * percent / 100);
        if (edge < 0)
            return -1;
        low = std::min(low, edge);
        high = std::max(high, edge);
    }
    return high - low;
}

class CropTest : public HostTest
{
protected:
    static double Box(HWND page, int id) { return std::atof(BoxText(page, id).c_str()); }
    static int AngleBox(HWND page) { return static_cast<int>(std::lround(Box(page, IDC_CROP_ANGLE))); }
    void SetUp() override
    {
        HostTest::SetUp();
        // The resolution page keeps the scanner's resolution, its optical one.
        SetScannerSettings("[Scanner]\r\nOpticalResolution=150\r\nResolution=150\r\nPixelType=2\r\n");
        SetUpScannerWithoutDialog();
    }

    std::string OutputPath() const { return OutputFolder() + "crop.zpm"; }

    // From the welcome page along the full path to the crop page.
    HWND OpenCropPage()
    {
        StartHost({"--hosted", OutputPath()});
        HWND sheet = WaitForSheet();
        if (!sheet)
            return nullptr;
        m_sheet = sheet;
        HWND page = CurrentPage(sheet);
        if (IsChecked(page, IDC_WELCOME_QUICK))
            Click(page, IDC_WELCOME_QUICK);
        for (int step = 0; page && step < kLongestPath; ++step)
        {
            if (VisibleChild(page, IDC_CROP_PAPER))
                return page;
            HWND next = NextPage(sheet);
            if (next == page)
                break;
            page = next;
        }
        ADD_FAILURE() << "the crop page was not reached";
        return nullptr;
    }

    // The preview frame: the page's child that holds a view.
    static HWND PreviewFrame(HWND page)
    {
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        {
            if (GetDlgItem(child, kPaneId))
                return child;
        }
        return nullptr;
    }
    static HWND View(HWND page) { return GetDlgItem(PreviewFrame(page), kPaneId); }

    // The text of a numeric box's edit, which belongs to another process: asked for, not read.
    static std::string BoxText(HWND page, int id)
    {
        char text[64] = {};
        for (HWND child = GetWindow(GetDlgItem(page, id), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        {
            if (ClassOf(child) == "Edit")
                SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        }
        return text;
    }

    static BedPart BoxesInches(HWND page)
    {
        return BedPart{Box(page, IDC_CROP_LEFT), Box(page, IDC_CROP_TOP), Box(page, IDC_CROP_WIDTH),
                       Box(page, IDC_CROP_HEIGHT)};
    }

    // Types into a box and leaves it, which commits the value.
    static void TypeIntoBox(HWND page, int id, const std::string& text)
    {
        HWND edit = nullptr;
        for (HWND child = GetWindow(GetDlgItem(page, id), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        {
            if (ClassOf(child) == "Edit")
                edit = child;
        }
        wchar_t wide[64] = {};
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 64);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide));
        SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
        SendMessageA(edit, WM_KILLFOCUS, 0, 0);
    }

    // The preview button of the property bar; waits for the automatic crop to leave the whole bed.
    void Preview(HWND page)
    {
        // The boxes show the blank preview's rectangle until the automatic crop has found the page.
        Host().WaitUntilIdle(5000);
        const std::string before = BoxText(page, IDC_CROP_WIDTH) + BoxText(page, IDC_CROP_LEFT);
        PostMessageA(PreviewFrame(page), WM_COMMAND, ID_TB_PRESCAN, 0);
        WaitFor([&] { return BoxText(page, IDC_CROP_WIDTH) + BoxText(page, IDC_CROP_LEFT) != before; },
                "the preview and its automatic crop", 120000);
        Host().WaitUntilIdle(5000);
    }

    // The view's page rectangle: the bed's aspect inside the view's client area, at its top left.
    static double PagePixelsPerInch(HWND page)
    {
        RECT client{};
        GetClientRect(View(page), &client);
        const double byHeight = client.bottom / kBedHeight;
        const double byWidth = client.right / kBedWidth;
        return std::trunc(kBedWidth * byHeight) > client.right ? byWidth : byHeight;
    }

    // The view's pixels as the screen shows them.
    static std::vector<uint32_t> ViewPixels(HWND view)
    {
        RECT area{};
        GetWindowRect(view, &area);
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        std::copy_n(static_cast<const uint32_t*>(bits), pixels.size(), pixels.begin());
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return pixels;
    }

    // What the drag left on the screen is what a full repaint draws: no outline of the way is left.
    void ExpectNoTrails(HWND page)
    {
        HWND view = View(page);
        const std::vector<uint32_t> left = ViewPixels(view);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        Host().WaitUntilIdle(5000);
        const std::vector<uint32_t> repainted = ViewPixels(view);
        size_t differing = 0;
        for (size_t i = 0; i < left.size() && i < repainted.size(); ++i)
            differing += left[i] != repainted[i];
        EXPECT_EQ(differing, 0u) << "pixels the drag left behind";
    }

    // Puts the mouse back where it was, so that it rests over no window of a later test.
    struct ParkedMouse
    {
        ParkedMouse() { GetCursorPos(&where); }
        ~ParkedMouse() { SetCursorPos(where.x, where.y); }
        POINT where{};
    };

    // The sheet comes to the front with a click on the page's prompt, which does nothing else, so that
    // the presses on the view are not the ones that activate it.
    void Activate(HWND page)
    {
        SetForegroundWindow(m_sheet);
        HWND prompt = GetDlgItem(page, IDC_CROP_PROMPT);
        MoveMouse(prompt, POINT{2, 2});
        MoveMouse(prompt, POINT{2, 2}, MOUSEEVENTF_LEFTDOWN);
        MoveMouse(prompt, POINT{2, 2}, MOUSEEVENTF_LEFTUP);
        Host().WaitUntilIdle(5000);
        Sleep(300);
    }

    // A press, moves in steps and a release on the view.
    void Drag(HWND page, POINT from, POINT to)
    {
        ParkedMouse parked;
        HWND view = View(page);
        Activate(page);
        MoveMouse(view, from);
        MoveMouse(view, from, MOUSEEVENTF_LEFTDOWN);
        constexpr int steps = 10;
        for (int i = 1; i <= steps; ++i)
            MoveMouse(view, POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        MoveMouse(view, to, MOUSEEVENTF_LEFTUP);
        Host().WaitUntilIdle(10000);
    }
    void ClickView(HWND page, POINT at)
    {
        ParkedMouse parked;
        HWND view = View(page);
        Activate(page);
        MoveMouse(view, at);
        MoveMouse(view, at, MOUSEEVENTF_LEFTDOWN);
        MoveMouse(view, at, MOUSEEVENTF_LEFTUP);
        Host().WaitUntilIdle(10000);
    }

    // On to the final page, with the scanner's resolution on the resolution page. With `firstKind` the
    // image type page takes the first kind it lists, and the destination page grey.
    // With `feeder` the resample page's Next asks for the next page to be put in, and scans the feeder.
    HWND FinalPageFrom(HWND page, const std::string& shots, bool firstKind = false, bool feeder = false)
    {
        return WalkToFinalPage(m_sheet, page, shots, [&](HWND shown) -> HWND {
            if (HWND tree = VisibleChild(shown, IDC_IMGTYPE_TREE); tree && firstKind)
            {
                const LPARAM first = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
                SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, first);
            }
            if (VisibleChild(shown, IDC_CALIB_DESTINATION) && firstKind)
                Click(shown, IDC_CALIB_COLOR_FIRST + kGreyColour);
            if (!VisibleChild(shown, IDC_RESAMPLE_SCANNER) || !feeder)
                return nullptr;
            Click(m_sheet, kNextButton);
            HWND question = WaitForDialog(Resource(IDS_RESCAN_FRAME));
            if (!question)
                return shown;
            Click(question, IDOK);
            return WaitForPageChange(m_sheet, shown, 120000);
        });
    }

    // Delivers and finishes; the picture written.
    OutputPicture DeliverAndFinish()
    {
        Click(m_sheet, kNextButton);
        HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
        EXPECT_TRUE(question);
        if (!question)
            return {};
        Click(question, IDC_FINISH_FINISH);
        Click(question, IDOK);
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        EXPECT_EQ(Traces("OnNewFile").size(), 1u) << "one file";
        CloseHost();
        return ReadOutputPicture(OutputPath());
    }

    // The picture is the part of the bed to within a preview pixel: its size, and the best-fitting origin.
    void ExpectBedPart(const OutputPicture& picture, const BedPart& part, int scenePage = 0)
    {
        ASSERT_TRUE(picture.read) << "the file cannot be read";
        ASSERT_GT(picture.xdpi, 0);
        const double dpi = picture.xdpi;
        const double tolerance = kPreviewPixel * dpi + 1;
        EXPECT_NEAR(picture.width, part.width * dpi, tolerance);
        EXPECT_NEAR(picture.height, part.height * dpi, tolerance);
        const int reach = static_cast<int>(std::ceil(tolerance));
        const int x0 = static_cast<int>(std::lround(part.left * dpi));
        const int y0 = static_cast<int>(std::lround(part.top * dpi));
        double best = 1e9;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                best = std::min(best, DifferenceFromBedAt(picture, x0 + dx, y0 + dy, scenePage));
        EXPECT_LT(best, kSamePicture) << "not the part " << part.left << ", " << part.top << " of the bed";
        // Further off the picture no longer fits: the comparison tells the parts apart.
        EXPECT_GT(DifferenceFromBedAt(picture, x0 + 6 * reach, y0 + 6 * reach, scenePage), best + 5);
    }

    // Back until the crop page is shown again.
    HWND BackToCropPage()
    {
        HWND page = CurrentPage(m_sheet);
        for (int step = 0; page && step < kLongestPath; ++step)
        {
            if (VisibleChild(page, IDC_CROP_PAPER))
                return page;
            Click(m_sheet, kBackButton);
            HWND back = WaitForPageChange(m_sheet, page);
            if (!back || back == page)
                break;
            page = back;
        }
        ADD_FAILURE() << "the crop page was not reached going back";
        return nullptr;
    }

    // Types a crop in inches into the boxes.
    static void TypeCrop(HWND page, const BedPart& part)
    {
        TypeIntoBox(page, IDC_CROP_LEFT, std::to_string(part.left));
        TypeIntoBox(page, IDC_CROP_TOP, std::to_string(part.top));
        TypeIntoBox(page, IDC_CROP_WIDTH, std::to_string(part.width));
        TypeIntoBox(page, IDC_CROP_HEIGHT, std::to_string(part.height));
    }

    // A preview, a crop dragged on the view, in page mode or zoomed in, and its delivery.
    void DragAndDeliver(bool zoomed)
    {
        HWND page = OpenCropPage();
        ASSERT_TRUE(page);
        Preview(page);
        const BedPart before = BoxesInches(page);
        const double scale = PagePixelsPerInch(page);
        if (!zoomed)
        {
            // The bottom-right handle, which lies inside the corner, an inch up and an inch and a half to
            // the left.
            const POINT corner{static_cast<int>((before.left + before.width) * scale) - 4,
                               static_cast<int>((before.top + before.height) * scale) - 4};
            Drag(page, corner, POINT{corner.x - static_cast<int>(1.5 * scale), corner.y - static_cast<int>(scale)});
            SaveShot(m_sheet, "crop-dragged");
            ExpectNoTrails(page);
            const BedPart after = BoxesInches(page);
            EXPECT_NEAR(after.left, before.left, 0.011);
            EXPECT_NEAR(after.top, before.top, 0.011);
            EXPECT_NEAR(after.width, before.width - 1.5, 2 * kPreviewPixel + 1 / scale);
            EXPECT_NEAR(after.height, before.height - 1, 2 * kPreviewPixel + 1 / scale);
        }
        else
        {
            // A click in the rectangle zooms to one preview pixel a view pixel there; then the rectangle
            // is moved by its middle, 40 view pixels right and 30 down.
            const POINT middle{static_cast<int>((before.left + before.width / 2) * scale),
                               static_cast<int>((before.top + before.height / 2) * scale)};
            ClickView(page, middle);
            SaveShot(m_sheet, "crop-zoomed-in");
            RECT client{};
            GetClientRect(View(page), &client);
            const POINT centre{client.right / 2, client.bottom / 2};
            Drag(page, centre, POINT{centre.x + 40, centre.y + 30});
            SaveShot(m_sheet, "crop-zoomed");
            ExpectNoTrails(page);
            const BedPart after = BoxesInches(page);
            EXPECT_NE(after.left, before.left) << "the zoomed drag moved nothing";
            EXPECT_NEAR(after.width, before.width, 0.011);
        }
        const BedPart chosen = BoxesInches(page);
        ASSERT_TRUE(FinalPageFrom(page, zoomed ? "zoomed" : "dragged"));
        ExpectBedPart(DeliverAndFinish(), chosen);
    }

    // A preview, its page straightened by the detected angle or by turning the axis, and the delivery.
    void StraightenAndDeliver(bool dragged)
    {
        HWND page = OpenCropPage();
        ASSERT_TRUE(page);
        Preview(page);
        // Showing the axis measures the page's skew at once.
        PostMessageA(PreviewFrame(page), WM_COMMAND, ID_TB_DESKEW_AUTO, 0);
        Host().WaitUntilIdle(20000);
        SaveShot(m_sheet, dragged ? "crop-axis-dragged-before" : "crop-axis");
        EXPECT_TRUE(IsChecked(page, IDC_CROP_AUTODESKEW));
        if (!dragged)
        {
            EXPECT_EQ(AngleBox(page), kDetectedSkew);
        }
        else
        {
            // Straightening by hand: the angle starts at 0 and the axis is turned until it lies along the
            // page's edges.
            Click(page, IDC_CROP_AUTODESKEW);
            Host().WaitUntilIdle(5000);
            TypeIntoBox(page, IDC_CROP_ANGLE, "0");
            Host().WaitUntilIdle(5000);
            ASSERT_EQ(AngleBox(page), 0);
            const double scale = PagePixelsPerInch(page);
            const double pageWidth = std::trunc(kBedWidth * scale);
            const double pageHeight = std::trunc(kBedHeight * scale);
            const double centreX = pageWidth / 2;
            const double centreY = pageHeight / 2;
            const double grab = std::min(pageWidth, pageHeight) / 2 * 0.8;
            // The axis turns clockwise on the screen by the page's skew; the box then shows the skew.
            // Half a degree more, as the box shows whole degrees of a drag that ends on whole pixels.
            const double axis = -(kDetectedSkew + 0.5);
            const double turn = axis * kPi / 180;
            Drag(page, POINT{static_cast<int>(centreX + grab), static_cast<int>(centreY)},
                 POINT{static_cast<int>(std::lround(centreX + grab * std::cos(turn))),
                       static_cast<int>(std::lround(centreY + grab * std::sin(turn)))});
            SaveShot(m_sheet, "crop-axis-dragged");
            ExpectNoTrails(page);
            EXPECT_EQ(AngleBox(page), kDetectedSkew);
            EXPECT_FALSE(IsChecked(page, IDC_CROP_AUTODESKEW)) << "a turned axis ends automatic straightening";
        }
        ASSERT_TRUE(FinalPageFrom(page, dragged ? "axis" : "detected"));
        const OutputPicture picture = DeliverAndFinish();
        ASSERT_TRUE(picture.read);
        const int spread = EdgeSpread(picture);
        EXPECT_GE(spread, 0) << "the page's edge is not found";
        EXPECT_LE(spread, 3) << "the page is still turned";
    }

    // The wizard scans one page from the document feeder, whose bed is 8.5 x 14 inches, without the
    // scanner's dialog.
    void UseFeeder()
    {
        SetScannerSettings("[Scanner]\r\nOpticalResolution=150\r\nResolution=150\r\nPixelType=2\r\nFeederPages=1\r\n");
        const std::string config = Isolated().configDir + "scancfg.cfg";
        char setting[256] = {};
        GetPrivateProfileStringA("Protocols", "CurrSetting", "", setting, sizeof setting, config.c_str());
        ASSERT_NE(setting[0], 0) << "the set-up program chose no setting";
        WritePrivateProfileStringA(setting, "ADFState", "1", config.c_str());
        WritePrivateProfileStringA(setting, "BedWidth", "8.5", config.c_str());
        WritePrivateProfileStringA(setting, "BedHeight", "14", config.c_str());
    }

    // The preview button of a feeder scan, with the view's pixels changing when the scan has arrived.
    void PreviewFeederPage(HWND page)
    {
        Host().WaitUntilIdle(5000);
        const std::vector<uint32_t> before = ViewPixels(View(page));
        PostMessageA(PreviewFrame(page), WM_COMMAND, ID_TB_PRESCAN, 0);
        // The wizard says that the preview shows the feeder's first page only.
        HWND notice = WaitForDialog(Resource(IDS_MULTIPLE_IMAGES));
        ASSERT_TRUE(notice);
        Click(notice, IDOK);
        WaitFor([&] { return ViewPixels(View(page)) != before; }, "the preview", 120000);
        Host().WaitUntilIdle(10000);
    }

    // A letter page in the feeder, whose bed is legal size: the preview covers the letter page only, and
    // the view and the boxes convert its pixels by that area. The full crop is the whole page, and a crop
    // typed in millimetres is that part of it, not one stretched or cut by the feeder's length.
    void FeederCropAndDeliver(bool typed)
    {
        // The feeder is loaded again at every open, so that each scan takes its first page.
        constexpr int kFeederPage = 1;
        const BedPart letter{0, 0, 8.5, 11};
        UseFeeder();
        HWND page = OpenCropPage();
        ASSERT_TRUE(page);
        std::string papers;
        for (const std::string& item : ListItems(page, IDC_CROP_PAPER))
            papers += item + "; ";
        ASSERT_TRUE(SelectListItem(page, IDC_CROP_PAPER, "Letter 8.5 x 11 in")) << papers;
        Host().WaitUntilIdle(5000);
        PreviewFeederPage(page);
        SaveShot(m_sheet, typed ? "feeder-preview-typed" : "feeder-preview");
        BedPart chosen = letter;
        if (!typed)
        {
            // The automatic crop holds the page's ink, which starts 0.9 inches in and 0.8 down and runs
            // past the letter page's foot; then the whole page is chosen.
            const BedPart found = BoxesInches(page);
            EXPECT_NEAR(found.left, 0.9, 0.1);
            EXPECT_NEAR(found.top, 0.8, 0.1);
            EXPECT_NEAR(found.top + found.height, letter.height, 0.2);
            TypeCrop(page, letter);
            Host().WaitUntilIdle(5000);
            const BedPart shown = BoxesInches(page);
            EXPECT_NEAR(shown.width, letter.width, 0.011);
            EXPECT_NEAR(shown.height, letter.height, 0.011);
        }
        else
        {
            ASSERT_TRUE(SelectListItem(page, IDC_CROP_UNITS, "Millimeters") ||
                        SelectListItem(page, IDC_CROP_UNITS, "Millimetres"));
            Host().WaitUntilIdle(5000);
            // 2, 7.5, 4 and 3 inches: the lower part of the page's number and the text below it.
            TypeIntoBox(page, IDC_CROP_LEFT, "50.8");
            TypeIntoBox(page, IDC_CROP_TOP, "190.5");
            TypeIntoBox(page, IDC_CROP_WIDTH, "101.6");
            TypeIntoBox(page, IDC_CROP_HEIGHT, "76.2");
            Host().WaitUntilIdle(5000);
            EXPECT_NEAR(Box(page, IDC_CROP_TOP), 190.5, 0.01);
            EXPECT_NEAR(Box(page, IDC_CROP_HEIGHT), 76.2, 0.01);
            chosen = BedPart{2, 7.5, 4, 3};
        }
        SaveShot(m_sheet, typed ? "feeder-crop-typed" : "feeder-crop");
        ASSERT_TRUE(FinalPageFrom(page, typed ? "feeder-typed" : "feeder", false, true));
        ExpectBedPart(DeliverAndFinish(), chosen, kFeederPage);
    }

    HWND m_sheet = nullptr;
};

TEST_F(CropTest, TheAutomaticCropIsDeliveredAndShowsThePageAsItLies)
{
    HWND page = OpenCropPage();
    ASSERT_TRUE(page);
    SaveShot(m_sheet, "crop-blank");
    Preview(page);
    SaveShot(m_sheet, "crop-preview");
    const BedPart found = BoxesInches(page);
    // The bounding box of the page on the bed, 7 x 9.5 inches turned by 3 degrees about (4.2, 5.75).
    const vscan::PagePlacement bed = vscan::kBedPage;
    const double turn = bed.angle * kPi / 180;
    const double halfWidth = (bed.width * std::cos(turn) + bed.height * std::sin(turn)) / 2;
    const double halfHeight = (bed.height * std::cos(turn) + bed.width * std::sin(turn)) / 2;
    EXPECT_NEAR(found.left, bed.centreX - halfWidth, 0.1);
    EXPECT_NEAR(found.top, bed.centreY - halfHeight, 0.1);
    EXPECT_NEAR(found.width, 2 * halfWidth, 0.2);
    EXPECT_NEAR(found.height, 2 * halfHeight, 0.2);
    ASSERT_TRUE(FinalPageFrom(page, "auto"));
    const OutputPicture picture = DeliverAndFinish();
    ExpectBedPart(picture, found);
    EXPECT_GT(EdgeSpread(picture), 5) << "the page lies turned on the bed";
}

TEST_F(CropTest, ACropDraggedInPageModeIsDelivered)
{
    DragAndDeliver(false);
}

TEST_F(CropTest, ACropDraggedZoomedInIsDelivered)
{
    DragAndDeliver(true);
}

TEST_F(CropTest, ACropTypedInMillimetresIsDelivered)
{
    HWND page = OpenCropPage();
    ASSERT_TRUE(page);
    Preview(page);
    ASSERT_TRUE(SelectListItem(page, IDC_CROP_UNITS, "Millimeters") ||
                SelectListItem(page, IDC_CROP_UNITS, "Millimetres"));
    Host().WaitUntilIdle(5000);
    TypeIntoBox(page, IDC_CROP_LEFT, "50.8");
    TypeIntoBox(page, IDC_CROP_TOP, "76.2");
    TypeIntoBox(page, IDC_CROP_WIDTH, "101.6");
    TypeIntoBox(page, IDC_CROP_HEIGHT, "127");
    Host().WaitUntilIdle(5000);
    SaveShot(m_sheet, "crop-typed");
    EXPECT_NEAR(Box(page, IDC_CROP_LEFT), 50.8, 0.01);
    EXPECT_NEAR(Box(page, IDC_CROP_HEIGHT), 127, 0.01);
    ASSERT_TRUE(FinalPageFrom(page, "typed"));
    ExpectBedPart(DeliverAndFinish(), BedPart{2, 3, 4, 5});
}

TEST_F(CropTest, AFullCropOfAFeederPageSmallerThanTheBedIsThePage)
{
    FeederCropAndDeliver(false);
}

TEST_F(CropTest, ACropTypedOnAFeederPageSmallerThanTheBedIsThatPartOfIt)
{
    FeederCropAndDeliver(true);
}

TEST_F(CropTest, TheSkewedPageComesOutStraightByTheDetectedAngle)
{
    StraightenAndDeliver(false);
}

TEST_F(CropTest, TheSkewedPageComesOutStraightByTheDraggedAxis)
{
    StraightenAndDeliver(true);
}

TEST_F(CropTest, ACropChangedAfterGoingBackFromTheScanIsTheOneDelivered)
{
    HWND page = OpenCropPage();
    ASSERT_TRUE(page);
    Preview(page);
    // The scan is made on leaving the resolution page; then back to the crop page and another part. The
    // first kind of image has correction pages of one pass only, which the way back crosses.
    ASSERT_TRUE(FinalPageFrom(page, "first-scan", true));
    page = BackToCropPage();
    ASSERT_TRUE(page);
    const BedPart elsewhere{1.5, 6.5, 3.0, 2.5};
    TypeCrop(page, elsewhere);
    Host().WaitUntilIdle(5000);
    SaveShot(m_sheet, "crop-elsewhere");
    ASSERT_TRUE(FinalPageFrom(page, "second-scan", true));
    ExpectBedPart(DeliverAndFinish(), elsewhere);
}
// In a further cycle with the same settings the crop page scans on Next itself; going back to it from that
// scan and cropping elsewhere scans that part into the same image, which is the one delivered.
TEST_F(CropTest, InACycleACropChangedAfterGoingBackIsTheOneDelivered)
{
    HWND page = OpenCropPage();
    ASSERT_TRUE(page);
    Preview(page);
    ASSERT_TRUE(FinalPageFrom(page, "cycle-first", true));
    Click(m_sheet, kNextButton);
    HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
    ASSERT_TRUE(question);
    Click(question, IDC_FINISH_FIRST);
    Click(question, IDOK);
    page = WaitForWindow(
        [&] { return VisibleChild(CurrentPage(m_sheet), IDC_CROP_PAPER) ? CurrentPage(m_sheet) : nullptr; }, 60000);
    ASSERT_TRUE(page) << "the cycle does not start on the crop page";
    Host().WaitUntilIdle(10000);
    SaveShot(m_sheet, "cycle-crop");
    // Next scans from here and moves on when the scan has arrived.
    Click(m_sheet, kNextButton);
    ASSERT_TRUE(WaitForPageChange(m_sheet, page, 120000));
    page = BackToCropPage();
    ASSERT_TRUE(page);
    const BedPart elsewhere{4.5, 1.5, 2.5, 3.0};
    TypeCrop(page, elsewhere);
    Host().WaitUntilIdle(5000);
    Click(m_sheet, kNextButton);
    ASSERT_TRUE(WaitForPageChange(m_sheet, page, 120000));
    ASSERT_TRUE(FinalPageFrom(CurrentPage(m_sheet), "cycle-second", true));
    Click(m_sheet, kNextButton);
    question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
    ASSERT_TRUE(question);
    Click(question, IDC_FINISH_FINISH);
    Click(question, IDOK);
    WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
    EXPECT_EQ(Traces("OnNewFile").size(), 2u) << "one file for each cycle";
    CloseHost();
    ExpectBedPart(ReadOutputPicture(OutputPath()), elsewhere);
}
} // namespace
} // namespace qvxtest

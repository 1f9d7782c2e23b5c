// Each correction in the reference host: the full path with one correction switched on and its slider
// pushed to the end, the delivery into a file, and the file compared with the same correction applied to
// the scanner's bed here; with every correction switched off, the file is the bed itself.
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "imaging/hostimaging.h"
#include "pages/effects/effect.h"
#include "pages/effects/effectmoire.h"
#include "pages/imagekinds.h"
#include "qvxscan/imagetypes.h"
#include "resources/resource.h"
#include "scene.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <commctrl.h>

#include <cmath>
#include <memory>

namespace qvxtest
{
namespace
{
constexpr int kScanDpi = 100;
constexpr int kDotsPerKilometre = 3937008; // 100 dpi
constexpr int kGreyColour = 1;
// The bed at the scan's resolution: 8.5 x 11.7 inches.
constexpr int kBedWidth = 850;
constexpr int kBedHeight = 1170;
constexpr int kLongestPath = 20;
// The mean difference per pixel that still counts as the same picture: the wizard corrects the scan
// before it turns grey, this test the grey bed.
constexpr double kSameCorrection = 4.0;

// The correction pages, told apart by a slider only each has.
struct Correction
{
    const char* name;
    int imageKind; // an original whose path holds the page
    int pixelType; // the scanner's: 2 colour, 1 grey (background removal is for grey scans only)
    int marker;    // a control only this page has
    int slider;    // pushed to its maximum; 0 keeps the page's values
    std::unique_ptr<CEffect> (*make)();
};

std::unique_ptr<CEffect> MakeBrightness()
{
    auto effect = std::make_unique<CEffectBCI>();
    effect->m_nBrightness = 100;
    effect->m_bAuto = 0;
    return effect;
}

std::unique_ptr<CEffect> MakeBackground()
{
    auto effect = std::make_unique<CEffectBkgnd>();
    effect->m_nLevel = 100;
    effect->m_nMethod = 0;
    return effect;
}

std::unique_ptr<CEffect> MakeMoire()
{
    auto effect = std::make_unique<CEffectMoire>();
    effect->m_nLevel = 6; // the page's own level
    return effect;
}

std::unique_ptr<CEffect> MakeDust()
{
    auto effect = std::make_unique<CEffectDust>();
    effect->m_nLevel = 255;
    effect->m_nRadius = 1;
    return effect;
}

std::unique_ptr<CEffect> MakeNoise()
{
    auto effect = std::make_unique<CEffectNoise>();
    effect->m_nIntensity = 5;
    effect->m_nLevel = 100;
    return effect;
}

const Correction kCorrections[] = {
    {"brightness", 7, 2, IDC_BCI_BRIGHTNESS, IDC_BCI_BRIGHTNESS, MakeBrightness},
    {"background", 0, 1, IDC_BKGND_LEVEL, IDC_BKGND_LEVEL, MakeBackground},
    {"dust", 6, 2, IDC_DUST_RADIUS, IDC_DUST_LEVEL, MakeDust},
    {"noise", 6, 2, IDC_NOISE_INTENSITY, IDC_NOISE_LEVEL, MakeNoise},
    {"moire", 9, 2, IDC_MOIRE_LEVEL, 0, MakeMoire},
};
const int kPageMarkers[] = {IDC_BCI_BRIGHTNESS, IDC_BKGND_LEVEL, IDC_MOIRE_LEVEL, IDC_DUST_RADIUS, IDC_NOISE_INTENSITY};

int Grey(int r, int g, int b)
{
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// The bed as the scanner gives it at that size and resolution (dots per inch), in grey.
ImagePtr GreyBed(int width, int height, int dpi)
{
    const int resolution = static_cast<int>(std::lround(dpi * kDotsPerKilometre / double(kScanDpi)));
    ImagePtr image(ScanLib::CreateImage(IMAGE_GREY8, width, height, resolution, resolution, 0, nullptr, 0));
    if (!image)
        return nullptr;
    const vscan::Scene bed;
    for (int row = 0; row < height; ++row)
    {
        // Host images keep their rows bottom up.
        BYTE* bits = image->bits + (height - 1 - row) * image->rowBytes;
        for (int col = 0; col < width; ++col)
        {
            const vscan::Rgb pixel = vscan::ScenePixel(bed, col, row, dpi, dpi);
            bits[col] = static_cast<BYTE>(Grey(pixel.r, pixel.g, pixel.b));
        }
    }
    return image;
}

// The mean difference per pixel between the file (its green channel: the file is grey) and an image.
double MeanDifference(const OutputPicture& picture, const _rimage& image)
{
    if (picture.width != image.width || picture.height != image.height)
        return 255;
    double total = 0;
    for (int row = 0; row < image.height; ++row)
    {
        const BYTE* bits = image.bits + (image.height - 1 - row) * image.rowBytes;
        for (int col = 0; col < image.width; ++col)
            total += std::abs(picture.rgb[(static_cast<size_t>(row) * picture.width + col) * 3 + 1] - bits[col]);
    }
    return total / (static_cast<double>(image.width) * image.height);
}

class CorrectionsTest : public HostTest
{
protected:
    static void SetUpTestSuite()
    {
        static ScanLibTable table{};
        FillHostImagingTable(&table);
        InitScanLibTable(&table);
        // The corrections here only read the run's settings: the resolution of the file, set per case.
        static char placeholder;
        s_pController = new CScanController(reinterpret_cast<WScanInterface*>(&placeholder));
    }

    static inline CScanController* s_pController = nullptr;

    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) + "\r\nPixelType=2\r\n");
        WriteBytes(Isolated().configDir + "ScanMgr.ini",
                   "[Main Settings]\r\nExplorePathSaving=" + OutputFolder() + "\r\nFileDefault=scan\r\n");
    }

    // Picks the original of that kind: the tree lists the kinds offered for the scan in order.
    void ChooseKind(HWND page, int kind, int scanImageType)
    {
        HWND tree = VisibleChild(page, IDC_IMGTYPE_TREE);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(IsImageKindOffered(kind, scanImageType)) << kind;
        HTREEITEM item = TreeView_GetRoot(tree);
        for (int k = 0; k < kind && item; ++k)
            if (IsImageKindOffered(k, scanImageType))
                item = TreeView_GetNextSibling(tree, item);
        ASSERT_TRUE(item) << "no kind " << kind;
        TreeView_SelectItem(tree, item);
    }

    // On a correction page: the switch as wanted; for the correction under test automatic off and the
    // slider at its end.
    void SetCorrection(HWND page, const Correction* wanted, const std::string& shot)
    {
        const bool mine = wanted && VisibleChild(page, wanted->marker);
        if (IsChecked(page, IDC_EFFECT_ON) != mine)
            Click(page, IDC_EFFECT_ON);
        if (!mine)
            return;
        ++m_nVisited;
        const int autoIds[] = {IDC_BCI_AUTO, IDC_BKGND_AUTO, IDC_MOIRE_AUTO, IDC_DUST_AUTO, IDC_NOISE_AUTO};
        for (int id : autoIds)
            if (VisibleChild(page, id) && IsChecked(page, id))
                Click(page, id);
        HWND slider = wanted->slider ? VisibleChild(page, wanted->slider) : nullptr;
        if (m_bWander && slider)
        {
            // Another value first, on to the next correction with it and back again.
            PressKey(slider, VK_HOME);
            HWND sheet = GetParent(page);
            HWND next = NextPage(sheet);
            ASSERT_NE(next, page);
            Click(sheet, kBackButton);
            ASSERT_EQ(WaitForPageChange(sheet, next), page);
        }
        if (slider)
            PressKey(slider, VK_END);
        HWND sheet = GetParent(page);
        // The pane's "show the correction" button: the right view shows the page's values.
        HWND before = ChildWithText(sheet, Resource(IDS_PANE_BEFORE));
        HWND frame = before ? GetParent(GetParent(before)) : nullptr;
        EXPECT_TRUE(frame) << "no preview pane";
        if (frame)
            ::SendMessageA(frame, WM_COMMAND, MAKEWPARAM(ID_TB_EFFECT_ON, 0), 0);
        Host().WaitUntilIdle(10000);
        SaveShot(sheet, shot);
        // Enlarged, the pane follows the sheet's edges; the sheet goes back to its size before Next.
        RECT saved{};
        ::GetWindowRect(sheet, &saved);
        ::SetWindowPos(sheet, nullptr, 0, 0, saved.right - saved.left + 320, saved.bottom - saved.top + 200,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Host().WaitUntilIdle(10000);
        SaveShot(sheet, shot + "-enlarged");
        ::SetWindowPos(sheet, nullptr, 0, 0, saved.right - saved.left, saved.bottom - saved.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Host().WaitUntilIdle(10000);
    }

    // Picks the destination on the calibration page as a user would, by its entry in the list.
    static void ChooseDestination(HWND page, int scanProcess)
    {
        HWND combo = GetDlgItem(page, IDC_CALIB_DESTINATION);
        const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int item = 0; item < count; ++item)
            if (static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, item, 0)) == scanProcess)
            {
                ::SendMessageA(combo, CB_SETCURSEL, item, 0);
                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CALIB_DESTINATION, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(combo));
                return;
            }
        ADD_FAILURE() << "destination " << scanProcess << " is not offered";
    }

    static void PressKey(HWND window, UINT key)
    {
        ::SendMessageA(window, WM_KEYDOWN, key, 0);
        ::SendMessageA(window, WM_KEYUP, key, 0);
    }

    // The full path to the final page with the kind of original and the correction given, then the
    // delivery; the file that it wrote.
    OutputPicture ScanWith(int kind, const Correction* wanted, const std::string& name)
    {
        const int pixelType = wanted ? wanted->pixelType : 2;
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) +
                           "\r\nPixelType=" + std::to_string(pixelType) + "\r\n");
        m_nVisited = 0;
        StartHost({});
        ChooseScan();
        HWND sheet = WaitForSheet();
        EXPECT_TRUE(sheet);
        if (!sheet)
            return {};
        HWND page = CurrentPage(sheet);
        if (IsChecked(page, IDC_WELCOME_QUICK))
            Click(page, IDC_WELCOME_QUICK);
        bool final = false;
        for (int step = 0; page && step < kLongestPath && !final; ++step)
        {
            if (VisibleChild(page, IDC_FINAL_SAVE))
            {
                final = true;
                break;
            }
            if (VisibleChild(page, IDC_IMGTYPE_TREE))
                ChooseKind(page, kind, pixelType == 1 ? IMAGE_GREY8 : IMAGE_RGB24);
            if (VisibleChild(page, IDC_CALIB_DESTINATION))
            {
                if (m_nDestination >= 0)
                    ChooseDestination(page, m_nDestination);
                Click(page, IDC_CALIB_COLOR_FIRST + kGreyColour);
            }
            if (VisibleChild(page, IDC_RESAMPLE_SCANNER))
                Click(page, IDC_RESAMPLE_SCANNER);
            for (int marker : kPageMarkers)
                if (VisibleChild(page, marker))
                    SetCorrection(page, wanted, name + "-" + std::to_string(marker));
            HWND next = NextPage(sheet);
            if (next == page)
                break;
            page = next;
        }
        EXPECT_TRUE(final) << "the final page was not reached";
        if (!final)
            return {};
        Click(sheet, kNextButton);
        HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
        EXPECT_TRUE(question);
        if (!question)
            return {};
        // A long correction may still hold the question disabled for a moment.
        WaitFor([&] { return ::IsWindowEnabled(question) && VisibleChild(question, IDC_FINISH_FINISH); },
                "the finish question to take input");
        SaveShot(question, name + "-question");
        Click(question, IDC_FINISH_FINISH);
        if (!::IsWindow(question))
            ADD_FAILURE() << DescribeWindows();
        Click(question, IDOK);
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        CloseHost();
        // The one file of the output folder.
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((OutputFolder() + "scan*.*").c_str(), &found);
        EXPECT_NE(search, INVALID_HANDLE_VALUE) << "no file";
        if (search == INVALID_HANDLE_VALUE)
            return {};
        FindClose(search);
        const std::string path = OutputFolder() + found.cFileName;
        OutputPicture picture = ReadOutputPicture(path);
        DeleteFileA(path.c_str());
        return picture;
    }

    // The file holds the scan as the correction makes it, and the page was on the path once.
    void ExpectCorrected(const OutputPicture& picture, const Correction& correction)
    {
        EXPECT_EQ(m_nVisited, 1) << "the page was not on the path";
        // The scan as the wizard corrects it; the moire correction also brings it to the file's resolution.
        ImagePtr bed = GreyBed(kBedWidth, kBedHeight, kScanDpi);
        ASSERT_TRUE(bed);
        s_pController->m_OutputResolution = ScanResolution{picture.xdpi, picture.ydpi};
        // The moire correction descreens only the kinds of original with a printed raster.
        s_pController->m_ImageType = correction.imageKind;
        std::unique_ptr<CEffect> effect = correction.make();
        effect->m_bFinal = 1;
        ImagePtr expected = effect->Apply(bed.get());
        ASSERT_TRUE(expected);
        ImagePtr plain = GreyBed(picture.width, picture.height, picture.xdpi);
        ASSERT_TRUE(plain);
        const double fromBed = MeanDifference(picture, *plain);
        const double fromCorrected = MeanDifference(picture, *expected);
        EXPECT_LT(fromCorrected, kSameCorrection) << "from the bed " << fromBed << "; file type " << picture.type << " "
                                                  << picture.width << " x " << picture.height << " at " << picture.xdpi
                                                  << ", corrected " << expected->width << " x " << expected->height;
        EXPECT_LT(fromCorrected, fromBed) << "the file is nearer the bed than the corrected bed";
    }

    int m_nVisited = 0;      // times the correction under test was set on its page
    bool m_bWander = false;  // the correction's page is left with another value and entered again
    int m_nDestination = -1; // the destination chosen on the calibration page; -1 keeps the offered one
};

TEST_F(CorrectionsTest, SwitchedOffNothingChanges)
{
    OutputPicture picture = ScanWith(7, nullptr, "corrections-off");
    ASSERT_TRUE(picture.read);
    ImagePtr bed = GreyBed(picture.width, picture.height, picture.xdpi);
    ASSERT_TRUE(bed);
    EXPECT_LT(MeanDifference(picture, *bed), 1.0);
}

TEST_F(CorrectionsTest, EachCorrectionDeliversWhatItDoesToTheBed)
{
    for (const Correction& correction : kCorrections)
    {
        SCOPED_TRACE(correction.name);
        OutputPicture picture =
            ScanWith(correction.imageKind, &correction, std::string("corrections-") + correction.name);
        ASSERT_TRUE(picture.read);
        ExpectCorrected(picture, correction);
    }
}

// A printed photo has no raster the moire correction descreens: it resamples in steps instead, and the
// grey file still arrives with that correction.
TEST_F(CorrectionsTest, MoireOnAPrintedPhotoDelivers)
{
    Correction moire = kCorrections[4];
    moire.imageKind = 8;
    // The archive is not offered for photos, and the colour printer that takes its place has no grey.
    m_nDestination = SCANPROCESS_SCREEN;
    OutputPicture picture = ScanWith(moire.imageKind, &moire, "corrections-moire-photo");
    ASSERT_TRUE(picture.read);
    ExpectCorrected(picture, moire);
}

// Brightness on the first correction page, dust on the next: leaving the first with another value and
// coming back delivers what the straight walk delivers (the host's end checks that no image is left).
TEST_F(CorrectionsTest, BackAndNextWithOtherValuesBetweenDeliversTheStraightWalk)
{
    const Correction& brightness = kCorrections[0];
    OutputPicture straight = ScanWith(6, &brightness, "corrections-straight");
    ASSERT_TRUE(straight.read);
    m_bWander = true;
    OutputPicture walked = ScanWith(6, &brightness, "corrections-wander");
    ASSERT_TRUE(walked.read);
    EXPECT_EQ(m_nVisited, 1);
    EXPECT_EQ(walked.width, straight.width);
    EXPECT_EQ(walked.height, straight.height);
    EXPECT_TRUE(walked.rgb == straight.rgb) << "the walk back and forth delivered another picture";
}
} // namespace
} // namespace qvxtest

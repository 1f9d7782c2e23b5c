// The scan harness: configuration, profile, parent window and the bed's expected pixels.
#include "harness.h"

#include "core/scanlib.h"
#include "engine/scancfg.h"
#include "engine/twain/twprofiler.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "pixel_format.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace qvxtest;

namespace enginetest
{

// One window serves the whole suite. It stays null until SetUpTestSuite has created it, and SetUp
// stops a test that finds it null.
HWND EngineTest::s_Parent = nullptr;

void FakeController::SetProgress(int percent, const char*)
{
    // Each report is kept in order, so a test can look at the last one.
    m_Progress.push_back(percent);
    if (m_PostWindow && percent > 0)
    {
        // Posted and not sent: the message waits in the queue until something pumps it during the
        // transfer. Clearing the window afterwards makes this happen once and tells the test that
        // it did.
        PostMessageA(m_PostWindow, m_PostMessage, 0, 0);
        m_PostWindow = nullptr;
    }
    // A mark of -1 switches this off. The comparison is strict: with a mark of 30 a report of 30
    // goes on and 31 cancels.
    if (m_CancelAbove >= 0 && percent > m_CancelAbove && m_pSink)
        m_pSink->m_bCancel = 1;
}

void FakeController::FreeImages()
{
    for (_rimage* image : m_Images)
    {
        // The palette has to be read before the image is freed. It stays null when the image owns
        // its palette, because a second free would then hit the same palette twice.
        ScanLibPalette* palette = (image->flags & IMAGE_FLAG_OWN_PALETTE) ? nullptr : image->palette;
        ScanLib::FreeImage(image);
        if (palette)
            ScanLib::FreePalette(palette);
    }
    // Without this a later call, from TearDown or the destructor, would free the same images
    // again.
    m_Images.clear();
}

void EngineTest::SetUpTestSuite()
{
    static ScanLibTable table;
    static bool ready = false;
    // The suite's set-up can run more than once in a process, for example when tests are repeated,
    // and the window class can be registered only once.
    if (ready)
        return;
    // Set before the work, so a failed set-up is not tried again. If it stops before the window
    // exists, the null s_Parent fails the tests in SetUp.
    ready = true;
    SetResourceInstance(LoadLibraryA((Isolated().buildBin + "scnintl.dll").c_str()));
    // The table must be filled before InitScanLibTable gets it; it is static, so it stays valid
    // after this function returns.
    FillHostImagingTable(&table);
    ASSERT_TRUE(InitScanLibTable(&table));
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "EngineTestParent";
    RegisterClassA(&windowClass);
    s_Parent = CreateWindowA("EngineTestParent", "Scan test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(s_Parent, nullptr);

    // The virtual scanner is measured once, as the set-up program does, into this run's configuration.
    WriteScannerSettings("");
    // Comes last because profiling needs the strings, the imaging table, the parent window and a
    // settings file.
    CTwProfiler profiler;
    ASSERT_TRUE(ProfileInstalledSource(kProduct, s_Parent, profiler));
}

void EngineTest::SetUp()
{
    // The base class goes first, as the writes below need the isolated paths. The empty settings
    // clear any fault that the previous test left in the file.
    IsolatedTest::SetUp();
    ASSERT_NE(s_Parent, nullptr);
    WriteScannerSettings("");
    WriteScanConfig(0, 0);
    // The sink got its controller when it was constructed; this is the way back, through which
    // SetProgress can cancel.
    m_Controller.m_pSink = &m_Sink;
}

void EngineTest::TearDown()
{
    EXPECT_TRUE(IsWindowEnabled(s_Parent)) << "the parent window was left disabled";
    // Images still held by the controller or the sink are released before the counters are read,
    // so what remains in them is a leak.
    m_Controller.FreeImages();
    m_Sink.FreeImage();
    HostImagingCounters counters = GetHostImagingCounters();
    EXPECT_EQ(counters.images, 0) << "host images leaked";
    EXPECT_EQ(counters.palettes, 0) << "host palettes leaked";
    EXPECT_EQ(counters.faults, 0) << GetLastHostImagingFault();
    // Keeps one test's faults from failing the next.
    ResetHostImagingFaults();
    IsolatedTest::TearDown();
}

void EngineTest::WriteScannerSettings(const std::string& text)
{
    const std::string path = Isolated().root + "vscanner.ini";
    WriteBytes(path, text);
    // The path goes through the environment because the scanner is opened by way of the TWAIN
    // manager and gets no argument from here. The file can change between two scans of one
    // manager.
    SetEnvironmentVariableA("VSCANNER_INI", path.c_str());
}

void EngineTest::WriteScanConfig(int uiState, int adfState)
{
    char text[1024];
    // The setting's name is written twice, as the current setting and as its section's name, and
    // the two must agree. The feeder's state comes before the dialog's in the text, the reverse of
    // the parameters.
    std::snprintf(text, sizeof(text),
                  "[Protocols]\r\nCurrProtocol=1\r\nCurrSetting=%s\r\n[%s]\r\nCoverColor=1\r\nADFState=%d\r\n"
                  "UIState=%d\r\nBedHeight=11.690000\r\nBedWidth=8.500000\r\nOpticalRes=600.000000\r\nProtocol=1\r\n"
                  "ScannerType=0\r\nDriverName=%s\r\nEntryValid=1\r\nBaseSetting=1\r\nCurrColorPofile=None\r\n"
                  "ProfileIsGeneric=0\r\n",
                  kSetting, kSetting, adfState, uiState, kProduct);
    WriteBytes(static_cast<const char*>(GetScanConfigPath()), text);
}

BOOL EngineTest::Scan(CScanManager& manager, const ScanRequest& request)
{
    // A source that does not open is a failure of the test itself, unlike a refused setting or a
    // failed scan, which are returned for the caller to judge.
    if (!manager.OpenSource())
    {
        ADD_FAILURE() << "the source does not open";
        return FALSE;
    }
    const double* f = request.frame;
    // The chain stops at the first refusal, and Acquire is then skipped.
    BOOL set = manager.SetResolution(request.dpi, request.dpi) && manager.SetFrame(&f[0], &f[1], &f[2], &f[3]) &&
               manager.SetImageType(request.kind, request.depth);
    if (!set)
        OutputDebugStringA("the scan's settings were refused\n");
    BOOL result = FALSE;
    if (set)
    {
        manager.m_bShowSourceUI = 1;
        result = manager.Acquire(&m_Sink, 0, 0);
    }
    // Reached after a refusal or a failed scan too, so the next Scan can open the source again.
    manager.CloseSource();
    return result;
}

std::vector<std::string> EngineTest::TakeMessages()
{
    std::vector<std::string> texts;
    for (const SeenBox& box : TakeBoxes())
        texts.push_back(box.text);
    return texts;
}

std::string EngineTest::MessageText(UINT id)
{
    // Starts empty, so an id without a string gives an empty text and not stray characters.
    char text[512] = "";
    LoadStringA(GetResourceInstance(), id, text, sizeof(text));
    return text;
}

void ExpectScene(const _rimage& image, const ScanRequest& request, int page, const char* what)
{
    SCOPED_TRACE(what);
    const double* f = request.frame;
    const vscan::PixelRect rect = vscan::FrameToPixels(f[0], f[1], f[2], f[3], request.dpi, request.dpi);
    // A wrong size ends the check here, before the pixel loop could read past the image. ASSERT
    // leaves this function alone; the calling test goes on.
    ASSERT_EQ(image.width, rect.width);
    ASSERT_EQ(image.height, rect.height);
    EXPECT_EQ(image.xRes, static_cast<int>(request.dpi * DPKM_PER_DPI));
    EXPECT_EQ(image.yRes, static_cast<int>(request.dpi * DPKM_PER_DPI));
    const int expectedType = request.kind == 2   ? IMAGE_BW1
                             : request.kind == 3 ? IMAGE_GREY8
                             : request.kind == 6 ? IMAGE_PALETTED
                                                 : IMAGE_RGB24;
    ASSERT_EQ(image.type, expectedType);
    vscan::Scene scene;
    scene.page = page;
    std::vector<vscan::Rgb> colours(rect.width);
    // Stops both loops after five differing pixels, so a wholly wrong image does not flood the
    // log.
    int wrong = 0;
    for (int r = 0; r < rect.height && wrong < 5; ++r)
    {
        vscan::SceneRow(scene, rect.top + r, rect.left, rect.width, request.dpi, request.dpi, colours.data());
        // Rows are stored bottom up: in an image 150 rows high the top row, r = 0, is stored row
        // 149. The cast makes the product with rowBytes a size_t and not an int.
        const BYTE* row = image.bits + static_cast<size_t>(image.height - 1 - r) * image.rowBytes;
        for (int c = 0; c < rect.width && wrong < 5; ++c)
        {
            const vscan::Rgb colour = colours[c];
            bool same = true;
            switch (image.type)
            {
            case IMAGE_RGB24:
                // Bytes lie in the order blue, green, red.
                same = row[3 * c] == colour.b && row[3 * c + 1] == colour.g && row[3 * c + 2] == colour.r;
                break;
            case IMAGE_GREY8:
                same = row[c] == vscan::GreyOf(colour);
                break;
            case IMAGE_BW1:
                // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted right by
                // 5. A set bit stands for a grey at or above the threshold, whichever flavor the
                // source sent.
                same = ((row[c / 8] >> (7 - c % 8)) & 1) == (vscan::GreyOf(colour) >= vscan::kThreshold ? 1 : 0);
                break;
            case IMAGE_PALETTED: {
                // Compares the colour behind the index and not the index, so the image's palette
                // may be ordered differently from the scanner's.
                const ScanLibRgb& entry = image.palette->entries[row[c]];
                const vscan::Rgb expected = vscan::PaletteColour(vscan::PaletteIndexOf(colour));
                same = entry.red == expected.r && entry.green == expected.g && entry.blue == expected.b;
                break;
            }
            default:
                same = false;
            }
            if (!same)
            {
                ++wrong;
                ADD_FAILURE() << "pixel " << c << ", " << r << " differs";
            }
        }
    }
}

} // namespace enginetest

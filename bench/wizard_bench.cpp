// The wizard's figures, each measured side by side with its yardstick in one process: a letter page's
// acquisition against a bare TWAIN client, the launch against a bare property sheet, the peak of host
// image memory while a page is scanned and delivered, the time per page of a long feeder batch against
// a short one, and the handles left behind by many wizard runs. Each figure goes to the figures file
// (see figures.h) as "name value".
#include "bare_twain.h"
#include "figures.h"

#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "pages/expert.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace acquiretest;

namespace
{
constexpr char kProduct[] = "Halvo Virtual Scanner";
constexpr double kLetter[4] = {0, 0, 8.5, 11};
constexpr int kPageDpi = 600;
// Strips of 1 MiB, ready pixels: the scanner costs nothing but the copy into the application's buffer.
constexpr char kReadyScanner[] = "[Scanner]\nResolutionStep=1\n"
                                 "[Habits]\nReadyPixels=1\nMaxBufSize=1048576\n"
                                 "PreferredBufSize=1048576\n";
constexpr int kShortBatch = 5;
constexpr int kLongBatch = 50;
constexpr double kBatchDpi = 100;
constexpr int kLeakRuns = 50;

// The virtual scanner that Wine's manager loads, held loaded by this process so that its ready pixels
// outlive each close of the source.
void HoldScannerLoaded()
{
    static HMODULE held = [] {
        char folder[MAX_PATH] = "";
        GetWindowsDirectoryA(folder, sizeof folder);
        const std::string path =
            std::string(folder) + (sizeof(void*) == 8 ? "\\twain_64\\sane.ds" : "\\twain_32\\sane.ds");
        return LoadLibraryA(path.c_str());
    }();
    EXPECT_NE(held, nullptr) << "the virtual scanner is not installed in the prefix";
}

INT_PTR CALLBACK BarePageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

class WizardBench : public AcquireTest
{
protected:
    void SetUp() override
    {
        AcquireTest::SetUp();
        HoldScannerLoaded();
        CreateDirectoryA(OutputFolder().c_str(), nullptr);
    }

    static std::string OutputFolder() { return qvxtest::Isolated().root + "out\\"; }

    // The final scan of a frame as the wizard makes it; the seconds it took.
    double WizardScan(CScanController& c, const BedFrame& frame)
    {
        const double start = bench::Now();
        EXPECT_TRUE(c.AcquireFinal(&frame));
        const double seconds = bench::Now() - start;
        TakeAllScansDone();
        return seconds;
    }

    CScanController& PageController()
    {
        CScanController& c = StartController(0);
        c.m_ScanMode = SCANMODE_FINAL;
        c.SetOutputColor(OUTPUT_RGB24);
        c.m_ScanProcess = SCANPROCESS_ARCHIVE;
        c.m_OutputResolution = ScanResolution{kPageDpi, kPageDpi};
        return c;
    }

    // The wizard from LaunchWizard (modeless, as a host without an owner window starts it) to its painted
    // welcome page; the run is ended again as the host ends it.
    double LaunchOnce()
    {
        ScanLibHostApp* app = CreateHostApp();
        ScanAppInfo info{nullptr, 0, app};
        double seconds = 0;
        {
            WScanInterface run(&m_host, &info);
            const double start = bench::Now();
            HWND sheet = run.LaunchWizard();
            EXPECT_NE(sheet, nullptr);
            EXPECT_TRUE(bench::PumpUntilPainted());
            seconds = bench::Now() - start;
            run.ShutdownWizard();
            bench::PumpUntilPainted();
        }
        FreeHostApp(app);
        return seconds;
    }

    // A plain property sheet in wizard style with the welcome page's template, to its first paint.
    static double BareSheetOnce()
    {
        PROPSHEETPAGEA page{};
        page.dwSize = sizeof page;
        page.hInstance = GetResourceInstance();
        page.pszTemplate = MAKEINTRESOURCEA(IDD_PAGE_WELCOME);
        page.pfnDlgProc = BarePageProc;
        PROPSHEETHEADERA header{};
        header.dwSize = sizeof header;
        header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_WIZARD | PSH_NOAPPLYNOW;
        header.hInstance = GetResourceInstance();
        header.pszCaption = "Scan";
        header.nPages = 1;
        header.ppsp = &page;
        const double start = bench::Now();
        HWND sheet = reinterpret_cast<HWND>(PropertySheetA(&header));
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return 0;
        ShowWindow(sheet, SW_SHOW);
        EXPECT_TRUE(bench::PumpUntilPainted());
        const double seconds = bench::Now() - start;
        DestroyWindow(sheet);
        bench::PumpUntilPainted();
        return seconds;
    }
};

TEST_F(WizardBench, TransferRatio)
{
    WriteScannerSettings(kReadyScanner);
    CScanController& c = PageController();
    const BedFrame frame{kLetter[0], kLetter[1], kLetter[2], kLetter[3]};
    bench::BareScan scan;
    scan.dpi = kPageDpi;
    std::copy(std::begin(kLetter), std::end(kLetter), scan.frame);

    // A first scan of each draws the page into the scanner; it is not counted.
    bench::BareImage bare;
    ASSERT_TRUE(bench::BareTwainScan(s_Parent, kProduct, scan, bare));
    WizardScan(c, frame);
    const _rimage* image = Current() ? Current()->m_pSourceImage.get() : nullptr;
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, bare.width);
    ASSERT_EQ(image->height, bare.height);
    std::fprintf(stderr, "transfer: %d x %d pixels, %zu bytes\n", bare.width, bare.height, bare.bytes.size());

    std::vector<double> wizard, client;
    for (int i = 0; i < bench::Repetitions(5); ++i)
    {
        bare = bench::BareImage{};
        double start = bench::Now();
        ASSERT_TRUE(bench::BareTwainScan(s_Parent, kProduct, scan, bare));
        client.push_back(bench::Now() - start);
        wizard.push_back(WizardScan(c, frame));
    }
    // Where the wizard's time goes: the engine into a sink without the controller, and the preview-sized
    // image that the controller makes of every final scan.
    std::vector<double> engine, preview;
    for (int i = 0; i < bench::Repetitions(5); ++i)
    {
        double start = bench::Now();
        Scan(*c.m_pScanManager,
             enginetest::ScanRequest{4, 24, kPageDpi, {kLetter[0], kLetter[1], kLetter[2], kLetter[3]}});
        engine.push_back(bench::Now() - start);
        m_Controller.FreeImages();
        _rimage* page = Current()->m_pSourceImage.get();
        start = bench::Now();
        ImagePtr small = c.MakePreviewImage(page, page->width, page->height, page->xRes);
        preview.push_back(bench::Now() - start);
    }
    std::fprintf(stderr, "transfer: of which the engine alone %.3f s, the preview image %.3f s\n",
                 bench::Median(engine), bench::Median(preview));
    std::fprintf(stderr, "transfer: wizard %.3f s, bare client %.3f s\n", bench::Median(wizard), bench::Median(client));
    bench::Record("transfer_ratio", bench::Median(wizard) / bench::Median(client));
    m_Dialogs.Take();
}

TEST_F(WizardBench, PeakMemoryRatio)
{
    WriteScannerSettings(kReadyScanner);
    CScanController& c = PageController();
    m_host.hostPath = OutputFolder() + "page.zpm";
    const BedFrame frame{kLetter[0], kLetter[1], kLetter[2], kLetter[3]};
    std::vector<double> ratios;
    for (int i = 0; i < bench::Repetitions(3); ++i)
    {
        DeleteFileA(m_host.hostPath.c_str());
        c.FreeExperts();
        c.m_ExpertCount = 0;
        c.m_CurrentExpert = 0;
        ResetHostImageBytesPeak();
        const long long before = GetHostImageBytes().live;
        WizardScan(c, frame);
        const _rimage* image = Current() ? Current()->m_pSourceImage.get() : nullptr;
        ASSERT_NE(image, nullptr);
        const double page = image->dataSize;
        c.OpenStatusDialog(StringOf(IDS_DELIVERING).c_str());
        EXPECT_TRUE(c.DeliverCurrentImage());
        c.CloseStatusDialog();
        const HostImageBytes bytes = GetHostImageBytes();
        std::fprintf(stderr, "peak memory: page %.0f bytes, peak %lld bytes above %lld\n", page, bytes.peak - before,
                     before);
        ratios.push_back((bytes.peak - before) / page);
    }
    EXPECT_EQ(GetFileAttributesA(m_host.hostPath.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    bench::Record("peak_memory_ratio", bench::Median(ratios));
    m_Dialogs.Take();
}

TEST_F(WizardBench, BatchGrowth)
{
    auto batch = [&](int pages) {
        WriteScannerSettings("[Scanner]\nResolutionStep=1\nFeeder=1\nFeederPages=" + std::to_string(pages) +
                             "\n[Habits]\nReadyPixels=1\n");
        CScanController& c = StartController(0, 1);
        c.m_ScanMode = SCANMODE_FINAL;
        c.SetOutputColor(OUTPUT_RGB24);
        c.m_OutputResolution = ScanResolution{static_cast<int>(kBatchDpi), static_cast<int>(kBatchDpi)};
        c.m_ScanProcess = SCANPROCESS_DRAFT;
        m_host.hostPath = OutputFolder() + "batch.zpm";
        const BedFrame frame{kLetter[0], kLetter[1], kLetter[2], kLetter[3]};
        const double start = bench::Now();
        EXPECT_TRUE(c.AcquireFinal(&frame));
        TakeAllScansDone();
        EXPECT_EQ(c.m_ExpertCount, pages);
        c.m_CurrentExpert = 0;
        c.OpenStatusDialog(StringOf(IDS_DELIVERING).c_str());
        EXPECT_TRUE(c.DeliverAll());
        c.CloseStatusDialog();
        const double seconds = bench::Now() - start;
        EndController();
        for (const std::string& file : m_host.files)
            DeleteFileA(file.c_str());
        m_host.files.clear();
        m_Dialogs.Take();
        return seconds / pages;
    };
    // The first batch of each size draws the feeder's pages into the scanner.
    batch(kLongBatch);
    std::vector<double> shortBatch, longBatch;
    for (int i = 0; i < bench::Repetitions(3); ++i)
    {
        shortBatch.push_back(batch(kShortBatch));
        longBatch.push_back(batch(kLongBatch));
    }
    std::fprintf(stderr, "batch: %.4f s a page of %d, %.4f s a page of %d\n", bench::Median(shortBatch), kShortBatch,
                 bench::Median(longBatch), kLongBatch);
    bench::Record("batch_growth", bench::Median(longBatch) / bench::Median(shortBatch));
}

TEST_F(WizardBench, LaunchRatio)
{
    // A first run of each loads what later runs find loaded (the wizard registers its control classes).
    LaunchOnce();
    BareSheetOnce();
    std::vector<double> wizard, bare;
    for (int i = 0; i < bench::Repetitions(7); ++i)
    {
        wizard.push_back(LaunchOnce());
        bare.push_back(BareSheetOnce());
    }
    std::fprintf(stderr, "launch: wizard %.4f s, bare sheet %.4f s\n", bench::Median(wizard), bench::Median(bare));
    bench::Record("launch_ratio", bench::Median(wizard) / bench::Median(bare));
    m_Dialogs.Take();
}

// The growth of each count from the second run to the last; the figure is the largest of the three, so
// that no kind of leak hides behind another count that shrinks.
TEST_F(WizardBench, LeakedHandles)
{
    bench::ProcessHandles second{};
    for (int run = 1; run <= kLeakRuns; ++run)
    {
        LaunchOnce();
        if (run == 2)
            second = bench::CountHandles();
    }
    const bench::ProcessHandles last = bench::CountHandles();
    ASSERT_GE(second.gdiObjects, 0) << "GDI objects cannot be counted";
    const long gdi = last.gdiObjects - second.gdiObjects;
    const long windows = last.windows - second.windows;
    const long host = last.hostObjects - second.hostObjects;
    std::fprintf(stderr, "leaks: GDI objects %ld -> %ld, windows %ld -> %ld, host objects %ld -> %ld\n",
                 second.gdiObjects, last.gdiObjects, second.windows, last.windows, second.hostObjects,
                 last.hostObjects);
    bench::Record("leaked_handles", std::max({gdi, windows, host}));
    m_Dialogs.Take();
}

} // namespace

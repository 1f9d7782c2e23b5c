// The system information: the decoding of processor, version, driver and drive numbers by table, the
// report's layout and its failures, and the real dialog with its five pages and "sysinfo.txt".
#include "support/hostwindows.h"
#include "uilib/boxanswer.h"
#include "uilib/sysinfo/sysinfo.h"
#include "uilib/sysinfo/sysinfodecode.h"

#include "../libresources.h"
#include "foundation/inifile.h"
#include "foundation/loadstr.h"
#include "foundation/pathdrive.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <classlib/classlib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace qvxtest;
using namespace uilibtest;

namespace
{
// The decoders are checked as plain functions over tables, the report writer against an mmio file
// kept in memory, and the dialog for real inside its own modal loop. The dialog tests meet in
// ParentProc: RunDialog stores a callback in s_test and starts a timer, the opening notice puts
// the dialog's handle into s_notices, and a tick that finds the dialog visible runs the callback
// and then posts the cancel command. Both variables are static, so one dialog runs at a time, and
// SetUp clears the old notices. The report tests let the dialog write its file and then read it
// back from the configuration folder.
TEST(SysInfoDecode, PlatformAndProcessorLines)
{
    EXPECT_EQ(SysInfoPlatformStringId(VER_PLATFORM_WIN32s), IDS_SYSINFO_PLATFORM_WIN32S);
    EXPECT_EQ(SysInfoPlatformStringId(VER_PLATFORM_WIN32_WINDOWS), IDS_SYSINFO_PLATFORM_WIN95);
    EXPECT_EQ(SysInfoPlatformStringId(VER_PLATFORM_WIN32_NT), IDS_SYSINFO_PLATFORM_NT);
    EXPECT_EQ(SysInfoPlatformStringId(7), IDS_SYSINFO_PLATFORM_OTHER);

    struct Case
    {
        DWORD type;
        UINT id;
    } processors[] = {
        {386, IDS_SYSINFO_CPU_386},
        {486, IDS_SYSINFO_CPU_486},
        {586, 0},
        {8664, 0},
        {4000, IDS_SYSINFO_CPU_R4000},
        {21064, IDS_SYSINFO_CPU_ALPHA},
        {2200, IDS_SYSINFO_CPU_OTHER},
    };
    for (const Case& c : processors)
        EXPECT_EQ(SysInfoProcessorStringId(c.type), c.id) << c.type;
}

TEST(SysInfoDecode, ProcessorModels)
{
    // The signature is read by hex digit: 0x0634 is family 6, model 3, stepping 4, and a 1 in the
    // fourth digit, as in 0x1543, marks an OverDrive part. Model 10 in 0x06A0 has no name of its
    // own and falls back to the class text. Class 4 has no prefix, and there the flag for other
    // makers does not set compatible, while for class 5 it does.
    struct Case
    {
        int cpuClass;
        DWORD signature;
        SysInfoCpuLine line;
    } cases[] = {
        {5, 0x0543, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_MMX, false}},
        {6, 0x0612, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_PRO, false}},
        {6, 0x0634, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_II, false}},
        {6, 0x0652, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_II_M5, false}},
        {5, 0x1543, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_OVERDRIVE_MMX, false}},
        {6, 0x1632, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_OVERDRIVE_II, false}},
        {6, 0x06A0, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_CLASS, false}},
        {5 | kCpuNotIntelFlag, 0x0543, {IDS_SYSINFO_CPU_PREFIX, IDS_SYSINFO_CPU_PENTIUM_MMX, true}},
        {4, 0x0400, {0, IDS_SYSINFO_CPU_PENTIUM_CLASS, false}},
        {4 | kCpuNotIntelFlag, 0x0400, {0, IDS_SYSINFO_CPU_PENTIUM_CLASS, false}},
    };
    for (const Case& c : cases)
    {
        const SysInfoCpuLine line = SysInfoCpuModelLine(c.cpuClass, c.signature);
        EXPECT_EQ(line.prefixId, c.line.prefixId) << std::hex << c.signature;
        EXPECT_EQ(line.modelId, c.line.modelId) << std::hex << c.signature;
        EXPECT_EQ(line.compatible, c.line.compatible) << std::hex << c.signature;
    }

    // Stands for processors without CPUID, whose class comes from three probed flags: the first
    // alone gives 0, the second alone 2, the third alone 4, and none of them 3.
    struct Flags
    {
        CpuFlagProbe probe;
        int cpuClass;
    } flags[] = {
        {{true, false, false}, 0},
        {{false, true, false}, 2},
        {{false, false, false}, 3},
        {{false, false, true}, 4},
    };
    for (const Flags& f : flags)
        EXPECT_EQ(CpuClassWithoutCpuid(f.probe), f.cpuClass);

    // This machine has CPUID: its class is its family, and the signature carries the same family.
    const int cpuClass = GetCpuType() & ~kCpuNotIntelFlag;
    EXPECT_GE(cpuClass, 5);
    // Bits 8 to 11 hold the base family: 0x0652 shifted right by 8 gives 6. The maker's flag was
    // masked off above, since it would make the class differ from the family on other makers'
    // processors.
    EXPECT_EQ(static_cast<int>((GetCpuSignature() >> 8) & 0xF), cpuClass);
}

TEST(SysInfoDecode, DriverVersionsColoursAndDrives)
{
    // Two packings share one integer. With a zero top digit the bytes are major and minor, so
    // 0x030A is 3.10. Otherwise the top digit is the major, the next digit the minor and the low
    // byte a third part, so 0x4A12 is 4, 10 and 18.
    struct Version
    {
        int value;
        UINT id;
        int parts[3];
    } versions[] = {
        {0x030A, IDS_SYSINFO_DRIVER_VERSION, {3, 10, 0}},
        {0x0400, IDS_SYSINFO_DRIVER_VERSION, {4, 0, 0}},
        {0x4A12, IDS_SYSINFO_DRIVER_VERSION4, {4, 10, 0x12}},
        {0x1001, IDS_SYSINFO_DRIVER_VERSION4, {1, 0, 1}},
    };
    for (const Version& v : versions)
    {
        const SysInfoDriverVersion got = SysInfoDecodeDriverVersion(v.value);
        EXPECT_EQ(got.stringId, v.id) << std::hex << v.value;
        // The result's own count bounds the loop, so the third number of a two-part row is just
        // filler.
        for (int i = 0; i < got.count; ++i)
            EXPECT_EQ(got.parts[i], v.parts[i]) << std::hex << v.value << " part " << i;
    }

    struct Colours
    {
        int bits;
        UINT id;
    } colours[] = {
        {1, IDS_SYSINFO_COLORS_2},     {4, IDS_SYSINFO_COLORS_16},    {8, IDS_SYSINFO_COLORS_256},
        {15, IDS_SYSINFO_COLORS_HIGH}, {16, IDS_SYSINFO_COLORS_HIGH}, {24, IDS_SYSINFO_COLORS_TRUE},
        {32, IDS_SYSINFO_COLORS_TRUE},
    };
    for (const Colours& c : colours)
        EXPECT_EQ(SysInfoColorsStringId(c.bits), c.id) << c.bits;

    // Being listed and having a type text are separate answers: removable and fixed drives are
    // listed with id 0, so 0 does not mean that a drive is left out. Code 5 lies between known
    // codes and must be treated as unlisted.
    struct Drive
    {
        int code;
        bool listed;
        UINT id;
    } drives[] = {
        {DRIVE_CODE_OTHER, false, 0},
        {DRIVE_CODE_REMOVABLE, true, 0},
        {DRIVE_CODE_FIXED, true, 0},
        {DRIVE_CODE_REMOTE, true, IDS_SYSINFO_DRIVE_REMOTE},
        {DRIVE_CODE_CDROM, true, IDS_SYSINFO_DRIVE_CDROM},
        {5, false, 0},
        {DRIVE_CODE_RAMDISK, true, IDS_SYSINFO_DRIVE_RAMDISK},
    };
    for (const Drive& d : drives)
    {
        EXPECT_EQ(SysInfoIsListedDrive(d.code), d.listed) << d.code;
        EXPECT_EQ(SysInfoDriveTypeStringId(d.code), d.id) << d.code;
    }

    // 500 GB free: the product of clusters, sectors and bytes is far beyond 32 bits.
    EXPECT_EQ(SysInfoFreeKilobytes(15258789, 8, 4096), 488281248ULL);
    // A cluster of 128 sectors of 4096 bytes is 512 KB. With the largest 32-bit cluster count the
    // result itself needs more than 32 bits, so the factors have to be widened before they are
    // multiplied.
    EXPECT_EQ(SysInfoFreeKilobytes(0xFFFFFFFF, 128, 4096), 0xFFFFFFFFULL * 512);
    // Three sectors of 512 bytes are 1536 bytes; the half kilobyte is dropped, not rounded up.
    EXPECT_EQ(SysInfoFreeKilobytes(3, 1, 512), 1ULL);
}

TEST(SysInfoReport, PageLayout)
{
    // One character over the limit drops the whole line instead of cutting it, and a line exactly
    // at the limit stays.
    const std::string longLine(kSysInfoMaxReportLine + 1, 'x');
    const std::string fitting(kSysInfoMaxReportLine, 'y');
    // Of the four line ends after the fitting line, the first ends it, the second is the empty
    // line, which is kept, and the last two close the page.
    EXPECT_EQ(SysInfoFormatPage("System", {"a\tb", longLine, fitting, ""}),
              "System\r\n------\r\na\tb\r\n" + fitting + "\r\n\r\n\r\n\r\n");
    // An empty title and its empty underline still take a line end each, followed by the two that
    // close the page.
    EXPECT_EQ(SysInfoFormatPage("", {}), "\r\n\r\n\r\n\r\n");
}

TEST(SysInfoColumns, StopsMoveOutForWideCellsAndNeverIn)
{
    // A base unit of 8 pixels: 4 dialog units are 8 pixels, the gap of 6 units 12 pixels.
    const int stops[3] = {80, 120, 160};
    // A stop goes to the previous fitted stop plus the cell and its gap, unless the page's own
    // stop is further out. For cells of 300, 40 and 40 pixels, 312 pixels are 156 units, and each
    // further 52 pixels add 26, which gives 182 and 208.
    struct Case
    {
        std::vector<int> cellWidths; // pixels
        std::vector<int> fitted;     // dialog units
    };
    // In the row with 250, the second stop stays at 120 and 262 pixels add 131 units, hence 251.
    // In the last row 165 pixels are 82.5 units, and 82 would leave less than the full gap, so 83
    // is expected. Missing widths count as narrow cells.
    const Case cases[] = {
        {{}, {80, 120, 160}},            // nothing wide: the page's own stops
        {{100, 40, 40}, {80, 120, 160}}, // all fit
        // A module name of 300 pixels: the next stop at 300 + 12 pixels, and the later ones keep their
        // distance only as far as their cells need.
        {{300, 40, 40}, {156, 182, 208}},
        {{0, 0, 250}, {80, 120, 251}}, // a wide third cell moves the last stop alone
        {{153, 0, 0}, {83, 120, 160}}, // rounded up to the next whole unit
    };
    for (const Case& c : cases)
        EXPECT_EQ(SysInfoFitTabStops(c.cellWidths, stops, 3, 8), c.fitted) << c.cellWidths.size();
    // Without a base unit nothing can be measured: the page's stops.
    EXPECT_EQ(SysInfoFitTabStops({500}, stops, 3, 0), (std::vector<int>{80, 120, 160}));
}

// An mmio file in memory whose writes or close fail as a full disk does.
struct FakeFile
{
    // Shared between Open and Proc and reset by each Open, so a case has to look at the text
    // before the next file is opened.
    static inline std::string written;
    static inline LONG writeLimit = -1; // bytes a write takes at most; -1 all
    static inline bool failClose = false;

    // Stands below mmio as the device would: mmio calls it to open, write and close, and passes
    // its return values on as the outcome. Messages it does not know, such as a seek, get -1,
    // which means failure.
    static LRESULT CALLBACK Proc(LPSTR info, UINT message, LPARAM first, LPARAM second)
    {
        auto* mmio = reinterpret_cast<MMIOINFO*>(info);
        switch (message)
        {
        case MMIOM_OPEN:
            return MMSYSERR_NOERROR;
        case MMIOM_CLOSE:
            return failClose ? MMIOERR_CANNOTCLOSE : 0;
        case MMIOM_WRITE:
        case MMIOM_WRITEFLUSH: {
            LONG length = static_cast<LONG>(second);
            // With a limit of 5 a write stores five bytes and returns five, which is how a caller
            // learns that a write came up short. A limit of 0 stores nothing, and -1 turns the
            // check off.
            if (writeLimit >= 0 && length > writeLimit)
                length = writeLimit;
            written.append(reinterpret_cast<const char*>(first), static_cast<size_t>(length));
            // An mmio procedure has to advance lDiskOffset itself, because mmio takes it for the
            // current file position.
            mmio->lDiskOffset += length;
            return length;
        }
        default:
            return -1;
        }
    }
    static HMMIO Open(LONG limit, bool closeFails)
    {
        written.clear();
        writeLimit = limit;
        failClose = closeFails;
        MMIOINFO info{};
        // With fccIOProc left zero and pIOProc set, mmio uses this procedure directly, so the name
        // below never reaches the disk.
        info.pIOProc = Proc;
        // An array and not a literal, since mmioOpenA takes a pointer to writable characters.
        char name[] = "report.fake";
        return mmioOpenA(name, &info, MMIO_WRITE | MMIO_CREATE);
    }
};

TEST(SysInfoReport, FailedWritesAreReported)
{
    const std::string text = "System\r\n------\r\nline\r\n\r\n\r\n";
    struct Case
    {
        const char* name;
        LONG limit;
        bool closeFails;
        BOOL saved;
    } cases[] = {
        {"everything written", -1, false, TRUE},
        {"a short write", 5, false, FALSE},
        {"a failed write", 0, false, FALSE},
        {"a failed close", -1, true, FALSE},
    };
    for (const Case& c : cases)
    {
        HMMIO file = FakeFile::Open(c.limit, c.closeFails);
        ASSERT_NE(file, nullptr) << c.name;
        // The save closes the file as well: the test never calls mmioClose, and the failed close
        // gives FALSE because the save looks at the result of closing, not just of writing.
        EXPECT_EQ(SysInfoSaveReport(file, text), c.saved) << c.name;
        if (c.saved)
        {
            EXPECT_EQ(FakeFile::written, text);
        }
    }
}

// The dialog, run from a parent window that learns its handle from the opening notice.
class SysInfoDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog template and the strings come from the library's resources, so these have to
        // be in place before a dialog is opened.
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "SysInfoTestParent";
        // The class stays registered after the first test. Later calls fail, which is ignored
        // because the window can still be created from the existing class.
        RegisterClassA(&wc);
        m_parent = CreateWindowA("SysInfoTestParent", "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 500, 400,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_parent, nullptr);
        // A notice left by an earlier test would hold the handle of a closed dialog, and the timer
        // branch uses the first entry.
        s_notices.clear();
        m_shots = ShotFolder();
    }
    void TearDown() override
    {
        DestroyWindow(m_parent);
        // Tests that expect a message box take it themselves before this point, so a box still
        // recorded here is one that nobody expected.
        EXPECT_TRUE(m_boxes.Take().empty());
    }
    std::vector<AnsweredBox> TakeBoxes()
    {
        Sleep(200);
        return m_boxes.Take();
    }

    // Runs the dialog; `test` gets its window once it shows, inside its modal loop, and then it is closed.
    void RunDialog(const std::function<void(HWND)>& test)
    {
        s_test = test;
        // The call below returns only when the dialog has closed, so the test has to run from
        // inside it. The dialog's modal loop dispatches this timer to the parent, every 100 ms
        // until the dialog is visible.
        SetTimer(m_parent, 1, 100, nullptr);
        EXPECT_EQ(SysInfoShowDialog(m_parent, 0, 42), 1);
        // ParentProc has normally stopped the timer already; this covers a dialog that closed
        // before the callback ran.
        KillTimer(m_parent, 1);
    }

    static std::vector<std::string> Lines(HWND dialog) { return ListItems(dialog, IDC_SYSINFO_LIST); }
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    // A picture of the dialog once it has painted.
    void Shot(HWND dialog, const std::string& name)
    {
        SetForegroundWindow(dialog);
        RedrawWindow(dialog, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The callback runs inside ParentProc, so the dialog's own loop is waiting for it.
        // Messages are pumped here for 300 ms, so that posted work and late painting are done
        // before the picture is taken.
        const ULONGLONG end = GetTickCount64() + 300;
        while (GetTickCount64() < end)
        {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(20);
        }
        SaveWindowPicture(dialog, m_shots + name + ".bmp");
    }
    // CB_SETCURSEL does not raise CBN_SELCHANGE, so the notice that a user's choice would cause is
    // sent by hand. It is sent and not posted, so the dialog's handler has run by the time this
    // returns.
    static void Select(HWND dialog, int page)
    {
        SendDlgItemMessageA(dialog, IDC_SYSINFO_PAGE, CB_SETCURSEL, page, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SYSINFO_PAGE, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SYSINFO_PAGE)));
    }
    static std::string ReadFile(const std::string& path)
    {
        // Binary mode keeps the "\r\n" pairs that the tests compare. A missing file reads as an
        // empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    static std::string ReportPath()
    {
        char folder[MAX_PATH] = {};
        IniGetConfigDir(folder, sizeof folder);
        // Folder and name are joined as they are, so the separator must already be part of one of
        // them.
        return std::string(folder) + kSysInfoReportName;
    }
    MessageBoxAnswer m_boxes;

    struct Notice
    {
        HWND dialog;
        LPARAM value;
    };
    static inline std::vector<Notice> s_notices;
    static inline std::function<void(HWND)> s_test;
    HWND m_parent = nullptr;
    std::string m_shots;

private:
    static LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SYSINFO_NOTIFY)
            s_notices.push_back({reinterpret_cast<HWND>(wParam), lParam});
        // A tick that comes before the opening notice or before the dialog is visible does
        // nothing, and the next one tries again. Once the callback has been taken, s_test is empty
        // and a late tick cannot run it twice.
        if (message == WM_TIMER && !s_notices.empty() && s_test && IsWindowVisible(s_notices.front().dialog))
        {
            // Stopped before the callback, because Shot pumps messages and would otherwise let
            // further ticks in while the test is still running.
            KillTimer(window, 1);
            HWND dialog = s_notices.front().dialog;
            auto test = std::move(s_test);
            // A moved-from function has no defined content, so it is emptied explicitly for the
            // check above.
            s_test = nullptr;
            test(dialog);
            // Posted, so the dialog handles the cancel after this procedure has returned to its
            // modal loop and not in the middle of the callback.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

TEST_F(SysInfoDialogTest, ShowsFivePagesOfThisMachine)
{
    RunDialog([&](HWND dialog) {
        EXPECT_EQ(ListItems(dialog, IDC_SYSINFO_PAGE),
                  (std::vector<std::string>{"System", "Display", "Printers", "Program modules", "System libraries"}));
        const std::string system = Joined(Lines(dialog));
        EXPECT_NE(system.find("Platform:\tWindows NT"), std::string::npos) << system;
        EXPECT_NE(system.find("Processor:\t"), std::string::npos) << system;
        EXPECT_NE(system.find("Drive C:\t"), std::string::npos) << system;
        EXPECT_NE(system.find("Windows folder:\t"), std::string::npos) << system;
        EXPECT_NE(system.find("Product:\tHalvoSCAN"), std::string::npos) << system;
        // An extent above zero gives the list a horizontal range, so lines wider than the box can
        // be scrolled into view.
        EXPECT_GT(SendDlgItemMessageA(dialog, IDC_SYSINFO_LIST, LB_GETHORIZONTALEXTENT, 0, 0), 0);
        Shot(dialog, "sysinfo-system");

        Select(dialog, SYSINFO_PAGE_DISPLAY);
        const std::string display = Joined(Lines(dialog));
        // The width is a fixed expectation, so this test needs a screen 1280 pixels wide.
        EXPECT_NE(display.find("Width:\t1280 pixels"), std::string::npos) << display;
        EXPECT_NE(display.find("Colours:\ttrue colour ("), std::string::npos) << display;
        Shot(dialog, "sysinfo-display");

        Select(dialog, SYSINFO_PAGE_PRINTERS);
        const std::vector<std::string> printers = Lines(dialog);
        ASSERT_FALSE(printers.empty());
        // The header is the first line even where no printer is installed, so the page is never
        // empty.
        EXPECT_EQ(printers.front(), LoadStringTemp(IDS_SYSINFO_PRINTERS_HEADER));
        Shot(dialog, "sysinfo-printers");

        Select(dialog, SYSINFO_PAGE_MODULES);
        const std::vector<std::string> modules = Lines(dialog);
        ASSERT_FALSE(modules.empty());
        EXPECT_EQ(modules.front(), LoadStringTemp(IDS_SYSINFO_FILES_HEADER));
        Shot(dialog, "sysinfo-modules");

        Select(dialog, SYSINFO_PAGE_SYSDLLS);
        const std::string dlls = Joined(Lines(dialog));
        EXPECT_NE(dlls.find("kernel32.dll\t"), std::string::npos) << dlls.substr(0, 500);
        Shot(dialog, "sysinfo-sysdlls");
    });
    // The parent heard of the opening with the caller's value and of the closing with 0.
    ASSERT_EQ(s_notices.size(), 2u);
    EXPECT_EQ(s_notices[0].value, 42);
    EXPECT_EQ(s_notices[1].value, 0);
}

TEST_F(SysInfoDialogTest, ReportHoldsAllFivePages)
{
    // Without this a report from an earlier run could pass for the one written now.
    DeleteFileA(ReportPath().c_str());
    std::vector<std::string> shownBefore;
    std::vector<std::string> shownAfter;
    RunDialog([&](HWND dialog) {
        shownBefore = Lines(dialog);
        // Sent, so the report is written and its message box answered before the list is read
        // again.
        SendMessageA(dialog, WM_COMMAND, IDC_SYSINFO_REPORT, 0);
        shownAfter = Lines(dialog);
        // The report covers all the pages, yet the page shown before must still be selected and
        // its list filled as it was.
        EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SYSINFO_PAGE, CB_GETCURSEL, 0, 0), SYSINFO_PAGE_SYSTEM);
    });
    const std::vector<AnsweredBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "System information");
    EXPECT_EQ(boxes[0].text, "The report was written to " + ReportPath() + ".");
    EXPECT_EQ(shownAfter.size(), shownBefore.size());

    const std::string report = ReadFile(ReportPath());
    size_t at = 0;
    for (const char* title : {"System", "Display", "Printers", "Program modules", "System libraries"})
    {
        const std::string heading = std::string(title) + "\r\n" + std::string(strlen(title), '-') + "\r\n";
        const size_t found = report.find(heading, at);
        ASSERT_NE(found, std::string::npos) << title;
        // Each search starts behind the heading found before, so the order of the pages is checked
        // along with their presence.
        at = found + heading.size();
    }
    EXPECT_NE(report.find("Printers\r\n--------\r\n" + std::string(LoadStringTemp(IDS_SYSINFO_PRINTERS_HEADER))),
              std::string::npos);
    EXPECT_NE(report.find("kernel32.dll\t"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");
}

TEST_F(SysInfoDialogTest, ReportThatCannotBeCreatedSaysSo)
{
    // A folder in the report's place: the file cannot be made.
    DeleteFileA(ReportPath().c_str());
    // This would fail while a report file of that name exists, hence the delete before it.
    ASSERT_TRUE(CreateDirectoryA(ReportPath().c_str(), nullptr));
    RunDialog([&](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDC_SYSINFO_REPORT, 0); });
    // The folder has to go again, or no later run could write its report.
    RemoveDirectoryA(ReportPath().c_str());
    const std::vector<AnsweredBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The report could not be written to " + ReportPath() +
                                 ". Check that the folder exists and the disk is not full.");
}
} // namespace

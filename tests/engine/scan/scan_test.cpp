// Scans through the whole engine: configuration, enumeration, negotiation, memory transfer and the host
// image, for the virtual scanner's kinds of images and habits, a feeder and a cancelled page.
#include "harness.h"

#include "engine/scanapp.h"

#include <gtest/gtest.h>

#include <string>

using namespace enginetest;

namespace
{

// An empty habits string leaves the section without lines. The expected pixels depend on the
// request alone, so a habit may change how the data travels but not the image.
struct TransferCase
{
    const char* name;
    const char* habits; // lines of the virtual scanner's [Habits] section
    ScanRequest request;
};

// The narrow colour case is about 33 pixels wide, 99 bytes a row, which is no multiple of 4. In
// the padded planar case a row has 850 pixels, 2550 bytes of colour, against a preferred buffer of
// 1000. The one-strip case needs 600 * 750 * 3 = 1350000 bytes, well inside its 8000000.
const TransferCase kTransfers[] = {
    {"colour", "", {4, 24, 100, {1, 2, 3, 3.5}}},
    {"colour, width that needs padding", "", {4, 24, 100, {1.05, 2, 1.38, 2.5}}},
    {"grey, padded rows in odd strips", "RowPadding=3\nStripRows=7\n", {3, 8, 150, {0.33, 0.5, 2.01, 1.77}}},
    {"grey, vanilla", "PixelFlavor=vanilla\n", {3, 8, 75, {0.5, 4, 3.5, 6}}},
    {"black and white", "", {2, 1, 200, {4.1, 5, 6.3, 6}}},
    {"black and white, vanilla, aligned rows", "PixelFlavor=vanilla\nRowAlign=4\n", {2, 1, 200, {4.1, 5, 6.3, 6}}},
    {"palette", "", {6, 8, 50, {0, 0, 8.5, 11.7}}},
    {"planar colour", "Planar=1\n", {4, 24, 100, {1.2, 4.4, 4.4, 6.6}}},
    {"planar colour, padded planes in small strips",
     "Planar=1\nRowPadding=2\nPreferredBufSize=1000\n",
     {4, 24, 100, {0, 1, 8.5, 2}}},
    {"one row per strip", "StripRows=1\n", {4, 24, 75, {2, 2, 4, 3}}},
    {"the whole image in one strip", "MaxBufSize=8000000\nPreferredBufSize=8000000\n", {4, 24, 150, {0, 0, 4, 5}}},
    {"no preferred buffer size", "PreferredBufSize=-1\nMaxBufSize=30000\n", {3, 8, 100, {1, 1, 3, 4}}},
};

} // namespace

TEST_F(EngineTest, TransfersGivePixelExactHostImages)
{
    for (const TransferCase& c : kTransfers)
    {
        SCOPED_TRACE(c.name);
        WriteScannerSettings(std::string("[Habits]\n") + c.habits);
        // A new manager for each case, created after the settings are written, so nothing
        // negotiated under one habit reaches the next.
        CScanManager manager(&m_Error);
        ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
        ASSERT_TRUE(Scan(manager, c.request));
        ASSERT_EQ(m_Controller.m_Images.size(), 1u);
        ExpectScene(*m_Controller.m_Images[0], c.request, 0, c.name);
        // The controller's counters run on through the loop, so this compares the totals of all
        // cases so far.
        EXPECT_EQ(m_Controller.m_Opened, m_Controller.m_Closed);
        EXPECT_EQ(m_Controller.m_Progress.back(), 100);
        manager.CloseAll();
        // Empties the list, as the next case expects to find exactly one image.
        m_Controller.FreeImages();
    }
}

TEST_F(EngineTest, TwoScansInARowGetWhatWasAsked)
{
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    const ScanRequest first{3, 8, 150, {0.5, 0.5, 2.5, 1.5}};
    // Kind, depth, resolution and frame all differ from the first request, so anything the manager
    // keeps from the first scan would spoil the second image.
    const ScanRequest second{4, 24, 75, {2, 3, 5, 7}};
    ASSERT_TRUE(Scan(manager, first));
    ASSERT_TRUE(Scan(manager, second));
    // Both images are still held here, which also shows that the second scan did not reuse the
    // first one's memory.
    ASSERT_EQ(m_Controller.m_Images.size(), 2u);
    ExpectScene(*m_Controller.m_Images[0], first, 0, "first");
    ExpectScene(*m_Controller.m_Images[1], second, 0, "second");
    manager.CloseAll();
}

TEST_F(EngineTest, FeederGivesAllPagesInOrder)
{
    // Replaces the configuration from SetUp with one that has the feeder on; this must happen
    // before the manager is created and lists the scanners.
    WriteScanConfig(0, 1);
    WriteScannerSettings("[Scanner]\nFeederPages=3\n");
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    const ScanRequest request{4, 24, 50, {0, 0, 8.5, 11}};
    ASSERT_TRUE(Scan(manager, request));
    ASSERT_EQ(m_Controller.m_Images.size(), 3u);
    // Feeder pages count from 1, because page 0 is the flatbed, while the images count from 0.
    // Each page is compared with its own scene, so swapped pages would fail.
    for (int page = 1; page <= 3; ++page)
        ExpectScene(*m_Controller.m_Images[page - 1], request, page, ("page " + std::to_string(page)).c_str());
    manager.CloseAll();
}

TEST_F(EngineTest, CancelMidPageLeavesNothingAndTheNextScanWorks)
{
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    // Can follow the listing, since the file is read at each open. Four inches at 100 dpi are 400
    // rows, so 80 strips of 5 bring progress past 30 while most of the page is still to come.
    WriteScannerSettings("[Habits]\nStripRows=5\n");
    const ScanRequest request{4, 24, 100, {0, 0, 4, 4}};
    m_Controller.m_CancelAbove = 30;
    EXPECT_FALSE(Scan(manager, request));
    EXPECT_TRUE(m_Controller.m_Images.empty());
    // The half-filled image must be gone from the sink, and the dialog closed as often as it was
    // opened. No box may appear, for a cancel is not an error.
    EXPECT_EQ(m_Sink.GetImage(), nullptr);
    EXPECT_EQ(m_Controller.m_Opened, m_Controller.m_Closed);
    EXPECT_TRUE(TakeMessages().empty());

    // Without this the second scan would be cancelled as well. The test does not reset the sink's
    // m_bCancel, so the engine has to begin a new scan without the old cancel.
    m_Controller.m_CancelAbove = -1;
    ASSERT_TRUE(Scan(manager, request));
    ASSERT_EQ(m_Controller.m_Images.size(), 1u);
    ExpectScene(*m_Controller.m_Images[0], request, 0, "after the cancel");
    manager.CloseAll();
}

TEST_F(EngineTest, NewSourcesAreConfiguredForTheirOwnDialog)
{
    // Removes the configuration that SetUp wrote, so the listing meets the scanner as a new source
    // and has to make up its setting.
    DeleteFileA(GetScanConfigPath());
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    CString name;
    ASSERT_TRUE(manager.GetCurrentSettingName(name));
    EXPECT_STREQ(name, (std::string(kProduct) + " (" + MessageText(IDS_NEW_SETTING_SUFFIX) + ")").c_str());
    int uiState = 0;
    ASSERT_TRUE(manager.GetUIState(uiState));
    // The configuration from SetUp has 0 here; a source that was not profiled gets 1.
    EXPECT_EQ(uiState, 1);
    double width = 0;
    double height = 0;
    // Nothing has measured this source, so the bed's size is reported as unknown and not as some
    // default.
    EXPECT_FALSE(manager.GetBedSize(width, height));
    CString profile;
    int generic = -1;
    ASSERT_TRUE(manager.GetColorProfile(profile, generic));
    EXPECT_STREQ(profile, MessageText(IDS_DEFAULT_COLOR_PROFILE).c_str());
    // A second enumeration without closing lists nothing new.
    EXPECT_FALSE(manager.EnumerateScanners(s_Parent, nullptr));
    manager.CloseAll();
    // The generated name must still be the current setting after the manager has closed.
    EXPECT_STREQ(GetCurrSetting(), name);
}

namespace
{

// Lies in the range from WM_APP that is left to applications, so no system message can be mistaken
// for it.
constexpr UINT kFilteredMessage = WM_APP + 17;

// The host's thread: its filter takes one kind of message, as a dialog takes its keys.
class FilteringThread : public CWinThread
{
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message != kFilteredMessage)
            return FALSE;
        ++m_Filtered;
        // TRUE says that the message has been dealt with, so the pump must not translate or
        // dispatch it.
        return TRUE;
    }
    int m_Filtered = 0;
};

// A global because a window procedure is a plain callback without an object to count in.
int g_Dispatched = 0;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kFilteredMessage)
        ++g_Dispatched;
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

TEST_F(EngineTest, MessagesBetweenStripsPassTheThreadsFilter)
{
    // No thread object may exist beforehand. Constructing one makes it the current thread's
    // object, through which the engine's message pump can find the filter.
    ASSERT_EQ(nullptr, AfxGetThread());
    FilteringThread thread;
    ASSERT_EQ(&thread, AfxGetThread());
    WNDCLASSA wc{};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvxCountingWindow";
    RegisterClassA(&wc);
    HWND window = CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    g_Dispatched = 0;

    // One inch at 100 dpi is 100 rows, so strips of 7 rows take 15 transfers, which leaves time to
    // pump messages between them.
    WriteScannerSettings("[Habits]\nStripRows=7\n");
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    // Arms the controller: at the first progress above 0 it posts the message to this window once.
    m_Controller.m_PostWindow = window;
    m_Controller.m_PostMessage = kFilteredMessage;
    const ScanRequest request{3, 8, 100, {1, 1, 3, 2}};
    ASSERT_TRUE(Scan(manager, request));
    ASSERT_EQ(m_Controller.m_Images.size(), 1u);
    ExpectScene(*m_Controller.m_Images[0], request, 0, "with the thread's filter");
    manager.CloseAll();

    // SetProgress clears the window when it posts. This check comes first because without a posted
    // message the two counts below would mean nothing.
    EXPECT_EQ(nullptr, m_Controller.m_PostWindow) << "no progress was reported";
    EXPECT_EQ(1, thread.m_Filtered);
    // Filtered once and dispatched zero times: a pump that ignored the filter's answer would pass
    // the first count and fail this one.
    EXPECT_EQ(0, g_Dispatched);
    // The window has to go first, since a class cannot be unregistered while one of its windows
    // exists.
    DestroyWindow(window);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

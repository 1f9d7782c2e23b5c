// Failing and lying sources: each gives its message (or none) and leaves an engine that scans again.
#include "harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace enginetest;

namespace
{

// One fault and its expected outcome. A failed scan with message 0 is a valid combination: the
// scan must then end without a box.
struct FaultCase
{
    const char* name;
    const char* settings; // the virtual scanner's settings while the fault is on
    ScanRequest request;
    UINT message;     // the string of the expected message box, 0 for none
    bool scans;       // the scan still succeeds
    // Read when scans is true, in place of the request's dpi. The row with step 0 asks for 100 and
    // expects 50.
    double scannedAt; // the resolution then delivered
    // The source lied about its capabilities, which the engine keeps until the scanners are listed again.
    bool listAgain = false;
};

// An empty request means ScanRequest's defaults: 24-bit colour at 100 dpi. The palette row asks
// for kind 6 instead, as its fault lies in the palette call. The two rows with Times=1 fail a
// closing call once, and the image has to arrive all the same.
const FaultCase kFaults[] = {
    {"memory strip fails",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nCondition=TWCC_OPERATIONERROR\nSkip=1\n",
     {},
     IDS_SCANERR_SETUP,
     false,
     0},
    {"strip with no bytes per row",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=BytesPerRow0\n",
     {},
     IDS_SCANERR_SETUP,
     false,
     0},
    {"strip far below the image",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=HugeYOffset\n",
     {},
     IDS_SCANERR_SETUP,
     false,
     0},
    {"strip with more rows than its buffer",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nNonsense=TooManyRows\n",
     {},
     IDS_SCANERR_SETUP,
     false,
     0},
    {"width not given", "[Fault]\nCall=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nNonsense=Width-1\n", {}, 0, false, 0},
    {"length not given", "[Fault]\nCall=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nNonsense=Length-1\n", {}, 0, false, 0},
    {"unknown pixel type",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nNonsense=PixelType7\n",
     {},
     IDS_SCANERR_PIXEL_TYPE,
     false,
     0},
    {"three bits per pixel",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nNonsense=BitsPerPixel3\n",
     {},
     IDS_SCANERR_BIT_DEPTH,
     false,
     0},
    {"image info fails",
     "[Fault]\nCall=DG_IMAGE/DAT_IMAGEINFO/MSG_GET\nCondition=TWCC_OPERATIONERROR\n",
     {},
     IDS_SCANERR_GENERAL,
     false,
     0},
    {"memory set-up fails",
     "[Fault]\nCall=DG_CONTROL/DAT_SETUPMEMXFER/MSG_GET\nCondition=TWCC_BUMMER\n",
     {},
     IDS_SCANERR_SETUP,
     false,
     0},
    {"enabling fails",
     "[Fault]\nCall=DG_CONTROL/DAT_USERINTERFACE/MSG_ENABLEDS\nCondition=TWCC_BUMMER\n",
     {},
     IDS_SCANERR_OPEN_SOURCE,
     false,
     0},
    {"end of transfer fails once",
     "[Fault]\nCall=DG_CONTROL/DAT_PENDINGXFERS/MSG_ENDXFER\nCondition=TWCC_BUMMER\nTimes=1\n",
     {},
     0,
     true,
     100},
    {"disabling fails once",
     "[Fault]\nCall=DG_CONTROL/DAT_USERINTERFACE/MSG_DISABLEDS\nCondition=TWCC_BUMMER\nTimes=1\n",
     {},
     0,
     true,
     100},
    {"resolution range with step 0",
     "[Fault]\nCall=DG_CONTROL/DAT_CAPABILITY/MSG_GET\nCap=ICAP_XRESOLUTION\nNonsense=StepSize0\n",
     {},
     0,
     true,
     50,
     true},
    {"pixel types in an unknown container",
     "[Fault]\nCall=DG_CONTROL/DAT_CAPABILITY/MSG_GET\nCap=ICAP_PIXELTYPE\nNonsense=BadContainer\n",
     {},
     0,
     false,
     0},
    {"palette of 300 colours",
     "[Fault]\nCall=DG_IMAGE/DAT_PALETTE8/MSG_GET\nNonsense=NumColors300\n",
     {6, 8, 75, {1, 1, 3, 3}},
     0,
     true,
     75},
};

} // namespace

TEST_F(EngineTest, FailingAndLyingSourcesGiveTheirMessage)
{
    for (const FaultCase& c : kFaults)
    {
        SCOPED_TRACE(c.name);
        // Written before the listing, so a fault in a capability call is already in place when the
        // manager first talks to the source.
        WriteScannerSettings(c.settings);
        CScanManager manager(&m_Error);
        ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
        // Scan returns a BOOL, an int; comparing it with FALSE turns it into a bool that can be
        // held against c.scans.
        EXPECT_EQ(Scan(manager, c.request) != FALSE, c.scans);
        // Taking the messages empties the record, so the check after the second scan sees that
        // scan's boxes alone.
        const std::vector<std::string> messages = TakeMessages();
        if (c.message)
        {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], MessageText(c.message));
        }
        else
        {
            // The streamed front() is evaluated only when the check fails, and then the list has
            // at least one element.
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        if (c.scans)
        {
            ASSERT_EQ(m_Controller.m_Images.size(), 1u);
            // Only the resolution is replaced. The frame is in inches, so ExpectScene works out a
            // smaller image by itself when the source delivers 50 dpi for a request of 100.
            ScanRequest delivered = c.request;
            delivered.dpi = c.scannedAt;
            ExpectScene(*m_Controller.m_Images[0], delivered, 0, "with the fault");
        }
        else
        {
            EXPECT_TRUE(m_Controller.m_Images.empty());
        }
        // Holds for both outcomes: a finished image has gone to the controller, and a broken one
        // must have been dropped by the sink.
        EXPECT_EQ(m_Sink.GetImage(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(s_Parent));
        // Frees and forgets the first scan's image, so that the size check after the second scan
        // counts one image and not two.
        m_Controller.FreeImages();

        // The same engine scans again once the source behaves.
        WriteScannerSettings("");
        if (c.listAgain)
        {
            // The close has to come first: a second listing on an open manager finds nothing new
            // and returns FALSE, which would stop the test.
            manager.CloseAll();
            ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
        }
        // Differs from the requests above in kind and frame, so settings left over from the faulty
        // scan would show in the pixels.
        const ScanRequest clean{3, 8, 100, {2, 2, 3, 3}};
        ASSERT_TRUE(Scan(manager, clean));
        ASSERT_EQ(m_Controller.m_Images.size(), 1u);
        ExpectScene(*m_Controller.m_Images[0], clean, 0, "afterwards");
        EXPECT_TRUE(TakeMessages().empty());
        manager.CloseAll();
        m_Controller.FreeImages();
    }
}

// Three failures in a row, where the table's row has one, so a single repeated call is not enough.
// What this scan returns and shows is left open; the parent window must be enabled again and a new
// manager must be able to scan.
TEST_F(EngineTest, AStuckSourceEndsTheScanAndTheEngineRecovers)
{
    WriteScannerSettings("[Fault]\nCall=DG_CONTROL/DAT_USERINTERFACE/MSG_DISABLEDS\nCondition=TWCC_BUMMER\nTimes=3\n");
    {
        // The inner block destroys this manager before the next one is created, so two never hold
        // the source at once.
        CScanManager manager(&m_Error);
        ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
        Scan(manager, ScanRequest{});
        EXPECT_TRUE(IsWindowEnabled(s_Parent));
        manager.CloseAll();
    }
    m_Controller.FreeImages();
    // Throws away whatever boxes the stuck scan showed, since their number is not part of the
    // test.
    TakeMessages();
    WriteScannerSettings("");
    CScanManager manager(&m_Error);
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    ASSERT_TRUE(Scan(manager, ScanRequest{}));
    ASSERT_EQ(m_Controller.m_Images.size(), 1u);
    manager.CloseAll();
}

TEST_F(EngineTest, AcquireReportsWhatIsMissing)
{
    CScanManager manager(&m_Error);
    // Acquire is called directly because Scan opens the source first and would report a failure of
    // its own. No scanner is listed yet, so the expected complaint is the missing protocol.
    EXPECT_FALSE(manager.Acquire(&m_Sink, 0, 0));
    ASSERT_TRUE(manager.EnumerateScanners(s_Parent, nullptr));
    WriteScannerSettings("[Fault]\nCall=DG_CONTROL/DAT_IDENTITY/MSG_OPENDS\nCondition=TWCC_BUMMER\n");
    EXPECT_FALSE(manager.Acquire(&m_Sink, 0, 0));
    // The fault on opening is still active here. That the third message names the missing setting
    // shows that the setting is looked up before the source is opened.
    manager.m_CurrentSetting = "Gone";
    EXPECT_FALSE(manager.Acquire(&m_Sink, 0, 0));
    // Read once at the end, so the order of the three messages is checked along with their texts.
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], MessageText(IDS_SCANERR_NO_PROTOCOL));
    EXPECT_EQ(messages[1], MessageText(IDS_SCANERR_OPEN_SOURCE));
    EXPECT_EQ(messages[2], MessageText(IDS_SCANERR_NO_SETTING));
    manager.CloseAll();
}

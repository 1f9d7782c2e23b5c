// The TWAIN state machine as the connection tracks it through a real manager and the virtual scanner.
#include "harness.h"

#include "engine/scanutil.h"
#include "engine/twain/dsmcont.h"
#include "engine/twain/twsource.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace enginetest;

namespace
{

// A data source that only notes the source's events.
class RecordingSource : public CTwDataSource
{
public:
    // Counts the calls instead of setting a flag, so a test can require exactly one ready event.
    void OnXferReady() override { ++m_Ready; }
    int m_Ready = 0;
};

// Walks the manager's list until the product name matches exactly. The manager must be open first.
// On success the caller's identity is the found entry, ready for OpenSource; on false it must not
// be used.
bool FindVirtualScanner(CTwDsmContainer& container, TW_IDENTITY& identity)
{
    identity = TW_IDENTITY{};
    BOOL found = container.GetFirstSource(&identity);
    while (found && std::strcmp(identity.ProductName, kProduct) != 0)
        found = container.GetNextSource(&identity);
    return found != FALSE;
}

// Opens the manager and the virtual scanner.
bool OpenVirtualScanner(CTwDsmContainer& container, HWND parent)
{
    TW_IDENTITY identity;
    // The short circuit keeps the order: the list is walked only once the manager is open, and a
    // source is opened only after a match.
    return container.OpenDsm(parent) && FindVirtualScanner(container, identity) && container.OpenSource(&identity);
}

// Waits for the source's ready event while keeping messages flowing. It returns nothing, even when
// the time runs out, so a caller that depends on the event has to check m_Ready.
void PumpUntilReady(RecordingSource& source)
{
    // 500 turns with a 10 ms sleep give the scanner at least five seconds before the loop gives
    // up.
    for (int i = 0; i < 500 && !source.m_Ready; ++i)
    {
        MSG message;
        // The source sees each message first, and one it claims is not dispatched again. The ready
        // event arrives by this path, so without the ProcessEvent call m_Ready would stay 0.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            if (!source.ProcessEvent(&message))
                DispatchMessageA(&message);
        Sleep(10);
    }
}

class States : public EngineTest
{
};

} // namespace

TEST_F(States, TheManagerIsFoundInTheWindowsFolder)
{
    char path[MAX_PATH];
    ASSERT_TRUE(CTwDsm::GetManagerPath(path, sizeof(path)));
    EXPECT_STREQ(path, "C:\\windows\\twain_32.dll");
    EXPECT_TRUE(IsTwainInstalled());
}

TEST_F(States, AScanWalksEveryState)
{
    CTwDsmContainer container;
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_DSM_LOADED);
    // Closing a manager that is loaded but not open is a sequence error, and the state stays where
    // it was.
    EXPECT_FALSE(container.CloseDsm());
    EXPECT_EQ(CTwDsm::GetLastCondition(), TWCC_SEQERROR);
    ASSERT_TRUE(container.OpenDsm(s_Parent));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_DSM_OPEN);

    TW_IDENTITY refused{};
    std::strcpy(refused.ProductName, "EPSON Scanners");
    // Plants a condition that OpenSource would overwrite if it reached the manager. Finding it
    // unchanged below shows that this product name is turned away beforehand.
    CTwDsm::SetLastCondition(TWCC_BADVALUE);
    EXPECT_FALSE(container.OpenSource(&refused));
    EXPECT_EQ(CTwDsm::GetLastCondition(), TWCC_BADVALUE); // no call was made
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_DSM_OPEN);

    TW_IDENTITY identity;
    ASSERT_TRUE(FindVirtualScanner(container, identity));
    ASSERT_TRUE(container.OpenSource(&identity));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_SOURCE_OPEN);
    EXPECT_NE(identity.Id, 0u);

    RecordingSource source;
    // An empty message is not the source's, so it is left to the caller and the state does not
    // move.
    MSG message{};
    EXPECT_FALSE(source.ProcessEvent(&message));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_SOURCE_OPEN);
    EXPECT_FALSE(source.ResetXfers());

    TW_IMAGELAYOUT layout{};
    layout.Frame = MakeTwFrame(1, 1, 2, 1.5f);
    // Transfer mechanism and layout are set while the source is open but not yet enabled, which is
    // the TWAIN state for negotiation.
    ASSERT_TRUE(source.SetCapOne(ICAP_XFERMECH, TWTY_UINT16, TWSX_MEMORY));
    ASSERT_TRUE(source.SetImageLayout(layout));
    ASSERT_TRUE(source.Enable(0));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_SOURCE_ENABLED);
    EXPECT_FALSE(IsWindowEnabled(s_Parent));
    PumpUntilReady(source);
    ASSERT_EQ(source.m_Ready, 1);
    // OnXferReady only counts here, so the test makes this call itself before it asks for the
    // image.
    CTwDsm::ForceTransferReady();

    TW_IMAGEINFO info{};
    ASSERT_TRUE(source.GetImageInfo(info));
    TW_SETUPMEMXFER setup{};
    ASSERT_TRUE(source.SetupMemXfer(setup));
    std::vector<BYTE> buffer(2000);
    TW_IMAGEMEMXFER strip{};
    // The flags say that the application owns the memory and passes a plain pointer. One buffer
    // serves every strip, so each strip overwrites the one before and the vector must outlive the
    // loop.
    strip.Memory = TW_MEMORY{TWMF_APPOWNS | TWMF_POINTER, static_cast<TW_UINT32>(buffer.size()), buffer.data()};
    ASSERT_TRUE(source.ImageMemXfer(strip));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_TRANSFERRING);
    // A failed strip ends the test through the assertion; otherwise the loop would wait forever
    // for a transfer that cannot finish.
    while (!source.m_bTransferDone)
        ASSERT_TRUE(source.ImageMemXfer(strip));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_TRANSFER_READY);
    // The last strip leaves the state at transfer ready. EndXfer then reports 0 images pending,
    // which takes the source back to enabled.
    EXPECT_EQ(source.EndXfer(), 0);
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_SOURCE_ENABLED);
    ASSERT_TRUE(source.Disable());
    EXPECT_TRUE(IsWindowEnabled(s_Parent));
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_SOURCE_OPEN);
    ASSERT_TRUE(container.CloseSource());
    EXPECT_EQ(CTwDsm::GetSourceIdentity(), nullptr);
    ASSERT_TRUE(container.CloseDsm());
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_DSM_LOADED);
}

TEST_F(States, FailuresMoveTheStateBackAndKeepTheirCondition)
{
    // Skip=1 lets the first memory transfer through, so the second is the one that fails, in the
    // middle of an image.
    WriteScannerSettings("[Fault]\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\nCondition=TWCC_LOWMEMORY\nSkip=1\n");
    {
        CTwDsmContainer container;
        ASSERT_TRUE(OpenVirtualScanner(container, s_Parent));
        RecordingSource source;
        source.SetCapOne(ICAP_XFERMECH, TWTY_UINT16, TWSX_MEMORY);
        TW_IMAGELAYOUT layout{};
        layout.Frame = MakeTwFrame(1, 1, 2, 1.5f);
        source.SetImageLayout(layout);
        ASSERT_TRUE(source.Enable(0));
        PumpUntilReady(source);
        CTwDsm::ForceTransferReady();
        std::vector<BYTE> buffer(4000);
        TW_IMAGEMEMXFER strip{};
        strip.Memory = TW_MEMORY{TWMF_APPOWNS | TWMF_POINTER, static_cast<TW_UINT32>(buffer.size()), buffer.data()};
        ASSERT_TRUE(source.ImageMemXfer(strip));
        EXPECT_EQ(CTwDsm::GetState(), TWSTATE_TRANSFERRING);
        // The failed strip takes the state back one step, from transferring to transfer ready, and
        // the scanner's own condition is still there to read afterwards.
        EXPECT_FALSE(source.ImageMemXfer(strip));
        EXPECT_EQ(CTwDsm::GetState(), TWSTATE_TRANSFER_READY);
        EXPECT_EQ(CTwDsm::GetLastCondition(), TWCC_LOWMEMORY);
        // Releasing every handle in any state unloads the manager and forgets the source.
    }
    // Neither Disable nor a close call was made. The end of the container's scope alone brings the
    // state below the loaded state in which a new container starts.
    EXPECT_EQ(CTwDsm::GetState(), TWSTATE_PRESESSION);
    EXPECT_EQ(CTwDsm::GetSourceIdentity(), nullptr);
    // The bare data source was left enabled on purpose; its window is the test's to restore.
    EnableWindow(s_Parent, TRUE);
}

TEST_F(States, AStatusThatCannotBeReadGivesCondition12)
{
    // Makes the status query itself fail, so the reason for any other failure cannot be fetched.
    WriteScannerSettings("[Fault]\nCall=DG_CONTROL/DAT_STATUS/MSG_GET\nCondition=TWCC_BUMMER\n");
    CTwDsmContainer container;
    ASSERT_TRUE(OpenVirtualScanner(container, s_Parent));
    RecordingSource source;
    // The capability is refused and the query for the reason fails too. The result is
    // TWCC_NO_STATUS, not the TWCC_BUMMER configured for the query.
    EXPECT_FALSE(source.SetCapOne(0x7777, TWTY_UINT16, 1));
    EXPECT_EQ(CTwDsm::GetLastCondition(), TWCC_NO_STATUS);
    container.CloseSource();
    container.CloseDsm();
}

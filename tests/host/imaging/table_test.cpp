// The filled table: every slot set, harmless unused slots, and wrapping for tests.
#include "fixture.h"

#include "imaging/table_wrap.h"

namespace
{

TEST_F(Imaging, EverySlotIsFilledAndUnusedOnesDoNothing)
{
    // The table starts zeroed, so a slot that the filling leaves out shows up as null in the loop.
    ScanLibTable table{};
    FillHostImagingTable(&table);
    for (int slot = 0; slot < SCANLIB_SLOT_COUNT; ++slot)
        EXPECT_NE(GetScanLibSlot(table, slot), nullptr) << slot;
    // Unused slots are still called through their pointers, so they need a function that returns
    // quietly.
    GetScanLibSlot(table, static_cast<int>(ScanLibSlot::Unused3))();
    GetScanLibSlot(table, static_cast<int>(ScanLibSlot::Optional170))();
    EXPECT_NE(table.GetProfileDatabase, nullptr);
    EXPECT_NE(table.GetHostMessageA(), 0u);
    EXPECT_NE(table.GetHostMessageA(), table.GetHostMessageB());
}

TEST_F(Imaging, AWrappedTableRecordsCallsAndFailsTheChosenSlot)
{
    ScanLibTable table{};
    FillHostImagingTable(&table);
    WrapScanLibTable(&table);
    ClearRecordedScanLibCalls();
    // The 1 is the number of calls let through first: the first CreateImage succeeds, the second
    // returns null.
    FailScanLibSlot(ScanLibSlot::CreateImage, 1);
    _rimage* first = table.CreateImage(IMAGE_GREY8, 4, 4, 0, 0, 2, nullptr, 0);
    _rimage* second = table.CreateImage(IMAGE_GREY8, 4, 4, 0, 0, 2, nullptr, 0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    StopFailingScanLibSlot();
    table.FreeImage(first);
    // A call that was made to fail is recorded too, which puts FreeImage third, at index 2.
    EXPECT_EQ(CountScanLibCalls(ScanLibSlot::CreateImage), 2);
    ASSERT_EQ(RecordedScanLibCalls().size(), 3u);
    EXPECT_EQ(RecordedScanLibCalls()[2], ScanLibSlot::FreeImage);
}

} // namespace

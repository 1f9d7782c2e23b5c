// The wizard's copy of the host table: taken only when complete, and called through wrappers that report an
// empty slot with their own line (except the two message ids, read before the table exists).
#include "core/scanlib.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
constexpr UINT kHostMessageA = 0xC123;

void __cdecl HostNothing() {}

UINT __cdecl HostMessageA()
{
    return kHostMessageA;
}

ScanLibTable FullTable()
{
    ScanLibTable table{};
    for (int slot = 0; slot < SCANLIB_SLOT_COUNT; ++slot)
        SetScanLibSlot(table, slot, HostNothing);
    table.GetHostMessageA = HostMessageA;
    return table;
}

class ScanLibCopy : public IsolatedTest
{
};

// The steps share the wizard's one table, so they run in this order in one test.
TEST_F(ScanLibCopy, IsTakenOnlyWhenCompleteAndReportsEmptySlots)
{
    // Before any table: the message ids answer 0 without a report.
    EXPECT_EQ(ScanLib::GetHostMessageA(), 0u);
    EXPECT_EQ(ScanLib::GetHostMessageB(), 0u);
    EXPECT_TRUE(TakeAssertionReports().empty());

    ScanLibTable refused = FullTable();
    refused.unused186 = nullptr;
    EXPECT_EQ(InitScanLibTable(&refused), 0);
    EXPECT_EQ(InitScanLibTable(nullptr), 0);
    EXPECT_EQ(ScanLib::GetHostMessageA(), 0u) << "a refused table was copied";

    ScanLibTable accepted = FullTable();
    accepted.GetProfileDatabase = nullptr;
    EXPECT_EQ(InitScanLibTable(&accepted), 1);
    EXPECT_EQ(ScanLib::GetHostMessageA(), kHostMessageA);
    EXPECT_TRUE(TakeAssertionReports().empty());

    EXPECT_EQ(ScanLib::GetProfileDatabase(0), nullptr);
    auto reports = TakeAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Assertion Failed: File scanlib, Line ", 0), 0u) << reports[0];
}
} // namespace

// Fixture of tests that call the reference host's image library through the wizard's table: the table is
// filled and taken before each test, and afterwards no host image, palette or context may be alive and
// the library must have refused nothing.
#pragma once
#include "core/scanlib.h"
#include "imaging/hostimaging.h"
#include "support/isolated_test.h"

namespace qvxtest
{
class HostImagingTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ScanLibTable table{};
        FillHostImagingTable(&table);
        ASSERT_EQ(InitScanLibTable(&table), 1);
        ResetHostImagingFaults();
    }
    void TearDown() override
    {
        const HostImagingCounters alive = GetHostImagingCounters();
        EXPECT_EQ(alive.images, 0);
        EXPECT_EQ(alive.palettes, 0);
        EXPECT_EQ(alive.contexts, 0);
        EXPECT_EQ(alive.displays, 0);
        EXPECT_EQ(alive.masks, 0);
        EXPECT_EQ(alive.faults, 0) << GetLastHostImagingFault();
        IsolatedTest::TearDown();
    }
};
} // namespace qvxtest

// Fixture of isolated tests: message boxes are answered and recorded, and a box or an assertion report that
// a test did not take for itself fails it.
#pragma once
#include "support/boxrecord.h"
#include "support/isolated.h"

#include <gtest/gtest.h>

namespace qvxtest
{
class IsolatedTest : public testing::Test
{
protected:
    void SetUp() override { TakeDebugOutput(); }
    void TearDown() override
    {
        // Give a box that is still being created time to show before it is counted.
        Sleep(120);
        for (const SeenBox& box : m_boxes.Take())
            ADD_FAILURE() << "unexpected message box \"" << box.caption << "\": " << box.text;
        for (const std::string& report : TakeAssertionReports())
            ADD_FAILURE() << "unexpected " << report;
    }
    // The boxes shown so far, once the watcher has had time to answer them.
    std::vector<SeenBox> TakeBoxes()
    {
        Sleep(120);
        return m_boxes.Take();
    }

    BoxRecord m_boxes;
};
} // namespace qvxtest

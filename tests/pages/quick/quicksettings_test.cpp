// The values a quick scan changes for itself: saved with the effect cells of the image type in use, and
// given back into that type's row even when the image type changed meanwhile; a value the summary still
// shows differently stays.
#include "core/qvxscan.h"
#include "pages/quicksettings.h"
#include "pages/scnsheet.h"
#include "qvxscan/wscaninterface.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Each test saves the controller's settings, changes some of them, restores and compares. Restore
// has two ways to go: with a null pointer the saved values all return, with shown settings the
// values that differ there win. The effect cells live in static rows of CScanSheet, one per image
// type, so the fixture resets them before and after each test to keep one test's switches out of
// the next.
class QuickSettingsTest : public WizardTest
{
protected:
    QuickSettingsTest()
    {
        CScanSheet::ResetFeatureRows();
        m_controller.m_ImageType = 7;
        m_controller.m_ScanProcess = SCANPROCESS_ARCHIVE;
        m_controller.SetOutputColor(OUTPUT_RGB24);
        m_controller.m_CalibrateDisplay = 1;
        m_controller.m_ExpertCount = 1;
        m_controller.m_OutputResolution = ScanResolution{150, 150};
    }
    ~QuickSettingsTest() override { CScanSheet::ResetFeatureRows(); }
};

TEST_F(QuickSettingsTest, RestoreGivesBackTheValuesAndTheRowOfTheSavedType)
{
    QuickSavedSettings saved;
    saved.Save(m_controller, TRUE);
    EXPECT_EQ(saved.imageType, 7);
    EXPECT_EQ(saved.calibrateDisplay, 1);
    ImageTypeFeature* row7 = CScanSheet::GetFeatureRow(7);
    row7->effects[FX_DUST].on = 1;
    // The second Save replaces the first and picks up the dust cell just switched on. FALSE stores
    // 0 for calibration although the controller holds 1.
    saved.Save(m_controller, FALSE);
    EXPECT_EQ(saved.calibrateDisplay, 0) << "without colour management nothing is calibrated";
    EXPECT_EQ(saved.effectCells[FX_DUST].on, 1);

    // The scan goes with other values, and the image type changes before the delivery.
    QuickShownSettings scan;
    scan.imageType = 1;
    scan.scanProcess = SCANPROCESS_FAX;
    scan.outputColor = OUTPUT_GREY;
    scan.resolution = 200.7;
    scan.imageCount = 3;
    scan.calibrateDisplay = 1;
    ApplyQuickSettings(m_controller, scan);
    // The fraction is cut off, not rounded: 200.7 becomes 200.
    EXPECT_EQ(m_controller.m_OutputResolution.x, 200);
    EXPECT_EQ(m_controller.m_ExpertCount, 3);
    // Switched off after the save, so the 1 expected below can only come from Restore.
    row7->effects[FX_DUST].on = 0;
    // A copy taken after the settings were applied, so the comparison covers Restore alone.
    const ImageTypeFeature row1Before = *CScanSheet::GetFeatureRow(1);

    saved.Restore(m_controller, nullptr);
    EXPECT_EQ(m_controller.m_ImageType, 7);
    EXPECT_EQ(m_controller.m_ScanProcess, SCANPROCESS_ARCHIVE);
    EXPECT_EQ(m_controller.m_OutputColor, OUTPUT_RGB24);
    // The saved 0 comes back, not the 1 the controller began with.
    EXPECT_EQ(m_controller.m_CalibrateDisplay, 0);
    EXPECT_EQ(m_controller.m_ExpertCount, 1);
    EXPECT_EQ(m_controller.m_OutputResolution.x, 150);
    EXPECT_EQ(row7->effects[FX_DUST].on, 1) << "the saved type's row gets its cells back";
    EXPECT_EQ(0, std::memcmp(&row1Before, CScanSheet::GetFeatureRow(1), sizeof(row1Before)))
        << "the row of the type in use meanwhile is left alone";
}

TEST_F(QuickSettingsTest, WhatTheSummaryStillShowsStays)
{
    QuickSavedSettings saved;
    saved.Save(m_controller, TRUE);
    QuickShownSettings shown;
    shown.imageType = 7;
    shown.scanProcess = SCANPROCESS_FAX;
    shown.outputColor = OUTPUT_GREY;
    shown.resolution = 300;
    shown.calibrateDisplay = 1;
    shown.effectOn[FX_NOISE] = 1;
    m_controller.m_ExpertCount = 4;
    // The saved values are archive, 24-bit colour and 150; the shown fax, grey and 300 replace
    // them.
    saved.Restore(m_controller, &shown);
    EXPECT_EQ(m_controller.m_ScanProcess, SCANPROCESS_FAX);
    EXPECT_EQ(m_controller.m_OutputColor, OUTPUT_GREY);
    EXPECT_EQ(m_controller.m_OutputResolution.x, 300);
    // The count goes from 4 back to the saved 1 even though shown settings were passed.
    EXPECT_EQ(m_controller.m_ExpertCount, 1) << "the image count is the scan's own";
    EXPECT_EQ(CScanSheet::GetFeatureRow(7)->effects[FX_NOISE].on, 1);
    EXPECT_EQ(CScanSheet::GetFeatureRow(7)->effects[FX_DUST].on, saved.effectCells[FX_DUST].on);
}
} // namespace

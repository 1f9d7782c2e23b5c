// The deskew effect: which detector's angle turns the page, the page measured once through the scanner's
// own dialog on a reduced copy that is freed exactly once, and the reduction itself.
#include "effects_fixture.h"

#include "core/imagegeom.h"
#include "pages/effects/effectdeskew.h"

#include <gtest/gtest.h>

using namespace qvxtest;
using Slot = ScanLibSlot;

namespace
{
class DeskewEffect : public EffectsTest
{
};

TEST_F(DeskewEffect, TurnsByTheStoredAngleOfTheDetectorThatDecides)
{
    struct Case
    {
        int scanProcess, autoDetect, ownOk, ownAngle, hostOk, hostAngle, pageAngle;
        int microDegrees;
    } cases[] = {
        {6, 0, 1, 4, 1, 7, 3, -3000000}, // the crop page's angle
        {6, 1, 1, 4, 1, 7, 3, -7000000}, // the host's detector first
        {6, 1, 1, 4, 0, 7, 3, -4000000}, // then the own one
        {9, 1, 1, 4, 1, 7, 3, -4000000}, // text: the own detector first
        {9, 1, 0, 4, 1, -2, 3, 2000000}, // then the host's
        {9, 1, 0, 4, 0, 7, 3, 0},        // neither: not turned
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "destination " << c.scanProcess << ", page angle " << c.pageAngle);
        m_pController->m_ScanProcess = c.scanProcess;
        m_pController->m_bAutoDeskewOk = c.ownOk;
        m_pController->m_AutoDeskewAngle = c.ownAngle;
        m_pController->m_bHostDeskewOk = c.hostOk;
        m_pController->m_HostDeskewAngle = c.hostAngle;
        CEffectDeskew deskew;
        deskew.m_bAutoDetect = c.autoDetect;
        deskew.m_nAngle = c.pageAngle;
        Seen().rotations.clear();
        ImagePtr page = MakeImage(IMAGE_GREY8, 40, 30, 100);
        ImagePtr turned = deskew.Apply(page.get());
        ASSERT_TRUE(turned);
        EXPECT_EQ(Seen().rotations, std::vector<int>{c.microDegrees});
        EXPECT_EQ(deskew.m_pLastSource, page.get());
    }
    CEffectDeskew deskew;
    ImagePtr bilevel = MakeImage(IMAGE_BW1, 40, 30, 100);
    EXPECT_FALSE(deskew.Apply(bilevel.get()));
}

TEST_F(DeskewEffect, ThroughTheScannersDialogThePageIsMeasuredOnceOnAReducedCopy)
{
    m_pController->m_UIState = 1;
    m_pController->m_ScanProcess = 6;
    Seen().skewAnswer = 5;
    CEffectDeskew deskew;
    deskew.m_bAutoDetect = 1;
    ImagePtr page = MakeImage(IMAGE_RGB24, 600, 300, 300); // two inches wide
    ImagePtr first = deskew.Apply(page.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(Seen().skewWidths, std::vector<int>{60}); // at 30 dots per inch
    EXPECT_EQ(m_pController->m_HostDeskewAngle, 5);
    EXPECT_TRUE(m_pController->m_bHostDeskewOk);
    EXPECT_TRUE(deskew.m_bDetected);
    EXPECT_EQ(Seen().rotations, std::vector<int>{-5000000});
    // The working copy went once: only the page and the turned image are alive (a second free would have
    // been refused and counted as a fault).
    EXPECT_EQ(GetHostImagingCounters().images, 2);

    ImagePtr second = deskew.Apply(page.get());
    ASSERT_TRUE(second);
    EXPECT_EQ(Seen().skewWidths.size(), 1u); // not measured again
    EXPECT_EQ(Seen().rotations.back(), -5000000);
}

TEST_F(DeskewEffect, TextPagesAreMeasuredByTheOwnDetector)
{
    m_pController->m_UIState = 1;
    m_pController->m_ScanProcess = 9;
    CEffectDeskew deskew;
    deskew.m_bAutoDetect = 1;
    ImagePtr blank = MakeImage(IMAGE_GREY8, 60, 60, 30);
    ImagePtr turned = deskew.Apply(blank.get());
    ASSERT_TRUE(turned);
    EXPECT_TRUE(Seen().skewWidths.empty());
    EXPECT_FALSE(m_pController->m_bAutoDeskewOk); // a blank page has no angle
    EXPECT_EQ(Seen().rotations, std::vector<int>{0});

    // A page without a resolution cannot be measured, and is not turned.
    CEffectDeskew other;
    other.m_bAutoDetect = 1;
    ImagePtr unknown = MakeImage(IMAGE_GREY8, 60, 60, 0);
    EXPECT_FALSE(other.Apply(unknown.get()));
}

TEST_F(DeskewEffect, ReducesOnlyPagesAboveTheResolution)
{
    ImagePtr page = MakeImage(IMAGE_GREY8, 400, 200, 200);
    ImagePtr reduced = ReduceResolution(*page, 30);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->width, 60);
    EXPECT_EQ(reduced->height, 30);
    EXPECT_EQ(HostToWholeDpi(reduced->xRes), 30);
    ImagePtr low = MakeImage(IMAGE_GREY8, 60, 30, 30);
    EXPECT_FALSE(ReduceResolution(*low, 30));
}
} // namespace

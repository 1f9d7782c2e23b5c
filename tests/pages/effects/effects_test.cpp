// Each correction effect's host calls in order, the types it refuses, and the moire chains: which passes
// and resampling steps run, and that no chain hands back or frees the caller's source.
#include "effects_fixture.h"

#include "core/imagegeom.h"
#include "pages/effects/effect.h"
#include "pages/effects/effectmoire.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace qvxtest;
using Slot = ScanLibSlot;

namespace
{
class Effects : public EffectsTest
{
};

// Each case runs a fresh effect on a 20 x 10 image and compares the complete call list, so an
// extra, missing or reordered call fails it. The automatic brightness cases show that the
// controller's m_ScanProcess matters: 9 on a grey image leads to AutoLevels, 6 on a colour image
// to ApplyLevels.
TEST_F(Effects, EachFilterCallsTheHostInOrder)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CEffect>()> make;
        int scanProcess;
        int type;
        std::vector<Slot> calls; // empty: the effect refuses the image
    } cases[] = {
        {"dust", [] { return std::make_unique<CEffectDust>(); }, 6, IMAGE_RGB24, {Slot::CreateImage, Slot::RemoveDust}},
        {"noise",
         [] { return std::make_unique<CEffectNoise>(); },
         6,
         IMAGE_GREY8,
         {Slot::CreateImage, Slot::RemoveNoise}},
        {"background",
         [] { return std::make_unique<CEffectBkgnd>(); },
         6,
         IMAGE_GREY8,
         {Slot::CreateImage, Slot::RemoveBackground}},
        {"background on colour", [] { return std::make_unique<CEffectBkgnd>(); }, 6, IMAGE_RGB24, {}},
        {"dust on 1-bit", [] { return std::make_unique<CEffectDust>(); }, 6, IMAGE_BW1, {}},
        {"brightness set by hand",
         [] {
             auto bci = std::make_unique<CEffectBCI>();
             // With the automatic setting off two filters run, ApplyBCI and then Sharpen, and a
             // new image is created before each of them.
             bci->m_bAuto = 0;
             return bci;
         },
         6,
         IMAGE_RGB24,
         {Slot::CreateImage, Slot::ApplyBCI, Slot::CreateImage, Slot::Sharpen}},
        {"automatic brightness for text",
         [] { return std::make_unique<CEffectBCI>(); },
         9,
         IMAGE_GREY8,
         {Slot::CreateImage, Slot::AutoLevels}},
        {"automatic brightness for archives",
         [] { return std::make_unique<CEffectBCI>(); },
         6,
         IMAGE_RGB24,
         {Slot::CreateImage, Slot::ApplyLevels}},
        {"red eye without areas", [] { return std::make_unique<CEffectEye>(); }, 6, IMAGE_RGB24, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The destination is set before the effect is made, so it holds for both construction and
        // Apply.
        m_pController->m_ScanProcess = c.scanProcess;
        std::unique_ptr<CEffect> effect = c.make();
        ImagePtr source = MakeImage(c.type, 20, 10, 100);
        ImagePtr result = effect->Apply(source.get());
        EXPECT_EQ(Calls(), c.calls);
        // A refusal has to show in three ways: no host calls, a null result, and no remembered
        // source.
        EXPECT_EQ(result != nullptr, !c.calls.empty());
        EXPECT_NE(result.get(), source.get());
        EXPECT_EQ(effect->m_pLastSource, c.calls.empty() ? nullptr : source.get());
        result.reset();
        source.reset();
        // With source and result released, a count of 0 proves that intermediates are gone too,
        // such as the first of the two images made by brightness set by hand.
        EXPECT_EQ(GetHostImagingCounters().images, 0);
    }
}

TEST_F(Effects, FinalRunsForgetTheirSourceAndAFailedDestinationCallsNoFilter)
{
    CEffectDust dust;
    dust.m_bFinal = 1;
    ImagePtr source = MakeImage(IMAGE_RGB24, 20, 10, 100);
    EXPECT_TRUE(dust.Apply(source.get()));
    EXPECT_EQ(dust.m_pLastSource, nullptr);
    // Drops the calls of the successful run, so that the list checked below belongs to the failing
    // one alone.
    Calls();
    // Set only after the source exists, because MakeImage needs the same slot. The failed attempt
    // is still recorded, which is why CreateImage is expected in the list and RemoveDust is not.
    FailScanLibSlot(Slot::CreateImage);
    EXPECT_FALSE(dust.Apply(source.get()));
    EXPECT_EQ(Calls(), std::vector<Slot>{Slot::CreateImage});
}

TEST_F(Effects, RedEyeCorrectsEachAreaOnTopOfTheLast)
{
    EyeArea areas[3];
    CArray<EyeArea*, EyeArea*> list;
    for (int i = 0; i < 3; ++i)
    {
        areas[i].points.Add(CPoint(2 * i, 3));
        areas[i].points.Add(CPoint(2 * i + 5, 7));
        areas[i].points.Add(CPoint(2 * i, 9));
        areas[i].color = MakeRgbColor(200, 0, 0);
        // The list holds pointers, so the areas must stay alive until Apply has returned.
        list.Add(&areas[i]);
    }
    CEffectEye eye;
    eye.m_pAreas = &list;
    eye.m_ScaleX = 1.5;
    eye.m_ScaleY = 0.5;
    ImagePtr source = MakeImage(IMAGE_RGB24, 40, 20, 100);
    ImagePtr result = eye.Apply(source.get());
    ASSERT_TRUE(result);
    EXPECT_EQ(Calls(), (std::vector<Slot>{Slot::CreateImage, Slot::CreateContext, Slot::ConvertImage,
                                          Slot::RemoveRedEye, Slot::RemoveRedEye, Slot::RemoveRedEye}));
    // The first correction reads the source and the later two read the result; reading the source
    // again would lose the areas already corrected.
    EXPECT_EQ(Seen().redEyeSources, (std::vector<_rimage*>{source.get(), result.get(), result.get()}));
    // Points are scaled to the image and truncated.
    ASSERT_EQ(Seen().redEyePoints.size(), 3u);
    // Area 2 has the points (4, 3), (9, 7) and (4, 9). Scaled by 1.5 across, 4 gives 6 and 9 gives
    // 13.5, cut to 13; scaled by 0.5 down, 7 gives 3.5, cut to 3.
    EXPECT_EQ(Seen().redEyePoints[2][0].x, 6);
    EXPECT_EQ(Seen().redEyePoints[2][1].x, 13);
    EXPECT_EQ(Seen().redEyePoints[2][1].y, 3);
    EXPECT_EQ(eye.m_nSourceWidth, 40);
    // Only colour images are corrected.
    ImagePtr grey = MakeImage(IMAGE_GREY8, 40, 20, 100);
    EXPECT_FALSE(eye.Apply(grey.get()));
}

TEST_F(Effects, MoireAtTheTargetResolutionDescreensOnceWithoutResampling)
{
    for (int imageType : {7, 1}) // a printed photo, then a plain colour original
    {
        SCOPED_TRACE(imageType);
        m_pController->m_ImageType = imageType;
        // SetUp clears this record once per test, so the second round has to drop the first
        // round's pass itself.
        Seen().descreens.clear();
        CEffectMoire moire;
        moire.m_nLevel = 6;
        // 300 dpi equals the output resolution that SetUp gives the controller, which leaves
        // nothing to resample.
        ImagePtr source = MakeImage(IMAGE_RGB24, 30, 20, 300);
        ImagePtr result = moire.Apply(source.get());
        ASSERT_TRUE(result);
        ASSERT_EQ(Seen().descreens.size(), 1u);
        // The image is 20 rows high, hence a count of 20.
        EXPECT_EQ(Seen().descreens[0].count, 20); // a first pass reports the whole image
        EXPECT_EQ(CountScanLibCalls(Slot::StretchImageRect), 0);
        EXPECT_EQ(moire.m_ScanDpi.x, 300);
        EXPECT_EQ(moire.m_TargetDpi.x, 300);
        Calls();
        result.reset();
        source.reset();
        EXPECT_EQ(GetHostImagingCounters().images, 0);
    }
}

TEST_F(Effects, MoireInFinalModeNeverHandsBackItsSource)
{
    // A plain original at level 7 only resamples; at the target resolution nothing is resampled, so the
    // chain ends on the very source it was given.
    m_pController->m_ImageType = 1;
    CEffectMoire moire;
    moire.m_nLevel = 7;
    moire.m_bFinal = 1;
    ImagePtr source = MakeImage(IMAGE_RGB24, 30, 20, 301);
    ImagePtr result = moire.Apply(source.get());
    ASSERT_TRUE(result);
    EXPECT_NE(result.get(), source.get());
    // The result is an image of its own with the same pixels: two images are alive, and the bytes
    // compared below match. Handing back the source would leave two owners freeing one image.
    EXPECT_EQ(GetHostImagingCounters().images, 2);
    EXPECT_EQ(memcmp(result->bits, source->bits, source->dataSize), 0);
}

TEST_F(Effects, MoireStepsDownInThirdsAndFreesEachIntermediate)
{
    m_pController->m_ImageType = 1;
    CEffectMoire moire;
    moire.m_nLevel = 8;
    moire.m_bFinal = 1;
    ImagePtr source = MakeImage(IMAGE_GREY8, 600, 300, 600);
    ImagePtr result = moire.Apply(source.get());
    ASSERT_TRUE(result);
    // The way from 600 down to 300 dpi is 300, so each of the three steps takes off 100.
    EXPECT_EQ(CountScanLibCalls(Slot::StretchImageRect), 3); // 500, 400, then 300 dpi
    EXPECT_EQ(MoireDpiOf(result->xRes), 300);
    EXPECT_EQ(result->width, 300);
    EXPECT_EQ(result->height, 150);
    EXPECT_TRUE(Seen().descreens.empty());
    // Three stretches make three images, of which only the last may survive; the 500 and 400 dpi
    // ones must have been freed.
    EXPECT_EQ(GetHostImagingCounters().images, 2); // the source and the result
}

TEST_F(Effects, MoireOnARasterOriginalDescreensAgainAfterResampling)
{
    m_pController->m_ImageType = 7;
    CEffectMoire moire;
    moire.m_nLevel = 3;
    // Twice the output resolution, so resampling is needed; the raster original that already had
    // 300 dpi got a single pass.
    ImagePtr source = MakeImage(IMAGE_RGB24, 60, 40, 600);
    ImagePtr result = moire.Apply(source.get());
    ASSERT_TRUE(result);
    ASSERT_EQ(Seen().descreens.size(), 2u);
    EXPECT_EQ(Seen().descreens[0].source, source.get());
    EXPECT_NE(Seen().descreens[0].destination, source.get()); // previews never write into their source
    EXPECT_EQ(Seen().descreens[0].mode, 0);
    EXPECT_EQ(Seen().descreens[1].mode, 2);
    // At level 3 this gives 6 - 3 = 3.
    EXPECT_EQ(Seen().descreens[1].strength, 3); // 6 - level
    EXPECT_EQ(Seen().descreens[1].count, 1);    // a second pass reports one step
    EXPECT_EQ(MoireDpiOf(result->xRes), 300);
    // Only the source and the result remain, so the first pass's output was freed once the chain
    // had moved on.
    EXPECT_EQ(GetHostImagingCounters().images, 2);
}
} // namespace

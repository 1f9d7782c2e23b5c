// The walk through the correction pages: the working image and its saved states on pass-0 steps, the
// cached before-and-after images moving with pass-1 steps, the chain that fills them, and the preview
// images handed to the views. Every slot holds an image of its own, and the fixture's end sees any image
// leaked or freed twice.
#include "pipeline_fixture.h"

#include "core/scanlib.h"
#include "imaging/table_wrap.h"

#include <set>

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class PageWalk : public PipelineTest
{
protected:
    // A record whose source is a 40 x 30 RGB scan of the value 10, rebuilt into its working image.
    CScanExpert& StartRecord()
    {
        CScanExpert& record = AddRecord(40, 30, 300);
        record.m_pSourceImage = MakeImage(IMAGE_RGB24, 40, 30, 300, 10);
        EXPECT_EQ(Controller().RebuildCurrentImage(), 1);
        return record;
    }

    // No two slots of the record may hold the same image.
    static void ExpectNoSharedSlots(const CScanExpert& record)
    {
        std::multiset<const _rimage*> held;
        for (const ImagePtr* slot : {&record.m_pWorking, &record.m_pWorkingNext, &record.m_pBeforePass0,
                                     &record.m_pBeforePass1, &record.m_pSpareImage})
            if (*slot)
                held.insert(slot->get());
        for (const ImagePtr& entry : record.m_pEffectImages)
            if (entry)
                held.insert(entry.get());
        for (const _rimage* image : held)
            EXPECT_EQ(held.count(image), 1u);
    }

    static int ValueOf(const ImagePtr& image) { return image ? image->bits[0] : -1; }

    CScanPropertyPage* PageAt(int index) { return m_pSheet->GetPage(index); }
};

TEST_F(PageWalk, PassZeroStepsKeepTheImageBeforeEachStep)
{
    CScanExpert& record = StartRecord();
    SwitchOn(PAGE_BRIGHT);
    SwitchOn(PAGE_REDEYE);
    _rimage* start = record.m_pWorking.get();

    // Forward from brightness: its correction is applied to a copy; the image before stays for Back.
    PageAt(PAGE_BRIGHT)->m_bPreviewPending = 1;
    ASSERT_EQ(Controller().OnPageForward(PageAt(PAGE_BRIGHT), PageAt(PAGE_REDEYE)), 1);
    EXPECT_EQ(record.m_pBeforePass0.get(), start);
    EXPECT_EQ(ValueOf(record.m_pWorking), 11);
    EXPECT_FALSE(record.m_pWorkingNext);
    EXPECT_EQ(PageAt(PAGE_BRIGHT)->m_bPreviewPending, 0);
    ExpectNoSharedSlots(record);

    // Back: the corrected image is kept as brightness's after image, the saved one returns.
    _rimage* corrected = record.m_pWorking.get();
    ASSERT_EQ(Controller().OnPageBack(PageAt(PAGE_REDEYE), PageAt(PAGE_BRIGHT)), 1);
    EXPECT_EQ(record.m_pWorking.get(), start);
    EXPECT_EQ(record.m_pWorkingNext.get(), corrected);
    EXPECT_FALSE(record.m_pBeforePass0);

    // Forward again unchanged: the kept image is taken, the correction does not run again.
    m_Log.clear();
    ASSERT_EQ(Controller().OnPageForward(PageAt(PAGE_BRIGHT), PageAt(PAGE_REDEYE)), 1);
    EXPECT_EQ(record.m_pWorking.get(), corrected);
    EXPECT_TRUE(m_Log.empty());
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, BackWithoutASavedImageRebuildsWithoutTouchingTheKeptOne)
{
    CScanExpert& record = StartRecord();
    SwitchOn(PAGE_BRIGHT);
    record.m_pWorking->bits[0] = 77;
    _rimage* shown = record.m_pWorking.get();
    ASSERT_EQ(Controller().OnPageBack(PageAt(PAGE_REDEYE), PageAt(PAGE_BRIGHT)), 1);
    // The image shown a moment ago is kept, whole, while a new working image is built from the source.
    EXPECT_EQ(record.m_pWorkingNext.get(), shown);
    EXPECT_EQ(ValueOf(record.m_pWorkingNext), 77);
    ASSERT_TRUE(record.m_pWorking);
    EXPECT_NE(record.m_pWorking.get(), shown);
    EXPECT_EQ(ValueOf(record.m_pWorking), 10);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, IntoPassOneAndBackTheSlotsStayApart)
{
    CScanExpert& record = StartRecord();
    SwitchOn(PAGE_BRIGHT);
    SwitchOn(PAGE_DUST);
    _rimage* start = record.m_pWorking.get();
    ASSERT_EQ(Controller().OnPageForward(PageAt(PAGE_BRIGHT), PageAt(PAGE_DUST)), 1);
    EXPECT_EQ(record.m_pBeforePass1.get(), start);
    EXPECT_EQ(ValueOf(record.m_pWorking), 11);
    EXPECT_EQ(ValueOf(record.m_pWorkingNext), 11);
    ExpectNoSharedSlots(record);

    ASSERT_EQ(Controller().OnPageBack(PageAt(PAGE_DUST), PageAt(PAGE_BRIGHT)), 1);
    EXPECT_EQ(record.m_pWorking.get(), start);
    EXPECT_FALSE(record.m_pBeforePass1);
    ExpectNoSharedSlots(record);
    // Back from pass 1 without a recorded step forward (the pane was not shown): the working image is
    // built again from the scan, without an assertion, and the image shown a moment ago is freed.
    record.m_pWorking->bits[0] = 77;
    ASSERT_EQ(Controller().OnPageBack(PageAt(PAGE_DUST), PageAt(PAGE_BRIGHT)), 1);
    ASSERT_TRUE(record.m_pWorking);
    EXPECT_EQ(ValueOf(record.m_pWorking), 10);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, PassOneStepsMoveTheCachedPairs)
{
    CScanExpert& record = StartRecord();
    for (int i = 0; i < EFFECT_IMAGE_COUNT; ++i)
        record.m_pEffectImages[i] = MakeImage(IMAGE_RGB24, 4, 4, 300, static_cast<BYTE>(100 + i));
    const int before = LiveImages();
    auto values = [&] {
        std::vector<int> seen;
        for (const ImagePtr& entry : record.m_pEffectImages)
            seen.push_back(ValueOf(entry));
        return seen;
    };

    ASSERT_EQ(Controller().OnPageForward(PageAt(PAGE_DUST), PageAt(PAGE_NOISE)), 1);
    EXPECT_EQ(values(), (std::vector<int>{104, 105, 100, 101, -1, -1}));
    EXPECT_EQ(LiveImages(), before - 2); // the previous pair is dropped
    ASSERT_EQ(Controller().OnPageBack(PageAt(PAGE_NOISE), PageAt(PAGE_DUST)), 1);
    EXPECT_EQ(values(), (std::vector<int>{100, 101, -1, -1, 104, 105}));

    // A changed page's after image, and the next page's pair made from it, are stale.
    PageAt(PAGE_DUST)->m_bPreviewPending = 1;
    ASSERT_EQ(Controller().OnPageForward(PageAt(PAGE_DUST), PageAt(PAGE_NOISE)), 1);
    EXPECT_EQ(values(), (std::vector<int>{-1, -1, 100, -1, -1, -1}));
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, TheStopFlagHandsOutACopyOfWhatEntersThePage)
{
    // Image type 6 (1-bit originals) chooses dust and noise, both of pass 1.
    Controller().m_ImageType = 6;
    SwitchOn(PAGE_DUST);
    SwitchOn(PAGE_NOISE);
    ImagePtr image = MakeImage(IMAGE_RGB24, 8, 8, 300, 20);
    ImagePtr entering;
    ASSERT_EQ(Controller().ApplyPageRange(image, PAGE_NOISE, 1, TRUE, &entering), 1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"page 11", "page 12"}));
    ASSERT_TRUE(entering);
    EXPECT_NE(entering.get(), image.get());
    EXPECT_EQ(ValueOf(entering), 21); // dust's image
    EXPECT_EQ(ValueOf(image), 22);    // noise's own correction is kept
    EXPECT_EQ(LiveImages(), 2);
}

TEST_F(PageWalk, APageAnsweringWithItsInputKeepsTheImage)
{
    Controller().m_ImageType = 6;
    SwitchOn(PAGE_DUST);
    SwitchOn(PAGE_NOISE);
    Page(PAGE_BRIGHT).m_Answer = ScriptedEffectPage::ANSWER_INPUT;
    Page(PAGE_DUST).m_Answer = ScriptedEffectPage::ANSWER_INPUT;
    Page(PAGE_NOISE).m_Answer = ScriptedEffectPage::ANSWER_NONE;
    ImagePtr image = MakeImage(IMAGE_RGB24, 8, 8, 300, 20);
    _rimage* given = image.get();
    ASSERT_EQ(Controller().ApplyPageRange(image, PAGE_NOISE, 1, FALSE, nullptr), 1);
    EXPECT_EQ(image.get(), given);
    image = Controller().ApplyPagesUpTo(std::move(image), PageAt(PAGE_NOISE));
    EXPECT_EQ(image.get(), given);
    EXPECT_EQ(LiveImages(), 1);

    // The same in the working image's refresh: the converted copy becomes the working image.
    CScanExpert& record = StartRecord();
    SwitchOn(PAGE_BRIGHT);
    Page(PAGE_BRIGHT).m_Answer = ScriptedEffectPage::ANSWER_INPUT;
    EXPECT_EQ(Controller().RefreshPage(PAGE_BRIGHT), 1);
    EXPECT_EQ(ValueOf(record.m_pWorking), 10);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, PreviewsOfAPassOnePageFillTheCacheWithImagesOfTheirOwn)
{
    Controller().m_ImageType = 6;
    SwitchOn(PAGE_DUST);
    SwitchOn(PAGE_NOISE);
    CScanExpert& record = StartRecord();
    m_pSheet->m_History.AddTail(PAGE_DUST);
    m_pSheet->m_History.AddTail(PAGE_NOISE);
    const CRect whole(0, 30, 40, 0);

    // Noise's before image is dust's after image: what enters dust and what leaves it are both kept.
    ImagePtr before = Controller().ApplyPage(whole, IMAGE_RGB24, PageAt(PAGE_NOISE));
    ASSERT_TRUE(before);
    EXPECT_EQ(ValueOf(before), 11);
    EXPECT_EQ(ValueOf(record.m_pEffectImages[2]), 10);
    EXPECT_EQ(ValueOf(record.m_pEffectImages[0]), 11);
    EXPECT_NE(before.get(), record.m_pEffectImages[0].get());
    ExpectNoSharedSlots(record);

    // Asked again, the cached image is copied for the view and no correction runs.
    m_Log.clear();
    ImagePtr again = Controller().ApplyPage(whole, IMAGE_RGB24, PageAt(PAGE_NOISE));
    ASSERT_TRUE(again);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_NE(again.get(), record.m_pEffectImages[0].get());

    // The after image with the page's effect shown carries noise's own correction.
    PageAt(PAGE_NOISE)->m_bShowEffect = 1;
    ImagePtr after = Controller().ReapplyPage(whole, IMAGE_RGB24, PageAt(PAGE_NOISE));
    ASSERT_TRUE(after);
    EXPECT_EQ(ValueOf(after), 12);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, APassZeroPreviewKeepsItsResultForTheNextPage)
{
    SwitchOn(PAGE_BRIGHT);
    CScanExpert& record = StartRecord();
    PageAt(PAGE_BRIGHT)->m_bShowEffect = 1;
    PageAt(PAGE_BRIGHT)->m_bPreviewPending = 1;
    ImagePtr after = Controller().ReapplyPage(CRect(0, 30, 40, 0), IMAGE_RGB24, PageAt(PAGE_BRIGHT));
    ASSERT_TRUE(after);
    EXPECT_EQ(ValueOf(after), 11);
    EXPECT_EQ(ValueOf(record.m_pWorkingNext), 11);
    EXPECT_NE(after.get(), record.m_pWorkingNext.get());
    EXPECT_EQ(PageAt(PAGE_BRIGHT)->m_bPreviewPending, 0);
    // A cut of the image is a new image too, in the views' colour.
    Controller().SetOutputColor(OUTPUT_GREY);
    ImagePtr cut = Controller().ApplyPage(CRect(10, 25, 30, 5), IMAGE_RGB24, PageAt(PAGE_BRIGHT));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width, 20);
    EXPECT_EQ(cut->height, 20);
    EXPECT_EQ(cut->type, IMAGE_GREY8);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, AHostOutOfMemoryFailsTheRebuildWithoutAFaultReport)
{
    struct Case
    {
        const char* what;
        ScanLibSlot slot;
        int succeedFirst;
        double angle;
    } cases[] = {
        {"the copy of the source", ScanLibSlot::DuplicateImage, 0, 0},
        {"the thumbnail", ScanLibSlot::DuplicateImage, 1, 0},
        {"the rotation", ScanLibSlot::RotateImage, 0, 90},
    };
    CScanExpert& record = StartRecord();
    const int pageIndex = m_pSheet->GetPageIndex(m_pSheet->GetFirstEffectPage());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Controller().m_RotationAngle = c.angle;
        FailScanLibSlot(c.slot, c.succeedFirst);
        EXPECT_EQ(Controller().RebuildCurrentImage(), 0);
        // A page refresh that has to rebuild fails the same way.
        record.m_pWorking.reset();
        EXPECT_EQ(Controller().RefreshPage(pageIndex), 0);
        StopFailingScanLibSlot();
        EXPECT_TRUE(TakeAssertionReports().empty());
    }
    Controller().m_RotationAngle = 0;
    EXPECT_EQ(Controller().RebuildCurrentImage(), 1);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, ARotatedImageOwnsItsPalette)
{
    ImagePtr image = MakeImage(IMAGE_PALETTE256, 40, 30, 300);
    ASSERT_TRUE(image && image->palette);
    ImagePtr turned = Controller().RotateImage(image.get(), 90);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->width, 30);
    EXPECT_EQ(turned->height, 40);
    // The source and its palette can go first: the turned image keeps a palette of its own.
    image.reset();
    ASSERT_TRUE(turned->palette);
    EXPECT_TRUE(turned->flags & IMAGE_FLAG_OWN_PALETTE);
    EXPECT_EQ(GetHostImagingCounters().palettes, 1);
}
} // namespace

namespace
{
TEST_F(PageWalk, ACutOfAPaletteImageKeepsItsColours)
{
    // Dust is the first page of pass 1: its before image is the cut itself, kept in the cache.
    Controller().m_ImageType = 6;
    SwitchOn(PAGE_DUST);
    CScanExpert& record = StartRecord();
    record.m_pWorking = MakeImage(IMAGE_PALETTE16, 40, 30, 300, 0x12);
    ASSERT_TRUE(record.m_pWorking->palette);
    record.m_pWorking->palette->entries[1] = ScanLibRgb{1, 2, 3, 0};
    ImagePtr before = Controller().ApplyPage(CRect(4, 26, 36, 4), IMAGE_RGB24, PageAt(PAGE_DUST));
    ASSERT_TRUE(before);
    const ImagePtr& cut = record.m_pEffectImages[0];
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width, 32);
    ASSERT_TRUE(cut->palette);
    EXPECT_NE(cut->palette, record.m_pWorking->palette);
    EXPECT_EQ(cut->palette->entries[1].red, 3);
    ExpectNoSharedSlots(record);
}

TEST_F(PageWalk, DisplayCalibrationCorrectsEveryRowOfAPreview)
{
    CScanExpert& record = StartRecord();
    Controller().m_CalibrateDisplay = 1;
    ClearRecordedScanLibCalls();
    ImagePtr preview = Controller().ApplyPage(CRect(0, 30, 40, 0), IMAGE_RGB24, PageAt(PAGE_CROP));
    ASSERT_TRUE(preview);
    EXPECT_EQ(CountScanLibCalls(ScanLibSlot::DisplayCorrectRow), 30);
    EXPECT_EQ(CountScanLibCalls(ScanLibSlot::PutImageRows), 30);
    EXPECT_NE(ValueOf(preview), ValueOf(record.m_pWorking));
}
} // namespace

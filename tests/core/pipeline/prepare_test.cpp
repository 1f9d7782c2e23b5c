// The delivered image: kept when it already fits, resampled beyond the tolerance, converted to the output
// colour with its palette, and run through the chosen corrections once each, with every host image freed
// exactly once whatever the corrections answer.
#include "pipeline_fixture.h"

#include "core/imagegeom.h"
#include "core/scanlib.h"
#include "foundation/inifile.h"
#include "imaging/hostimaging.h"
#include "imaging/table_wrap.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class PrepareOutput : public PipelineTest
{
};

TEST_F(PrepareOutput, KeepsAnImageWithinTheToleranceAndResamplesBeyondIt)
{
    struct Case
    {
        int dpi, width, height;
        bool kept;
        int outDpi, outWidth, outHeight;
    } cases[] = {
        {300, 600, 400, true, 300, 600, 400},  // exactly the target
        {310, 600, 400, true, 310, 600, 400},  // 10 dpi off
        {311, 600, 400, false, 300, 600, 400}, // 11 dpi off: resampled, same size
        // At the target's very resolution the size is not looked at; a little off it, it is.
        {300, 611, 400, true, 300, 611, 400},
        {305, 610, 390, true, 305, 610, 390},  // 10 pixels off
        {305, 611, 400, false, 305, 600, 400}, // 11 pixels off: resized, resolution kept
        {305, 600, 389, false, 305, 600, 400},
    };
    AddRecord(600, 400, 300);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.width << " x " << c.height);
        ImagePtr image = MakeImage(IMAGE_RGB24, c.width, c.height, c.dpi);
        _rimage* given = image.get();
        ImagePtr output = Controller().PrepareOutputImage(std::move(image));
        ASSERT_TRUE(output);
        EXPECT_EQ(output.get() == given, c.kept);
        EXPECT_EQ(output->type, IMAGE_RGB24);
        EXPECT_EQ(Dpi(*output), c.outDpi);
        EXPECT_EQ(output->width, c.outWidth);
        EXPECT_EQ(output->height, c.outHeight);
        output.reset();
        EXPECT_EQ(LiveImages(), 0);
    }
}

TEST_F(PrepareOutput, ConvertsToTheOutputColourWithItsPalette)
{
    AddRecord(64, 48, 300);
    Controller().SetOutputColor(OUTPUT_GREY);
    ImagePtr grey = Controller().PrepareOutputImage(MakeImage(IMAGE_RGB24, 64, 48, 300));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->type, IMAGE_GREY8);
    grey.reset();

    // A web palette whose file is missing from the data folder gives the uniform palette of 256.
    Controller().SetOutputColor(OUTPUT_PALETTE);
    Controller().m_PaletteType = 2;
    ImagePtr indexed = Controller().PrepareOutputImage(MakeImage(IMAGE_RGB24, 64, 48, 300));
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->type, IMAGE_PALETTED);
    ASSERT_TRUE(indexed->palette);
    PalettePtr uniform(ScanLib::CreatePalette(PALETTE_UNIFORM256, 256));
    ASSERT_EQ(indexed->palette->entryCount, 256);
    EXPECT_EQ(memcmp(indexed->palette->entries, uniform->entries, sizeof uniform->entries), 0);
    EXPECT_EQ(indexed->palette->flags, 1);
}

TEST_F(PrepareOutput, WebPaletteComesFromTheDataFolder)
{
    char folder[MAX_PATH] = {};
    ASSERT_GT(IniGetDataDir(folder, sizeof folder), 0);
    ASSERT_TRUE(WriteWebPaletteFiles(folder));
    for (int kind : {2, 3})
    {
        Controller().m_PaletteType = kind;
        PalettePtr palette = Controller().CreateOutputPalette(nullptr);
        ASSERT_TRUE(palette);
        EXPECT_EQ(palette->entryCount, 256);
        // Both web palettes open with the colour cube: black, then blue 51.
        EXPECT_EQ(palette->entries[1].blue, 51);
        EXPECT_EQ(palette->entries[1].red, 0);
        EXPECT_EQ(palette->flags, 1);
    }
    DeleteFileA((std::string(folder) + WEB_PALETTE_NETSCAPE).c_str());
    DeleteFileA((std::string(folder) + WEB_PALETTE_EXPLORER).c_str());
}

TEST_F(PrepareOutput, AppliesTheCorrectionsThatAreOnInTableOrder)
{
    AddRecord(40, 30, 300);
    SwitchOn(PAGE_DUST);
    SwitchOn(PAGE_BRIGHT);
    // Brightness answers with its own input, as a correction that changes nothing does: that image must
    // neither be freed nor kept twice.
    Page(PAGE_BRIGHT).m_Answer = ScriptedEffectPage::ANSWER_INPUT;
    ImagePtr output = Controller().PrepareOutputImage(MakeImage(IMAGE_RGB24, 40, 30, 300, 7));
    ASSERT_TRUE(output);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"page 13", "page 11"}));
    EXPECT_EQ(output->bits[0], 8); // dust's change, once
    EXPECT_EQ(LiveImages(), 1);
    EXPECT_FALSE(Controller().m_bCancel);
}

TEST_F(PrepareOutput, AFailedCorrectionIsToldAndCancelsTheDelivery)
{
    AddRecord(40, 30, 300);
    SwitchOn(PAGE_DUST);
    SwitchOn(PAGE_BRIGHT);
    Page(PAGE_BRIGHT).m_Answer = ScriptedEffectPage::ANSWER_NONE;
    ImagePtr output = Controller().PrepareOutputImage(MakeImage(IMAGE_RGB24, 40, 30, 300));
    ASSERT_TRUE(output); // the last good image, for the caller to drop
    EXPECT_EQ(m_Log, std::vector<std::string>{"page 13"});
    EXPECT_TRUE(Controller().m_bCancel);
    EXPECT_EQ(TakeBoxes().size(), 1u);
    output.reset();
    EXPECT_EQ(LiveImages(), 0);
}

TEST_F(PrepareOutput, ConvertsOnceToTheNearestClassACorrectionTakes)
{
    // Brightness takes RGB and grey, not 24-bit colour: a colour image becomes RGB, never grey.
    AddRecord(40, 30, 300);
    SwitchOn(PAGE_BRIGHT);
    ImagePtr output = Controller().ApplyEffectPages(MakeImage(IMAGE_COLOR24, 40, 30, 300));
    ASSERT_TRUE(output);
    EXPECT_EQ(Page(PAGE_BRIGHT).m_InputTypes, std::vector<int>{IMAGE_RGB24});
    EXPECT_EQ(output->type, IMAGE_RGB24);
    output.reset();
    EXPECT_EQ(LiveImages(), 0);
}

TEST_F(PrepareOutput, FailedConversionsKeepOrFreeTheirImageOnce)
{
    AddRecord(40, 30, 300);
    FailScanLibSlot(ScanLibSlot::StretchImageRect);
    ImagePtr image = MakeImage(IMAGE_RGB24, 40, 30, 300);
    EXPECT_FALSE(Controller().ConvertToOutputType(image, IMAGE_GREY8));
    EXPECT_TRUE(image); // the variable keeps its image when the conversion fails
    EXPECT_EQ(LiveImages(), 1);

    Controller().SetOutputColor(OUTPUT_GREY);
    EXPECT_FALSE(Controller().PrepareOutputImage(std::move(image)));
    TakeAssertionReports();
    EXPECT_EQ(LiveImages(), 0);
    StopFailingScanLibSlot();

    image = MakeImage(IMAGE_RGB24, 40, 30, 300);
    ImagePtr grey = Controller().ConvertToOutputType(image, IMAGE_GREY8);
    EXPECT_TRUE(grey);
    EXPECT_FALSE(image); // freed and cleared on success
    EXPECT_EQ(LiveImages(), 1);
}
} // namespace

namespace
{
TEST_F(PrepareOutput, RedEyeIsCorrectedOnTheLastImageOfAFullRunOnly)
{
    struct Case
    {
        int wizardMode, inCycle, remainingSetting;
        bool applied;
    } cases[] = {
        {1, 0, 0, true},
        {0, 0, 0, false}, // the quick path
        {1, 1, 0, false}, // a scan-again cycle with other settings to come
        {1, 1, 1, true},
    };
    AddRecord(40, 30, 300);
    SwitchOn(PAGE_REDEYE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.wizardMode << c.inCycle << c.remainingSetting);
        Controller().m_WizardMode = c.wizardMode;
        m_pSheet->m_bInCycle = c.inCycle;
        Controller().m_RemainingSetting = c.remainingSetting;
        m_Log.clear();
        ImagePtr output = Controller().ApplyEffectPages(MakeImage(IMAGE_RGB24, 40, 30, 300));
        ASSERT_TRUE(output);
        EXPECT_EQ(m_Log.size(), c.applied ? 1u : 0u);
    }
}
} // namespace

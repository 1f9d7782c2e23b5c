// The next-page rules as paths from the welcome page, the effect rules, the button masks and the lookups
// that must shrug off values from outside their tables.
#include "paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A full-path run of a colour scanner without its own dialog: image type 7, destination 6, standalone,
// newer shell, one RGB image.
WizardRunState FullRun()
{
    WizardRunState state;
    state.wizardMode = 1;
    state.standalone = 1;
    state.scanProcess = 6;
    state.outputColor = 3;
    state.scanImageType = IMAGE_RGB24;
    state.featureRow = &ImageTypeFeatureTable[7];
    return state;
}

WizardRunState StateOf(const RunChoices& c)
{
    WizardRunState state = FullRun();
    state.wizardMode = c.wizardMode;
    state.uiState = c.uiState;
    state.standalone = c.standalone;
    state.scanProcess = c.scanProcess;
    state.outputColor = c.outputColor;
    state.featureRow = &ImageTypeFeatureTable[c.imageType];
    state.scanImageType = c.scanImageType;
    state.hasMultipleImages = c.multipleImages;
    state.newShell = c.newShell;
    state.inCycle = c.inCycle;
    return state;
}

std::vector<int> Walk(const WizardRunState& state)
{
    return FollowPath([&](int page) { return NextPageIndexFor(state, page); });
}

TEST(PageOrder, PathsFromTheWelcomePage)
{
    for (const PathCase& c : WizardPaths())
        EXPECT_EQ(Walk(StateOf(c.choices)), c.path) << c.name;
    // Without a feature row no effect is chosen.
    WizardRunState state = FullRun();
    state.featureRow = nullptr;
    EXPECT_EQ(Walk(state), (std::vector<int>{0, 4, 2, 5, 8, 15, 17}));
}

TEST(PageOrder, HostedRunsNeverReachTheRawPage)
{
    // Hosted runs never reach the raw page, whatever the other choices.
    for (const PathCase& c : WizardPaths())
    {
        WizardRunState state = StateOf(c.choices);
        state.standalone = 0;
        for (int page : Walk(state))
            EXPECT_NE(page, PAGE_RAW) << c.name;
    }
}

TEST(PageOrder, FinalPageByTheFinishChoice)
{
    struct Case
    {
        int remainingSetting, sameSettingsNext, inCycle, remainingScans, uiState, revisitEffects, scanProcess;
        int expected;
    };
    const Case cases[] = {
        // Same settings: the crop page, or with the scanner's dialog the output page.
        {0, 1, 1, 0, 0, 1, 6, PAGE_CROP},
        {0, 1, 1, 0, 1, 1, 6, PAGE_RAW},
        {0, 1, 1, 0, 1, 1, 0, PAGE_PRINT},
        // Remaining images of a multi-image scan go back to the first chosen effect page.
        {0, 0, 1, 2, 0, 1, 6, PAGE_BRIGHT},
        // Revisiting the effects.
        {1, 0, 1, 2, 0, 1, 6, PAGE_BRIGHT},
        {1, 0, 1, 2, 0, 0, 6, PAGE_CROP},
        {1, 0, 0, 0, 1, 1, 6, PAGE_IMGTYPE},
        // Start over, finish and nonsense go to the welcome page.
        {2, 0, 0, 0, 0, 1, 6, PAGE_WELCOME},
        {3, 0, 0, 0, 0, 1, 6, PAGE_WELCOME},
        {-7, 0, 0, 0, 0, 1, 6, PAGE_WELCOME},
    };
    for (const Case& c : cases)
    {
        WizardRunState state = FullRun();
        state.remainingSetting = c.remainingSetting;
        state.sameSettingsNext = c.sameSettingsNext;
        state.inCycle = c.inCycle;
        state.remainingScans = c.remainingScans;
        state.uiState = c.uiState;
        state.revisitEffects = c.revisitEffects;
        state.scanProcess = c.scanProcess;
        EXPECT_EQ(NextPageIndexFor(state, PAGE_SCANPROGRESS), c.expected)
            << "choice " << c.remainingSetting << " remaining " << c.remainingScans << " ui " << c.uiState;
    }
    // A black-and-white batch has no effect page to return to: the rule gives the welcome page.
    WizardRunState state = FullRun();
    state.scanImageType = IMAGE_BW1;
    state.inCycle = 1;
    state.remainingScans = 2;
    EXPECT_EQ(FirstChosenEffectPageFor(state), -1);
    EXPECT_EQ(NextPageIndexFor(state, PAGE_SCANPROGRESS), PAGE_WELCOME);
}

TEST(PageOrder, OtherPagesAndIndices)
{
    WizardRunState state = FullRun();
    EXPECT_EQ(NextPageIndexFor(state, PAGE_COLORMAN), PAGE_WELCOME);
    EXPECT_EQ(NextPageIndexFor(state, PAGE_FILESAVE), PAGE_SCANPROGRESS);
    EXPECT_EQ(NextPageIndexFor(state, -1), PAGE_WELCOME);
    EXPECT_EQ(NextPageIndexFor(state, 18), PAGE_WELCOME);
    // The quick page repeats itself while images of a batch remain or the same settings go on.
    EXPECT_EQ(NextPageIndexFor(state, PAGE_QUICK), PAGE_WELCOME);
    state.sameSettingsNext = 1;
    EXPECT_EQ(NextPageIndexFor(state, PAGE_QUICK), PAGE_QUICK);
    // The print page goes straight to the final page in a same-settings cycle.
    state.inCycle = 1;
    EXPECT_EQ(NextPageIndexFor(state, PAGE_PRINT), PAGE_SCANPROGRESS);
    // The last image of a batch in a cycle leaves the effects for the final page, not the raw page.
    state = FullRun();
    state.inCycle = 1;
    state.hasMultipleImages = 1;
    state.remainingScans = 1;
    state.currentExpert = 1;
    EXPECT_EQ(NextEffectPageIndexFor(state, PAGE_DUST), PAGE_SCANPROGRESS);
}

TEST(PageOrder, ButtonMasks)
{
    struct Case
    {
        int index, inCycle, cycleStartPage, uiState, remainingSetting, standalone, scanDone;
        BOOL backExists;
        int expected;
    };
    const Case cases[] = {
        {PAGE_WELCOME, 0, 0, 0, 0, 1, 0, TRUE, 196},
        {PAGE_IMGTYPE, 0, 0, 0, 0, 1, 0, TRUE, 197},
        {PAGE_COLORMAN, 0, 0, 0, 0, 1, 0, TRUE, 201},
        {PAGE_SCANPROGRESS, 0, 0, 0, 0, 1, 0, TRUE, 225},
        {PAGE_SCANPROGRESS, 1, 0, 1, 0, 0, 0, TRUE, 226},
        {PAGE_SCANPROGRESS, 1, 0, 1, 0, 1, 0, TRUE, 225},
        {PAGE_CROP, 1, 0, 0, 0, 1, 0, TRUE, 198},
        {PAGE_CROP, 1, 0, 0, 0, 1, 0, FALSE, 197},
        {PAGE_QUICK, 0, 0, 0, 0, 1, 0, TRUE, 209},
        {PAGE_QUICK, 1, 0, 0, 0, 1, 0, TRUE, 210},
        {PAGE_QUICK, 1, 0, 0, 0, 1, 1, TRUE, 226},
        {PAGE_QUICK, 1, 0, 1, 0, 1, 0, TRUE, 226},
        {PAGE_QUICK, 1, 0, 1, 1, 1, 0, TRUE, 209},
        {PAGE_RAW, 1, 0, 1, 0, 1, 0, TRUE, 198},
        {PAGE_RAW, 1, 0, 0, 0, 1, 0, TRUE, 197},
        // The first page of a further cycle has Back disabled; the welcome page never shows Back.
        {PAGE_BRIGHT, 1, PAGE_BRIGHT, 0, 1, 1, 0, TRUE, 198},
        {PAGE_DUST, 1, PAGE_BRIGHT, 0, 1, 1, 0, TRUE, 197},
        {PAGE_WELCOME, 1, PAGE_WELCOME, 0, 2, 1, 0, TRUE, 196},
    };
    for (const Case& c : cases)
    {
        WizardRunState state = FullRun();
        state.inCycle = c.inCycle;
        state.cycleStartPage = c.cycleStartPage;
        state.uiState = c.uiState;
        state.remainingSetting = c.remainingSetting;
        state.standalone = c.standalone;
        state.scanDone = c.scanDone;
        EXPECT_EQ(ButtonMaskFor(state, c.index, c.backExists), c.expected) << "page " << c.index;
    }
}

TEST(SheetTables, LookupsOutsideTheirTables)
{
    // A page that is not an effect page is slot 6, applied in the second pass; the table has six rows.
    EXPECT_EQ(FindEffectSlotOfPage(PAGE_RESAMPLE), EFFECT_SLOT_NONE);
    EXPECT_EQ(GetEffectPassOfSlot(EFFECT_SLOT_NONE), 1);
    EXPECT_EQ(GetEffectPassOfSlot(7), 0);
    EXPECT_EQ(GetEffectPassOfSlot(-1), 0);
    EXPECT_EQ(GetEffectPassOfSlot(FindEffectSlotOfPage(PAGE_MOIRE)), 1);
    EXPECT_EQ(GetEffectPassOfSlot(FindEffectSlotOfPage(PAGE_REDEYE)), 0);
    EXPECT_EQ(GetEffectIdOfPageIndex(PAGE_RESAMPLE), FX_NONE);
    EXPECT_EQ(GetEffectIdOfPageIndex(PAGE_BKGND), FX_BKGND);
    EXPECT_EQ(GetEffectPageIndexOfSlot(6), -1);
    EXPECT_FALSE(IsEffectApplicableTo(EFFECT_SLOT_NONE, IMGCLASS_RGB));
    EXPECT_FALSE(IsEffectApplicableTo(0, 7));
    EXPECT_FALSE(IsEffectInputClassOf(0, -1));
    EXPECT_TRUE(IsEffectInputClassOf(0, IMGCLASS_RGB48));
    EXPECT_EQ(GetPageInfo(18), nullptr);
    EXPECT_EQ(GetPageInfo(-1), nullptr);
    EXPECT_EQ(GetScanProcessRecord(11), nullptr);
    EXPECT_STREQ(GetScanProcessRecord(3)->defaultExtension, ".jpg");
    // Classes and type codes.
    EXPECT_EQ(GetImageTypeClassOf(IMAGE_PALETTE16), IMGCLASS_PALETTE);
    EXPECT_EQ(GetImageTypeClassOf(IMAGE_GREY16), IMGCLASS_RGB);
    EXPECT_EQ(GetImageTypeCodeOf(2), IMAGE_PALETTED);
    EXPECT_EQ(GetImageTypeCodeOf(6), IMAGE_RGB48);
    EXPECT_EQ(GetImageTypeCodeOf(7), IMAGE_NONE);
    EXPECT_EQ(GetImageTypeCodeOf(-1), IMAGE_NONE);
    // Stored values outside their tables become the defaults.
    EXPECT_EQ(ValidImageType(19), DEFAULT_IMAGE_TYPE);
    EXPECT_EQ(ValidImageType(14), 14);
    EXPECT_EQ(ValidScanProcess(39), DEFAULT_SCAN_PROCESS);
    EXPECT_EQ(ValidOutputColor(-1), DEFAULT_OUTPUT_COLOR);
    EXPECT_EQ(ValidOutputColor(5), 5);
}
} // namespace

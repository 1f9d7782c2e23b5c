// The toolbars as data: the catalogue the toolbar library builds items from, the property-bar modes with
// their groups in the item list, and the choices the lists compute without a window.
#include "core/appcombos.h"
#include "core/appcombos_quick.h"
#include "core/appctrls.h"
#include "core/appctrls_buttons.h"
#include "core/appctrls_edit.h"
#include "core/appctrls_labels.h"
#include "core/tbspin.h"
#include "core/toolbars.h"
#include "foundation/papertyp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace
{
// Compares the toolbar tables with literal copies, so that a moved, dropped or altered row fails a
// test. Catalogue rows are matched by position, and each row's factory is called to see which
// class it makes. The mode groups are joined into one list and compared with the item list as a
// whole. The remaining tests call the functions behind the on/off, paper and colour lists
// directly. Commands appear as plain numbers, so a renumbered constant is noticed too.
struct CatalogueRow
{
    UINT id;
    // std::type_index, because std::type_info itself cannot be copied into a vector.
    std::type_index type;
    UINT flag;
    // Expected nSubIndex. It does not identify a row: commands 57287 and 57244 both have cell 3
    // with flag 0.
    UINT cell;
};

// The order is part of what is checked, so a row added to the catalogue needs its copy at the same
// position here.
const std::vector<CatalogueRow> kCatalogue = {
    {0, typeid(WHalvoToolBarSpacer), 0, 0},
    {57273, typeid(WScanToolBarTextButton), 0, 0},
    {57277, typeid(WCropAutoCheck), 0, 1},
    {57275, typeid(WDeskewAutoCheck), 0, 2},
    {57287, typeid(WHalvoToolBarButton), 0, 3},
    {57288, typeid(WHalvoToolBarButton), 0, 4},
    {57289, typeid(WHalvoToolBarButton), 1, 0},
    {57328, typeid(WScanToolBarTextButton), 0, 4},
    {57283, typeid(WBrightnessSliderCtrl), 0, 0},
    {57284, typeid(WContrastSliderCtrl), 0, 0},
    {57285, typeid(WBCIIntensitySliderCtrl), 0, 0},
    {57286, typeid(WSharpnessSliderCtrl), 0, 0},
    {57303, typeid(WRadiusSliderCtrl), 0, 0},
    {57304, typeid(WDustLevelSliderCtrl), 0, 0},
    {57290, typeid(WScanProgressCtrl), 0, 0},
    {57293, typeid(WBCIStaticCtrl), 0, 0},
    {57297, typeid(WNoiseStaticCtrl), 0, 0},
    {57294, typeid(WDustStaticCtrl), 0, 0},
    {57295, typeid(WMoireStaticCtrl), 0, 0},
    {57296, typeid(WBkgndStaticCtrl), 0, 0},
    {57292, typeid(WRedeyeStaticCtrl), 0, 0},
    {57229, typeid(WFileDestTextCtrl), 0, 0},
    {57305, typeid(WBCIOnOffAutoComboCtrl), 0, 0},
    {57307, typeid(WNoiseOnOffAutoComboCtrl), 0, 0},
    {57306, typeid(WDustOnOffAutoComboCtrl), 0, 0},
    {57308, typeid(WMoireOnOffAutoComboCtrl), 0, 0},
    {57310, typeid(WBkgndOnOffAutoComboCtrl), 0, 0},
    {57311, typeid(WBrightnessSpinCtrl), 0, 0},
    {57312, typeid(WContrastSpinCtrl), 0, 0},
    {57313, typeid(WBCIIntensitySpinCtrl), 0, 0},
    {57314, typeid(WSharpnessSpinCtrl), 0, 0},
    {57333, typeid(WOutputResSpinCtrl), 0, 0},
    {57315, typeid(WNoiseIntensitySliderCtrl), 0, 0},
    {57316, typeid(WNoiseLevelSliderCtrl), 0, 0},
    {57317, typeid(WMoireLevelSliderCtrl), 0, 0},
    {57319, typeid(WBkgndLevelSliderCtrl), 0, 0},
    {57318, typeid(WBkgndMethodComboCtrl), 0, 0},
    {57321, typeid(WImageSourceComboCtrl), 0, 0},
    {57323, typeid(WPaperSizeComboCtrl), 0, 0},
    {57325, typeid(WImageDestComboCtrl), 0, 0},
    {57330, typeid(WColorDepthComboCtrl), 0, 0},
    {57327, typeid(WDestEditCtrl), 0, 0},
    {57272, typeid(WHalvoToolBarButton), 0, 6},
    {57244, typeid(WHalvoToolBarButton), 0, 3},
    {57245, typeid(WHalvoToolBarButton), 0, 4},
    {57248, typeid(WRedEyeCtrl), 0, 5},
    {57336, typeid(WRedEyePlusButton), 1, 1},
    {57337, typeid(WRedEyeMinusButton), 1, 2},
    {57338, typeid(WRedEyeDropperButton), 1, 3},
};

struct ModeGroup
{
    int mode;
    // Commands from left to right, with 0 for a spacer. The -1 between groups is left out here and
    // added by the test.
    std::vector<int> items;
};

// Kept in the order of PropertyBarModes, which also fixes the order of the groups in the item
// list.
const std::vector<ModeGroup> kModes = {
    {57274, {57287, 57288}},
    {57276, {57277, 57275}},
    {57278, {57287, 57288, 57306, 0, 57303, 0, 57304}},
    {57281, {57287, 57288, 57308, 0, 57317}},
    {57279, {57287, 57288, 57305, 0, 57311, 0, 57312, 0, 57313, 0, 57314}},
    {57280, {57287, 57288, 57310, 57318, 0, 57319}},
    {57282, {57287, 57288, 57307, 0, 57315, 0, 57316}},
    {57291, {57289, 57293, 57290}},
    {57298, {57289, 57297, 57290}},
    {57301, {57289, 57294, 57290}},
    {57299, {57289, 57295, 57290}},
    {57300, {57289, 57296, 57290}},
    {57302, {57289, 57292, 57290}},
    {57320, {57287, 57288, 57321}},
    {57322, {57287, 57288, 57323}},
    {57324, {57287, 57288, 57325}},
    {57326, {57287, 57288, 57327, 57328}},
    {57329, {57287, 57288, 57330}},
    {57331, {57287, 57288, 57333}},
    {57334, {57287, 57288}},
    {18086, {57272, 57244, 57245}},
    {18085, {57272, 57244, 57245, 57248, 57336, 57337, 57338}},
    {18089, {57273, 57277, 57275}},
    {57230, {57287, 57288, 57229}},
    {57228, {57287, 57288, 57229, 57328}},
};
} // namespace

TEST(ToolBarCatalogue, RowsInOrderEachMakingItsItem)
{
    // Fatal, because the loop indexes both tables with the same counter and must not run past the
    // shorter one.
    ASSERT_EQ(kCatalogue.size(), static_cast<size_t>(TOOLBAR_CATALOGUE_ROWS));
    for (int i = 0; i < TOOLBAR_CATALOGUE_ROWS; ++i)
    {
        const THalvoToolBarItemDef& row = ToolBarItemTable[i];
        const CatalogueRow& expected = kCatalogue[i];
        SCOPED_TRACE(::testing::Message() << "row " << i << ", command " << expected.id);
        EXPECT_EQ(row.nID, expected.id);
        EXPECT_EQ(row.nReserved1, 0u);
        EXPECT_EQ(row.nReserved2, 0u);
        EXPECT_EQ(row.nFlags, expected.flag);
        EXPECT_EQ(row.nSubIndex, expected.cell);
        ASSERT_TRUE(row.pfnCreate);
        // The factory's caller owns the new item; the unique_ptr deletes it even when an assertion
        // leaves the loop early.
        std::unique_ptr<WHalvoToolBarItem> item(row.pfnCreate());
        ASSERT_TRUE(item);
        // typeid is applied to the object, not the pointer, and so gives the class actually made.
        EXPECT_EQ(std::type_index(typeid(*item)), expected.type);
    }
    // The answer is the address of the row in the table, here the last of 49. Command 57335 falls
    // in a gap between 57333 and 57336 and has no row.
    EXPECT_EQ(FindToolBarItem(57338), &ToolBarItemTable[48]);
    EXPECT_EQ(FindToolBarItem(57335), nullptr);
}

TEST(ToolBarModes, TwentyFiveGroupsFillTheItemListInModeOrder)
{
    ASSERT_EQ(kModes.size(), static_cast<size_t>(PROPERTY_BAR_MODE_COUNT));
    std::vector<int> expected;
    for (size_t i = 0; i < kModes.size(); ++i)
    {
        EXPECT_EQ(PropertyBarModes[i], kModes[i].mode) << "mode " << i;
        // The separator stands between groups, with none before the first or after the last: 99
        // entries in 25 groups and 24 separators make 123.
        if (i > 0)
            expected.push_back(-1);
        expected.insert(expected.end(), kModes[i].items.begin(), kModes[i].items.end());
    }
    ASSERT_EQ(expected.size(), static_cast<size_t>(TOOLBAR_ITEM_LIST_LENGTH));
    EXPECT_EQ(std::vector<int>(ToolBarItemList.begin(), ToolBarItemList.end()), expected);

    // Every listed item can be made, and the four brightness sliders are made for no mode.
    for (int id : ToolBarItemList)
    {
        // Spacers (0) and separators (-1) name no command and pass without a lookup.
        EXPECT_TRUE(id <= 0 || FindToolBarItem(static_cast<UINT>(id))) << id;
    }
    // These sliders do have catalogue rows; what is checked is that no group uses them.
    for (int slider : {57283, 57284, 57285, 57286})
    {
        for (int id : ToolBarItemList)
            EXPECT_NE(id, slider);
    }
    EXPECT_EQ(FindPropertyBarGroup(57326)->count, 4);
    // 57287 is an item in many groups but not a mode, so the search must not match it.
    EXPECT_EQ(FindPropertyBarGroup(57287), nullptr);
}

TEST(PropertyBarChoices, OnOffAutomaticEntryFollowsTheSwitchThenTheFlag)
{
    // All four combinations: with the switch off the flag makes no difference, and with it on the
    // flag picks between On and Automatic.
    EXPECT_EQ(ShownChoice(FALSE, FALSE), CHOICE_OFF);
    EXPECT_EQ(ShownChoice(FALSE, TRUE), CHOICE_OFF);
    EXPECT_EQ(ShownChoice(TRUE, FALSE), CHOICE_ON);
    EXPECT_EQ(ShownChoice(TRUE, TRUE), CHOICE_AUTOMATIC);
}

TEST(PropertyBarChoices, PapersThatFitTheBed)
{
    PaperType first{};
    ASSERT_TRUE(PaperGetType(0, &first));
    // Without a bed size only the first row can be listed, and only when it has no size of its own.
    const std::vector<int> none = ListPapersForBed(FALSE, 8.5, 14);
    // The expectation is worked out from the first row itself, so it holds whether or not that row
    // has a size.
    EXPECT_EQ(none, first.width == 0 && first.height == 0 ? std::vector<int>{0} : std::vector<int>{});

    // A bed of exactly a paper's size takes that paper, although its sides in inches are not round.
    for (int index = 1; index < PAPER_COUNT; ++index)
    {
        PaperType paper{};
        ASSERT_TRUE(PaperGetType(index, &paper));
        // A row without a size has no bed that matches it exactly.
        if (paper.width == 0 || paper.height == 0)
            continue;
        // By this factor 254000 table units make one inch, so a side of 2100000 units is 8.2677
        // and rounds to 8.27.
        const double width = paper.width * 3.937007874015748e-6;
        const double height = paper.height * 3.937007874015748e-6;
        // Bed and paper must be rounded alike. A side of 11.6929 gives a bed of 11.69, and
        // comparing that with the unrounded side would turn away the very paper the bed was made
        // from.
        const std::vector<int> listed = ListPapersForBed(TRUE, RoundToHundredths(width), RoundToHundredths(height));
        EXPECT_NE(std::find(listed.begin(), listed.end(), index), listed.end()) << paper.name;
        for (int other : listed)
        {
            PaperType shown{};
            PaperGetType(other, &shown);
            // Width is held against width and height against height: a paper that would fit only
            // when turned must not be listed.
            EXPECT_LE(RoundToHundredths(shown.width * 3.937007874015748e-6), RoundToHundredths(width)) << shown.name;
            EXPECT_LE(RoundToHundredths(shown.height * 3.937007874015748e-6), RoundToHundredths(height)) << shown.name;
        }
    }
    EXPECT_DOUBLE_EQ(RoundToHundredths(11.6929), 11.69);
    // A tie goes away from zero, -12.5 hundredths to -13. The value -0.125 is exact in binary, so
    // this is a true tie.
    EXPECT_DOUBLE_EQ(RoundToHundredths(-0.125), -0.13);
}

TEST(PropertyBarChoices, ColoursOfferedByBothDestinationAndOriginal)
{
    // Black-and-white text (type 0) to a fax: black and white or grey; a colour photo (7) to the web:
    // everything but 32-bit colour; nothing for an unknown destination.
    EXPECT_EQ(ListOutputColors(SCANPROCESS_FAX, 0), (std::vector<int>{0, 1}));
    EXPECT_EQ(ListOutputColors(SCANPROCESS_WEB, 7), (std::vector<int>{1, 2, 3, 4}));
    // Same original as above, other destination: 1 and 2 drop out and 5 comes in, so the
    // differences stem from the destination.
    EXPECT_EQ(ListOutputColors(SCANPROCESS_PRINT_COLOR, 7), (std::vector<int>{3, 4, 5}));
    // An unknown destination gives an empty list, not a default colour.
    EXPECT_TRUE(ListOutputColors(11, 7).empty());
}

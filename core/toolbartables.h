// The wizard's toolbars as data: the property-bar modes with the items each shows, and the item list
// that both default toolbars are built from. The catalogue that binds each command to its item class is
// in core/toolbars.h; these tables need no window and no toolbar library.
#pragma once

#include "resources/resource.h"

#include <array>

constexpr int PROPERTY_BAR_MODE_COUNT = 25;
constexpr int TOOLBAR_ITEM_LIST_LENGTH = 123;
constexpr int TOOLBAR_ITEM_SPACER = 0;      // an empty gap between two items
constexpr int TOOLBAR_GROUP_SEPARATOR = -1; // ends one mode's group in the item list
constexpr int MAX_GROUP_ITEMS = 11;

// The two default toolbars: the preview frame's property bar (crop and quick pages) and the bar of the
// effect pages' before-and-after pane.
constexpr int TOOLBAR_PREVIEW = 1;
constexpr int TOOLBAR_EFFECT_PREVIEW = 2;

// One property-bar mode and the items it shows, left to right; TOOLBAR_ITEM_SPACER is a gap.
struct PropertyBarGroup
{
    int mode;
    int count;
    int items[MAX_GROUP_ITEMS];
};

inline constexpr PropertyBarGroup PropertyBarGroups[PROPERTY_BAR_MODE_COUNT] = {
    {ID_TOOL_NONE, 2, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE}},
    {ID_TOOL_AUTO_CHECKS, 2, {ID_TB_CROP_AUTO, ID_TB_DESKEW_AUTO}},
    {ID_TOOL_DUST,
     7,
     {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_DUST_ONOFF, TOOLBAR_ITEM_SPACER, ID_TB_DUST_RADIUS_SLIDER,
      TOOLBAR_ITEM_SPACER, ID_TB_DUST_LEVEL_SLIDER}},
    {ID_TOOL_MOIRE,
     5,
     {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_MOIRE_ONOFF, TOOLBAR_ITEM_SPACER, ID_TB_MOIRE_LEVEL_SLIDER}},
    {ID_TOOL_BCI,
     11,
     {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_BCI_ONOFF, TOOLBAR_ITEM_SPACER, ID_TB_BRIGHTNESS_SPIN,
      TOOLBAR_ITEM_SPACER, ID_TB_CONTRAST_SPIN, TOOLBAR_ITEM_SPACER, ID_TB_INTENSITY_SPIN, TOOLBAR_ITEM_SPACER,
      ID_TB_SHARPNESS_SPIN}},
    {ID_TOOL_BKGND,
     6,
     {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_BKGND_ONOFF, ID_TB_BKGND_METHOD, TOOLBAR_ITEM_SPACER,
      ID_TB_BKGND_LEVEL_SLIDER}},
    {ID_TOOL_NOISE,
     7,
     {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_NOISE_ONOFF, TOOLBAR_ITEM_SPACER, ID_TB_NOISE_INTENSITY_SLIDER,
      TOOLBAR_ITEM_SPACER, ID_TB_NOISE_LEVEL_SLIDER}},
    {ID_TOOL_BCI_RUNNING, 3, {ID_TB_BUSY, ID_TB_BCI_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_NOISE_RUNNING, 3, {ID_TB_BUSY, ID_TB_NOISE_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_DUST_RUNNING, 3, {ID_TB_BUSY, ID_TB_DUST_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_MOIRE_RUNNING, 3, {ID_TB_BUSY, ID_TB_MOIRE_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_BKGND_RUNNING, 3, {ID_TB_BUSY, ID_TB_BKGND_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_REDEYE_RUNNING, 3, {ID_TB_BUSY, ID_TB_REDEYE_LABEL, ID_TB_PROGRESS}},
    {ID_TOOL_IMAGE_TYPE, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_IMAGE_TYPE}},
    {ID_TOOL_PAPER, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_PAPER_SIZE}},
    {ID_TOOL_SCAN_PROCESS, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_IMAGE_DEST}},
    {ID_TOOL_FILE_NAME, 4, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_DEST_EDIT, ID_TB_CHANGE_DEST}},
    {ID_TOOL_OUTPUT_COLOR, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_COLOR_DEPTH}},
    {ID_TOOL_RESOLUTION, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_OUTPUT_RES_SPIN}},
    {ID_TOOL_COLOR_PROFILE, 2, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE}},
    {ID_TOOL_EFFECT_PANE, 3, {ID_TB_NAVIGATOR, ID_TB_EFFECT_ON, ID_TB_EFFECT_OFF}},
    {ID_TOOL_REDEYE_PANE,
     7,
     {ID_TB_NAVIGATOR, ID_TB_EFFECT_ON, ID_TB_EFFECT_OFF, ID_TB_REDEYE, ID_TB_REDEYE_PLUS, ID_TB_REDEYE_MINUS,
      ID_TB_REDEYE_DROPPER}},
    {ID_TOOL_CROP_PAGE, 3, {ID_TB_PRESCAN, ID_TB_CROP_AUTO, ID_TB_DESKEW_AUTO}},
    {ID_TOOL_HOST_DESTINATION, 3, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_DEST_TEXT}},
    {ID_TOOL_PRINTER, 4, {ID_TB_EFFECTS_SHOW, ID_TB_EFFECTS_HIDE, ID_TB_DEST_TEXT, ID_TB_CHANGE_DEST}},
};

// The mode ids in the order the toolbar manager is given them.
inline constexpr std::array<int, PROPERTY_BAR_MODE_COUNT> PropertyBarModes = [] {
    std::array<int, PROPERTY_BAR_MODE_COUNT> modes{};
    for (int i = 0; i < PROPERTY_BAR_MODE_COUNT; ++i)
        modes[i] = PropertyBarGroups[i].mode;
    return modes;
}();

// The groups one after another, each but the last closed by TOOLBAR_GROUP_SEPARATOR.
inline constexpr std::array<int, TOOLBAR_ITEM_LIST_LENGTH> ToolBarItemList = [] {
    std::array<int, TOOLBAR_ITEM_LIST_LENGTH> list{};
    int n = 0;
    for (int i = 0; i < PROPERTY_BAR_MODE_COUNT; ++i)
    {
        if (i > 0)
            list[n++] = TOOLBAR_GROUP_SEPARATOR;
        for (int k = 0; k < PropertyBarGroups[i].count; ++k)
            list[n++] = PropertyBarGroups[i].items[k];
    }
    return list;
}();

// The groups and their separators fill the list exactly.
static_assert([] {
    int total = PROPERTY_BAR_MODE_COUNT - 1;
    for (const PropertyBarGroup& group : PropertyBarGroups)
        total += group.count;
    return total;
}() == TOOLBAR_ITEM_LIST_LENGTH);

// The group of a mode, or null for an id that is no mode.
constexpr const PropertyBarGroup* FindPropertyBarGroup(int mode)
{
    for (const PropertyBarGroup& group : PropertyBarGroups)
        if (group.mode == mode)
            return &group;
    return nullptr;
}

// The item catalogue and the toolbar manager's current tool.
#include "core/toolbars.h"

#include "core/appcombos.h"
#include "core/appcombos_quick.h"
#include "core/appctrls.h"
#include "core/appctrls_buttons.h"
#include "core/appctrls_edit.h"
#include "core/appctrls_labels.h"
#include "core/tbspin.h"

namespace
{
constexpr UINT kNoFlag = 0;
constexpr UINT kTextFlag = HTBI_TEXT;

constexpr THalvoToolBarItemDef Row(UINT id, PFN_CREATE_HALVO_ITEM create, UINT flag = kNoFlag, UINT cell = 0)
{
    return THalvoToolBarItemDef{id, 0, create, flag, cell, 0};
}
template <class T>
constexpr THalvoToolBarItemDef Item(UINT id, UINT flag = kNoFlag, UINT cell = 0)
{
    return Row(id, &HlvCreateItem<T>, flag, cell);
}
constexpr THalvoToolBarItemDef Button(UINT id, UINT flag, UINT cell)
{
    return Row(id, &HlvCreateButtonItem, flag, cell);
}
} // namespace

const THalvoToolBarItemDef ToolBarItemTable[TOOLBAR_CATALOGUE_ROWS] = {
    Row(TOOLBAR_ITEM_SPACER, &HlvCreateSpacerItem),
    Item<WScanToolBarTextButton>(ID_TB_PRESCAN),
    Item<WCropAutoCheck>(ID_TB_CROP_AUTO, kNoFlag, 1),
    Item<WDeskewAutoCheck>(ID_TB_DESKEW_AUTO, kNoFlag, 2),
    Button(ID_TB_EFFECTS_SHOW, kNoFlag, 3),
    Button(ID_TB_EFFECTS_HIDE, kNoFlag, 4),
    Button(ID_TB_BUSY, kTextFlag, 0),
    Item<WScanToolBarTextButton>(ID_TB_CHANGE_DEST, kNoFlag, 4),
    Item<WBrightnessSliderCtrl>(ID_TB_BRIGHTNESS_SLIDER),
    Item<WContrastSliderCtrl>(ID_TB_CONTRAST_SLIDER),
    Item<WBCIIntensitySliderCtrl>(ID_TB_INTENSITY_SLIDER),
    Item<WSharpnessSliderCtrl>(ID_TB_SHARPNESS_SLIDER),
    Item<WRadiusSliderCtrl>(ID_TB_DUST_RADIUS_SLIDER),
    Item<WDustLevelSliderCtrl>(ID_TB_DUST_LEVEL_SLIDER),
    Item<WScanProgressCtrl>(ID_TB_PROGRESS),
    Item<WBCIStaticCtrl>(ID_TB_BCI_LABEL),
    Item<WNoiseStaticCtrl>(ID_TB_NOISE_LABEL),
    Item<WDustStaticCtrl>(ID_TB_DUST_LABEL),
    Item<WMoireStaticCtrl>(ID_TB_MOIRE_LABEL),
    Item<WBkgndStaticCtrl>(ID_TB_BKGND_LABEL),
    Item<WRedeyeStaticCtrl>(ID_TB_REDEYE_LABEL),
    Item<WFileDestTextCtrl>(ID_TB_DEST_TEXT),
    Item<WBCIOnOffAutoComboCtrl>(ID_TB_BCI_ONOFF),
    Item<WNoiseOnOffAutoComboCtrl>(ID_TB_NOISE_ONOFF),
    Item<WDustOnOffAutoComboCtrl>(ID_TB_DUST_ONOFF),
    Item<WMoireOnOffAutoComboCtrl>(ID_TB_MOIRE_ONOFF),
    Item<WBkgndOnOffAutoComboCtrl>(ID_TB_BKGND_ONOFF),
    Item<WBrightnessSpinCtrl>(ID_TB_BRIGHTNESS_SPIN),
    Item<WContrastSpinCtrl>(ID_TB_CONTRAST_SPIN),
    Item<WBCIIntensitySpinCtrl>(ID_TB_INTENSITY_SPIN),
    Item<WSharpnessSpinCtrl>(ID_TB_SHARPNESS_SPIN),
    Item<WOutputResSpinCtrl>(ID_TB_OUTPUT_RES_SPIN),
    Item<WNoiseIntensitySliderCtrl>(ID_TB_NOISE_INTENSITY_SLIDER),
    Item<WNoiseLevelSliderCtrl>(ID_TB_NOISE_LEVEL_SLIDER),
    Item<WMoireLevelSliderCtrl>(ID_TB_MOIRE_LEVEL_SLIDER),
    Item<WBkgndLevelSliderCtrl>(ID_TB_BKGND_LEVEL_SLIDER),
    Item<WBkgndMethodComboCtrl>(ID_TB_BKGND_METHOD),
    Item<WImageSourceComboCtrl>(ID_TB_IMAGE_TYPE),
    Item<WPaperSizeComboCtrl>(ID_TB_PAPER_SIZE),
    Item<WImageDestComboCtrl>(ID_TB_IMAGE_DEST),
    Item<WColorDepthComboCtrl>(ID_TB_COLOR_DEPTH),
    Item<WDestEditCtrl>(ID_TB_DEST_EDIT),
    Button(ID_TB_NAVIGATOR, kNoFlag, 6),
    Button(ID_TB_EFFECT_ON, kNoFlag, 3),
    Button(ID_TB_EFFECT_OFF, kNoFlag, 4),
    Item<WRedEyeCtrl>(ID_TB_REDEYE, kNoFlag, 5),
    Item<WRedEyePlusButton>(ID_TB_REDEYE_PLUS, kTextFlag, 1),
    Item<WRedEyeMinusButton>(ID_TB_REDEYE_MINUS, kTextFlag, 2),
    Item<WRedEyeDropperButton>(ID_TB_REDEYE_DROPPER, kTextFlag, 3),
};

const THalvoToolBarItemDef* FindToolBarItem(UINT commandId)
{
    for (const THalvoToolBarItemDef& row : ToolBarItemTable)
        if (row.nID == commandId)
            return &row;
    return nullptr;
}

void WScanToolBarMgr::SetCurrentTool(int tool)
{
    m_CurrentTool = tool;
    if (m_pFrame && ::IsWindow(m_pFrame->GetSafeHwnd()))
        WHalvoToolBar::ForceUpdate(0, m_pFrame);
}

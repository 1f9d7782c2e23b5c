// The property bar's drop-down lists. The base fills and re-selects its list from the controller
// whenever the bar is brought up to date and hands a chosen entry to OnSelected. The on/off/automatic
// lists switch a correction of the sheet and keep its automatic flag in the controller; the background
// method list writes the controller; the quick page's lists (core/appcombos_quick.h) go through the
// page's summary list.
#pragma once

#include "core/qvxscan.h"
#include "pages/sheettables.h"

#include <hlvui/hlvui.h>

// A string of the resource library ("ResId = <id>" when it is missing).
CString ItemText(UINT id);

class WScanComboCtrl : public WHalvoToolBarCombo
{
public:
    WScanComboCtrl(CSize horizontal, CSize vertical);

    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    void UpdateItem() override;
    BOOL OnCBNSelChange() override;
    // Rebuilds or re-selects the list from the controller; only called while the window exists.
    virtual void Refresh() {}
    virtual void OnSelected(const CString& text, int index);

protected:
    // The shown entry's text, empty without a selection.
    CString SelectedText();
    // Selects the entry whose item data is value; FALSE when there is none.
    BOOL SelectData(int value);
    // The selected entry's item data, -1 without a selection.
    int SelectedData();
    // Fills the list with these strings (item data: their position) and selects the one with text
    // wanted, the first when none has it; does nothing when wanted is shown already.
    void ShowStrings(const UINT* ids, int count, const CString& wanted);
};

// One correction's switch: the effect page it switches and the controller's automatic flag for it.
struct OnOffAutoEffect
{
    int pageIndex;
    int CScanController::*autoFlag;
};

// The entries of an on/off/automatic list, in list order.
enum OnOffAutoChoice : int
{
    CHOICE_ON = 0,
    CHOICE_OFF = 1,
    CHOICE_AUTOMATIC = 2,
};
// The entry a correction shows: off when it is off, else automatic or on by its flag.
constexpr OnOffAutoChoice ShownChoice(BOOL effectOn, BOOL automatic)
{
    return !effectOn ? CHOICE_OFF : automatic ? CHOICE_AUTOMATIC : CHOICE_ON;
}

class WOnOffAutoComboCtrl : public WScanComboCtrl
{
public:
    explicit WOnOffAutoComboCtrl(const OnOffAutoEffect& effect);
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
    virtual int GetAuto();
    virtual void SetAuto(int flag);

protected:
    int m_PageIndex;

private:
    const OnOffAutoEffect& m_Effect;
};

inline constexpr OnOffAutoEffect BciSwitch{PAGE_BRIGHT, &CScanController::m_BciAuto};
inline constexpr OnOffAutoEffect NoiseSwitch{PAGE_NOISE, &CScanController::m_NoiseAuto};
inline constexpr OnOffAutoEffect DustSwitch{PAGE_DUST, &CScanController::m_DustAuto};
inline constexpr OnOffAutoEffect MoireSwitch{PAGE_MOIRE, &CScanController::m_MoireAuto};
inline constexpr OnOffAutoEffect BkgndSwitch{PAGE_BKGND, &CScanController::m_AutoBackground};

#define QVX_ONOFFAUTO(name, effect)                                                                                    \
    class name final : public WOnOffAutoComboCtrl                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        name() : WOnOffAutoComboCtrl(effect) {}                                                                        \
    };
QVX_ONOFFAUTO(WBCIOnOffAutoComboCtrl, BciSwitch)
QVX_ONOFFAUTO(WNoiseOnOffAutoComboCtrl, NoiseSwitch)
QVX_ONOFFAUTO(WDustOnOffAutoComboCtrl, DustSwitch)
QVX_ONOFFAUTO(WMoireOnOffAutoComboCtrl, MoireSwitch)
QVX_ONOFFAUTO(WBkgndOnOffAutoComboCtrl, BkgndSwitch)
#undef QVX_ONOFFAUTO

// How the background is removed: for text recognition (m_OcrMode 1) or for viewing (0).
class WBkgndMethodComboCtrl final : public WScanComboCtrl
{
public:
    WBkgndMethodComboCtrl();
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
};

// The property bar's buttons with behaviour of their own: the two text buttons of the preview frame
// (new preview, change destination), the automatic crop and straightening checks, and the red-eye
// pane's four checks, which toggle a red-eye setting of the controller.
#pragma once

#include "core/qvxscan.h"
#include "resources/resource.h"

#include <hlvui/hlvui.h>

// A push button that shows a text instead of a glyph. The preview frame handles its command.
class WScanToolBarTextButton final : public WHalvoToolBarButton
{
public:
    void InitItem() override;
    void UpdateItem() override {}
    void ShowCustomizeText(BOOL) override {}
    // The text a button with this command shows, and its glyph cell: the change-destination button
    // shares its catalogue cell with the hide-corrections button, so it has a picture of its own.
    static UINT TextId(UINT commandId);
    static int GlyphCell(UINT commandId, int catalogueCell);
};

// The automatic crop and straightening switches; the preview frame handles their commands and states.
class WScanAutoCheck : public WHalvoToolBarAutoCheck
{
public:
    explicit WScanAutoCheck(BOOL checkedAtStart) : m_bCheckedAtStart(checkedAtStart) {}
    void InitItem() override;
    void ShowCustomizeText(BOOL) override {}

private:
    BOOL m_bCheckedAtStart;
};

class WCropAutoCheck final : public WScanAutoCheck
{
public:
    WCropAutoCheck() : WScanAutoCheck(TRUE) {}
};
class WDeskewAutoCheck final : public WScanAutoCheck
{
public:
    WDeskewAutoCheck() : WScanAutoCheck(FALSE) {}
};

// One red-eye switch: the controller field it toggles, whether it shows checked while the field is set
// (plus) or while it is clear (minus), and its glyph cell. Plus, minus and the dropper share their
// catalogue cells with the preview frame's buttons, so they draw pictures of their own.
struct RedEyeSwitch
{
    int CScanController::*field;
    BOOL checkedWhenSet;
    int glyphCell;
};

class WRedEyeCheck : public WHalvoToolBarAutoCheck
{
public:
    explicit WRedEyeCheck(const RedEyeSwitch& which) : m_Switch(which) {}
    void InitItem() override;
    void UpdateItem() override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;
    BOOL IsShownChecked() const;

private:
    void Toggle();
    const RedEyeSwitch& m_Switch;
};

inline constexpr RedEyeSwitch RedEyeOnSwitch{&CScanController::m_RedEyeOn, TRUE, 5};
inline constexpr RedEyeSwitch RedEyeAddSwitch{&CScanController::m_RedEyeAddToMask, TRUE, 7};
inline constexpr RedEyeSwitch RedEyeRemoveSwitch{&CScanController::m_RedEyeAddToMask, FALSE, 8};
inline constexpr RedEyeSwitch RedEyeDropperSwitch{&CScanController::m_RedEyeDropper, TRUE, 9};

class WRedEyeCtrl final : public WRedEyeCheck
{
public:
    WRedEyeCtrl() : WRedEyeCheck(RedEyeOnSwitch) {}
};
class WRedEyePlusButton final : public WRedEyeCheck
{
public:
    WRedEyePlusButton() : WRedEyeCheck(RedEyeAddSwitch) {}
};
class WRedEyeMinusButton final : public WRedEyeCheck
{
public:
    WRedEyeMinusButton() : WRedEyeCheck(RedEyeRemoveSwitch) {}
};
class WRedEyeDropperButton final : public WRedEyeCheck
{
public:
    WRedEyeDropperButton() : WRedEyeCheck(RedEyeDropperSwitch) {}
};

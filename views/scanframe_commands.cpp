// CScanFrame: the preview commands of the toolbar and the property bars, and when they are enabled.
#include "core/qvxscan.h"
#include "pages/croppg.h"
#include "pages/expert.h"
#include "pages/quickpg.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "resources/resource.h"
#include "views/imgview.h"
#include "views/scanframe.h"
#include "views/scanview.h"

namespace
{
// The property-bar tools under which the quick page's effects can be shown in its preview.
bool IsEffectTool(int tool)
{
    // The range test relies on the resource ids from ID_TOOL_DUST to ID_TOOL_NOISE belonging to
    // effect tools. A new id placed between them would count as one too.
    return tool == ID_TOOL_AUTO_CHECKS || (tool >= ID_TOOL_DUST && tool <= ID_TOOL_NOISE);
}

// False when there is no controller, no current record or no image in it, so callers need no null
// checks of their own.
bool CurrentRecordHasImage()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    return record && record->GetImage();
}

// Sets the current tool again, so that the bars show the items of the changed state.
void RefreshCurrentTool()
{
    CScanController* controller = CScanController::Get();
    if (controller)
        controller->SetCurrentTool(controller->GetCurrentTool());
}
} // namespace

// Commands pair with update handlers here. MFC can disable an item for which it finds no handler,
// so the bar items that have no command entry in this map are routed to OnUpdateAlwaysEnabled to
// stay usable. A new bar item needs its own update entry for the same reason.
BEGIN_MESSAGE_MAP(CScanFrame, WHalvoMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_TB_PRESCAN, OnPrescan)
    ON_COMMAND(ID_TB_CROP_AUTO, OnToggleCropTracker)
    ON_COMMAND(ID_TB_DESKEW_AUTO, OnToggleDeskewAxis)
    ON_COMMAND(ID_TB_EFFECTS_SHOW, OnShowEffects)
    ON_COMMAND(ID_TB_EFFECTS_HIDE, OnHideEffects)
    ON_COMMAND(ID_TB_CHANGE_DEST, OnChangeDestination)
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_DESTROY()
    ON_UPDATE_COMMAND_UI(ID_TB_CROP_AUTO, OnUpdateCropTools)
    ON_UPDATE_COMMAND_UI(ID_TB_DESKEW_AUTO, OnUpdateCropTools)
    ON_UPDATE_COMMAND_UI(ID_TB_BRIGHTNESS_SPIN, OnUpdateBciTools)
    ON_UPDATE_COMMAND_UI(ID_TB_CONTRAST_SPIN, OnUpdateBciTools)
    ON_UPDATE_COMMAND_UI(ID_TB_INTENSITY_SPIN, OnUpdateBciTools)
    ON_UPDATE_COMMAND_UI(ID_TB_SHARPNESS_SPIN, OnUpdateBciTools)
    ON_UPDATE_COMMAND_UI(ID_TB_NOISE_INTENSITY_SLIDER, OnUpdateNoiseTools)
    ON_UPDATE_COMMAND_UI(ID_TB_NOISE_LEVEL_SLIDER, OnUpdateNoiseTools)
    ON_UPDATE_COMMAND_UI(ID_TB_DUST_RADIUS_SLIDER, OnUpdateDustTools)
    ON_UPDATE_COMMAND_UI(ID_TB_DUST_LEVEL_SLIDER, OnUpdateDustTools)
    ON_UPDATE_COMMAND_UI(ID_TB_MOIRE_LEVEL_SLIDER, OnUpdateMoireTools)
    ON_UPDATE_COMMAND_UI(ID_TB_BKGND_METHOD, OnUpdateBkgndTools)
    ON_UPDATE_COMMAND_UI(ID_TB_BKGND_LEVEL_SLIDER, OnUpdateBkgndTools)
    ON_UPDATE_COMMAND_UI(ID_TB_EFFECTS_SHOW, OnUpdateShowEffects)
    ON_UPDATE_COMMAND_UI(ID_TB_EFFECTS_HIDE, OnUpdateHideEffects)
    ON_UPDATE_COMMAND_UI(ID_TB_BRIGHTNESS_SLIDER, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_CONTRAST_SLIDER, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_INTENSITY_SLIDER, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_SHARPNESS_SLIDER, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_PRESCAN, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_CHANGE_DEST, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_BCI_ONOFF, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_NOISE_ONOFF, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_DUST_ONOFF, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_MOIRE_ONOFF, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_BKGND_ONOFF, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_OUTPUT_RES_SPIN, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_IMAGE_TYPE, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_PAPER_SIZE, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_IMAGE_DEST, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_COLOR_DEPTH, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_COLOR_PROFILE, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_DEST_EDIT, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_BCI_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_NOISE_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_DUST_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_MOIRE_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_BKGND_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_REDEYE_LABEL, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_BUSY, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TB_DEST_TEXT, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

// ---- Owner pages ----

CCropPage* CScanFrame::GetCropPage() const
{
    // Null both when there is no owner page and when the owner is of another class. OnCreate uses
    // that result to decide on the toolbar.
    return dynamic_cast<CCropPage*>(m_pPage);
}

// Looks at the sheet's current page and not at the owner page. A non-null result also guarantees
// that m_pView is set, and OnShowEffects and OnHideEffects use the view on the strength of that.
CQuickPage* CScanFrame::GetCurrentQuickPage() const
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    if (!sheet || !m_pView || !(dynamic_cast<CImageView*>(m_pView) || dynamic_cast<CScanView*>(m_pView)))
        return nullptr;
    return dynamic_cast<CQuickPage*>(sheet->GetPage(sheet->GetCurrentPageIndex()));
}

// ---- Commands ----

void CScanFrame::OnPrescan()
{
    CScanController* controller = CScanController::Get();
    // The page is found through the parent window here and not through m_pPage. The permanent
    // lookup yields null for a window without a lasting C++ object, and the cast then gives null
    // as well.
    CCropPage* page = dynamic_cast<CCropPage*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    // The cast of m_pView fails for an image view and for null, so the command does nothing in
    // image mode.
    if (dynamic_cast<CScanView*>(m_pView) && controller && controller->m_pSheet && page)
        page->RequestPrescan();
}

// Flips one tool bit in the crop page's own scan view, which is asked of the page and not taken
// from m_pView. If the bit is set now, the second argument becomes false and the tool goes off;
// otherwise it goes on.
void CScanFrame::ToggleCropPageTool(int tool)
{
    CCropPage* page = GetCropPage();
    CXorView* view = page ? page->GetScanView() : nullptr;
    if (!view)
        return;
    view->ChangeToolFlags(tool, !(view->GetToolFlags() & tool), TRUE);
}

void CScanFrame::OnToggleCropTracker()
{
    CCropPage* page = GetCropPage();
    if (!page)
        return;
    ToggleCropPageTool(XVT_CROP_TRACKER);
    // The controls are refreshed after the toggle so that they can reflect the view's new tool
    // flags.
    page->UpdateControlStates();
}

void CScanFrame::OnToggleDeskewAxis()
{
    CCropPage* page = GetCropPage();
    if (!page)
        return;
    ToggleCropPageTool(XVT_DESKEW_AXIS);
    // The automatic angle is measured anew for the axis just shown.
    if (page->m_bAutoDeskew)
    {
        // Clearing the flag first makes ToggleAutoDeskew start from the off state. Called with the
        // flag still set, it would start from on.
        page->m_bAutoDeskew = 0;
        page->ToggleAutoDeskew();
    }
    page->UpdateControlStates();
}

// Sets the page's flag before rendering. The update handlers read the same flag, so after this
// command Show is disabled and Hide becomes available while an effect tool is current.
void CScanFrame::OnShowEffects()
{
    CQuickPage* page = GetCurrentQuickPage();
    if (!page)
        return;
    page->m_bEffectsInImage = 1;
    m_pView->RenderPreviewKeepingOriginal(TRUE);
    RefreshCurrentTool();
}

void CScanFrame::OnHideEffects()
{
    CQuickPage* page = GetCurrentQuickPage();
    if (!page)
        return;
    page->m_bEffectsInImage = 0;
    m_pView->RenderPreviewKeepingOriginal(FALSE);
}

void CScanFrame::OnChangeDestination()
{
    CQuickPage* page = GetCurrentQuickPage();
    // The quick page may have no summary control, in which case there is no destination to edit.
    if (!page || !page->m_pSummary)
        return;
    page->m_pSummary->EditDestination();
    // The tool is set again after the edit, so the bars are refreshed with the destination already
    // changed.
    RefreshCurrentTool();
}

// ---- Updates ----

void CScanFrame::OnUpdateCropTools(CCmdUI* pCmdUI)
{
    CCropPage* page = GetCropPage();
    CXorView* view = page ? page->GetScanView() : nullptr;
    // Enabling needs both a crop page view and a scanned image, whereas the check mark below
    // depends on the view's flags alone. A disabled item can therefore still show as checked.
    pCmdUI->Enable(view && CurrentRecordHasImage());
    // One handler serves two commands, and the command id picks the tool bit. Any id other than
    // ID_TB_CROP_AUTO is treated as the deskew axis, so routing a third command here needs another
    // case.
    const int tool = pCmdUI->m_nID == ID_TB_CROP_AUTO ? XVT_CROP_TRACKER : XVT_DESKEW_AXIS;
    pCmdUI->SetCheck(view && (view->GetToolFlags() & tool) ? 1 : 0);
}

// Manual controls make sense only while the effect is on and not automatic: an effect that is on
// with an automatic setting of 1 gives FALSE.
BOOL CScanFrame::IsEffectToolUsable(int pageIndex, int autoSetting)
{
    return CScanSheet::IsEffectOnByIndex(pageIndex) && autoSetting == 0;
}

void CScanFrame::OnUpdateBciTools(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    // The controller is tested before its setting is read. The noise, dust, moire and background
    // handlers follow the same pattern with their own page index and setting.
    pCmdUI->Enable(controller && IsEffectToolUsable(PAGE_BRIGHT, controller->m_BciAuto));
}

void CScanFrame::OnUpdateNoiseTools(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    pCmdUI->Enable(controller && IsEffectToolUsable(PAGE_NOISE, controller->m_NoiseAuto));
}

void CScanFrame::OnUpdateDustTools(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    pCmdUI->Enable(controller && IsEffectToolUsable(PAGE_DUST, controller->m_DustAuto));
}

void CScanFrame::OnUpdateMoireTools(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    pCmdUI->Enable(controller && IsEffectToolUsable(PAGE_MOIRE, controller->m_MoireAuto));
}

void CScanFrame::OnUpdateBkgndTools(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    pCmdUI->Enable(controller && IsEffectToolUsable(PAGE_BKGND, controller->m_AutoBackground));
}

void CScanFrame::OnUpdateShowEffects(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    CQuickPage* page = GetCurrentQuickPage();
    BOOL anyEffect = FALSE;
    // Scans the page indices from PAGE_BKGND to PAGE_REDEYE and stops at the first effect that is
    // on. The order of those constants matters, since pages outside the range are not looked at.
    for (int index = PAGE_BKGND; index <= PAGE_REDEYE && !anyEffect; ++index)
        anyEffect = CScanSheet::IsEffectOnByIndex(index) != 0;
    // Show needs an effect tool, the quick page as current page, effects not yet in the image and
    // at least one effect switched on.
    pCmdUI->Enable(controller && IsEffectTool(controller->GetCurrentTool()) && page && !page->m_bEffectsInImage &&
                   anyEffect);
}

void CScanFrame::OnUpdateHideEffects(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    CQuickPage* page = GetCurrentQuickPage();
    // Unlike Show, this does not ask whether an effect is on, so effects already rendered into the
    // preview can be hidden after the last one is switched off.
    pCmdUI->Enable(controller && IsEffectTool(controller->GetCurrentTool()) && page && page->m_bEffectsInImage);
}

void CScanFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

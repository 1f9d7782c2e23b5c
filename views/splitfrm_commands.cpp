// CSplitFrame: the preview commands of the correction pages' property bars and when they are enabled.
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"
#include "views/imgview.h"
#include "views/splitfrm.h"

namespace
{
// The page's window exists and its effect switch is ticked.
bool IsSwitchedOn(CScanPropertyPage* page)
{
    // The window test comes first because a page that has not been created yet has no controls to
    // ask. A page without the switch counts as switched off.
    return page->m_hWnd != nullptr && ::GetDlgItem(page->m_hWnd, IDC_EFFECT_ON) != nullptr &&
           ::IsDlgButtonChecked(page->m_hWnd, IDC_EFFECT_ON) == BST_CHECKED;
}

// The page may take a command: it is idle and its effect is switched on.
bool IsReady(CScanPropertyPage* page)
{
    // A null page is accepted and gives false, so the result of GetCurrentPageIn can be passed
    // straight in, and a true result means that the page may be dereferenced.
    return page != nullptr && !page->IsBusy() && IsSwitchedOn(page);
}

// False also without a controller or a record, so the caller needs no checks of its own.
bool HasRedEyeAreas()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller != nullptr ? controller->GetExpert(-1) : nullptr;
    return record != nullptr && record->GetRedEyeAreaCount() > 0;
}
} // namespace

// Null both without an owner and when the owner is some other kind of object, because dynamic_cast
// yields null in either case.
CScanSheet* CSplitFrame::GetSheet() const
{
    return dynamic_cast<CScanSheet*>(m_pOwner);
}

// The range includes both ends. The index is stored before the range test, so the caller learns
// which page is current even when the result is null. Without a sheet pIndex stays untouched,
// which is why OnUpdateEffectOn starts from -1.
CScanPropertyPage* CSplitFrame::GetCurrentPageIn(int first, int last, int* pIndex) const
{
    CScanSheet* sheet = GetSheet();
    if (sheet == nullptr)
        return nullptr;
    const int index = sheet->GetCurrentPageIndex();
    if (pIndex != nullptr)
        *pIndex = index;
    if (index < first || index > last)
        return nullptr;
    CScanPropertyPage* page = sheet->GetPage(index);
    if (page == nullptr)
        ReportAssertion("splitfrm", __LINE__);
    return page;
}

// ---- Commands ----

void CSplitFrame::OnEffectOn()
{
    CScanSheet* sheet = GetSheet();
    CScanPropertyPage* page = sheet != nullptr ? sheet->GetPage(sheet->GetCurrentPageIndex()) : nullptr;
    if (page == nullptr)
        return;
    // The values in the controls go into the page's members first, so that the panes are updated
    // from what the user sees.
    if (page->m_hWnd != nullptr)
        page->UpdateData(TRUE);
    page->m_bShowEffect = 1;
    if (!page->IsBusy())
    {
        // The guard lives until the end of the block and so spans the whole update of the panes.
        CPageBusy busy(page);
        UpdatePanes(page, FALSE);
    }
    // With this flag cleared and m_bShowEffect set, OnUpdateEffectOn disables the command until
    // one of the two changes.
    page->m_bPreviewPending = 0;
}

void CSplitFrame::OnEffectOff()
{
    CScanSheet* sheet = GetSheet();
    CScanPropertyPage* page = sheet != nullptr ? sheet->GetPage(sheet->GetCurrentPageIndex()) : nullptr;
    if (page == nullptr)
        return;
    // Clearing the flag also swaps the command states: OnUpdateEffectOff refuses and
    // OnUpdateEffectOn may offer the effect again.
    page->m_bShowEffect = 0;
    UpdatePanes(page, FALSE);
    if (page->m_hWnd != nullptr)
        page->UpdateData(TRUE);
}

void CSplitFrame::OnNavigator()
{
    if (CImageView* first = GetFirstView())
        first->ShowNavigator();
}

void CSplitFrame::ApplyRedEyeTool()
{
    CScanController* controller = CScanController::Get();
    CImageView* first = GetFirstView();
    if (controller == nullptr || first == nullptr)
        return;
    // The whole tool value is replaced, not one bit added, so zoom and pan stop while a red-eye
    // tool is active.
    int tool = XVT_ZOOM_PAN;
    if (controller->m_RedEyeOn)
        tool = controller->m_RedEyeDropper ? XVT_REDEYE_PICK : XVT_REDEYE_DRAW;
    first->SetToolFlags(tool, TRUE);
}

void CSplitFrame::OnRedEyeTool()
{
    ApplyRedEyeTool();
}

// ---- Command states ----

void CSplitFrame::OnUpdateNavigator(CCmdUI* pCmdUI)
{
    CScanPropertyPage* page = GetCurrentPageIn(PAGE_FIRST_EFFECT, PAGE_LAST_EFFECT);
    CImageView* first = GetFirstView();
    // Nothing to navigate when the whole image fits into the pane.
    const bool fits = first != nullptr && first->m_ImageWidth < first->m_VisibleSize.cx &&
                      first->m_ImageHeight < first->m_VisibleSize.cy;
    // The comparison is strict: an image 640 pixels wide in a visible width of 640 does not count
    // as fitting, and the command stays enabled.
    pCmdUI->Enable(page != nullptr && !page->IsBusy() && first != nullptr && !fits);
}

void CSplitFrame::OnUpdateEffectOn(CCmdUI* pCmdUI)
{
    int index = -1;
    CScanPropertyPage* page = GetCurrentPageIn(PAGE_FIRST_EFFECT, PAGE_LAST_EFFECT, &index);
    // Offered while a change still waits for its preview or while the effect is not shown.
    bool enable = IsReady(page) && (page->m_bPreviewPending || !page->m_bShowEffect);
    if (index == PAGE_REDEYE)
        enable = enable && HasRedEyeAreas();
    pCmdUI->Enable(enable);
}

void CSplitFrame::OnUpdateEffectOff(CCmdUI* pCmdUI)
{
    CScanPropertyPage* page = GetCurrentPageIn(PAGE_FIRST_EFFECT, PAGE_LAST_EFFECT);
    pCmdUI->Enable(IsReady(page) && page->m_bShowEffect);
}

void CSplitFrame::OnUpdateRedEye(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsReady(GetCurrentPageIn(PAGE_REDEYE, PAGE_REDEYE)));
}

void CSplitFrame::OnUpdateRedEyeMark(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    CScanPropertyPage* page = GetCurrentPageIn(PAGE_REDEYE, PAGE_REDEYE);
    pCmdUI->Enable(controller != nullptr && controller->m_RedEyeOn && !controller->m_RedEyeDropper && page != nullptr &&
                   IsSwitchedOn(page));
}

void CSplitFrame::OnUpdateRedEyeDropper(CCmdUI* pCmdUI)
{
    CScanController* controller = CScanController::Get();
    CScanPropertyPage* page = GetCurrentPageIn(PAGE_REDEYE, PAGE_REDEYE);
    pCmdUI->Enable(controller != nullptr && controller->m_RedEyeOn && page != nullptr && IsSwitchedOn(page));
}

void CSplitFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

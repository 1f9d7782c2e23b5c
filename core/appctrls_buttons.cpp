// The property bar's text buttons, automatic checks and red-eye switches.
#include "core/appctrls_buttons.h"

#include "foundation/rdlutils.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"

// ---- Text buttons ----

UINT WScanToolBarTextButton::TextId(UINT commandId)
{
    switch (commandId)
    {
    case ID_TB_PRESCAN:
        return IDS_TB_PRESCAN_TEXT;
    case ID_TB_CHANGE_DEST:
        return IDS_TB_CHANGE_DEST_TEXT;
    default:
        // The negated literal is always false, so reaching this case fails the assertion; the
        // general text only gives the function a value to return.
        QVX_ASSERT(!"text button with a command of its own");
        return IDS_SCANERR_GENERAL;
    }
}

int WScanToolBarTextButton::GlyphCell(UINT commandId, int catalogueCell)
{
    constexpr int kChangeDestinationCell = 10;
    return commandId == ID_TB_CHANGE_DEST ? kChangeDestinationCell : catalogueCell;
}

void WScanToolBarTextButton::InitItem()
{
    WHalvoToolBarButton::InitItem();
    // Reads the cell after the base has initialised the item; a command other than
    // ID_TB_CHANGE_DEST gets the same cell back.
    SetSubIndex(GlyphCell(GetID(), GetSubIndex()));
    CString text;
    LoadResString(text, TextId(GetID()));
    SetTextMode(TRUE);
    SetText(text);
}

// ---- Automatic checks ----

void WScanAutoCheck::InitItem()
{
    WHalvoToolBarAutoCheck::InitItem();
    if (m_bCheckedAtStart)
    {
        SetItemCheck(1);
        SetTextMode(FALSE);
    }
    // Text mode stays as the base left it only for a switch that starts unchecked and has the text
    // flag.
    if (!HasTextFlag())
        SetTextMode(FALSE);
}

// ---- Red-eye switches ----

BOOL WRedEyeCheck::IsShownChecked() const
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return FALSE;
    const BOOL set = controller->*m_Switch.field != 0;
    // Plus and minus read the same field, m_RedEyeAddToMask: at 1 plus shows checked and minus
    // does not, at 0 the reverse.
    return m_Switch.checkedWhenSet ? set : !set;
}

void WRedEyeCheck::InitItem()
{
    WHalvoToolBarAutoCheck::InitItem();
    SetSubIndex(m_Switch.glyphCell);
    UpdateItem();
}

void WRedEyeCheck::UpdateItem()
{
    SetItemCheck(IsShownChecked() ? 1 : 0);
}

void WRedEyeCheck::Toggle()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    int& field = controller->*m_Switch.field;
    // Any non-zero value counts as set and becomes 0. As plus and minus share their field, a click
    // on either one changes what both show.
    field = field ? 0 : 1;
    controller->ResetQuickPageFlag();
}

BOOL WRedEyeCheck::OnTBLButtonUp(UINT nFlags, CPoint point)
{
    Toggle();
    return WHalvoToolBarAutoCheck::OnTBLButtonUp(nFlags, point);
}

BOOL WRedEyeCheck::OnTBLButtonDblClk(UINT nFlags, CPoint point)
{
    Toggle();
    return WHalvoToolBarAutoCheck::OnTBLButtonDblClk(nFlags, point);
}

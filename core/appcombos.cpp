// The property bar's list base, the on/off/automatic lists and the background method list.
#include "core/appcombos.h"

#include "core/toolbars.h"
#include "foundation/rdlutils.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"

#include <iterator>

namespace
{
// The drop-down part opens this far below the list's top.
constexpr int kDropDownHeight = 200;
// Each pair is handed to the base as horizontal size, then vertical size; for an upright bar width
// and height change places.
const CSize kOnOffAutoSize{100, 22};
const CSize kOnOffAutoSizeVertical{22, 100};
const CSize kMethodSize{130, 22};
const CSize kMethodSizeVertical{22, 130};

// OnOffAutoChoice is used as an index into this table, so its values and the order here must
// change together.
constexpr UINT kOnOffAutoTexts[] = {IDS_TB_ON, IDS_TB_OFF, IDS_TB_AUTOMATIC};
constexpr UINT kMethodTexts[] = {IDS_TB_BKGND_FOR_TEXT, IDS_TB_BKGND_FOR_VIEWING};

} // namespace

CString ItemText(UINT id)
{
    CString text;
    LoadResString(text, id);
    return text;
}

// ---- List base ----

WScanComboCtrl::WScanComboCtrl(CSize horizontal, CSize vertical)
{
    SetDefaultSizes(horizontal, vertical);
}

BOOL WScanComboCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    CRect rect = data.rect;
    // A combo box's creation height includes its opened list: with the top at 5 the bottom becomes
    // 205. The closed field's height does not come from this value.
    rect.bottom = rect.top + kDropDownHeight;
    if (!Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, rect, pToolBar, data.nID))
        return FALSE;
    if (!WHalvoToolBarCombo::CreateHalvoToolBarItem(pToolBar, data))
        return FALSE;
    // The list is filled last, since the combo box messages behind Refresh need the window.
    Refresh();
    return TRUE;
}

void WScanComboCtrl::UpdateItem()
{
    // An update may come while there is no window; the list is then filled when it is created.
    if (GetSafeHwnd())
        Refresh();
}

BOOL WScanComboCtrl::OnCBNSelChange()
{
    const int index = GetCurSel();
    if (index == CB_ERR)
        return FALSE;
    CString text;
    GetLBText(index, text);
    // OnSelected gets its own copy of the text, so it stays valid even if the handler causes the
    // list to be emptied and refilled.
    OnSelected(text, index);
    return TRUE;
}

void WScanComboCtrl::OnSelected(const CString&, int) {}

CString WScanComboCtrl::SelectedText()
{
    CString text;
    const int index = GetCurSel();
    if (index != CB_ERR)
        GetLBText(index, text);
    return text;
}

// The first item with the value is selected. Without a match the selection stays as it was and
// FALSE is returned.
BOOL WScanComboCtrl::SelectData(int value)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (static_cast<int>(GetItemData(i)) == value)
        {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}

int WScanComboCtrl::SelectedData()
{
    const int index = GetCurSel();
    // -1 stands for no selection, so an item whose data is -1 could not be told from it.
    return index == CB_ERR ? -1 : static_cast<int>(GetItemData(index));
}

void WScanComboCtrl::ShowStrings(const UINT* ids, int count, const CString& wanted)
{
    // Skips the refill when the wanted text is already selected. Only the selection is compared,
    // not the whole list, so a control has to pass the same ids each time.
    if (GetCurSel() != CB_ERR && SelectedText() == wanted)
        return;
    ResetContent();
    // If no entry equals the wanted text, the first one is selected.
    int selection = 0;
    for (int i = 0; i < count; ++i)
    {
        const CString text = ItemText(ids[i]);
        const int index = AddString(text);
        // The item data keeps the place in ids, while the selection uses the index that AddString
        // returned; the two would differ in a sorted list.
        SetItemData(index, static_cast<DWORD_PTR>(i));
        if (text == wanted)
            selection = index;
    }
    // Selecting by code sends no CBN_SELCHANGE, so a refresh does not come back as a user's choice
    // through OnSelected.
    SetCurSel(selection);
}

// ---- On, off or automatic ----

WOnOffAutoComboCtrl::WOnOffAutoComboCtrl(const OnOffAutoEffect& effect)
    : WScanComboCtrl(kOnOffAutoSize, kOnOffAutoSizeVertical), m_PageIndex(effect.pageIndex), m_Effect(effect)
{
}

int WOnOffAutoComboCtrl::GetAuto()
{
    CScanController* controller = CScanController::Get();
    // The flag is reached through a pointer to member from the effect's description, so one class
    // serves different effects. Without a controller the answer is 0, not automatic.
    return controller ? controller->*m_Effect.autoFlag : 0;
}

void WOnOffAutoComboCtrl::SetAuto(int flag)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    controller->*m_Effect.autoFlag = flag;
    controller->ResetQuickPageFlag();
}

void WOnOffAutoComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    CScanPropertyPage* page = sheet ? sheet->GetPage(m_PageIndex) : nullptr;
    // A missing controller or sheet also leaves page null, so this one check covers all three and
    // sheet may be used below.
    if (!QVX_CHECK(page))
        return;
    const OnOffAutoChoice choice = ShownChoice(sheet->IsEffectOn(page), GetAuto());
    ShowStrings(kOnOffAutoTexts, static_cast<int>(std::size(kOnOffAutoTexts)), ItemText(kOnOffAutoTexts[choice]));
}

void WOnOffAutoComboCtrl::OnSelected(const CString& text, int)
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    CScanPropertyPage* page = sheet ? sheet->GetPage(m_PageIndex) : nullptr;
    if (!QVX_CHECK(page))
        return;
    // The choice is recognised by its resource text, the same text that Refresh put into the list.
    // On and Automatic both switch the effect on and differ in the flag; Off leaves the flag as it
    // stands.
    if (text == ItemText(IDS_TB_ON))
    {
        sheet->SetEffectOn(page, 1);
        SetAuto(0);
    }
    else if (text == ItemText(IDS_TB_OFF))
        sheet->SetEffectOn(page, 0);
    else if (text == ItemText(IDS_TB_AUTOMATIC))
    {
        sheet->SetEffectOn(page, 1);
        SetAuto(1);
    }
    // The bar shows the same tool again, now with the new state, and its frame is drawn at once.
    if (WScanToolBarMgr* manager = controller->m_pToolBarMgr.get())
        manager->SetCurrentTool(manager->GetCurrentTool());
    // The redraw starts at the window that holds the bar, two levels up, so that the frame around
    // the bar is covered too. Either level may be absent, and then nothing is redrawn.
    if (CWnd* parent = GetParent(); parent && parent->GetParent())
        parent->GetParent()->RedrawWindow(nullptr, nullptr,
                                          RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---- Background method ----

WBkgndMethodComboCtrl::WBkgndMethodComboCtrl() : WScanComboCtrl(kMethodSize, kMethodSizeVertical) {}

void WBkgndMethodComboCtrl::Refresh()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    // Any nonzero m_OcrMode shows as the text method.
    const UINT wanted = controller->m_OcrMode ? IDS_TB_BKGND_FOR_TEXT : IDS_TB_BKGND_FOR_VIEWING;
    ShowStrings(kMethodTexts, static_cast<int>(std::size(kMethodTexts)), ItemText(wanted));
}

void WBkgndMethodComboCtrl::OnSelected(const CString& text, int)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    if (text == ItemText(IDS_TB_BKGND_FOR_TEXT))
        controller->m_OcrMode = 1;
    else if (text == ItemText(IDS_TB_BKGND_FOR_VIEWING))
        controller->m_OcrMode = 0;
    else
        return;
    // Reached only after one of the two known texts has set the mode; an unknown text returns
    // earlier and changes nothing.
    controller->ResetQuickPageFlag();
}

// The property bar's sliders.
#include "core/appctrls.h"

#include "qvxscan/messages.h"

#include <commctrl.h>

namespace
{
const CSize kSliderSize{75, 20};
} // namespace

WScanSliderCtrl::WScanSliderCtrl(const SliderValue& value) : m_Value(value)
{
    SetDefaultSizes(kSliderSize, kSliderSize);
    // The cell is 13 wide, so an iconLeft of 26 covers columns 26 to 38 of the strip.
    SetIconCell(CRect(value.iconLeft, 0, value.iconLeft + ICON_CELL_SIZE, ICON_CELL_SIZE));
}

BOOL WScanSliderCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!Create(WS_CHILD | WS_VISIBLE | TBS_ENABLESELRANGE | TBS_NOTICKS, data.rect, pToolBar, data.nID))
        return FALSE;
    if (!WHalvoToolBarSlider::CreateHalvoToolBarItem(pToolBar, data))
        return FALSE;
    // Needs the window made above, since LoadValue returns at once without a handle.
    LoadValue();
    return TRUE;
}

BOOL WScanSliderCtrl::OnTBEndTrack()
{
    StoreValue(static_cast<int>(SendMessage(TBM_GETPOS, 0, 0)));
    return 1;
}

void WScanSliderCtrl::LoadValue()
{
    CScanController* controller = CScanController::Get();
    if (!GetSafeHwnd() || !controller)
        return;
    // The range goes in before the position, because the trackbar clamps a position to the range
    // it has at that moment. Only the last message asks for a redraw.
    SendMessage(TBM_SETRANGEMIN, FALSE, m_Value.minimum);
    SendMessage(TBM_SETRANGEMAX, FALSE, m_Value.maximum);
    SendMessage(TBM_SETPOS, TRUE, controller->*m_Value.field / m_Value.scale);
}

void WScanSliderCtrl::StoreValue(int position)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    // Reverses the division in LoadValue: with scale 5 a field of 250 shows at 50, and position 50
    // is stored as 250.
    controller->*m_Value.field = position * m_Value.scale;
    controller->ResetQuickPageFlag();
}

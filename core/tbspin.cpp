// The property bar's numeric spins.
#include "core/tbspin.h"

#include "core/appcombos_quick.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"

namespace
{
const CSize kSpinSize{50, 22};
// The control library's arguments for a plain whole number: unit code, decimals, step, shown unit,
// resolution and scale.
constexpr int kPlainUnit = 17;
constexpr int kDecimals = 0;
constexpr double kStep = 1.0;
constexpr int kShownAsHeld = -1;
constexpr double kNoResolution = 0.0;
constexpr double kScale = 1.0;
constexpr double kMinimumResolution = 50;
constexpr double kMaximumResolution = 25000;
} // namespace

WScanTBSpinCtrl::WScanTBSpinCtrl()
{
    SetDefaultSizes(kSpinSize, GetDefaultSize(FALSE));
}

void WScanTBSpinCtrl::Commit()
{
    StoreValue(GetValue(-1));
}

void WScanTBSpinCtrl::InitializeRange(double minimum, double maximum, double shown)
{
    InitializeSpin(minimum, maximum, 0.0, kPlainUnit, kDecimals, kStep, kShownAsHeld, kNoResolution, kScale);
    if (HasSpinWindow())
        SetValue(shown, -1);
}

// ---- Brightness correction values ----

WScanValueSpinCtrl::WScanValueSpinCtrl(const SpinValue& value) : m_Value(value)
{
    SetIconCell(CRect(value.iconLeft, 0, value.iconLeft + 13, 13));
}

void WScanValueSpinCtrl::Initialize()
{
    CScanController* controller = CScanController::Get();
    const int field = controller ? controller->*m_Value.field : 0;
    InitializeRange(m_Value.minimum, m_Value.maximum, field / m_Value.scale);
}

void WScanValueSpinCtrl::StoreValue(double value)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    controller->*m_Value.field = m_Value.scale * static_cast<int>(value);
    controller->ResetQuickPageFlag();
}

// ---- Output resolution ----

void WOutputResSpinCtrl::Initialize()
{
    CScanController* controller = CScanController::Get();
    const double target = controller ? controller->GetTargetResolution().x : 0;
    InitializeRange(kMinimumResolution, kMaximumResolution, target);
}

void WOutputResSpinCtrl::UpdateItem()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !HasSpinWindow())
        return;
    const double target = controller->GetTargetResolution().x;
    if (GetValue(-1) != target)
        SetValue(target, -1);
}

void WOutputResSpinCtrl::StoreValue(double value)
{
    if (CSummaryCtrl* summary = GetQuickSummary())
        summary->SetResolution(value);
}

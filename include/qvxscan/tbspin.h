// A toolbar spin item whose numeric spin is of the wizard's own type TSpin. The item makes that spin
// when the toolbar library asks for its one spin, answers the library's spin notifications through
// three hooks, and passes value, ambiguity and decimals to the spin. Each forward reports a missing
// spin and then does nothing.
#pragma once

#include "foundation/rdlutils.h"

#include <hlvui/hlvui.h>

template <class TSpin>
class WTBSpinCtrlOf : public WTBStackedSpinCtrl
{
public:
    WTBUnitSpin* CreateSpin(int nSpin) override
    {
        QVX_ASSERT(nSpin == kSpinId);
        m_pUnitSpin = new TSpin;
        return m_pUnitSpin;
    }

    void OnSpinKillFocus(int nSpin) override
    {
        QVX_ASSERT(nSpin == kSpinId);
        if (m_pUnitSpin && m_pUnitSpin->GetSafeHwnd() && m_pUnitSpin->SendMessage(EM_GETMODIFY, 0, 0))
            Ok();
    }
    void OnSpinSpinning(int nSpin) override
    {
        QVX_ASSERT(nSpin == kSpinId);
        OnSpinning();
    }
    void OnSpinChange(int nSpin) override
    {
        QVX_ASSERT(nSpin == kSpinId);
        Commit();
    }
    // The user accepted a typed value.
    BOOL Ok() override
    {
        Commit();
        return TRUE;
    }

    // Hands the shown value to the item's owner.
    virtual void Commit() {}
    // The value moves while an arrow is held; the item waits for the change that follows.
    virtual void OnSpinning() {}

    double GetValue(int unit = -1) { return QVX_CHECK(m_pUnitSpin) ? m_pUnitSpin->GetValue(unit) : 0.0; }
    void SetValue(double value, int unit = -1)
    {
        if (QVX_CHECK(m_pUnitSpin))
            m_pUnitSpin->SetValue(value, unit);
    }
    BOOL IsAmbiguous() { return QVX_CHECK(m_pUnitSpin) ? m_pUnitSpin->IsAmbiguous() : FALSE; }
    void SetAmbiguous(BOOL ambiguous)
    {
        if (QVX_CHECK(m_pUnitSpin))
            m_pUnitSpin->SetAmbiguous(ambiguous);
    }
    // Range, unit and step of the spin (the control library's meaning of each argument).
    void InitializeSpin(double minimum, double maximum, double value, int unit, int decimals, double step,
                        int displayUnit, double resolution, double scale)
    {
        if (QVX_CHECK(m_pUnitSpin))
            m_pUnitSpin->Initialize(minimum, maximum, value, unit, decimals, step, displayUnit, resolution, scale,
                                    nullptr);
    }
    void SetNumDecimalPlaces(int decimals)
    {
        if (QVX_CHECK(m_pUnitSpin))
            m_pUnitSpin->SetNumDecimalPlaces(decimals);
    }

    // Whether the spin's window exists yet.
    BOOL HasSpinWindow() const { return m_pUnitSpin && m_pUnitSpin->GetSafeHwnd(); }

protected:
    // The library's spin, as this item's type; the library owns and deletes it.
    TSpin* m_pUnitSpin = nullptr;
};

// The property bar's numeric spins: brightness, contrast, intensity and sharpness of the brightness
// correction, and the quick page's output resolution. Each shows a controller value and stores the
// value whenever the user has changed it. The value spins differ only in their row of SpinValue.
#pragma once

#include "core/qvxscan.h"
#include "qvxscan/tbspin.h"
#include "resources/resource.h"

// The spin inside a property-bar spin item; the library's unit spin already tells its parent about
// every notification.
class WScanTBUnitSpin final : public WTBUnitSpin
{
};

class WScanTBSpinCtrl : public WTBSpinCtrlOf<WScanTBUnitSpin>
{
public:
    WScanTBSpinCtrl();
    void Commit() override;
    virtual void StoreValue(double value) = 0;

protected:
    // Range and shown value; the unit is the control library's plain number.
    void InitializeRange(double minimum, double maximum, double shown);
};

// One of the brightness correction's values.
struct SpinValue
{
    UINT commandId;
    int minimum;
    int maximum;
    int CScanController::*field;
    int scale;    // the field holds scale x the shown value (sharpness: 5)
    int iconLeft; // left edge of its cell in the property bar's icon strip
};

inline constexpr SpinValue SpinBrightness{ID_TB_BRIGHTNESS_SPIN, -100, 100, &CScanController::m_Brightness, 1, 0};
inline constexpr SpinValue SpinContrast{ID_TB_CONTRAST_SPIN, -100, 100, &CScanController::m_Contrast, 1, 13};
inline constexpr SpinValue SpinIntensity{ID_TB_INTENSITY_SPIN, -100, 100, &CScanController::m_Intensity, 1, 26};
inline constexpr SpinValue SpinSharpness{ID_TB_SHARPNESS_SPIN, 0, 100, &CScanController::m_Sharpness, 5, 39};

class WScanValueSpinCtrl : public WScanTBSpinCtrl
{
public:
    explicit WScanValueSpinCtrl(const SpinValue& value);
    void Initialize() override;
    void StoreValue(double value) override;

private:
    const SpinValue& m_Value;
};

#define QVX_VALUE_SPIN(name, value)                                                                                    \
    class name final : public WScanValueSpinCtrl                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        name() : WScanValueSpinCtrl(value) {}                                                                          \
    };
QVX_VALUE_SPIN(WBrightnessSpinCtrl, SpinBrightness)
QVX_VALUE_SPIN(WContrastSpinCtrl, SpinContrast)
QVX_VALUE_SPIN(WBCIIntensitySpinCtrl, SpinIntensity)
QVX_VALUE_SPIN(WSharpnessSpinCtrl, SpinSharpness)
#undef QVX_VALUE_SPIN

// The quick page's output resolution, in dots per inch; a change goes to the page's summary list.
class WOutputResSpinCtrl final : public WScanTBSpinCtrl
{
public:
    void Initialize() override;
    void UpdateItem() override;
    void StoreValue(double value) override;
};

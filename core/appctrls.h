// The property bar's sliders: each shows one correction setting of the controller and writes it back
// once per completed change (end of a drag, release of a key), never while the thumb moves. The ten
// sliders differ only in their row of SliderValueTable.
#pragma once

#include "core/qvxscan.h"
#include "resources/resource.h"

#include <hlvui/hlvui.h>

// One slider: its command, its range, the controller field it shows and the icon before it.
struct SliderValue
{
    UINT commandId;
    int minimum;
    int maximum;
    int CScanController::*field;
    int scale;    // the field holds scale x the position (sharpness: 5)
    int iconLeft; // left edge of its 13 x 13 cell in the property bar's icon strip
};

inline constexpr int ICON_CELL_SIZE = 13;

inline constexpr SliderValue SliderBrightness{ID_TB_BRIGHTNESS_SLIDER, -100, 100, &CScanController::m_Brightness, 1, 0};
inline constexpr SliderValue SliderContrast{ID_TB_CONTRAST_SLIDER, -100, 100, &CScanController::m_Contrast, 1, 13};
inline constexpr SliderValue SliderIntensity{ID_TB_INTENSITY_SLIDER, -100, 100, &CScanController::m_Intensity, 1, 26};
inline constexpr SliderValue SliderSharpness{ID_TB_SHARPNESS_SLIDER, 0, 100, &CScanController::m_Sharpness, 5, 39};
inline constexpr SliderValue SliderDustRadius{ID_TB_DUST_RADIUS_SLIDER, 1, 20, &CScanController::m_DustRadius, 1, 52};
inline constexpr SliderValue SliderDustLevel{ID_TB_DUST_LEVEL_SLIDER, 0, 255, &CScanController::m_DustLevel, 1, 26};
inline constexpr SliderValue SliderNoiseIntensity{ID_TB_NOISE_INTENSITY_SLIDER,       0, 9,
                                                  &CScanController::m_NoiseIntensity, 1, 65};
inline constexpr SliderValue SliderNoiseLevel{ID_TB_NOISE_LEVEL_SLIDER, 0, 100, &CScanController::m_NoiseLevel, 1, 26};
inline constexpr SliderValue SliderMoireLevel{ID_TB_MOIRE_LEVEL_SLIDER, 0, 10, &CScanController::m_MoireLevel, 1, 26};
inline constexpr SliderValue SliderBkgndLevel{
    ID_TB_BKGND_LEVEL_SLIDER, 0, 100, &CScanController::m_BackgroundLevel, 1, 26};

class WScanSliderCtrl : public WHalvoToolBarSlider
{
public:
    explicit WScanSliderCtrl(const SliderValue& value);

    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    BOOL OnTBEndTrack() override;
    // Shows the controller's value (the trackbar clamps one outside the range).
    virtual void LoadValue();
    // Writes a position to the controller; the effect's other settings stay as they are.
    virtual void StoreValue(int position);

    const SliderValue& Value() const { return m_Value; }

private:
    const SliderValue& m_Value;
};

#define QVX_SLIDER(name, value)                                                                                        \
    class name final : public WScanSliderCtrl                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        name() : WScanSliderCtrl(value) {}                                                                             \
    };
QVX_SLIDER(WBrightnessSliderCtrl, SliderBrightness)
QVX_SLIDER(WContrastSliderCtrl, SliderContrast)
QVX_SLIDER(WBCIIntensitySliderCtrl, SliderIntensity)
QVX_SLIDER(WSharpnessSliderCtrl, SliderSharpness)
QVX_SLIDER(WRadiusSliderCtrl, SliderDustRadius)
QVX_SLIDER(WDustLevelSliderCtrl, SliderDustLevel)
QVX_SLIDER(WNoiseIntensitySliderCtrl, SliderNoiseIntensity)
QVX_SLIDER(WNoiseLevelSliderCtrl, SliderNoiseLevel)
QVX_SLIDER(WMoireLevelSliderCtrl, SliderMoireLevel)
QVX_SLIDER(WBkgndLevelSliderCtrl, SliderBkgndLevel)
#undef QVX_SLIDER

// The base of the five correction pages (background, moire, dust, noise, brightness). Each page has the
// switch of its correction for the current image type, one to four sliders, an automatic box that greys
// the sliders out, and the correction itself: a preview with the values on the page, or the final image
// with the values stored in the controller. What the pages differ in is a table of their controls
// (CorrectionLayout), the effect object they make, the parameters they give it and what switching the
// automatic box on or off resets.
#pragma once

#include "pages/effects/effect.h"
#include "pages/scnprpg.h"

#include <memory>

class CScanController;
class CScanSheet;

// One slider of a page: the controller field it shows, divided by scale (the sharpness slider shows a
// fifth of its stored value).
struct CorrectionSlider
{
    int id;
    int labelId;
    int minimum;
    int maximum;
    int tickStep;
    int scale;
    int CScanController::*field;
};

inline constexpr int kMaxCorrectionSliders = 4;

struct CorrectionLayout
{
    UINT templateId;
    int autoId;                      // the automatic box
    int CScanController::*autoField; // where the automatic box is stored
    int toolId;                      // the current tool while the final correction runs
    int sliderCount;
    CorrectionSlider sliders[kMaxCorrectionSliders];
};

// The sliders' values in the controller's scale, in the order of the page's table.
struct CorrectionValues
{
    int values[kMaxCorrectionSliders] = {};
    int automatic = 0;
    int method = 0; // the background page's method; 0 elsewhere
};

class CCorrectionPage : public CScanPropertyPage
{
    DECLARE_DYNAMIC(CCorrectionPage)
public:
    CCorrectionPage(const CorrectionLayout& layout, CScanSheet* sheet);
    ~CCorrectionPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    _rimage* ApplyPreviewEffect(_rimage* image) override;
    _rimage* ApplyFinalEffect(_rimage* image) override;

    const CorrectionLayout& Layout() const { return m_Layout; }
    CEffect* GetEffect() const { return m_pEffect.get(); }

    CScanSheet* m_pSheet;               // the owning sheet; null when made through the run-time class
    std::unique_ptr<CEffect> m_pEffect; // made on first use
    int m_bReady = 0;                   // data exchange moves values only once the page is set up
    int m_bAuto = 0;

protected:
    virtual std::unique_ptr<CEffect> MakeEffect() const = 0;
    virtual void Configure(CEffect& effect, const CorrectionValues& values) const = 0;
    // The automatic box was switched (the page's values are read already): stores what it resets and
    // answers whether anything was stored.
    virtual BOOL OnAutoSwitched(CScanController& controller, BOOL on) = 0;
    // The background page's method radios; the others have none.
    virtual void LoadMethod(CScanController&) {}
    virtual void StoreMethod(CScanController&) {}
    virtual int MethodValue() const { return 0; }
    virtual void EnableMethod(BOOL) {}
    // A click on one of the page's own extra controls; TRUE when the page handled it.
    virtual BOOL OnExtraClick(int) { return FALSE; }
    virtual BOOL IsExtraControl(int) const { return FALSE; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL IsSwitchTicked() const;
    // Sliders and labels (and method radios) take input while the switch is ticked and automatic is not.
    void UpdateControlStates();
    void EnableAutoBox();
    void RefreshPaneTools();
    void LoadFromController(CScanController& controller);
    void StoreToController(CScanController& controller);
    // The position of the page's slider of that index, in the slider's own scale.
    int SliderValue(int index) const;
    CorrectionValues ValuesFromSliders() const;
    CorrectionValues ValuesFromController(const CScanController& controller) const;
    int IsOn();
    // The page's effect object, made when there is none yet; null when it cannot be made.
    CEffect* Effect();

    afx_msg void OnEffectOn();
    afx_msg void OnAuto();
    DECLARE_MESSAGE_MAP()

    const CorrectionLayout& m_Layout;
};

// The five correction pages: their tables of controls, effects and automatic resets.
#include "pages/corrections/correctionpages.h"

#include "core/qvxscan.h"
#include "pages/effects/effectmoire.h"
#include "resource.h"

namespace
{
using C = CScanController;

// Sharpness is stored at five times the slider's scale.
constexpr int kSharpnessScale = 5;

// Configure reads the values by position, so the row order here is a contract: values[0] to
// values[3] must stay brightness, contrast, intensity and sharpness. Moving a row without changing
// Configure would feed one slider's number to another parameter. The sharpness row is the one with
// a scale other than 1: slider position 40 stands for a stored 200, and the slider's end of 100
// for 500.
constexpr CorrectionLayout kBrightLayout{
    IDD_PAGE_BRIGHT,
    IDC_BCI_AUTO,
    &C::m_BciAuto,
    ID_TOOL_BCI_RUNNING,
    4,
    {{IDC_BCI_BRIGHTNESS, IDC_BCI_BRIGHTNESS_LABEL, -100, 100, 20, 1, &C::m_Brightness},
     {IDC_BCI_CONTRAST, IDC_BCI_CONTRAST_LABEL, -100, 100, 20, 1, &C::m_Contrast},
     {IDC_BCI_INTENSITY, IDC_BCI_INTENSITY_LABEL, -100, 100, 20, 1, &C::m_Intensity},
     {IDC_BCI_SHARPNESS, IDC_BCI_SHARPNESS_LABEL, 0, 100, 10, kSharpnessScale, &C::m_Sharpness}}};

// One row is given for an array of four. The other three entries are zero-filled and hold a null
// field pointer, so a loop over the sliders must stop at sliderCount.
constexpr CorrectionLayout kBkgndLayout{
    IDD_PAGE_BKGND,
    IDC_BKGND_AUTO,
    &C::m_AutoBackground,
    ID_TOOL_BKGND_RUNNING,
    1,
    {{IDC_BKGND_LEVEL, IDC_BKGND_LEVEL_LABEL, 0, 100, 10, 1, &C::m_BackgroundLevel}}};

// The range 0 to 10 has to keep including 6, the level that OnAutoSwitched stores.
constexpr CorrectionLayout kMoireLayout{IDD_PAGE_MOIRE,
                                        IDC_MOIRE_AUTO,
                                        &C::m_MoireAuto,
                                        ID_TOOL_MOIRE_RUNNING,
                                        1,
                                        {{IDC_MOIRE_LEVEL, IDC_MOIRE_LEVEL_LABEL, 0, 10, 1, 1, &C::m_MoireLevel}}};

// The radius starts at 1 and not 0; the automatic reset uses that lowest radius.
constexpr CorrectionLayout kDustLayout{IDD_PAGE_DUST,
                                       IDC_DUST_AUTO,
                                       &C::m_DustAuto,
                                       ID_TOOL_DUST_RUNNING,
                                       2,
                                       {{IDC_DUST_LEVEL, IDC_DUST_LEVEL_LABEL, 0, 255, 25, 1, &C::m_DustLevel},
                                        {IDC_DUST_RADIUS, IDC_DUST_RADIUS_LABEL, 1, 20, 2, 1, &C::m_DustRadius}}};

// Intensity is row 0 and level is row 1, the order in which Configure takes them. The automatic
// reset of 5 and 100 lies inside these ranges, the level at its upper end.
constexpr CorrectionLayout kNoiseLayout{
    IDD_PAGE_NOISE,
    IDC_NOISE_AUTO,
    &C::m_NoiseAuto,
    ID_TOOL_NOISE_RUNNING,
    2,
    {{IDC_NOISE_INTENSITY, IDC_NOISE_INTENSITY_LABEL, 0, 9, 1, 1, &C::m_NoiseIntensity},
     {IDC_NOISE_LEVEL, IDC_NOISE_LEVEL_LABEL, 0, 100, 10, 1, &C::m_NoiseLevel}}};
} // namespace

// Creation through the run-time class needs a constructor without arguments, which the default
// sheet of nullptr provides. A page made that way has no owning sheet.
IMPLEMENT_DYNCREATE(CBrightPage, CCorrectionPage)
IMPLEMENT_DYNCREATE(CBkgndRemovalPage, CCorrectionPage)
IMPLEMENT_DYNCREATE(CMoirePage, CCorrectionPage)
IMPLEMENT_DYNCREATE(CDustPage, CCorrectionPage)
IMPLEMENT_DYNCREATE(CNoiseRemovalPage, CCorrectionPage)

// ---- Brightness ----

CBrightPage::CBrightPage(CScanSheet* sheet) : CCorrectionPage(kBrightLayout, sheet) {}

std::unique_ptr<CEffect> CBrightPage::MakeEffect() const
{
    return std::make_unique<CEffectBCI>();
}

void CBrightPage::Configure(CEffect& effect, const CorrectionValues& values) const
{
    // The cast is unchecked: it holds only because MakeEffect of the same page makes this type.
    // Change the two together. The same pairing holds for the other four pages.
    auto& bci = static_cast<CEffectBCI&>(effect);
    bci.m_nBrightness = values.values[0];
    bci.m_nContrast = values.values[1];
    bci.m_nIntensity = values.values[2];
    bci.m_nSharpness = values.values[3];
    bci.m_bAuto = values.automatic;
}

// Returns TRUE only when something was stored. Switching on stores the page's current values
// unchanged, where the other pages put fixed numbers in their place.
BOOL CBrightPage::OnAutoSwitched(CScanController& controller, BOOL on)
{
    // Automatic keeps the sliders as they are; they only stop taking input.
    if (!on)
        return FALSE;
    StoreToController(controller);
    return TRUE;
}

// ---- Background ----

CBkgndRemovalPage::CBkgndRemovalPage(CScanSheet* sheet) : CCorrectionPage(kBkgndLayout, sheet) {}

std::unique_ptr<CEffect> CBkgndRemovalPage::MakeEffect() const
{
    return std::make_unique<CEffectBkgnd>();
}

void CBkgndRemovalPage::Configure(CEffect& effect, const CorrectionValues& values) const
{
    auto& bkgnd = static_cast<CEffectBkgnd&>(effect);
    bkgnd.m_nLevel = values.values[0];
    // The method comes from the values handed in and not from m_Method, so the same code serves
    // the preview with the page's choice and the final image with the stored one.
    bkgnd.m_nMethod = values.method;
    bkgnd.m_bAuto = values.automatic;
}

// On stores level 50 and method 1; off stores method 0 and leaves the level alone. Both directions
// write to the controller, so the answer is TRUE either way.
BOOL CBkgndRemovalPage::OnAutoSwitched(CScanController& controller, BOOL on)
{
    // Off keeps the level stored before the click.
    if (on)
        controller.m_BackgroundLevel = 50;
    // The member is set first because the next line copies it into the controller; page and
    // controller then agree on the method.
    m_Method = on ? 1 : 0;
    controller.m_OcrMode = m_Method;
    controller.m_AutoBackground = on ? 1 : 0;
    return TRUE;
}

// For image type 0 the stored method is passed over but not changed: with m_OcrMode at 1 the page
// shows text, and the 1 stays in the controller until StoreMethod or OnAutoSwitched writes.
void CBkgndRemovalPage::LoadMethod(CScanController& controller)
{
    // The image type without a method always uses the first.
    m_Method = controller.m_ImageType == 0 ? 0 : controller.m_OcrMode;
    ShowMethod();
}

void CBkgndRemovalPage::StoreMethod(CScanController& controller)
{
    controller.m_OcrMode = m_Method;
}

void CBkgndRemovalPage::ShowMethod()
{
    // CheckDlgButton changes only the button it names, so both radios are set. A method other than
    // 1 ticks the text radio, which leaves exactly one ticked.
    CheckDlgButton(IDC_BKGND_METHOD_PICTURE, m_Method == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BKGND_METHOD_TEXT, m_Method == 1 ? BST_UNCHECKED : BST_CHECKED);
}

void CBkgndRemovalPage::EnableMethod(BOOL enable)
{
    // The group box is in the list so that its caption greys together with the radios.
    for (int id : {IDC_BKGND_METHOD_PICTURE, IDC_BKGND_METHOD_TEXT, IDC_BKGND_METHOD_GROUP})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

BOOL CBkgndRemovalPage::IsExtraControl(int id) const
{
    // The group box is left out, so OnExtraClick answers FALSE for it.
    return id == IDC_BKGND_METHOD_PICTURE || id == IDC_BKGND_METHOD_TEXT;
}

BOOL CBkgndRemovalPage::OnExtraClick(int id)
{
    if (!IsExtraControl(id))
        return FALSE;
    // The guard above lets only the two radio ids through, so "not picture" can only mean text
    // here. The choice stays in the page until StoreMethod copies it to the controller.
    m_Method = id == IDC_BKGND_METHOD_PICTURE ? 1 : 0;
    ShowMethod();
    return TRUE;
}

// ---- Moire ----

CMoirePage::CMoirePage(CScanSheet* sheet) : CCorrectionPage(kMoireLayout, sheet) {}

std::unique_ptr<CEffect> CMoirePage::MakeEffect() const
{
    return std::make_unique<CEffectMoire>();
}

void CMoirePage::Configure(CEffect& effect, const CorrectionValues& values) const
{
    auto& moire = static_cast<CEffectMoire&>(effect);
    moire.m_nLevel = values.values[0];
    moire.m_bAuto = values.automatic;
}

BOOL CMoirePage::OnAutoSwitched(CScanController& controller, BOOL on)
{
    // SliderValue answers in the slider's own scale. It can go into the field directly because the
    // moire row has scale 1; another scale would need multiplying here.
    controller.m_MoireLevel = on ? 6 : SliderValue(0);
    controller.m_MoireAuto = on ? 1 : 0;
    return TRUE;
}

// ---- Dust ----

CDustPage::CDustPage(CScanSheet* sheet) : CCorrectionPage(kDustLayout, sheet) {}

std::unique_ptr<CEffect> CDustPage::MakeEffect() const
{
    return std::make_unique<CEffectDust>();
}

void CDustPage::Configure(CEffect& effect, const CorrectionValues& values) const
{
    auto& dust = static_cast<CEffectDust&>(effect);
    dust.m_nLevel = values.values[0];
    dust.m_nRadius = values.values[1];
    dust.m_bAuto = values.automatic;
}

BOOL CDustPage::OnAutoSwitched(CScanController& controller, BOOL on)
{
    // Off keeps the sliders where they are.
    if (!on)
        return FALSE;
    // 127 is the middle of the slider's 0 to 255, and the radius goes to its minimum.
    controller.m_DustLevel = 127;
    controller.m_DustRadius = 1;
    controller.m_DustAuto = 1;
    return TRUE;
}

// ---- Noise ----

CNoiseRemovalPage::CNoiseRemovalPage(CScanSheet* sheet) : CCorrectionPage(kNoiseLayout, sheet) {}

std::unique_ptr<CEffect> CNoiseRemovalPage::MakeEffect() const
{
    return std::make_unique<CEffectNoise>();
}

void CNoiseRemovalPage::Configure(CEffect& effect, const CorrectionValues& values) const
{
    auto& noise = static_cast<CEffectNoise&>(effect);
    noise.m_nIntensity = values.values[0];
    noise.m_nLevel = values.values[1];
    noise.m_bAuto = values.automatic;
}

BOOL CNoiseRemovalPage::OnAutoSwitched(CScanController& controller, BOOL on)
{
    // Switching off returns before any write, so the controller keeps its level and intensity.
    if (!on)
        return FALSE;
    controller.m_NoiseIntensity = 5;
    controller.m_NoiseLevel = 100;
    controller.m_NoiseAuto = 1;
    return TRUE;
}

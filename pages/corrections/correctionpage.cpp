// The correction pages' common behaviour: sliders and automatic box between page and controller, the
// switch of the correction, and the preview and final corrections.
#include "pages/corrections/correctionpage.h"

#include "core/qvxscan.h"
#include "foundation/controls/slider.h"
#include "pages/scnsheet.h"
#include "resource.h"
#include "views/splitfrm.h"

#include <hlvui/toolbar.h>

// Ties a page's sliders, automatic box and switch to controller fields named in m_Layout, and runs
// the page's effect on images. DoDataExchange is the hub: UpdateData(FALSE) loads the controls
// from the controller and UpdateData(TRUE) stores them back, both held off until OnInitDialog sets
// m_bReady. The preview takes its values from the sliders, the final correction from the
// controller, so the latter also works without a window. Changes made by the user set
// m_bPreviewPending.
IMPLEMENT_DYNAMIC(CCorrectionPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CCorrectionPage, CScanPropertyPage)
    ON_BN_CLICKED(IDC_EFFECT_ON, OnEffectOn)
END_MESSAGE_MAP()

namespace
{
// Keeps the toolbar manager's current tool for a scope and puts it back on every way out.
class CurrentToolScope
{
public:
    explicit CurrentToolScope(CScanController& controller)
        : m_Controller(controller), m_nKept(controller.GetCurrentTool())
    {
    }
    ~CurrentToolScope() { m_Controller.SetCurrentTool(m_nKept); }
    // A copy would put the tool back a second time, so copying is ruled out.
    CurrentToolScope(const CurrentToolScope&) = delete;
    CurrentToolScope& operator=(const CurrentToolScope&) = delete;

private:
    // Held by reference, so the controller has to outlive the scope.
    CScanController& m_Controller;
    int m_nKept;
};
} // namespace

CCorrectionPage::CCorrectionPage(const CorrectionLayout& layout, CScanSheet* sheet)
    : CScanPropertyPage(layout.templateId), m_pSheet(sheet), m_Layout(layout)
{
}

CCorrectionPage::~CCorrectionPage() = default;

BOOL CCorrectionPage::IsSwitchTicked() const
{
    return m_hWnd && IsDlgButtonChecked(IDC_EFFECT_ON) == BST_CHECKED;
}

int CCorrectionPage::IsOn()
{
    // Without a window the page still knows its sheet: the delivery asks pages that are not shown.
    return m_pSheet ? m_pSheet->IsEffectOn(this) : IsEffectOn();
}

// The effect is made on first use and kept by the page; callers must not delete it. If making it
// throws, the caller gets null and the next call tries again.
CEffect* CCorrectionPage::Effect()
{
    if (!m_pEffect)
    {
        try
        {
            m_pEffect = MakeEffect();
        }
        catch (...)
        {
            return nullptr;
        }
    }
    return m_pEffect.get();
}

BOOL CCorrectionPage::OnInitDialog()
{
    // The base class's initial data exchange would otherwise load or store sliders that have no
    // range yet. If a slider is missing, the method returns with the flag still 0, so the
    // controller's values are not overwritten.
    m_bReady = 0;
    CScanPropertyPage::OnInitDialog();
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        if (!GetDlgItem(m_Layout.sliders[i].id))
            return TRUE;
    CScanController* controller = CScanController::Get();
    for (int i = 0; i < m_Layout.sliderCount; ++i)
    {
        const CorrectionSlider& slider = m_Layout.sliders[i];
        // The slider shows the field divided by its scale: a field of 50 with a scale of 10 sits
        // at 5, and StoreToController turns 5 back into 50.
        const int value = controller ? controller->*slider.field / slider.scale : slider.minimum;
        SliderInit(m_hWnd, slider.id, slider.minimum, slider.maximum, 1, value);
        SliderSetTickStep(m_hWnd, slider.id, slider.tickStep);
    }
    if (controller)
        LoadMethod(*controller);
    const int on = IsOn();
    CheckDlgButton(IDC_EFFECT_ON, on ? BST_CHECKED : BST_UNCHECKED);
    // When the window is created again, the pending flag keeps the value it has.
    if (m_bFirstInit)
        m_bPreviewPending = on;
    // The flag has to be set before UpdateData, or DoDataExchange would skip loading from the
    // controller.
    m_bReady = 1;
    UpdateData(FALSE);
    m_bFirstInit = 0;
    return TRUE;
}

void CCorrectionPage::LoadFromController(CScanController& controller)
{
    for (int i = 0; i < m_Layout.sliderCount; ++i)
    {
        const CorrectionSlider& slider = m_Layout.sliders[i];
        SliderSetValue(m_hWnd, slider.id, controller.*slider.field / slider.scale);
    }
    // The member is set as well as the box, because DDX_Check writes the member to the box
    // afterwards.
    m_bAuto = controller.*m_Layout.autoField;
    // The states below read the box: it shows the stored value before they are worked out.
    CheckDlgButton(m_Layout.autoId, m_bAuto ? BST_CHECKED : BST_UNCHECKED);
    LoadMethod(controller);
}

void CCorrectionPage::StoreToController(CScanController& controller)
{
    for (int i = 0; i < m_Layout.sliderCount; ++i)
    {
        const CorrectionSlider& slider = m_Layout.sliders[i];
        controller.*slider.field = SliderGetValue(m_hWnd, slider.id) * slider.scale;
    }
    controller.*m_Layout.autoField = m_bAuto;
    StoreMethod(controller);
    controller.ResetQuickPageFlag();
}

void CCorrectionPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    CScanController* controller = CScanController::Get();
    // Loading comes before DDX_Check, which then shows the loaded m_bAuto; storing comes after it,
    // so that the controller receives the box's new state. The enabling calls sit between, as they
    // read the box that LoadFromController has just set.
    if (!pDX->m_bSaveAndValidate && m_bReady && controller)
    {
        LoadFromController(*controller);
        UpdateControlStates();
        EnableAutoBox();
    }
    DDX_Check(pDX, m_Layout.autoId, m_bAuto);
    if (pDX->m_bSaveAndValidate && m_bReady && controller)
        StoreToController(*controller);
}

void CCorrectionPage::UpdateControlStates()
{
    // Manual values count just when the correction is on and not automatic. With the switch on and
    // automatic ticked, the sliders and their labels are disabled.
    const BOOL enable = IsSwitchTicked() && IsDlgButtonChecked(m_Layout.autoId) != BST_CHECKED;
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        for (int id : {m_Layout.sliders[i].id, m_Layout.sliders[i].labelId})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(enable);
    EnableMethod(enable);
}

// The box depends on the switch alone; if it followed the sliders, ticking it would disable it and
// it could not be unticked.
void CCorrectionPage::EnableAutoBox()
{
    if (CWnd* box = GetDlgItem(m_Layout.autoId))
        box->EnableWindow(IsSwitchTicked());
}

BOOL CCorrectionPage::OnSetActive()
{
    if (GetDlgItem(m_Layout.autoId))
    {
        UpdateControlStates();
        EnableAutoBox();
    }
    return CScanPropertyPage::OnSetActive();
}

BOOL CCorrectionPage::OnKillActive()
{
    // This brings the box into m_bAuto, which StoreToController writes to the controller.
    UpdateData(TRUE);
    if (CScanController* controller = CScanController::Get(); controller && m_bReady)
        StoreToController(*controller);
    return CPropertyPage::OnKillActive();
}

void CCorrectionPage::OnEffectOn()
{
    if (!m_pSheet)
        return;
    m_bPreviewPending = 1;
    UpdateData(TRUE);
    // The sheet's state is flipped, not copied from the box, so the two have to agree before the
    // click; OnInitDialog sets the box from IsOn for that reason.
    m_pSheet->SetEffectOn(this, !m_pSheet->IsEffectOn(this));
    UpdateControlStates();
    EnableAutoBox();
    RefreshPaneTools();
}

void CCorrectionPage::RefreshPaneTools()
{
    // The pane's preview buttons depend on the switch and on changed values: they show it at once.
    if (CSplitFrame* pane = m_pSheet ? m_pSheet->LivePreviewFrame() : nullptr)
        WHalvoToolBar::ForceUpdate(0, pane);
}

void CCorrectionPage::OnAuto()
{
    UpdateData(TRUE);
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    // When the hook returns false the sliders keep their positions and just the enabling is
    // refreshed. Otherwise UpdateData(FALSE) below reloads them, so that what the hook changed in
    // the controller's fields shows.
    if (!OnAutoSwitched(*controller, m_bAuto))
    {
        UpdateControlStates();
        return;
    }
    controller->ResetQuickPageFlag();
    m_bPreviewPending = 1;
    UpdateData(FALSE);
}

BOOL CCorrectionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    bool own = id == m_Layout.autoId || IsExtraControl(id);
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        own = own || id == m_Layout.sliders[i].id;
    // This holds for whatever notification code the page's own controls send, not just for clicks.
    if (own)
    {
        m_bPreviewPending = 1;
        RefreshPaneTools();
    }
    // BN_CLICKED is 0, which a menu command also has in its high word; a nonzero lParam shows that
    // a control sent the message.
    if (HIWORD(wParam) == BN_CLICKED && lParam != 0)
    {
        if (id == m_Layout.autoId)
        {
            OnAuto();
            return TRUE;
        }
        if (OnExtraClick(id))
            return TRUE;
    }
    return CScanPropertyPage::OnCommand(wParam, lParam);
}

int CCorrectionPage::SliderValue(int index) const
{
    return SliderGetValue(m_hWnd, m_Layout.sliders[index].id);
}

// The results are in the controller's units, slider position times scale. m_bAuto is as fresh as
// the last UpdateData(TRUE), so ApplyPreviewEffect makes that call first. The layout's slider
// count must not exceed the size of the values array.
CorrectionValues CCorrectionPage::ValuesFromSliders() const
{
    CorrectionValues values;
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        values.values[i] = SliderGetValue(m_hWnd, m_Layout.sliders[i].id) * m_Layout.sliders[i].scale;
    values.automatic = m_bAuto;
    values.method = MethodValue();
    return values;
}

// The fields are already in the effect's units, so no scale is applied, and no control is read.
CorrectionValues CCorrectionPage::ValuesFromController(const CScanController& controller) const
{
    CorrectionValues values;
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        values.values[i] = controller.*m_Layout.sliders[i].field;
    values.automatic = controller.*m_Layout.autoField;
    values.method = controller.m_OcrMode;
    return values;
}

// The switch is not asked here, so a preview can be made while the correction is off. When the
// page is ready, UpdateData(TRUE) also stores the sliders in the controller. The caller takes over
// the returned image; null means there is no result.
_rimage* CCorrectionPage::ApplyPreviewEffect(_rimage* image)
{
    if (!image || !m_hWnd)
        return nullptr;
    UpdateData(TRUE);
    for (int i = 0; i < m_Layout.sliderCount; ++i)
        if (!GetDlgItem(m_Layout.sliders[i].id))
            return nullptr;
    CEffect* effect = Effect();
    if (!effect)
        return nullptr;
    Configure(*effect, ValuesFromSliders());
    effect->m_bFinal = 0;
    return effect->Apply(image).release();
}

_rimage* CCorrectionPage::ApplyFinalEffect(_rimage* image)
{
    CScanController* controller = CScanController::Get();
    if (!controller || !image)
        return nullptr;
    // Built ahead of the later returns, it restores the tool after Apply has finished, and also
    // when Apply throws.
    CurrentToolScope keepTool(*controller);
    if (!IsOn())
        return nullptr;
    CEffect* effect = Effect();
    if (!effect)
        return nullptr;
    CorrectionValues values = ValuesFromController(*controller);
    // The background method of the image type without a method is always the first.
    if (controller->m_ImageType == 0)
        values.method = 0;
    Configure(*effect, values);
    // While the preview pane is active, even this path runs the effect as not final.
    effect->m_bFinal = !IsPreviewPaneActive();
    // The page's own tool is current while Apply runs; keepTool puts the former one back on
    // return.
    controller->SetCurrentTool(m_Layout.toolId);
    return effect->Apply(image).release();
}

// The red-eye page. The areas belong to the current scan record and are edited by the preview pane's first
// view; the page only reads them for the effect and writes the colour of the selected one. Area points are
// in pixels of the full scan: a preview cut or reduced from it gets copies fitted to it.
#include "pages/redeye/redeyepg.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/controls/slider.h"
#include "foundation/loadstr.h"
#include "pages/effects/effect.h"
#include "pages/expert.h"
#include "pages/questions/questions.h"
#include "pages/redeye/colorpicker.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "views/imgview.h"
#include "views/splitfrm.h"
#include "views/xorview.h"

#include <cmath>
#include <vector>

namespace
{
// Turns the areas marked on the current scan record into a corrected image. ApplyPreviewEffect and
// ApplyFinalEffect both lead to CorrectAreas, which gets a fitting list from GetAreasForImage,
// copies it into the form CEffectEye takes and runs the effect. Colour travels both ways:
// OnNewRedEyeArea loads the picker from the selected area, and OnColorPickerDone writes the
// picker's colour back. The tolerance passes between slider and controller in DoDataExchange,
// which does nothing until OnInitDialog has set m_bReady.
constexpr int kToleranceMin = 0;
constexpr int kToleranceMax = 10;
// A preview this many pixels or fewer off the scan's size is taken as the scan itself.
constexpr double kRescaleSlack = 10;

// The controls that only mean something while the effect is on.
constexpr int kEffectControls[] = {IDC_REDEYE_TOLERANCE_LABEL, IDC_REDEYE_TOLERANCE, IDC_REDEYE_TOLERANCE_LOW,
                                   IDC_REDEYE_TOLERANCE_HIGH, IDC_REDEYE_PICKER_LABEL};

// Keeps the toolbar's current tool for a scope and shows another meanwhile.
class ToolScope
{
public:
    // A null controller is accepted: the scope then changes nothing and puts nothing back.
    ToolScope(CScanController* controller, int tool) : m_pController(controller)
    {
        if (m_pController)
        {
            m_nKept = m_pController->GetCurrentTool();
            m_pController->SetCurrentTool(tool);
        }
    }
    ~ToolScope()
    {
        if (m_pController)
            m_pController->SetCurrentTool(m_nKept);
    }
    // A copy would put the kept tool back a second time, at the end of its own life.
    ToolScope(const ToolScope&) = delete;
    ToolScope& operator=(const ToolScope&) = delete;

private:
    CScanController* m_pController;
    int m_nKept = 0;
};
} // namespace

void CRedEyeRemovalPage::ClippedAreasFree::operator()(CPtrArray* list) const
{
    // CPtrArray holds bare pointers and frees none of them, so the areas go first and the list
    // after them. This suits only lists of copies; the record's own list must never be handed to a
    // ClippedAreas.
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        FreeRedEyeArea(static_cast<RedEyeArea*>(list->GetAt(i)));
    delete list;
}

IMPLEMENT_DYNCREATE(CRedEyeRemovalPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CRedEyeRemovalPage, CScanPropertyPage)
    ON_BN_CLICKED(IDC_EFFECT_ON, OnEffectOn)
    ON_REGISTERED_MESSAGE(g_msgColorPickerDone, OnColorPickerDone)
    ON_REGISTERED_MESSAGE(g_msgNewRedEyeArea, OnNewRedEyeArea)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CRedEyeRemovalPage::CRedEyeRemovalPage(CScanSheet* sheet) : CScanPropertyPage(IDD_PAGE_REDEYE), m_pSheet(sheet) {}

// Defined here, where CColorPicker and CEffectEye are complete types, as deleting them through
// their unique pointers requires.
CRedEyeRemovalPage::~CRedEyeRemovalPage() = default;

CScanExpert* CRedEyeRemovalPage::CurrentRecord()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->GetCurrentExpert() : nullptr;
}

BOOL CRedEyeRemovalPage::HasRedEyeAreas()
{
    CScanExpert* record = CurrentRecord();
    return record && record->GetRedEyeAreaCount() > 0;
}

CImageView* CRedEyeRemovalPage::FirstView() const
{
    CSplitFrame* frame = m_pSheet ? m_pSheet->LivePreviewFrame() : nullptr;
    return frame ? frame->GetFirstView() : nullptr;
}

RedEyeArea* CRedEyeRemovalPage::SelectedArea() const
{
    CScanExpert* record = CurrentRecord();
    CImageView* view = FirstView();
    // The area found still belongs to the record, so a colour written through this pointer changes
    // the record itself.
    return record && view ? record->GetRedEyeArea(view->GetSelectedAreaIndex()) : nullptr;
}

void CRedEyeRemovalPage::ShowAreas(BOOL show)
{
    CImageView* view = FirstView();
    if (!view)
        return;
    view->SetShowAreas(show);
    if (view->m_hWnd)
        view->Invalidate();
}

void CRedEyeRemovalPage::SetDrawMode(BOOL draw)
{
    if (CSplitFrame* frame = m_pSheet ? m_pSheet->LivePreviewFrame() : nullptr)
        frame->SetRedEyeDrawMode(draw);
}

ScanLibColor CRedEyeRemovalPage::GetPickerColor()
{
    return m_pPicker ? m_pPicker->m_Color : MakeRgbColor(0, 0, 0);
}

BOOL CRedEyeRemovalPage::OnInitDialog()
{
    // Held at 0 while the controls are set up, so that a data exchange started by the base class
    // cannot touch the slider or the controller's tolerance.
    m_bReady = 0;
    if (!GetDlgItem(IDC_REDEYE_TOLERANCE))
        return TRUE;
    CScanController* controller = CScanController::Get();
    SliderInit(m_hWnd, IDC_REDEYE_TOLERANCE, kToleranceMin, kToleranceMax, 1,
               controller ? controller->m_RedEyeTolerance : kToleranceMin);
    SliderSetTickStep(m_hWnd, IDC_REDEYE_TOLERANCE, 1);
    ShowAreas(TRUE);

    CScanPropertyPage::OnInitDialog();
    const int on = IsEffectOn();
    CheckDlgButton(IDC_EFFECT_ON, on ? BST_CHECKED : BST_UNCHECKED);
    if (m_bFirstInit)
        m_bPreviewPending = on;

    CreateColorPicker();
    UpdateControlStates();

    // Without a record m_bReady stays 0, so later exchanges leave the tolerance alone, and
    // m_bFirstInit stays as it is.
    if (!CurrentRecord())
        return TRUE;
    m_bReady = 1;
    UpdateData(FALSE);
    m_bFirstInit = 0;
    return TRUE;
}

void CRedEyeRemovalPage::CreateColorPicker()
{
    if (!CurrentRecord())
        return;
    ScanLibColor start = MakeRgbColor(0, 0, 0);
    if (const RedEyeArea* area = SelectedArea())
        start = area->color;
    // The picker object outlives its window. When the dialog is built again only the window is
    // created, and the picker goes on with the colour it had, not with start.
    if (!m_pPicker)
        m_pPicker = std::make_unique<CColorPicker>(this, &start);
    if (m_pPicker->m_hWnd || !m_pPicker->Create(IDD_COLOR_PICKER, this))
        return;
    // Its commands reach the page under the template's number.
    m_pPicker->SetDlgCtrlID(IDD_COLOR_PICKER);
    // The placeholder's rectangle comes in screen coordinates and a child window is placed in
    // client ones, hence the conversion. Without a placeholder the picker lands at 0, 0.
    CRect place(0, 0, 0, 0);
    if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PICKER_PLACE))
    {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    m_pPicker->SetWindowPos(nullptr, place.left, place.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

void CRedEyeRemovalPage::UpdateControlStates()
{
    const BOOL on = IsDlgButtonChecked(IDC_EFFECT_ON) == BST_CHECKED;
    if (m_pPicker && ::IsWindow(m_pPicker->m_hWnd))
    {
        m_pPicker->EnableWindow(on);
        // The swatch and its label look disabled too, not only refuse the mouse.
        for (HWND child = ::GetWindow(m_pPicker->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::EnableWindow(child, on);
    }
    for (int id : kEffectControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

void CRedEyeRemovalPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    CScanController* controller = CScanController::Get();
    if (!m_bReady || !controller)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SliderSetValue(m_hWnd, IDC_REDEYE_TOLERANCE, controller->m_RedEyeTolerance);
        UpdateControlStates();
    }
    else
    {
        controller->m_RedEyeTolerance = SliderGetValue(m_hWnd, IDC_REDEYE_TOLERANCE);
        controller->ResetQuickPageFlag();
    }
}

BOOL CRedEyeRemovalPage::OnSetActive()
{
    ShowAreas(TRUE);
    return CScanPropertyPage::OnSetActive();
}

BOOL CRedEyeRemovalPage::OnKillActive()
{
    // Leaving the page stores the slider's value first, whichever way the user goes.
    UpdateData(TRUE);
    if (m_pSheet)
    {
        SetDrawMode(FALSE);
        ShowAreas(FALSE);
    }
    return CScanPropertyPage::OnKillActive();
}

void CRedEyeRemovalPage::OnEffectOn()
{
    if (!m_pSheet)
        return;
    m_bPreviewPending = 1;
    // The slider is read into the controller before the preview below is rendered, so the effect
    // works with the tolerance now shown.
    UpdateData(TRUE);
    m_pSheet->SetEffectOn(this, !m_pSheet->IsEffectOn(this));
    UpdateControlStates();
    CSplitFrame* frame = m_pSheet->LivePreviewFrame();
    CImageView* first = frame ? frame->GetFirstView() : nullptr;
    CImageView* second = frame ? frame->GetSecondView() : nullptr;
    if (first && second)
    {
        // The second pane waits while the first renders this page's preview.
        second->SetBusy(TRUE);
        first->m_pPage = this;
        first->RenderPreview(this, TRUE);
        second->SetBusy(FALSE);
    }
    if (IsDlgButtonChecked(IDC_EFFECT_ON) == BST_CHECKED)
    {
        SetDrawMode(TRUE);
        ShowAreas(TRUE);
    }
    else if (first)
        first->SetToolFlags(XVT_ZOOM_PAN, TRUE);
}

LRESULT CRedEyeRemovalPage::OnColorPickerDone(WPARAM, LPARAM)
{
    if (!m_pPicker)
        return 0;
    // With no area selected the colour stays in the picker alone, but the preview is still marked
    // as due.
    if (RedEyeArea* area = SelectedArea())
        area->color = m_pPicker->m_Color;
    m_bPreviewPending = 1;
    return 0;
}

LRESULT CRedEyeRemovalPage::OnNewRedEyeArea(WPARAM, LPARAM)
{
    if (!CurrentRecord())
        return 0;
    const RedEyeArea* area = SelectedArea();
    if (area && m_pPicker)
    {
        // An area may hold its colour in another model, while the picker keeps RGB, so the colour
        // is converted before it is stored and shown.
        ScanLibColor rgb{};
        ScanLib::ConvertColorValue(0, &area->color, COLOR_MODEL_RGB, &rgb);
        m_pPicker->m_Color = rgb;
        if (::IsWindow(m_pPicker->m_hWnd))
            ScanLib::SetPickerColor(m_pPicker->m_hWnd, IDC_COLOR_PICKER, &m_pPicker->m_Color);
    }
    UpdateControlStates();
    return 0;
}

void CRedEyeRemovalPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click on the page itself counts as the end of a colour choice: the picker's colour goes to
    // the selected area without waiting for the picker's message.
    if (m_pPicker)
        OnColorPickerDone(0, 0);
    CScanPropertyPage::OnLButtonDown(nFlags, point);
}

BOOL CRedEyeRemovalPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == IDC_REDEYE_TOLERANCE || id == IDD_COLOR_PICKER)
        m_bPreviewPending = 1;
    return CScanPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CRedEyeRemovalPage::OnWizardNext()
{
    // Without a scan image there is nothing to mark, and nothing to ask for.
    if (IsEffectOn() && CurrentRecord())
    {
        // With the effect on and no area marked, Next explains this, turns drawing on and keeps
        // the user here with -1.
        if (!HasRedEyeAreas())
        {
            CQuestionOK(LoadStringTemp(IDS_REDEYE_NO_AREA), this).DoModal();
            SetDrawMode(TRUE);
            ShowAreas(TRUE);
            return -1;
        }
        SetDrawMode(FALSE);
        ShowAreas(FALSE);
    }
    return CScanPropertyPage::OnWizardNext();
}

const CPtrArray* CRedEyeRemovalPage::GetAreasForImage(BOOL rescale, _rimage* image, ClippedAreas& copies)
{
    CScanExpert* record = CurrentRecord();
    if (!record || !m_pSheet || !image)
        return nullptr;
    // The record's own areas need nothing else; only fitting them needs the first view.
    if (!rescale)
        return record->m_pRedEyeAreas;
    CImageView* view = FirstView();
    if (!view || !view->m_hWnd)
        return nullptr;
    // The copies argument owns the fitted list, so the caller must keep it alive as long as it
    // uses the result. For the record's own list above, copies stays empty and nothing is freed.
    copies.reset(view->BuildClippedAreas(record, image));
    return copies.get();
}

_rimage* CRedEyeRemovalPage::CorrectAreas(_rimage* image, BOOL final)
{
    CScanExpert* record = CurrentRecord();
    if (!record)
        return nullptr;
    if (!m_pEffect)
        m_pEffect = std::make_unique<CEffectEye>();
    // Areas are fitted only while the preview pane is active and either side is off by more than
    // 10 pixels. For a scan 2550 wide, an image of 2541 differs by 9 and takes the areas as they
    // are; one of 2539 differs by 11 and gets fitted copies.
    BOOL rescale = FALSE;
    if (IsPreviewPaneActive())
        rescale = std::abs(image->width - *record->GetScanWidth()) > kRescaleSlack ||
                  std::abs(image->height - *record->GetScanHeight()) > kRescaleSlack;
    ClippedAreas copies;
    const CPtrArray* areas = GetAreasForImage(rescale, image, copies);
    if (!areas)
        return nullptr;

    // The effect takes each area as its outline and colour.
    std::vector<std::unique_ptr<EyeArea>> outlines;
    // The list holds bare pointers to objects that outlines owns, so both have to live until Apply
    // has returned.
    CArray<EyeArea*, EyeArea*> list;
    for (INT_PTR i = 0; i < areas->GetSize(); ++i)
    {
        const auto* area = static_cast<const RedEyeArea*>(areas->GetAt(i));
        // An area without points has no outline to correct and is left out.
        if (!area || !area->pPoints || area->pPoints->IsEmpty())
            continue;
        auto outline = std::make_unique<EyeArea>();
        for (POSITION p = area->pPoints->GetHeadPosition(); p;)
            outline->points.Add(*static_cast<const CPoint*>(area->pPoints->GetNext(p)));
        outline->color = area->color;
        list.Add(outline.get());
        outlines.push_back(std::move(outline));
    }
    m_pEffect->m_pAreas = &list;
    m_pEffect->m_bFinal = final;
    ImagePtr result = m_pEffect->Apply(image);
    // The effect object is kept for the next call but list ends with this one, so the pointer to
    // it must not stay behind.
    m_pEffect->m_pAreas = nullptr;
    // Ownership passes to the caller, who has to free the image.
    return result.release();
}

_rimage* CRedEyeRemovalPage::ApplyPreviewEffect(_rimage* image)
{
    // Nothing marked gives null here, whereas ApplyFinalEffect answers the same case with a copy
    // of the image.
    if (!image || !m_pSheet || !HasRedEyeAreas())
        return nullptr;
    UpdateData(TRUE);
    return CorrectAreas(image, FALSE);
}

_rimage* CRedEyeRemovalPage::ApplyFinalEffect(_rimage* image)
{
    if (!image || !IsEffectOn())
        return nullptr;
    // A setting with red eye on can reach here with the page skipped: nothing marked, nothing to change.
    if (!HasRedEyeAreas())
        return CopyImage(image).release();
    if (!m_pSheet)
        return nullptr;
    // The tool scope lasts until CorrectAreas has finished, and the former tool comes back on
    // every way out.
    ToolScope tool(CScanController::Get(), ID_TOOL_REDEYE_RUNNING);
    return CorrectAreas(image, !IsPreviewPaneActive());
}

// The quick page's windows, its saved settings, the crop and angle from the preview, and the calls the
// summary list makes into the page.
#include "pages/quickpg.h"

#include "core/mainframe.h"
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "core/toolbars.h"
#include "engine/scanapp.h"
#include "pages/cropgeom.h"
#include "pages/expert.h"
#include "pages/savesetting.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "views/scanframe.h"
#include "views/scanview.h"

#include <new>

namespace
{
// The redraw of a frame and all its children, at once.
constexpr UINT kRedrawAll = RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;
// RDW_FRAME repaints the nonclient border as well, which takes effect only together with
// RDW_INVALIDATE. RDW_ALLCHILDREN is left out here, unlike in the flags above.
constexpr UINT kRedrawToolFrame = RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE;
// The preview frame's style flags and view mode: a scan view with rulers, or an image view alone when the
// scanner's own dialog delivers the images.
constexpr int kRulerStyle = 4;

// Half away from zero, to two decimals.
double RoundCents(double value)
{
    return RoundToDecimals(value, CROP_DECIMALS);
}
} // namespace

// Lets the framework create the page from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CQuickPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CQuickPage, CScanPropertyPage)
    ON_CBN_SELCHANGE(IDC_QUICK_SETTINGS, OnSettingChanged)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(g_msgAllScansDone, OnAllScansDone)
    ON_REGISTERED_MESSAGE(g_msgProceedWithNextScan, OnProceedWithNextScan)
    ON_REGISTERED_MESSAGE(g_msgWizardFinish, OnWizardFinishMessage)
    ON_REGISTERED_MESSAGE(g_msgWizardNext, OnWizardNextMessage)
    ON_WM_PAINT()
    ON_REGISTERED_MESSAGE(g_msgUpdateCrop, OnUpdateCrop)
    ON_REGISTERED_MESSAGE(g_msgUpdateAngle, OnUpdateAngle)
    ON_BN_CLICKED(IDC_QUICK_PRESCAN, OnPreviewScan)
    ON_COMMAND(ID_QUICK_TOGGLE_CROP, OnToggleCropTracker)
    ON_COMMAND(ID_QUICK_TOGGLE_AXIS, OnToggleDeskewAxis)
    ON_BN_CLICKED(IDC_QUICK_SAVE, OnSaveSetting)
END_MESSAGE_MAP()

CQuickPage::CQuickPage() : CScanPropertyPage(IDD_PAGE_QUICK) {}

CQuickPage::~CQuickPage()
{
    // OnDestroy has normally released the children already and left the pointers null, so this
    // does work only for a page whose objects were made but whose window never went through
    // WM_DESTROY.
    DestroyChildren();
}

void CQuickPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    // Attaches m_SettingCombo to its control during the first data exchange, which the base
    // OnInitDialog runs. Until then the combo has no window and must not be filled.
    DDX_Control(pDX, IDC_QUICK_SETTINGS, m_SettingCombo);
}

// ---- Windows ----

int CQuickPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScanPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A missing child object returns -1, which makes the creation of the page's window fail.
    // Objects that were allocated stay in their members until DestroyChildren releases them.
    return MakeChildObjects() ? 0 : -1;
}

// Releases earlier objects first, so it can be called again without leaking. That also empties
// m_ScannerName, so the name has to be stored after this call, as OnInitDialog does.
BOOL CQuickPage::MakeChildObjects()
{
    DestroyChildren();
    CScanController* controller = CScanController::Get();
    // The kind of frame is fixed here from the current UI state. A later change of setting does
    // not rebuild the frame; OnSettingChanged only hides or shows it. Without a controller the
    // ruler frame is made.
    const bool sourceUI = controller && controller->m_UIState;
    m_pFrame = sourceUI ? new (std::nothrow) CScanFrame(this, 0, 0, SCANFRAME_IMAGE, 0)
                        : new (std::nothrow) CScanFrame(this, 0, kRulerStyle, SCANFRAME_RULERS, 0);
    m_pSummary = new (std::nothrow) CSummaryCtrl(1);
    m_pToolFrame = new (std::nothrow) WScanMainFrame;
    return m_pFrame && m_pSummary && m_pToolFrame;
}

void CQuickPage::OnDestroy()
{
    CScanPropertyPage::OnDestroy();
    // A parent gets WM_DESTROY before its child windows are destroyed, so the frames still have
    // their handles here and go through DestroyWindow, which also deletes their objects.
    DestroyChildren();
}

// Can run any number of times: each pointer is tested and set to null, so a second call finds
// nothing to release.
void CQuickPage::DestroyChildren()
{
    CScanController* controller = CScanController::Get();
    if (m_pFrame)
    {
        // The member is cleared before the window goes, so a message handled during the
        // destruction finds no frame through GetView instead of one that is half gone.
        CScanFrame* frame = m_pFrame;
        m_pFrame = nullptr;
        // A frame window deletes its object when it goes; an object without a window is ours to delete.
        if (frame->GetSafeHwnd())
            frame->DestroyWindow();
        else
            delete frame;
    }
    if (m_pSummary)
    {
        // Unlike the two frames, the summary does not delete itself with its window, so the window
        // is destroyed first and the object deleted afterwards in either case.
        if (m_pSummary->GetSafeHwnd())
            m_pSummary->DestroyWindow();
        delete m_pSummary;
        m_pSummary = nullptr;
    }
    if (m_pToolFrame)
    {
        WScanMainFrame* toolFrame = m_pToolFrame;
        m_pToolFrame = nullptr;
        // The controller and its toolbar manager may still point at this frame. Both links are cut
        // before the frame goes, but only when they name this very frame, so that another frame
        // set in the meantime keeps its bars.
        if (controller)
        {
            if (controller->m_ShownToolBar.pFrame == toolFrame)
                controller->ForgetToolBar();
            if (controller->m_pToolBarMgr && controller->m_pToolBarMgr->GetFrame() == toolFrame)
                controller->m_pToolBarMgr->SetFrame(nullptr);
        }
        if (toolFrame->GetSafeHwnd())
        {
            // The bars go while their frame window still exists, since they are looked up through
            // that frame.
            WHalvoToolBar::DeleteHalvoToolBars(toolFrame);
            toolFrame->DestroyWindow();
        }
        else
            delete toolFrame;
    }
    // An empty name marks the page as not started: OnSettingChanged then goes back to the previous
    // setting instead of comparing scanners.
    m_ScannerName.Empty();
}

// The child is recognised by comparing its pointer with the three members, because each kind needs
// its own Create call. Any other window returns FALSE.
BOOL CQuickPage::PlaceOverPlaceholder(CWnd* child, int placeholderId)
{
    CWnd* placeholder = GetDlgItem(placeholderId);
    if (!child || !placeholder)
        return FALSE;
    CRect rect;
    // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
    // client coordinates, hence the conversion before rect is used.
    placeholder->GetWindowRect(&rect);
    ScreenToClient(&rect);
    placeholder->EnableWindow(FALSE);
    placeholder->ShowWindow(SW_HIDE);
    BOOL created = FALSE;
    if (child == m_pFrame)
    {
        // Created without WS_VISIBLE, so the frame first appears when it is shown below, already
        // in its place.
        created = m_pFrame->Create(nullptr, "", WS_CHILD, rect, this);
        if (created)
            m_pFrame->SetParent(this);
    }
    else if (child == m_pSummary)
        created = m_pSummary->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, IDC_QUICK_SUMMARY);
    else if (child == m_pToolFrame)
        created = m_pToolFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, this);
    if (!created)
        return FALSE;
    // Moves the child to the top of the sibling order so that no control of the template covers
    // it. The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE.
    child->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    child->ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

// Needs the tool frame's window, so it runs after PlaceOverPlaceholder. OnInitDialog ignores the
// result: without a manager or loaded bars the page goes on without them.
BOOL CQuickPage::CreateToolBars()
{
    CScanController* controller = CScanController::Get();
    WScanToolBarMgr* manager = controller ? controller->m_pToolBarMgr.get() : nullptr;
    if (!manager || !m_pToolFrame || !m_pToolFrame->GetSafeHwnd())
        return FALSE;
    if (!WHalvoToolBar::LoadHalvoToolBars(manager, m_pToolFrame, m_pFrame, TRUE))
        return FALSE;
    // The manager is given the frame only once the bars have loaded; DestroyChildren takes it
    // back.
    manager->SetFrame(m_pToolFrame);
    manager->SetCurrentTool(ID_TOOL_NONE);
    controller->ShowToolBar(TOOLBAR_PREVIEW, m_pToolFrame);
    // These two are static members, so they hold for all WHalvoToolBar objects and not just for
    // the bars of this page.
    WHalvoToolBar::m_bDockingDisabled = TRUE;
    WHalvoToolBar::m_bSmartDocking = FALSE;
    m_pToolFrame->RedrawWindow(nullptr, nullptr, kRedrawToolFrame);
    return TRUE;
}

void CQuickPage::ShowSourceUINote(BOOL show)
{
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->ShowWindow(show ? SW_HIDE : SW_SHOW);
    if (CWnd* note = GetDlgItem(IDC_QUICK_SOURCE_UI))
        note->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CXorView* CQuickPage::GetView() const
{
    return m_pFrame && m_pFrame->GetSafeHwnd() ? m_pFrame->m_pView : nullptr;
}

CScanView* CQuickPage::GetScanView() const
{
    // Null when there is no view and also when the frame holds another kind of view, so callers
    // have to test the result even if GetView returns one.
    return dynamic_cast<CScanView*>(GetView());
}

void CQuickPage::OnPaint()
{
    // The children draw everything; the page only validates its region.
    CPaintDC dc(this);
}

void CQuickPage::EnableImageDrawing(BOOL enable)
{
    if (CXorView* view = GetView())
        view->EnableImageDrawing(enable);
}

BOOL CQuickPage::OnInitDialog()
{
    CScanPropertyPage::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (!controller)
        return TRUE;
    // A page made from a template is attached to this object only now, after its creation: the child
    // objects are then made here.
    if (!m_pFrame || !m_pSummary || !m_pToolFrame)
        MakeChildObjects();
    if (controller->m_pSettingNames)
        for (POSITION pos = controller->m_pSettingNames->GetHeadPosition(); pos;)
            m_SettingCombo.AddString(controller->m_pSettingNames->GetNext(pos));
    m_SettingCombo.SelectString(-1, controller->m_SettingName);

    // The calls run in order and stop at the first failure. The page then stays open without bars
    // or preview, and m_ScannerName stays empty.
    if (!m_pFrame || !PlaceOverPlaceholder(m_pFrame, IDC_QUICK_PREVIEW) ||
        !PlaceOverPlaceholder(m_pSummary, IDC_QUICK_SUMMARY_FRAME) ||
        !PlaceOverPlaceholder(m_pToolFrame, IDC_QUICK_TOOLFRAME))
        return TRUE;
    CreateToolBars();
    // A quick scan is never turned: an angle left by the crop page would turn it while the axis and the
    // summary show none.
    controller->m_RotationAngle = 0;
    if (!controller->m_UIState)
    {
        m_pFrame->RecalcLayout(TRUE);
        m_pFrame->FitViewToPage();
        m_pFrame->RecalcLayout(TRUE);
        m_pFrame->RedrawWindow(nullptr, nullptr, kRedrawAll);
    }

    // Has to be set before OnSettingChanged, which takes an empty name as a page that has not
    // started.
    m_ScannerName = controller->m_ScannerDefault;
    OnSettingChanged();
    ShowSourceUINote(FALSE);
    if (!controller->m_UIState)
        controller->m_ScanMode = SCANMODE_PREVIEW;

    CXorView* view = GetView();
    // With the scanner's own dialog there is no preview to fetch: the view shows the image as the
    // last effect page leaves it, or the rebuilt current image when there is no such page, and the
    // preview button is disabled.
    if (controller->m_UIState)
    {
        CScanSheet* sheet = GetScanSheet();
        CScanPropertyPage* lastEffect = sheet ? sheet->GetLastEffectPage() : nullptr;
        if (!lastEffect)
            controller->RebuildCurrentImage();
        else
            controller->RefreshPage(sheet->GetPageIndex(lastEffect));
        if (view)
        {
            view->InitialLayout();
            view->RenderPreview(lastEffect, TRUE);
            view->SetToolFlags(XVT_ZOOM_PAN, FALSE);
        }
        if (CWnd* preview = GetDlgItem(IDC_QUICK_PRESCAN))
            preview->EnableWindow(FALSE);
        return TRUE;
    }
    // The tool flags include the crop tracker here, unlike in the branch for the scanner's own
    // dialog.
    if (view)
        view->SetToolFlags(XVT_CROP_TRACKER | XVT_ZOOM_PAN, FALSE);
    CScanExpert* record = controller->GetCurrentExpert();
    // An image that is already present is not loaded again. The message is posted, not sent, so it
    // is handled only after this initialisation has returned.
    if (record && record->GetImage())
    {
        controller->m_bPrescanPending = controller->m_bBlankPreview;
        if (CScanSheet* sheet = GetScanSheet())
            sheet->PostMessage(g_msgAllScansDone, 0, 0);
    }
    else
        LoadPreview();
    return TRUE;
}

void CQuickPage::LoadPreview()
{
    CScanController* controller = CScanController::Get();
    // Set before the attempt and cleared only when a stored prescan was loaded. After a fallback
    // to the blank picture m_bPreviewReady can be set while the prescan is still pending. The
    // controller must exist, as it is not tested here.
    controller->m_bPrescanPending = 1;
    m_bPreviewReady = controller->LoadPrescan();
    if (m_bPreviewReady)
        controller->m_bPrescanPending = 0;
    else
        m_bPreviewReady = controller->MakeBlankPreview();
}

LRESULT CQuickPage::OnWizardBack()
{
    // Makes this page the active one before the base class handles the step back.
    if (CScanSheet* sheet = GetScanSheet())
        if (sheet->GetActivePage() != this)
            sheet->SetActivePage(this);
    return CScanPropertyPage::OnWizardBack();
}

// ---- Saved settings ----

void CQuickPage::OnSettingChanged()
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = GetScanSheet();
    if (!controller || !m_pSummary || !m_pSummary->GetSafeHwnd() || !sheet)
    {
        UpdateData(FALSE);
        return;
    }
    // These copies are taken before SelectSetting, which can change all three values; the
    // comparison below decides from them how much of the page must be renewed.
    const CString oldScanner = controller->m_ScannerDefault;
    const int oldUIState = controller->m_UIState;
    const CString oldSetting = controller->m_SettingName;
    auto refreshSummary = [this]() {
        m_pSummary->InitFromController();
        m_pSummary->RefreshRows();
        m_pSummary->FillList();
    };

    // The combo lists the saved settings; a run without any selects none.
    CString chosen;
    // GetLBText must not be asked for index -1, the result of an empty selection, so chosen then
    // stays empty and no setting is selected.
    if (m_SettingCombo.GetCurSel() >= 0)
        m_SettingCombo.GetLBText(m_SettingCombo.GetCurSel(), chosen);
    if (!chosen.IsEmpty())
        controller->SelectSetting(chosen);
    // No starting scanner is known: the previous setting is selected again in the combo and in the
    // controller, so the new choice does not hold.
    if (m_ScannerName.IsEmpty())
    {
        if (oldSetting.IsEmpty())
        {
            UpdateData(FALSE);
            return;
        }
        m_SettingCombo.SelectString(-1, oldSetting);
        if (m_SettingCombo.GetCurSel() >= 0)
            controller->SelectSetting(oldSetting);
        refreshSummary();
    }
    else
    {
        // A setting saved without a scanner keeps the one the page started with.
        if (controller->m_ScannerDefault.IsEmpty())
            controller->SetScannerDefault(m_ScannerName);
        // With the same scanner and the same UI state the picture shown still fits, so only the
        // summary list is filled again.
        if (controller->m_ScannerDefault == oldScanner && controller->m_UIState == oldUIState)
            refreshSummary();
        else
        {
            if (!controller->m_UIState)
            {
                // Another scanner: its preview, stored or blank, replaces the one shown.
                if (CScanExpert* record = controller->GetCurrentExpert())
                    record->SetImage(nullptr);
                // Set before the preview is requested, because the scan mode decides whether what
                // arrives is treated as a preview or as final images.
                controller->m_ScanMode = SCANMODE_PREVIEW;
                LoadPreview();
            }
            else
            {
                if (oldUIState)
                {
                    UpdateData(FALSE);
                    return;
                }
                ShowSourceUINote(TRUE);
                RedrawWindow();
            }
            // The state is that of the new setting. The frame is laid out for the new preview, and
            // it is brought back in place of the note only when the old setting used the scanner's
            // own dialog.
            if (!controller->m_UIState && m_pFrame)
            {
                m_pFrame->RecalcLayout(TRUE);
                m_pFrame->FitViewToPage();
                m_pFrame->RecalcLayout(TRUE);
                m_pFrame->RedrawWindow(nullptr, nullptr, kRedrawAll);
                if (oldUIState)
                    ShowSourceUINote(FALSE);
            }
            refreshSummary();
        }
    }
    SetViewCropFromRecord();
    m_pSummary->RefreshRows();
    m_pSummary->Invalidate();
    UpdateData(FALSE);
}

void CQuickPage::SetViewCropFromRecord()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetCurrentExpert() : nullptr;
    CXorView* view = GetView();
    if (!record || !view)
        return;
    // The crop goes one way, from the record to the view, in image pixels. Without a record or a
    // view nothing changes.
    const CRect crop = record->GetCropRect();
    view->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
    view->Invalidate();
}

void CQuickPage::OnSaveSetting()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    // The summary's choices are copied into the controller before the dialog opens, so they are in
    // force while the setting is being named.
    if (m_pSummary)
        ApplyQuickSettings(*controller, ShownSettings());
    CSaveSettingDlg dialog(this);
    dialog.DoModal();
    if (!dialog.m_Name.IsEmpty())
    {
        // Saving under a name that is already listed must not add a second entry.
        if (m_SettingCombo.FindStringExact(-1, dialog.m_Name) < 0)
            m_SettingCombo.AddString(dialog.m_Name);
        m_SettingCombo.SelectString(-1, controller->m_SettingName);
        // Selecting an entry from code sends no CBN_SELCHANGE, so the handler is called directly.
        OnSettingChanged();
    }
    if (CWnd* save = GetDlgItem(IDC_QUICK_SAVE))
        save->SetFocus();
}

// ---- Crop and angle from the preview ----

void CQuickPage::StoreCropAsPreviewRect()
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller->GetCurrentExpert();
    if (!record)
        return;
    const CRect crop = record->GetCropRect();
    // The conversion writes into a local, so a failure leaves m_PreviewRect as it was rather than
    // half overwritten.
    PreviewRectInches bed;
    if (record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, bed.left, bed.top, bed.right,
                                 bed.bottom))
        controller->m_PreviewRect = bed;
}

// lParam points at a crop in inches that belongs to the sender and is read only during the call.
// The crop is kept in three forms that must agree: pixels in the record, inches in m_PreviewRect
// and the summary's own rows.
LRESULT CQuickPage::OnUpdateCrop(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    const auto* crop = reinterpret_cast<const PhysicalCropRect*>(lParam);
    CScanExpert* record = controller ? controller->GetCurrentExpert() : nullptr;
    if (!crop || !m_pSummary)
        return -1;
    // The picture with pasted effects was made for the previous crop, so it no longer counts as
    // showing them.
    m_bEffectsInImage = 0;
    if (record)
    {
        CRect pixels;
        // Only a successful conversion changes the record's pixel crop; the inches below are
        // stored either way.
        if (record->InchRectToPixels(crop->left, crop->top, crop->right, crop->bottom, pixels))
            record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
    }
    PreviewRectInches& rect = controller->m_PreviewRect;
    rect.left = crop->left;
    rect.top = crop->top;
    rect.right = crop->right;
    rect.bottom = crop->bottom;
    if (m_pSummary->GetSafeHwnd())
        m_pSummary->OnCropChanged(crop->left, crop->top, crop->right, crop->bottom);
    return -1;
}

// Turns the axis angle into the opposite rotation and stores it in both the summary and the
// controller. An angle of 10 gives 350, -10 gives 10 and 0 gives 360, so a full turn stands for no
// rotation here.
LRESULT CQuickPage::OnUpdateAngle(WPARAM, LPARAM lParam)
{
    const auto* angle = reinterpret_cast<const double*>(lParam);
    CScanController* controller = CScanController::Get();
    if (angle && controller)
    {
        // The axis turns against the picture; no reduction modulo 360.
        const double rotation = *angle >= 0 ? 360 - *angle : -*angle;
        if (m_pSummary)
            m_pSummary->m_Rotation = rotation;
        controller->m_RotationAngle = rotation;
    }
    return -1;
}

void CQuickPage::OnToggleCropTracker()
{
    // The new state is the inverse of the view's own flag. The page keeps no copy that could get
    // out of step with it.
    if (CXorView* view = GetView())
        view->ChangeToolFlags(XVT_CROP_TRACKER, !(view->GetToolFlags() & XVT_CROP_TRACKER), TRUE);
}

void CQuickPage::OnToggleDeskewAxis()
{
    if (CXorView* view = GetView())
        view->ChangeToolFlags(XVT_DESKEW_AXIS, !(view->GetToolFlags() & XVT_DESKEW_AXIS), TRUE);
}

// ---- Calls of the summary list ----

void CQuickPage::SetPreviewArea(double* width, double* height)
{
    CScanController* controller = CScanController::Get();
    if (!controller || !width || !height)
        return;
    // The controller gets the size even when the frame has no window yet; only the layout and zoom
    // below need one.
    controller->SetPreviewArea(*width, *height);
    if (!m_pFrame || !m_pFrame->GetSafeHwnd())
        return;
    m_pFrame->FitViewToPage();
    m_pFrame->RecalcLayout(TRUE);
    if (CScanView* view = GetScanView())
        view->ZoomToPage();
}

void CQuickPage::RedrawPreview()
{
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->RedrawWindow(nullptr, nullptr, kRedrawAll);
}

// Takes the record's pixel crop to bed inches, holds it inside the page and writes the result to
// the view, the record and m_PreviewRect. If the first conversion fails, all three stay unchanged.
void CQuickPage::ClampCropToPage()
{
    CScanController* controller = CScanController::Get();
    CScanView* view = GetScanView();
    CScanExpert* record = controller ? controller->GetCurrentExpert() : nullptr;
    if (!view || !record)
        return;
    const CRect crop = record->GetCropRect();
    CropInches bed;
    if (!record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, bed.left, bed.top, bed.right,
                                  bed.bottom))
        return;
    // Copied before m_PageRect is rewritten below: this call holds the crop to the area the
    // summary wrote, while the bed size counts only from the next call on.
    const CropInches page{m_PageRect[0], m_PageRect[1], m_PageRect[2], m_PageRect[3]};
    // The leading :: picks the free function, since this method hides its name. It takes a width
    // and a height, not a right and bottom edge: a crop from 1, 1 to 5, 7 is passed as 1, 1, 4, 6.
    const CropInches held = ::ClampCropToPage(bed.left, bed.top, bed.right - bed.left, bed.bottom - bed.top, page);
    if (!controller->HasMultipleImages())
    {
        double bedWidth = 0;
        double bedHeight = 0;
        controller->GetBedSize(bedWidth, bedHeight);
        // Only the right and bottom edges become the bed's, rounded to two decimals, so a bed
        // 8.267 inches wide gives 8.27. Left and top keep what the summary wrote.
        m_PageRect[2] = RoundCents(bedWidth);
        m_PageRect[3] = RoundCents(bedHeight);
    }
    const PhysicalCropRect physical{held.left, held.top, held.right, held.bottom, 0};
    view->SetCropRectPhysical(&physical);
    CRect pixels;
    // Without a valid conversion the record keeps its old pixel crop, though the view and
    // m_PreviewRect take the held one.
    if (record->InchRectToPixels(held.left, held.top, held.right, held.bottom, pixels))
        record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
    PreviewRectInches& rect = controller->m_PreviewRect;
    rect.left = held.left;
    rect.top = held.top;
    rect.right = held.right;
    rect.bottom = held.bottom;
}

// The crop page: its windows, the boxes, the paper sizes and the notices of the preview.
#include "pages/croppg.h"

#include "core/mainframe.h"
#include "core/qvxscan.h"
#include "core/toolbars.h"
#include "foundation/papertyp.h"
#include "foundation/rdlutils.h"
#include "foundation/units.h"
#include "foundation/waitcursor.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "uilib/numbox/numbox.h"
#include "views/scanframe.h"
#include "views/scanview.h"

#include <cmath>

namespace
{
// Inches in a kilometre, which turns dots per inch into dots per kilometre.
constexpr double kDotsPerKilometrePerInch = 39370.07874015748;
constexpr double kCropIncrement = 0.01;
constexpr double kCropMinimum = 0.1; // inches: the least width or height, and the margin at the far edge
constexpr int kCropBoxStyle = 0x22;  // abbreviated unit label, pixel resolution from SetParameters
constexpr int kAngleBoxStyle = 0x02; // abbreviated unit label
constexpr int kAngleUnits[] = {UNIT_IDENTITY_11, -1};
constexpr double kFullTurn = 360;

// The angle box is not in this list because it has its own unit and its own rule for taking input.
const int kCropBoxes[] = {IDC_CROP_TOP, IDC_CROP_LEFT, IDC_CROP_WIDTH, IDC_CROP_HEIGHT};
// The paper combo and its label are listed here, so they grey out together with the crop boxes.
const int kCropLabels[] = {IDC_CROP_TOP_LABEL,    IDC_CROP_LEFT_LABEL, IDC_CROP_UNITS_LABEL, IDC_CROP_WIDTH_LABEL,
                           IDC_CROP_HEIGHT_LABEL, IDC_CROP_PAPER,      IDC_CROP_PAPER_LABEL};
const int kAngleLabels[] = {IDC_CROP_ANGLE_LABEL, IDC_CROP_DEGREES_LABEL};

int DotsPerKilometre(int dotsPerInch)
{
    // 300 dots per inch give about 11,811,023.6, rounded to 11,811,024. An int holds the result up
    // to roughly 54,500 dots per inch.
    return static_cast<int>(std::lround(dotsPerInch * kDotsPerKilometrePerInch));
}

} // namespace

IMPLEMENT_DYNCREATE(CCropPage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CCropPage, CScanPropertyPage)
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(g_msgAllScansDone, OnAllScansDone)
    ON_REGISTERED_MESSAGE(g_msgWizardFinish, OnWizardFinishMessage)
    ON_CBN_SELCHANGE(IDC_CROP_UNITS, OnUnitChanged)
    ON_CBN_SELCHANGE(IDC_CROP_PAPER, OnPaperSizeChanged)
    ON_REGISTERED_MESSAGE(g_msgUpdateCrop, OnUpdateCrop)
    ON_REGISTERED_MESSAGE(g_msgUpdateAngle, OnUpdateAngle)
    ON_CONTROL(NBN_SPINEND, IDC_CROP_TOP, OnCropEdit)
    ON_CONTROL(NBN_COMMIT, IDC_CROP_TOP, OnCropEdit)
    ON_CONTROL(NBN_SPINEND, IDC_CROP_LEFT, OnCropEdit)
    ON_CONTROL(NBN_COMMIT, IDC_CROP_LEFT, OnCropEdit)
    ON_CONTROL(NBN_SPINEND, IDC_CROP_WIDTH, OnCropEdit)
    ON_CONTROL(NBN_COMMIT, IDC_CROP_WIDTH, OnCropEdit)
    ON_CONTROL(NBN_SPINEND, IDC_CROP_HEIGHT, OnCropEdit)
    ON_CONTROL(NBN_COMMIT, IDC_CROP_HEIGHT, OnCropEdit)
    ON_CONTROL(NBN_SPINEND, IDC_CROP_ANGLE, OnAngleEdit)
    ON_CONTROL(NBN_COMMIT, IDC_CROP_ANGLE, OnAngleEdit)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_CROP_AUTODESKEW, OnAutoDeskewClicked)
END_MESSAGE_MAP()

CCropPage::CCropPage() : CScanPropertyPage(IDD_PAGE_CROP) {}

CCropPage::~CCropPage()
{
    // After OnDestroy both frame pointers are null and the destructor finds nothing to do. It
    // matters for a page destroyed without that message.
    DestroyToolFrame();
    // A frame whose window was never made does not delete itself.
    if (m_pFrame && !m_pFrame->m_hWnd)
        delete m_pFrame;
}

void CCropPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CROP_PAPER, m_PaperCombo);
}

// Null covers three cases: no frame object, a frame without a window, and a view of another class.
// Callers have to test for it.
CScanView* CCropPage::GetScanView() const
{
    if (!m_pFrame || !m_pFrame->m_hWnd)
        return nullptr;
    return dynamic_cast<CScanView*>(m_pFrame->m_pView);
}

// TRUE also promises that GetScanView is not null. OnUpdateCrop, ApplyCropEdits and
// UpdateControlStates rely on this when they read the view's tool flags straight after the test.
BOOL CCropPage::HasPreviewImage() const
{
    CScanController* controller = CScanController::Get();
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    return record && record->GetImage() && GetScanView();
}

// Lengths are read in inches whatever unit the box displays, so the page's arithmetic needs no
// conversion. A missing box reads as 0.
double CCropPage::BoxValue(int id)
{
    WNumbox* box = WNumbox::FromDlgItem(this, id);
    return box ? box->GetValue(id == IDC_CROP_ANGLE ? UNIT_IDENTITY_11 : UNIT_INCH) : 0.0;
}

void CCropPage::SetBox(int id, double value)
{
    if (WNumbox* box = WNumbox::FromDlgItem(this, id))
        box->SetValue(value, id == IDC_CROP_ANGLE ? UNIT_IDENTITY_11 : UNIT_INCH);
}

// ---- Windows ----

void CCropPage::OnDestroy()
{
    // The tool frame goes first, while the page window still exists and the controller can be told
    // to let go of it.
    DestroyToolFrame();
    // The preview frame's window goes with the page and takes its object along; one never made stays ours.
    if (m_pFrame && !m_pFrame->m_hWnd)
        delete m_pFrame;
    // The frame object deletes itself with its window, so a pointer kept here would dangle. Null
    // also makes OnInitDialog build a new frame if the page window is made again.
    m_pFrame = nullptr;
    CScanPropertyPage::OnDestroy();
}

// Gives the place of a dialog control in the page's client coordinates, which a child window's
// Create expects, and retires the control. A missing control gives an empty rectangle and not a
// failure.
CRect CCropPage::TakePlaceholder(int id)
{
    CRect rect(0, 0, 0, 0);
    CWnd* placeholder = GetDlgItem(id);
    if (!placeholder)
        return rect;
    placeholder->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Disabled as well as hidden, so the placeholder cannot take the keyboard focus.
    placeholder->EnableWindow(FALSE);
    placeholder->ShowWindow(SW_HIDE);
    return rect;
}

BOOL CCropPage::CreatePreviewFrame()
{
    const CRect rect = TakePlaceholder(IDC_CROP_PREVIEW);
    if (!m_pFrame->Create(nullptr, "", WS_CHILD, rect, this))
    {
        // A frame whose creation failed after its window existed has deleted itself.
        m_pFrame = nullptr;
        return FALSE;
    }
    m_pFrame->SetParent(this);
    // The flags keep position and size; the call only raises the frame above the page's other
    // controls and shows it.
    m_pFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

BOOL CCropPage::CreateToolFrame()
{
    // A second frame would overwrite the only pointer to the first, which DestroyToolFrame could
    // then no longer remove.
    if (m_pToolFrame)
    {
        ReportAssertion("croppg", __LINE__);
        return FALSE;
    }
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pToolBarMgr)
        return FALSE;
    const CRect rect = TakePlaceholder(IDC_CROP_TOOLFRAME);
    auto* frame = new WScanMainFrame;
    if (!frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, this))
        return FALSE; // the frame has deleted itself
    // The member is set only after Create succeeded, so it never points to a frame that deleted
    // itself.
    m_pToolFrame = frame;
    frame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    frame->ShowWindow(SW_SHOWNORMAL);
    // The bars are loaded into the frame before ShowToolBar asks for the preview bar there.
    WHalvoToolBar::LoadHalvoToolBars(controller->m_pToolBarMgr.get(), frame, m_pFrame, TRUE);
    controller->m_pToolBarMgr->SetFrame(frame);
    controller->m_pToolBarMgr->SetCurrentTool(ID_TOOL_CROP_PAGE);
    controller->ShowToolBar(TOOLBAR_PREVIEW, frame);
    // Both switches are static members, so they hold for every WHalvoToolBar and not just for the
    // bars in this frame.
    WHalvoToolBar::m_bDockingDisabled = TRUE;
    WHalvoToolBar::m_bSmartDocking = FALSE;
    frame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

void CCropPage::DestroyToolFrame()
{
    if (!m_pToolFrame)
        return;
    WScanMainFrame* frame = m_pToolFrame;
    // Cleared before the window is destroyed: code that runs during the destruction, such as
    // UpdateControlStates, then sees no tool frame, and a second call returns at once.
    m_pToolFrame = nullptr;
    CScanController* controller = CScanController::Get();
    // The manager and the shown-bar record are released only while they still name this frame, so
    // a frame that has taken over since keeps its place.
    if (controller && controller->m_pToolBarMgr && controller->m_pToolBarMgr->GetFrame() == frame)
        controller->m_pToolBarMgr->SetFrame(nullptr);
    if (controller && controller->m_ShownToolBar.pFrame == frame)
        controller->ForgetToolBar();
    if (::IsWindow(frame->m_hWnd))
    {
        // The bars are deleted while their frame window still exists. DestroyWindow then makes the
        // frame delete itself, so there is no delete here.
        WHalvoToolBar::DeleteHalvoToolBars(frame);
        frame->DestroyWindow();
    }
}

// ---- Initialisation ----

BOOL CCropPage::OnInitDialog()
{
    // MFC's dialog initialisation runs the data exchange that attaches m_PaperCombo; without it
    // FillPaperCombo returns without listing anything.
    CScanPropertyPage::OnInitDialog();
    // A new frame object for each page window: the last one went with the last window.
    if (!m_pFrame)
        m_pFrame = new CScanFrame(this, 0, 4, SCANFRAME_RULERS, 0);
    CScanController* controller = CScanController::Get();
    // The tests run in order and stop at the first failure. The page then stays open, but its
    // boxes are not set up and m_bInitialised is not set.
    if (!controller || !CreatePreviewFrame() || !CreateToolFrame())
        return TRUE;

    m_pFrame->RecalcLayout(TRUE);
    m_pFrame->FitViewToPage();
    m_pFrame->RecalcLayout(TRUE);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);

    double width = 0;
    double height = 0;
    // The page rectangle has to be known before InitBoxes, which takes the upper limits of the
    // boxes from it.
    controller->GetPreviewArea(width, height);
    m_PageRect = CropInches{0, 0, width, height};
    InitBoxes();

    // The page's axis, the controller's rotation and the angle box all start at 0, so they agree
    // before the first edit.
    m_AxisAngle = 0;
    controller->m_RotationAngle = 0;
    SetBox(IDC_CROP_ANGLE, 0);
    // Set before UpdateControlStates, which ticks the box from this flag and keeps the angle box
    // closed while it is on.
    m_bAutoDeskew = 1;
    FillPaperCombo();
    UpdateControlStates();
    UpdateData(TRUE);
    m_bInitialised = 1;

    controller->m_ScanMode = SCANMODE_PREVIEW;
    CScanExpert* record = controller->GetExpert(-1);
    if (record && record->GetImage())
    {
        // An image that is only the blank preview still leaves the prescan to be done; a real one
        // does not.
        controller->m_bPrescanPending = controller->m_bBlankPreview;
        // Posted and not sent, so the sheet handles it after this initialisation has returned.
        if (controller->m_pSheet && controller->m_pSheet->m_hWnd)
            controller->m_pSheet->PostMessage(g_msgAllScansDone, 0, 0);
    }
    else
    {
        // The prescan counts as pending until LoadPrescan succeeds. A blank preview makes the page
        // ready but leaves the flag set.
        controller->m_bPrescanPending = 1;
        m_bPreviewReady = controller->LoadPrescan();
        double bedWidth = 0;
        double bedHeight = 0;
        if (m_bPreviewReady)
            controller->m_bPrescanPending = 0;
        else if (controller->GetBedSize(bedWidth, bedHeight))
            m_bPreviewReady = controller->MakeBlankPreview(); // of the bed: only a scanner setting gives one
    }
    if (CWnd* focus = GetDlgItem(ID_WIZNEXT))
    {
        GotoDlgCtrl(focus);
        // FALSE tells the dialog manager that the focus is already placed; TRUE would let it move
        // the focus to its default control.
        return FALSE;
    }
    return TRUE;
}

void CCropPage::InitBoxes()
{
    CScanController* controller = CScanController::Get();
    const double* crop = nullptr;
    // Stands in for the view's rectangle when there is no view, so the setups below can read
    // crop[0] to crop[3] and get zeros.
    double none[5] = {};
    CScanView* view = GetScanView();
    crop = view ? view->GetCropRectF() : none;
    for (int id : kCropBoxes)
    {
        // Only the top box is handed the units combo. The others take their unit from it through
        // SyncUnitFromCombo.
        if (WNumbox* box = WNumbox::FromDlgItem(this, id))
            box->Init(this, kCropBoxStyle, 0, 0, id == IDC_CROP_TOP ? IDC_CROP_UNITS : 0, 0);
    }
    if (WNumbox* box = WNumbox::FromDlgItem(this, IDC_CROP_ANGLE))
        box->Init(this, kAngleBoxStyle, 0, 0, 0, 0);

    // The two directions can differ in resolution: x goes to left and width, y to top and height.
    const ScanResolution resolution = controller->GetOutputResolution();
    const double xResolution = DotsPerKilometre(resolution.x);
    const double yResolution = DotsPerKilometre(resolution.y);
    // Right and bottom serve as width and height because the page rectangle starts at 0, 0.
    const double pageWidth = m_PageRect.right;
    const double pageHeight = m_PageRect.bottom;
    struct BoxSetup
    {
        int id;
        double minimum;
        double maximum;
        double value;
        double resolution;
    };
    // The view's rectangle is left, top, right, bottom.
    const BoxSetup setups[] = {
        {IDC_CROP_TOP, 0, pageHeight - kCropMinimum, crop[1], yResolution},
        {IDC_CROP_LEFT, 0, pageWidth - kCropMinimum, crop[0], xResolution},
        {IDC_CROP_WIDTH, kCropMinimum, pageWidth, std::fabs(crop[0] - crop[2]), xResolution},
        {IDC_CROP_HEIGHT, kCropMinimum, pageHeight, std::fabs(crop[1] - crop[3]), yResolution},
    };
    // On a page 8.5 inches wide the left box runs from 0 to 8.4 and the width box from 0.1 to 8.5,
    // so a start at the limit still leaves the least width.
    for (const BoxSetup& setup : setups)
    {
        WNumbox* box = WNumbox::FromDlgItem(this, setup.id);
        if (!box)
            continue;
        box->SetParameters(setup.minimum, setup.maximum, setup.value, controller->m_UnitList, UNIT_INCH,
                           setup.resolution, kCropIncrement, UNIT_INCH);
        box->SetPrecision(CROP_DECIMALS);
    }
    // The box accepts 360 as well as 0; AxisOfAngleBox turns both into axis 0.
    if (WNumbox* box = WNumbox::FromDlgItem(this, IDC_CROP_ANGLE))
        box->SetParameters(0, kFullTurn, 0, kAngleUnits, UNIT_IDENTITY_11, 0, 1.0, UNIT_IDENTITY_11);

    // The combo is set first because the boxes copy its selection in the loop below; the other way
    // round they would take over the old unit.
    UnitsSelectInList(m_hWnd, IDC_CROP_UNITS, UNITS_IN_COMBO | UNITS_FORM_NAME, controller->m_DefaultUnits);
    for (int id : kCropBoxes)
    {
        if (WNumbox* box = WNumbox::FromDlgItem(this, id))
            box->SyncUnitFromCombo(IDC_CROP_UNITS);
    }
}

BOOL CCropPage::OnSetActive()
{
    m_bLeaving = 0;
    CScanController* controller = CScanController::Get();
    // The default unit is kept in the controller and may have changed since the boxes were set up,
    // so each activation applies it again. Before the page has a window there is nothing to set.
    if (m_hWnd && controller)
    {
        UnitsSelectInList(m_hWnd, IDC_CROP_UNITS, UNITS_IN_COMBO | UNITS_FORM_NAME, controller->m_DefaultUnits);
        for (int id : kCropBoxes)
        {
            if (WNumbox* box = WNumbox::FromDlgItem(this, id))
                box->SyncUnitFromCombo(IDC_CROP_UNITS);
        }
    }
    return CScanPropertyPage::OnSetActive();
}

// ---- Paper sizes ----

void CCropPage::FillPaperCombo()
{
    CScanController* controller = CScanController::Get();
    if (!m_PaperCombo.m_hWnd || !controller)
        return;
    m_PaperCombo.ResetContent();
    double bedWidth = 0;
    double bedHeight = 0;
    // If the sizes stay 0, no sized paper fits and the list holds row 0 alone.
    controller->GetBedSize(bedWidth, bedHeight);
    // Paper and bed are compared at the boxes' decimals on both sides: an A4 bed of 11.69 inches lists A4.
    BOOL selected = FALSE;
    for (int index : PaperRowsForBed(bedWidth, bedHeight))
    {
        PaperType paper{};
        PaperGetType(index, &paper);
        const int item = m_PaperCombo.AddString(paper.name);
        if (item < 0)
            continue;
        // An item's position is not its row in the paper table, because papers that do not fit are
        // left out. The row number travels as item data, and OnPaperSizeChanged reads it back.
        m_PaperCombo.SetItemData(item, static_cast<DWORD_PTR>(index));
        if (index == controller->m_PaperSize)
        {
            m_PaperCombo.SetCurSel(item);
            selected = TRUE;
        }
    }
    // A stored paper that does not fit this bed ends here: the combo goes to row 0 and the
    // controller's choice is set to 0.
    if (!selected)
        ResetPaperSize();
}

void CCropPage::ResetPaperSize()
{
    CScanController* controller = CScanController::Get();
    PaperType paper{};
    PaperGetType(0, &paper);
    // Selecting from code sends no CBN_SELCHANGE, so this does not run OnPaperSizeChanged.
    if (m_PaperCombo.m_hWnd)
        m_PaperCombo.SelectString(-1, paper.name);
    if (controller)
        controller->m_PaperSize = 0;
}

void CCropPage::OnPaperSizeChanged()
{
    CScanController* controller = CScanController::Get();
    const int item = m_PaperCombo.GetCurSel();
    if (!controller || item < 0)
        return;
    const int index = static_cast<int>(m_PaperCombo.GetItemData(item));
    const BOOL feeder = controller->HasMultipleImages();
    // Without multiple images row 0 only records the choice and keeps the current rectangle. With
    // them it goes on and takes the whole bed as the page.
    if (index == 0 && !feeder)
    {
        controller->m_PaperSize = 0;
        return;
    }
    double bedWidth = 0;
    double bedHeight = 0;
    controller->GetBedSize(bedWidth, bedHeight);
    double width = bedWidth;
    double height = bedHeight;
    if (index != 0)
    {
        PaperType paper{};
        PaperGetType(index, &paper);
        width = paper.width / INTERNAL_PER_INCH;
        height = paper.height / INTERNAL_PER_INCH;
    }
    // The same rounding as in PaperFitsBed, so a paper that the list offered is not refused here
    // over a third decimal.
    bedWidth = RoundToDecimals(bedWidth, CROP_DECIMALS);
    bedHeight = RoundToDecimals(bedHeight, CROP_DECIMALS);
    width = RoundToDecimals(width, CROP_DECIMALS);
    height = RoundToDecimals(height, CROP_DECIMALS);
    if (width > bedWidth || height > bedHeight)
        return;
    // With multiple images the paper stays the page rectangle. Otherwise it serves only for the
    // pixel conversion below and is widened to the bed afterwards.
    m_PageRect = CropInches{0, 0, width, height};
    if (feeder)
    {
        controller->SetPreviewArea(width, height);
        if (m_pFrame && m_pFrame->m_hWnd)
        {
            m_pFrame->FitViewToPage();
            m_pFrame->RecalcLayout(TRUE);
        }
        if (CScanView* view = GetScanView())
            view->ZoomToPage();
    }
    else
    {
        if (CScanExpert* record = controller->GetExpert(-1))
        {
            CRect pixels;
            if (record->InchRectToPixels(m_PageRect.left, m_PageRect.top, m_PageRect.right, m_PageRect.bottom, pixels))
                record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
        }
        SetBox(IDC_CROP_LEFT, 0);
        SetBox(IDC_CROP_TOP, 0);
        SetBox(IDC_CROP_WIDTH, width);
        SetBox(IDC_CROP_HEIGHT, height);
        // The limit returns to the bed, so the user can still enlarge the rectangle. A paper of
        // 8.5 by 11 on a bed of 8.5 by 11.69 gives a crop 11 high with room down to 11.69.
        m_PageRect.right = bedWidth;
        m_PageRect.bottom = bedHeight;
    }
    // With multiple images the boxes still hold the earlier rectangle, and this call cuts it to
    // the new paper: a crop from 0 to 8.5 on a paper 5.83 wide ends at 5.83.
    ApplyCropEdits();
    {
        UtilWaitCursor wait;
        if (m_pFrame && m_pFrame->m_hWnd)
            m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // Stored last, because a crop notice handled during the steps above can run ResetPaperSize,
    // which sets the field to 0.
    controller->m_PaperSize = index;
}

// ---- The rectangle and the angle ----

void CCropPage::UpdateAutoDeskewBox(BOOL axisShown)
{
    CWnd* check = GetDlgItem(IDC_CROP_AUTODESKEW);
    if (!check)
        return;
    check->EnableWindow(axisShown);
    // The tick needs both the flag and a visible axis. Hiding the axis clears the tick but not
    // m_bAutoDeskew, so the tick returns with the axis.
    CheckDlgButton(IDC_CROP_AUTODESKEW, m_bAutoDeskew && axisShown ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CCropPage::OnUpdateCrop(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    CScanView* view = GetScanView();
    const BOOL axisShown = HasPreviewImage() && (view->GetToolFlags() & XVT_DESKEW_AXIS);
    const auto* crop = reinterpret_cast<const PhysicalCropRect*>(lParam);
    if (crop)
    {
        // The old size is read before the boxes are written. Comparing at two decimals separates a
        // move from a resize: dragging the rectangle elsewhere keeps the paper, while a width
        // going from 8.50 to 8.30 drops it to row 0.
        const double oldWidth = RoundToDecimals(BoxValue(IDC_CROP_WIDTH), CROP_DECIMALS);
        const double oldHeight = RoundToDecimals(BoxValue(IDC_CROP_HEIGHT), CROP_DECIMALS);
        const double width = RoundToDecimals(std::fabs(crop->left - crop->right), CROP_DECIMALS);
        const double height = RoundToDecimals(std::fabs(crop->top - crop->bottom), CROP_DECIMALS);
        SetBox(IDC_CROP_LEFT, crop->left);
        SetBox(IDC_CROP_TOP, crop->top);
        if (width != oldWidth || height != oldHeight)
        {
            SetBox(IDC_CROP_WIDTH, width);
            SetBox(IDC_CROP_HEIGHT, height);
            // With multiple images the paper defines the page itself, so resizing the crop inside
            // it does not cancel the choice.
            if (controller && !controller->HasMultipleImages())
                ResetPaperSize();
        }
    }
    UpdateAutoDeskewBox(axisShown);
    // A notice without a rectangle, or one that arrives when no record is current, stores nothing.
    CScanExpert* record = controller ? controller->GetExpert(-1) : nullptr;
    if (!crop || !record)
        return -1;
    if (view)
    {
        // The record gets the view's own pixel rectangle, while the controller below gets the
        // notice's values, the ones shown in the boxes.
        const CRect pixels(*view->GetCropRect());
        record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
    }
    controller->m_PreviewRect.left = crop->left;
    controller->m_PreviewRect.top = crop->top;
    controller->m_PreviewRect.right = crop->right;
    controller->m_PreviewRect.bottom = crop->bottom;
    return -1;
}

LRESULT CCropPage::OnUpdateAngle(WPARAM, LPARAM lParam)
{
    if (const auto* degrees = reinterpret_cast<const double*>(lParam))
    {
        m_AxisAngle = *degrees;
        SetBox(IDC_CROP_ANGLE, AngleBoxOfAxis(*degrees));
    }
    // The notice switches automatic deskew off, even when it carries no angle. UpdateControlStates
    // then opens the angle box if the axis is shown.
    m_bAutoDeskew = 0;
    UpdateControlStates();
    return -1;
}

void CCropPage::OnCropEdit()
{
    ApplyCropEdits();
    // A typed rectangle no longer stands for a listed paper, so the combo returns to row 0. Unlike
    // in OnUpdateCrop, this happens for multiple images too, and also when only the position
    // changed.
    ResetPaperSize();
    UpdateData(FALSE);
}

// Carries the boxes' rectangle to the places that hold it: the view, the controller and the
// current record. Typed edits and a new paper size both come through here; without a view nothing
// changes.
void CCropPage::ApplyCropEdits()
{
    CScanView* view = GetScanView();
    if (!view)
        return;
    const CropInches crop = ClampCropToPage(BoxValue(IDC_CROP_LEFT), BoxValue(IDC_CROP_TOP), BoxValue(IDC_CROP_WIDTH),
                                            BoxValue(IDC_CROP_HEIGHT), m_PageRect);
    // The clamped values go back into the boxes, so they show what is applied: top 10 with height
    // 5 on a page 11.69 high comes back as height 1.69.
    SetBox(IDC_CROP_LEFT, crop.left);
    SetBox(IDC_CROP_TOP, crop.top);
    SetBox(IDC_CROP_WIDTH, crop.right - crop.left);
    SetBox(IDC_CROP_HEIGHT, crop.bottom - crop.top);
    const PhysicalCropRect physical{crop.left, crop.top, crop.right, crop.bottom, 0};
    view->SetCropRectPhysical(&physical);
    UpdateAutoDeskewBox(HasPreviewImage() && (view->GetToolFlags() & XVT_DESKEW_AXIS));
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    controller->m_PreviewRect.left = crop.left;
    controller->m_PreviewRect.top = crop.top;
    controller->m_PreviewRect.right = crop.right;
    controller->m_PreviewRect.bottom = crop.bottom;
    // The record follows the typed rectangle as it follows a dragged one.
    if (CScanExpert* record = controller->GetExpert(-1))
    {
        // Read only after SetCropRectPhysical, since the pixels are taken from the view's updated
        // rectangle.
        const CRect pixels(*view->GetCropRect());
        record->SetCropRect(pixels.left, pixels.top, pixels.right, pixels.bottom);
    }
}

void CCropPage::OnAngleEdit()
{
    if (CScanView* view = GetScanView())
    {
        // A typed 350 becomes axis 10. Without a view the typed angle is not taken over.
        m_AxisAngle = AxisOfAngleBox(BoxValue(IDC_CROP_ANGLE));
        view->SetDeskewAngle(m_AxisAngle, m_bRedrawAxis);
    }
    UpdateControlStates();
}

void CCropPage::OnUnitChanged()
{
    UpdateData(TRUE);
    // The top box is missing here because InitBoxes tied it to the units combo directly.
    for (int id : {IDC_CROP_LEFT, IDC_CROP_WIDTH, IDC_CROP_HEIGHT})
    {
        if (WNumbox* box = WNumbox::FromDlgItem(this, id))
            box->SyncUnitFromCombo(IDC_CROP_UNITS);
    }
    CScanController* controller = CScanController::Get();
    // Any synced box could tell the new unit; it is read after the loop, when the height box has
    // already taken it over. OnSetActive later restores the combo from the stored value.
    WNumbox* height = WNumbox::FromDlgItem(this, IDC_CROP_HEIGHT);
    if (controller && height)
        controller->m_DefaultUnits = height->GetUnit();
    UpdateData(FALSE);
}

// ---- Enabling ----

void CCropPage::UpdateControlStates()
{
    CScanView* view = GetScanView();
    const BOOL hasImage = HasPreviewImage();
    // The image test comes first and guards the view pointer, which may be null when there is no
    // image.
    const BOOL cropShown = hasImage && (view->GetToolFlags() & XVT_CROP_TRACKER);
    const BOOL axisShown = hasImage && (view->GetToolFlags() & XVT_DESKEW_AXIS);
    if (m_pToolFrame && m_pToolFrame->m_hWnd)
        m_pToolFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    for (int id : kCropBoxes)
    {
        if (WNumbox* box = WNumbox::FromDlgItem(this, id))
            box->EnableAll(cropShown);
    }
    for (int id : kCropLabels)
    {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(cropShown);
    }
    // The angle can be typed only while the axis is visible and automatic deskew is off; the
    // labels follow the same rule.
    const BOOL angleTyped = axisShown && !m_bAutoDeskew;
    if (WNumbox* box = WNumbox::FromDlgItem(this, IDC_CROP_ANGLE))
        box->EnableAll(angleTyped);
    for (int id : kAngleLabels)
    {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(angleTyped);
    }
    UpdateAutoDeskewBox(axisShown);
    // The Next button needs a preview image, so the wizard does not go on from this button while
    // there is none.
    if (CWnd* focus = GetDlgItem(ID_WIZNEXT))
        focus->EnableWindow(hasImage);
}

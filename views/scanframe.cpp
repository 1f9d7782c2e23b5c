// CScanFrame: the frame's window, its view and rulers, and the page layout of the scan view.
#include "views/scanframe.h"

#include "core/qvxscan.h"
#include "foundation/helputl.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "resources/resource.h"
#include "views/imgview.h"
#include "views/pagefit.h"
#include "views/scanview.h"

#include <cmath>

namespace
{
// Ids of the rulers' windows inside the frame.
constexpr UINT kCornerRulerId = 1;
constexpr UINT kTopRulerId = 2;
constexpr UINT kLeftRulerId = 3;

// Beside the rulers' own toolbar styles: they neither size themselves nor move vertically, and draw
// nothing over their neighbours.
constexpr DWORD kRulerWindowStyle = WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOMOVEY;
} // namespace

IMPLEMENT_DYNCREATE(CScanFrame, WHalvoMDIFrameWnd)

CScanFrame::CScanFrame() : CScanFrame(nullptr, 0, 4, SCANFRAME_RULERS, 0) {}

CScanFrame::CScanFrame(CObject* pPage, int flag, int styleFlags, int viewMode, int toolBarId)
    : m_pPage(pPage), m_ToolBarId(toolBarId), m_StyleFlags(styleFlags), m_ViewMode(viewMode), m_Flag(flag)
{
}

CScanFrame::~CScanFrame() = default;

CRuler* CScanFrame::GetTopRuler()
{
    return m_pTopRuler.get();
}

CRuler* CScanFrame::GetLeftRuler()
{
    return m_pLeftRuler.get();
}

// Turns the base class's frame window into a child that a page can embed. The base fills in its
// styles first, so the changes here have the last word.
BOOL CScanFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!WHalvoMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // WS_OVERLAPPEDWINDOW includes the caption bits, so the captioned variant has to add
    // WS_CAPTION again after this mask.
    cs.style &= ~(WS_BORDER | WS_POPUP | WS_OVERLAPPEDWINDOW);
    if (m_StyleFlags & SCANFRAME_CAPTIONED)
    {
        cs.dwExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;
        cs.style |= WS_CHILD | WS_VISIBLE | WS_CAPTION;
    }
    else
    {
        cs.dwExStyle = WS_EX_DLGMODALFRAME;
        cs.style |= WS_CHILD | WS_VISIBLE;
    }
    return TRUE;
}

// Picks the view class by mode and hands it to the base in the creation context. Without a context
// from the caller, a local one carries the class; it has to live until the base call returns.
BOOL CScanFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CCreateContext own;
    if (!pContext)
        pContext = &own;
    pContext->m_pNewViewClass = m_ViewMode == SCANFRAME_RULERS ? RUNTIME_CLASS(CScanView) : RUNTIME_CLASS(CImageView);
    return WHalvoMDIFrameWnd::OnCreateClient(lpcs, pContext);
}

BOOL CScanFrame::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return WHalvoMDIFrameWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// Destroys the ruler windows while their C++ objects still exist, then frees the objects.
// DestroyWindow and OnDestroy both call this; a second run finds null pointers and does nothing.
void CScanFrame::DeleteRulers()
{
    for (CControlBar* bar :
         {static_cast<CControlBar*>(m_pTopRuler.get()), static_cast<CControlBar*>(m_pLeftRuler.get()),
          static_cast<CControlBar*>(m_pCornerRuler.get())})
    {
        if (bar && bar->m_hWnd)
            bar->DestroyWindow();
    }
    m_pTopRuler.reset();
    m_pLeftRuler.reset();
    m_pCornerRuler.reset();
}

BOOL CScanFrame::DestroyWindow()
{
    // The rulers go before the frame, whose layout would otherwise still reach them.
    DeleteRulers();
    return WHalvoMDIFrameWnd::DestroyWindow();
}

void CScanFrame::OnDestroy()
{
    // A frame that dies with its page gets no DestroyWindow of its own.
    DeleteRulers();
    // The view is a child window and goes down with the frame. With the pointer cleared,
    // FitViewToPage and OnEraseBkgnd skip it.
    m_pView = nullptr;
    WHalvoMDIFrameWnd::OnDestroy();
}

// ---- Creation ----

int CScanFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base call has to come first: MFC creates the client view inside it, the view records
    // itself in m_pView, and the rulers below are constructed with that pointer.
    if (WHalvoMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_ViewMode != SCANFRAME_RULERS)
        return 0;
    if (m_pView)
        SetActiveView(m_pView, FALSE);
    m_pCornerRuler = std::make_unique<CRulerCorner>(m_pView);
    m_pTopRuler = std::make_unique<CRulerTop>(m_pView);
    m_pLeftRuler = std::make_unique<CRulerLeft>(m_pView);

    CScanController* controller = CScanController::Get();
    // While m_UIState is zero, the preview area starts as the full bed. This happens before
    // FitViewToPage reads the area further down.
    if (controller && !controller->m_UIState)
    {
        double width = 0;
        double height = 0;
        if (controller->GetBedSize(width, height))
            controller->SetPreviewArea(width, height);
    }
    if (!CreateRulers())
        return -1;
    // The toolbar is made for an owner page that is not the crop page, and then only with a
    // nonzero resource id. Failing to create or load it fails the whole frame.
    if (m_pPage && !GetCropPage() && m_ToolBarId)
    {
        if (!m_ToolBar.Create(this,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_LEFT | CBRS_FLYBY | CBRS_TOOLTIPS,
                              AFX_IDW_TOOLBAR) ||
            !m_ToolBar.LoadToolBar(m_ToolBarId))
            return -1;
    }

    // The frame's dock bars come into being here, so this must precede the DockControlBar calls.
    // Each ruler must also allow docking on the side where it is docked.
    EnableDocking(CBRS_ALIGN_ANY);
    m_pCornerRuler->SetBarStyle(m_pCornerRuler->GetBarStyle() | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                                CBRS_BORDER_RIGHT);
    m_pCornerRuler->EnableDocking(CBRS_ALIGN_TOP);
    m_pTopRuler->SetBarStyle(m_pTopRuler->GetBarStyle() | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_LEFT);
    m_pTopRuler->EnableDocking(CBRS_ALIGN_TOP);
    m_pLeftRuler->SetBarStyle(m_pLeftRuler->GetBarStyle() | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT);
    m_pLeftRuler->EnableDocking(CBRS_ALIGN_LEFT);
    // The corner is docked before the top ruler, because the top ruler is placed from the corner's
    // window rectangle.
    DockControlBar(m_pCornerRuler.get(), AFX_IDW_DOCKBAR_TOP);
    DockControlBarBeside(m_pTopRuler.get(), m_pCornerRuler.get());
    DockControlBar(m_pLeftRuler.get(), AFX_IDW_DOCKBAR_LEFT);

    // The first layout gives the view the client size that FitViewToPage measures. The second runs
    // once the page and the ruler scales are set.
    RecalcLayout();
    FitViewToPage();
    RecalcLayout();
    return 0;
}

// Creates the three windows, then adds the shared styles to each. The first failure stops the
// loop, and OnCreate passes it on as -1.
BOOL CScanFrame::CreateRulers()
{
    struct RulerWindow
    {
        CRuler* ruler;
        UINT id;
    };
    const RulerWindow windows[] = {
        {m_pLeftRuler.get(), kLeftRulerId},
        {m_pCornerRuler.get(), kCornerRulerId},
        {m_pTopRuler.get(), kTopRulerId},
    };
    for (const RulerWindow& window : windows)
    {
        if (!window.ruler->Create(this, window.id))
            return FALSE;
        window.ruler->ModifyStyle(0, kRulerWindowStyle);
    }
    return TRUE;
}

void CScanFrame::DockControlBarBeside(CControlBar* pBar, CControlBar* pReference)
{
    // The layout is forced now so that the reference bar has its real screen position. Its
    // rectangle moved by one pixel then tells MFC's docking code to put the new bar after it in
    // the same row; without a rectangle the bar could get a row of its own.
    RecalcLayout(TRUE);
    CRect rect;
    pReference->GetWindowRect(&rect);
    rect.OffsetRect(1, 0);
    const DWORD style = pReference->GetBarStyle();
    // Top is the default when the reference bar has no alignment bit set.
    UINT side = AFX_IDW_DOCKBAR_TOP;
    if (style & CBRS_ALIGN_TOP)
        side = AFX_IDW_DOCKBAR_TOP;
    else if (style & CBRS_ALIGN_BOTTOM)
        side = AFX_IDW_DOCKBAR_BOTTOM;
    else if (style & CBRS_ALIGN_LEFT)
        side = AFX_IDW_DOCKBAR_LEFT;
    else if (style & CBRS_ALIGN_RIGHT)
        side = AFX_IDW_DOCKBAR_RIGHT;
    DockControlBar(pBar, side, &rect);
}

// ---- Page layout ----

void CScanFrame::FitViewToPage()
{
    if (m_ViewMode != SCANFRAME_RULERS || !m_pTopRuler || !m_pLeftRuler || !m_pView || !m_pView->m_hWnd)
        return;
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    double width = 0;
    double height = 0;
    double bedWidth = 0;
    double bedHeight = 0;
    // Sizes from a scanner profile can be anything: one that cannot be divided by gives no layout.
    if (!controller->GetPreviewArea(width, height) || !controller->GetBedSize(bedWidth, bedHeight) ||
        !IsUsableLength(bedWidth) || !IsUsableLength(bedHeight))
        return;
    CRect client;
    m_pView->GetClientRect(&client);
    RECT page{};
    double pixelsPerInch = 0;
    // The result goes into a local rectangle first, so a failed fit leaves m_PageRect and the
    // rulers as they were.
    if (!FitPageToClient(client.Size(), width, height, page, pixelsPerInch))
        return;
    m_PageRect = page;
    // The rulers run from 0 to the last whole inch: a width of 8.5 gives 0 to 8. The scale still
    // comes from the fitted page, so the ticks match it.
    m_pTopRuler->SetRange(0, std::trunc(width), pixelsPerInch, FALSE);
    m_pLeftRuler->SetRange(0, std::trunc(height), pixelsPerInch, FALSE);

    auto* view = dynamic_cast<CScanView*>(m_pView);
    if (!view)
        return;
    // Order matters. SetPageRect resets the crop bounds using the view's old image extent,
    // SetImageExtent then replaces them with the new one, and ZoomToPage derives the scale from
    // both page and extent.
    view->SetPageRect(m_PageRect, m_PageRect2);
    _rimage* image = view->GetImage();
    if (!image)
        return;
    // The extent is the preview area's share of the bed area the image really covers, which the record's
    // conversions between pixels and inches use as well: the frame scanned is the one marked.
    double coveredWidth = width;
    double coveredHeight = height;
    CScanExpert* record = controller->GetExpert(-1);
    // The record's covered area applies only if the view shows that record's own image. For
    // another image the covered area stays equal to the preview area.
    if (record && record->m_pImage.get() == image)
        record->GetCoveredArea(coveredWidth, coveredHeight);
    SIZE extent{};
    if (!ImageExtentOfArea(SIZE{image->width, image->height}, width, height, coveredWidth, coveredHeight, extent))
        return;
    view->SetImageExtent(extent.cx, extent.cy);
    view->ZoomToPage();
}

// ---- Painting and help ----

BOOL CScanFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // Saving the DC lets the clip exclusion made below be undone before the DC goes back to the
    // caller.
    const int saved = pDC->SaveDC();
    // The view paints all of itself; erasing under it would flash.
    if (m_pView && m_pView->m_hWnd)
    {
        CRect rect;
        // The view's rectangle arrives in screen coordinates and must be in the frame's client
        // coordinates before it can be excluded.
        m_pView->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pDC->ExcludeClipRect(&rect);
    }
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    pDC->RestoreDC(saved);
    return TRUE;
}

LRESULT CScanFrame::OnHelp(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    HelpOnWmHelp(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr, 0,
                 reinterpret_cast<const HELPINFO*>(lParam), IDD_PAGE_CROP);
    return 0;
}

// CImageView: the window, the centred picture with its maps, zoom and pan about the clicked point, the
// navigator, and the mouse, key and cursor handling of red-eye marking.
#include "views/imgview.h"

#include "core/qvxscan.h"
#include "foundation/busycount.h"
#include "foundation/rdlutils.h"
#include "pages/controls/navigator.h"
#include "pages/expert.h"
#include "pages/scnprpg.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "views/redeyegeom.h"
#include "views/redeyepicker.h"

#include <algorithm>

// Connects resize, mouse, key and cursor messages to a zoomed picture and the red-eye areas drawn
// over it. Layout copies the current sizes, centres and scales for the mapping functions, so the
// draw rectangles and the point conversions follow the same state. When the visible part changes,
// OnViewChanged drops the effect images and marks the active effect page for a new preview;
// rendering is a separate step. The tool flags decide what a click, key or cursor means. Area
// overlays are drawn by toggling: a second drawing with unchanged state removes them, so erasing
// has to come before a change of selection or centre.
IMPLEMENT_DYNCREATE(CImageView, CXorView)

BEGIN_MESSAGE_MAP(CImageView, CXorView)
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_REDEYE_DELETE_AREA, OnDeleteArea)
    ON_COMMAND(ID_REDEYE_DELETE_ALL_AREAS, OnDeleteAllAreas)
    ON_COMMAND(ID_REDEYE_AREA_RESERVED1, OnNoAreaCommand)
    ON_COMMAND(ID_REDEYE_AREA_RESERVED2, OnNoAreaCommand)
END_MESSAGE_MAP()

namespace
{
// Gives null when there is no controller, so callers test the result before use.
CScanExpert* CurrentRecord()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->GetExpert(-1) : nullptr;
}

// A cursor of the resource library; the system's cursor of the same number when the library has none (the
// sizing and wait cursors carry the system's numbers).
HCURSOR LoadViewCursor(int id)
{
    // LoadCursor returns shared cursors, so loading one on each WM_SETCURSOR leaks nothing and the
    // result must not be destroyed.
    if (HCURSOR cursor = ::LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(id)))
        return cursor;
    return ::LoadCursorA(nullptr, MAKEINTRESOURCEA(id));
}

// The system's IDC_SIZENWSE, IDC_SIZENESW and IDC_WAIT as plain integers, because LoadViewCursor
// takes a number and makes the resource pointer itself.
constexpr int kSizeNwseCursor = 32642;
constexpr int kSizeNeswCursor = 32643;
constexpr int kWaitCursor = 32514;
} // namespace

CImageView::CImageView() = default;

CImageView::~CImageView()
{
    // The view owns both the area still under construction and the handle array. The array comes
    // from new[], the area has its own release function.
    FreeRedEyeArea(m_pNewArea);
    m_pNewArea = nullptr;
    delete[] m_pHandleRects;
    m_pHandleRects = nullptr;
}

// ---- Window ----

BOOL CImageView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext* pContext)
{
    return CXorView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

void CImageView::OnInitialUpdate()
{
    CXorView::OnInitialUpdate();
}

void CImageView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CXorView::OnPrepareDC(pDC, pInfo);
}

int CImageView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CXorView::OnCreate(lpCreateStruct);
}

void CImageView::OnSize(UINT nType, int cx, int cy)
{
    CXorView::OnSize(nType, cx, cy);
}

void CImageView::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Copied before the default handling, because the WM_SIZE sent from there can already change
    // these members and the comparison below would then see no difference.
    const CPoint viewCentre = m_ViewCentre;
    const CPoint imageCentre = m_ImageCentre;
    const CSize clientSize = m_ClientSize;
    const CSize visibleSize = m_VisibleSize;
    // The default handling sends WM_SIZE.
    CXorView::OnWindowPosChanged(lpwndpos);
    RecalcExtents();
    ClampCentre();
    const bool changed = viewCentre != m_ViewCentre || imageCentre != m_ImageCentre || clientSize != m_ClientSize ||
                         visibleSize != m_VisibleSize;
    // A window that was moved without a change of size keeps all four values and costs no new
    // preview. Until the first layout is done there is nothing to refresh.
    if (m_bLayoutDone && changed)
    {
        OnViewChanged();
        RefreshPreview();
    }
}

void CImageView::Reinitialise()
{
    // While this is FALSE, a position change caused by OnInitialUpdate recalculates the extents
    // but does not start a preview.
    m_bLayoutDone = FALSE;
    OnInitialUpdate();
    m_bLayoutDone = TRUE;
}

// ---- Picture ----

ImageViewLayout CImageView::Layout() const
{
    // A copy by value: it does not follow later changes, so take a new one after each zoom, pan or
    // resize.
    ImageViewLayout layout;
    layout.imageWidth = m_ImageWidth;
    layout.imageHeight = m_ImageHeight;
    layout.visibleWidth = m_VisibleSize.cx;
    layout.visibleHeight = m_VisibleSize.cy;
    layout.imageCentre = m_ImageCentre;
    layout.viewCentre = m_ViewCentre;
    layout.clientWidth = m_ClientSize.cx;
    layout.clientHeight = m_ClientSize.cy;
    layout.scaleX = m_ScaleX;
    layout.scaleY = m_ScaleY;
    return layout;
}

void CImageView::GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize)
{
    const ImageDrawRects rects = ComputeImageDrawRects(Layout());
    // Each output is optional; a null pointer skips that part.
    if (destOrigin)
        *destOrigin = rects.destOrigin;
    if (destSize)
        *destSize = rects.destSize;
    if (srcOrigin)
        *srcOrigin = rects.srcOrigin;
    if (srcSize)
        *srcSize = rects.srcSize;
}

void CImageView::GetHostDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize)
{
    GetDrawRects(destOrigin, destSize, srcOrigin, srcSize);
}

void CImageView::OnDraw(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC)
        return;
    CScanController* controller = CScanController::Get();
    if (controller && controller->m_ScanMode == SCANMODE_QUICK_DONE)
        return;
    DrawViaHost(pDC);
    // Drawn after the picture, which would otherwise cover the outlines.
    if (m_bShowAreas)
        DrawAllAreas(pDC);
}

void CImageView::ImageToViewPoint(POINT* point)
{
    if (point)
        *point = DisplayToViewPoint(Layout(), *point);
}

void CImageView::ViewToImagePoint(POINT* point)
{
    if (point)
        *point = ViewToDisplayPoint(Layout(), *point);
}

void CImageView::ImageRectToViewRect(int left, int top, int right, int bottom, RECT* out)
{
    // The point conversion is passed in as a callback, so both directions of rectangle mapping
    // share one treatment of the corners.
    MapRectCorners(left, top, right, bottom, out, [this](POINT* p) { ImageToViewPoint(p); });
}

void CImageView::ViewRectToImageRect(int left, int top, int right, int bottom, RECT* out)
{
    MapRectCorners(left, top, right, bottom, out, [this](POINT* p) { ViewToImagePoint(p); });
}

POINT CImageView::ZoomPointToImage(int x, int y)
{
    POINT point{x, y};
    ViewToImagePoint(&point);
    return point;
}

void CImageView::OnViewChanged()
{
    CScanExpert* record = CurrentRecord();
    QVX_ASSERT(record);
    // The effect images belong to the previous view and no longer fit the new one.
    if (record)
        record->ClearEffectImages();
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    auto* page = sheet ? dynamic_cast<CScanPropertyPage*>(sheet->GetActivePage()) : nullptr;
    // A non-null page implies a non-null sheet and controller, so all three can be used from here
    // on without further tests.
    if (!page || !sheet->IsEffectPage(page))
        return;
    const int pageIndex = sheet->GetPageIndex(page);
    const int slot = CScanSheet::FindEffectSlot(pageIndex);
    const int scanClass = CScanSheet::GetImageTypeClass(controller->m_ScanImageType);
    // Only marks the page. Callers that want the picture redone at once call RefreshPreview
    // afterwards.
    if (CScanSheet::IsEffectChosenByIndex(pageIndex) && CScanSheet::IsEffectApplicable(slot, scanClass))
        page->m_bPreviewPending = 1;
}

// ---- Navigator ----

void CImageView::ShowNavigator()
{
    CScanExpert* record = CurrentRecord();
    _rimage* thumbnail = record ? record->m_pSpareImage.get() : nullptr;
    if (!thumbnail || m_ImageWidth <= 0 || m_ImageHeight <= 0)
        return;
    POINT destOrigin{};
    SIZE destSize{};
    POINT srcOrigin{};
    SIZE srcSize{};
    GetDrawRects(&destOrigin, &destSize, &srcOrigin, &srcSize);
    const SIZE imageSize{m_ImageWidth, m_ImageHeight};
    const SIZE thumbSize{thumbnail->width, thumbnail->height};
    const RECT visible = VisibleRectOnThumbnail(srcOrigin, srcSize, imageSize, thumbSize);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    RECT moved{};
    // FALSE leaves the view as it was: no effect image is dropped and the zoom state is untouched.
    if (!CNavigatorPopup::TrackVisibleArea(thumbnail, this, &cursor, visible.left, visible.top, visible.right,
                                           visible.bottom, &moved))
        return;
    BusyCountHold busy(m_BusyCount);
    OnViewChanged();
    const RECT shown = ThumbnailRectToImage(moved, imageSize, thumbSize);
    // The scale is passed on unchanged, so the navigator moves the view without zooming. The new
    // centre is the middle of the chosen rectangle: left 100 and right 300 give 200, and an odd
    // sum is cut down by the integer division.
    const ZoomState state{m_ScaleX, static_cast<int>((shown.left + shown.right) / 2),
                          static_cast<int>((shown.top + shown.bottom) / 2), 1, 0};
    SetZoomState(&state);
    if (m_pPage && ::IsWindow(m_pPage->GetSafeHwnd()))
        m_pPage->UpdateData(TRUE);
}

// ---- Mouse, keys and cursor ----

bool CImageView::IsRedEyePageInUse() const
{
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    // All of these must hold: the sheet has the page, its effect is chosen, and, tested below, the
    // effect applies to the current image type. A true result therefore also guarantees a
    // controller.
    if (!sheet || !sheet->GetPage(PAGE_REDEYE) || !CScanSheet::IsEffectChosenByIndex(PAGE_REDEYE))
        return false;
    const int slot = CScanSheet::FindEffectSlot(PAGE_REDEYE);
    return CScanSheet::IsEffectApplicable(slot, CScanSheet::GetImageTypeClass(controller->m_ScanImageType)) != 0;
}

bool CImageView::AreAreaKeysActive() const
{
    // Needs a selected area and no drag or creation in progress, so that Delete and Tab cannot
    // change the selection under a running mouse action.
    return IsRedEyePageInUse() && (m_ToolFlags & XVT_REDEYE_DRAW) && m_SelectedArea != -1 && m_DragArea == -1 &&
           !m_bCreatingArea;
}

void CImageView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE && AreAreaKeysActive())
    {
        CScanExpert* record = CurrentRecord();
        RedEyeArea* area = record ? record->GetRedEyeArea(m_SelectedArea) : nullptr;
        // An area that AreaVisibility reports as out of view is not deleted; the key then goes to
        // the base class. The command takes the same route through the message map as the menu
        // item.
        if (area && AreaVisibility(area->pPoints, record) != 0)
        {
            SendMessage(WM_COMMAND, ID_REDEYE_DELETE_AREA, 0);
            return;
        }
    }
    CXorView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CImageView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB && AreAreaKeysActive())
    {
        // The high bit of the key state means Shift is held, which reverses the direction.
        CycleSelection((::GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return;
    }
    CXorView::OnChar(nChar, nRepCnt, nFlags);
}

void CImageView::CycleSelection(bool backward)
{
    CScanExpert* record = CurrentRecord();
    if (!record)
        return;
    CClientDC dc(this);
    // Drawing the overlays again removes them; the selection moves; they are drawn anew.
    DrawAllAreas(&dc);
    DrawNewArea(&dc);
    DrawHook(&dc);
    // The callback decides which areas can be selected: a missing one or one out of view is passed
    // over.
    m_SelectedArea = StepAreaSelection(m_SelectedArea, record->GetRedEyeAreaCount(), backward, [&](int index) {
        RedEyeArea* area = record->GetRedEyeArea(index);
        return area && AreaVisibility(area->pPoints, record) != 0;
    });
    DrawAllAreas(&dc);
    DrawNewArea(&dc);
    DrawHook(&dc);
    NotifyRedEyeAreasChanged();
}

void CImageView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CXorView::OnLButtonDown(nFlags, point);
}

void CImageView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    // Read before the base class handles the release, since that may change the flags. A release
    // that ends a pan is not treated as a click on an area.
    const bool panned = m_bPanning && m_bMoved;
    CXorView::OnLButtonUp(nFlags, point);
    if (panned)
    {
        // The pan showed the plain image; the effect comes back now, and the render's refresh tells the
        // other pane the new centre once.
        OnViewChanged();
        RefreshPreview();
    }
    else if (IsRedEyePageInUse())
    {
        ::ReleaseCapture();
        // Not tested for null: IsRedEyePageInUse has just returned true, which it does only with a
        // controller.
        CScanController* controller = CScanController::Get();
        if (m_ToolFlags & XVT_REDEYE_DRAW)
        {
            const bool addMode = controller->m_RedEyeAddToMask == 1;
            // In add mode a click on empty ground (true, false) creates an area and one on an
            // existing area (true, true) does nothing. In cut mode it is the other way round.
            const bool onArea = HitArea(point.x, point.y) != -1;
            // Adding starts outside the areas, cutting inside one.
            if (addMode != onArea)
            {
                CWaitCursor wait;
                UpdateNewArea(point.x, point.y);
                CreateArea(point.x, point.y);
                Invalidate();
            }
        }
        else if (m_ToolFlags & XVT_REDEYE_PICK)
        {
            // A miss stores -1, which clears the selection.
            m_SelectedArea = HitArea(point.x, point.y);
            CScanExpert* record = CurrentRecord();
            RedEyeArea* area = record ? record->GetRedEyeArea(m_SelectedArea) : nullptr;
            if (area)
            {
                CWaitCursor wait;
                CScanSheet* sheet = controller->m_pSheet;
                // If the page does not offer a picker colour, the area keeps its own. SetModified
                // goes to the page now in front, whichever that is.
                if (auto* picker = dynamic_cast<CRedEyeColorSource*>(sheet ? sheet->GetPage(PAGE_REDEYE) : nullptr))
                    area->color = picker->GetPickerColor();
                if (CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr)
                    page->SetModified(TRUE);
            }
        }
    }
    m_bPanning = FALSE;
    m_bMoved = FALSE;
}

void CImageView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_BusyCount > 0)
        return;
    CXorView::OnRButtonDown(nFlags, point);
    m_bPanning = FALSE;
    m_bMoved = FALSE;
    if (!(m_ToolFlags & XVT_REDEYE_DRAW))
        return;
    // Selected before the menu opens, because the delete command works on the selection. A click
    // on empty ground clears it and shows no menu.
    m_SelectedArea = HitArea(point.x, point.y);
    if (m_SelectedArea != -1)
        ShowAreaMenu(point.x, point.y);
    NotifyRedEyeAreasChanged();
    Invalidate();
}

void CImageView::OnMouseMove(UINT nFlags, CPoint point)
{
    // During a pan the outlines would be left behind at their old place.
    if (m_BusyCount <= 0 && m_bPanning && (m_ToolFlags & XVT_ZOOM_PAN) && m_bShowAreas && IsRedEyePageInUse())
    {
        CClientDC dc(this);
        // Has to run before the base class handles the move: toggling removes the outlines only
        // while the centre is the one they were drawn with.
        DrawAllAreas(&dc);
    }
    CXorView::OnMouseMove(nFlags, point);
}

BOOL CImageView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CXorView::OnSetCursor(pWnd, nHitTest, message);
    CScanController* controller = CScanController::Get();
    HCURSOR cursor = nullptr;
    if (m_ToolFlags & XVT_REDEYE_PICK)
        cursor = LoadViewCursor(IDC_CURSOR_REDEYE_PICK);
    else if (m_ToolFlags & XVT_REDEYE_DRAW)
    {
        // Opposite corners share a cursor: handles 1 and 3 take one diagonal, 0 and 2 the other.
        // Any other value shows the add or cut cursor.
        if (m_HandleHit == 1 || m_HandleHit == 3)
            cursor = LoadViewCursor(kSizeNeswCursor);
        else if (m_HandleHit == 0 || m_HandleHit == 2)
            cursor = LoadViewCursor(kSizeNwseCursor);
        else
        {
            const bool addMode = !controller || controller->m_RedEyeAddToMask == 1;
            cursor = LoadViewCursor(addMode ? IDC_CURSOR_REDEYE_ADD : IDC_CURSOR_REDEYE_CUT);
        }
    }
    else if (m_ToolFlags & XVT_CROP_TRACKER)
    {
        // The range test also guards the array index. Outside 1 to 5 the cursor stays null and the
        // base class chooses.
        if (controller && m_BandHit >= 1 && m_BandHit <= 5)
            cursor = controller->m_ToolCursors[m_BandHit];
    }
    else if (m_ToolFlags & XVT_ZOOM_PAN)
        cursor = m_BusyCount > 0 ? LoadViewCursor(kWaitCursor) : m_hCursor;
    if (!cursor)
        return CXorView::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(cursor);
    return TRUE;
}

void CImageView::ShowAreaMenu(int x, int y)
{
    HMENU menu = ::LoadMenuA(GetResourceInstance(), MAKEINTRESOURCEA(IDR_REDEYE_AREA_MENU));
    if (!menu)
        return;
    POINT screen{x, y};
    ClientToScreen(&screen);
    // The popup is part of the loaded menu, so destroying that menu frees both. Commands go to
    // this window and its message map.
    if (HMENU popup = ::GetSubMenu(menu, 0))
        ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
}

// Handles the two reserved commands by doing nothing, so they stop here instead of being routed
// further.
void CImageView::OnNoAreaCommand() {}

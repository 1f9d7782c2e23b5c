// CImageView: the red-eye areas of the current scan record: their maps between area and display pixels,
// their outlines, making them from a click (joined to the areas or cut from them), hit tests, deleting and
// the clipped copies the red-eye page corrects with.
#include "views/imgview.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/scnprpg.h"
#include "pages/scnsheet.h"
#include "qvxscan/imagetypes.h"
#include "qvxscan/messages.h"
#include "views/redeyegeom.h"
#include "views/redeyepicker.h"

#include <algorithm>
#include <memory>

namespace
{
// Gives null while there is no controller or it has no record, so callers test the result before
// they use it.
CScanExpert* CurrentRecord()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->GetExpert(-1) : nullptr;
}

CScanSheet* Sheet()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->m_pSheet : nullptr;
}

void MarkActivePageChanged()
{
    CScanSheet* sheet = Sheet();
    if (CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr)
        page->SetModified(TRUE);
}

// Copies the points by value in list order, so geometry code can work on a plain polygon while the
// list itself is cleared or refilled. A null list gives an empty polygon, which spares callers a
// test of their own.
AreaPolygon PolygonOf(const CPtrList* points)
{
    AreaPolygon polygon;
    if (!points)
        return polygon;
    for (POSITION position = points->GetHeadPosition(); position;)
        polygon.push_back(*static_cast<const CPoint*>(points->GetNext(position)));
    return polygon;
}

// Makes AreaPtr hand its record to FreeRedEyeArea on every early exit. Once a scan record or an
// array takes the area over, release() must be called, or the area would be freed under its new
// owner.
struct AreaFree
{
    void operator()(RedEyeArea* area) const { FreeRedEyeArea(area); }
};
using AreaPtr = std::unique_ptr<RedEyeArea, AreaFree>;

// The hue, saturation and brightness a click's colour may differ by, from the page's tolerance (0 to 10).
ScanLibColor ToleranceColor(int tolerance)
{
    // Integer division rounds down: tolerance 0 gives a hue of 0 and a spread of 33, tolerance 5
    // gives 18 and 45, tolerance 10 gives 36 and 58. Because of the added 13, saturation and
    // brightness may differ a little even at tolerance 0.
    const int spread = (tolerance + 13) * 255 / 100;
    return MakeHsbColor(static_cast<WORD>(tolerance * 360 / 100), static_cast<BYTE>(spread), static_cast<BYTE>(spread));
}

constexpr int kColorRangeHsb = 2;
} // namespace

// ---- Area pixels and display pixels ----

SIZE CImageView::AreaExtent() const
{
    CScanController* controller = CScanController::Get();
    // A size of 0 by 0 stands for an unknown extent; ImageToArea then leaves its point as it is.
    if (!controller)
        return SIZE{0, 0};
    // The turned extent counts only while m_UIState is zero and an angle is set. In every other
    // case the areas are measured on the unturned scan.
    if (!controller->m_UIState && controller->m_RotationAngle != 0)
    {
        int width = 0;
        int height = 0;
        controller->GetRotatedExtent(width, height);
        return SIZE{width, height};
    }
    double width = 0;
    double height = 0;
    double resolution = 0;
    controller->GetImageExtent(width, height, resolution);
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

void CImageView::AreaToImage(POINT* point, double width, double height)
{
    if (!point)
        return;
    // Both must be 0 to select the view's own image size. BuildClippedAreas passes a real size
    // instead, to map the same points to another image.
    if (width == 0 && height == 0)
    {
        width = m_ImageWidth;
        height = m_ImageHeight;
    }
    const SIZE area = AreaExtent();
    *point = AreaToDisplay(*point, area.cx, area.cy, width, height);
}

void CImageView::ImageToArea(POINT* point)
{
    if (!point)
        return;
    const SIZE area = AreaExtent();
    // Without an extent there is nothing to scale to, so the point keeps its display coordinates.
    if (area.cx == 0 || area.cy == 0)
        return;
    *point = DisplayToArea(*point, m_ImageWidth, m_ImageHeight, area.cx, area.cy);
}

void CImageView::AreaRectToImage(RECT* rect)
{
    if (rect)
        MapRectCorners(rect->left, rect->top, rect->right, rect->bottom, rect,
                       [this](POINT* p) { AreaToImage(p, 0, 0); });
}

void CImageView::ImageRectToArea(RECT* rect)
{
    if (rect)
        MapRectCorners(rect->left, rect->top, rect->right, rect->bottom, rect, [this](POINT* p) { ImageToArea(p); });
}

BOOL CImageView::IsInImage(int x, int y, int width, int height)
{
    if (width == 0 && height == 0)
    {
        width = m_ImageWidth;
        height = m_ImageHeight;
    }
    return IsPointInImage(x, y, width, height);
}

void CImageView::ClipSegmentToImage(POINT* out, int x1, int y1, int x2, int y2, int width, int height)
{
    if (!out)
        return;
    if (width == 0 && height == 0)
    {
        width = m_ImageWidth;
        height = m_ImageHeight;
    }
    *out = ClipSegmentToBorder(x1, y1, x2, y2, width, height);
}

int CImageView::AreaVisibility(CPtrList* points, CExpertObject* record)
{
    if (!record || !points || points->IsEmpty())
        return 0;
    int inside = 0;
    int total = 0;
    // Only the outline's points are counted, not its edges. With three of four corners in the
    // image the result is 2, with all four it is 1. HitArea relies on the difference.
    for (POINT point : PolygonOf(points))
    {
        AreaToImage(&point, 0, 0);
        inside += IsInImage(point.x, point.y, 0, 0) ? 1 : 0;
        ++total;
    }
    if (inside == 0)
        return 0;
    return inside == total ? 1 : 2;
}

// ---- Outlines ----

void CImageView::DrawAreaSegment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // The segment passes through all three kinds of pixels: it is mapped to display pixels, cut
    // there, where the image's border is simply 0 and the image size, and only then moved to view
    // pixels and drawn.
    if (!pDC || !CurrentRecord())
        return;
    POINT from{x1, y1};
    POINT to{x2, y2};
    AreaToImage(&from, 0, 0);
    AreaToImage(&to, 0, 0);
    const bool fromIn = IsInImage(from.x, from.y, 0, 0);
    const bool toIn = IsInImage(to.x, to.y, 0, 0);
    if (!fromIn && !toIn)
        return;
    if (!fromIn || !toIn)
    {
        POINT cut{};
        ClipSegmentToImage(&cut, from.x, from.y, to.x, to.y, 0, 0);
        // A cut that still lies outside means the segment has no usable part on the image, so it
        // is dropped rather than drawn over the margin.
        if (!IsInImage(cut.x, cut.y, 0, 0))
            return;
        (fromIn ? to : from) = cut;
    }
    ImageToViewPoint(&from);
    ImageToViewPoint(&to);
    // The line is XORed onto the screen, so drawing the same segment a second time takes it off
    // again. Callers depend on this to erase.
    XorLine(pDC, from, to);
}

void CImageView::DrawAreaOutline(CDC* pDC, CPtrList* points, _rimage*, BOOL closed, CExpertObject*)
{
    const AreaPolygon polygon = PolygonOf(points);
    // The test is written as i + 1 < size because size() is unsigned: size() - 1 would wrap around
    // for an empty polygon.
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
        DrawAreaSegment(pDC, polygon[i].x, polygon[i].y, polygon[i + 1].x, polygon[i + 1].y);
    if (closed && polygon.size() > 1)
        DrawAreaSegment(pDC, polygon.back().x, polygon.back().y, polygon.front().x, polygon.front().y);
}

void CImageView::DrawAreaCross(CDC* pDC, CPtrList* points, _rimage* areaImage)
{
    const AreaPolygon polygon = PolygonOf(points);
    if (!CurrentRecord() || !areaImage || polygon.size() <= 3)
        return;
    const std::size_t n = polygon.size();
    // Joins points half an outline apart. For a rectangle of four points these are the diagonals 0
    // to 2 and 1 to 3; for ten points they are 0 to 5 and 2 to 7.
    DrawAreaSegment(pDC, polygon[0].x, polygon[0].y, polygon[n / 2].x, polygon[n / 2].y);
    DrawAreaSegment(pDC, polygon[n / 4].x, polygon[n / 4].y, polygon[3 * n / 4].x, polygon[3 * n / 4].y);
}

// Does not look at m_bShowAreas; the caller decides, as RemoveAreas does. A second call with the
// same areas and the same view position erases what the first one drew.
void CImageView::DrawAllAreas(CDC* pDC)
{
    CScanExpert* record = CurrentRecord();
    if (!record || !IsRedEyePageInUse())
        return;
    for (int i = 0; i < record->GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* area = record->GetRedEyeArea(i);
        DrawAreaOutline(pDC, area->pPoints, area->image.get(), TRUE, record);
    }
}

void CImageView::DrawNewArea(CDC* pDC)
{
    if (!IsRedEyePageInUse() || !m_pNewArea || !m_pNewArea->pPoints || m_pNewArea->pPoints->IsEmpty())
        return;
    // The active area is left out of the overlap test. With no active area the index is -1, which
    // matches none, so every area of the record is compared.
    if (OverlapsOtherArea(m_pNewArea, GetActiveAreaIndex()))
        DrawAreaCross(pDC, m_pNewArea->pPoints, m_pNewArea->image.get());
    DrawAreaOutline(pDC, m_pNewArea->pPoints, m_pNewArea->image.get(), TRUE, CurrentRecord());
}

// Reads the outline from the image's pixels, so the image must have its final content first:
// AddSelection calls this after merging, CutSelection after erasing.
void CImageView::TraceOutline(RedEyeArea* area)
{
    if (!area || !area->image)
        return;
    _rimage* image = area->image.get();
    const AreaPolygon outline =
        TraceSelectionOutline(ScanLib::GetImageBits(image, 0, 0), image->rowBytes, image->width, image->height);
    if (!area->pPoints)
        area->pPoints = new CPtrList;
    // The old points go first, or the new outline would be appended to the previous one.
    ClearAreaPoints(area->pPoints);
    for (POINT point : outline)
        area->pPoints->AddTail(new CPoint(point));
}

// ---- Records ----

void CImageView::AddAreaPoint(int x, int y, RedEyeArea** area)
{
    if (!area)
        return;
    if (!*area)
    {
        *area = new RedEyeArea;
        CScanSheet* sheet = Sheet();
        // The page is asked through an interface it may or may not implement. When the page is
        // missing or is no colour source, the cast gives null and the record keeps the colour it
        // was constructed with.
        if (auto* picker = dynamic_cast<CRedEyeColorSource*>(sheet ? sheet->GetPage(PAGE_REDEYE) : nullptr))
            (*area)->color = picker->GetPickerColor();
    }
    if (!(*area)->pPoints)
        (*area)->pPoints = new CPtrList;
    (*area)->pPoints->AddTail(new CPoint(x, y));
}

void CImageView::ClearAreaPoints(CPtrList* points)
{
    if (!points)
        return;
    // The list holds bare pointers and RemoveAll frees only its nodes, so each point is deleted
    // first. GetNext has already moved the position on when the point goes. The list object stays
    // and can be filled again.
    for (POSITION position = points->GetHeadPosition(); position;)
        delete static_cast<CPoint*>(points->GetNext(position));
    points->RemoveAll();
}

void CImageView::FreeAreaImage(RedEyeArea* area)
{
    if (area)
        area->image.reset();
}

void CImageView::SetHandlePoint(int x, int y)
{
    POINT point{x, y};
    ViewToImagePoint(&point);
    ImageToArea(&point);
    m_HandlePoint = point;
}

// A hit area comes first. Without one, the selected area counts only while a drag index is set:
// with m_HitArea -1, m_DragArea 2 and m_SelectedArea 1 the result is 1, and with m_DragArea -1 it
// is -1.
int CImageView::GetActiveAreaIndex()
{
    if (m_HitArea != -1)
        return m_HitArea;
    return m_DragArea == -1 ? -1 : m_SelectedArea;
}

int CImageView::HitHandle(POINT point)
{
    if (m_SelectedArea == -1 || !m_pHandleRects)
        return -1;
    // PtInRect leaves out the right and bottom edges. Where two handles overlap, the one with the
    // lower index wins.
    for (int i = 0; i < 4; ++i)
        if (m_pHandleRects[i].PtInRect(point))
            return i;
    return -1;
}

void CImageView::AreaBounds(RECT* out, int index)
{
    if (!out)
        return;
    *out = RECT{0, 0, 0, 0};
    CScanExpert* record = CurrentRecord();
    RedEyeArea* area = record ? record->GetRedEyeArea(index) : nullptr;
    const AreaPolygon polygon = PolygonOf(area ? area->pPoints : nullptr);
    if (polygon.empty())
        return;
    *out = RECT{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    // The rectangle starts at the first point, not at 0, since a minimum started at 0 would stay
    // there. The points (10,5) and (4,9) give left 4, top 5, right 10, bottom 9; right and bottom
    // are the largest coordinates themselves, not one past them.
    for (POINT point : polygon)
    {
        out->left = std::min(out->left, point.x);
        out->top = std::min(out->top, point.y);
        out->right = std::max(out->right, point.x);
        out->bottom = std::max(out->bottom, point.y);
    }
}

// ---- Hit tests ----

BOOL CImageView::PointInArea(int x, int y, CPtrList* points)
{
    return PointInPolygon(x, y, PolygonOf(points));
}

// Where areas overlap, the one with the lowest index is returned.
int CImageView::HitArea(int x, int y)
{
    CScanExpert* record = CurrentRecord();
    if (!record)
        return -1;
    POINT display{x, y};
    ViewToImagePoint(&display);
    // Both forms of the point are needed: the outline is tested in area pixels, the image's border
    // in display pixels.
    POINT areaPoint = display;
    ImageToArea(&areaPoint);
    for (int i = 0; i < record->GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* area = record->GetRedEyeArea(i);
        const int visibility = AreaVisibility(area->pPoints, record);
        if (visibility == 0 || !PointInArea(areaPoint.x, areaPoint.y, area->pPoints))
            continue;
        // Of an area cut by the view's edge, only the part on the image can be hit.
        if (visibility == 1 || IsInImage(display.x, display.y, 0, 0))
            return i;
    }
    return -1;
}

BOOL CImageView::OverlapsOtherArea(RedEyeArea* area, int skip)
{
    CScanExpert* record = CurrentRecord();
    if (!record || record->GetRedEyeAreaCount() == 0 || !area)
        return FALSE;
    const AreaPolygon polygon = PolygonOf(area->pPoints);
    if (polygon.empty())
        return FALSE;
    for (int i = 0; i < record->GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* other = record->GetRedEyeArea(i);
        // An area is never compared with itself, whether it is named by its index or is the very
        // record passed in.
        if (i == skip || other == area)
            continue;
        if (PolygonsOverlap(polygon, PolygonOf(other->pPoints)))
            return TRUE;
    }
    return FALSE;
}

// ---- Making an area ----

void CImageView::UpdateNewArea(int x, int y)
{
    POINT point{x, y};
    ViewToImagePoint(&point);
    // The point is held to the image before it is mapped, so a drag that leaves the image still
    // gives an area that ends at its border. The far border itself is allowed here; CreateArea
    // moves its seed back onto a pixel.
    point.x = std::clamp<LONG>(point.x, 0, m_ImageWidth);
    point.y = std::clamp<LONG>(point.y, 0, m_ImageHeight);
    ImageToArea(&point);
    m_NewPoint = point;
    // Without a window the corners are still kept up to date; only the drawing is left out.
    std::unique_ptr<CClientDC> dc;
    if (m_hWnd)
        dc = std::make_unique<CClientDC>(this);
    if (!m_pNewArea)
    {
        m_NewAnchor = point;
        // The first press puts all four corners on one point. The first call also creates the
        // record, because m_pNewArea is still null.
        for (int corner = 0; corner < 4; ++corner)
            AddAreaPoint(point.x, point.y, &m_pNewArea);
        m_bCreatingArea = TRUE;
    }
    else
    {
        // The old rectangle has to be erased while its points still exist. Once they are replaced,
        // the XOR lines on the screen could no longer be matched.
        if (dc)
            DrawNewArea(dc.get());
        ClearAreaPoints(m_pNewArea->pPoints);
        // The corners go round the rectangle, so that consecutive points form its sides. Anchor
        // (10,20) and point (50,60) give (10,20), (50,20), (50,60), (10,60).
        AddAreaPoint(m_NewAnchor.x, m_NewAnchor.y, &m_pNewArea);
        AddAreaPoint(point.x, m_NewAnchor.y, &m_pNewArea);
        AddAreaPoint(point.x, point.y, &m_pNewArea);
        AddAreaPoint(m_NewAnchor.x, point.y, &m_pNewArea);
    }
    if (dc)
        DrawNewArea(dc.get());
}

void CImageView::EndNewArea()
{
    // Frees only an area the view still owns. When AddSelection has passed it on, m_pNewArea is
    // already null and the record's area is not touched.
    FreeRedEyeArea(m_pNewArea);
    m_pNewArea = nullptr;
    m_NewAnchor = CPoint(0, 0);
    m_NewPoint = CPoint(0, 0);
    m_bCreatingArea = FALSE;
}

void CImageView::CreateArea(int x, int y)
{
    // Whatever happens, the area being made is finished with here: added to the record or freed.
    struct EndGuard
    {
        // The destructor runs on each return below, so no exit has to clean up by itself.
        CImageView* view;
        ~EndGuard() { view->EndNewArea(); }
    } end{this};

    CScanController* controller = CScanController::Get();
    CScanExpert* record = CurrentRecord();
    _rimage* working = record ? record->m_pWorking.get() : nullptr;
    if (!controller || !working || !m_pNewArea || !m_pNewArea->pPoints || m_pNewArea->pPoints->IsEmpty())
        return;
    ContextPtr context = CreateContext();
    if (!context)
        return;
    FreeAreaImage(m_pNewArea);

    POINT seed{x, y};
    ViewToImagePoint(&seed);
    ImageToArea(&seed);
    // A click on the far border must still pick a pixel of the image.
    seed = ClampSeedToImage(seed, working->width, working->height);

    CScanSheet* sheet = controller->m_pSheet;
    CPropertyPage* active = sheet ? sheet->GetActivePage() : nullptr;
    // UpdateData moves what the page's controls show into its variables. It runs before the
    // tolerance and the add or cut mode are read below, and only for a page whose window exists.
    if (active && sheet->GetPageIndex(active) == PAGE_REDEYE && ::IsWindow(active->GetSafeHwnd()))
        active->UpdateData(TRUE);

    const ScanLibColor tolerance = ToleranceColor(controller->m_RedEyeTolerance);
    ImagePtr selection;
    {
        ColorRangePtr range(ScanLib::CreateColorRange(kColorRangeHsb, &tolerance, &tolerance));
        if (!range)
            return;
        ScanLibSelection found{};
        // The seed counts rows from the top, the library call from the bottom. In an image 100
        // high, row 0 becomes 99 and row 99 becomes 0.
        selection.reset(ScanLib::SelectSimilarColor(context.get(), working, range.get(), seed.x,
                                                    working->height - seed.y - 1, &found));
    }
    if (!selection)
        return;

    bool removed = false;
    // Only the value 1 adds; any other value cuts.
    const bool changed = controller->m_RedEyeAddToMask == 1 ? AddSelection(*record, context.get(), *selection, removed)
                                                            : CutSelection(*record, context.get(), *selection, removed);
    // When the host could not do the work, no notice is sent and the selection stays as it was.
    if (!changed)
        return;
    NotifyRedEyeAreasChanged();
    m_DragArea = -1;
    // Indices after a removed area have moved: a kept selection would name another area.
    if (removed || m_HitArea != -1)
        m_SelectedArea = -1;
    MarkActivePageChanged();
}

bool CImageView::AddSelection(CExpertObject& record, ScanLibContext* context, _rimage& selection, bool& removed)
{
    const int width = selection.width;
    const int height = selection.height;
    ImagePtr copy(ScanLib::CreateImage(selection.type, width, height, selection.xRes, selection.yRes,
                                       IMAGE_CREATE_CLEAR, nullptr, 0));
    // This exit and the next come before m_pNewArea is given up, so a failure leaves the record
    // unchanged and EndNewArea frees the area.
    if (!copy)
        return false;
    ScanLib::SetContextMode(context, CONTEXT_MODE_CONVERT);
    if (!ScanLib::StretchImageRect(context, copy.get(), 0, 0, width, height, 0, &selection, 0, 0, width, height, 0,
                                   STRETCH_COPY))
        return false;
    // The area leaves the view at once, so that EndNewArea cannot free it a second time. Its drag
    // rectangle is then discarded, because TraceOutline supplies the real outline further down.
    AreaPtr area(m_pNewArea);
    m_pNewArea = nullptr;
    ClearAreaPoints(area->pPoints);
    area->image = std::move(copy);
    // The plain pointer is kept because the area is still merged and traced after the record has
    // taken it.
    RedEyeArea* added = area.release();
    record.AddRedEyeArea(added);
    // Areas the new one touches become part of it.
    for (int i = 0; i < record.GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* other = record.GetRedEyeArea(i);
        if (other == added || !other->image)
            continue;
        ScanLibRect overlap{};
        // The images are compared, not the outlines. The new image grows with each merge, so areas
        // later in the list are tested against the merged shape.
        if (!ScanLib::ImagesOverlap(added->image.get(), nullptr, other->image.get(), nullptr, &overlap))
            continue;
        ScanLib::StretchImageRect(context, added->image.get(), 0, 0, width, height, 0, other->image.get(), 0, 0, width,
                                  height, 0, STRETCH_MERGE);
        // The area is only marked, since removing it inside the loop would shift the indices still
        // to be visited.
        other->bRemove = TRUE;
    }
    TraceOutline(added);
    removed = RemoveMarkedAreas(record);
    return true;
}

bool CImageView::CutSelection(CExpertObject& record, ScanLibContext* context, _rimage& selection, bool& removed)
{
    ScanLibRect whole{};
    // The last column and row are included, so a selection 640 wide runs from 0 to 639.
    ScanLib::SetImageRect(&whole, 0, 0, selection.width - 1, selection.height - 1);
    // One mask of the selection serves all the areas. It is made before any area is changed, so a
    // failure here leaves them as they were.
    MaskPtr mask(ScanLib::CreateMask(&selection, &whole, 1));
    if (!mask)
        return false;
    const ScanLibColor black = MakeRgbColor(0, 0, 0);
    for (int i = 0; i < record.GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* area = record.GetRedEyeArea(i);
        _rimage* image = area->image.get();
        if (!image)
            continue;
        ScanLib::MaskedBlit(context, image, 0, 0, image->width, image->height, mask.get(), nullptr, nullptr, nullptr,
                            &black, BLIT_CLEAR);
        // The state starts empty for each area, or the content of the previous one would count as
        // well.
        ScanLibMaskState state{};
        ScanLib::AccumulateMask(&state, image);
        // Nonzero: nothing is left of the area.
        if (ScanLib::HasMaskContent(&state))
            area->bRemove = TRUE;
        else
            TraceOutline(area);
    }
    removed = RemoveMarkedAreas(record);
    // True means the cut was carried out, even if it touched no area.
    return true;
}

bool CImageView::RemoveMarkedAreas(CExpertObject& record)
{
    bool removed = false;
    // Runs backwards because a removal shifts only the later areas. If 1 and 2 are marked,
    // removing 2 first leaves 1 in place; forwards, 2 would move to 1 and be skipped.
    for (int i = record.GetRedEyeAreaCount() - 1; i >= 0; --i)
        if (record.GetRedEyeArea(i)->bRemove)
        {
            record.RemoveRedEyeArea(i);
            removed = true;
        }
    return removed;
}

// ---- Deleting, notices and resets ----

void CImageView::OnDeleteArea()
{
    CScanExpert* record = CurrentRecord();
    // With nothing selected the index is -1, for which no area is expected, and the command ends
    // here.
    if (!record || !record->GetRedEyeArea(m_SelectedArea))
        return;
    const int index = m_SelectedArea;
    RemoveAreas([&] { record->RemoveRedEyeArea(index); });
}

void CImageView::OnDeleteAllAreas()
{
    CScanExpert* record = CurrentRecord();
    if (!record)
        return;
    RemoveAreas([&] { record->ClearRedEyeAreas(); });
}

void CImageView::RemoveAreas(const std::function<void()>& remove)
{
    // The outlines are XORed off while the areas still exist; after the removal their points are
    // gone and the lines could not be drawn again to erase them.
    if (m_bShowAreas && m_hWnd)
    {
        CClientDC dc(this);
        DrawAllAreas(&dc);
    }
    remove();
    MarkActivePageChanged();
    // No index may outlive the areas it named.
    m_SelectedArea = -1;
    m_DragArea = -1;
    NotifyRedEyeAreasChanged();
    if (m_hWnd)
        Invalidate();
}

void CImageView::NotifyRedEyeAreasChanged()
{
    CScanSheet* sheet = Sheet();
    CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
    // The message is posted, not sent, so the page handles it only after the caller has finished
    // with its indices and flags.
    if (page && ::IsWindow(page->GetSafeHwnd()))
        page->PostMessage(g_msgNewRedEyeArea, 0, 0);
}

void CImageView::ResetAreaEditing()
{
    EndNewArea();
    // The handles belong to the selected area and go together with it. The null pointer also makes
    // HitHandle answer -1.
    delete[] m_pHandleRects;
    m_pHandleRects = nullptr;
    m_DragArea = -1;
    m_HitArea = -1;
    m_HandlePoint = CPoint(0, 0);
    m_SelectedArea = -1;
    m_HandleHit = -1;
    m_bPanning = FALSE;
    m_bMoved = FALSE;
    m_bInSize = FALSE;
}

// ---- Copies for the red-eye page ----

CPtrArray* CImageView::BuildClippedAreas(CExpertObject* owner, _rimage* image)
{
    if (!owner || !image || !owner->m_pRedEyeAreas)
        return nullptr;
    auto copies = std::make_unique<CPtrArray>();
    // The array does not own its elements, so destroying it alone would leak the copies made so
    // far.
    auto freeCopies = [&copies] {
        for (int i = 0; i < copies->GetSize(); ++i)
            FreeRedEyeArea(static_cast<RedEyeArea*>(copies->GetAt(i)));
        copies->RemoveAll();
    };
    const int width = image->width;
    const int height = image->height;
    // One copy is made for each area, in the same order, even for an area without points or wholly
    // outside the image. An index into the result therefore names the same area as in the owner.
    for (int index = 0; index < owner->GetRedEyeAreaCount(); ++index)
    {
        const RedEyeArea* area = owner->GetRedEyeArea(index);
        AreaPtr copy(new RedEyeArea);
        copy->color = area->color;
        const AreaPolygon polygon = PolygonOf(area->pPoints);
        if (!polygon.empty())
            copy->pPoints = new CPtrList;
        for (std::size_t i = 0; i < polygon.size(); ++i)
        {
            POINT from = polygon[i];
            // The remainder closes the outline: of four points, the last edge runs from 3 back to
            // 0.
            POINT to = polygon[(i + 1) % polygon.size()];
            AreaToImage(&from, width, height);
            AreaToImage(&to, width, height);
            const bool fromIn = IsPointInImage(from.x, from.y, width, height);
            const bool toIn = IsPointInImage(to.x, to.y, width, height);
            // An edge with both ends outside adds no point.
            if (!fromIn && !toIn)
                continue;
            if (!fromIn || !toIn)
            {
                const POINT cut = ClipSegmentToBorder(from.x, from.y, to.x, to.y, width, height);
                if (!IsPointInImage(cut.x, cut.y, width, height))
                {
                    // One failed cut gives up the whole result. The finished copies are freed
                    // here, the current one by its AreaPtr.
                    freeCopies();
                    return nullptr;
                }
                (fromIn ? to : from) = cut;
            }
            copy->pPoints->AddTail(new CPoint(from));
        }
        copies->Add(copy.release());
    }
    return copies.release();
}

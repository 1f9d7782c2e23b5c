// CImageView: the image display of the correction previews and of the preview frame's image mode. The
// host draws the rendered region, the user zooms in powers of two and pans, and on the red-eye page the
// view shows, makes, selects and deletes the red-eye areas of the current scan record. An image smaller
// than the view is shown centred. Every change of the areas is announced to the active page with
// "NewRedEyeArea".
//
// Three kinds of pixels meet here: view pixels (the client area), display pixels (the view's image, usually
// a reduced copy) and area pixels (the scan at its full size, where the areas live).
#pragma once

#include "views/imgviewlayout.h"
#include "views/xorview.h"

#include <functional>

struct RedEyeArea;
class CExpertObject;

class CImageView : public CXorView
{
    DECLARE_DYNCREATE(CImageView)
public:
    CImageView();
    ~CImageView() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;
    void GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize) override;
    void GetHostDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize) override;
    // Drops the record's effect images and asks the previewing page to render again.
    void OnViewChanged() override;
    // Lets the user move the visible part on a thumbnail of the whole image.
    void ShowNavigator() override;
    void OverlayAreaMask() override {}
    // Lays the view out again for its current image.
    void Reinitialise() override;

    // Area pixels to display pixels and back; width and height 0 mean the view's image size.
    virtual void AreaRectToImage(RECT* rect);
    virtual void AreaToImage(POINT* point, double width, double height);
    virtual void ImageRectToArea(RECT* rect);
    virtual void ImageToArea(POINT* point);
    // Display pixels to view pixels and back; a small image's centring offsets are taken into account.
    virtual void ImageRectToViewRect(int left, int top, int right, int bottom, RECT* out);
    virtual void ImageToViewPoint(POINT* point);
    virtual void ViewRectToImageRect(int left, int top, int right, int bottom, RECT* out);
    virtual void ViewToImagePoint(POINT* point);

    // Area outlines, in area pixels.
    virtual void DrawAreaOutline(CDC* pDC, CPtrList* points, _rimage* image, BOOL closed, CExpertObject* record);
    // The cross over a new area that overlaps another.
    virtual void DrawAreaCross(CDC* pDC, CPtrList* points, _rimage* areaImage);
    // Rebuilds the area's points from its image: up the left edge, down the right edge.
    virtual void TraceOutline(RedEyeArea* area);
    virtual void DrawAreaSegment(CDC* pDC, int x1, int y1, int x2, int y2);
    virtual void DrawHook(CDC*) {}
    virtual void DrawAllAreas(CDC* pDC);
    virtual void DrawNewArea(CDC* pDC);
    virtual void SetHandlePoint(int x, int y);
    virtual void OnAreaIdle() {}
    // A press or drag at a view point: the rectangle of the area being made.
    virtual void UpdateNewArea(int x, int y);
    // The release: the similar colour around the point is added to the areas or cut from them.
    virtual void CreateArea(int x, int y);
    // Appends a point, making the record (in the picker's colour) and its point list when missing.
    virtual void AddAreaPoint(int x, int y, RedEyeArea** area);
    virtual void ClearAreaPoints(CPtrList* points);
    virtual void FreeAreaImage(RedEyeArea* area);
    // 0 <= x <= width and 0 <= y <= height; width and height 0 mean the view's image size.
    virtual BOOL IsInImage(int x, int y, int width, int height);
    // The index of the area under a view point; -1 for none.
    virtual int HitArea(int x, int y);
    virtual BOOL OverlapsOtherArea(RedEyeArea* area, int skip);
    // The area menu at a point in view pixels.
    virtual void ShowAreaMenu(int x, int y);
    // The end of the segment outside the image moved to where the segment crosses the border.
    virtual void ClipSegmentToImage(POINT* out, int x1, int y1, int x2, int y2, int width, int height);
    // 0 no point in the image, 1 all points in, 2 some.
    virtual int AreaVisibility(CPtrList* points, CExpertObject* record);
    virtual int HitHandle(POINT point);
    virtual void AreaBounds(RECT* out, int index);
    // "NewRedEyeArea" to the sheet's active page.
    virtual void NotifyRedEyeAreasChanged();
    // Even-odd rule, in area pixels.
    virtual BOOL PointInArea(int x, int y, CPtrList* points);
    virtual int GetActiveAreaIndex();
    virtual BOOL GetShowAreas() { return m_bShowAreas; }
    virtual void SetShowAreas(BOOL show) { m_bShowAreas = show; }
    // Copies of the owner's areas mapped to the image's size and clipped to it, each with its colour; null
    // without areas or when a copy fails. The caller frees the records (FreeRedEyeArea) and the array.
    virtual CPtrArray* BuildClippedAreas(CExpertObject* owner, _rimage* image);
    virtual int GetSelectedAreaIndex() { return m_SelectedArea; }
    // Drops the area being made and every editing state, the base's gesture flags too.
    virtual void ResetAreaEditing();

    BOOL m_bShowAreas = FALSE;
    BOOL m_bCreatingArea = FALSE; // keys are ignored while an area is being made
    int m_DragArea = -1;
    int m_HitArea = -1;
    CPoint m_HandlePoint{0, 0};       // area pixels
    CPoint m_NewAnchor{0, 0};         // first corner of the area being made, area pixels
    CPoint m_NewPoint{0, 0};          // its last corner
    RedEyeArea* m_pNewArea = nullptr; // the view's own until it is added to the record
    int m_SelectedArea = -1;
    CRect* m_pHandleRects = nullptr; // four, the view's own; null when nothing is selected
    int m_HandleHit = -1;

protected:
    // A zoom click goes to the display point under it, centring offsets included.
    POINT ZoomPointToImage(int x, int y) override;
    ImageViewLayout Layout() const;
    // The size of area pixels: the scan at its full size, turned when the wizard rotates it.
    SIZE AreaExtent() const;
    // The red-eye page is on the wizard's path for this scan.
    bool IsRedEyePageInUse() const;
    // Delete, Tab and the menu act on the selected area only while nothing else is being edited.
    bool AreAreaKeysActive() const;
    // The selection of a click joined to the areas (merging those it touches) or cut from them; false when
    // the host could not do it, which leaves the areas as they were.
    bool AddSelection(CExpertObject& record, ScanLibContext* context, _rimage& selection, bool& removed);
    bool CutSelection(CExpertObject& record, ScanLibContext* context, _rimage& selection, bool& removed);
    // Removes the areas marked for removal; whether any went.
    bool RemoveMarkedAreas(CExpertObject& record);
    void EndNewArea();
    // Takes the outlines off the screen, removes areas, and drops the selection and drag indices.
    void RemoveAreas(const std::function<void()>& remove);
    void CycleSelection(bool backward);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDeleteArea();
    afx_msg void OnDeleteAllAreas();
    afx_msg void OnNoAreaCommand();
    DECLARE_MESSAGE_MAP()
};

// CScanView: the preview of the scanner bed inside the preview frame of the crop and quick pages. The user
// drags a crop rectangle and a deskew axis on it; every change goes to the page as "UpdateCrop" (inches of
// the preview area) and "UpdateAngle" (degrees). It shows either the whole page stretched into the page
// rectangle with a shadow (page mode) or the image at one image pixel per view pixel with panning, feeds
// the frame's rulers, and while the ruler corner button is held shows a crosshair with the position.
#pragma once

#include "views/cropgeometry.h"
#include "views/xoraxis.h"
#include "views/xorview.h"

class CScanView : public CXorView
{
    DECLARE_DYNCREATE(CScanView)
public:
    CScanView();
    ~CScanView() override;

    // Lays out the page rectangle (view pixels) and resets the crop rectangle and the axis to it; the
    // page sets the real crop afterwards. The second rectangle is only kept.
    virtual void SetPageRect(RECT page, RECT second);
    // The preview image's extent in the page's frame, in image pixels; also the crop's bounds.
    virtual void SetImageExtent(int width, int height);
    // A crop in inches of the preview area, when the tracker is on and a scan record exists.
    virtual void SetCropRectPhysical(const PhysicalCropRect* crop);
    virtual void SetDeskewAngle(double degrees, BOOL redraw);
    // The whole extent stretched into the page rectangle.
    virtual void ZoomToPage();
    // One image pixel per view pixel around a point of the page.
    virtual void ZoomToActualSize(int x, int y);
    virtual void UpdateRulers();
    virtual void SetCornerButtonState(BOOL down) { m_bCornerButton = down; }
    // Removes the crosshair drawn last and draws it at the point; (0, 0) draws none.
    virtual void DrawCrosshair(POINT point);
    virtual void DrawCrossLines(CDC* pDC, POINT point);
    virtual void DrawCrossReadout(CDC* pDC, POINT point);

    void SetImage(_rimage* image, CWnd* notify, int toolFlags, BOOL redraw) override;
    // Image pixels; also puts the deskew axis back to angle 0 at the image's centre.
    void SetCropRect(int left, int top, int right, int bottom) override;
    void InitialLayout() override;
    void ResetView() override;
    void Pan(int x, int y) override;
    void GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize) override;
    void OnDraw(CDC* pDC) override;

    // Points and rectangles in inches of the preview area.
    void PagePointToPhysical(double x, double y, double* px, double* py);
    void ImagePointToPhysical(double x, double y, double* px, double* py);
    PhysicalCropRect ImageRectToPhysicalRect(const RECT& rect);

    CRect m_PageRect{0, 0, 0, 0};
    CRect m_PageRect2{0, 0, 0, 0};
    CSize m_ImageExtent{0, 0};
    BOOL m_bCornerButton = FALSE;
    CPoint m_CrossPoint{0, 0}; // (0, 0) when no crosshair is drawn
    BOOL m_bPageMode = TRUE;
    BOOL m_bCropChanged = FALSE; // "RectChanged" arrived during the current drag
    CXorAxis m_Axis;             // image pixels
    BOOL m_bShowTracker = TRUE;

protected:
    // The working copy of a crop drag in progress, whose outline a paint must keep; null otherwise.
    CXorTracker* m_pDragTracker = nullptr;

    // The frame's rulers, or null when the parent has none.
    CXorViewHolder* GetHolder();
    // The page point in image pixels; unchanged without a scan record.
    POINT PagePointToImage(int x, int y);
    CXorTracker MakeViewTracker();
    CXorAxis MakeViewAxis();
    // A dragged copy's points back into the view's axis.
    void StoreViewAxis(CXorAxis& axis);
    void DrawPageWithShadow(CDC* pDC);
    // The page, the picture and the overlays, in this order.
    void DrawScene(CDC* pDC);
    // Sends "UpdateCrop" to the page for an image rectangle.
    void NotifyCrop(const RECT& imageRect);
    bool HasScanRecord();
    // The crop gesture at a press; false when it is not the tracker's, so that the press may pan.
    bool TrackCrop(CPoint point);
    bool IsMouseOverView();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPushButtonState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateCrop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRectChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateAngle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

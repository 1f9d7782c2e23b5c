// CXorView: the common base of the wizard's image displays (the effect preview and the scanner-bed
// preview). It keeps the zoom-and-pan model with the maps between view and image pixels, a packed bitmap
// of the shown image for views that draw it themselves, the host-rendered image of the visible region for
// views that let the host draw, the crop rectangle, and the "UpdateZoom" notice that keeps two panes in
// step. Overlays are drawn with XOR so that drawing them twice removes them.
//
// The shown image belongs to its caller (normally the current scan record): the view never frees it.
#pragma once

#include "qvxscan/hostimage.h"
#include "views/xortracker.h"
#include "views/zoommodel.h"

#include <classlib/classlib.h>

class CRuler;
class CScanPropertyPage;
class CXorView;

// Bits of CXorView::m_ToolFlags; the derived views give them their behaviour.
enum XorViewTool : int
{
    XVT_CROP_TRACKER = 0x2, // crop rectangle shown and active
    XVT_ZOOM_PAN = 0x4,     // left click zooms in, right click zooms out, left drag pans
    XVT_DESKEW_AXIS = 0x8,  // deskew axis shown and active
    XVT_REDEYE_DRAW = 0x10, // a click draws a new red-eye area
    XVT_REDEYE_PICK = 0x20, // a click selects the red-eye area under it
};

// A parent window that keeps a view: it learns of the view when the view is created and shows its zoom.
class CXorViewHolder
{
public:
    virtual ~CXorViewHolder() = default;
    virtual void SetXorView(CXorView* pView) = 0;
    // The view's zoom changed to this percentage (100 / scale, so zoomed out it has decimals); nothing by
    // default.
    virtual void ShowZoomPercent(double) {}
    // The frame's rulers, which a view that measures keeps in step; null when the holder has none.
    virtual CRuler* GetTopRuler() { return nullptr; }
    virtual CRuler* GetLeftRuler() { return nullptr; }
};

// XORs a white line from one point to the other.
void XorLine(CDC* pDC, POINT from, POINT to);

class CXorView : public CView
{
    DECLARE_DYNAMIC(CXorView)
public:
    CXorView();
    ~CXorView() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;

    // Drawing of m_pDisplayImage by the host.
    virtual void DrawViaHost(CDC* pDC);
    // Maps between image pixels (y down) and view pixels.
    virtual void ImageToViewF(double x, double y, double* vx, double* vy);
    virtual void ImageToView(int x, int y, POINT* out);
    virtual void ImageRectToView(int left, int top, int right, int bottom, RECT* out);
    virtual void ImageToViewInPlace(POINT* p, double* vx, double* vy);
    virtual void ViewToImageF(double x, double y, double* ix, double* iy);
    virtual void ViewToImage(int x, int y, POINT* out);
    // The tracker keeps the edges that the handle being dragged does not move.
    virtual void ViewRectToImage(int left, int top, int right, int bottom, RECT* out);
    virtual void ViewToImageInPlace(POINT* p, double* ix, double* iy);
    virtual void DrawDIB(CDC* pDC);
    // Destination in view pixels, source in image pixels with rows counted from the image's bottom; empty
    // in the base.
    virtual void GetDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize);
    virtual void GetHostDrawRects(POINT* destOrigin, SIZE* destSize, POINT* srcOrigin, SIZE* srcSize);
    virtual HGLOBAL BuildDisplayDIB(_rimage* image);
    virtual void FreeDisplayDIB();
    // Corners top-left, top-right, bottom-right, bottom-left.
    virtual void MakeQuad(POINT quad[4], int left, int top, int right, int bottom);
    // One zoom step at a view point, which becomes the centre; 0 at the limit.
    virtual BOOL ZoomIn(int x, int y);
    virtual BOOL ZoomOut(int x, int y);
    virtual void Pan(int x, int y);
    virtual BOOL IsPanKeyDown();
    virtual short GetPanKey();
    // Runs after every zoom step and resize.
    virtual void OnViewChanged();

    // The rubber band: an XOR rectangle with corner handles that can be drawn, moved and resized.
    virtual void BeginRubberBand(POINT* point);
    virtual void TrackRubberBand(POINT* point);
    virtual void EndRubberBand(POINT* point);
    virtual void NormalizeRubberBand();
    virtual BOOL IsNearPoint(int x, int y, POINT corner);
    virtual int HitTestRubberBand(POINT* point);
    virtual void DrawRubberBandTwice(CDC* pDC, RECT* rect);
    virtual void DrawRubberBandNotXor(CDC* pDC, RECT* rect);
    virtual void DrawRubberBand(CDC* pDC, RECT* rect, BOOL highlight, int rop);
    virtual void DrawCurrentRubberBand(BOOL highlight);
    virtual void XorFillRect(CDC* pDC, RECT* rect);
    virtual void DrawHandle(CDC* pDC, POINT* point);
    virtual void DrawCornerHandles(CDC* pDC, RECT* rect);
    virtual void DrawAnchorHandles(CDC* pDC);
    virtual void MoveRubberBand();
    virtual void ResizeRubberBandCorner();
    virtual void XorCircle(CDC* pDC, POINT* centre, int radius);
    virtual void XorDot(CDC* pDC, POINT* centre);

    virtual void OverlayAreaMask() {}
    virtual void ShowNavigator() {}

    // Shows an image that stays its caller's; 0 tool flags keep the current ones.
    virtual void SetImage(_rimage* image, CWnd* notify, int toolFlags, BOOL redraw);
    virtual void ReplaceImage(_rimage* image, BOOL refit);
    virtual _rimage* GetImage() { return m_pImage; }
    virtual void ChangeToolFlags(int bits, BOOL set, BOOL redraw);
    virtual void SetToolFlags(int flags, BOOL redraw);
    virtual int GetToolFlags() { return m_ToolFlags; }
    // Image pixels, clamped to the tracker's bounds.
    virtual void SetCropRect(int left, int top, int right, int bottom);
    virtual RECT* GetCropRect() { return &m_Tracker.m_rect; }
    // Left, top, right, bottom as doubles and a fifth 0.
    virtual double* GetCropRectF();
    virtual void ResetView();
    virtual void RecalcExtents();
    virtual void InitialLayout();
    // Redraws and tells the notify window the zoom with "UpdateZoom".
    virtual void Refresh(BOOL erase);
    virtual void SetZoomState(const ZoomState* state);
    virtual void EnableImageDrawing(BOOL enable) { m_bDrawingDisabled = !enable; }
    // Puts the untouched region kept by RenderPreviewKeepingOriginal back into the image.
    virtual void RestoreSavedRegion();
    virtual void DiscardSavedRegion();
    virtual void Reinitialise() {}

    // The page's effect on the visible region: its before image, else its after image.
    void RenderPreview(CScanPropertyPage* page, BOOL before);
    // Quick one-page mode: shows the effects in the scanned image itself (apply) or puts the scanned
    // pixels back (not apply).
    void RenderPreviewKeepingOriginal(BOOL apply);
    // The plain visible region, without an effect, for panning.
    void RenderVisibleRegion();
    void SetBusy(BOOL enter) { m_BusyCount += enter ? 1 : -1; }
    void ClampCentre();
    void RefreshPreview();
    ZoomState* GetZoomState();

    // The coordinate maps' state.
    ZoomMapping Mapping() const;

    int m_ToolFlags = XVT_CROP_TRACKER;
    BOOL m_bLayoutDone = FALSE;
    ImagePtr m_pDisplayImage;    // the host-rendered visible region; the view's own
    _rimage* m_pImage = nullptr; // shown; its caller's
    HGLOBAL m_hDib = nullptr;    // packed bitmap of m_pImage; the view's own
    HPALETTE m_hPalette = nullptr;
    BOOL m_bInSize = FALSE;
    int m_ImageWidth = 0;
    int m_ImageHeight = 0;
    HCURSOR m_hCursor = nullptr; // of the resource library, shared
    BOOL m_bDisplayConverted = FALSE;
    BOOL m_bDrawingDisabled = FALSE;
    BOOL m_bBeforeImage = FALSE;
    BOOL m_bMoved = FALSE;
    BOOL m_bPanning = FALSE;
    CPoint m_LastMouse{0, 0};
    double m_ScaleX = 1.0;
    double m_ScaleY = 1.0;
    CPoint m_ViewCentre{0, 0};
    CSize m_ClientSize{3, 3};
    CPoint m_ImageCentre{0, 0};
    CSize m_VisibleSize{3, 3};
    ZoomState m_ZoomState{};
    CScanPropertyPage* m_pPage = nullptr; // not owned
    BOOL m_bBandNew = FALSE;
    BOOL m_bBandMove = FALSE;
    BOOL m_bBandResize = FALSE;
    CRect m_BandRect{0, 0, 0, 0};
    int m_BandHit = 0;
    CPoint m_BandAnchor{0, 0};
    CPoint m_BandPoint{0, 0};
    CXorTracker m_Tracker;
    double m_CropRectF[5] = {};
    ImagePtr m_pSavedRegion;      // the scanned pixels under the crop while effects are shown in them
    CPoint m_SavedOrigin{0, 0};   // region left, and its row counted from the image's bottom
    CWnd* m_pNotifyWnd = nullptr; // not owned
    int m_BusyCount = 0;
    CSize m_LastSize{0, 0};

protected:
    // The image point a zoom click goes to; a view that centres a small image maps through its offsets.
    virtual POINT ZoomPointToImage(int x, int y);
    BOOL ZoomStep(int x, int y, bool zoomIn);
    // The visible source region in host terms; false when it is empty.
    bool GetVisibleRegion(CRect& region);
    void ReadImageExtent();
    void ShowZoomCaption();
    // The current scan record holds the shown image as its preview.
    bool IsRecordImage();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnHelpInfo(HELPINFO* lpHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

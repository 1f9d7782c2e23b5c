// The preview frame's rulers: a bar above and a bar left of the scan view showing the physical range of
// the image that is visible (inches of the preview area) with ticks and labels, and the corner between
// them holding the button that shows the crosshair in the scan view while it is held.
#pragma once

#include <classlib/classlib.h>

#include <memory>

class CPushButton;

class CRuler : public CControlBar
{
    DECLARE_DYNAMIC(CRuler)
public:
    // The view is not owned; the rulers follow its client size.
    explicit CRuler(CWnd* pView);
    ~CRuler() override;

    // A ruler window inside the frame; the frame places it with CalcFixedLayout.
    BOOL Create(CWnd* pParentWnd, UINT nID);

    // The flag is recomputed by the next drawing.
    virtual void SetRange(double start, double end, double pixelsPerUnit, BOOL halfUnits);
    virtual void DrawRuler(CDC*) {}
    virtual void DrawShortTick(CDC*, int, int) {}
    virtual void DrawMediumTick(CDC*, int, int) {}
    virtual void DrawLongTick(CDC*, int, int) {}
    virtual void DrawLeadingTicks(CDC*, int*) {}

    // "%1.1f" of the value in the ruler font beside the tick at (x, y).
    void DrawLabel(CDC* pDC, int x, int y, double value, BOOL vertical);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

    int m_BarWidth = 20;
    int m_BarHeight = 20;
    int m_LongTick = 10;
    int m_MediumTick = 7;
    int m_ShortTick = 5;
    int m_FontHeight = -8;
    int m_FontWidth = 0;
    std::unique_ptr<CFont> m_pFont; // the label font; null when it could not be made
    CWnd* m_pView;
    double m_Start = 0.0;
    double m_End = 0.0;
    double m_PixelsPerUnit = 0.0;
    BOOL m_bHalfUnits = FALSE;

protected:
    CSize ViewClientSize() const;
    // Draws the ruler's ticks and labels along one axis.
    void DrawAxis(CDC* pDC, bool vertical);
    // The default painting of the bar, then the ruler with a black pen.
    void PaintRuler();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT, CPoint) {}
    afx_msg void OnLButtonDblClk(UINT, CPoint) {}
    DECLARE_MESSAGE_MAP()
};

// A ruler along one edge of the view: ticks stand on the edge next to the view.
class CRulerAxis : public CRuler
{
    DECLARE_DYNAMIC(CRulerAxis)
public:
    CRulerAxis(CWnd* pView, bool vertical) : CRuler(pView), m_bVertical(vertical) {}
    void DrawRuler(CDC* pDC) override;
    void DrawShortTick(CDC* pDC, int x, int y) override;
    void DrawMediumTick(CDC* pDC, int x, int y) override;
    void DrawLongTick(CDC* pDC, int x, int y) override;
    // The view's client width (top) or height (left) by the bar's thickness.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    const bool m_bVertical;

protected:
    void DrawTick(CDC* pDC, int x, int y, int length);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// Above the view: ticks point up from the bottom edge.
class CRulerTop : public CRulerAxis
{
    DECLARE_DYNAMIC(CRulerTop)
public:
    explicit CRulerTop(CWnd* pView) : CRulerAxis(pView, false) {}
};

// Left of the view: ticks point left from the right edge.
class CRulerLeft : public CRulerAxis
{
    DECLARE_DYNAMIC(CRulerLeft)
public:
    explicit CRulerLeft(CWnd* pView) : CRulerAxis(pView, true) {}
};

// The corner: the crosshair button, made in the corner's parent with the view as its target.
class CRulerCorner : public CRuler
{
    DECLARE_DYNAMIC(CRulerCorner)
public:
    explicit CRulerCorner(CWnd* pView);
    ~CRulerCorner() override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    std::unique_ptr<CPushButton> m_pButton;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// CXorAxis: the right-angled axis the user turns on the preview to straighten a crooked scan. It has a
// centre and two arms of equal length; turning either arm turns both, and each turn is reported in
// degrees with "UpdateAngle" to the axis's view. Dragging the centre moves the whole axis. The scan view
// keeps its axis in image pixels and works on copies in view pixels.
#pragma once

#include <classlib/classlib.h>

// What a point hits on the axis.
enum XorAxisHit : int
{
    XAH_NOTHING = -1,
    XAH_FIRST_ARM = 2,
    XAH_SECOND_ARM = 3,
    XAH_CENTRE = 4,
};

// Whether (x, y) lies within 4 pixels of the arm from the centre to the end, measured to the foot of
// the perpendicular, which must lie on the arm.
bool IsPointNearArm(int x, int y, POINT centre, POINT end);

class CXorAxis
{
public:
    CXorAxis();
    CXorAxis(const CXorAxis& other);
    CXorAxis& operator=(const CXorAxis& other);
    virtual ~CXorAxis() = default;

    // A drag started at the point when it hits the axis; 0 on a miss.
    virtual BOOL TrackAtPoint(CWnd* pView, int x, int y);
    // Follows the mouse in the view until the button comes up (1) or Escape or the right button cancels;
    // 0 without a drag when another window holds the mouse.
    virtual BOOL Track(int hit, CWnd* pView, int x, int y);
    // The arm ends from the bases, turned about the centre; positive turns clockwise on the screen.
    virtual void Rotate(double degrees);
    virtual int HitTest(int x, int y);
    virtual BOOL IsNearArm(int x, int y, int centreX, int centreY, int endX, int endY);
    virtual BOOL IsNearCentre(int x, int y);
    // "UpdateAngle" with the axis's angle to the view.
    virtual void NotifyAngle(int hit, CXorAxis* axis);
    // Moves the whole axis so that its centre lies within the bounds.
    virtual void ClampToBounds();
    // The signed angle in degrees between two vectors from a common point.
    virtual double AngleOf(int cx, int cy, int x1, int y1, int x2, int y2);
    virtual BOOL SetAxisCursor(CWnd* pView, int hitTestCode);
    // The XOR outline of a drag: removes the one drawn last and draws the axis given.
    virtual void DrawXor(CXorAxis* axis, CDC* pDC, CWnd* pView);
    virtual void DrawArms(CDC* pDC, int offset, int stockPen);
    virtual void DrawArrowHeads(CDC* pDC, int offset, BOOL filled, int stockPen);
    virtual void DrawCentre(CDC* pDC, int offset, BOOL filled, int stockPen);
    // Black and white copies one pixel apart keep the axis visible on any image.
    virtual void Draw(CDC* pDC);

    virtual void SetAngle(double degrees) { m_Angle = degrees; }
    virtual double GetAngle() { return m_Angle; }
    virtual void SetCentre(POINT p) { m_Centre = p; }
    virtual POINT GetCentre(POINT* out = nullptr) { return Copy(m_Centre, out); }
    virtual void SetEnd1(POINT p);
    virtual POINT GetEnd1(POINT* out = nullptr) { return Copy(m_End1, out); }
    virtual void SetBase1(POINT p) { m_Base1 = p; }
    virtual POINT GetBase1(POINT* out = nullptr) { return Copy(m_Base1, out); }
    virtual void SetBase2(POINT p) { m_Base2 = p; }
    virtual POINT GetBase2(POINT* out = nullptr) { return Copy(m_Base2, out); }
    virtual void SetArrow1A(POINT p) { m_Arrow1[0] = p; }
    virtual POINT GetArrow1A(POINT* out = nullptr) { return Copy(m_Arrow1[0], out); }
    virtual void SetArrow1B(POINT p) { m_Arrow1[1] = p; }
    virtual POINT GetArrow1B(POINT* out = nullptr) { return Copy(m_Arrow1[1], out); }
    virtual void SetEnd2(POINT p);
    virtual POINT GetEnd2(POINT* out = nullptr) { return Copy(m_End2, out); }
    virtual void SetArrow2A(POINT p) { m_Arrow2[0] = p; }
    virtual POINT GetArrow2A(POINT* out = nullptr) { return Copy(m_Arrow2[0], out); }
    virtual void SetArrow2B(POINT p) { m_Arrow2[1] = p; }
    virtual POINT GetArrow2B(POINT* out = nullptr) { return Copy(m_Arrow2[1], out); }
    virtual BOOL IsDegenerate();
    virtual void Reset();
    virtual BOOL IsSameAs(CXorAxis* other);
    virtual CWnd* GetView() { return m_pView; }
    virtual void SetView(CWnd* pView) { m_pView = pView; }

    POINT m_Centre;
    POINT m_Base1; // first arm's end at angle 0
    POINT m_Base2;
    POINT m_End1; // first arm's end as turned
    POINT m_End2;
    POINT m_Arrow1[2];
    POINT m_Arrow2[2];
    double m_Angle;
    POINT m_DrawnCentre; // outline drawn last during a drag; (-1, -1) when none
    POINT m_DrawnEnd1;
    POINT m_DrawnEnd2;
    RECT m_Bounds; // where the centre must stay
    BOOL m_bFinalPass;
    BOOL m_bRecordOnly;
    CWnd* m_pView; // not owned

private:
    static POINT Copy(POINT p, POINT* out)
    {
        if (out)
            *out = p;
        return p;
    }
    void CopyFrom(const CXorAxis& other);
    // One mouse step of a drag with the hit code.
    void Step(int hit, POINT mouse);
    void EraseOutline(CDC* pDC);
};

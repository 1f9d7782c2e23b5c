// CControlBar: the base of the bars a frame lays out along its edges (rulers, tool bars, dock bars). A bar
// tells the frame how large it wants to be through CalcFixedLayout, takes command-UI updates from its
// frame when the thread is idle, and passes the commands and notifications of its controls to its owner.
#pragma once

#include <classlib/wnd.h>

class CDC;
class CDockBar;
class CFrameWnd;

// Bar styles (m_dwStyle).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_FIXED 0x0004L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0xFFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// What WM_SIZEPARENT carries (lParam) while a window lays out its bars: the space still free, the
// bars' total size, and the deferred moves.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP; // null while only measuring
    RECT rect; // the part of the parent not yet taken by a bar
    SIZE sizeTotal;
    BOOL bStretch; // bars stretch along the whole edge
};

// Moves a child as part of a layout: deferred when the layout has a DWP, else at once.
CLASSLIB_API void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);

class CLASSLIB_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // The bar's size: its borders, and the whole length along its edge when it stretches.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Updates the bar's items through the update handlers of pTarget (the bar's frame).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Paints the bar inside its client area: the borders of its CBRS_BORDER_ styles.
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    // The client rectangle less the borders: where the bar's own items go.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    virtual BOOL IsDockBar() const { return FALSE; }

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    // The sides (CBRS_ALIGN_ bits) of the frame this bar may be docked on; 0 for none.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsVisible() const;
    // The frame that lays this bar out (its parent frame, also while docked in a dock bar).
    CFrameWnd* GetDockingFrame() const;

    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    DWORD m_dwStyle;        // CBRS_ styles
    DWORD m_dwDockStyle;    // the CBRS_ALIGN_ sides the bar may dock on
    CFrameWnd* m_pDockSite; // the frame that keeps this bar in its list; cleared when the window goes
    CDockBar* m_pDockBar;   // the dock bar holding this bar, or null
    BOOL m_bAutoDelete;     // the bar deletes itself when its window goes

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    // Commands, notifications and owner drawing of the bar's controls go on to the bar's owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CFrameWnd;
    friend class CDockBar;
};

// The preview rulers: their font, size beside the view, ticks, labels and the corner's crosshair button.
#include "views/ruler.h"

#include "pages/controls/pushbtn.h"
#include "resources/resource.h"
#include "views/rulerticks.h"

// Draws scales along two sides of the preview. SetRange stores the range and the pixels per unit
// without repainting. On a paint the bar draws its background, then DrawAxis turns the stored
// range into ticks and hands each to the tick methods of the axis class. The bars' lengths follow
// the view's client area through CalcFixedLayout, so a resized view needs a new layout. The corner
// instead looks after a button that lies over it as a child of the frame.
IMPLEMENT_DYNAMIC(CRuler, CControlBar)
IMPLEMENT_DYNAMIC(CRulerAxis, CRuler)
IMPLEMENT_DYNAMIC(CRulerTop, CRulerAxis)
IMPLEMENT_DYNAMIC(CRulerLeft, CRulerAxis)
IMPLEMENT_DYNAMIC(CRulerCorner, CRuler)

BEGIN_MESSAGE_MAP(CRuler, CControlBar)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRulerAxis, CRuler)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRulerCorner, CRuler)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CRuler::CRuler(CWnd* pView) : m_pView(pView) {}

CRuler::~CRuler() = default;

// The common controls must be initialised first, because that registers the toolbar class named
// below. The no-align and no-resize styles stop the control from placing itself, which leaves its
// size to CalcFixedLayout.
BOOL CRuler::Create(CWnd* pParentWnd, UINT nID)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // A bar without buttons: the toolbar class paints the background, the ruler its ticks.
    const DWORD style = WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    return CWnd::Create("ToolbarWindow32", "", style, CRect(0, 0, m_BarWidth, m_BarHeight), pParentWnd, nID);
}

int CRuler::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pFont.reset();
    auto font = std::make_unique<CFont>();
    // Without the font the ruler draws its labels in the bar's own font.
    if (font->CreateFont(m_FontHeight, m_FontWidth, 0, 0, FW_THIN, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                         CLIP_STROKE_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial"))
    {
        m_pFont = std::move(font);
        // WM_SETFONT hands over only the handle, so the font object has to live on in the member
        // while the window uses it.
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_pFont->m_hObject), 0);
    }
    return 0;
}

// A start and end of 0 mean that there is no range, and DrawAxis then draws nothing. DrawAxis also
// replaces the half-unit setting with the one LayoutRuler chose.
void CRuler::SetRange(double start, double end, double pixelsPerUnit, BOOL halfUnits)
{
    m_Start = start;
    m_End = end;
    m_PixelsPerUnit = pixelsPerUnit;
    m_bHalfUnits = halfUnits;
}

// Gives 0 by 0 while there is no view or its window does not exist.
CSize CRuler::ViewClientSize() const
{
    CRect client(0, 0, 0, 0);
    if (m_pView && ::IsWindow(m_pView->GetSafeHwnd()))
        m_pView->GetClientRect(&client);
    return CSize(client.Width(), client.Height());
}

CSize CRuler::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(m_BarWidth, m_BarHeight);
}

void CRuler::DrawLabel(CDC* pDC, int x, int y, double value, BOOL vertical)
{
    CString text;
    text.Format("%1.1f", value);
    // Selected before the text is measured, since the extent that places the label depends on the
    // font.
    HGDIOBJ oldFont = m_pFont ? ::SelectObject(pDC->m_hDC, m_pFont->m_hObject) : nullptr;
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = pDC->SetTextColor(::GetSysColor(COLOR_MENUTEXT));
    const CSize extent = pDC->GetTextExtent(text);
    const POINT at = PlaceRulerLabel(x, y, extent, vertical);
    pDC->TextOut(at.x, at.y, text);
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(oldMode);
    if (oldFont)
        ::SelectObject(pDC->m_hDC, oldFont);
}

void CRuler::DrawAxis(CDC* pDC, bool vertical)
{
    if (!m_pView || (m_Start == 0 && m_End == 0))
        return;
    const RulerLayout layout = LayoutRuler(m_Start, m_End, m_PixelsPerUnit);
    m_bHalfUnits = layout.halfUnits;
    CRect client;
    GetClientRect(&client);
    for (const RulerTick& tick : layout.ticks)
    {
        // The top ruler's ticks stand on its bottom edge, the left ruler's on its right edge.
        const int x = vertical ? client.right : client.left + tick.position;
        // The right and bottom of the client rectangle lie one pixel outside the visible area;
        // DrawTick starts its lines there.
        const int y = vertical ? client.top + tick.position : client.bottom;
        switch (tick.kind)
        {
        case RULER_TICK_SHORT:
            DrawShortTick(pDC, x, y);
            break;
        case RULER_TICK_MEDIUM:
            DrawMediumTick(pDC, x, y);
            break;
        case RULER_TICK_LONG:
            DrawLongTick(pDC, x, y);
            break;
        }
        // Each label is set off by the length of a long tick, whatever its own tick's kind, so the
        // labels line up.
        if (tick.labelled)
        {
            if (vertical)
                DrawLabel(pDC, x - m_LongTick, y, tick.label, TRUE);
            else
                DrawLabel(pDC, x, y - m_LongTick, tick.label, FALSE);
        }
    }
}

void CRuler::PaintRuler()
{
    // The toolbar's own painting must come first, or its background would cover the ticks. It also
    // validates the update region, so the drawing after it uses a client context instead of a
    // second BeginPaint.
    Default();
    CClientDC dc(this);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    DrawRuler(&dc);
    // The local pen has to be out of the context before it is destroyed at the end of the
    // function.
    dc.SelectObject(oldPen);
}

// ---- Top and left ----

void CRulerAxis::DrawRuler(CDC* pDC)
{
    DrawAxis(pDC, m_bVertical);
}

// LineTo leaves out its end pixel. With the bottom edge at 20 and a length of 5, the line covers
// rows 20 to 16, of which 19 to 16 are visible.
void CRulerAxis::DrawTick(CDC* pDC, int x, int y, int length)
{
    pDC->MoveTo(x, y);
    if (m_bVertical)
        pDC->LineTo(x - length, y);
    else
        pDC->LineTo(x, y - length);
}

void CRulerAxis::DrawShortTick(CDC* pDC, int x, int y)
{
    DrawTick(pDC, x, y, m_ShortTick);
}

void CRulerAxis::DrawMediumTick(CDC* pDC, int x, int y)
{
    DrawTick(pDC, x, y, m_MediumTick);
}

void CRulerAxis::DrawLongTick(CDC* pDC, int x, int y)
{
    DrawTick(pDC, x, y, m_LongTick);
}

// The left ruler takes its height from the view and the top ruler its width; the other side is the
// fixed bar size. Without a view a 20 by 20 bar is returned.
CSize CRulerAxis::CalcFixedLayout(BOOL, BOOL)
{
    if (!m_pView)
        return CSize(20, 20);
    const CSize view = ViewClientSize();
    return m_bVertical ? CSize(m_BarWidth, view.cy) : CSize(view.cx, m_BarHeight);
}

void CRulerAxis::OnPaint()
{
    PaintRuler();
}

// ---- Corner ----

CRulerCorner::CRulerCorner(CWnd* pView) : CRuler(pView), m_pButton(std::make_unique<CPushButton>(pView, IDB_PUSHBUTTON))
{
}

CRulerCorner::~CRulerCorner() = default;

int CRulerCorner::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CRuler::OnCreate(lpCreateStruct) == -1 || !m_pButton)
        return -1;
    // The button lies over the corner, in the frame, and tells the view when it goes down and up.
    m_pButton->Create("", WS_CHILD | WS_VISIBLE | BS_VCENTER | BS_OWNERDRAW, CRect(0, 0, m_BarWidth, m_BarHeight),
                      GetParent(), 1);
    return 0;
}

// The button is a child of the frame, not of the corner, so it would outlive the corner's window
// if it were not destroyed here.
void CRulerCorner::OnDestroy()
{
    if (m_pButton && m_pButton->m_hWnd)
        m_pButton->DestroyWindow();
    CRuler::OnDestroy();
}

// Besides returning the size, each call puts the button in place. For a 30 by 30 bar and a border
// of 1, it lies at (0,1) in the frame and is 28 by 28.
CSize CRulerCorner::CalcFixedLayout(BOOL, BOOL)
{
    if (m_pButton && m_pButton->m_hWnd)
    {
        // Above the corner, which would otherwise paint over it.
        const int border = ::GetSystemMetrics(SM_CYBORDER);
        m_pButton->SetWindowPos(&CWnd::wndTop, 0, border, m_BarWidth - 2, m_BarHeight - 2 * border, SWP_NOACTIVATE);
    }
    return CSize(m_BarWidth, m_BarHeight);
}

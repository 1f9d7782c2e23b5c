// The frame tests' application object and shared classes.
#include "frametest.h"

namespace
{
// Message boxes are recorded, never shown, so a box a test provokes cannot block it.
class CFrameTestApp : public CWinApp
{
public:
    CFrameTestApp() : CWinApp("Frame tests") {}
    int DoMessageBox(LPCSTR, UINT, UINT) override { return IDOK; }
};
CFrameTestApp theApp;
} // namespace

void PumpPending()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        if (!AfxPumpMessage())
            break;
    }
}

HWND CreateHostWindow(int cx, int cy)
{
    CRect rect(0, 0, cx, cy);
    ::AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return ::CreateWindowExA(0, cls, "Frame test", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40,
                             rect.Width(), rect.Height(), nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
}

CRect RectInParent(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

LiveCounts& Live()
{
    static LiveCounts counts;
    return counts;
}

IMPLEMENT_DYNCREATE(CCountedView, CView)

BEGIN_MESSAGE_MAP(CCountedView, CView)
    ON_COMMAND(ID_TEST_CROP, OnCrop)
    ON_COMMAND(ID_TEST_VIEWONLY, OnViewOnly)
END_MESSAGE_MAP()

CCountedView::CCountedView()
{
    ++Live().views;
}

CCountedView::~CCountedView()
{
    --Live().views;
}

CFixedBar::CFixedBar(CSize size) : m_size(size)
{
    ++Live().bars;
}

CFixedBar::~CFixedBar()
{
    --Live().bars;
}

BOOL CFixedBar::Create(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), m_size), pParent, nID);
}

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_CROP, OnCrop)
    ON_COMMAND(ID_TEST_AXIS, OnAxis)
    ON_COMMAND(ID_TEST_ZOOM, OnZoom)
    ON_UPDATE_COMMAND_UI(ID_TEST_CROP, OnUpdateCrop)
    ON_UPDATE_COMMAND_UI(ID_TEST_AXIS, OnUpdateAxis)
END_MESSAGE_MAP()

CTestFrame::CTestFrame()
{
    ++Live().frames;
}

CTestFrame::~CTestFrame()
{
    --Live().frames;
}

BOOL CTestFrame::CreateChild(CWnd* pParent)
{
    CRect client;
    pParent->GetClientRect(&client);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CCountedView);
    return Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, pParent, nullptr, 0, &context);
}

BOOL IsButtonEnabled(CToolBar& bar, UINT nID)
{
    return bar.SendMessage(TB_ISBUTTONENABLED, nID) != 0;
}

BOOL IsButtonChecked(CToolBar& bar, UINT nID)
{
    return bar.SendMessage(TB_ISBUTTONCHECKED, nID) != 0;
}

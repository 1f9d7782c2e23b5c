// The application object of the window tests: it records message boxes instead of showing them.
#include "testapp.h"

namespace
{
CTestApp theApp;
} // namespace

int CTestApp::DoMessageBox(LPCSTR lpszPrompt, UINT, UINT)
{
    m_boxes.push_back(lpszPrompt != nullptr ? lpszPrompt : "");
    return IDOK;
}

CTestApp& TestApp()
{
    return theApp;
}

void PumpPending()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        if (!AfxPumpMessage())
            break;
    }
}

LPCSTR TestWindowClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

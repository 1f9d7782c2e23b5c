/*
 * Gives each list test a started controller and a real window to hold the list. SetUp runs the
 * base set-up and then starts the controller through RestartController, which a test may call
 * again for its next case. The host window is made by the first HostWindow call, outlives such
 * restarts and is destroyed in TearDown before the controller is shut down.
 */
#include "listfixture.h"

#include "../questions/dialogdriver.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/scnsheet.h"

namespace qvxtest
{
void ListTest::SetUp()
{
    ControllerTest::SetUp();
    AfxSetResourceHandle(GetResourceInstance());
    RestartController();
}

void ListTest::RestartController()
{
    if (m_c)
        m_c->Shutdown();
    // The feature rows are reached through CScanSheet itself, not the controller, so they need
    // their own reset between cases.
    CScanSheet::ResetFeatureRows();
    m_c = &NewController();
    ASSERT_EQ(m_c->CreateEngine(IniPath().c_str()), 1);
    m_c->m_Profile.ResetToDefaults();
    m_c->m_bStandalone = 1;
    PrepareController();
}

void ListTest::TearDown()
{
    if (m_window.GetSafeHwnd())
        m_window.DestroyWindow();
    m_c->Shutdown();
    m_pController.reset();
    m_c = nullptr;
    ControllerTest::TearDown();
}

CWnd& ListTest::HostWindow()
{
    if (!m_window.GetSafeHwnd())
    {
        LPCSTR cls = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW),
                                         reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
        m_window.CreateEx(0, cls, "Settings", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 30, 30, 460, 330, nullptr,
                          nullptr);
    }
    return m_window;
}

void ListTest::Shot(const char* name)
{
    dialogtest::Pump();
    dialogtest::SaveShot(m_window.GetSafeHwnd(), name);
}

std::string ListTest::Text(UINT id)
{
    CString text;
    LoadResString(text, id);
    return static_cast<const char*>(text);
}
} // namespace qvxtest

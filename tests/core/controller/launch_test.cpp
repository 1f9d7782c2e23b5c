// The ways a launch ends without a wizard on screen: a start-up without its configuration, a scanner
// engine that cannot start, and a shut-down without a launch. Each leaves no window disabled, no sheet
// and no host object behind.
#include "fixture.h"

#include "qvxscan/messages.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class Launch : public ControllerTest
{
protected:
    // A plain top-level window standing for the host's main window.
    HWND CreateOwner()
    {
        HWND owner = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        EXPECT_TRUE(owner);
        return owner;
    }

    // The wizard's sheets alive in this thread.
    static BOOL CALLBACK CountSheet(HWND window, LPARAM data)
    {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof(caption));
        if (CString(caption).Find("HalvoSCAN") == 0 && IsWindow(window))
            ++*reinterpret_cast<int*>(data);
        return TRUE;
    }
    static int CountSheets()
    {
        int count = 0;
        EnumThreadWindows(GetCurrentThreadId(), CountSheet, reinterpret_cast<LPARAM>(&count));
        return count;
    }
};

// Runs first: the configuration is found once per process and then kept.
TEST_F(Launch, WithoutConfigurationReturnsNullBeforeAnyWindow)
{
    SetConfigDirValue("C:\\no such folder");
    HWND owner = CreateOwner();
    m_info.hwndOwner = owner;
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    EXPECT_EQ(m_pInterface->LaunchWizard(), nullptr);
    EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
    EXPECT_EQ(CountSheets(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(TakeBoxes().empty()) << "the user is told that the configuration is missing";
    m_pInterface->ShutdownWizard();
    EXPECT_EQ(m_pInterface->m_pController, nullptr);
    DestroyWindow(owner);
    SetConfigDirValue(Isolated().configDir.c_str());
}

TEST_F(Launch, ShutdownWithoutLaunchDoesNothing)
{
    EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
    m_pInterface->ShutdownWizard();
    m_pInterface->ShutdownWizard();
    EXPECT_EQ(m_pInterface->m_pController, nullptr);
}

TEST_F(Launch, EngineThatCannotStartShowsItsMessageAndReturnsNull)
{
    for (bool withOwner : {false, true})
    {
        SCOPED_TRACE(withOwner ? "with an owner" : "without an owner");
        HWND owner = withOwner ? CreateOwner() : nullptr;
        m_info.hwndOwner = owner;
        m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
        EXPECT_EQ(m_pInterface->LaunchWizard(), nullptr);
        std::vector<SeenBox> boxes = TakeBoxes();
        CString expected;
        LoadResString(expected, IDS_ENGINE_START_FAILED);
        // The engine may first report what it could not find; the launch's own message comes last.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, std::string(expected));
        EXPECT_EQ(boxes.back().caption, "HalvoSCAN");
        EXPECT_NE(boxes.back().text.find("could not be started"), std::string::npos);
        EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
        if (owner)
        {
            EXPECT_TRUE(IsWindowEnabled(owner)) << "the owner is enabled again";
        }
        ASSERT_NE(m_pInterface->m_pController, nullptr) << "the controller stays until the shut-down";
        m_pInterface->ShutdownWizard();
        EXPECT_EQ(m_pInterface->m_pController, nullptr);
        EXPECT_EQ(CountSheets(), 0);
        if (owner)
            DestroyWindow(owner);
    }
}
} // namespace

namespace
{
TEST_F(Launch, PassesTheWizardsCallsOnToTheHost)
{
    ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "host", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    m_pInterface->TerminateWizard();
    MSG msg{};
    EXPECT_TRUE(PeekMessageA(&msg, m_host.GetSafeHwnd(), g_msgTerminateHalvoSCAN, g_msgTerminateHalvoSCAN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(msg.lParam, 0);

    m_host.hostPath = "C:\\host\\page.zpm";
    CString path;
    m_pInterface->GetFullPathFilename(&path);
    EXPECT_EQ(std::string(path), m_host.hostPath);
    m_pInterface->OnNewFile("C:\\host\\page.zpm");
    ASSERT_EQ(m_host.files.size(), 1u);
    EXPECT_FALSE(m_pInterface->IsAppPathFull());
    m_pInterface->SetAppPathFull(1);
    EXPECT_TRUE(m_pInterface->IsAppPathFull());
    m_host.DestroyWindow();
}
} // namespace

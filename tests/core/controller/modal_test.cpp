// A run with an owner window is modal: LaunchWizard returns only when the run's loop ends. A standalone
// host ends the run from inside that loop (its shut-down arrives as a message), so the loop and the rest
// of LaunchWizard must not touch the sheet, the controller or the interface's window after it.
#include "fixture.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class ModalRun : public ControllerTest
{
protected:
    static inline WScanInterface* s_interface = nullptr;
    static inline HWND s_sheetDuringRun = nullptr;
    static inline bool s_windowGoneAfterShutdown = false;

    // What a standalone host does when the wizard closes: end the run, then quit its own loop.
    static void CALLBACK ShutDownInsideTheLoop(HWND, UINT, UINT_PTR id, DWORD)
    {
        KillTimer(nullptr, id);
        CWnd* sheet = s_interface->GetQvxScanWnd();
        s_sheetDuringRun = sheet ? sheet->GetSafeHwnd() : nullptr;
        s_interface->ShutdownWizard();
        s_windowGoneAfterShutdown = s_interface->GetQvxScanWnd() == nullptr;
        PostQuitMessage(5);
    }
};

TEST_F(ModalRun, AChildOwnersTopWindowIsDisabledUntilTheHostedSheetCloses)
{
    HWND top = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    HWND child = CreateWindowExA(0, "STATIC", "view", WS_CHILD | WS_VISIBLE, 0, 0, 100, 50, top, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(top && child);
    m_info.hwndOwner = child;
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    s_interface = m_pInterface.get();
    static HWND s_top = nullptr;
    static bool s_topDisabled = false;
    s_top = top;
    struct CloseSheet
    {
        // The user closes a hosted run's sheet: the loop ends with it.
        static void CALLBACK Run(HWND, UINT, UINT_PTR id, DWORD)
        {
            KillTimer(nullptr, id);
            s_topDisabled = !IsWindowEnabled(s_top);
            if (CWnd* sheet = s_interface->GetQvxScanWnd())
                sheet->PostMessage(WM_CLOSE);
        }
    };
    SetTimer(nullptr, 0, 500, CloseSheet::Run);
    HWND result = m_pInterface->LaunchWizard();

    EXPECT_TRUE(result);
    EXPECT_TRUE(s_topDisabled) << "the child's first non-child ancestor is disabled while the run is modal";
    EXPECT_TRUE(IsWindowEnabled(top)) << "and enabled again when the run returns";
    EXPECT_FALSE(IsWindow(result));
    EXPECT_NE(m_pInterface->m_pController, nullptr) << "the controller waits for the host's shut-down";
    m_pInterface->ShutdownWizard();
    EXPECT_EQ(m_pInterface->m_pController, nullptr);
    EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
    s_interface = nullptr;
    DestroyWindow(top);
    for (const SeenBox& box : TakeBoxes())
        EXPECT_TRUE(box.caption == "HalvoSCAN" && box.text.empty()) << box.caption << ": " << box.text;
}

TEST_F(ModalRun, StandaloneShutdownInsideTheLoopEndsTheRunOnTheQuitMessage)
{
    m_host.standalone = 1;
    HWND owner = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(owner);
    m_info.hwndOwner = owner;
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    s_interface = m_pInterface.get();

    SetTimer(nullptr, 0, 500, ShutDownInsideTheLoop);
    HWND result = m_pInterface->LaunchWizard();

    EXPECT_TRUE(result) << "the run started";
    EXPECT_EQ(s_sheetDuringRun, result) << "the run's sheet was shown while the loop ran";
    EXPECT_TRUE(s_windowGoneAfterShutdown) << "a shut-down forgets the sheet";
    EXPECT_FALSE(IsWindow(result));
    EXPECT_EQ(m_pInterface->m_pController, nullptr);
    EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner)) << "the owner is enabled again";
    MSG msg{};
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is left for the host";
    EXPECT_EQ(msg.wParam, 5u);

    // The run may be started again, and ended without a loop of its own.
    m_info.hwndOwner = nullptr;
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    HWND modeless = m_pInterface->LaunchWizard();
    ASSERT_TRUE(modeless);
    EXPECT_EQ(m_pInterface->GetQvxScanWnd()->GetSafeHwnd(), modeless);
    m_pInterface->ShutdownWizard();
    EXPECT_EQ(m_pInterface->GetQvxScanWnd(), nullptr);
    EXPECT_FALSE(IsWindow(modeless));
    s_interface = nullptr;
    DestroyWindow(owner);

    // The box watcher sees each sheet as a dialog; no message was shown besides them.
    for (const SeenBox& box : TakeBoxes())
        EXPECT_TRUE(box.caption == "HalvoSCAN" && box.text.empty()) << box.caption << ": " << box.text;
}
} // namespace

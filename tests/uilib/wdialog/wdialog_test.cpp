// The dialog base made from templates of its own: captions of both template forms and of an untitled one,
// the plug-ins before and after the window (and not after a message that destroyed it), the help plug-in,
// application commands routed to the owner but control ids kept, modal runs and the unit conversions.
#include "wdialog_test.h"

#include "../libresources.h"
#include "foundation/rdlutils.h"
#include "resource.h"
#include "uilib/wdialog/wdialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Records what the plug-in mechanism shows it.
class CRecordingPlugIn : public WWndPlugIn
{
public:
    explicit CRecordingPlugIn(std::vector<UINT>* after) : m_pAfter(after) {}
    BOOL OnPreMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT* pResult) override
    {
        if (message == WM_USER + 5)
        {
            *pResult = 77;
            return TRUE;
        }
        return FALSE;
    }
    void OnPostMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT) override { m_pAfter->push_back(message); }

private:
    std::vector<UINT>* m_pAfter;
};

// A dialog of the test's own templates.
class CTestDialog : public WDialog
{
public:
    std::vector<UINT> heardCommands;
    BOOL initialised = FALSE;

    HINSTANCE GetTemplateInstance() override { return ::GetModuleHandleA(nullptr); }
    BOOL OnInitDialog() override
    {
        initialised = TRUE;
        return WDialog::OnInitDialog();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 6)
        {
            DestroyWindow();
            return 1;
        }
        return WDialog::WindowProc(message, wParam, lParam);
    }
};

// Tells when it is deleted.
class CCountedDialog : public CTestDialog
{
public:
    explicit CCountedDialog(bool* gone) : m_pGone(gone) {}
    ~CCountedDialog() override { *m_pGone = true; }

private:
    bool* m_pGone;
};

// An owner that takes application commands.
class COwnerWnd : public CWnd
{
public:
    std::vector<UINT> commands;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == static_cast<int>(CN_COMMAND))
        {
            commands.push_back(nID);
            return TRUE;
        }
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

void CALLBACK PressOkOnActiveWindow(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::PostMessageA(::GetActiveWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

class WDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                                     nullptr));
    }
    void TearDown() override
    {
        m_owner.DestroyWindow();
        Pump();
    }
    COwnerWnd m_owner;
};

TEST_F(WDialogTest, CaptionComesFromEitherTemplateFormOrTheUntitledText)
{
    struct Case
    {
        UINT templateId;
        const char* caption;
    };
    CString untitled;
    untitled.LoadString(IDS_DIALOG_UNTITLED);
    ASSERT_FALSE(untitled.IsEmpty());
    const Case cases[] = {{IDD_WDIALOG_EXTENDED, "Sample page"},
                          {IDD_WDIALOG_CLASSIC, "Classic form"},
                          {IDD_WDIALOG_MENU_CLASS, "After menu and class"},
                          {IDD_WDIALOG_UNTITLED, static_cast<LPCSTR>(untitled)}};
    for (const Case& c : cases)
    {
        CTestDialog dialog;
        dialog.m_lpszTemplateName = MAKEINTRESOURCEA(c.templateId);
        EXPECT_STREQ(static_cast<LPCSTR>(dialog.LoadCaptionFromTemplate()), c.caption) << c.templateId;
    }
}

TEST_F(WDialogTest, ModelessDialogRunsPlugInsAroundItsProcedure)
{
    CTestDialog dialog;
    std::vector<UINT> after;
    ASSERT_TRUE(dialog.CreateModeless(IDD_WDIALOG_EXTENDED, &m_owner));
    EXPECT_TRUE(dialog.initialised);
    EXPECT_NE(dialog.m_pToolTip->m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_nIDHelp, static_cast<UINT>(IDD_WDIALOG_EXTENDED));
    EXPECT_EQ(dialog.GetPlugInCount(), 1); // the help plug-in
    dialog.AddPlugIn(new CRecordingPlugIn(&after));

    // Handled before the window: the window's own procedure never sees it, nor do the later plug-ins.
    EXPECT_EQ(dialog.SendMessage(WM_USER + 5), 77);
    EXPECT_TRUE(after.empty());
    dialog.SendMessage(WM_USER + 7);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], static_cast<UINT>(WM_USER + 7));

    // The help plug-in gives a request without a topic the dialog's help id.
    HELPINFO info = {sizeof(HELPINFO), HELPINFO_WINDOW, IDC_WDIALOG_EDIT, nullptr, 0, {0, 0}};
    dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.dwContextId, static_cast<DWORD>(IDD_WDIALOG_EXTENDED));
    info.dwContextId = 4242;
    dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.dwContextId, 4242u);

    // A message that destroys the window is not shown to the plug-ins afterwards.
    after.clear();
    const HWND hWnd = dialog.m_hWnd;
    ::SendMessageA(hWnd, WM_USER + 6, 0, 0);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(std::count(after.begin(), after.end(), static_cast<UINT>(WM_USER + 6)), 0);
}

TEST_F(WDialogTest, ApplicationCommandsGoToTheOwnerControlIdsStay)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(IDD_WDIALOG_EXTENDED, &m_owner));
    const UINT ids[] = {0x7FFF, 0x8000, 0xEFFF, 0xF000, IDC_WDIALOG_EDIT};
    for (UINT id : ids)
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    EXPECT_EQ(m_owner.commands, (std::vector<UINT>{0x8000, 0xEFFF}));
    dialog.DestroyWindow();
}

TEST_F(WDialogTest, ModalDialogReturnsItsResult)
{
    CTestDialog dialog;
    dialog.m_lpszTemplateName = MAKEINTRESOURCEA(IDD_WDIALOG_CLASSIC);
    dialog.m_pParentWnd = &m_owner;
    // Pressed once the dialog is up and the modal loop runs.
    ::SetTimer(nullptr, 0, 50, PressOkOnActiveWindow);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.initialised);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
}

TEST_F(WDialogTest, DialogUnitsRoundTrip)
{
    const LONG units = ::GetDialogBaseUnits();
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    struct Case
    {
        RECT pixels;
    };
    const Case cases[] = {
        {{10, 20, 10 + baseX * 25, 20 + baseY * 10}}, {{-30, -5, -30 + baseX * 2, -5 + baseY}}, {{0, 0, 0, 0}}};
    for (const Case& c : cases)
    {
        RECT rect = c.pixels;
        WDialog::PixelsToDialogUnits(&rect);
        EXPECT_EQ(rect.left, c.pixels.left);
        EXPECT_EQ(rect.top, c.pixels.top);
        EXPECT_EQ(rect.right - rect.left, (c.pixels.right - c.pixels.left) * 4 / baseX);
        WDialog::DialogUnitsToPixels(&rect);
        EXPECT_TRUE(EqualRect(&rect, &c.pixels));
    }
}

} // namespace

TEST_F(WDialogTest, LastReleaseDeletesTheDialogWithItsWindow)
{
    bool gone = false;
    auto* dialog = new CCountedDialog(&gone);
    ASSERT_TRUE(dialog->CreateModeless(IDD_WDIALOG_EXTENDED, &m_owner));
    const HWND hWnd = dialog->m_hWnd;
    EXPECT_EQ(dialog->InternalAddRef(), 2u);
    EXPECT_EQ(dialog->InternalRelease(), 1u);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_EQ(dialog->InternalRelease(), 0u);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(::IsWindow(hWnd));

    // One that was never shown goes as well.
    gone = false;
    (new CCountedDialog(&gone))->InternalRelease();
    EXPECT_TRUE(gone);

    // A plain window's last release only destroys its window: its object is the holder's.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    const HWND plainWnd = plain.m_hWnd;
    EXPECT_EQ(plain.InternalRelease(), 0u);
    EXPECT_FALSE(::IsWindow(plainWnd));
    EXPECT_EQ(plain.m_hWnd, nullptr);
}

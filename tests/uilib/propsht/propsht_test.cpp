// The tracking helper's binding and the context-help target of the dialog bases, and the numeric box's
// context menu as they build it.
#include "propsht_test.h"

#include "foundation/units.h"
#include "resource.h"
#include "testsupport.h"
#include "uilib/numbox/numbox.h"
#include "uilib/propsht/propsht.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

class PropshtTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog =
            CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROPSHT_TEST), nullptr, PlainProc, 0);
        ASSERT_NE(m_dialog, nullptr);
        ShowWindow(m_dialog, SW_SHOW);
        PumpMessages();
    }
    void TearDown() override { DestroyWindow(m_dialog); }
    POINT CentreOf(int id)
    {
        RECT r;
        GetWindowRect(GetDlgItem(m_dialog, id), &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    HWND m_dialog = nullptr;
    AssertionRecorder m_recorder;
};

TEST_F(PropshtTest, ContextHelpFindsTheControlMeant)
{
    // A right click on the check box inside the group box names the dialog; the check box is meant.
    POINT at = CentreOf(IDC_TEST_INSIDE);
    EXPECT_EQ(ContextHelpTarget(m_dialog, m_dialog, &at), GetDlgItem(m_dialog, IDC_TEST_INSIDE));
    // A click on the label means the edit it names.
    RECT label;
    GetWindowRect(GetWindow(GetDlgItem(m_dialog, IDC_TEST_NAME), GW_HWNDPREV), &label);
    at = POINT{label.left + 2, (label.top + label.bottom) / 2};
    EXPECT_EQ(ContextHelpTarget(m_dialog, m_dialog, &at), GetDlgItem(m_dialog, IDC_TEST_NAME));
    // From the keyboard (Shift+F10) the centre of the focused window is used.
    at = POINT{-1, -1};
    EXPECT_EQ(ContextHelpTarget(m_dialog, GetDlgItem(m_dialog, IDC_TEST_NAME), &at),
              GetDlgItem(m_dialog, IDC_TEST_NAME));
    const POINT centre = CentreOf(IDC_TEST_NAME);
    EXPECT_EQ(at.x, centre.x);
    EXPECT_EQ(at.y, centre.y);
}

TEST_F(PropshtTest, HelpMapsGiveTheDialogContext)
{
    const DWORD withDialog[] = {0, 777, 1001, 5, 0, 0};
    EXPECT_EQ(ContextHelpDialogContext(withDialog, 21761), 777u);
    EXPECT_EQ(ContextHelpControls(withDialog), withDialog + 2);
    const DWORD controlsOnly[] = {1001, 5, 0, 0};
    EXPECT_EQ(ContextHelpDialogContext(controlsOnly, 21761), 21761u);
    EXPECT_EQ(ContextHelpControls(controlsOnly), controlsOnly);
}

TEST_F(PropshtTest, TrackingHelperBindsOnlyAWindow)
{
    WTrackingHelper unbound;
    unbound.Restore(); // nothing bound: nothing happens
    unbound.Save();
    EXPECT_FALSE(unbound.IsBound());
    unbound.Init(21761, nullptr, -1);
    EXPECT_FALSE(unbound.IsBound());
    ASSERT_EQ(m_recorder.reports.size(), 1u);
    EXPECT_NE(m_recorder.reports[0].find("propsht, Line 194"), std::string::npos) << m_recorder.reports[0];
    m_recorder.reports.clear();

    CWnd window;
    window.Attach(m_dialog);
    WTrackingHelper helper;
    helper.Init(21761, &window, 2);
    EXPECT_TRUE(helper.IsBound());
    helper.Save();
    EXPECT_TRUE(helper.m_bSaved);
    helper.Save(); // a second save does nothing
    helper.Restore();
    EXPECT_EQ(helper.GetSavedPage(), -1); // a fixed page is not replaced by a stored one
    window.Detach();
}

// The popup of the box's context menu, built as it would be shown.
class NumboxMenuTest : public PropshtTest
{
protected:
    void SetUp() override
    {
        PropshtTest::SetUp();
        AfxSetResourceHandle(LoadTestResources());
        ASSERT_TRUE(WNumbox::RegisterClass(GetModuleHandleA(nullptr)));
        m_box = CreateWindowExA(0, kNumboxClassName, "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 22, m_dialog, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(WNumbox::FromHandle(m_box), nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_box);
        WNumbox::UnregisterClass(GetModuleHandleA(nullptr));
        PropshtTest::TearDown();
    }
    // The menu's item texts; a submenu's items follow its own, indented.
    std::string Items(int style, int unit)
    {
        WNumbox* box = WNumbox::FromHandle(m_box);
        box->Init(nullptr, style, 0, 0, 0, 0);
        box->SetParameters(0, 254000, 0, UnitsGetCodeList(UNITS_LIST_PRINT), UNIT_INCH, 0, 0, NB_INTERNAL);
        box->SetUnit(unit);
        const HMENU menu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_NUMBOX_MENU));
        const HMENU popup = box->BuildContextMenu(menu);
        std::string items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i)
        {
            char text[64] = {};
            GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
            items += std::string(text) + "|";
            if (const HMENU sub = GetSubMenu(popup, i))
                for (int j = 0; j < GetMenuItemCount(sub); ++j)
                {
                    GetMenuStringA(sub, j, text, sizeof text, MF_BYPOSITION);
                    const bool checked = (GetMenuState(sub, j, MF_BYPOSITION) & MF_CHECKED) != 0;
                    items += std::string(checked ? " *" : " ") + text + "|";
                }
        }
        DestroyMenu(menu);
        return items;
    }
    HWND m_box = nullptr;
};

TEST_F(NumboxMenuTest, UnitsSubmenuFollowsTheStyleAndUnit)
{
    const std::string inches = UnitsGetName(UNIT_INCH, UNITS_FORM_NAME);
    const std::string mm = UnitsGetName(UNIT_MILLIMETRE, UNITS_FORM_NAME);
    std::string items = Items(0, UNIT_MILLIMETRE);
    EXPECT_NE(items.find("Larger &editor|"), std::string::npos) << items;
    EXPECT_NE(items.find(" " + inches + "|"), std::string::npos) << items;
    EXPECT_NE(items.find(" *" + mm + "|"), std::string::npos) << items;

    items = Items(NBS_DEFAULTUNITITEM, UNIT_INCH); // the default unit: its own item is not checked
    EXPECT_NE(items.find(" *&Default unit|"), std::string::npos) << items;
    EXPECT_NE(items.find(" " + inches + "|"), std::string::npos) << items;

    items = Items(NBS_NOEDITOR | NBS_NOUNITMENU, UNIT_INCH);
    EXPECT_EQ(items.find("Larger"), std::string::npos) << items;
    EXPECT_EQ(items.find(inches), std::string::npos) << items;
}

} // namespace

// HLVCTL80.dll: the flat-look switch and the unit spin base.
#include <hlvctl/hlvctl.h>

#include <gtest/gtest.h>

#include <string>

// The switch is checked before the first call too, so the look has to be off by default. The test
// leaves it off again.
TEST(FlatLook, SwitchesOffAndOn)
{
    EXPECT_FALSE(IsFlatLookEnabled());
    DoFlatLook(1, 1);
    EXPECT_TRUE(IsFlatLookEnabled());
    DoFlatLook(0, 0);
    EXPECT_FALSE(IsFlatLookEnabled());
}

namespace
{
struct CountingSpin : WUnitSpinBase
{
    int changes = 0;
    // The comparison adds 1 for SPIN_CHANGE and 0 for other codes.
    void OnSpinNotify(int code) override { changes += code == SPIN_CHANGE; }
};

std::string TextOf(CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return static_cast<LPCSTR>(text);
}
} // namespace

TEST(UnitSpin, StepsAndClampsItsValue)
{
    const HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
    CountingSpin spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 80, 20), CWnd::FromHandle(parent), 1));
    spin.Initialize(-100, 100, 99, 17, 0, 1.0, -1, 0.0, 1.0, nullptr);
    EXPECT_EQ(TextOf(spin), "99");
    // From 99 the first key gives 100 and the second is held at the upper limit, yet both notify,
    // so changes is 2.
    spin.SendMessage(WM_KEYDOWN, VK_UP, 1);
    spin.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 100);
    EXPECT_EQ(spin.changes, 2);
    // Typed text is clamped when the value is read: -250 gives -100.
    spin.SetWindowText("-250");
    EXPECT_DOUBLE_EQ(spin.GetValue(), -100);
    spin.SetNumDecimalPlaces(1);
    // 2.25 is exact in binary, a tie between 2.2 and 2.3; the lower, even digit is expected.
    spin.SetValue(2.25);
    EXPECT_EQ(TextOf(spin), "2.2");
    spin.SetAmbiguous(TRUE);
    EXPECT_TRUE(spin.IsAmbiguous());
    EXPECT_EQ(TextOf(spin), "");
    spin.DestroyWindow();
    DestroyWindow(parent);
}

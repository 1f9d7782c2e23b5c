// The indexed colour page in the real sheet: the stored choices shown, the colour count live only for the
// optimised palettes, and what Next stores (a typed fraction counts whole colours, the box keeps its range).
#include "pages/indexedpg.h"
#include "resource.h"
#include "uilib/numbox/numbox.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

namespace
{
class IndexedPageTest : public WizardTest
{
protected:
    void OpenAt(int paletteType, int ditherType, int colors)
    {
        m_controller.SetOutputColor(OUTPUT_PALETTE);
        m_controller.m_PaletteType = paletteType;
        m_controller.m_DitherType = ditherType;
        m_controller.m_IndexedColors = colors;
        Open();
        WalkTo(PAGE_INDEXED);
        m_page = m_sheet->GetPage(PAGE_INDEXED)->m_hWnd;
    }

    BOOL Checked(int id) { return ::SendMessageA(::GetDlgItem(m_page, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    BOOL CountEnabled() { return ::IsWindowEnabled(::GetDlgItem(m_page, IDC_INDEXED_COLORS)); }
    void Click(int id)
    {
        ::SendMessageA(::GetDlgItem(m_page, id), BM_CLICK, 0, 0);
        PumpMessages();
    }
    // Types into the colour count's edit as the user does.
    void TypeCount(const char* text)
    {
        HWND edit = ::GetWindow(::GetDlgItem(m_page, IDC_INDEXED_COLORS), GW_CHILD);
        ASSERT_NE(edit, nullptr);
        ::SetWindowTextA(edit, text);
    }

    HWND m_page = nullptr;
};

TEST_F(IndexedPageTest, ShowsTheStoredChoices)
{
    // Radio of each palette type, and whether it takes a number of colours.
    struct Case
    {
        int paletteType, radio;
        BOOL countEnabled;
    } const cases[] = {
        {PALETTE_UNIFORM, IDC_INDEXED_PALETTE_UNIFORM, FALSE},
        {PALETTE_OPTIMISED, IDC_INDEXED_PALETTE_OPTIMISED, TRUE},
        {PALETTE_WEB_A, IDC_INDEXED_PALETTE_WEB_A, FALSE},
        {PALETTE_WEB_B, IDC_INDEXED_PALETTE_WEB_B, FALSE},
        {PALETTE_OPTIMISED_ALT, IDC_INDEXED_PALETTE_OPTIMISED_ALT, TRUE},
    };
    for (const Case& c : cases)
    {
        OpenAt(c.paletteType, 2, 64);
        EXPECT_TRUE(Checked(c.radio)) << c.paletteType;
        EXPECT_TRUE(Checked(IDC_INDEXED_DITHER_FIRST + 2)) << c.paletteType;
        EXPECT_EQ(CountEnabled(), c.countEnabled) << c.paletteType;
        if (c.paletteType == PALETTE_OPTIMISED)
            Shot("indexed.bmp");
    }
}

TEST_F(IndexedPageTest, PaletteClicksSwitchTheColourCount)
{
    OpenAt(PALETTE_UNIFORM, 0, 256);
    Click(IDC_INDEXED_PALETTE_OPTIMISED_ALT);
    EXPECT_TRUE(CountEnabled());
    Click(IDC_INDEXED_PALETTE_WEB_B);
    EXPECT_FALSE(CountEnabled());
    Click(IDC_INDEXED_PALETTE_OPTIMISED);
    EXPECT_TRUE(CountEnabled());
    Click(IDC_INDEXED_PALETTE_WEB_A);
    EXPECT_FALSE(CountEnabled());
}

TEST_F(IndexedPageTest, NextStoresTheChoices)
{
    struct Case
    {
        const char* typed;
        int stored;
    } const cases[] = {{"37.9", 37}, {"1", 2}, {"900", 500}, {"500", 500}};
    for (const Case& c : cases)
    {
        OpenAt(PALETTE_UNIFORM, 0, 256);
        Click(IDC_INDEXED_PALETTE_OPTIMISED);
        Click(IDC_INDEXED_DITHER_FIRST + 1);
        TypeCount(c.typed);
        Press(PSBTN_NEXT);
        EXPECT_EQ(ActivePageIndex(), PAGE_RESAMPLE) << c.typed;
        EXPECT_EQ(m_controller.m_PaletteType, PALETTE_OPTIMISED) << c.typed;
        EXPECT_EQ(m_controller.m_DitherType, 1) << c.typed;
        EXPECT_EQ(m_controller.m_IndexedColors, c.stored) << c.typed;
    }
    // Back to the page: it shows what the controller holds now.
    Press(PSBTN_BACK);
    EXPECT_TRUE(Checked(IDC_INDEXED_PALETTE_OPTIMISED));
    EXPECT_TRUE(Checked(IDC_INDEXED_DITHER_FIRST + 1));
}
} // namespace

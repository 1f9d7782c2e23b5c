// The drop-down grid, the recently-used row and the grid picker, each made in a real dialog and driven
// by posted mouse and key messages through the message loop: dropping down, picking with the mouse and
// with keys, scrolling, the special cell, the magnifier, the more button, the recently-used list's adds
// and removals, and the mended faults (no description, Return on the special cell, the scroll position
// of a current item, releases that pick nothing, destruction with the drop-down open).
#include "grids_test.h"

#include "../libresources.h"
#include "foundation/rdlutils.h"
#include "support/hostwindows.h"
#include "uilib/grid/dropdngrid.h"
#include "uilib/grid/gridpicker.h"
#include "uilib/grid/magnifywnd.h"
#include "uilib/grid/mruclass.h"
#include "uilib/grid/mructrl.h"
#include "uilib/grid/mrudropdn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct Heard
{
    int id;
    int code;
    HWND from;
};

class CTestDialog : public CDialog
{
public:
    std::vector<Heard> heard;
    // What a picker made in the dialog told its parent: the kind and the packed items.
    std::vector<std::pair<WPARAM, LPARAM>> picker;

    int Count(int id, int code) const
    {
        return static_cast<int>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.id == id && h.code == code; }));
    }
    // The position of the first notification with that code, or -1.
    int IndexOf(int code) const
    {
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i].code == code)
                return static_cast<int>(i);
        return -1;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GRIDPICKER_NOTIFY && wParam != GPM_DRAGOUT && wParam != GPM_DROPOUT)
            picker.emplace_back(wParam, lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        heard.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override {}
    void OnCancel() override {}
};

COLORREF ColourOf(int item)
{
    return RGB((item * 53 + 40) % 256, (item * 97 + 90) % 256, (item * 151 + 160) % 256);
}

// Owners draw their items; these paint each item in a colour of its own.
class CColourGrid : public WDropDnGrid
{
public:
    void DrawItem(CDC* pDC, int item, RECT rect) override { pDC->FillSolidRect(&rect, ColourOf(item)); }
};

class CColourMru : public WMruCtrl
{
public:
    void DrawItem(CDC* pDC, int item, RECT rect) override { pDC->FillSolidRect(&rect, ColourOf(item)); }
};

void CALLBACK DrawColourCell(HDC dc, const RECT* cell, int item, DWORD_PTR)
{
    const HBRUSH brush = CreateSolidBrush(ColourOf(item));
    FillRect(dc, cell, brush);
    DeleteObject(brush);
}

void Pump()
{
    for (int round = 0; round < 3; ++round)
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!CWnd::WalkPreTranslateTree(nullptr, &msg))
            {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        Sleep(5);
    }
}

LPARAM At(POINT p)
{
    return MAKELPARAM(p.x, p.y);
}

void Press(HWND window, POINT p)
{
    PostMessageA(window, WM_MOUSEMOVE, 0, At(p));
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(p));
    Pump();
}

void Drag(HWND window, POINT p)
{
    const HWND target = GetCapture() ? GetCapture() : window;
    MapWindowPoints(window, target, &p, 1);
    PostMessageA(target, WM_MOUSEMOVE, MK_LBUTTON, At(p));
    Pump();
}

// The release goes where a real one would: to the window holding the capture.
void Release(HWND window, POINT p)
{
    const HWND target = GetCapture() ? GetCapture() : window;
    MapWindowPoints(window, target, &p, 1);
    PostMessageA(target, WM_LBUTTONUP, 0, At(p));
    Pump();
}

void Click(HWND window, POINT p)
{
    Press(window, p);
    Release(window, p);
}

void Key(UINT key)
{
    const HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    PostMessageA(focus, WM_KEYDOWN, key, 1 | (MapVirtualKeyA(key, 0) << 16));
    PostMessageA(focus, WM_KEYUP, key, 1 | (MapVirtualKeyA(key, 0) << 16) | 0xC0000000);
    Pump();
}

POINT CentreOf(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT CellCentre(WGridPicker* picker, int position)
{
    RECT cell;
    EXPECT_TRUE(picker->GetCellRect(position, &cell)) << "position " << position;
    return CentreOf(cell);
}

// With QVX_GRID_SHOTS=/dir/, a BMP of the screen area of the dialog and whatever drops down from it.
void Shot(HWND dialog, const char* name)
{
    const char* folder = std::getenv("QVX_GRID_SHOTS");
    if (!folder)
        return;
    RECT area;
    GetWindowRect(dialog, &area);
    if (WMruDropDn* dropDown = WDropDnGrid::GetActiveDropDown())
    {
        RECT popup;
        dropDown->GetWindowRect(&popup);
        UnionRect(&area, &area, &popup);
    }
    InflateRect(&area, 8, 8);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    Sleep(200);
    EXPECT_TRUE(qvxtest::SaveScreenPicture(area, std::string(folder) + name + ".bmp")) << name;
}

GridInfo Info(int cellSize, int items, int columns)
{
    GridInfo info{};
    info.nCellSize = cellSize;
    info.nItems = items;
    info.nColumns = columns;
    return info;
}

class GridsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        ASSERT_TRUE(RegisterMruControlClass());
        const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(IDD_GRIDS_TEST), MAKEINTRESOURCEA(5));
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(m_dialog.CreateIndirect(static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(nullptr, found)))));
        m_dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOW);
        SetForegroundWindow(m_dialog.m_hWnd);
        Pump();
    }

    void TearDown() override
    {
        if (WDropDnGrid::GetActiveDropDown())
            m_grid.CloseUp();
        for (CWnd* control : {static_cast<CWnd*>(&m_grid), static_cast<CWnd*>(&m_mru), static_cast<CWnd*>(&m_picker)})
            if (control->m_hWnd)
                control->DestroyWindow();
        m_dialog.DestroyWindow();
        Pump();
    }

    // The base control at the dialog's left, below the recently-used row.
    void MakeGrid(const GridInfo& info, DWORD dropStyle, int maxRows = 0)
    {
        m_grid.SetGridInfo(info);
        m_grid.SetDropStyle(dropStyle);
        m_grid.SetMaxDropRows(maxRows);
        ASSERT_TRUE(m_grid.CreateControl(RECT{12, 50, 72, 72}, &m_dialog, IDC_TEST_GRID));
        Pump();
    }

    WGridPicker* OpenGrid()
    {
        RECT client;
        m_grid.GetClientRect(&client);
        Click(m_grid.m_hWnd, CentreOf(client));
        WMruDropDn* dropDown = WDropDnGrid::GetActiveDropDown();
        EXPECT_NE(dropDown, nullptr);
        return dropDown ? dropDown->GetPicker() : nullptr;
    }

    CTestDialog m_dialog;
    CColourGrid m_grid;
    CColourMru m_mru;
    WGridPicker m_picker;
};

TEST_F(GridsTest, DropDownPicksAnItemWithTheMouse)
{
    MakeGrid(Info(16, 24, 6), GPS_WELLFRAME);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_DROPDOWN), 1);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown()->GetOpener(), &m_grid);
    EXPECT_TRUE(WDropDnGrid::GetActiveDropDown()->IsWindowVisible());
    EXPECT_EQ(m_grid.GetButtonState(), GRID_BUTTON_PRESSED);
    EXPECT_EQ(GetFocus(), picker->m_hWnd);
    // Every item has a cell, and the popup opens below the control.
    EXPECT_GE(picker->GetRows() * picker->GetColumns(), 24);
    RECT control;
    RECT popup;
    m_grid.GetWindowRect(&control);
    WDropDnGrid::GetActiveDropDown()->GetWindowRect(&popup);
    EXPECT_EQ(popup.top, control.bottom);
    Shot(m_dialog.m_hWnd, "dropdown");

    Click(picker->m_hWnd, CellCentre(picker, 7));
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_grid.GetCurItem(), 7);
    EXPECT_EQ(m_grid.GetItems(), std::vector<int>{7});
    EXPECT_TRUE(m_grid.IsModified());
    // The choice is told before the close.
    ASSERT_GE(m_dialog.IndexOf(GN_SELECT), 0);
    EXPECT_LT(m_dialog.IndexOf(GN_SELECT), m_dialog.IndexOf(GN_CLOSEUP));
    EXPECT_EQ(m_grid.GetButtonState(), GRID_BUTTON_RELEASED);

    // A press on the control while open closes the drop-down and chooses nothing.
    OpenGrid();
    m_dialog.heard.clear();
    RECT client;
    m_grid.GetClientRect(&client);
    Press(m_grid.m_hWnd, CentreOf(client));
    Release(m_grid.m_hWnd, CentreOf(client));
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_CLOSEUP), 1);

    // A double click in the grid is told as the control's and closes the drop-down.
    picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    m_dialog.heard.clear();
    PostMessageA(picker->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(CellCentre(picker, 3)));
    Pump();
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_DBLCLK), 1);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
}

TEST_F(GridsTest, KeysOpenMoveChooseAndClose)
{
    MakeGrid(Info(16, 24, 6), GPS_FLATFRAME);
    m_grid.SetFocus();
    Key(VK_SPACE);
    WMruDropDn* dropDown = WDropDnGrid::GetActiveDropDown();
    ASSERT_NE(dropDown, nullptr);
    WGridPicker* picker = dropDown->GetPicker();
    const int columns = picker->GetColumns();
    EXPECT_EQ(picker->GetCurrentItem(), 0);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(picker->GetCurrentItem(), 2 + columns);
    // Moves stop at the first and the last item.
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(picker->GetCurrentItem(), 0);
    Key(VK_END);
    for (int i = 0; i < 30; ++i)
        PostMessageA(picker->m_hWnd, WM_KEYDOWN, VK_RIGHT, 1);
    Pump();
    EXPECT_EQ(picker->GetCurrentItem(), 23);
    Key(VK_LEFT);
    Key(VK_RETURN);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_grid.GetCurItem(), 22);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 1);

    // Alt and Down open it too; Escape closes it without a choice.
    m_dialog.heard.clear();
    m_grid.SetFocus();
    PostMessageA(m_grid.m_hWnd, WM_SYSKEYDOWN, VK_DOWN, 1 | (0x50 << 16) | (1 << 29));
    Pump();
    ASSERT_NE(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown()->GetPicker()->GetCurrentItem(), 22);
    Key(VK_ESCAPE);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_CLOSEUP), 1);
    EXPECT_EQ(m_grid.GetCurItem(), 22);
}

TEST_F(GridsTest, SpecialCellIsChosenByReturnAndByClick)
{
    MakeGrid(Info(16, 24, 6), GPS_SPECIALCELL | GPS_WELLFRAME);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetCurrentIndex(), 1); // item 0, just after the special cell
    Shot(m_dialog.m_hWnd, "dropdown-special");
    Key(VK_LEFT);
    EXPECT_EQ(picker->GetCurrentIndex(), 0);
    Key(VK_RETURN);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_grid.GetCurItem(), GRID_ITEM_SPECIAL);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SPECIAL), 1);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);

    m_grid.SelectItem(5, FALSE);
    m_dialog.heard.clear();
    picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    Click(picker->m_hWnd, CellCentre(picker, 0));
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_grid.GetCurItem(), GRID_ITEM_SPECIAL);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SPECIAL), 1);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
}

TEST_F(GridsTest, RightButtonPicksInTheDropDown)
{
    // The control's own description asks for right picks in the control, the drop style in the picker.
    GridInfo info = Info(16, 24, 6);
    info.dwStyle = GPS_RIGHTPICK;
    MakeGrid(info, GPS_SPECIALCELL | GPS_RIGHTPICK | GPS_FLATFRAME);
    struct Case
    {
        int position;
        int code;
        int item;
    } const cases[] = {{4, GN_RSELECT, 3}, {0, GN_RSPECIAL, GRID_ITEM_SPECIAL}};
    for (const Case& c : cases)
    {
        m_dialog.heard.clear();
        WGridPicker* picker = OpenGrid();
        ASSERT_NE(picker, nullptr);
        const POINT cell = CellCentre(picker, c.position);
        PostMessageA(picker->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, At(cell));
        PostMessageA(picker->m_hWnd, WM_RBUTTONUP, 0, At(cell));
        Pump();
        EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr) << c.position;
        EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, c.code), 1) << c.position;
        EXPECT_EQ(m_grid.GetRightItem(), c.item) << c.position;
        EXPECT_EQ(m_grid.GetCurItem(), c.item) << c.position;
        EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0) << c.position;
    }
    // In the control itself a right click picks the item under it.
    m_dialog.heard.clear();
    PostMessageA(m_grid.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(8, 10));
    Pump();
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_RSPECIAL), 1);
}

TEST_F(GridsTest, LongListScrollsWithKeysAndTheScrollBar)
{
    MakeGrid(Info(24, 40, 4), GPS_FLATFRAME, 3);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->GetColumns(), 4);
    ASSERT_EQ(picker->GetRows(), 3);
    CWnd* bar = picker->GetDlgItem(kGridScrollBarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    Shot(m_dialog.m_hWnd, "dropdown-scroll");

    Key(VK_NEXT);
    EXPECT_EQ(picker->GetFirstItem(), 12);
    EXPECT_EQ(picker->GetScrollPosition(), 3);
    EXPECT_EQ(GetScrollPos(bar->m_hWnd, SB_CTL), 3);
    Key(VK_END);
    EXPECT_EQ(picker->GetFirstItem(), 28);
    Key(VK_NEXT); // nothing beyond the end
    EXPECT_EQ(picker->GetFirstItem(), 28);
    Key(VK_HOME);
    EXPECT_EQ(picker->GetFirstItem(), 0);
    Key(VK_PRIOR); // nothing above the top
    EXPECT_EQ(picker->GetScrollPosition(), 0);
    // The bar's own line step.
    picker->SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar->m_hWnd));
    EXPECT_EQ(picker->GetFirstItem(), 4);
    Key(VK_HOME);

    // Down from the top row scrolls line by line to keep the current cell in view.
    for (int i = 0; i < 9; ++i)
        Key(VK_DOWN);
    EXPECT_EQ(picker->GetCurrentItem(), 36);
    EXPECT_EQ(picker->GetFirstItem(), 28);
    RECT cell;
    EXPECT_TRUE(picker->GetCellRect(picker->GetCurrentIndex() - picker->GetFirstItem(), &cell));
    // A move beyond the last item stops at it.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(picker->GetCurrentItem(), 39);
    // Dragging above the grid scrolls it up a line; a release out there picks nothing.
    Press(picker->m_hWnd, CellCentre(picker, 1));
    RECT client;
    picker->GetClientRect(&client);
    Drag(picker->m_hWnd, POINT{20, -10});
    EXPECT_EQ(picker->GetFirstItem(), 24);
    Release(picker->m_hWnd, POINT{20, -10});
    EXPECT_FALSE(picker->IsTracking());
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
    ASSERT_NE(WDropDnGrid::GetActiveDropDown(), nullptr);
    // A click on a scrolled cell picks the item shown there.
    Click(picker->m_hWnd, CellCentre(picker, 1));
    EXPECT_EQ(m_grid.GetCurItem(), 25);
}

TEST_F(GridsTest, CurrentItemWithTheSpecialCellKeepsEveryPageReachable)
{
    // A 4 x 4 grid with the special cell: one step scrolls three items.
    MakeGrid(Info(24, 40, 4), GPS_SPECIALCELL | GPS_FLATFRAME, 4);
    m_grid.SelectItem(15, FALSE);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->GetColumns(), 4);
    ASSERT_EQ(picker->GetRows(), 4);
    EXPECT_EQ(picker->GetCurrentIndex(), 16);
    EXPECT_EQ(picker->GetFirstItem(), 15);
    EXPECT_EQ(picker->GetScrollPosition(), 5);
    Shot(m_dialog.m_hWnd, "dropdown-special-scrolled");
    // Scrolling back reaches the first items again, with the special cell still at the top left.
    for (int i = 0; i < 5; ++i)
        picker->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(picker->GetFirstItem(), 0);
    EXPECT_EQ(picker->GetScrollPosition(), 0);
    EXPECT_EQ(picker->HitTest(1, 1), 0);
    EXPECT_EQ(picker->HitTest(25 + 12, 12), 1);
    // The last item is accepted; one beyond it is not.
    picker->SetCurrentItem(39);
    EXPECT_EQ(picker->GetCurrentItem(), 39);
    picker->SetCurrentItem(40);
    EXPECT_EQ(picker->GetCurrentItem(), 39);
    picker->SetCurrentItem(-1);
    EXPECT_EQ(picker->GetCurrentItem(), 39);
}

TEST_F(GridsTest, MagnifierFollowsThePressAndEndsWithAReleaseThatPicksNothing)
{
    // 22 items in 6 columns or more: the last cells of the fourth row are empty.
    MakeGrid(Info(16, 22, 6), GPS_MAGNIFY | GPS_WELLFRAME);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->GetColumns(), 6);
    ASSERT_GT(picker->GetColumns() * picker->GetRows(), 22);
    const HWND popup = WDropDnGrid::GetActiveDropDown()->m_hWnd;

    // The drop-down's picker magnifies at its own 100 per cent; 200 grows a cell by its size each way.
    picker->ConfigureMagnifier(TRUE, 200);
    Press(picker->m_hWnd, CellCentre(picker, 8));
    ASSERT_TRUE(picker->IsMagnifierShown());
    ASSERT_NE(picker->GetMagnifier(), nullptr);
    EXPECT_TRUE(picker->GetMagnifier()->IsWindowVisible());
    EXPECT_EQ(picker->GetMagnifier()->GetItem(), 8);
    RECT magnified;
    picker->GetMagnifier()->GetWindowRect(&magnified);
    EXPECT_EQ(magnified.right - magnified.left, 3 * 16);
    EXPECT_EQ(GetActiveWindow(), popup);
    Shot(m_dialog.m_hWnd, "magnifier");
    Drag(picker->m_hWnd, CellCentre(picker, 9));
    EXPECT_EQ(picker->GetMagnifier()->GetItem(), 9);
    EXPECT_EQ(picker->GetCurrentItem(), 9);

    // Released over the empty cells: nothing is chosen, and press, tracking and magnifier all end.
    RECT empty;
    picker->GetClientRect(&empty);
    Release(picker->m_hWnd, POINT{empty.right - 4, empty.bottom - 4});
    EXPECT_FALSE(picker->IsMagnifierShown());
    EXPECT_FALSE(picker->IsTracking());
    EXPECT_FALSE(picker->IsLeftDown());
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown()->m_hWnd, popup);

    // Released outside the picker: the same.
    Press(picker->m_hWnd, CellCentre(picker, 3));
    ASSERT_TRUE(picker->IsMagnifierShown());
    Release(picker->m_hWnd, POINT{-30, -30});
    EXPECT_FALSE(picker->IsMagnifierShown());
    EXPECT_FALSE(picker->IsTracking());
    EXPECT_FALSE(picker->IsLeftDown());
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);

    // Nothing holds the drop-down open any more: it closes when another window takes the activation.
    SetActiveWindow(m_dialog.m_hWnd);
    Pump();
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_CLOSEUP), 1);
}

TEST_F(GridsTest, MoreButtonAddsTheCustomEntry)
{
    MakeGrid(Info(16, 18, 6), GPS_MOREBUTTON | GPS_FLATFRAME);
    ASSERT_NE(OpenGrid(), nullptr);
    WGridButton* more = WDropDnGrid::GetActiveDropDown()->GetMoreButton();
    ASSERT_NE(more, nullptr);
    CString caption;
    more->GetWindowText(caption);
    EXPECT_STREQ(static_cast<LPCSTR>(caption), "&More choices...");
    EXPECT_TRUE(more->IsWindowVisible());
    Shot(m_dialog.m_hWnd, "dropdown-more");
    // Tab goes between the grid and the button; a key on the button other than Tab and the arrows closes.
    WGridPicker* picker = WDropDnGrid::GetActiveDropDown()->GetPicker();
    ASSERT_EQ(GetFocus(), picker->m_hWnd);
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), more->m_hWnd);
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), picker->m_hWnd);
    Key(VK_TAB);
    Key(VK_ESCAPE);
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);

    ASSERT_NE(OpenGrid(), nullptr);
    more = WDropDnGrid::GetActiveDropDown()->GetMoreButton();
    more->SendMessage(BM_CLICK);
    Pump();
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_MORE), 1);
    EXPECT_EQ(m_grid.GetCurItem(), GRID_ITEM_CUSTOM);
    EXPECT_EQ(m_grid.GetItems(), std::vector<int>{GRID_ITEM_CUSTOM});
}

TEST_F(GridsTest, RecentlyUsedRowAddsAndRemovesItems)
{
    ASSERT_TRUE(m_mru.SubclassDlgItem(IDC_TEST_MRU, &m_dialog));
    m_mru.SetGridInfo(Info(16, 30, 6));
    // The template gave no caption: the more button's default is the control's text.
    CString caption;
    m_mru.GetWindowText(caption);
    EXPECT_STREQ(static_cast<LPCSTR>(caption), "&More choices...");
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    m_mru.SetWindowPos(nullptr, 0, 0, 6 + arrow + 5 * 16 + 10, 24, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // Laid out to five whole cells, holding the items 0 to 4.
    RECT client;
    m_mru.GetClientRect(&client);
    EXPECT_EQ(client.right, 6 + arrow + 5 * 16);
    EXPECT_EQ(m_mru.GetItems(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m_mru.GetGridInfo()->nColumns, 5);

    // A cell picks its item; the margin and a cell's last pixels belong to that cell.
    for (const auto& [x, item] : {std::pair{1, 0}, std::pair{3 + 16 + 15, 1}, std::pair{3 + 2 * 16 + 8, 2}})
    {
        m_dialog.heard.clear();
        Click(m_mru.m_hWnd, POINT{x, 12});
        EXPECT_EQ(m_mru.GetCurItem(), item) << "x " << x;
        EXPECT_EQ(m_dialog.Count(IDC_TEST_MRU, GN_SELECT), 1) << "x " << x;
    }
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);

    // The arrow drops the full grid down; a new item joins at the end and the oldest leaves.
    m_mru.SetItemData(0, 100);
    m_dialog.heard.clear();
    Click(m_mru.m_hWnd, POINT{client.right - arrow / 2, 12});
    WMruDropDn* dropDown = WDropDnGrid::GetActiveDropDown();
    ASSERT_NE(dropDown, nullptr);
    WGridPicker* picker = dropDown->GetPicker();
    Shot(m_dialog.m_hWnd, "mru-dropdown");
    Click(picker->m_hWnd, CellCentre(picker, 20));
    EXPECT_EQ(m_mru.GetItems(), (std::vector<int>{1, 2, 3, 4, 20}));
    EXPECT_EQ(m_dialog.Count(IDC_TEST_MRU, GN_ITEMREMOVED), 1);
    EXPECT_EQ(m_mru.GetRemovedItem(), 0);
    EXPECT_FALSE(m_mru.HasItemData(0));
    EXPECT_EQ(m_dialog.Count(IDC_TEST_MRU, GN_SELECT), 1);
    // An item already in the row leaves it as it is.
    m_mru.SelectItem(3, TRUE);
    EXPECT_EQ(m_mru.GetItems(), (std::vector<int>{1, 2, 3, 4, 20}));
    Shot(m_dialog.m_hWnd, "mru");

    // When the window goes, every item with data is announced with the id and handle the owner knew.
    m_mru.SetItemData(2, 7);
    m_mru.SetItemData(20, 8);
    const HWND window = m_mru.m_hWnd;
    m_dialog.heard.clear();
    m_mru.DestroyWindow();
    ASSERT_EQ(m_dialog.heard.size(), 2u);
    for (const Heard& h : m_dialog.heard)
    {
        EXPECT_EQ(h.id, IDC_TEST_MRU);
        EXPECT_EQ(h.code, GN_ITEMREMOVED);
        EXPECT_EQ(h.from, window);
    }
    EXPECT_FALSE(m_mru.HasItemData(2));
}

TEST_F(GridsTest, DestroyingTheControlClosesItsDropDown)
{
    MakeGrid(Info(16, 24, 6), GPS_MAGNIFY);
    WGridPicker* picker = OpenGrid();
    ASSERT_NE(picker, nullptr);
    Press(picker->m_hWnd, CellCentre(picker, 2));
    const HWND popup = WDropDnGrid::GetActiveDropDown()->m_hWnd;
    m_grid.DestroyWindow();
    EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
    EXPECT_FALSE(IsWindow(popup));
    Pump();
    EXPECT_EQ(m_dialog.Count(IDC_TEST_GRID, GN_SELECT), 0);
}

// Tells when it is deleted.
class CWatchedObject : public CObject
{
public:
    explicit CWatchedObject(bool* gone) : m_pGone(gone) {}
    ~CWatchedObject() override { *m_pGone = true; }

private:
    bool* m_pGone;
};

TEST(DropDownGridOwnership, OwnedObjectGoesWithTheControlOrWhenReplaced)
{
    bool firstGone = false;
    bool secondGone = false;
    {
        WDropDnGrid grid;
        grid.SetOwnedObject(new CWatchedObject(&firstGone));
        grid.SetOwnedBlock(std::make_unique<BYTE[]>(16));
        EXPECT_NE(grid.GetOwnedBlock(), nullptr);
        grid.SetOwnedObject(new CWatchedObject(&secondGone));
        EXPECT_TRUE(firstGone);
        EXPECT_FALSE(secondGone);
    }
    EXPECT_TRUE(secondGone);
}

TEST_F(GridsTest, NothingIsLaidOutOrDroppedWithoutACellSize)
{
    // No description at all, and one with cell size 0: no drop-down, no hit, and painting is safe.
    for (const bool described : {false, true})
    {
        CColourGrid grid;
        if (described)
            grid.SetGridInfo(Info(0, 24, 0));
        ASSERT_TRUE(grid.CreateControl(RECT{100, 50, 160, 72}, &m_dialog, IDC_TEST_GRID));
        grid.UpdateWindow();
        EXPECT_FALSE(grid.DropDown());
        EXPECT_EQ(grid.HitTest(5, 5), GRID_ITEM_NONE);
        Click(grid.m_hWnd, POINT{30, 10});
        EXPECT_EQ(WDropDnGrid::GetActiveDropDown(), nullptr);
        grid.DestroyWindow();
    }

    ASSERT_TRUE(m_picker.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{12, 90, 140, 150}, &m_dialog,
                                IDC_TEST_PICKER));
    m_picker.SetGridInfo(Info(0, 10, 0));
    m_picker.UpdateWindow();
    EXPECT_EQ(m_picker.HitTest(5, 5), -1);
    Press(m_picker.m_hWnd, POINT{5, 5});
    EXPECT_EQ(GetCapture(), nullptr);
    Release(m_picker.m_hWnd, POINT{5, 5});

    // An empty list: no cell is hit or made current, and keys move nothing.
    GridInfo empty = Info(16, 0, 0);
    empty.pfnDrawCell = DrawColourCell;
    empty.dwStyle = GPS_FLATFRAME;
    m_picker.SetGridInfo(empty);
    m_picker.UpdateWindow();
    EXPECT_EQ(m_picker.HitTest(5, 5), -1);
    m_picker.SetCurrentItem(0);
    EXPECT_EQ(m_picker.GetCurrentIndex(), -1);
    m_picker.SetFocus();
    Key(VK_RIGHT);
    Key(VK_END);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_SELECT), 0);
    Click(m_picker.m_hWnd, POINT{5, 5});
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_SELECT), 0);
}

TEST_F(GridsTest, PopupPickerAndGridTakeTheActivationBack)
{
    // Made as windows of their own, both become active again when told that another window takes over.
    WGridPicker picker;
    ASSERT_TRUE(picker.Create(nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER, RECT{300, 300, 400, 360}, &m_dialog, 0));
    picker.SetGridInfo(Info(20, 10, 0));
    WDropDnGrid grid;
    ASSERT_TRUE(grid.Create(nullptr, "", WS_POPUP | WS_VISIBLE | WS_BORDER, RECT{420, 300, 480, 322}, &m_dialog, 0));
    Pump();
    for (CWnd* window : {static_cast<CWnd*>(&picker), static_cast<CWnd*>(&grid)})
    {
        m_dialog.SetActiveWindow();
        ASSERT_EQ(GetActiveWindow(), m_dialog.m_hWnd);
        window->SendMessage(WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(m_dialog.m_hWnd));
        EXPECT_EQ(GetActiveWindow(), window->m_hWnd);
        // Told of no other window, it leaves the activation where it is.
        m_dialog.SetActiveWindow();
        window->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
        EXPECT_EQ(GetActiveWindow(), m_dialog.m_hWnd);
    }
    picker.DestroyWindow();
    grid.DestroyWindow();
    Pump();
}

TEST_F(GridsTest, PickerInAWindowTakesRowsAndColumnsFromItsSize)
{
    ASSERT_TRUE(m_picker.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{12, 90, 12 + 8 * 20, 90 + 3 * 20},
                                &m_dialog, IDC_TEST_PICKER));
    GridInfo info = Info(20, 20, 0);
    info.pfnDrawCell = DrawColourCell;
    info.dwStyle = GPS_WELLFRAME | GPS_SPECIALCELL | GPS_RIGHTPICK;
    m_picker.SetGridInfo(info);
    Pump();
    // 8 x 3 cells hold the special cell and the 20 items: no scroll bar.
    EXPECT_EQ(m_picker.GetColumns(), 8);
    EXPECT_EQ(m_picker.GetRows(), 3);
    EXPECT_FALSE(m_picker.GetDlgItem(kGridScrollBarId)->IsWindowVisible());
    Shot(m_dialog.m_hWnd, "picker");

    // A left click selects and tells the notify window; the special cell reports itself.
    Click(m_picker.m_hWnd, CellCentre(&m_picker, 5));
    EXPECT_EQ(m_picker.GetCurrentItem(), 4);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_SELECT), 1);
    Click(m_picker.m_hWnd, CellCentre(&m_picker, 0));
    EXPECT_TRUE(m_picker.WasSpecialClicked());
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_SELECT), 1);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_DBLCLK), 1);

    // A right click inside a cell picks it.
    const POINT cell = CellCentre(&m_picker, 9);
    PostMessageA(m_picker.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, At(cell));
    PostMessageA(m_picker.m_hWnd, WM_RBUTTONUP, 0, At(cell));
    Pump();
    EXPECT_EQ(m_picker.GetRightItem(), 8);
    EXPECT_EQ(m_dialog.Count(IDC_TEST_PICKER, GN_DBLCLK), 2);

    // With drag moves a cell dragged onto another reports both items, and the current cell stays.
    info.dwStyle |= GPS_DRAGMOVE;
    m_picker.SetGridInfo(info);
    m_dialog.picker.clear();
    Press(m_picker.m_hWnd, CellCentre(&m_picker, 3));
    Drag(m_picker.m_hWnd, CellCentre(&m_picker, 4));
    Drag(m_picker.m_hWnd, CellCentre(&m_picker, 6));
    EXPECT_EQ(m_picker.GetCurrentItem(), 2);
    Release(m_picker.m_hWnd, CellCentre(&m_picker, 6));
    const auto moved = std::find_if(m_dialog.picker.begin(), m_dialog.picker.end(),
                                    [](const auto& n) { return n.first == GPM_ITEMMOVED; });
    ASSERT_NE(moved, m_dialog.picker.end());
    EXPECT_EQ(LOWORD(moved->second), 2);
    EXPECT_EQ(HIWORD(moved->second), 5);
    const auto click = std::find_if(m_dialog.picker.begin(), m_dialog.picker.end(),
                                    [](const auto& n) { return n.first == GPM_CLICK; });
    ASSERT_NE(click, m_dialog.picker.end());
    EXPECT_EQ(LOWORD(click->second), 5);
    EXPECT_EQ(HIWORD(click->second), 1);

    // A press where there is no cell neither captures nor moves the selection.
    Press(m_picker.m_hWnd, POINT{8 * 20 + 5, 5});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(m_picker.GetCurrentItem(), 5);
}

} // namespace

namespace
{

TEST(MruControlClass, IsRegisteredOnceAndGoesAtUnload)
{
    ASSERT_TRUE(RegisterMruControlClass());
    ASSERT_TRUE(RegisterMruControlClass());
    WNDCLASSA found{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), kMruControlClassName, &found));
    EXPECT_TRUE(found.style & CS_GLOBALCLASS);
    // Its first message hands the window to the default procedure, ready for a control to subclass.
    const HWND window = CreateWindowExA(0, kMruControlClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)), &DefWindowProcA);
    DestroyWindow(window);

    UnregisterMruControlClass();
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), kMruControlClassName, &found));
    EXPECT_TRUE(RegisterMruControlClass());
}

} // namespace

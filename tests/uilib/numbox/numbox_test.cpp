// The numeric entry box made from a dialog template and driven by mouse, key and command messages: its
// values and units, the spins, the typed characters, the larger editor, the properties dialog, and the
// mended faults (rounded text re-read, unparseable text, unclamped spins, the default step's unit).
#include "numbox_test.h"

#include "../libresources.h"
#include "foundation/rdlutils.h"
#include "foundation/units.h"
#include "resource.h"
#include "uilib/numbox/numbox.h"
#include "uilib/numbox/numboxparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Internal lengths count 254000 to the inch, so 10000 to the millimetre (254000 / 25.4). The step
// check of m_offset relies on that same ratio.
constexpr double kInch = 254000.0;

// One WM_COMMAND split up: the low word of wParam is the control or menu id, the high word the
// notification code.
struct Heard
{
    int id;
    int code;
};

// The test dialog: records every command it receives and does not close on OK or Cancel.
class CTestDialog : public CDialog
{
public:
    std::vector<Heard> heard;

protected:
    // The command is recorded before the base class handles it, so OK and Cancel are heard even
    // though their handlers do nothing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        heard.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CDialog::OnCommand(wParam, lParam);
    }
    // CDialog's own OnOK and OnCancel end the dialog, which would hide the window in the middle of
    // a test that presses Enter or Escape.
    void OnOK() override {}
    void OnCancel() override {}
};

std::string TextOf(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return static_cast<LPCSTR>(text);
}

// Handles what is queued now and returns once the queue is empty, without waiting. The tests
// mostly use SendMessage, which bypasses the queue, so this is needed for posted messages,
// painting and timers.
void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class NumboxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        // The window class must be registered before the dialog is created, because creating a
        // dialog fails when its template names an unknown control class.
        ASSERT_TRUE(WNumbox::RegisterClass(GetModuleHandleA(nullptr)));
        // The null module means the test program itself. The template is looked up by hand because
        // UseLibraryResources has pointed the class library at the resource library.
        const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(IDD_NUMBOX_TEST), MAKEINTRESOURCEA(5));
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(m_dialog.CreateIndirect(static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(nullptr, found)))));
        m_dialog.ShowWindow(SW_SHOW);
        m_width = WNumbox::FromDlgItem(&m_dialog, IDC_TEST_WIDTH);
        m_copies = WNumbox::FromDlgItem(&m_dialog, IDC_TEST_COPIES);
        m_offset = WNumbox::FromDlgItem(&m_dialog, IDC_TEST_OFFSET);
        ASSERT_TRUE(m_width && m_copies && m_offset);

        // As the crop page: a length in inches with two decimals, the long lengths offered.
        ASSERT_TRUE(m_width->Init(&m_dialog, 0, IDC_TEST_WIDTH_LABEL, IDC_TEST_WIDTH_UNIT, IDC_TEST_UNITS, 7));
        // NB_INTERNAL says the range and the starting value are given in internal units: 0 to
        // 2540000, starting at 762000. The box still displays inches. m_offset below passes its
        // range in millimetres instead.
        ASSERT_TRUE(m_width->SetParameters(0, 10 * kInch, 3 * kInch, UnitsGetCodeList(UNITS_LIST_LENGTHS), UNIT_INCH, 0,
                                           0, NB_INTERNAL));
        m_width->SetPrecision(2);
        // As the print page: a count of copies.
        ASSERT_TRUE(m_copies->Init(&m_dialog, 0, IDC_TEST_COPIES_LABEL, 0, 0, 0));
        ASSERT_TRUE(m_copies->SetParameters(1, 9999, 1, nullptr, UNIT_IDENTITY_22, 0, 0, NB_INTERNAL));
        // A signed offset in millimetres that steps by the unit's large nudge.
        ASSERT_TRUE(m_offset->Init(&m_dialog, NBS_LARGESTEP, IDC_TEST_OFFSET_LABEL, 0, 0, 0));
        ASSERT_TRUE(m_offset->SetParameters(-100, 100, 0, UnitsGetCodeList(UNITS_LIST_PRINT), UNIT_MILLIMETRE, 0, 0,
                                            UNIT_MILLIMETRE));
        // Commands caused by the setup itself are delivered and then dropped, so each test sees
        // just what its own actions send.
        Pump();
        m_dialog.heard.clear();
    }
    void TearDown() override
    {
        // With the variable set to 5, say, the dialog stays up for 5000 ms. Messages are pumped
        // meanwhile so that the window keeps painting.
        if (const char* seconds = std::getenv("QVX_SHOW_SECONDS"))
        {
            const DWORD until = GetTickCount() + 1000 * std::atoi(seconds);
            while (GetTickCount() < until)
            {
                Pump();
                Sleep(20);
            }
        }
        // The loaded locale outlives a test. Without this reset, the tests after the decimal comma
        // one would see "3,00" where they expect "3.00".
        UnitsLoadLocale(LOCALE_USER_DEFAULT);
        m_dialog.DestroyWindow();
        // Comes after DestroyWindow, since Windows refuses to unregister a class that still has
        // windows.
        WNumbox::UnregisterClass(GetModuleHandleA(nullptr));
    }

    // Keeps the order of arrival, so a test can compare a whole sequence. The result is empty when
    // the control sent nothing.
    std::vector<int> CodesOf(int id)
    {
        std::vector<int> codes;
        for (const Heard& h : m_dialog.heard)
            if (h.id == id)
                codes.push_back(h.code);
        return codes;
    }
    // The messages go straight to the window and never pass TranslateMessage, so no WM_CHAR
    // follows. This suits arrows, Enter and Escape; text goes through Type instead.
    static void Key(CWnd* window, UINT key)
    {
        window->SendMessage(WM_KEYDOWN, key, 1);
        window->SendMessage(WM_KEYUP, key, 0xC0000001);
    }
    // Each character passes the edit's own filter, unlike SetWindowText, which replaces the text
    // unchecked. The cast keeps characters above 127 from being sign-extended in wParam.
    static void Type(CWnd* edit, const char* text)
    {
        for (const char* c = text; *c; ++c)
            edit->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), 1);
    }

    // googletest builds a new fixture for each test, so the dialog and its list of heard commands
    // start afresh every time.
    CTestDialog m_dialog;
    WNumbox* m_width = nullptr;
    WNumbox* m_copies = nullptr;
    WNumbox* m_offset = nullptr;
};

TEST_F(NumboxTest, ShowsItsValueUnitAndCaption)
{
    CWnd* edit = m_width->GetInnerEdit();
    EXPECT_EQ(TextOf(edit), "3.00");
    // 3 inches times 25.4 gives 76.2 mm.
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_MILLIMETRE), 76.2);
    EXPECT_EQ(m_width->GetPrecision(), 2);
    EXPECT_EQ(m_width->GetUnit(), UNIT_INCH);
    EXPECT_EQ(m_width->GetUserData(), 7);
    ASSERT_TRUE(m_width->SetUnit(UNIT_MILLIMETRE));
    EXPECT_EQ(TextOf(edit), "76.20");
    // SetUnit must also update the unit label and the units combo that were named in Init.
    EXPECT_EQ(TextOf(m_dialog.GetDlgItem(IDC_TEST_WIDTH_UNIT)), UnitsGetName(UNIT_MILLIMETRE, UNITS_FORM_NAME));
    EXPECT_EQ(UnitsGetSelected(m_dialog.m_hWnd, IDC_TEST_UNITS, UnitsGetCodeList(UNITS_LIST_LENGTHS), UNITS_IN_COMBO),
              UNIT_MILLIMETRE);
    CString caption;
    ASSERT_TRUE(m_width->GetCaptionText(caption));
    EXPECT_STREQ(caption, "Width");
    EXPECT_EQ(TextOf(m_copies->GetInnerEdit()), "1");
    EXPECT_DOUBLE_EQ(m_width->GetScale(NB_SCALE_DISPLAY), 1.0);
}

TEST_F(NumboxTest, RoundedTextDoesNotReplaceTheValue)
{
    // Kilometres with two decimals show every crop edge as 0.00: the value must stay.
    ASSERT_TRUE(m_width->SetUnit(UNIT_KILOMETRE));
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "0.00");
    // 3 inches are 0.0000762 km. Reading the displayed "0.00" back would turn the value into zero.
    EXPECT_DOUBLE_EQ(m_width->GetValue(NB_INTERNAL), 3 * kInch);
    // In metres an arrow step of 0.1 m is added to the true value, not to the rounded text.
    ASSERT_TRUE(m_width->SetUnit(UNIT_METRE));
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "0.08");
    Key(m_width->GetInnerEdit(), VK_UP);
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "0.18");
    // 0.0762 + 0.1 = 0.1762, shown as "0.18". Adding the step to the displayed 0.08 would give
    // 0.18 exactly and fail here.
    EXPECT_NEAR(m_width->GetValue(UNIT_METRE), 0.1762, 1e-9);
    EXPECT_EQ(CodesOf(IDC_TEST_WIDTH), (std::vector<int>{NBN_STEP, NBN_COMMIT, NBN_SPINEND}));
    // A text the user changed is read: 0.5 m is beyond the 10 inch maximum.
    m_width->GetInnerEdit()->SetWindowText("0.5");
    Key(m_width->GetInnerEdit(), VK_RETURN);
    // The maximum of 10 inches is 0.254 m, so the text is rounded while the value stays at exactly
    // 2540000.
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "0.25");
    EXPECT_DOUBLE_EQ(m_width->GetValue(NB_INTERNAL), 10 * kInch);
}

TEST_F(NumboxTest, UnparseableTextKeepsTheLastValue)
{
    m_width->GetInnerEdit()->SetWindowText("abc"); // pasted: not checked character by character
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_INCH), 3.0);
    Key(m_width->GetInnerEdit(), VK_RETURN);
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "3.00");
    // Enter reports a commit even when the text could not be read and the old value was put back.
    EXPECT_EQ(CodesOf(IDC_TEST_WIDTH).front(), NBN_COMMIT);
}

TEST_F(NumboxTest, SpinsAndCommitsStayInTheRange)
{
    CWnd* edit = m_copies->GetInnerEdit();
    ASSERT_TRUE(m_copies->SetValue(9999, NB_INTERNAL));
    Key(edit, VK_UP);
    EXPECT_EQ(TextOf(edit), "9999");
    EXPECT_DOUBLE_EQ(m_copies->GetValue(NB_INTERNAL), 9999);
    m_copies->SetFocus(); // the box hands the focus to its edit
    EXPECT_EQ(CWnd::GetFocus(), edit);
    edit->SetWindowText("0");
    // SetWindowText clears an edit control's modified flag, so it is set by hand to make the text
    // count as typed by the user.
    edit->SendMessage(EM_SETMODIFY, 1, 0);
    m_dialog.GetDlgItem(IDOK)->SetFocus(); // leaving the edit commits
    EXPECT_EQ(TextOf(edit), "1");
    m_copies->SetValue(5, NB_INTERNAL);
    Key(edit, VK_DOWN);
    EXPECT_EQ(TextOf(edit), "4");
}

TEST_F(NumboxTest, DefaultStepsComeInTheUnitAskedFor)
{
    EXPECT_DOUBLE_EQ(m_offset->GetIncrement(UNIT_MILLIMETRE), 1.0); // the large nudge of millimetres
    EXPECT_DOUBLE_EQ(m_offset->GetIncrement(NB_INTERNAL), 10000.0);
    EXPECT_NEAR(m_offset->GetIncrement(UNIT_INCH), 1.0 / 25.4, 1e-12);
    // m_width was initialised without NBS_LARGESTEP, so it takes the small nudge where m_offset
    // takes the large one.
    EXPECT_DOUBLE_EQ(m_width->GetIncrement(UNIT_INCH), 0.01); // the small nudge of inches
}

TEST_F(NumboxTest, MinusOnlyWhereTheRangeIsNegative)
{
    CWnd* width = m_width->GetInnerEdit();
    width->SendMessage(EM_SETSEL, 0, 0);
    Type(width, "-");
    EXPECT_EQ(TextOf(width), "3.00");
    // A refused character sends no notification either. The minimum of m_width is 0, so a minus
    // can never begin a valid value.
    EXPECT_TRUE(CodesOf(IDC_TEST_WIDTH).empty());

    CWnd* offset = m_offset->GetInnerEdit();
    offset->SetWindowText("");
    Type(offset, "-2x");
    EXPECT_EQ(TextOf(offset), "-2"); // the letter is refused
    // Three characters were sent but two accepted, hence two NBN_TYPED. Emptying the text
    // beforehand adds none.
    EXPECT_EQ(CodesOf(IDC_TEST_OFFSET), (std::vector<int>{NBN_TYPED, NBN_TYPED}));
    Key(offset, VK_RETURN);
    EXPECT_DOUBLE_EQ(m_offset->GetValue(UNIT_MILLIMETRE), -2.0);
}

TEST_F(NumboxTest, ArrowsStepAndTheDividerDrags)
{
    RECT up;
    RECT down;
    RECT divider;
    m_copies->GetPartRects(&up, &down, &divider);
    m_copies->SetValue(10, NB_INTERNAL);
    m_copies->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((up.left + up.right) / 2, (up.top + up.bottom) / 2));
    EXPECT_EQ(TextOf(m_copies->GetInnerEdit()), "11");
    m_copies->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.left, up.top));
    EXPECT_EQ(CodesOf(IDC_TEST_COPIES), (std::vector<int>{NBN_STEP, NBN_COMMIT, NBN_SPINEND}));

    m_dialog.heard.clear();
    // One step of a drag is half the divider's height, and at least one pixel so that a very thin
    // divider still gives a distance to move. A height of 8 gives bands of 4, and three steps take
    // 12 pixels.
    const int band = (divider.bottom - divider.top) / 2 > 0 ? (divider.bottom - divider.top) / 2 : 1;
    const int y = (divider.top + divider.bottom) / 2;
    const int x = (divider.left + divider.right) / 2;
    m_copies->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    m_copies->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y - 3 * band));
    EXPECT_EQ(TextOf(m_copies->GetInnerEdit()), "14"); // three bands up: three steps
    // The pointer is now two bands below the point where the button went down, where the value was
    // 11: 11 - 2 = 9.
    m_copies->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 2 * band));
    EXPECT_EQ(TextOf(m_copies->GetInnerEdit()), "9");
    m_copies->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    // Unlike a click on an arrow, a drag sends no NBN_STEP, however many values it passes; one
    // commit and one spin end cover it all.
    EXPECT_EQ(CodesOf(IDC_TEST_COPIES), (std::vector<int>{NBN_COMMIT, NBN_SPINEND}));
}

TEST_F(NumboxTest, EnterCommitsAndPressesTheDefaultButton)
{
    m_copies->GetInnerEdit()->SetWindowText("12");
    Key(m_copies->GetInnerEdit(), VK_RETURN);
    EXPECT_EQ(CodesOf(IDC_TEST_COPIES), (std::vector<int>{NBN_COMMIT}));
    EXPECT_EQ(CodesOf(IDOK).size(), 1u);
    EXPECT_DOUBLE_EQ(m_copies->GetValue(NB_INTERNAL), 12);
    Key(m_copies->GetInnerEdit(), VK_ESCAPE);
    EXPECT_EQ(CodesOf(IDCANCEL).size(), 1u);
}

TEST_F(NumboxTest, UnitCommandsAndTheComboSetTheUnit)
{
    m_width->SendMessage(WM_COMMAND, UNIT_CENTIMETRE, 0); // an item of the units submenu
    EXPECT_EQ(m_width->GetUnit(), UNIT_CENTIMETRE);
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "7.62");
    // The default unit is the one given to SetParameters, here inches.
    m_width->SendMessage(WM_COMMAND, NB_CMD_DEFAULTUNIT, 0);
    EXPECT_EQ(m_width->GetUnit(), UNIT_INCH);
    UnitsSelectInList(m_dialog.m_hWnd, IDC_TEST_UNITS, UNITS_IN_COMBO | UNITS_FORM_NAME, UNIT_POINT);
    // Selecting a combo entry from code sends no CBN_SELCHANGE, so the notification is sent by
    // hand. It goes to the dialog, not to the box, and the box must still pick it up.
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_UNITS, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(m_dialog.GetDlgItem(IDC_TEST_UNITS)->m_hWnd));
    EXPECT_EQ(m_width->GetUnit(), UNIT_POINT);
    // 3 inches at 72 points each.
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "216.00");
}

TEST_F(NumboxTest, DecimalCommaLocale)
{
    ASSERT_TRUE(UnitsLoadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT)));
    ASSERT_TRUE(m_width->SetUnit(UNIT_MILLIMETRE));
    EXPECT_EQ(TextOf(m_width->GetInnerEdit()), "76,20");
    CWnd* edit = m_width->GetInnerEdit();
    edit->SetWindowText("");
    Type(edit, "12,5");
    EXPECT_EQ(TextOf(edit), "12,5");
    Key(edit, VK_RETURN);
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_MILLIMETRE), 12.5);
    EXPECT_EQ(TextOf(edit), "12,50");
    // The suffix overrides the current unit for this entry: 1 inch becomes 25.4 mm, shown with two
    // decimals and the German comma.
    edit->SetWindowText("1 in"); // a unit suffix converts
    Key(edit, VK_RETURN);
    EXPECT_EQ(TextOf(edit), "25,40");
    // Picas show picas and twelfths with the list separator of the locale.
    ASSERT_TRUE(m_width->SetUnit(UNIT_PICA));
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_INCH), 1.0);
    // One inch is 6 picas and 0 points; the list separator stands between the two and the comma
    // marks the decimals.
    EXPECT_EQ(TextOf(edit), std::string("6") + UnitsGetLocale().list + "0,00");
}

TEST_F(NumboxTest, LargerEditorCommitsOrCancels)
{
    m_width->SendMessage(WM_COMMAND, ID_NUMBOX_EDITOR, 0);
    ASSERT_NE(m_width->m_pFullEdit, nullptr);
    const HWND frame = m_width->m_pFullEdit->GetFrame();
    ASSERT_TRUE(IsWindow(frame));
    EXPECT_EQ(TextOf(m_width->m_pFullEdit), "3.00");
    Key(m_width->m_pFullEdit, VK_ESCAPE);
    // Lets anything the editor posted while closing run before its frame is checked.
    Pump();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_INCH), 3.0);
    EXPECT_TRUE(CodesOf(IDC_TEST_WIDTH).empty() || CodesOf(IDC_TEST_WIDTH).front() != NBN_COMMIT);

    m_dialog.heard.clear();
    m_width->SendMessage(WM_COMMAND, ID_NUMBOX_EDITOR, 0);
    m_width->m_pFullEdit->SetWindowText("5");
    Key(m_width->m_pFullEdit, VK_RETURN);
    Pump();
    EXPECT_FALSE(IsWindow(m_width->m_pFullEdit->GetFrame()));
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_INCH), 5.0);
    const std::vector<int> codes = CodesOf(IDC_TEST_WIDTH);
    // Other notifications may come as well, but one Enter in the editor must give exactly one
    // commit.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), NBN_COMMIT), 1);
}

// While the properties dialog runs modally: types a value above the maximum, leaves the edit, reads what
// the dialog shows, and presses OK.
struct PropertiesVisit
{
    std::string title;
    std::string typedAfterLeaving;
    std::string maximum;
    bool done = false;
};
// Global because a timer callback gets no pointer of the caller's through which it could return
// results.
PropertiesVisit g_visit;

// Runs from the message loop of the modal dialog, while the test is still inside the SendMessage
// that opened it. Ticks that come before the dialog is active, recognised by its value field, do
// nothing.
void CALLBACK VisitProperties(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND dialog = GetActiveWindow();
    if (!dialog || !GetDlgItem(dialog, IDC_NBXPROP_VALUE) || g_visit.done)
        return;
    // Left up for a while, so that it can be photographed.
    static DWORD shownSince = 0;
    if (!shownSince)
        shownSince = GetTickCount();
    if (const char* seconds = std::getenv("QVX_SHOW_SECONDS"))
        if (GetTickCount() - shownSince < 1000u * std::atoi(seconds))
            return;
    // Set before the dialog is touched, because KillTimer does not remove a WM_TIMER already in
    // the queue; a late tick then returns at the top.
    g_visit.done = true;
    KillTimer(nullptr, timer);
    char text[64] = {};
    GetWindowTextA(dialog, text, sizeof text);
    g_visit.title = text;
    const HWND value = GetDlgItem(dialog, IDC_NBXPROP_VALUE);
    SetFocus(value);
    SetWindowTextA(value, "50");
    // Moving the focus away is what makes the edit check its text: 50 is above the maximum of 10
    // inches and becomes "10.00".
    SetFocus(GetDlgItem(dialog, IDOK));
    GetWindowTextA(value, text, sizeof text);
    g_visit.typedAfterLeaving = text;
    GetDlgItemTextA(dialog, IDC_NBXPROP_MAXIMUM, text, sizeof text);
    g_visit.maximum = text;
    // Posted, so the dialog closes after this callback has returned.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(NumboxTest, PropertiesDialogBringsTheValueIntoTheRange)
{
    // A leftover done flag would make the visitor return at once, and nobody would close the modal
    // dialog.
    g_visit = {};
    // Without a window the id passed in is ignored; Windows picks one and hands it to the
    // callback, which needs it for KillTimer.
    SetTimer(nullptr, 0, 50, VisitProperties);
    m_width->SendMessage(WM_COMMAND, ID_NUMBOX_PROPERTIES, 0);
    ASSERT_TRUE(g_visit.done);
    EXPECT_EQ(g_visit.title, "Width properties");
    EXPECT_EQ(g_visit.typedAfterLeaving, "10.00");
    EXPECT_EQ(g_visit.maximum, "10.00");
    EXPECT_DOUBLE_EQ(m_width->GetValue(UNIT_INCH), 10.0);
    EXPECT_EQ(CodesOf(IDC_TEST_WIDTH).back(), NBN_COMMIT);
}

} // namespace

// Dialogs: the owner of a modal dialog without a parent, data exchange both ways with its checks, and
// modeless dialogs.
#include "testapp.h"
#include "wndtest_res.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A dialog that runs a test step once it is initialised, then ends itself through a posted command.
class CStepDialog : public CDialog
{
public:
    explicit CStepDialog(UINT nIDTemplate, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}
    // Runs inside OnInitDialog, after the first data exchange and before the closing command is
    // handled. May be empty.
    std::function<void(CStepDialog&)> m_onInit;
    UINT m_nEndWith = IDOK;

    BOOL OnInitDialog() override
    {
        // The base call comes first because it moves the data into the controls; the step then
        // sees them filled, and its own changes are not overwritten.
        CDialog::OnInitDialog();
        if (m_onInit)
            m_onInit(*this);
        // Posted rather than sent, so it waits in the queue until initialisation is over and the
        // dialog's message loop picks it up. It looks like a button click: IDOK takes the normal
        // route through OnOK, which reads the controls back into the members.
        PostMessage(WM_COMMAND, MAKEWPARAM(m_nEndWith, BN_CLICKED), 0);
        return TRUE;
    }
};

TEST(ModalDialog, WithoutParentItIsOwnedByTheActiveWindowWhichItDisablesMeanwhile)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, TestWindowClass(), "Host frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300,
                               nullptr, nullptr));
    frame.SetForegroundWindow();
    frame.SetActiveWindow();
    // Activation may need messages to be handled first. The dialog takes its owner from the active
    // window, so the test cannot go on until the frame is active.
    PumpUntil([&] { return ::GetActiveWindow() == frame.m_hWnd; });
    ASSERT_EQ(::GetActiveWindow(), frame.m_hWnd);

    HWND hOwner = nullptr;
    BOOL bFrameEnabled = TRUE;
    CStepDialog dlg(IDD_PLAIN);
    // Owner and enabled state hold just while the dialog is up, so they are copied into locals
    // here and checked after DoModal returns.
    dlg.m_onInit = [&](CStepDialog& self) {
        hOwner = ::GetWindow(self.m_hWnd, GW_OWNER);
        bFrameEnabled = frame.IsWindowEnabled();
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(hOwner, frame.m_hWnd);
    EXPECT_FALSE(bFrameEnabled);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, nullptr);

    // Cancel ends it the same way; a missing template fails without a window.
    CStepDialog cancelled(IDD_PLAIN);
    cancelled.m_nEndWith = IDCANCEL;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    CDialog missing(9999);
    EXPECT_EQ(missing.DoModal(), -1);
    // The failed start must not leave the frame disabled either.
    EXPECT_TRUE(frame.IsWindowEnabled());
    frame.DestroyWindow();
}

class CDataDialog : public CStepDialog
{
public:
    CDataDialog() : CStepDialog(IDD_DATA) {}
    int m_nNumber = 0;
    CString m_strName;
    double m_dRatio = 0;
    int m_nCheck = 0;
    int m_nRadio = 0;
    int m_nCombo = 0;
    int m_nList = 0;
    CEdit m_edit;

    BOOL OnInitDialog() override
    {
        // The lists are filled before the data goes in.
        for (LPCSTR psz : {"Grey", "Colour", "Black and white"})
        {
            SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz));
            SendDlgItemMessage(IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz));
        }
        // The base class runs the data exchange and then the test step. Selections are set by
        // index, which needs the entries to be in the lists already.
        return CStepDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Attaches m_edit to the control on the first exchange; later exchanges find it attached
        // and leave it.
        DDX_Control(pDX, IDC_NAME, m_edit);
        DDX_Text(pDX, IDC_NUMBER, m_nNumber);
        // Each check directly follows the transfer of its own field, because a failed check puts
        // the focus on the control handled last. A failure also ends the exchange, so the fields
        // after it are not read.
        DDV_MinMaxInt(pDX, m_nNumber, 1, 100);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Text(pDX, IDC_RATIO, m_dRatio);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
        // The value is the position in the group counted from 0, so IDC_RADIO2 comes back as 1.
        DDX_Radio(pDX, IDC_RADIO1, m_nRadio);
        DDX_CBIndex(pDX, IDC_COMBO, m_nCombo);
        DDX_LBIndex(pDX, IDC_LIST, m_nList);
    }
};

TEST(DataExchange, ValuesGoIntoTheControlsAndComeBackChecked)
{
    CDataDialog dlg;
    dlg.m_nNumber = 42;
    dlg.m_strName = "scan";
    dlg.m_dRatio = 1.5;
    dlg.m_nCheck = 1;
    dlg.m_nRadio = 2;
    dlg.m_nCombo = 1;
    dlg.m_nList = 2;
    CString shownNumber;
    BOOL bEditAttached = FALSE;
    dlg.m_onInit = [&](CStepDialog& self) {
        self.GetDlgItemText(IDC_NUMBER, shownNumber);
        // Looking the handle up in the permanent map shows that the control is bound to the
        // dialog's own member and not to a temporary object.
        bEditAttached = CWnd::FromHandlePermanent(self.GetDlgItem(IDC_NAME)->m_hWnd) == &dlg.m_edit;
        // The blanks around the number must be accepted, giving 17.
        self.SetDlgItemText(IDC_NUMBER, " 17 ");
        self.SetDlgItemText(IDC_NAME, "page");
        self.SetDlgItemText(IDC_RATIO, "0.25");
        self.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        self.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO2);
        self.SendDlgItemMessage(IDC_COMBO, CB_SETCURSEL, 2);
        self.SendDlgItemMessage(IDC_LIST, LB_SETCURSEL, 0);
    };
    // By now the posted IDOK has copied the edited controls back, so the members hold the step's
    // values instead of those set before.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(shownNumber, "42");
    EXPECT_TRUE(bEditAttached);
    EXPECT_EQ(dlg.m_nNumber, 17);
    EXPECT_STREQ(dlg.m_strName, "page");
    EXPECT_DOUBLE_EQ(dlg.m_dRatio, 0.25);
    EXPECT_EQ(dlg.m_nCheck, 0);
    EXPECT_EQ(dlg.m_nRadio, 1);
    EXPECT_EQ(dlg.m_nCombo, 2);
    EXPECT_EQ(dlg.m_nList, 0);
}

TEST(DataExchange, BadEntriesAreRefusedWithAMessageAndTheFieldKeepsTheFocus)
{
    struct Case
    {
        int nIDC;
        LPCSTR pszText;
        LPCSTR pszMessage;
    };
    // "12x" fails although it starts with digits. "101" is a proper integer but lies one above the
    // range, so it gets the other message. "much too long" has 13 characters against a limit of 8.
    const Case cases[] = {
        {IDC_NUMBER, "abc", "Please enter an integer."},
        {IDC_NUMBER, "12x", "Please enter an integer."},
        {IDC_NUMBER, "101", "Please enter an integer between 1 and 100."},
        {IDC_NAME, "much too long", "Please enter no more than 8 characters."},
        {IDC_RATIO, "one", "Please enter a number."},
    };
    for (const Case& c : cases)
    {
        CDataDialog dlg;
        // The default of 0 lies outside 1 to 100, so a valid number is set and the field under
        // test is the single bad one.
        dlg.m_nNumber = 5;
        BOOL bSaved = TRUE;
        HWND hFocus = nullptr;
        HWND hField = nullptr;
        // The recorded message boxes belong to the application object, which outlasts each round,
        // so old entries would spoil the count.
        TestApp().m_boxes.clear();
        dlg.m_onInit = [&](CStepDialog& self) {
            self.SetDlgItemText(c.nIDC, c.pszText);
            hField = ::GetDlgItem(self.m_hWnd, c.nIDC);
            // Called directly so that its result and the focus can be captured while the dialog is
            // still open.
            bSaved = self.UpdateData(TRUE);
            hFocus = ::GetFocus();
            // The posted IDOK checks all fields again, and a bad entry left in place would keep
            // the dialog open, so DoModal would not return. "5" is valid both as number and as
            // ratio.
            self.SetDlgItemText(c.nIDC, c.nIDC == IDC_NAME ? "ok" : "5");
        };
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.pszText;
        EXPECT_FALSE(bSaved) << c.pszText;
        EXPECT_EQ(hFocus, hField) << c.pszText;
        // Exactly one box shows that the closing exchange raised no further complaint.
        ASSERT_EQ(TestApp().m_boxes.size(), 1u) << c.pszText;
        EXPECT_EQ(TestApp().m_boxes[0], c.pszMessage);
    }
}

TEST(ModelessDialog, CreateShowsItAndDestroyWindowEndsIt)
{
    CDialog dlg;
    // Create returns at once without a loop of its own, so the window can be examined straight
    // away.
    ASSERT_TRUE(dlg.Create(IDD_PLAIN));
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_STREQ(caption, "Question");
    EXPECT_TRUE(dlg.DestroyWindow());
    // The object is a local variable and outlives its window; destruction must just detach the
    // handle.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}
} // namespace

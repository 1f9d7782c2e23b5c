// The question dialogs: one base that shows the message and fits the layout, and each question's
// buttons and answers.
#include "pages/questions/questions.h"

#include "core/qvxscan.h"
#include "foundation/helputl.h"
#include "foundation/rdlutils.h"
#include "pages/questions/textwrap.h"
#include "resources/resource.h"

namespace
{
// Runs the wizard's modal questions on a common base. CQuestionDialog keeps the message, shows it,
// fits the layout around it and closes through Answer, which records a code for the caller. The
// button questions differ in template, button row and codes. The choice questions store the picked
// continuation in the controller's m_RemainingSetting instead, so a caller reads it there once
// DoModal has returned IDOK.
constexpr int kMaxMessage = 512;

const char* HelpFileName()
{
    CScanController* controller = CScanController::Get();
    return controller != nullptr ? controller->m_pszHelpFile : nullptr;
}

// Moves the button to the top and height of the reference, keeping its left and width.
void LevelWith(CWnd* dialog, int buttonId, int referenceId)
{
    CWnd* button = dialog->GetDlgItem(buttonId);
    CWnd* reference = dialog->GetDlgItem(referenceId);
    if (button == nullptr || reference == nullptr)
        return;
    CRect rect = GetChildRect(dialog, button);
    CRect ref = GetChildRect(dialog, reference);
    // Only top and height are taken over. A button at left 120, 75 wide, whose reference spans 90
    // to 113, ends at left 120, top 90, 75 wide and 23 high.
    if (rect.top != ref.top || rect.bottom != ref.bottom)
        button->SetWindowPos(nullptr, rect.left, ref.top, rect.Width(), ref.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetControlText(CWnd* dialog, int id, UINT stringId)
{
    CString text;
    LoadResString(text, stringId);
    dialog->SetDlgItemText(id, text);
}
} // namespace

// ---- CQuestionDialog ----

BEGIN_MESSAGE_MAP(CQuestionDialog, CDialog)
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CQuestionDialog::CQuestionDialog(UINT nIDTemplate, const char* message, CWnd* pParent, int fitButtonId,
                                 BOOL ignoreCancel)
    : CDialog(nIDTemplate, pParent), m_nAnswer(0), m_nFitButton(fitButtonId), m_bIgnoreCancel(ignoreCancel),
      m_bHelpMap(FALSE)
{
    // The text is copied and cut to the limit, so the caller's string need not outlive the
    // constructor. Null leaves the member empty, and the template's own text then stays in place.
    if (message != nullptr)
        m_Message = CString(message).Left(kMaxMessage);
}

BOOL CQuestionDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_Message.IsEmpty())
        SetDlgItemText(IDC_QUESTION_TEXT, m_Message);
    // Fitting comes after the text is set; a button id of 0 leaves the template's layout as it is.
    if (m_nFitButton != 0)
        FitQuestionLayout(this, m_nFitButton);
    return TRUE;
}

void CQuestionDialog::OnCancel()
{
    // Escape and the close box both arrive here. With the flag set they do nothing, so the user
    // has to press one of the buttons.
    if (!m_bIgnoreCancel)
        CDialog::OnCancel();
}

// Stores the answer code in the object, where it can be read after the window is gone, and ends
// DoModal with result. The two may differ: the first ADF button gives IDOK and 1.
void CQuestionDialog::Answer(int result, int answer)
{
    m_nAnswer = answer;
    EndDialog(result);
}

LRESULT CQuestionDialog::OnHelp(WPARAM, LPARAM lParam)
{
    if (!m_bHelpMap)
        return Default();
    // The dialog was built from a numeric template id, which the template name pointer carries;
    // the cast gets the number back as the help context.
    HelpOnWmHelp(GetResourceInstance(), HelpFileName(), 0, reinterpret_cast<const HELPINFO*>(lParam),
                 static_cast<int>(reinterpret_cast<UINT_PTR>(m_lpszTemplateName)));
    return TRUE;
}

void CQuestionDialog::OnContextMenu(CWnd*, CPoint point)
{
    if (!m_bHelpMap)
        return;
    HelpOnContextMenu(GetResourceInstance(), HelpFileName(), m_hWnd, MAKELPARAM(point.x, point.y),
                      static_cast<int>(reinterpret_cast<UINT_PTR>(m_lpszTemplateName)));
}

// ---- CQuestionOK ----

CQuestionOK::CQuestionOK(const char* message, CWnd* pParent)
    : CQuestionDialog(IDD_QUESTION_OK, message, pParent, IDOK, TRUE)
{
}

// ---- CQuestionYesNo ----

BEGIN_MESSAGE_MAP(CQuestionYesNo, CQuestionDialog)
    ON_BN_CLICKED(IDYES, OnYes)
    ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CQuestionYesNo::CQuestionYesNo(const char* message, CWnd* pParent)
    : CQuestionDialog(IDD_QUESTION_YESNO, message, pParent, IDYES, TRUE)
{
}

BOOL CQuestionYesNo::OnInitDialog()
{
    // The base has to run first, since it may move Yes; only then can No be put level with it.
    CQuestionDialog::OnInitDialog();
    LevelWith(this, IDNO, IDYES);
    return TRUE;
}

void CQuestionYesNo::OnYes()
{
    Answer(IDYES, IDYES);
}

void CQuestionYesNo::OnNo()
{
    Answer(IDNO, IDNO);
}

// ---- CQuestionYesAll ----

BEGIN_MESSAGE_MAP(CQuestionYesAll, CQuestionDialog)
    ON_BN_CLICKED(IDC_YES_TO_ALL, OnYesToAll)
    ON_BN_CLICKED(IDYES, OnYes)
    ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CQuestionYesAll::CQuestionYesAll(const char* message, BOOL allowYesToAll, CWnd* pParent)
    : CQuestionDialog(IDD_QUESTION_YESALL, message, pParent, IDYES, TRUE), m_bAllowYesToAll(allowYesToAll)
{
}

BOOL CQuestionYesAll::OnInitDialog()
{
    CQuestionDialog::OnInitDialog();
    // Yes has moved below a grown message; the other two follow it, so all three stay in one row.
    LevelWith(this, IDC_YES_TO_ALL, IDYES);
    LevelWith(this, IDNO, IDYES);
    if (!m_bAllowYesToAll)
    {
        CWnd* yesToAll = GetDlgItem(IDC_YES_TO_ALL);
        CWnd* yes = GetDlgItem(IDYES);
        if (yesToAll != nullptr && yes != nullptr)
        {
            // Taken after the levelling above, so Yes moves into the free place of the hidden
            // button within the same row.
            CRect rect = GetChildRect(this, yesToAll);
            yesToAll->EnableWindow(FALSE);
            yesToAll->ShowWindow(SW_HIDE);
            yes->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return TRUE;
}

void CQuestionYesAll::OnYesToAll()
{
    // Refuses the command even if it arrives while the button is hidden and disabled.
    if (m_bAllowYesToAll)
        Answer(IDC_YES_TO_ALL, ANSWER_YES_TO_ALL);
}

void CQuestionYesAll::OnYes()
{
    Answer(IDYES, ANSWER_YES);
}

void CQuestionYesAll::OnNo()
{
    Answer(IDNO, ANSWER_NO);
}

// ---- CQuestionADF ----

BEGIN_MESSAGE_MAP(CQuestionADF, CQuestionDialog)
    ON_BN_CLICKED(IDC_ADF_RENAME, OnFirst)
    ON_BN_CLICKED(IDC_ADF_OVERWRITE, OnSecond)
END_MESSAGE_MAP()

CQuestionADF::CQuestionADF(const CStringArray& files, BOOL allowSecond, CWnd* pParent)
    : CQuestionDialog(IDD_QUESTION_ADF, nullptr, pParent, 0, FALSE), m_bAllowSecond(allowSecond)
{
    m_Files.Copy(files);
    // Cancel is not ignored in this dialog and sets no code, so 2 remains as the answer when
    // neither button was used.
    m_nAnswer = 2;
}

BOOL CQuestionADF::OnInitDialog()
{
    CQuestionDialog::OnInitDialog();
    for (INT_PTR i = 0; i < m_Files.GetSize(); i++)
        SendDlgItemMessage(IDC_ADF_FILES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_Files[i])));
    if (CWnd* second = GetDlgItem(IDC_ADF_OVERWRITE))
        second->EnableWindow(m_bAllowSecond);
    return TRUE;
}

void CQuestionADF::OnFirst()
{
    Answer(IDOK, 1);
}

void CQuestionADF::OnSecond()
{
    if (m_bAllowSecond)
        Answer(0, 0);
}

// ---- CQuestionRename ----

CQuestionRename::CQuestionRename(const char* name, CWnd* pParent)
    : CQuestionDialog(IDD_QUESTION_RENAME, nullptr, pParent, 0, FALSE), m_Name(name != nullptr ? name : "")
{
}

BOOL CQuestionRename::OnInitDialog()
{
    CQuestionDialog::OnInitDialog();
    SetDlgItemText(IDC_RENAME_NAME, m_Name);
    // Start 0 and end -1 select the whole name, so typing replaces it.
    SendDlgItemMessage(IDC_RENAME_NAME, EM_SETSEL, 0, -1);
    if (CWnd* edit = GetDlgItem(IDC_RENAME_NAME))
        GotoDlgCtrl(edit);
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // default control.
    return FALSE;
}

void CQuestionRename::OnOK()
{
    // Read while the edit control still exists. After Cancel the member keeps the name it was
    // given.
    GetDlgItemText(IDC_RENAME_NAME, m_Name);
    CQuestionDialog::OnOK();
}

// ---- CQuestionChoice ----

CQuestionChoice::CQuestionChoice(UINT nIDTemplate, int firstRadioId, CWnd* pParent)
    : CQuestionDialog(nIDTemplate, nullptr, pParent, IDOK, TRUE), m_nChoice(0), m_nFirstRadio(firstRadioId)
{
    m_bHelpMap = TRUE;
}

void CQuestionChoice::DoDataExchange(CDataExchange* pDX)
{
    CQuestionDialog::DoDataExchange(pDX);
    // Maps the radio group to a zero-based index, or -1 when none is checked; the first radio must
    // begin the group in the template.
    DDX_Radio(pDX, m_nFirstRadio, m_nChoice);
}

void CQuestionChoice::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Stored before the dialog ends, so the choice is in place when DoModal returns. m_nAnswer is
    // not used by these dialogs.
    if (CScanController* controller = CScanController::Get())
        controller->m_RemainingSetting = GetRemainingSetting();
    EndDialog(IDOK);
}

// ---- CQuestionFinish ----

CQuestionFinish::CQuestionFinish(CWnd* pParent) : CQuestionChoice(IDD_QUESTION_FINISH, IDC_FINISH_FIRST, pParent) {}

BOOL CQuestionFinish::OnInitDialog()
{
    SetControlText(this, IDC_FINISH_FIRST, IDS_FINISH_SAME_SETTINGS);
    SetControlText(this, IDC_FINISH_START_OVER, IDS_FINISH_START_OVER);
    // Loaded before the base call, which shows the message and fits the layout to it.
    LoadResString(m_Message, IDS_FINISH_QUESTION);
    CQuestionChoice::OnInitDialog(); // transfers the data: the first choice is selected
    return TRUE;
}

// ---- CQuestionQuickFinish ----

CQuestionQuickFinish::CQuestionQuickFinish(CWnd* pParent)
    : CQuestionChoice(IDD_QUESTION_QUICKFINISH, IDC_QUICKFINISH_FIRST, pParent)
{
}

BOOL CQuestionQuickFinish::OnInitDialog()
{
    SetControlText(this, IDC_QUICKFINISH_FIRST, IDS_FINISH_SAME_SETTINGS);
    CQuestionChoice::OnInitDialog();
    return TRUE;
}

int CQuestionQuickFinish::GetRemainingSetting() const
{
    // The quick page has no setting pages to revisit: its second and third choices are start over and finish.
    constexpr int kSettings[] = {0, 2, 3};
    // The second radio, index 1, gives 2 (start over). An index outside the table, such as -1 for
    // no selection, counts as finish.
    return m_nChoice >= 0 && m_nChoice <= 2 ? kSettings[m_nChoice] : 3;
}

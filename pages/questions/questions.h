// The wizard's own question dialogs, used in place of system message boxes. Each is built on the
// caller's stack and run with DoModal; the answer fields are read afterwards. All share one base that
// shows the caller's message in control 341 and grows the dialog to fit it; the questions that must be
// answered ignore Esc and the close box, so their callers always get one of the buttons' answers.
#pragma once

#include <classlib/classlib.h>

class CQuestionDialog : public CDialog
{
public:
    // message may be null for a question whose text comes from its template or its own string.
    CQuestionDialog(UINT nIDTemplate, const char* message, CWnd* pParent, int fitButtonId, BOOL ignoreCancel);

    BOOL OnInitDialog() override;

protected:
    void OnCancel() override;
    // Ends the dialog with result, recording answer.
    void Answer(int result, int answer);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

public:
    CString m_Message; // at most 512 characters
    int m_nAnswer;     // the button's answer code (see each class)
    int m_nFitButton;  // the button that FitQuestionLayout moves below the message (0: none)
    BOOL m_bIgnoreCancel;
    BOOL m_bHelpMap; // WM_HELP and WM_CONTEXTMENU answer from the template's help-id map

    DECLARE_MESSAGE_MAP()
};

// A message and OK (IDOK).
class CQuestionOK : public CQuestionDialog
{
public:
    CQuestionOK(const char* message, CWnd* pParent = nullptr);
};

// A message with Yes (IDYES) and No (IDNO), level with each other below it.
class CQuestionYesNo : public CQuestionDialog
{
public:
    CQuestionYesNo(const char* message, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnYes();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};

// A message with Yes-to-all (result IDC_YES_TO_ALL, answer 1), Yes (IDYES, 2) and No (IDNO, 3). Without
// Yes-to-all only Yes and No show, Yes in Yes-to-all's place.
class CQuestionYesAll : public CQuestionDialog
{
public:
    enum YesAllAnswer : int
    {
        ANSWER_NONE = 0,
        ANSWER_YES_TO_ALL = 1,
        ANSWER_YES = 2,
        ANSWER_NO = 3,
    };
    CQuestionYesAll(const char* message, BOOL allowYesToAll, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    BOOL m_bAllowYesToAll;

protected:
    afx_msg void OnYesToAll();
    afx_msg void OnYes();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};

// The list of files that a batch would overwrite: button 466 (IDOK, answer 1: rename) and button 467
// (result 0, answer 0: overwrite, offered only when allowSecond). Cancel keeps answer 2.
class CQuestionADF : public CQuestionDialog
{
public:
    CQuestionADF(const CStringArray& files, BOOL allowSecond, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    CStringArray m_Files;
    BOOL m_bAllowSecond;

protected:
    afx_msg void OnFirst();
    afx_msg void OnSecond();
    DECLARE_MESSAGE_MAP()
};

// Asks for a new name, the current one offered; OK makes the typed name the answer.
class CQuestionRename : public CQuestionDialog
{
public:
    explicit CQuestionRename(const char* name, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    const CString& GetName() const { return m_Name; }

    CString m_Name;

protected:
    void OnOK() override;
};

// A question with a group of radio buttons: OK stores the choice's remaining-setting value in the
// controller's m_RemainingSetting.
class CQuestionChoice : public CQuestionDialog
{
public:
    CQuestionChoice(UINT nIDTemplate, int firstRadioId, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    virtual int GetRemainingSetting() const = 0;

    int m_nChoice; // 0 at construction
    int m_nFirstRadio;

protected:
    void OnOK() override;
};

// The controller's m_RemainingSetting: how the wizard goes on after a delivery, as the finish questions set it.
enum RemainingSetting : int
{
    REMAINING_SAME_SETTINGS = 0,
    REMAINING_REVISIT = 1,
    REMAINING_START_OVER = 2,
    REMAINING_FINISH = 3,
};

// How to go on after the images were delivered: scan again with the same settings (0), scan again
// through the setting pages (1), start over (2) or finish (3).
class CQuestionFinish : public CQuestionChoice
{
public:
    explicit CQuestionFinish(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // Everything but finish.
    BOOL IsContinue() const { return m_nChoice >= 0 && m_nChoice <= 2; }
    int GetRemainingSetting() const override { return m_nChoice; }
};

// The quick page's version: scan again with the same settings (0), start over (2) or finish (3).
class CQuestionQuickFinish : public CQuestionChoice
{
public:
    explicit CQuestionQuickFinish(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // Scan again or start over.
    BOOL IsContinue() const { return m_nChoice == 0 || m_nChoice == 1; }
    int GetRemainingSetting() const override;
};

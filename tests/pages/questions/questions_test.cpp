// The question dialogs driven through their real buttons: each button's result and answer, Esc and the
// close box where they are ignored, and the layout under a long message.
#include "dialogdriver.h"
#include "pages/questions/questions.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

using namespace dialogtest;

namespace
{
// The tests that show a dialog construct it, pass it to RunModal and let a step check the controls
// and press a button inside the modal loop. After the dialog has closed, DoModal's result and the
// answer kept in the dialog object are compared. The fixture sets the resource library before each
// test, ahead of any dialog. This long text makes the message grow, so that the layout checks can
// see whether the buttons moved down with it.
const char kLong[] =
    "The file c:\\scans\\holiday\\scan0001.tif already exists. Replacing it loses the image that is in it now. "
    "Do you want to replace it with the new scan, replace this and every other existing file of the batch, "
    "or keep the old file and choose another name?";

class Questions : public testing::Test
{
protected:
    void SetUp() override { UseWizardResources(); }
};

// Every line of the message fits the control's width, in the control's own font.
void ExpectLinesFit(HWND dialog)
{
    HWND message = GetDlgItem(dialog, IDC_QUESTION_TEXT);
    RECT rect = ControlRect(dialog, IDC_QUESTION_TEXT);
    HDC dc = GetDC(message);
    // A fresh device context holds the system font, whose widths would say nothing about this
    // control.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(message, WM_GETFONT, 0, 0)));
    std::string text = ControlText(dialog, IDC_QUESTION_TEXT);
    size_t start = 0;
    int lines = 0;
    // The equal case counts an empty last line: for an empty text the loop runs once and finds one
    // line of width 0.
    while (start <= text.size())
    {
        // Only breaks present in the text itself end a line here. A long line left for the control
        // to wrap is measured whole and fails the width check.
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        SIZE size{};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
        EXPECT_LE(size.cx, rect.right - rect.left) << line;
        lines++;
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    SelectObject(dc, old);
    ReleaseDC(message, dc);
    // The control needs at least 13 pixels of height for each line found, so three lines need 39.
    EXPECT_GE(rect.bottom - rect.top, lines * 13) << "message clipped";
}

// The message control's bottom, and the check that the button starts at least 4 pixels below it.
void ExpectBelowMessage(HWND dialog, int button)
{
    // The message is checked first, because a button below a control that clips its text would
    // prove little.
    ExpectLinesFit(dialog);
    RECT message = ControlRect(dialog, IDC_QUESTION_TEXT);
    RECT rect = ControlRect(dialog, button);
    // Both rectangles are in the dialog's client pixels: with the message ending at 60, the button
    // may start at 64 or lower down.
    EXPECT_GE(rect.top, message.bottom + 4) << "button " << button;
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_LE(rect.bottom, client.bottom) << "button " << button << " clipped";
}

TEST_F(Questions, OkIgnoresEscAndTheCloseBoxAndEndsWithOk)
{
    CQuestionOK dlg("The image was saved.");
    int result = RunModal(dlg, [](HWND hDlg) {
        EXPECT_EQ(ControlText(hDlg, IDC_QUESTION_TEXT), "The image was saved.");
        SaveShot(hDlg, "question_ok");
        Command(hDlg, IDCANCEL);
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        // Anything the two messages above have posted is dispatched before the window is checked.
        Pump();
        EXPECT_TRUE(IsWindow(hDlg));
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(Questions, MessagesAreCutTo512Characters)
{
    std::string huge(700, 'x');
    CQuestionOK dlg(huge.c_str());
    // The constructor already makes the cut, so 700 characters become 512 without the dialog being
    // shown.
    EXPECT_EQ(dlg.m_Message.GetLength(), 512);
}

TEST_F(Questions, YesNoAnswersEachButtonAndKeepsNoLevelWithYesUnderALongMessage)
{
    // Each button ends its dialog, so each gets a new one.
    for (int button : {IDYES, IDNO})
    {
        CQuestionYesNo dlg(kLong);
        int result = RunModal(dlg, [&](HWND hDlg) {
            ExpectBelowMessage(hDlg, IDYES);
            // Equal tops carry the gap below the message, checked for Yes, over to No.
            EXPECT_EQ(ControlRect(hDlg, IDNO).top, ControlRect(hDlg, IDYES).top);
            if (button == IDYES)
                SaveShot(hDlg, "question_yesno_long");
            Command(hDlg, IDCANCEL);
            Click(hDlg, button);
        });
        EXPECT_EQ(result, button);
    }
}

TEST_F(Questions, YesToAllGivesEachButtonsResultAndAnswer)
{
    // The outcome is read in two places: DoModal returns the button's id, while m_nAnswer holds
    // the matching ANSWER_ constant.
    struct Case
    {
        int button;
        int result;
        int answer;
    };
    const Case cases[] = {
        {IDC_YES_TO_ALL, IDC_YES_TO_ALL, CQuestionYesAll::ANSWER_YES_TO_ALL},
        {IDYES, IDYES, CQuestionYesAll::ANSWER_YES},
        {IDNO, IDNO, CQuestionYesAll::ANSWER_NO},
    };
    for (const Case& c : cases)
    {
        CQuestionYesAll dlg("Replace c:\\scans\\scan01.tif?", TRUE);
        int result = RunModal(dlg, [&](HWND hDlg) {
            Command(hDlg, IDCANCEL);
            Click(hDlg, c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.m_nAnswer, c.answer);
    }
}

TEST_F(Questions, YesToAllLevelsAllThreeButtonsBelowALongMessage)
{
    CQuestionYesAll dlg(kLong, TRUE);
    int result = RunModal(dlg, [](HWND hDlg) {
        SaveShot(hDlg, "question_yesall_long");
        ExpectBelowMessage(hDlg, IDYES);
        RECT yes = ControlRect(hDlg, IDYES);
        RECT all = ControlRect(hDlg, IDC_YES_TO_ALL);
        RECT no = ControlRect(hDlg, IDNO);
        EXPECT_EQ(all.top, yes.top);
        EXPECT_EQ(no.top, yes.top);
        // Each button ends before the next begins, which gives the order Yes, Yes to all, No
        // without overlap.
        EXPECT_LT(yes.right, all.left);
        EXPECT_LT(all.right, no.left);
        Click(hDlg, IDYES);
    });
    EXPECT_EQ(result, IDYES);
}

TEST_F(Questions, WithoutYesToAllYesTakesItsPlaceBesideNo)
{
    for (const char* message : {"Deliver the remaining 3 images with the same settings?", kLong})
    {
        CQuestionYesAll dlg(message, FALSE);
        int result = RunModal(dlg, [&](HWND hDlg) {
            // Comparing pointers is enough, since the list holds the address of kLong itself.
            if (message == kLong)
                SaveShot(hDlg, "question_yesno_only_long");
            HWND all = GetDlgItem(hDlg, IDC_YES_TO_ALL);
            EXPECT_FALSE(IsWindowVisible(all));
            EXPECT_FALSE(IsWindowEnabled(all));
            // A hidden control keeps its rectangle, so it marks the place that Yes must take.
            RECT allRect = ControlRect(hDlg, IDC_YES_TO_ALL);
            RECT yes = ControlRect(hDlg, IDYES);
            EXPECT_EQ(yes.left, allRect.left);
            EXPECT_EQ(yes.top, ControlRect(hDlg, IDNO).top);
            ExpectBelowMessage(hDlg, IDYES);
            // The command goes straight to the dialog and passes the disabled button by, so the
            // dialog itself has to refuse it.
            Command(hDlg, IDC_YES_TO_ALL); // a hidden button has no answer
            Pump();
            EXPECT_TRUE(IsWindow(hDlg));
            Click(hDlg, IDNO);
        });
        EXPECT_EQ(result, IDNO);
        EXPECT_EQ(dlg.m_nAnswer, CQuestionYesAll::ANSWER_NO);
    }
}

TEST_F(Questions, FileListOffersRenameReplaceOnlyWhenAllowedAndCancelKeepsTwo)
{
    CStringArray files;
    files.Add("c:\\scans\\scan01.tif");
    files.Add("c:\\scans\\scan02.tif");
    struct Case
    {
        BOOL allowSecond;
        int button;
        int result;
        int answer;
    };
    // Rename ends with IDOK and answer 1. Overwrite ends with 0 rather than its own id, so a
    // result of 0 is an ordinary choice here.
    const Case cases[] = {
        {TRUE, IDC_ADF_RENAME, IDOK, 1},
        {TRUE, IDC_ADF_OVERWRITE, 0, 0},
        {TRUE, IDCANCEL, IDCANCEL, 2},
        {FALSE, IDC_ADF_RENAME, IDOK, 1},
    };
    for (const Case& c : cases)
    {
        CQuestionADF dlg(files, c.allowSecond);
        // Before any button is pressed the answer is already 2, the one expected after Cancel.
        EXPECT_EQ(dlg.m_nAnswer, 2);
        int result = RunModal(dlg, [&](HWND hDlg) {
            HWND list = GetDlgItem(hDlg, IDC_ADF_FILES);
            // A failed assertion leaves only this step, with the dialog still open; RunModal's
            // tick limit then has to close it.
            ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
            char item[MAX_PATH] = {};
            SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(item));
            EXPECT_STREQ(item, "c:\\scans\\scan02.tif");
            // Both sides are reduced to true or false, because a BOOL may hold any nonzero value
            // for true.
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, IDC_ADF_OVERWRITE)) != FALSE, c.allowSecond != FALSE);
            if (c.button == IDC_ADF_RENAME && c.allowSecond)
                SaveShot(hDlg, "question_files");
            if (!c.allowSecond)
            {
                Command(hDlg, IDC_ADF_OVERWRITE); // disabled: no answer
                Pump();
                EXPECT_TRUE(IsWindow(hDlg));
            }
            Click(hDlg, c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.m_nAnswer, c.answer);
    }
}

TEST_F(Questions, RenameOffersTheNameAndAnswersTheTypedOne)
{
    CQuestionRename dlg("scan");
    int result = RunModal(dlg, [](HWND hDlg) {
        EXPECT_EQ(ControlText(hDlg, IDC_RENAME_NAME), "scan");
        // Suites that share the display may hold the activation.
        if (GetForegroundWindow() == hDlg)
        {
            EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, IDC_RENAME_NAME));
        }
        // This replaces the whole offered name, so GetName must return "holiday" alone after OK.
        SetDlgItemTextA(hDlg, IDC_RENAME_NAME, "holiday");
        SaveShot(hDlg, "question_rename");
        Click(hDlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::string(dlg.GetName()), "holiday");

    // A second dialog, cancelled with nothing typed, must still return the name it was given.
    CQuestionRename cancelled("scan");
    EXPECT_EQ(RunModal(cancelled, [](HWND hDlg) { Click(hDlg, IDCANCEL); }), IDCANCEL);
    EXPECT_EQ(std::string(cancelled.GetName()), "scan");
}

TEST_F(Questions, FinishStoresEachChoice)
{
    // The order matters: a radio's index is also the setting expected from the dialog. Index 1,
    // for example, is the revisit choice and must give 1.
    const int radios[] = {IDC_FINISH_FIRST, IDC_FINISH_REVISIT, IDC_FINISH_START_OVER, IDC_FINISH_FINISH};
    for (int choice = 0; choice < 4; choice++)
    {
        // Built anew on each pass, so the first radio is expected to be checked again whatever the
        // previous pass chose.
        CQuestionFinish dlg;
        int result = RunModal(dlg, [&](HWND hDlg) {
            EXPECT_EQ(IsDlgButtonChecked(hDlg, IDC_FINISH_FIRST), BST_CHECKED);
            // The text is read back raw, with the ampersand that marks the access key.
            EXPECT_EQ(ControlText(hDlg, IDC_FINISH_FIRST), "Scan &again with the same settings");
            EXPECT_NE(ControlText(hDlg, IDC_QUESTION_TEXT).find("What would you like to do next?"), std::string::npos);
            if (choice == 0)
                SaveShot(hDlg, "question_finish");
            Command(hDlg, IDCANCEL);
            Click(hDlg, radios[choice]);
            Click(hDlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetRemainingSetting(), choice);
        // Only the last choice, index 3, means that the user does not go on.
        EXPECT_EQ(dlg.IsContinue() != FALSE, choice != 3);
    }
}

TEST_F(Questions, QuickFinishMapsItsThreeChoicesToSameStartOverAndFinish)
{
    const int radios[] = {IDC_QUICKFINISH_FIRST, IDC_QUICKFINISH_START_OVER, IDC_QUICKFINISH_FINISH};
    // The settings use the same numbers as CQuestionFinish. Revisit is not offered here, so 1 is
    // left out: the second radio, index 1, must give 2 and the third must give 3.
    const int settings[] = {0, 2, 3};
    for (int choice = 0; choice < 3; choice++)
    {
        CQuestionQuickFinish dlg;
        int result = RunModal(dlg, [&](HWND hDlg) {
            if (choice == 0)
                SaveShot(hDlg, "question_quickfinish");
            Click(hDlg, radios[choice]);
            Click(hDlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetRemainingSetting(), settings[choice]);
        // Here the finishing choice has index 2, though its setting is 3.
        EXPECT_EQ(dlg.IsContinue() != FALSE, choice != 2);
    }
}
} // namespace

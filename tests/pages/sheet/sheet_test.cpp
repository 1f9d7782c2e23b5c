// The real sheet window: the wizard's buttons, moves along the path and back, the mended table faults,
// closing (refused while a page is busy), messages from outside and the modal loop.
#include "foundation/loadstr.h"
#include "pages/status/statusdlg.h"
#include "paths.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <classlib/classlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The mnemonic letters (lower case) of the texts of a dialog template's controls.
std::string TemplateMnemonics(HINSTANCE module, int templateId)
{
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    const auto* data = found ? static_cast<const WORD*>(::LockResource(::LoadResource(module, found))) : nullptr;
    if (!data || data[1] != 0xFFFF)
        return "?"; // not a DIALOGEX template
    // A name or ordinal field: 0 empty, 0xFFFF and an ordinal, or a text.
    auto skipField = [](const WORD* p) {
        if (*p == 0xFFFF)
            return p + 2;
        while (*p)
            ++p;
        return p + 1;
    };
    auto mnemonicsOf = [](const WORD* text, std::string& letters) {
        for (; *text; ++text)
            if (text[0] == '&' && text[1] && text[1] != '&')
                letters += static_cast<char>(std::tolower(text[1]));
            else if (text[0] == '&')
                ++text;
    };
    const DWORD style = *reinterpret_cast<const DWORD*>(data + 6);
    const int count = data[8];
    const WORD* p = data + 13;
    p = skipField(skipField(skipField(p))); // menu, class, caption
    if (style & DS_SETFONT)
        p = skipField(p + 3);
    std::string letters;
    for (int i = 0; i < count; ++i)
    {
        p = reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~UINT_PTR(3));
        p += 12; // help id, extended style, style, position, size, id
        p = skipField(p);
        if (*p != 0xFFFF)
            mnemonicsOf(p, letters);
        p = skipField(p);
        p += 1 + (*p + 1) / 2;
    }
    return letters;
}

std::string ButtonMnemonic(HWND sheet, int id)
{
    char text[64] = {};
    ::GetWindowTextA(::GetDlgItem(sheet, id), text, sizeof text);
    const char* mark = std::strchr(text, '&');
    return mark && mark[1] ? std::string(1, static_cast<char>(std::tolower(mark[1]))) : std::string();
}

class SheetTest : public WizardTest
{
protected:
    void SetUp() override { Open(); }

    // Sets the controller (and the sheet's cycle flag) up for a run of the path table.
    void Choose(const RunChoices& c)
    {
        m_controller.m_WizardMode = c.wizardMode;
        m_controller.m_UIState = c.uiState;
        m_controller.m_bStandalone = c.standalone;
        m_controller.m_ScanProcess = c.scanProcess;
        m_controller.SetOutputColor(c.outputColor);
        m_controller.m_ImageType = c.imageType;
        m_controller.m_ScanImageType = c.scanImageType;
        // In a cycle the final page derives the output resolution again; without a scanner only the
        // custom resolution is there to take.
        m_controller.m_ResolutionPreference = 1;
    }

    BOOL ButtonShown(int id)
    {
        HWND button = ::GetDlgItem(m_sheet->m_hWnd, id);
        return button && ::IsWindowVisible(button) && ::IsWindowEnabled(button);
    }
};

// Alt with the letter of Back, Next or Help presses that button on every page that shows the three: no
// control of such a page takes the letter.
TEST_F(SheetTest, PageLettersLeaveTheSheetButtonsTheirs)
{
    const std::string buttons = ButtonMnemonic(m_sheet->m_hWnd, IDC_WIZ_BACK) +
                                ButtonMnemonic(m_sheet->m_hWnd, IDC_WIZ_NEXT) +
                                ButtonMnemonic(m_sheet->m_hWnd, IDC_WIZ_HELP);
    ASSERT_EQ(buttons.size(), 3u) << buttons;
    const int templates[] = {IDD_PAGE_QUICK,  IDD_PAGE_IMGTYPE, IDD_PAGE_INDEXED, IDD_PAGE_CROP,  IDD_PAGE_CALIBRATION,
                             IDD_PAGE_PRINT,  IDD_PAGE_RESAMPLE, IDD_PAGE_BKGND,  IDD_PAGE_MOIRE, IDD_PAGE_DUST,
                             IDD_PAGE_NOISE,  IDD_PAGE_BRIGHT,  IDD_PAGE_REDEYE,  IDD_PAGE_RAW,   IDD_PAGE_FILESAVE};
    for (int id : templates)
    {
        const std::string letters = TemplateMnemonics(AfxGetResourceHandle(), id);
        EXPECT_NE(letters, "?") << id;
        EXPECT_EQ(letters.find_first_of(buttons), std::string::npos) << "template " << id << " uses " << letters;
    }
}

TEST_F(SheetTest, StartsOnTheWelcomePageWithItsButtons)
{
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(m_sheet->GetPageCount(), 1);
    EXPECT_EQ(History(), std::vector<int>{PAGE_WELCOME});
    EXPECT_EQ(m_sheet->m_nButtonMask, 196);
    EXPECT_FALSE(ButtonShown(IDC_WIZ_BACK));
    EXPECT_TRUE(ButtonShown(IDC_WIZ_NEXT));
    EXPECT_TRUE(ButtonShown(IDC_WIZ_CLOSE));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_sheet->m_hWnd, IDC_WIZ_FINISH)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_sheet->m_hWnd, IDCANCEL)));
    for (int i = 0; i < PAGE_COUNT; ++i)
        EXPECT_NE(m_sheet->GetPage(i), nullptr) << i;
    EXPECT_EQ(m_sheet->GetPage(18), nullptr);
    EXPECT_EQ(m_sheet->GetPage(-1), nullptr);
    EXPECT_TRUE(m_sheet->IsEffectPage(m_sheet->GetPage(PAGE_MOIRE)));
    EXPECT_FALSE(m_sheet->IsEffectPage(m_sheet->GetPage(PAGE_RESAMPLE)));
    Shot("welcome.bmp");
}

// The table of paths walked with Next in the real sheet, then retraced with Back to the welcome page.
TEST_F(SheetTest, PathsWalkedAndRetraced)
{
    for (const PathCase& c : WizardPaths())
    {
        if (c.rulesOnly)
            continue;
        Close();
        Choose(c.choices);
        Open();
        m_sheet->m_bInCycle = c.choices.inCycle;
        std::vector<int> walked{ActivePageIndex()};
        for (size_t i = 1; i < c.path.size(); ++i)
        {
            Next();
            walked.push_back(ActivePageIndex());
        }
        EXPECT_EQ(walked, c.path) << c.name;
        const bool endsOnThePath = std::count(c.path.begin(), c.path.end(), c.path.back()) > 1;
        if (endsOnThePath)
            continue;
        EXPECT_EQ(History(), c.path) << c.name;
        EXPECT_EQ(m_sheet->m_nButtonMask, 225) << c.name;
        for (size_t i = c.path.size() - 1; i > 0; --i)
        {
            Press(PSBTN_BACK);
            EXPECT_EQ(ActivePageIndex(), c.path[i - 1]) << c.name << " back to " << c.path[i - 1];
        }
        EXPECT_EQ(m_sheet->m_nButtonMask, 196) << c.name;
    }
}

TEST_F(SheetTest, NextAfterBackCutsThePathBack)
{
    Next();
    Shot("crop.bmp");
    for (int i = 0; i < 3; ++i)
        Next(); // 0 4 2 5 8
    Press(PSBTN_BACK);
    Shot("resample.bmp");
    Press(PSBTN_BACK); // on 2
    EXPECT_EQ(ActivePageIndex(), PAGE_IMGTYPE);
    m_controller.m_OutputColor = 2; // the indexed page comes in now
    Next();
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_INDEXED);
    EXPECT_EQ(History(), (std::vector<int>{0, 4, 2, 5, 3}));
    EXPECT_EQ(m_sheet->GetPageCount(), 5);
}

TEST_F(SheetTest, NextToAPageOnThePathStepsBackToIt)
{
    // The final page with "start over" goes to the welcome page, which is always on the path.
    m_controller.m_UIState = 1;
    for (int i = 0; i < 8; ++i)
        Next();
    ASSERT_EQ(ActivePageIndex(), PAGE_SCANPROGRESS);
    m_controller.m_RemainingSetting = 2;
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(m_sheet->m_nCurrentIndex, PAGE_WELCOME);
    // The path behind is cut at the next forward move.
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_IMGTYPE);
    EXPECT_EQ(History(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_sheet->GetPageCount(), 2);
    // Round again, to the welcome page once more.
    for (int i = 0; i < 7; ++i)
        Next();
    ASSERT_EQ(ActivePageIndex(), PAGE_SCANPROGRESS);
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    // A cancelled status dialog stops it.
    Next();
    CStatusDialog* status = m_controller.OpenStatusDialog("");
    ASSERT_NE(status, nullptr);
    status->SendMessage(WM_COMMAND, IDCANCEL);
    m_sheet->GoForward();
    PumpMessages();
    EXPECT_EQ(ActivePageIndex(), PAGE_IMGTYPE);
    m_controller.CloseStatusDialog();
}

// Listens to the property sheet's notifications to one page window: counts its activations and, when
// asked, refuses to let the page be left.
class PageListener
{
public:
    explicit PageListener(HWND page) : m_page(page)
    {
        s_self = this;
        m_original = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PageListener::Proc)));
    }
    ~PageListener()
    {
        if (::IsWindow(m_page))
            ::SetWindowLongPtrA(m_page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
        s_self = nullptr;
    }
    int activations = 0;
    BOOL refuseToLeave = FALSE;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        PageListener* self = s_self;
        if (message == WM_NOTIFY)
        {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == static_cast<UINT>(PSN_SETACTIVE))
                ++self->activations;
            if (header->code == static_cast<UINT>(PSN_KILLACTIVE) && self->refuseToLeave)
                return TRUE;
        }
        return ::CallWindowProcA(self->m_original, window, message, wParam, lParam);
    }
    static inline PageListener* s_self = nullptr;
    HWND m_page;
    WNDPROC m_original;
};

TEST_F(SheetTest, APageThatRefusesToBeLeftKeepsThePath)
{
    WalkTo(PAGE_CALIBRATION);
    PageListener listener(m_sheet->GetPage(PAGE_CALIBRATION)->m_hWnd);
    listener.refuseToLeave = TRUE;
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_CALIBRATION);
    EXPECT_EQ(History(), (std::vector<int>{0, 4, 2, 5}));
    EXPECT_EQ(m_sheet->m_nButtonMask, 197);
    Press(PSBTN_BACK);
    EXPECT_EQ(ActivePageIndex(), PAGE_CALIBRATION);
    listener.refuseToLeave = FALSE;
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_RESAMPLE);
}

TEST_F(SheetTest, SteppingBackShowsOnlyThePageLandedOn)
{
    // The final page's "start over" goes back to the welcome page without showing the pages between.
    WalkTo(PAGE_SCANPROGRESS);
    PageListener imageType(m_sheet->GetPage(PAGE_IMGTYPE)->m_hWnd);
    m_controller.m_RemainingSetting = 2;
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    EXPECT_EQ(imageType.activations, 0);
    // The same settings again: from the final page back to the crop page.
    m_controller.m_RemainingSetting = 0;
    WalkTo(PAGE_SCANPROGRESS);
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_CROP);
    EXPECT_EQ(History(), (std::vector<int>{0, 4, 2, 5, 8, 13, 14, 11, 15, 17}));
    Press(PSBTN_BACK);
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
}

// No rule leads to the colour management page; its Next goes back to the page before it.
TEST_F(SheetTest, ColourManagementPageReturnsToThePreviousPage)
{
    WalkTo(PAGE_CALIBRATION);
    m_sheet->AddPage(m_sheet->GetPage(PAGE_COLORMAN));
    m_sheet->m_History.AddTail(PAGE_COLORMAN);
    m_sheet->m_nCurrentIndex = PAGE_COLORMAN;
    m_sheet->SetButtonsForPage(PAGE_COLORMAN);
    m_sheet->ShowCurrentPage();
    PumpMessages();
    ExpectConsistent("on the colour management page");
    EXPECT_EQ(m_sheet->m_nButtonMask, 201);
    char caption[64] = {};
    ::GetDlgItemTextA(m_sheet->m_hWnd, IDC_WIZ_NEXT, caption, sizeof caption);
    EXPECT_STREQ(caption, LoadStringTemp(IDS_WIZ_NEXT_RETURN));
    Shot("colorman.bmp");
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_CALIBRATION);
    EXPECT_EQ(History(), (std::vector<int>{0, 4, 2, 5, 6}));
    // The next forward move cuts the page off the path.
    Next();
    EXPECT_EQ(History(), (std::vector<int>{0, 4, 2, 5, 8}));
}

TEST_F(SheetTest, APageThatFollowsItselfIsActivatedAgain)
{
    m_controller.m_WizardMode = 0;
    Next();
    ASSERT_EQ(ActivePageIndex(), PAGE_QUICK);
    PageListener quick(m_sheet->GetPage(PAGE_QUICK)->m_hWnd);
    m_controller.m_bSameSettingsNext = 1;
    Next();
    EXPECT_EQ(ActivePageIndex(), PAGE_QUICK);
    EXPECT_EQ(quick.activations, 1);
    EXPECT_EQ(History(), (std::vector<int>{0, 1}));
}

TEST_F(SheetTest, EffectCellsOfOtherPagesAreLeftAlone)
{
    m_controller.m_ImageType = 7;
    const ImageTypeFeature before = *CScanSheet::GetCurrentFeatureRow();
    CScanPropertyPage* resample = m_sheet->GetPage(PAGE_RESAMPLE);
    m_sheet->SetEffectOn(resample, 1);
    m_sheet->ToggleEffectOn(resample);
    CScanSheet::SetEffectOnByIndex(PAGE_SCANPROGRESS, 1);
    CScanSheet::SetEffectOnByIndex(-1, 1);
    EXPECT_EQ(0, std::memcmp(&before, CScanSheet::GetCurrentFeatureRow(), sizeof(before)));
    EXPECT_EQ(m_sheet->IsEffectOn(resample), 0);
    // An effect page switches its own cell, in the current image type's row only.
    m_sheet->SetEffectOn(m_sheet->GetPage(PAGE_DUST), 1);
    EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_DUST), 1);
    EXPECT_EQ(CScanSheet::GetFeatureRow(7)->effects[FX_DUST].on, 1);
    EXPECT_EQ(CScanSheet::GetFeatureRow(8)->effects[FX_DUST].on, 0);
    EXPECT_EQ(m_sheet->GetPage(PAGE_DUST)->IsEffectOn(), 1);
    // Outside the table nothing is read.
    m_controller.m_ImageType = 19;
    EXPECT_EQ(CScanSheet::GetCurrentFeatureRow(), nullptr);
    EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_DUST), 0);
    CScanSheet::SetEffectOnByIndex(PAGE_DUST, 1);
    EXPECT_FALSE(CScanSheet::IsScanProcessAllowed(19, 6));
    EXPECT_FALSE(CScanSheet::IsScanProcessAllowed(7, 11));
    EXPECT_STREQ(CScanSheet::GetDefaultExtension(40), "");
    // Printing is for the standalone application only.
    EXPECT_TRUE(CScanSheet::IsScanProcessAllowed(7, 0));
    m_controller.m_bStandalone = 0;
    EXPECT_FALSE(CScanSheet::IsScanProcessAllowed(7, 0));
}

TEST_F(SheetTest, BusyPageRefusesNextAndClose)
{
    CScanPropertyPage* welcome = m_sheet->GetPage(PAGE_WELCOME);
    welcome->SetBusy(TRUE);
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
    m_sheet->SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_TRUE(::IsWindow(m_sheet->m_hWnd));
    EXPECT_TRUE(m_sheet->IsWindowVisible());
    // The own button is refused without a question.
    m_sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_CLOSE, BN_CLICKED), 0);
    PumpMessages();
    EXPECT_TRUE(::IsWindow(m_sheet->m_hWnd));
    welcome->SetBusy(FALSE);
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_CROP);
    EXPECT_EQ(welcome->m_nBusy, 0);
}

// Answers the next question dialog (a window with the question's message control) with a button.
struct QuestionAnswer
{
    static inline int button = 0;
    static inline int asked = 0;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        constexpr int kMessageControl = 341;
        if (!::IsWindowVisible(window) || !::GetDlgItem(window, kMessageControl))
            return TRUE;
        ++asked;
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        if (!::EnumThreadWindows(::GetCurrentThreadId(), Find, 0))
            ::KillTimer(nullptr, id);
    }
    static void Arm(int answer)
    {
        button = answer;
        asked = 0;
        ::SetTimer(nullptr, 0, 50, Tick);
    }
};

TEST_F(SheetTest, CloseQuestionNoKeepsTheWizardYesClosesIt)
{
    QuestionAnswer::Arm(IDNO);
    m_sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_CLOSE, BN_CLICKED), 0);
    PumpMessages();
    EXPECT_EQ(QuestionAnswer::asked, 1);
    EXPECT_TRUE(::IsWindow(m_sheet->m_hWnd));
    QuestionAnswer::Arm(IDYES);
    m_sheet->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();
    EXPECT_EQ(QuestionAnswer::asked, 1);
    EXPECT_FALSE(::IsWindow(m_sheet->m_hWnd));
}

TEST_F(SheetTest, EnterInABoxDoesNotEndTheWizard)
{
    m_sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    PumpMessages();
    ASSERT_TRUE(::IsWindow(m_sheet->m_hWnd));
    EXPECT_EQ(ActivePageIndex(), PAGE_WELCOME);
}

TEST_F(SheetTest, CreateStatusTakesOnlyReadableText)
{
    // Null, an unreadable pointer and a long text all arrive safely; a status text is cut to 256.
    m_sheet->SendMessage(g_msgCreateStatus, 0, 0);
    m_sheet->SendMessage(g_msgCreateStatus, 0, static_cast<LPARAM>(0x10));
    CString longText(static_cast<char>('x'), 5000);
    EXPECT_EQ(m_sheet->SendMessage(g_msgCreateStatus, 0, reinterpret_cast<LPARAM>(&longText)), 0);
    EXPECT_EQ(m_sheet->SendMessage(g_msgDestroyStatus, 0, 0), 0);
    EXPECT_TRUE(::IsWindow(m_sheet->m_hWnd));
}

TEST_F(SheetTest, HostedCloseEndsTheModalLoop)
{
    m_controller.m_bStandalone = 0;
    m_sheet->PostMessage(WM_CLOSE);
    const int result = m_sheet->RunModalLoop(MLF_NOIDLEMSG | MLF_SHOWONIDLE);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(::IsWindow(m_sheet->m_hWnd));
}

TEST_F(SheetTest, SheetDeletedInsideTheLoopRunsOnToTheQuitMessage)
{
    // A standalone host shuts the wizard down from inside the loop; only the quit message ends it.
    m_controller.m_bStandalone = 1;
    CScanSheet* sheet = m_sheet;
    m_sheet->PostMessage(WM_CLOSE);
    struct Shutdown
    {
        static void CALLBACK Run(HWND, UINT, UINT_PTR id, DWORD)
        {
            ::KillTimer(nullptr, id);
            CScanSheet* doomed = CScanController::Get()->m_pSheet;
            CScanController::Get()->m_pSheet = nullptr;
            delete doomed;
            ::PostQuitMessage(3);
        }
    };
    ::SetTimer(nullptr, 0, 50, Shutdown::Run);
    EXPECT_EQ(sheet->RunModalLoop(MLF_NOIDLEMSG), -1);
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    m_sheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0); // for TearDown
}
} // namespace

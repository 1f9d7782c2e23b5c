// A seeded random walk through the wizard in the reference host: Next, Back, Cancel and the questions they
// bring, drags on the preview, slider moves, check boxes and lists, scanning again at the end and closing
// the sheet, hosted (with an owner window) and standalone, with scanner and host faults thrown in. After
// each run: no crash, hang or assertion report, no host object alive, no file replaced unasked and the
// owner window enabled again.
//
// QVX_WALK_SEED chooses the walk (printed at the start and in every failure), QVX_WALK_STEPS how many moves
// it makes in all, and QVX_WALK_FIRST_RUN the run it starts with, so that a failing run is replayed alone.
// With QVX_WALK_KEEP_GOING=1 the walk goes on after a failing run, to find more in one long walk.
#include "foundation/controls/slider.h"
#include "resources/resource.h"
#include "support/hosttest.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace qvxtest
{
namespace
{
constexpr unsigned kDefaultSeed = 20261230;
// About a minute in the 64-bit build; the emulated 32-bit build takes several times as long.
constexpr int kDefaultSteps = sizeof(void*) == 8 ? 100 : 40;
// Moves of one run, at most; a run also ends when the wizard closes.
constexpr int kLongestRun = 30;
// A run that takes longer has hung somewhere.
constexpr ULONGLONG kRunMilliseconds = 300000;
// A wizard that is busy for longer without a dialog to show for it has hung.
constexpr DWORD kSettleMilliseconds = 120000;
// Preview views and the panes of the before-and-after frame: the frame's pane ids.
constexpr int kFirstPaneId = 0xE900;
constexpr int kLastPaneId = 0xE9FF;
constexpr char kOldBytes[] = "a file that was here before the run ";

enum class Fault
{
    None,
    SourceOpen,        // the scanner cannot be opened
    TransferFails,     // a memory transfer fails part-way
    TransferCancelled, // the scanner cancels a transfer part-way
    PaperJam,          // a feeder page jams half-way
    EmptyFeeder,       // the feeder holds no page
    ImageCreation,     // the host cannot make an image
    FileWrite,         // the host's filter cannot write a file
    Print,             // the host's print fails
};

const char* FaultName(Fault fault)
{
    switch (fault)
    {
    case Fault::None:
        return "none";
    case Fault::SourceOpen:
        return "source-open";
    case Fault::TransferFails:
        return "transfer-fails";
    case Fault::TransferCancelled:
        return "transfer-cancelled";
    case Fault::PaperJam:
        return "paper-jam";
    case Fault::EmptyFeeder:
        return "empty-feeder";
    case Fault::ImageCreation:
        return "image-creation";
    case Fault::FileWrite:
        return "file-write";
    case Fault::Print:
        return "print";
    }
    return "?";
}

// What one run does besides its moves.
struct RunPlan
{
    bool hosted = false;
    Fault fault = Fault::None;
    int faultAt = 0; // which call or strip fails, or the page that jams
    bool feeder = false;
    int feederPages = 0;
    std::vector<std::string> oldFiles; // placed in the output folder before the run
    int moves = 0;
};

std::string Describe(const RunPlan& plan)
{
    std::ostringstream text;
    text << (plan.hosted ? "hosted" : "standalone") << ", fault " << FaultName(plan.fault);
    if (plan.fault != Fault::None)
        text << " at " << plan.faultAt;
    if (plan.feeder)
        text << ", feeder of " << plan.feederPages;
    text << ", " << plan.moves << " moves, files before:";
    for (const std::string& name : plan.oldFiles)
        text << " " << name;
    return text.str();
}

unsigned EnvironmentNumber(const char* name, unsigned byDefault)
{
    char text[32] = {};
    if (!GetEnvironmentVariableA(name, text, sizeof text) || !text[0])
        return byDefault;
    return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files directly in a folder and their bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files[found.cFileName] = ReadFile(folder + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

LONG ButtonType(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
}

bool Usable(HWND window)
{
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

// The usable descendants of a window that `wanted` accepts.
std::vector<HWND> UsableChildren(HWND parent, const std::function<bool(HWND)>& wanted)
{
    std::vector<HWND> found;
    for (HWND child : DescendantsOf(parent))
    {
        if (Usable(child) && wanted(child))
            found.push_back(child);
    }
    return found;
}

bool IsPushButton(HWND window)
{
    const LONG type = ButtonType(window);
    return ClassOf(window) == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsToggle(HWND window)
{
    const LONG type = ButtonType(window);
    return ClassOf(window) == "Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                                           type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE);
}

class WalkTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings(ScannerSettings(RunPlan{}));
        SetUpScannerWithoutDialog();
        // The standalone application names its files "scan" in the output folder.
        WriteBytes(Isolated().configDir + "ScanMgr.ini",
                   "[Main Settings]\r\nExplorePathSaving=" + OutputFolder() + "\r\nFileDefault=scan\r\n");
        char text[64] = {};
        GetPrivateProfileStringA("Protocols", "CurrSetting", "", text, sizeof text, ScannerConfig().c_str());
        m_setting = text;
        GetPrivateProfileStringA(m_setting.c_str(), "BedWidth", "8.5", text, sizeof text, ScannerConfig().c_str());
        m_bedWidth = text;
        GetPrivateProfileStringA(m_setting.c_str(), "BedHeight", "11.7", text, sizeof text, ScannerConfig().c_str());
        m_bedHeight = text;
    }

    // The failures reported so far in this test.
    static int Failures()
    {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    static std::string ScannerConfig() { return Isolated().configDir + "scancfg.cfg"; }
    std::string HostedPath() const { return OutputFolder() + "walk.zpm"; }

    static std::string ScannerSettings(const RunPlan& plan)
    {
        std::string text = "[Scanner]\r\nOpticalResolution=150\r\nResolution=150\r\nPixelType=2\r\n";
        if (plan.feeder)
            text += "FeederPages=" + std::to_string(plan.feederPages) + "\r\n";
        if (plan.fault == Fault::PaperJam)
            text += "JamPage=" + std::to_string(plan.faultAt) + "\r\n";
        const std::string at = std::to_string(plan.faultAt);
        switch (plan.fault)
        {
        case Fault::SourceOpen:
            text += "[Fault]\r\nCall=DG_CONTROL/DAT_IDENTITY/MSG_OPENDS\r\nCondition=TWCC_OPERATIONERROR\r\n";
            break;
        case Fault::TransferFails:
            text += "[Fault]\r\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\r\nCondition=TWCC_OPERATIONERROR\r\nSkip=" + at +
                    "\r\nTimes=1\r\n";
            break;
        case Fault::TransferCancelled:
            text += "[Fault]\r\nCall=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET\r\nNonsense=Cancel\r\nSkip=" + at +
                    "\r\nTimes=1\r\n";
            break;
        default:
            break;
        }
        return text;
    }

    RunPlan PlanRun(std::mt19937& random, int movesLeft)
    {
        RunPlan plan;
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
        plan.hosted = chance(50);
        plan.feeder = chance(20);
        plan.feederPages = between(1, 3);
        if (chance(55))
        {
            constexpr Fault kFaults[] = {Fault::SourceOpen, Fault::TransferFails, Fault::TransferCancelled,
                                         Fault::PaperJam,   Fault::EmptyFeeder,   Fault::ImageCreation,
                                         Fault::FileWrite,  Fault::Print};
            plan.fault = kFaults[random() % std::size(kFaults)];
        }
        switch (plan.fault)
        {
        case Fault::TransferFails:
        case Fault::TransferCancelled:
            plan.faultAt = between(0, 12);
            break;
        case Fault::PaperJam:
            plan.feeder = true;
            plan.feederPages = between(1, 3);
            plan.faultAt = between(1, plan.feederPages);
            break;
        case Fault::EmptyFeeder:
            plan.feeder = true;
            plan.feederPages = 0;
            break;
        case Fault::ImageCreation:
            plan.faultAt = between(1, 120);
            break;
        case Fault::FileWrite:
        case Fault::Print:
            plan.faultAt = between(1, 2);
            break;
        default:
            break;
        }
        const std::vector<std::string> candidates =
            plan.hosted ? std::vector<std::string>{"walk.zpm", "keep.zpm"}
                        : std::vector<std::string>{"scan.zpm", "scan00.zpm", "scan01.zpm", "keep.zpm"};
        for (const std::string& name : candidates)
        {
            if (chance(50))
                plan.oldFiles.push_back(name);
        }
        plan.moves = std::min(movesLeft, between(4, kLongestRun));
        return plan;
    }

    // The scanner's settings, the configuration's paper source and the files of the output folder.
    void Prepare(const RunPlan& plan, int run)
    {
        SetScannerSettings(ScannerSettings(plan));
        const std::string path = ScannerConfig();
        WritePrivateProfileStringA(m_setting.c_str(), "ADFState", plan.feeder ? "1" : "0", path.c_str());
        WritePrivateProfileStringA(m_setting.c_str(), "BedWidth", plan.feeder ? "8.5" : m_bedWidth.c_str(),
                                   path.c_str());
        WritePrivateProfileStringA(m_setting.c_str(), "BedHeight", plan.feeder ? "14" : m_bedHeight.c_str(),
                                   path.c_str());
        for (const auto& [name, bytes] : FilesIn(OutputFolder()))
            DeleteFileA((OutputFolder() + name).c_str());
        for (const std::string& name : plan.oldFiles)
            WriteBytes(OutputFolder() + name, kOldBytes + name + " " + std::to_string(run));
    }

    std::vector<std::string> HostArguments(const RunPlan& plan)
    {
        std::vector<std::string> arguments;
        if (plan.hosted)
            arguments = {"--hosted", HostedPath()};
        const std::string at = std::to_string(plan.faultAt);
        if (plan.fault == Fault::ImageCreation)
            arguments.insert(arguments.end(), {"--fail", "image:" + at});
        if (plan.fault == Fault::FileWrite)
            arguments.insert(arguments.end(), {"--fail", "write:" + at});
        if (plan.fault == Fault::Print)
            arguments.insert(arguments.end(), {"--fail", "print:" + at});
        return arguments;
    }

    // Waits until the wizard waits for the user: a dialog shows, or the host has been idle for a while.
    // False when it stays busy for too long.
    bool Settle()
    {
        // Presses are posted: give the host a moment to take the last one before it counts as idle.
        Sleep(250);
        const ULONGLONG start = GetTickCount64();
        int quiet = 0;
        while (GetTickCount64() - start < kSettleMilliseconds)
        {
            if (!Host().Running() || TakeDialog())
                return true;
            if (Host().WaitUntilIdle(300))
            {
                if (++quiet >= 3)
                    return true;
            }
            else
            {
                quiet = 0;
            }
            Sleep(100);
        }
        return false;
    }

    // Whether the host's window still answers messages.
    bool Responsive()
    {
        HWND window = HostWindow();
        DWORD_PTR result = 0;
        return !window || SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 20000, &result) != 0;
    }

    // Each move on the test's output, to see what a run did.
    static void Trace(const std::string& move)
    {
        std::printf("walk:   %s\n", move.c_str());
        std::fflush(stdout);
    }

    // Answers the frontmost dialog as a user might.
    void Answer(HWND dialog, std::mt19937& random, int run) { m_answer = AnswerWith(dialog, random, run); }

    std::string AnswerWith(HWND dialog, std::mt19937& random, int run)
    {
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        // Presses a button and says which.
        auto press = [&](HWND button) -> std::string {
            const std::string text = button ? WindowText(button) : "";
            return button && Press(button) ? text : text + " (refused)";
        };
        auto pressId = [&](int id) { return press(VisibleChild(dialog, id)); };
        if (ChildWithText(dialog, Resource(IDS_ASK_CLOSE_WIZARD)))
            return pressId(chance(70) ? IDYES : IDNO);
        if (VisibleChild(dialog, IDC_FINISH_FINISH))
        {
            std::vector<int> choices;
            for (int id : {IDC_FINISH_FIRST, IDC_FINISH_REVISIT, IDC_FINISH_START_OVER, IDC_FINISH_FINISH})
            {
                if (HWND choice = VisibleChild(dialog, id); choice && IsWindowEnabled(choice))
                    choices.push_back(id);
            }
            // A dialog that is coming up or going away may offer no choice for a moment.
            if (choices.empty())
                return "nothing to choose yet";
            const std::string choice = pressId(choices[random() % choices.size()]);
            return choice + " + " + pressId(chance(90) ? IDOK : IDCANCEL);
        }
        if (VisibleChild(dialog, IDC_ADF_FILES))
        {
            const int answers[] = {IDC_ADF_RENAME, IDC_ADF_OVERWRITE, IDCANCEL};
            const int answer = answers[random() % std::size(answers)];
            m_replacingAllowed = m_replacingAllowed || answer != IDCANCEL;
            return pressId(answer);
        }
        if (VisibleChild(dialog, IDC_RENAME_NAME))
        {
            const std::string name = "earlier" + std::to_string(run);
            if (chance(75) && TypeText(dialog, IDC_RENAME_NAME, name))
                return name + " + " + pressId(IDOK);
            return pressId(IDCANCEL);
        }
        const std::string overwrite = Resource(IDS_ASK_OVERWRITE);
        if (ChildWithText(dialog, overwrite.substr(0, overwrite.find('%'))))
        {
            std::vector<HWND> buttons = UsableChildren(dialog, IsPushButton);
            HWND button = buttons.empty() ? nullptr : buttons[random() % buttons.size()];
            const int id = button ? GetDlgCtrlID(button) : 0;
            m_replacingAllowed = m_replacingAllowed || (button && id != IDNO && id != IDCANCEL);
            return press(button);
        }
        if (VisibleChild(dialog, IDC_FILE_NAME) && VisibleChild(dialog, IDC_FILE_TYPE))
        {
            // Another name for a file that exists: a new one, or none.
            const std::string name = "other" + std::to_string(run) + "-" + std::to_string(++m_otherNames) + ".zpm";
            if (chance(60) && TypeText(dialog, IDC_FILE_NAME, name))
                return name + " + " + pressId(IDOK);
            return pressId(IDCANCEL);
        }
        if (WindowText(dialog) == kScannerCaption)
            return pressId(chance(80) ? kScannerScanButton : IDCANCEL);
        // Other questions: perhaps another of their choices first, then one of their buttons.
        std::string choice;
        if (std::vector<HWND> toggles = UsableChildren(dialog, IsToggle); !toggles.empty() && chance(50))
            choice = press(toggles[random() % toggles.size()]) + " + ";
        std::vector<HWND> buttons = UsableChildren(dialog, IsPushButton);
        if (buttons.empty())
        {
            PostMessageA(dialog, WM_CLOSE, 0, 0);
            return "closing it";
        }
        return choice + press(buttons[random() % buttons.size()]);
    }

    // A press, moves in steps and a release between two random points of a window's client area.
    static void DragAcross(HWND sheet, HWND window, std::mt19937& random, bool horizontal)
    {
        RECT client{};
        GetClientRect(window, &client);
        if (client.right < 4 || client.bottom < 4)
            return;
        auto point = [&] {
            return POINT{1 + static_cast<int>(random() % (client.right - 2)),
                         horizontal ? client.bottom / 2 : 1 + static_cast<int>(random() % (client.bottom - 2))};
        };
        const POINT from = point();
        const POINT to = point();
        SetForegroundWindow(sheet);
        Sleep(100);
        MoveMouse(window, from);
        MoveMouse(window, from, MOUSEEVENTF_LEFTDOWN);
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i)
            MoveMouse(window, POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        MoveMouse(window, to, MOUSEEVENTF_LEFTUP);
        // The mouse rests where it covers no window of the wizard.
        SetCursorPos(0, 0);
    }

    // The frame that holds a preview view of the page.
    static HWND PreviewFrame(HWND page)
    {
        for (HWND child : DescendantsOf(page))
        {
            if (HWND view = GetDlgItem(child, kFirstPaneId); view && IsWindowVisible(view))
                return child;
        }
        return nullptr;
    }

    enum class Move
    {
        Next,
        Back,
        Close,
        DragView,
        Slider,
        Toggle,
        Choose,
        Tree,
        Preview,
        Axis,
    };

    // One move on the sheet; false when the chosen move has nothing to act on here.
    bool MakeMove(HWND sheet, HWND page, Move move, std::mt19937& random, std::string& done)
    {
        switch (move)
        {
        case Move::Next:
            done = "Next";
            return PressId(sheet, kNextButton);
        case Move::Back:
            done = "Back";
            return PressId(sheet, kBackButton);
        case Move::Close:
            done = "Close";
            return PressId(sheet, kCloseButton);
        case Move::DragView: {
            std::vector<HWND> views = UsableChildren(sheet, [](HWND window) {
                const int id = GetDlgCtrlID(window);
                return id >= kFirstPaneId && id <= kLastPaneId && ClassOf(window) != "ScrollBar";
            });
            if (views.empty())
                return false;
            done = "drag on a view";
            DragAcross(sheet, views[random() % views.size()], random, false);
            return true;
        }
        case Move::Slider: {
            std::vector<HWND> sliders =
                UsableChildren(sheet, [](HWND window) { return ClassOf(window) == kSliderClassName; });
            if (sliders.empty())
                return false;
            HWND slider = sliders[random() % sliders.size()];
            done = "slider " + std::to_string(GetDlgCtrlID(slider));
            DragAcross(sheet, slider, random, true);
            return true;
        }
        case Move::Toggle: {
            std::vector<HWND> toggles = UsableChildren(page, IsToggle);
            if (toggles.empty())
                return false;
            HWND toggle = toggles[random() % toggles.size()];
            done = "toggle " + std::to_string(GetDlgCtrlID(toggle));
            return Press(toggle);
        }
        case Move::Choose: {
            // The folder controls are left alone: the walk writes into its own folder only.
            std::vector<HWND> combos = UsableChildren(page, [](HWND window) {
                const int id = GetDlgCtrlID(window);
                return ClassOf(window) == "ComboBox" && id != IDC_EXPLORE_COMBO && GetParent(window) != nullptr;
            });
            if (combos.empty())
                return false;
            HWND combo = combos[random() % combos.size()];
            HWND parent = GetParent(combo);
            const int id = GetDlgCtrlID(combo);
            const std::vector<std::string> items = ListItems(parent, id);
            if (items.empty())
                return false;
            const std::string item = items[random() % items.size()];
            done = "choose \"" + item + "\" in " + std::to_string(id);
            return SelectListItem(parent, id, item);
        }
        case Move::Tree: {
            // Any item of a tree (the scanners, the kinds of image), as a click on it picks it.
            std::vector<HWND> trees =
                UsableChildren(page, [](HWND window) { return ClassOf(window) == "SysTreeView32"; });
            if (trees.empty())
                return false;
            HWND tree = trees[random() % trees.size()];
            std::vector<LPARAM> items;
            std::vector<LPARAM> open{SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)};
            while (!open.empty() && items.size() < 200)
            {
                LPARAM item = open.back();
                open.pop_back();
                for (; item; item = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, item))
                {
                    items.push_back(item);
                    if (LPARAM child = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, item))
                        open.push_back(child);
                }
            }
            if (items.empty())
                return false;
            const size_t index = random() % items.size();
            done = "tree item " + std::to_string(index) + " of " + std::to_string(GetDlgCtrlID(tree));
            SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, items[index]);
            return true;
        }
        case Move::Preview:
        case Move::Axis: {
            HWND frame = VisibleChild(page, IDC_CROP_PAPER) ? PreviewFrame(page) : nullptr;
            if (!frame)
                return false;
            done = move == Move::Preview ? "preview" : "axis";
            PostMessageA(frame, WM_COMMAND, move == Move::Preview ? ID_TB_PRESCAN : ID_TB_DESKEW_AUTO, 0);
            return true;
        }
        }
        return false;
    }

    Move ChooseMove(HWND page, std::mt19937& random)
    {
        struct Weighted
        {
            Move move;
            int weight;
        };
        const bool final = VisibleChild(page, IDC_FINAL_SAVE) != nullptr;
        const Weighted table[] = {
            {Move::Next, final ? 60 : 36},
            {Move::Back, 14},
            {Move::Close, 4},
            {Move::DragView, 12},
            {Move::Slider, 10},
            {Move::Toggle, 8},
            {Move::Choose, 7},
            {Move::Tree, 6},
            {Move::Preview, 6},
            {Move::Axis, 3},
        };
        int total = 0;
        for (const Weighted& entry : table)
            total += entry.weight;
        int pick = static_cast<int>(random() % total);
        for (const Weighted& entry : table)
        {
            if (pick < entry.weight)
                return entry.move;
            pick -= entry.weight;
        }
        return Move::Next;
    }

    // Closes what is still open and waits for the run to end: Yes to closing, Finish at the end, the
    // mildest answer elsewhere.
    void EndRun(std::mt19937& random, int run)
    {
        const ULONGLONG start = GetTickCount64();
        while (Host().Running() && Traces("run-ended").empty())
        {
            if (GetTickCount64() - start > kSettleMilliseconds)
            {
                ADD_FAILURE() << "the run did not end; the host shows:\n" << DescribeWindows();
                return;
            }
            if (HWND dialog = TakeDialog())
            {
                std::string texts = ChildTexts(dialog);
                std::replace(texts.begin(), texts.end(), '\n', '|');
                Trace("closing: \"" + WindowText(dialog) + "\" (" + texts.substr(0, 160) + ")");
                if (ChildWithText(dialog, Resource(IDS_ASK_CLOSE_WIZARD)))
                    PressId(dialog, IDYES);
                else if (VisibleChild(dialog, IDC_FINISH_FINISH) && PressId(dialog, IDC_FINISH_FINISH))
                    PressId(dialog, IDOK);
                else if (WindowText(dialog) == kScannerCaption || VisibleChild(dialog, IDC_FILE_NAME))
                    PressId(dialog, IDCANCEL);
                else if (!PressId(dialog, IDNO) && !PressId(dialog, IDCANCEL) && !PressId(dialog, IDOK))
                    Answer(dialog, random, run);
            }
            else if (HWND sheet = Sheet(); sheet && Host().WaitUntilIdle(300))
            {
                Trace("closing: the sheet's close button");
                PressId(sheet, kCloseButton);
            }
            Sleep(300);
        }
    }

    // One run: its moves, its end and the checks.
    int WalkOnce(const RunPlan& plan, std::mt19937& random, int run)
    {
        m_replacingAllowed = false;
        // A host that a failed run left behind is ended first.
        if (HasHost() && Host().Running())
            Host().Kill();
        Prepare(plan, run);
        const std::map<std::string, std::string> before = FilesIn(OutputFolder());
        StartHost(HostArguments(plan));
        if (!HasHost() || !Host().Running())
            return 0;
        if (!plan.hosted)
            ChooseScan();
        const ULONGLONG start = GetTickCount64();
        int moves = 0;
        std::string last = "start";
        const int failuresBefore = Failures();
        auto failed = [&] { return Failures() > failuresBefore; };
        while (moves < plan.moves && Host().Running() && !failed())
        {
            SCOPED_TRACE("after move " + std::to_string(moves) + ": " + last);
            if (GetTickCount64() - start > kRunMilliseconds)
            {
                ADD_FAILURE() << "the run takes too long; the host shows:\n" << DescribeWindows();
                break;
            }
            if (!Settle() || !Responsive())
            {
                ADD_FAILURE() << "the wizard hangs; the host shows:\n" << DescribeWindows();
                break;
            }
            if (HWND dialog = TakeDialog())
            {
                Answer(dialog, random, run);
                std::string texts = ChildTexts(dialog);
                std::replace(texts.begin(), texts.end(), '\n', '|');
                last = "answered \"" + WindowText(dialog) + "\" (" + texts.substr(0, 160) + ") with " + m_answer;
                Trace(last);
                ++moves;
                continue;
            }
            HWND sheet = Sheet();
            if (!sheet)
            {
                // The run has ended, or its sheet is still to come.
                if (!Traces("run-ended").empty())
                    break;
                Sleep(200);
                continue;
            }
            HWND page = CurrentPage(sheet);
            if (!page)
                continue;
            for (int attempt = 0; attempt < 10; ++attempt)
            {
                if (MakeMove(sheet, page, ChooseMove(page, random), random, last))
                    break;
            }
            Trace(last);
            ++moves;
        }
        if (failed())
        {
            Host().Kill();
            return moves;
        }
        if (Host().Running())
            EndRun(random, run);
        SCOPED_TRACE("at the end of the run");
        EXPECT_FALSE(Host().Crashed()) << "the host crashed";
        if (!Host().Running())
        {
            // Checked by its traces below; a host that ended by itself has crashed or failed.
            ADD_FAILURE() << "the host ended during the run";
            return moves;
        }
        HWND owner = HostWindow();
        EXPECT_TRUE(owner && IsWindowEnabled(owner)) << "the host's window is still disabled";
        CloseHost();
        if (Host().Running())
            Host().Kill();
        for (const auto& [name, bytes] : before)
        {
            if (m_replacingAllowed)
                break;
            if (plan.hosted && OutputFolder() + name == HostedPath())
                continue; // the host's own path is the host's to replace
            EXPECT_EQ(ReadFile(OutputFolder() + name), bytes) << name << " was replaced unasked";
        }
        return moves;
    }

    std::string m_setting;
    std::string m_bedWidth;
    std::string m_bedHeight;
    bool m_replacingAllowed = false;
    std::string m_answer; // the last answer, for the trace
    int m_otherNames = 0;
};

TEST_F(WalkTest, ARandomWalkLeavesNoTrace)
{
    const unsigned seed = EnvironmentNumber("QVX_WALK_SEED", kDefaultSeed);
    const int steps = static_cast<int>(EnvironmentNumber("QVX_WALK_STEPS", kDefaultSteps));
    const int firstRun = static_cast<int>(EnvironmentNumber("QVX_WALK_FIRST_RUN", 0));
    const bool keepGoing = EnvironmentNumber("QVX_WALK_KEEP_GOING", 0) != 0;
    std::printf("walk: seed %u, %d moves, from run %d\n", seed, steps, firstRun);
    std::fflush(stdout);
    int done = 0;
    for (int run = firstRun; done < steps; ++run)
    {
        // Each run has a stream of its own, so that one run can be replayed alone.
        std::seed_seq sequence{seed, static_cast<unsigned>(run)};
        std::mt19937 random(sequence);
        const RunPlan plan = PlanRun(random, steps - done);
        std::printf("walk: run %d: %s\n", run, Describe(plan).c_str());
        std::fflush(stdout);
        SCOPED_TRACE("walk seed " + std::to_string(seed) + ", run " + std::to_string(run) + " (" + Describe(plan) +
                     "); replay with QVX_WALK_SEED=" + std::to_string(seed) +
                     " QVX_WALK_FIRST_RUN=" + std::to_string(run));
        const int failuresBefore = Failures();
        done += std::max(1, WalkOnce(plan, random, run));
        if (Failures() > failuresBefore && HasHost())
        {
            // What the host said, for the failing run alone.
            for (const std::string& line : Host().Output())
            {
                if (line.rfind("halvoscan:", 0) == 0 || line.rfind("Assertion", 0) == 0 ||
                    line.rfind("hostimaging:", 0) == 0 || line.find("crashed") != std::string::npos)
                    std::printf("walk:   host: %s\n", line.c_str());
            }
            std::fflush(stdout);
        }
        if (HasFailure() && !keepGoing)
            break;
    }
}
} // namespace
} // namespace qvxtest

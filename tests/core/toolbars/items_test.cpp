// The controller's toolbars and the property bar's items, inside a real toolbar frame of a wizard run with
// its sheet: set-up in both modes, the shown toolbar, and what each kind of item writes back.
#include "core/appcombos.h"
#include "core/appcombos_quick.h"
#include "core/appctrls.h"
#include "core/appctrls_buttons.h"
#include "core/appctrls_labels.h"
#include "core/mainframe.h"
#include "core/tbspin.h"
#include "core/toolbars.h"
#include "engine/scanapp.h"
#include "foundation/papertyp.h"
#include "resource.h"
#include "wizardfixture.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

namespace
{
// Drives the property bar by window messages, as mouse and keyboard would, and reads the outcome
// from the controller's fields or from the items. The first fixture opens the wizard, loads the
// toolbars into a frame and shows the preview bar. Its helpers then switch the tool, look up an
// item, pick a list entry or click. Tests that depend on a starting value set the controller's
// field before switching the tool, and pump messages before looking at the result. The second
// fixture has no frame: it starts the engine again as hosted or standalone and checks which
// toolbar managers exist.
const CRect kFramePlace{20, 20, 680, 80};

// The toolbar frame of a page, as the target of its own bars: every command is enabled, as the preview
// frame's update handlers enable them while a page shows its preview.
class CTestToolFrame : public WScanMainFrame
{
public:
    void OnUpdateAny(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
// The range takes in the catalogue's commands, which run from 57229 to 57338, so one handler
// answers for every item the bar can show.
BEGIN_MESSAGE_MAP(CTestToolFrame, WScanMainFrame)
    ON_UPDATE_COMMAND_UI_RANGE(18000, 58000, OnUpdateAny)
END_MESSAGE_MAP()

class ToolBars : public WizardTest
{
protected:
    // The order matters: the frame must have a window before the bars are loaded into it, and the
    // manager must know the frame before the controller shows a bar there. A failed ASSERT leaves
    // SetUp at once, and gtest then skips the test body but still calls TearDown.
    void SetUp() override
    {
        Open();
        ASSERT_TRUE(m_controller.InitToolBars());
        m_frame = new CTestToolFrame;
        ASSERT_TRUE(m_frame->Create(nullptr, "", WS_POPUP | WS_VISIBLE, kFramePlace, nullptr));
        ASSERT_TRUE(WHalvoToolBar::LoadHalvoToolBars(Manager(), m_frame, m_frame, TRUE));
        Manager()->SetFrame(m_frame);
        m_controller.ShowToolBar(TOOLBAR_PREVIEW, m_frame);
        PumpMessages();
    }
    // Undoes SetUp from the outside in: the controller and the manager let go first, then the bars
    // are deleted, then their frame is destroyed. The check of m_frame covers a SetUp that stopped
    // before the frame was made.
    void TearDown() override
    {
        m_controller.ForgetToolBar();
        if (m_frame)
        {
            Manager()->SetFrame(nullptr);
            WHalvoToolBar::DeleteHalvoToolBars(m_frame);
            m_frame->DestroyWindow(); // the frame deletes itself
        }
        WizardTest::TearDown();
    }

    WScanToolBarMgr* Manager() { return m_controller.m_pToolBarMgr.get(); }
    WHalvoToolBar* Bar(int id = TOOLBAR_PREVIEW) { return WHalvoToolBar::FindToolBar(id, m_frame); }

    // Shows the tool's items and answers the item of command id, as its own class.
    template <class Item>
    Item* Show(int tool, UINT id)
    {
        m_controller.SetCurrentTool(tool);
        PumpMessages();
        WHalvoToolBar* bar = Bar();
        EXPECT_TRUE(bar);
        // FindItem answers the base class, so the cast also checks that the command made the
        // expected class. A missing bar, a missing item and a wrong class all give nullptr and a
        // failed expectation; callers must assert the result before using it.
        Item* item = bar ? dynamic_cast<Item*>(bar->FindItem(id)) : nullptr;
        EXPECT_TRUE(item) << "no item " << id << " for tool " << tool;
        return item;
    }

    // Chooses the list entry whose item data is value, as a click in the drop-down list does.
    static void Choose(WScanComboCtrl& list, int value)
    {
        // Setting the selection from code sends no CBN_SELCHANGE, so the notification is sent to
        // the parent by hand afterwards. When no entry carries the value, the selection stays as
        // it was and the notification still goes out.
        for (int i = 0; i < list.GetCount(); ++i)
            if (static_cast<int>(list.GetItemData(i)) == value)
                list.SetCurSel(i);
        list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                                      reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        PumpMessages();
    }
    // Looks the entry up by its whole text and hands its item data to Choose, so a test can name a
    // choice by its string resource. A failed ASSERT_NE leaves this helper, not the calling test.
    static void ChooseText(WScanComboCtrl& list, UINT textId)
    {
        CString text;
        LoadResString(text, textId);
        const int index = list.FindStringExact(-1, text);
        ASSERT_NE(index, CB_ERR) << static_cast<const char*>(text);
        Choose(list, static_cast<int>(list.GetItemData(index)));
    }
    static CString Shown(WScanComboCtrl& list)
    {
        CString text;
        // A list without a selection answers CB_ERR, which is no valid index for GetLBText; the
        // text then stays empty.
        if (list.GetCurSel() != CB_ERR)
            list.GetLBText(list.GetCurSel(), text);
        return text;
    }
    // A click on an item the bar draws itself.
    void Click(WHalvoToolBarItem& item)
    {
        // The messages go to the bar's window, since such an item has none of its own, and carry
        // the item's centre as the bar's client coordinates.
        const CPoint centre = item.GetItemRect().CenterPoint();
        const LPARAM at = MAKELPARAM(centre.x, centre.y);
        Bar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Bar()->SendMessage(WM_LBUTTONUP, 0, at);
        PumpMessages();
    }

    CTestToolFrame* m_frame = nullptr;
};
} // namespace

TEST_F(ToolBars, SliderWritesOnceWhenTheDragOrKeyEnds)
{
    // Starts away from both ends of the range, so that a write during the drag to 20 could not go
    // unnoticed.
    m_controller.m_DustRadius = 3;
    auto* slider = Show<WRadiusSliderCtrl>(ID_TOOL_DUST, ID_TB_DUST_RADIUS_SLIDER);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->GetPos(), 3);
    EXPECT_EQ(slider->GetRangeMin(), 1);
    EXPECT_EQ(slider->GetRangeMax(), 20);

    CRect thumb;
    // The press has to land on the thumb to begin a drag; on the channel beside it, a trackbar
    // moves by a page instead.
    slider->GetThumbRect(&thumb);
    CRect client;
    slider->GetClientRect(&client);
    const CPoint from = thumb.CenterPoint();
    slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.right - 2, from.y));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.right - 1, from.y));
    EXPECT_EQ(m_controller.m_DustRadius, 3) << "written while the thumb moves";
    slider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.right - 1, from.y));
    PumpMessages();
    EXPECT_EQ(slider->GetPos(), 20);
    EXPECT_EQ(m_controller.m_DustRadius, 20);

    // The arrow key moves the thumb one step, from 20 to 19, but the field follows at the key's
    // release. A held key therefore causes one write, not one for each repeat.
    slider->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(m_controller.m_DustRadius, 20) << "written before the key is released";
    slider->SendMessage(WM_KEYUP, VK_LEFT, 0);
    EXPECT_EQ(m_controller.m_DustRadius, 19);
}

TEST_F(ToolBars, SliderShowsAClampedValueWithoutWritingIt)
{
    m_controller.m_NoiseIntensity = 40; // the range is 0 to 9
    m_controller.m_Sharpness = 35;      // shown as 35 / 5
    auto* slider = Show<WNoiseIntensitySliderCtrl>(ID_TOOL_NOISE, ID_TB_NOISE_INTENSITY_SLIDER);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->GetPos(), 9);
    // Gives a notification still waiting in the queue its chance to write the clamped 9 before the
    // field is checked.
    PumpMessages();
    EXPECT_EQ(m_controller.m_NoiseIntensity, 40);

    // No mode lists this slider, so it is used without a window. One step on it stands for 5 in
    // the field: 7 * 5 = 35.
    WSharpnessSliderCtrl sharpness;
    sharpness.StoreValue(7);
    EXPECT_EQ(m_controller.m_Sharpness, 35);
}

TEST_F(ToolBars, OnOffAutomaticKeepsTheFlagForOffAndClearsItForOn)
{
    m_controller.m_DustAuto = 1;
    CScanPropertyPage* dust = m_sheet->GetPage(PAGE_DUST);
    m_sheet->SetEffectOn(dust, 1);
    auto* list = Show<WDustOnOffAutoComboCtrl>(ID_TOOL_DUST, ID_TB_DUST_ONOFF);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetCount(), 3);
    CString automatic;
    LoadResString(automatic, IDS_TB_AUTOMATIC);
    EXPECT_EQ(Shown(*list), automatic);

    // One choice in the list, with the effect's switch and the automatic flag expected after it.
    struct Step
    {
        UINT choice;
        int on;
        int automatic;
    };
    // The steps build on each other, starting with switch and flag both 1. Off clears the switch
    // and keeps the flag at 1; On sets the switch and clears the flag; the second Off finds the
    // flag at 0 and leaves it so; Automatic sets both. Off is thus tried with either state of the
    // flag, and reordering the steps would change the expected values.
    const Step steps[] = {{IDS_TB_OFF, 0, 1}, {IDS_TB_ON, 1, 0}, {IDS_TB_OFF, 0, 0}, {IDS_TB_AUTOMATIC, 1, 1}};
    for (const Step& step : steps)
    {
        ChooseText(*list, step.choice);
        SCOPED_TRACE(step.choice);
        EXPECT_EQ(m_sheet->IsEffectOn(dust) != 0, step.on != 0);
        EXPECT_EQ(m_controller.m_DustAuto, step.automatic);
        // The bar was brought up to date from inside the list's own handler: the same list shows the choice.
        EXPECT_EQ(Bar()->FindItem(ID_TB_DUST_ONOFF), static_cast<WHalvoToolBarItem*>(list));
        CString chosen;
        LoadResString(chosen, step.choice);
        EXPECT_EQ(Shown(*list), chosen);
    }
}

// Hides the profile's printers while it lives, so that no printer can be chosen.
class NoPrinters
{
public:
    NoPrinters()
    {
        // Both entries must be read before they are removed below. A null key name removes the
        // whole section, while a null value removes the one entry.
        GetProfileSectionA("Devices", m_devices, sizeof(m_devices));
        GetProfileStringA("Windows", "Device", "", m_default, sizeof(m_default));
        WriteProfileStringA("Devices", nullptr, nullptr);
        WriteProfileStringA("Windows", "Device", nullptr);
    }
    ~NoPrinters()
    {
        WriteProfileSectionA("Devices", m_devices);
        // A profile that had no default printer gets no empty entry in its place.
        if (*m_default)
            WriteProfileStringA("Windows", "Device", m_default);
    }

private:
    char m_devices[8192] = {};
    char m_default[512] = {};
};

TEST_F(ToolBars, RefusedDestinationSnapsBack)
{
    // With no printer remembered, the printing destination chosen below has to search for one, and
    // the search must fail for the choice to be refused.
    m_controller.m_ImageType = 7;
    m_controller.m_ScanProcess = SCANPROCESS_FAX;
    m_controller.m_Printer.Empty();
    auto* list = Show<WImageDestComboCtrl>(ID_TOOL_SCAN_PROCESS, ID_TB_IMAGE_DEST);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetItemData(list->GetCurSel()), static_cast<DWORD_PTR>(SCANPROCESS_FAX));
    {
        // The list's handler runs inside Choose, so the printers are hidden just for that call and
        // are back before the results are checked.
        NoPrinters none;
        Choose(*list, SCANPROCESS_PRINT_COLOR);
    }
    // Choose had already moved the selection to the printing entry, so finding fax here means the
    // item put it back.
    EXPECT_EQ(list->GetItemData(list->GetCurSel()), static_cast<DWORD_PTR>(SCANPROCESS_FAX));
    EXPECT_EQ(m_controller.m_ScanProcess, SCANPROCESS_FAX);
    // The printer search told the user why.
    EXPECT_EQ(m_recorder.boxes.size(), 1u);
    m_recorder.boxes.clear();
}

TEST_F(ToolBars, DestinationTextFollowsThePrinterAtTheNextUpdate)
{
    m_controller.m_Printer = "Office,winspool,FILE:";
    auto* text = Show<WFileDestTextCtrl>(ID_TOOL_PRINTER, ID_TB_DEST_TEXT);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->m_Text, CString("Office,winspool,FILE:"));
    m_controller.m_Printer = "Studio,winspool,LPT1:";
    // Changing the field does not reach the item by itself; the text is fetched again at an
    // update.
    EXPECT_EQ(text->m_Text, CString("Office,winspool,FILE:"));
    WHalvoToolBar::ForceUpdate(0, m_frame);
    EXPECT_EQ(text->m_Text, CString("Studio,winspool,LPT1:"));
    // In a hosted run a fixed text takes the place of the printer, although m_Printer is still
    // set.
    m_controller.m_bStandalone = 0;
    WHalvoToolBar::ForceUpdate(0, m_frame);
    CString hosted;
    LoadResString(hosted, IDS_HOSTED_DESTINATION);
    EXPECT_EQ(text->m_Text, hosted);
}

TEST_F(ToolBars, PaperListWithoutABedSize)
{
    // Not the paper that will be listed, so the fallback to 0 can be seen.
    m_controller.m_PaperSize = 5;
    double width = 0;
    double height = 0;
    ASSERT_FALSE(m_controller.GetBedSize(width, height)); // no scanner is chosen
    auto* list = Show<WPaperSizeComboCtrl>(ID_TOOL_PAPER, ID_TB_PAPER_SIZE);
    ASSERT_TRUE(list);
    PaperType first{};
    PaperGetType(0, &first);
    ASSERT_EQ(first.width, 0);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItemData(0), 0u);
    EXPECT_EQ(list->GetCurSel(), 0);
    // Unlike the sliders, this list writes while it is being shown: paper 5 is not among its
    // entries, so the selection falls to the single entry and the field follows it from 5 to 0.
    EXPECT_EQ(m_controller.m_PaperSize, 0);
}

TEST_F(ToolBars, RedEyePlusAndMinusShowOppositeStatesOfOneSetting)
{
    m_controller.m_RedEyeAddToMask = 1;
    auto* plus = Show<WRedEyePlusButton>(ID_TOOL_REDEYE_PANE, ID_TB_REDEYE_PLUS);
    auto* minus = dynamic_cast<WRedEyeMinusButton*>(Bar()->FindItem(ID_TB_REDEYE_MINUS));
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ(plus->GetItemCheck(), 1);
    EXPECT_EQ(minus->GetItemCheck(), 0);
    // Each draws its own picture, apart from the buttons that share its cell in the catalogue.
    EXPECT_NE(plus->GetSubIndex(), minus->GetSubIndex());
    EXPECT_NE(plus->GetSubIndex(), static_cast<int>(FindToolBarItem(ID_TB_CROP_AUTO)->nSubIndex));

    // Minus comes first because the setting starts at 1; each click then has something to change,
    // first 1 to 0, then 0 to 1.
    for (int expected : {0, 1})
    {
        // The two buttons are different classes, so one side is cast to the common base to give
        // the conditional expression a type.
        Click(expected == 0 ? static_cast<WHalvoToolBarItem&>(*minus) : *plus);
        WHalvoToolBar::ForceUpdate(0, m_frame);
        EXPECT_EQ(m_controller.m_RedEyeAddToMask, expected);
        EXPECT_EQ(plus->GetItemCheck(), expected);
        EXPECT_EQ(minus->GetItemCheck(), 1 - expected);
    }
    // A click on plus while it is checked also turns the same setting over.
    Click(*plus);
    EXPECT_EQ(m_controller.m_RedEyeAddToMask, 0);
}

TEST_F(ToolBars, SpinsStoreWhatIsTyped)
{
    m_controller.m_Sharpness = 50;
    auto* brightness = Show<WBrightnessSpinCtrl>(ID_TOOL_BCI, ID_TB_BRIGHTNESS_SPIN);
    auto* sharpness = dynamic_cast<WSharpnessSpinCtrl*>(Bar()->FindItem(ID_TB_SHARPNESS_SPIN));
    ASSERT_TRUE(brightness && sharpness);
    EXPECT_EQ(sharpness->GetValue(), 10.0);

    struct Typed
    {
        WScanTBSpinCtrl* spin;
        const char* text;
        int CScanController::*field;
        int stored;
    };
    // Brightness is stored as typed, sign included. Sharpness is shown as a fifth of its field: 50
    // appears as 10, and a typed 20 is stored as 20 * 5 = 100.
    const Typed typed[] = {{brightness, "-40", &CScanController::m_Brightness, -40},
                           {sharpness, "20", &CScanController::m_Sharpness, 100}};
    for (const Typed& t : typed)
    {
        CWnd* edit = t.spin->GetSpin();
        ASSERT_TRUE(edit && edit->GetSafeHwnd());
        edit->SetWindowText(t.text);
        // Text set by the program does not count as typed, so the modify flag is raised by hand.
        edit->SendMessage(EM_SETMODIFY, TRUE, 0);
        // Enter is sent as key and as character, because a sent message does not pass through
        // TranslateMessage, which would otherwise make the second from the first.
        edit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        edit->SendMessage(WM_CHAR, VK_RETURN, 0);
        PumpMessages();
        EXPECT_EQ(m_controller.*t.field, t.stored) << t.text;
    }
}

TEST_F(ToolBars, RefreshWithoutAShownToolBarOnlyUpdatesTheTool)
{
    m_controller.ForgetToolBar();
    WHalvoToolBar::ShowHalvoToolBar(TOOLBAR_PREVIEW, FALSE, m_frame);
    PumpMessages();
    // While the manager has no frame, the tool changes but the bar cannot follow. This leaves the
    // bar with an outdated mode for RefreshToolBar to put right.
    Manager()->SetFrame(nullptr);
    m_controller.SetCurrentTool(ID_TOOL_PAPER);
    Manager()->SetFrame(m_frame);
    EXPECT_NE(Bar()->GetShownMode(), static_cast<UINT>(ID_TOOL_PAPER));

    m_controller.RefreshToolBar();
    PumpMessages();
    EXPECT_EQ(Bar()->GetShownMode(), static_cast<UINT>(ID_TOOL_PAPER));
    EXPECT_FALSE(Bar()->IsWindowVisible());
    EXPECT_EQ(m_controller.GetCurrentTool(), ID_TOOL_PAPER);

    // With a remembered toolbar the same call shows it again.
    m_controller.ShowToolBar(TOOLBAR_PREVIEW, m_frame);
    // Hides the bar directly, not through the controller, which therefore still remembers it as
    // the one to show.
    WHalvoToolBar::ShowHalvoToolBar(TOOLBAR_PREVIEW, FALSE, m_frame);
    m_controller.RefreshToolBar();
    PumpMessages();
    EXPECT_TRUE(Bar()->IsWindowVisible());
    EXPECT_FALSE(Bar(TOOLBAR_EFFECT_PREVIEW)->IsWindowVisible());
}

TEST_F(ToolBars, EveryModeFitsTheBar)
{
    // Pictures are saved when this variable is set. Its value is joined to the file name as it
    // stands, so a folder must end with a separator.
    const char* folder = std::getenv("QVX_TOOLBAR_SHOTS");
    m_controller.m_Printer = "Office printer,winspool,FILE:";
    for (int mode : PropertyBarModes)
    {
        SCOPED_TRACE(mode);
        m_controller.SetCurrentTool(mode);
        PumpMessages();
        WHalvoToolBar* bar = Bar();
        ASSERT_EQ(bar->GetShownMode(), static_cast<UINT>(mode));
        const PropertyBarGroup* group = FindPropertyBarGroup(mode);
        ASSERT_EQ(bar->GetItemCount(), group->count);
        CRect client;
        bar->GetClientRect(&client);
        for (int i = 0; i < bar->GetItemCount(); ++i)
        {
            const CRect& place = bar->GetItem(i)->GetItemRect();
            // The right and bottom of a CRect lie just outside it, so an item may share these
            // edges with the client area.
            EXPECT_LE(place.right, client.right) << "item " << i;
            EXPECT_LE(place.bottom, client.bottom) << "item " << i;
        }
        if (folder)
            SaveWindowPicture(m_frame->GetSafeHwnd(), (std::string(folder) + std::to_string(mode) + ".bmp").c_str());
    }
}

// ---- Set-up in both modes ----

class ToolBarSetUp : public WizardTest
{
protected:
    // The engine start of a run in the given mode, with the fixture's scanner engine replaced.
    void StartEngine(int standalone)
    {
        // The mode must be set before the engine starts, since the start decides by it whether
        // customizing is set up.
        m_controller.m_bStandalone = standalone;
        delete m_controller.m_pScanManager;
        // Cleared so that the controller holds no pointer to the deleted engine while CreateEngine
        // runs.
        m_controller.m_pScanManager = nullptr;
        const std::string ini = std::string(getenv("TEMP") ? getenv("TEMP") : ".") + "\\ScanMgr.ini";
        ASSERT_TRUE(m_controller.CreateEngine(ini.c_str()));
    }
    void TearDown() override
    {
        m_controller.CloseHostLibrary();
        WizardTest::TearDown();
    }
};

TEST_F(ToolBarSetUp, HostedRunHasBothDefaultToolBarsButNoCustomizing)
{
    StartEngine(0);
    WScanToolBarMgr* manager = m_controller.m_pToolBarMgr.get();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetPropertyBarModes().size(), static_cast<size_t>(PROPERTY_BAR_MODE_COUNT));
    const auto& bars = manager->GetToolBarDefs();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].nToolBarId, 1u);
    EXPECT_EQ(bars[0].nNameId, static_cast<UINT>(IDS_TOOLBAR_PREVIEW));
    EXPECT_EQ(bars[0].dwFlags, 0x1002u);
    EXPECT_EQ(bars[1].nToolBarId, 2u);
    EXPECT_EQ(bars[1].dwFlags, 0x1103u);
    // The second bar is defined with the whole item list, the groups of all modes and the
    // separators between them.
    EXPECT_EQ(bars[1].items.size(), static_cast<size_t>(TOOLBAR_ITEM_LIST_LENGTH));
    EXPECT_FALSE(WHalvoToolBar::m_bEnableCustomizing);
    EXPECT_TRUE(WHalvoToolBar::m_bDockingDisabled);
    EXPECT_FALSE(WHalvoToolBar::m_bSmartDocking);
    EXPECT_FALSE(m_controller.m_pCustomizeMgr);
    EXPECT_FALSE(m_controller.InitUILibrary("ScanMgr.ini"));
    // Asked in a hosted run on purpose.
    m_recorder.reports.clear();
    m_recorder.boxes.clear();
}

TEST_F(ToolBarSetUp, StandaloneRunAlsoStartsCustomizing)
{
    StartEngine(1);
    ASSERT_TRUE(m_controller.m_pToolBarMgr);
    // The manager that the hosted run leaves null exists here; the mode is the one difference
    // between the two starts.
    ASSERT_TRUE(m_controller.m_pCustomizeMgr);
    EXPECT_TRUE(m_controller.m_pCustomizeMgr->IsInitialized());
    EXPECT_EQ(m_controller.m_pCustomizeMgr->GetResourceId(), 17687u);
    EXPECT_EQ(m_controller.m_pCustomizeMgr->GetApplicationMode(), 57339u);
    EXPECT_TRUE(GetHlvUiData()->IsInitialized());
}

// The saved-settings combo on a real "ScanMgr.ini": delete (and what becomes current after it, on the
// welcome page and in the save-setting dialog) and its right-click menu.
#include "../questions/dialogdriver.h"
#include "../summary/listfixture.h"
#include "core/profile.h"
#include "pages/scnsheet.h"
#include "pages/settings/menucombo.h"
#include "qvxscan/scanlib_types.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qvxtest;

namespace
{
// Drives the real combo by messages and checks three things after each step: its entries, the
// controller's current values and the sections in the file.
class SettingsCombo : public ListTest
{
protected:
    void TearDown() override
    {
        // The combo is a child of the host window, so it goes before the base class cleans up. The
        // handle is null in a test that never made a combo.
        if (m_combo.GetSafeHwnd())
            m_combo.DestroyWindow();
        ListTest::TearDown();
    }

    // Saves two settings that differ from the defaults in their image type.
    void SaveTwoSettings()
    {
        // The types 3 and 5 differ from each other and from the default's 7, so m_ImageType alone
        // shows which setting was loaded last.
        m_c->m_ImageType = 3;
        ASSERT_EQ(m_c->SaveSettingAs("Office"), 1);
        m_c->m_ImageType = 5;
        ASSERT_EQ(m_c->SaveSettingAs("Photos"), 1);
        ASSERT_EQ(m_c->m_Profile.SaveMainSettings(), 1);
    }

    // The combo as the welcome page fills it: the default setting first, then the saved ones.
    CMenuComboBox& MakeCombo(bool withDefault, DWORD kind = CBS_DROPDOWNLIST)
    {
        m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind, CRect(10, 10, 250, 200), &HostWindow(), 33);
        m_combo.SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        if (withDefault)
            m_combo.AddString(CScanProfile::DefaultSettingName());
        for (POSITION pos = m_c->m_pSettingNames->GetHeadPosition(); pos;)
        {
            const CString name = m_c->m_pSettingNames->GetNext(pos);
            // The list of names can hold the default setting itself; skipping it avoids a second
            // entry beside the one added above, and keeps it out of the combo when withDefault is
            // false.
            if (name != CScanProfile::DefaultSettingName())
                m_combo.AddString(name);
        }
        return m_combo;
    }
    // The match covers the whole text, so "Office" does not select "Office 2". A name that is not
    // in the list gives -1, which clears the selection.
    void Select(const char* name) { m_combo.SetCurSel(m_combo.FindStringExact(-1, name)); }
    // Sends the menu's delete command directly. It applies to the selected entry, so Select comes
    // first, and it has been handled when the call returns.
    void Delete() { m_combo.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SETTING_DELETE, 0), 0); }
    bool SectionExists(const char* name)
    {
        char text[256] = {};
        // The call returns the number of characters copied, so a section without any keys counts
        // as missing too.
        return GetPrivateProfileSectionA(name, text, sizeof(text), IniPath().c_str()) > 0;
    }
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (int i = 0; i < m_combo.GetCount(); i++)
        {
            CString text;
            m_combo.GetLBText(i, text);
            entries.push_back(static_cast<const char*>(text));
        }
        return entries;
    }
    // The setting names a new run reads from the file.
    std::vector<std::string> NamesAfterRestart()
    {
        // The names must come from the file, not from memory. This drops the controller's unsaved
        // state, so tests call it after their checks of current values.
        RestartController();
        m_c->m_Profile.LoadMainSettings();
        std::vector<std::string> names;
        for (POSITION pos = m_c->m_pSettingNames->GetHeadPosition(); pos;)
            names.push_back(static_cast<const char*>(m_c->m_pSettingNames->GetNext(pos)));
        return names;
    }

    CMenuComboBox m_combo;
};

TEST_F(SettingsCombo, DeletingOnTheWelcomePageMakesTheFirstEntryCurrent)
{
    SaveTwoSettings();
    const std::string defaultName = static_cast<const char*>(CScanProfile::DefaultSettingName());
    MakeCombo(true);
    Select("Office");
    Delete();
    EXPECT_FALSE(SectionExists("Office"));
    EXPECT_TRUE(SectionExists("Photos"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{defaultName, "Photos"}));
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_EQ(std::string(m_c->m_SettingName), defaultName);
    EXPECT_EQ(m_c->m_ImageType, 7) << "the default setting's values are loaded";

    // The only saved setting left goes the same way.
    Select("Photos");
    // "Photos" is at index 1 here, behind the default. After the delete, index 0 must be selected
    // although the deleted entry was not the first.
    Delete();
    EXPECT_EQ(Entries(), (std::vector<std::string>{defaultName}));
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_EQ(NamesAfterRestart(), (std::vector<std::string>{defaultName}));
}

TEST_F(SettingsCombo, TheDefaultSettingCannotBeDeleted)
{
    SaveTwoSettings();
    MakeCombo(true);
    m_combo.SetCurSel(0);
    Delete();
    // The default, "Office" and "Photos" are all still listed.
    EXPECT_EQ(m_combo.GetCount(), 3);
    EXPECT_TRUE(SectionExists("Office"));
    EXPECT_TRUE(SectionExists("Photos"));
}

TEST_F(SettingsCombo, DeletingInTheSaveDialogKeepsThePendingScansValues)
{
    SaveTwoSettings();
    // This combo has no default entry, and the flag makes a delete leave the controller's values
    // alone instead of loading another setting.
    MakeCombo(false).SetKeepCurrentOnDelete(TRUE);
    // The pending scan: loaded from "Photos", then changed and not saved.
    ASSERT_EQ(m_c->SelectSetting("Photos"), 1);
    // 12 belongs to no saved setting and is not the default's 7, so loading any of them would show
    // in the checks below. The expert count and index are nonzero for the same reason: a reset
    // would be visible.
    m_c->m_ImageType = 12;
    m_c->m_ExpertCount = 3;
    m_c->m_CurrentExpert = 2;

    Select("Photos");
    Delete();
    EXPECT_FALSE(SectionExists("Photos"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Office"}));
    EXPECT_EQ(m_c->m_ImageType, 12);
    EXPECT_EQ(m_c->m_ExpertCount, 3);
    EXPECT_EQ(m_c->m_CurrentExpert, 2);
    EXPECT_EQ(m_c->m_SettingName, CScanProfile::DefaultSettingName()) << "the deleted name is given up";

    // Renaming: save under the new name, delete the old one; the new name stays current.
    ASSERT_EQ(m_c->SaveSettingAs("Office 2"), 1);
    // Saving does not add the name to this combo, so the test adds it before deleting the old one.
    m_combo.AddString("Office 2");
    Select("Office");
    Delete();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Office 2"}));
    // "Office" was not the current setting, so deleting it must not give up the current name as
    // deleting "Photos" did.
    EXPECT_EQ(m_c->m_SettingName, "Office 2");
    EXPECT_EQ(m_c->m_ImageType, 12);
    EXPECT_FALSE(SectionExists("Office"));
    EXPECT_TRUE(SectionExists("Office 2"));

    // The last entry goes too, leaving an empty combo.
    Select("Office 2");
    Delete();
    EXPECT_EQ(m_combo.GetCount(), 0);
    EXPECT_EQ(m_c->m_ImageType, 12);
    EXPECT_EQ(NamesAfterRestart(),
              (std::vector<std::string>{static_cast<const char*>(CScanProfile::DefaultSettingName())}));
}

// The state of the menu's delete item while the right-click menu is open; the menu is then closed.
UINT g_deleteState = 0xFFFF;
bool g_menuSeen = false;
const char* g_shotName = nullptr;

// Polls until the popup menu, whose window class is #32768, is visible. The state and the picture
// are taken before the menu is closed, because its window is gone afterwards.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND menuWindow = FindWindowA("#32768", nullptr);
    if (!menuWindow || !IsWindowVisible(menuWindow))
        return;
    KillTimer(nullptr, id);
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    g_menuSeen = menu != nullptr;
    g_deleteState = menu ? GetMenuState(menu, ID_SETTING_DELETE, MF_BYCOMMAND) : 0xFFFF;
    if (g_shotName)
        dialogtest::SaveShot(GetForegroundWindow(), g_shotName);
    // Ends the menu's modal loop without choosing an item, which lets the right-click message in
    // DeleteItemStateFor return.
    EndMenu();
}

class RightClick : public SettingsCombo
{
protected:
    UINT DeleteItemStateFor(const char* entry, const char* shot, HWND target = nullptr)
    {
        // The delete item's state depends on the selected entry, so the selection is made before
        // the click.
        Select(entry);
        g_menuSeen = false;
        // This value has the MF_GRAYED bit set, so a check for an enabled item fails if no menu
        // was read. For a check that expects a disabled item, g_menuSeen tells the two cases
        // apart.
        g_deleteState = 0xFFFF;
        g_shotName = shot;
        UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndCloseMenu);
        // Blocks while the menu is open; the timer set above fires inside the menu's loop. The
        // point is in client coordinates of the window that gets the message.
        SendMessageA(target ? target : m_combo.GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 8));
        KillTimer(nullptr, timer);
        EXPECT_TRUE(g_menuSeen) << "no menu for " << entry;
        return g_deleteState;
    }
};

TEST_F(RightClick, OpensTheMenuWithDeleteDisabledOnlyForTheDefaultSetting)
{
    SaveTwoSettings();
    MakeCombo(true);
    EXPECT_EQ(DeleteItemStateFor("Office", "settings_menu") & MF_GRAYED, 0u);
    EXPECT_NE(DeleteItemStateFor(CScanProfile::DefaultSettingName(), nullptr) & MF_GRAYED, 0u);
    EXPECT_EQ(m_combo.GetCount(), 3) << "closing the menu deletes nothing";
}

TEST_F(RightClick, OpensTheMenuFromTheEditFieldOfADropDownCombo)
{
    SaveTwoSettings();
    MakeCombo(false, CBS_DROPDOWN);
    // A CBS_DROPDOWN combo has an edit control as its child, and right-clicks on the text go to
    // that window instead of the combo. The same menu must open from there.
    HWND edit = ::GetWindow(m_combo.GetSafeHwnd(), GW_CHILD);
    ASSERT_TRUE(edit);
    EXPECT_EQ(DeleteItemStateFor("Photos", "settings_menu_dropdown", edit) & MF_GRAYED, 0u);
}
} // namespace

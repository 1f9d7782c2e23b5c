// Help ids that WM_HELP and WM_CONTEXTMENU hand to WinHelp, recorded by a stand-in for WinHelp.
#include "foundation/helputl.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int kMapped = 40500;
constexpr int kOwnTopic = 40501;
constexpr int kUnmapped = 20517;
const char kHelpFile[] = "qvxscan.hlp";

struct HelpCall
{
    HWND window;
    std::string file;
    UINT command;
    std::vector<DWORD> data; // the id, or the map's pairs for HELP_CONTEXTMENU
};

std::vector<HelpCall> g_calls;

BOOL WINAPI RecordWinHelp(HWND window, LPCSTR file, UINT command, ULONG_PTR data)
{
    HelpCall call{window, file ? file : "", command, {}};
    if (command == HELP_CONTEXTMENU)
    {
        for (auto* pair = reinterpret_cast<const DWORD*>(data); pair[0] != 0; pair += 2)
            call.data.insert(call.data.end(), {pair[0], pair[1]});
    }
    else
    {
        call.data.push_back(static_cast<DWORD>(data));
    }
    g_calls.push_back(call);
    return TRUE;
}

class Help : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hook.Installed());
        g_calls.clear();
    }
    void TearDown() override
    {
        if (m_dialog)
            DestroyWindow(m_dialog);
    }

    HWND Open(int dialogId)
    {
        m_dialog = CreateDialogParamA(m_module, MAKEINTRESOURCEA(dialogId), nullptr, nullptr, 0);
        return m_dialog;
    }

    // WM_HELP for a control, as a dialog receives it.
    BOOL AskAbout(int controlId, int dialogId, HMODULE module, DWORD contextId = 0)
    {
        HELPINFO info{sizeof info, HELPINFO_WINDOW, controlId, GetDlgItem(m_dialog, controlId), contextId, {0, 0}};
        return HelpOnWmHelp(module, kHelpFile, 0, &info, dialogId);
    }

    DWORD LastPopupId() const { return g_calls.empty() ? 0 : g_calls.back().data[0]; }

    ImportHook m_hook{"WinHelpA", reinterpret_cast<const void*>(&RecordWinHelp)};
    HMODULE m_module = GetModuleHandleA(nullptr);
    HWND m_dialog = nullptr;
};

TEST_F(Help, MapsAreFoundByDialogId)
{
    const DWORD* map = HelpLoadIdMap(m_module, kMapped);
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(1002u, map[0]);
    EXPECT_EQ(777001u, map[1]);
    EXPECT_EQ(nullptr, HelpLoadIdMap(m_module, kUnmapped));
    EXPECT_EQ(nullptr, HelpLoadIdMap(nullptr, kMapped));
    EXPECT_EQ(0xD0254F25u, HelpComposeId(kUnmapped, 0x4F25));
}

TEST_F(Help, PopupIdsOfControls)
{
    ASSERT_NE(nullptr, Open(kMapped));
    struct Case
    {
        int control;
        DWORD expected;
    };
    const Case cases[] = {
        {1002, 777001},                              // from the map
        {1003, 777003},                              // a label with an entry of its own
        {1000, HelpComposeId(kMapped, 1001)},        // a label stands for the edit after it
        {1001, ((kMapped | 0x8000u) << 16) | 1001u}, // no entry: composed
    };
    for (const Case& c : cases)
    {
        g_calls.clear();
        EXPECT_TRUE(AskAbout(c.control, kMapped, m_module));
        ASSERT_EQ(1u, g_calls.size());
        EXPECT_EQ(HELP_CONTEXTPOPUP, g_calls[0].command);
        EXPECT_EQ(kHelpFile, g_calls[0].file);
        EXPECT_EQ(GetDlgItem(m_dialog, c.control), g_calls[0].window);
        EXPECT_EQ(c.expected, LastPopupId()) << c.control;
    }
}

TEST_F(Help, LabelWithoutAMapNamesTheNextControl)
{
    ASSERT_NE(nullptr, Open(kUnmapped));
    EXPECT_TRUE(AskAbout(1000, kUnmapped, m_module));
    EXPECT_EQ(((20517u | 0x8000u) << 16) | 1001u, LastPopupId());
}

TEST_F(Help, ContextIdsAndMissingDialogIds)
{
    ASSERT_NE(nullptr, Open(kMapped));
    EXPECT_TRUE(AskAbout(1002, 0, nullptr, 4242));
    EXPECT_EQ(4242u, LastPopupId());
    g_calls.clear();
    EXPECT_FALSE(AskAbout(1002, 0, nullptr));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(HelpOnWmHelp(nullptr, kHelpFile, 0, nullptr, kMapped));
}

TEST_F(Help, MapWithTheDialogsOwnTopicOffersNoControls)
{
    ASSERT_NE(nullptr, Open(kOwnTopic));
    DWORD id = 123;
    EXPECT_FALSE(HelpLookupCtrlId(kOwnTopic, GetDlgItem(m_dialog, 1002), 0, &id));
    EXPECT_EQ(0u, id);
    EXPECT_TRUE(AskAbout(1002, kOwnTopic, m_module));
    EXPECT_EQ(HelpComposeId(kOwnTopic, 1002), LastPopupId());
}

TEST_F(Help, ContextMenuHandsOverTheMap)
{
    ASSERT_NE(nullptr, Open(kMapped));
    ShowWindow(m_dialog, SW_SHOWNOACTIVATE);
    // From the keyboard: the point just inside the client area.
    EXPECT_TRUE(HelpOnContextMenu(m_module, kHelpFile, m_dialog, MAKELPARAM(-1, -1), kMapped));
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ(HELP_CONTEXTMENU, g_calls[0].command);
    EXPECT_EQ(m_dialog, g_calls[0].window);
    EXPECT_EQ((std::vector<DWORD>{1002, 777001, 1003, 777003}), g_calls[0].data);

    // A screen point outside the window shows nothing.
    RECT rect;
    GetWindowRect(m_dialog, &rect);
    g_calls.clear();
    EXPECT_FALSE(HelpShowContextMenu(m_module, kHelpFile, m_dialog, rect.right + 20, rect.bottom + 20, kMapped));
    EXPECT_TRUE(g_calls.empty());

    // Without a map the answer is still 1, with nothing shown.
    POINT inside{5, 5};
    ClientToScreen(m_dialog, &inside);
    EXPECT_TRUE(HelpShowContextMenu(m_module, kHelpFile, m_dialog, inside.x, inside.y, kUnmapped));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Help, TopicOfAWindow)
{
    ASSERT_NE(nullptr, Open(kMapped));
    HWND button = GetDlgItem(m_dialog, 1002);
    HelpShowContext(kHelpFile, button, 17);
    SetWindowContextHelpId(button, 9090);
    HelpShowContext(kHelpFile, button, 17);
    ASSERT_EQ(2u, g_calls.size());
    EXPECT_EQ(HELP_CONTEXT, g_calls[0].command);
    EXPECT_EQ(17u + 0x20000u, g_calls[0].data[0]);
    EXPECT_EQ(9090u, g_calls[1].data[0]);
}
} // namespace

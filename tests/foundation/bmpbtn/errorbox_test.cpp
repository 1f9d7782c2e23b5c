// The utility error box: its texts, and the real box on the screen.
#include "foundation/errorbox.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
TEST(ErrorBox, CaptionNamesCodeUnitAndLine)
{
    LoadTestResources();
    UtilErrorBoxInit();
    char caption[260];
    char text[520];
    // Without a title and a text of the caller's own the caption starts with Error and a standard
    // text is used. The unit name loses its extension and is put in capitals.
    UtilErrorBoxTexts(1002, "listman.cpp", 42, nullptr, nullptr, caption, sizeof caption, text, sizeof text);
    EXPECT_STREQ("Error 1002 in LISTMAN, line 42", caption);
    EXPECT_NE(nullptr, std::strstr(text, "Save your work"));
    UtilErrorBoxTexts(5002, "units", 7, "Units", "the crop box", caption, sizeof caption, text, sizeof text);
    EXPECT_STREQ("Units 5002 in UNITS, line 7", caption);
    EXPECT_NE(nullptr, std::strstr(text, "the crop box"));
}

std::string g_seenCaption;
std::string g_seenText;

// Runs inside the box's own message loop: saves a picture of the box, then presses OK.
void CALLBACK CloseTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowA("#32770", nullptr);
    // The box may not be up yet. Returning with the timer still running means another try at the
    // next tick.
    if (!box || !IsWindowVisible(box))
        return;
    KillTimer(nullptr, timer);
    char caption[260] = "";
    GetWindowTextA(box, caption, sizeof caption);
    g_seenCaption = caption;
    HWND label = GetDlgItem(box, 0xFFFF);
    char text[520] = "";
    if (label)
        GetWindowTextA(label, text, sizeof text);
    g_seenText = text;
    SaveWindowPicture(box, "errorbox.bmp");
    // Posted, not sent, so this callback returns before the box handles OK and closes.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST(ErrorBox, ShowsARealBox)
{
    LoadTestResources();
    UtilErrorBoxInit();
    // Set beforehand because UtilErrorBox returns only after the box is closed. A timer without a
    // window gets its id from Windows, so the callback stops it by the id it receives.
    SetTimer(nullptr, 0, 300, CloseTheBox);
    UtilErrorBox(1000, "listman", 120, nullptr, nullptr);
    EXPECT_EQ("Error 1000 in LISTMAN, line 120", g_seenCaption);
    EXPECT_NE(std::string::npos, g_seenText.find("internal error"));
}
} // namespace

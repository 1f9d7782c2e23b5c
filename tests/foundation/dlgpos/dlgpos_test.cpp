// The dialog-position store: the stored format in its 640 x 480 frame, and the inert answers of a
// product in which no module registers an INI file.
#include "foundation/dlgpos.h"

#include <gtest/gtest.h>

#include <string>

TEST(DlgPos, EntriesFollowTheScreenSize)
{
    char value[128];
    DlgPosFormatEntry(value, sizeof value, RECT{100, 50, 500, 350}, SIZE{1280, 960}, 2, false, "Scan settings");
    EXPECT_STREQ(value, "50;25;2;Scan settings");
    RECT r = DlgPosScaleFromStore(value, SIZE{1280, 960}, false);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    r = DlgPosScaleFromStore(value, SIZE{800, 600}, false);
    EXPECT_EQ(r.left, 62);
    EXPECT_EQ(r.top, 31);

    DlgPosFormatEntry(value, sizeof value, RECT{100, 50, 500, 350}, SIZE{1280, 960}, -1, true,
                      "A title much longer than the thirty-nine characters kept");
    EXPECT_STREQ(value, "50;25;-1;250;175;A title much longer than the thirty-nin");
    r = DlgPosScaleFromStore(value, SIZE{1280, 960}, true);
    EXPECT_EQ(r.right, 500);
    EXPECT_EQ(r.bottom, 350);
}

TEST(DlgPos, FieldsAreCountedFromZero)
{
    EXPECT_EQ(DlgPosParseInt("50;25;2;Title", 0), 50);
    EXPECT_EQ(DlgPosParseInt("50;25;2;Title", 2), 2);
    EXPECT_EQ(DlgPosParseInt("50;25;-1;", 2), -1);
    EXPECT_EQ(DlgPosParseInt("50;25", 4), 0);
    EXPECT_EQ(DlgPosParseInt("", 0), 0);
}

TEST(DlgPos, WithoutARegistrationNothingIsStoredAndTheWindowIsCentred)
{
    const HINSTANCE module = GetModuleHandleA(nullptr);
    EXPECT_EQ(DlgPosFindModule(module), nullptr);
    EXPECT_EQ(DlgPosGetIniPath(module), nullptr);
    const HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, module, nullptr);
    const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, owner, nullptr, module, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(DlgPosSaveById(module, window, 21761));
    EXPECT_FALSE(DlgPosRestoreById(module, window, 21761));
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 200); // centred over its owner
    EXPECT_EQ(r.top, 150);
    EXPECT_EQ(DlgPosGetTabById(module, window, 21761), 0);
    DestroyWindow(window);
    DestroyWindow(owner);
}

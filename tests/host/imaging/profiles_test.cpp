// The colour-profile list with its special selections and row correction, and the web palette files.
#include "fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{

TEST_F(Imaging, TheSpecialSelectionsSwitchProfilesOffAndToGeneric)
{
    char out[PROFILE_NAME_CHARS] = {};
    // The selection is state kept by the library, so the order of these calls matters. The generic
    // choice counts as having profiles while the scanner's own is disabled; the choice of none
    // makes HasColorProfiles false.
    EXPECT_EQ(T.SelectProfile(PROFILE_DEVICE_SCANNER, nullptr, PROFILE_GROUP_GENERIC, 0, out, 1), 0);
    EXPECT_TRUE(T.HasColorProfiles());
    EXPECT_TRUE(T.IsProfileDisabled(PROFILE_DEVICE_SCANNER));
    EXPECT_EQ(T.SelectProfile(PROFILE_DEVICE_SCANNER, nullptr, PROFILE_GROUP_NONE, 0, out, 1), 0);
    EXPECT_FALSE(T.HasColorProfiles());

    ScanLibProfileList* list = nullptr;
    ASSERT_EQ(T.OpenProfileList(&list, T.GetProfileDatabase(0), 0), 0);
    ASSERT_GE(T.GetProfileGroupCount(list), 1);
    EXPECT_EQ(list->groupCount, T.GetProfileGroupCount(list));
    ScanLibProfileGroupInfo info{};
    ASSERT_EQ(T.GetProfileGroupInfo(list, PROFILE_DEVICE_SCANNER, 0, &info), 0);
    EXPECT_EQ(info.entryCount, list->groups[0].entryCount);
    char first[PROFILE_NAME_CHARS];
    char second[PROFILE_NAME_CHARS];
    // Entry 1 rather than 0, so a lookup that merely answers with the first entry would be
    // noticed. For the same reason group and entry start at -1 below.
    T.GetProfileName(list, 0, 1, first, second);
    EXPECT_STREQ(second, list->groups[0].entries[1].tableName);
    int group = -1;
    int entry = -1;
    ASSERT_EQ(T.FindProfile(list, first, second, PROFILE_DEVICE_SCANNER, &group, &entry), 0);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(entry, 1);
    EXPECT_NE(T.FindProfile(list, first, "no such profile", PROFILE_DEVICE_SCANNER, &group, &entry), 0);

    ASSERT_EQ(T.SelectProfile(PROFILE_DEVICE_SCANNER, second, 0, 1, out, 1), 0);
    EXPECT_TRUE(T.HasColorProfiles());
    EXPECT_FALSE(T.IsProfileDisabled(PROFILE_DEVICE_SCANNER));
    char current1[PROFILE_NAME_CHARS];
    char current2[PROFILE_NAME_CHARS];
    ASSERT_TRUE(T.GetCurrentProfile(PROFILE_DEVICE_SCANNER, current1, current2));
    EXPECT_STREQ(current2, second);

    // The warm-lamp profile takes red down and blue up; rows are blue first.
    const BYTE row[6] = {100, 100, 100, 200, 200, 200};
    BYTE corrected[6] = {};
    ASSERT_TRUE(T.ScannerCorrectRow(0, row, corrected, 2, 1));
    // Bytes 0 and 2 are the blue and red of the first pixel. Starting from an even grey of 100,
    // any difference between them comes from the profile.
    EXPECT_GT(corrected[0], 100);
    EXPECT_LT(corrected[2], 100);
    EXPECT_TRUE(T.DisplayCorrectRow(0, row, corrected, 2, 1));
    EXPECT_TRUE(T.ColorManagerAvailable(1));

    T.CloseProfileList(list);
    // Returns to the generic selection made at the start, so the named profile does not stay in
    // force after the test.
    EXPECT_EQ(T.SelectProfile(PROFILE_DEVICE_SCANNER, nullptr, PROFILE_GROUP_GENERIC, 0, out, 1), 0);
}

TEST_F(Imaging, WebPaletteFilesLoadIntoACopyOfTheHostsRecord)
{
    char folder[MAX_PATH];
    // The path Windows returns ends in a backslash, so file names can be appended to it directly.
    GetTempPathA(MAX_PATH, folder);
    ASSERT_TRUE(WriteWebPaletteFiles(folder));
    ScanLibHostApp* app = CreateHostApp();
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->display, nullptr);
    ASSERT_NE(app->commandObject, nullptr);
    for (const char* name : {WEB_PALETTE_NETSCAPE, WEB_PALETTE_EXPLORER})
    {
        SCOPED_TRACE(name);
        // The wizard loads into a copy of the record with its own blocks.
        ScanLibPaletteRecord copy = app->paletteRecord;
        // Copying the record copied only its pointers, so these sizes still come from the host's
        // blocks and must be read before the pointers are replaced. Without the replacement, the
        // load would write into the host's data.
        std::vector<BYTE> colours(copy.colors->size);
        std::vector<BYTE> title(copy.name->size);
        ScanLibMemBlock colourBlock{colours.data(), copy.colors->size, 0};
        ScanLibMemBlock titleBlock{title.data(), copy.name->size, 0};
        copy.colors = &colourBlock;
        copy.name = &titleBlock;
        const std::string path = std::string(folder) + name;
        T.LoadPaletteFile(&copy, path.c_str(), 0);
        EXPECT_EQ(copy.loadStatus, PALETTE_RECORD_LOADED);
        // Stops the test here if the count is wrong, because the next call reads entry 215.
        ASSERT_EQ(T.GetPaletteRecordSize(&copy, COLOR_MODEL_RGB), 256);
        ScanLibColor colour{};
        // The web palette has 6 * 6 * 6 = 216 colours, and index 215 is the last of them, with all
        // channels at 255.
        T.GetPaletteRecordEntry(&copy, COLOR_MODEL_RGB, 215, &colour, 0);
        EXPECT_EQ(colour.model, COLOR_MODEL_RGB);
        EXPECT_EQ(colour.rgb.red, 255);
        EXPECT_EQ(colour.rgb.blue, 255);
        ScanLibColor rgb{};
        T.ConvertColor(&colour, COLOR_MODEL_RGB, &rgb);
        EXPECT_EQ(rgb.rgb.green, 255);
        EXPECT_EQ(app->paletteRecord.loadStatus, 0) << "the host's own record is untouched";
    }
    ScanLibPaletteRecord missing = app->paletteRecord;
    // The folder does not exist, so nothing is loaded and the status keeps the 0 copied from the
    // host's record.
    T.LoadPaletteFile(&missing, "C:\\no such folder\\netscape.cpl", 0);
    EXPECT_EQ(missing.loadStatus, 0);
    FreeHostApp(app);
}

TEST_F(Imaging, ColoursConvertBetweenRgbAndHsb)
{
    const ScanLibColor red = MakeRgbColor(200, 20, 20);
    ScanLibColor hsb{};
    T.ConvertColorValue(0, &red, COLOR_MODEL_HSB, &hsb);
    EXPECT_EQ(hsb.model, COLOR_MODEL_HSB);
    // Red is the largest channel and green equals blue, which puts the hue at exactly 0.
    // Brightness is the largest channel itself, 200, not a percentage.
    EXPECT_EQ(hsb.hsb.hue, 0);
    EXPECT_EQ(hsb.hsb.brightness, 200);
    ScanLibColor back{};
    T.ConvertColor(&hsb, COLOR_MODEL_RGB, &back);
    // The way through HSB works with rounded values, so the channels may come back one step off.
    EXPECT_NEAR(back.rgb.red, 200, 1);
    EXPECT_NEAR(back.rgb.green, 20, 1);
}

} // namespace

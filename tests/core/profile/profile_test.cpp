// "ScanMgr.ini" as the wizard reads and writes it: a setting that survives a restart key for key, a damaged
// file that still starts with sound values, the names a setting may not take, and failed writes.
#include "../controller/fixture.h"
#include "core/profile.h"
#include "foundation/papertyp.h"
#include "pages/indexedpg.h"
#include "pages/scnsheet.h"
#include "support/mutator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qvxtest;

namespace
{
// Saves settings through one CScanController and its m_Profile, then checks them on a fresh
// controller that loads the same file, or in the raw INI text. Other tests write damaged text
// first and check what the load makes of it. ResetToDefaults comes before a load or save, because
// the constructor leaves different values in the fields. Tables of member pointers let one loop
// set or check many fields. The effect switches live in feature rows reached through static
// CScanSheet calls, not in a controller, so the tests that load a file reset those rows before
// they finish.
class SettingsFile : public ControllerTest
{
};

struct IntField
{
    // Only labels a mismatch. No test looks the file up by it, so a wrong key here mislabels a
    // failure instead of causing one.
    const char* key;
    // A pointer to member, so one entry can write the field on the saving controller and read it
    // back on the loading one.
    int CScanController::*field;
    int value; // different from the reset value
};

// Every integer of a named setting, with a value that differs from its default.
const IntField kSettingFields[] = {
    {"PrescanImage", &CScanController::m_PrescanImage, 0},
    {"SkipPreview", &CScanController::m_SkipPreview, 1},
    {"Effects", &CScanController::m_Effects, 37},
    {"PaletteType", &CScanController::m_PaletteType, 2},
    {"DitherType", &CScanController::m_DitherType, 1},
    {"PrintProof", &CScanController::m_PrintProof, 0},
    {"RemainingSetting", &CScanController::m_RemainingSetting, 2},
    {"BatchScan", &CScanController::m_BatchScan, 1},
    {"IndexedColors", &CScanController::m_IndexedColors, 64},
    {"HorizontalResolution", &CScanController::m_HorizontalResolution, 400},
    {"VerticalResolution", &CScanController::m_VerticalResolution, 500},
    {"ImageType", &CScanController::m_ImageType, 2},
    {"RegenerateProfile", &CScanController::m_RegenerateProfile, 1},
    {"DustLevel", &CScanController::m_DustLevel, 99},
    {"DustRadius", &CScanController::m_DustRadius, 3},
    {"DustAuto", &CScanController::m_DustAuto, 0},
    {"RedEye On", &CScanController::m_RedEyeOn, 0},
    {"RedEye Tolerance", &CScanController::m_RedEyeTolerance, 9},
    {"RedEye Add To Mask", &CScanController::m_RedEyeAddToMask, 0},
    {"NoiseIntensity", &CScanController::m_NoiseIntensity, 7},
    {"NoiseLevel", &CScanController::m_NoiseLevel, 80},
    {"NoiseAuto", &CScanController::m_NoiseAuto, 0},
    {"ToneR", &CScanController::m_ToneR, 90},
    {"ToneG", &CScanController::m_ToneG, 110},
    {"ToneB", &CScanController::m_ToneB, 120},
    {"ToneAuto", &CScanController::m_ToneAuto, 0},
    {"BackgroundLevel", &CScanController::m_BackgroundLevel, 40},
    {"OcrMode", &CScanController::m_OcrMode, 0},
    {"AutoBackground", &CScanController::m_AutoBackground, 0},
    {"MoireLevel", &CScanController::m_MoireLevel, 4},
    {"MoireAuto", &CScanController::m_MoireAuto, 0},
    {"DeskewAngle", &CScanController::m_DeskewAngle, 12},
    {"DeskewDirection", &CScanController::m_DeskewDirection, 0},
    {"DeskewAuto", &CScanController::m_DeskewAuto, 0},
    {"maintain same paper size", &CScanController::m_KeepPaperSize, 1},
    {"bciB", &CScanController::m_Brightness, -35},
    {"bciC", &CScanController::m_Contrast, 20},
    {"bciI", &CScanController::m_Intensity, -100},
    {"Sharpness", &CScanController::m_Sharpness, 3},
    {"bciAuto", &CScanController::m_BciAuto, 0},
    {"SaveRawData", &CScanController::m_SaveRawData, 1},
    {"PaperSize", &CScanController::m_PaperSize, 12},
};

// The values pass through two saves: the setting's own section first, then the main settings that
// name it. The load starts from the main settings alone and has to find "Office" through them.
TEST_F(SettingsFile, NamedSettingAndMainSettingsSurviveARestartKeyForKey)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    for (const IntField& f : kSettingFields)
        c.*f.field = f.value;
    c.SetOutputColor(OUTPUT_GREY);
    c.m_ScanProcess = SCANPROCESS_FAX;
    c.m_ResolutionPreference = 1;
    // Equal in both directions, and expected back in two places: as the output resolution and as
    // the custom one.
    c.m_OutputResolution = ScanResolution{200, 200};
    c.m_PaperColor = PaperColor{10, 20, 30};
    c.m_PreviewRect.top = 0.5;
    // These fractions are exact in binary, so a difference after the trip through text comes from
    // the file format and not from rounding.
    c.m_PreviewRect.left = 0.25;
    c.m_PreviewRect.right = 4.125;
    c.m_PreviewRect.bottom = 6.75;
    c.m_ScannerDefault = "Flatbed A";
    // The row belongs to the current image type, which the loop above set to 2, so this has to
    // follow the loop. Slots 1 and 4 of EffectTable are translated to effect ids, because the row
    // is indexed by id and not by slot.
    CScanSheet::GetFeatureRow(c.m_ImageType)->effects[EffectTable[1].effectId].on = 1;
    CScanSheet::GetFeatureRow(c.m_ImageType)->effects[EffectTable[4].effectId].on = 1;
    ASSERT_EQ(c.SaveSettingAs("Office"), 1);

    c.m_WizardMode = 0;
    c.m_DefaultUnits = 6;
    c.m_CalibrateDisplay = 1;
    c.m_SavePath = "C:\\scans";
    *c.m_pDefaultFileName = "page";
    c.m_SettingName = "Office";
    ASSERT_EQ(c.m_Profile.SaveMainSettings(), 1);
    // Clears the switches set above. They outlive the controller, so without this the checks below
    // would pass even if the file held none of them.
    CScanSheet::ResetFeatureRows();

    CScanController& d = NewController();
    // Puts every field of the table at a value other than the expected one, so a match below can
    // only come from the file.
    d.m_Profile.ResetToDefaults();
    ASSERT_EQ(d.m_Profile.LoadMainSettings(), 1);
    for (const IntField& f : kSettingFields)
        EXPECT_EQ(d.*f.field, f.value) << f.key;
    EXPECT_EQ(d.m_OutputColor, OUTPUT_GREY);
    EXPECT_EQ(d.m_ScanProcess, SCANPROCESS_FAX);
    EXPECT_EQ(d.m_OutputResolution.x, 200);
    EXPECT_EQ(d.m_OutputResolution.y, 200);
    EXPECT_EQ(d.m_CustomResolution.x, 200) << "a custom resolution comes back as the one typed";
    EXPECT_EQ(d.m_PaperColor.red, 10);
    EXPECT_EQ(d.m_PaperColor.green, 20);
    EXPECT_EQ(d.m_PaperColor.blue, 30);
    EXPECT_DOUBLE_EQ(d.m_PreviewRect.top, 0.5);
    EXPECT_DOUBLE_EQ(d.m_PreviewRect.left, 0.25);
    EXPECT_DOUBLE_EQ(d.m_PreviewRect.right, 4.125);
    EXPECT_DOUBLE_EQ(d.m_PreviewRect.bottom, 6.75);
    EXPECT_EQ(std::string(d.m_ScannerDefault), "Flatbed A");
    const ImageTypeFeature* row = CScanSheet::GetFeatureRow(d.m_ImageType);
    // Checks the slots that were left off as well, so a load that shifts the switches by one or
    // turns on too many fails here.
    for (int slot = 0; slot < FX_COUNT; ++slot)
        EXPECT_EQ(row->effects[EffectTable[slot].effectId].on, slot == 1 || slot == 4 ? 1 : 0) << slot;
    EXPECT_EQ(std::string(d.m_SettingName), "Office");
    EXPECT_EQ(d.m_WizardMode, 0);
    EXPECT_EQ(d.m_DefaultUnits, 6);
    EXPECT_EQ(d.m_CalibrateDisplay, 1) << "a named setting must not undo the display calibration";
    EXPECT_EQ(std::string(d.m_SavePath), "C:\\scans");
    EXPECT_EQ(std::string(*d.m_pDefaultFileName), "page");
    ASSERT_TRUE(d.m_pSettingNames);
    EXPECT_TRUE(d.m_pSettingNames->Find("Office"));
    // The default setting is offered after a load although this test never saved it.
    EXPECT_TRUE(d.m_pSettingNames->Find(CScanProfile::DefaultSettingName()));
    CScanSheet::ResetFeatureRows();
}

// Damage is laid in three layers: unreadable lines, bad entries in the main section, and bad
// values in the setting that the main section leads to. The start-up must still succeed and the
// shutdown must leave a repaired file.
TEST_F(SettingsFile, ADamagedFileStartsWithSoundValues)
{
    // Lines no INI reader can place, then values past every range.
    WriteBytes(IniPath(), "\x01\x02\xff garbage\r\n[Unclosed\r\n=7\r\n");
    WriteIni(kMainSection, "Setting0", "Broken");
    WriteIni(kMainSection, "Setting1", "PrescanSection");
    // Only two names are listed, so 7 selects none of them. "Broken" is expected to be chosen all
    // the same, and its position is written back as 1.
    WriteIni(kMainSection, "Setting", "7");
    WriteIni(kMainSection, "ScanProcess", "0"); // a printer, in a hosted run
    WriteIni(kMainSection, "DefaultUnits", "999");
    WriteIni(kMainSection, "ExplorePathLoading", "a.bmp;b.bmp");
    // Mixes numbers that are too large, negative numbers and text that is no number, since each
    // can get past a check written for the others.
    const struct
    {
        const char* key;
        const char* value;
    } damaged[] = {
        {"ImageType", "99"},
        {"ScanProcess", "-3"},
        {"OutputColor", "9"},
        {"ResolutionPreference", "5"},
        {"PaperSize", "77"},
        {"IndexedColors", "1000"},
        {"HorizontalResolution", "-5"},
        {"VerticalResolution", "x"},
        {"SelectedEffects", "1 x"},
        {"OutputResolution", "-1"},
        {"Red - paper color ", "999"},
    };
    for (const auto& d : damaged)
        WriteIni("Broken", d.key, d.value);

    CScanController& c = NewController();
    EXPECT_EQ(c.m_Effects, 255) << "the constructor's values hold until the start-up resets them";
    EXPECT_EQ(c.m_PrescanImage, 0);
    ASSERT_EQ(c.Startup(), 1);
    // "Broken" has no entry for these two, so they show the reset values: Effects goes from 255 to
    // 0 and PrescanImage from 0 to 1.
    EXPECT_EQ(c.m_Effects, 0);
    EXPECT_EQ(c.m_PrescanImage, 1);
    EXPECT_EQ(std::string(c.m_SettingName), "Broken");
    EXPECT_EQ(c.m_ImageType, 7);
    EXPECT_EQ(c.m_ScanProcess, SCANPROCESS_ARCHIVE);
    EXPECT_EQ(c.m_OutputColor, OUTPUT_RGB24);
    EXPECT_EQ(c.m_ResolutionPreference, 0);
    EXPECT_EQ(c.m_PaperSize, 0);
    // 1000 is replaced by 256 and not cut to the upper limit of 500 in kFieldRanges.
    EXPECT_EQ(c.m_IndexedColors, 256);
    // A negative number and a text without digits end at the same value, 150.
    EXPECT_EQ(c.m_HorizontalResolution, 150);
    EXPECT_EQ(c.m_VerticalResolution, 150);
    EXPECT_EQ(c.m_OutputResolution.x, 300);
    EXPECT_EQ(c.m_PaperColor.red, 255);
    EXPECT_EQ(c.m_WizardMode, 1);
    EXPECT_EQ(c.m_DefaultUnits, 1);
    const ImageTypeFeature* row = CScanSheet::GetFeatureRow(c.m_ImageType);
    // "1 x" switches on slot 0 only: the "x" counts as 0, and so do the slots the text has no
    // number for.
    EXPECT_EQ(row->effects[EffectTable[0].effectId].on, 1);
    for (int slot = 1; slot < FX_COUNT; ++slot)
        EXPECT_EQ(row->effects[EffectTable[slot].effectId].on, 0) << "missing numbers are 0";
    EXPECT_FALSE(c.m_pSettingNames->Find("PrescanSection")) << "the stored preview is no setting";
    ASSERT_TRUE(c.m_pLoadPaths);
    EXPECT_EQ(c.m_pLoadPaths->GetCount(), 1) << "the text after the last \";\" is dropped";

    // The run's end writes sound values back.
    c.Shutdown();
    EXPECT_EQ(ReadIni(kMainSection, "Setting"), "1");
    EXPECT_EQ(ReadIni(kMainSection, "DefaultUnits"), "1");
    EXPECT_EQ(ReadIni(kMainSection, "ScanProcess"), "6");
    EXPECT_EQ(ReadIni(kMainSection, "Setting0"), "Broken");
    // The place that held "PrescanSection" now holds the default setting, so the next start does
    // not meet the bad name again.
    EXPECT_EQ(ReadIni(kMainSection, "Setting1"), std::string(CScanProfile::DefaultSettingName()));
    CScanSheet::ResetFeatureRows();
}

// A setting's name is also its section in the file. The refused names are sections with another
// use, matched without regard to case or outer spaces, and texts that would break a section
// header: "]" closes it early and a line break splits it.
TEST_F(SettingsFile, RefusesNamesThatWouldCorruptTheFileAndKeepsTheValues)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    ASSERT_EQ(c.SaveSettingAs("Home"), 1);
    c.m_Brightness = 42;
    // Values changed since the save, so a refusal that reloads or resets the fields on its way out
    // is noticed.
    c.m_ExpertCount = 3;
    WriteIni(kPrescanSection, "PrescanFileName", "kept");
    // Held in a variable because the list below takes a pointer into its text, which must stay
    // valid for the whole loop.
    const CString defaultName = CScanProfile::DefaultSettingName();
    for (const char* name : {"main settings", " PrescanSection ", "LASTSETTING", static_cast<const char*>(defaultName),
                             "a]b", "two\nlines", "", "   "})
    {
        EXPECT_EQ(c.SaveSettingAs(name), 0) << name;
        EXPECT_EQ(c.m_Brightness, 42);
        EXPECT_EQ(c.m_ExpertCount, 3);
        EXPECT_EQ(std::string(c.m_SettingName), "Home") << name;
    }
    // Writes the list with "Home" in it, so the refused deletions have something they could
    // damage.
    ASSERT_EQ(c.m_Profile.SaveMainSettings(), 1);
    EXPECT_EQ(c.DeleteSetting("Main Settings"), 0);
    EXPECT_EQ(c.DeleteSetting("prescansection "), 0);
    EXPECT_EQ(ReadIni(kMainSection, "Setting0"), "Home") << "the main settings are no setting to delete";
    EXPECT_EQ(ReadIni(kPrescanSection, "PrescanFileName"), "kept");
    // Had the save as "main settings" gone through, the setting's brightness would have landed in
    // the main section.
    EXPECT_EQ(ReadIni(kMainSection, "bciB"), "<missing>");
    // Only "Home" is counted: the default setting is not in the list when nothing was loaded.
    EXPECT_EQ(c.m_pSettingNames->GetCount(), 1);
}

// The first save succeeds, so there is a current name and a list that the failed ones could spoil.
// The folder has to be absent, as a missing file alone could simply be created.
TEST_F(SettingsFile, AFailedWriteIsReportedAndChangesNothing)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    ASSERT_EQ(c.SaveSettingAs("Home"), 1);
    // A settings file that cannot be written: its folder has gone.
    c.m_Profile.SetPath((Isolated().configDir + "gone\\ScanMgr.ini").c_str());
    c.m_Brightness = 42;
    EXPECT_EQ(c.m_Profile.SaveMainSettings(), 0);
    EXPECT_EQ(c.SaveSettingAs("Other"), 0);
    EXPECT_EQ(c.m_Brightness, 42) << "a failed save keeps the user's values";
    EXPECT_EQ(std::string(c.m_SettingName), "Home");
    // The name may join the list only once its section is written, or the wizard would offer a
    // setting that does not exist.
    EXPECT_FALSE(c.m_pSettingNames->Find("Other"));
    EXPECT_EQ(c.m_Profile.SaveAll(), 0);
}

// With the default setting selected, edits are not stored: brightness 42 is written as 0 and 16
// colours as 256, so the default stays a known state to return to.
TEST_F(SettingsFile, TheDefaultSettingIsSavedWithItsResetValues)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    c.m_SettingName = CScanProfile::DefaultSettingName();
    c.m_Brightness = 42;
    c.m_IndexedColors = 16;
    ASSERT_EQ(c.m_Profile.SaveAll(), 1);
    EXPECT_EQ(ReadIni(c.m_SettingName, "bciB"), "0");
    EXPECT_EQ(ReadIni(c.m_SettingName, "IndexedColors"), "256");
    EXPECT_EQ(ReadIni(kMainSection, "Setting0"), std::string(c.m_SettingName));
}

// The list is stored as numbered keys without gaps. Deleting B from A, B, C must move C from
// Setting2 to Setting1, remove Setting2 and erase B's own section.
TEST_F(SettingsFile, RemovingASettingRenumbersTheList)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    for (const char* name : {"A", "B", "C", " b "})
        ASSERT_EQ(c.SaveSettingAs(name), 1);
    EXPECT_EQ(c.m_pSettingNames->GetCount(), 3) << "b is the section of B, not a second setting";
    // Saving as " b " selects the existing setting under its first spelling.
    EXPECT_EQ(std::string(c.m_SettingName), "B");
    // Makes A current, so the setting deleted below is not the one in use.
    c.m_SettingName = "A";
    ASSERT_EQ(c.m_Profile.SaveMainSettings(), 1);
    EXPECT_EQ(c.DeleteSetting("B"), 1);
    EXPECT_EQ(ReadIni(kMainSection, "Setting0"), "A");
    EXPECT_EQ(ReadIni(kMainSection, "Setting1"), "C");
    EXPECT_EQ(ReadIni(kMainSection, "Setting2"), "<missing>");
    EXPECT_EQ(ReadIni("B", "bciB"), "<missing>");
    EXPECT_EQ(c.DeleteSetting(CScanProfile::DefaultSettingName()), 0);
}

// What each field may hold after any file was read: the values its page's controls offer.
struct FieldRange
{
    // Used only in the failure text, like the key of IntField.
    const char* name;
    int CScanController::*field;
    int low;
    // Both limits are allowed values: the checks use at least and at most.
    int high;
};

const FieldRange kFieldRanges[] = {
    {"WizardMode", &CScanController::m_WizardMode, 0, 1},
    {"ScanProcess", &CScanController::m_ScanProcess, SCANPROCESS_SCREEN, SCANPROCESS_COPY},
    {"OutputColor", &CScanController::m_OutputColor, OUTPUT_BLACKWHITE, OUTPUT_RGB32},
    {"ImageType", &CScanController::m_ImageType, 0, IMAGE_TYPE_COUNT - 1},
    {"PaperSize", &CScanController::m_PaperSize, 0, PAPER_COUNT - 1},
    {"IndexedColors", &CScanController::m_IndexedColors, 2, 500},
    {"ResolutionPreference", &CScanController::m_ResolutionPreference, 0, 2},
    {"RemainingSetting", &CScanController::m_RemainingSetting, 0, 3},
    {"PaletteType", &CScanController::m_PaletteType, 0, PALETTE_TYPE_COUNT - 1},
    {"HorizontalResolution", &CScanController::m_HorizontalResolution, 1, 6000},
    {"VerticalResolution", &CScanController::m_VerticalResolution, 1, 6000},
    {"DustLevel", &CScanController::m_DustLevel, 0, 255},
    {"DustRadius", &CScanController::m_DustRadius, 1, 20},
    {"NoiseIntensity", &CScanController::m_NoiseIntensity, 0, 9},
    {"NoiseLevel", &CScanController::m_NoiseLevel, 0, 100},
    {"MoireLevel", &CScanController::m_MoireLevel, 0, 10},
    {"BackgroundLevel", &CScanController::m_BackgroundLevel, 0, 100},
    {"bciB", &CScanController::m_Brightness, -100, 100},
    {"bciC", &CScanController::m_Contrast, -100, 100},
    {"bciI", &CScanController::m_Intensity, -100, 100},
    {"Sharpness", &CScanController::m_Sharpness, 0, 500},
    {"RedEye Tolerance", &CScanController::m_RedEyeTolerance, 0, 10},
    {"DustAuto", &CScanController::m_DustAuto, 0, 1},
    {"NoiseAuto", &CScanController::m_NoiseAuto, 0, 1},
    {"MoireAuto", &CScanController::m_MoireAuto, 0, 1},
    {"bciAuto", &CScanController::m_BciAuto, 0, 1},
    {"AutoBackground", &CScanController::m_AutoBackground, 0, 1},
};

// Starts from one valid file and loads many damaged variants of it. No particular value is
// expected, only that each field ends inside its range, that the load succeeds and that it raises
// no assertion.
TEST_F(SettingsFile, AnyDamageToTheFileLeavesEveryValueInItsRange)
{
    CScanController& c = NewController();
    c.m_Profile.ResetToDefaults();
    for (const IntField& f : kSettingFields)
        c.*f.field = f.value;
    c.m_PreviewRect = PreviewRectInches{0.5, 0.25, 4.125, 6.75};
    c.m_ScannerDefault = "Flatbed A";
    ASSERT_EQ(c.SaveSettingAs("Office"), 1);
    c.m_SettingName = "Office";
    CStringList loaded;
    loaded.AddTail("C:\\scans\\a.bmp");
    c.SetLoadPaths(&loaded);
    ASSERT_EQ(c.m_Profile.SaveMainSettings(), 1);
    const std::string valid = ReadBytes(IniPath());
    // Guards the loop below: mutations of a nearly empty file would pass without testing anything.
    ASSERT_GT(valid.size(), 500u);
    // Drops reports left by the preparation, so those taken in the loop belong to the load of that
    // variant.
    TakeAssertionReports();

    for (const MutatedFile& file : MutateFile(valid, 1110, 300))
    {
        SCOPED_TRACE(file.name);
        WriteBytes(IniPath(), file.bytes);
        // A new controller for each variant, so a sound value read from an earlier file cannot
        // hide a bad one.
        CScanController& d = NewController();
        d.m_Profile.ResetToDefaults();
        // Damage is no load error: the answer stays 1 and bad entries are replaced one by one.
        ASSERT_EQ(d.m_Profile.LoadMainSettings(), 1);
        for (const FieldRange& r : kFieldRanges)
        {
            EXPECT_GE(d.*r.field, r.low) << r.name;
            EXPECT_LE(d.*r.field, r.high) << r.name;
        }
        EXPECT_TRUE(d.m_OutputResolution.x == d.m_OutputResolution.y);
        EXPECT_GE(d.m_OutputResolution.x, 0);
        EXPECT_LE(d.m_OutputResolution.x, 6000);
        for (double edge : {d.m_PreviewRect.top, d.m_PreviewRect.left, d.m_PreviewRect.right, d.m_PreviewRect.bottom})
        {
            // Checked apart from the limits, so a NaN or an infinity read from the text is named
            // as such in the failure.
            EXPECT_TRUE(std::isfinite(edge)) << edge;
            EXPECT_GE(edge, 0.0);
            EXPECT_LE(edge, 1000.0);
        }
        ASSERT_TRUE(d.m_pSettingNames);
        EXPECT_LE(d.m_pSettingNames->GetCount(), 101);
        EXPECT_LE(d.m_ScannerDefault.GetLength(), 260);
        const std::vector<std::string> reports = TakeAssertionReports();
        // front() is evaluated only when the check fails, that is when there is at least one
        // report.
        EXPECT_TRUE(reports.empty()) << reports.front();
        // Switches loaded from this variant would otherwise carry over into the next.
        CScanSheet::ResetFeatureRows();
    }
}
} // namespace

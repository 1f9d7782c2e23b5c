// The scanner configuration store "scancfg.cfg": round trips, absent and mangled values, and the names
// made from what a data source reports.
#include "engine/scancfg.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace qvxtest;

namespace
{

// Checks the scanner settings file by writing it through the engine or as raw text and reading it
// back, through the engine, the Win32 profile calls or a plain stream. The fixture takes its path
// only after the base class has set up the isolated folder, then deletes the file, so a test
// starts with nothing stored and creates what it needs. Settings objects carry one section each,
// while the free functions handle the current protocol and setting in "Protocols". Two results
// recur: -1 for an absent number and an empty string for absent text.
class ConfigStore : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_Path = GetScanConfigPath();
        DeleteFileA(m_Path);
    }
    // Within the fixture this name hides the Win32 WriteFile; it puts raw text in place, so a test
    // can hold values that Save would not produce.
    void WriteFile(const std::string& text) { WriteBytes(static_cast<const char*>(m_Path), text); }

    CString m_Path;
};

} // namespace

TEST_F(ConfigStore, LivesInTheConfigurationFolder)
{
    EXPECT_STREQ(m_Path, (Isolated().configDir + "scancfg.cfg").c_str());
}

TEST_F(ConfigStore, MissingFileReadsAsAbsent)
{
    EXPECT_EQ(GetCurrProtocol(), -1);
    EXPECT_STREQ(GetCurrSetting(), "");
}

TEST_F(ConfigStore, SettingRoundTripKeepsEveryKeyInOrder)
{
    CScanSetting written(m_Path, "Flatbed (default)");
    written.CoverColor = 2;
    written.ADFState = 1;
    written.UIState = 0;
    written.BedHeight = 11.69;
    written.BedWidth = 8.27;
    written.OpticalRes = 1200;
    written.Protocol = 1;
    written.ScannerType = 3;
    written.DriverName = "Halvo Virtual Scanner";
    written.EntryValid = 1;
    written.BaseSetting = 1;
    written.CurrColorPofile = "Scanner - sRGB";
    written.ProfileIsGeneric = 1;
    written.Save();
    // A successful Save must also clear the dirty flag that the assignments above may have raised.
    EXPECT_EQ(written.m_bDirty, 0);

    // A second object is used so that the values compared come from the file and not from the
    // memory of the one that wrote them.
    CScanSetting read(m_Path, "Flatbed (default)");
    read.Load();
    EXPECT_EQ(read.CoverColor, 2);
    EXPECT_EQ(read.ADFState, 1);
    EXPECT_EQ(read.UIState, 0);
    EXPECT_DOUBLE_EQ(read.BedHeight, 11.69);
    EXPECT_DOUBLE_EQ(read.BedWidth, 8.27);
    EXPECT_DOUBLE_EQ(read.OpticalRes, 1200);
    EXPECT_EQ(read.Protocol, 1);
    EXPECT_EQ(read.ScannerType, 3);
    EXPECT_STREQ(read.DriverName, "Halvo Virtual Scanner");
    EXPECT_EQ(read.EntryValid, 1);
    EXPECT_EQ(read.BaseSetting, 1);
    EXPECT_STREQ(read.CurrColorPofile, "Scanner - sRGB");
    EXPECT_EQ(read.ProfileIsGeneric, 1);

    std::ifstream file(static_cast<const char*>(m_Path));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const char* keys[] = {"CoverColor",  "ADFState",        "UIState",         "BedHeight",  "BedWidth",
                          "OpticalRes",  "Protocol",        "ScannerType",     "DriverName", "EntryValid",
                          "BaseSetting", "CurrColorPofile", "ProfileIsGeneric"};
    // The search for a key starts where the one before it was found, so a key written out of order
    // is missed even though it is in the file.
    size_t at = 0;
    for (const char* key : keys)
    {
        size_t found = text.find(std::string(key) + "=", at);
        // This has to stop the test: going on would set the start to npos, and each later key
        // would fail as well.
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // Reals are stored with six decimals, so 11.69 becomes 11.690000 and still parses back to the
    // same double.
    EXPECT_NE(text.find("BedHeight=11.690000"), std::string::npos);
}

TEST_F(ConfigStore, MangledAndMissingValues)
{
    // The first section has a single key, which leaves all the numbers absent; the second has a
    // present but unusable or oversized value for each key it names.
    WriteFile("[Only driver]\r\nDriverName=Some Scanner\r\n"
              "[Odd]\r\nOpticalRes=600.5dpi\r\nUIState=\r\nCoverColor=abc\r\nDriverName=" +
              std::string(300, 'x') + "\r\n");
    CScanSetting only(m_Path, "Only driver");
    only.Load();
    for (int value : {only.CoverColor, only.ADFState, only.UIState, only.Protocol, only.ScannerType, only.EntryValid,
                      only.BaseSetting, only.ProfileIsGeneric})
        EXPECT_EQ(value, -1);
    EXPECT_DOUBLE_EQ(only.BedHeight, -1.0);
    EXPECT_DOUBLE_EQ(only.BedWidth, -1.0);
    EXPECT_DOUBLE_EQ(only.OpticalRes, -1.0);

    CScanSetting odd(m_Path, "Odd");
    odd.Load();
    // The leading number is taken and the trailing text dropped: "600.5dpi" gives 600.5.
    EXPECT_DOUBLE_EQ(odd.OpticalRes, 600.5);
    EXPECT_EQ(odd.UIState, -1); // empty counts as absent: the scanner's own dialog
    // Text with no number in it gives 0, not -1, so a mangled value differs from an absent or
    // empty one.
    EXPECT_EQ(odd.CoverColor, 0);
    // Of the 300 characters written 259 come back, the most that 260 bytes hold with the
    // terminator.
    EXPECT_EQ(odd.DriverName.GetLength(), 259);
}

TEST_F(ConfigStore, EachProtocolsKeyIsWrittenAlone)
{
    // Both keys start with old values, so a setter that rewrote the whole section would lose or
    // reset the other one and be seen below.
    WriteFile("[Protocols]\r\nCurrProtocol=2\r\nCurrSetting=Old\r\n");
    SetCurrSetting("New scanner (default)");
    EXPECT_EQ(GetCurrProtocol(), 2);
    SetCurrProtocol(1);
    EXPECT_STREQ(GetCurrSetting(), "New scanner (default)");
    EXPECT_EQ(GetCurrProtocol(), 1);
}

TEST_F(ConfigStore, RenamedSectionReplacesTheOldOne)
{
    CScanSetting setting(m_Path, "First");
    setting.DriverName = "A";
    setting.Save();
    // The object has already been saved as "First", so the second Save has to remove that section
    // as well as write the new one.
    setting.m_Section = "Second";
    setting.Save();
    char names[256] = "";
    GetPrivateProfileSectionNamesA(names, sizeof(names), m_Path);
    // The call returns names parted by null characters and the comparison ends at the first, so a
    // "First" section still ahead in the file would be the name compared here.
    EXPECT_STREQ(names, "Second");
}

TEST_F(ConfigStore, NamesFromASourceCannotBreakTheFile)
{
    // Replacement is one for one: the bracket, the tab, the carriage return and the line feed each
    // become a space, and the length stays 12.
    EXPECT_STREQ(MakeSectionNameSafe("Scan]ner\tX\r\n"), "Scan ner X  ");
    CScanSetting setting(m_Path, MakeSectionNameSafe("Evil] [Protocols"));
    // Stored as it is, this name would end its line early and add a second UIState entry to the
    // section.
    setting.DriverName = "Evil\r\nUIState=0";
    setting.UIState = 1;
    setting.Save();
    CScanSetting back(m_Path, MakeSectionNameSafe("Evil] [Protocols"));
    back.Load();
    EXPECT_EQ(back.UIState, 1);
    // The line break comes back as two spaces, so the whole text stayed on the DriverName line.
    EXPECT_STREQ(back.DriverName, "Evil  UIState=0");
    EXPECT_EQ(GetCurrProtocol(), -1);
}

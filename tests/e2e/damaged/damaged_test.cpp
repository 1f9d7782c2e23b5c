// The wizard starts in the reference host with each of its files damaged: the settings, the scanner
// settings and the scanner's profile give sound values, and the crop page shows.
#include "resources/resource.h"
#include "support/hosttest.h"

#include <string>

namespace qvxtest
{
namespace
{
// The setting under which the wizard keeps the virtual scanner, and the scanner's profile section.
constexpr char kSettingName[] = "Halvo Virtual Scanner (default)";
// The string names one whole section, blanks and comma included. The profile test writes through
// the same constant, so its damage replaces the sound values instead of landing in a second
// section beside them.
constexpr char kProfileSection[] = "Halvo CorporationVirtual ScannerHalvo Virtual Scanner,1.0";

// Values no sound file holds, for every key a damaged file replaces.
const char* const kHostileValues[] = {"nan", "1e309", "-2147483648", "99999999999999999999", "abc"};

// Each test begins with the sound files that SetUp writes, damages one of them and hands over to
// RunToThePreview, so a failure points to that one file. The damage has to be written before
// RunToThePreview, which starts the host.
class DamagedFilesTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings("[Scanner]\r\nResolution=100\r\nFeeder=0\r\n");
        // A scanner that scans without its own dialog, as the set-up program leaves it.
        Write(ConfigFile(), kSettingName, "UIState", "0");
        Write(ConfigFile(), kSettingName, "ADFState", "0");
        Write(ConfigFile(), kSettingName, "Protocol", "1");
        Write(ConfigFile(), kSettingName, "ScannerType", "1");
        Write(ConfigFile(), kSettingName, "BaseSetting", "1");
        Write(ConfigFile(), kSettingName, "DriverName", "Halvo Virtual Scanner");
        Write(ConfigFile(), kSettingName, "BedWidth", "8.5");
        Write(ConfigFile(), kSettingName, "BedHeight", "11.7");
        Write(ConfigFile(), kSettingName, "OpticalRes", "300");
        Write(ConfigFile(), "Protocols", "CurrProtocol", "1");
        // CurrSetting refers to the section written above by its name, so the two must stay the
        // same string.
        Write(ConfigFile(), "Protocols", "CurrSetting", kSettingName);
        // Pairs of key and value, kept as text because the profile functions write text. The bed
        // of 8.5 by 11.7 repeats BedWidth and BedHeight above, so the two files agree until a test
        // changes one.
        const char* const profile[][2] = {{"Version", "Version 8"}, {"Grade", "3"},    {"ScanType", "0"},
                                          {"PixAdf", "0"},          {"ResPix", "0"},   {"HasAdf", "0"},
                                          {"HasFB", "1"},           {"FBMaxX", "8.5"}, {"FBMaxY", "11.7"},
                                          {"FBOptX", "600"},        {"FBOptY", "600"}, {"BackColor", "1"}};
        for (const auto& value : profile)
            Write(ProfileFile(), kProfileSection, value[0], value[1]);
    }

    // The file name is appended without a separator, so configDir has to end with one.
    static std::string ConfigFile() { return Isolated().configDir + "scancfg.cfg"; }
    static std::string ProfileFile() { return Isolated().configDir + "twntest.cfg"; }
    static std::string SettingsFile() { return Isolated().configDir + "ScanMgr.ini"; }
    // Replaces a key that the section already has and adds one that it lacks, which is how a test
    // overrides what SetUp wrote. The file is given with its folder, because Windows looks for a
    // bare name in its own directory.
    static void Write(const std::string& file, const char* section, const char* key, const char* value)
    {
        WritePrivateProfileStringA(section, key, value, file.c_str());
    }

    // Starts a hosted run, takes the full path to the preview page, and closes the wizard.
    void RunToThePreview(const std::string& shot)
    {
        StartHost({"--hosted", OutputFolder() + "scan.zpm"});
        HWND sheet = WaitForSheet();
        // A fatal assertion leaves just this helper, not the test that called it. The tests
        // therefore make this call their last statement.
        ASSERT_TRUE(sheet);
        HWND welcome = CurrentPage(sheet);
        ASSERT_TRUE(welcome);
        // A click toggles the box, so it is clicked just when it is ticked; clicking a clear box
        // would choose the quick path.
        if (IsDlgButtonChecked(welcome, IDC_WELCOME_QUICK) == BST_CHECKED)
            Click(welcome, IDC_WELCOME_QUICK);
        HWND page = welcome;
        // The prescan question, when the setting asks it, comes before the crop page.
        for (int step = 0; step < 3 && page && !GetDlgItem(page, IDC_CROP_LEFT); ++step)
            page = NextPage(sheet);
        // The loop above also ends after three presses of Next or when no page comes back, so the
        // crop control is checked once more here.
        ASSERT_TRUE(page && GetDlgItem(page, IDC_CROP_LEFT)) << DescribeWindows();
        Host().WaitUntilIdle(10000);
        SaveShot(sheet, shot);
        CloseWizard(sheet);
        // The trace shows that the run itself has ended, and the host is closed after that, not
        // while the run is still finishing.
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        CloseHost();
    }
};

TEST_F(DamagedFilesTest, DamagedSettingsStartWithSoundValues)
{
    // Written as raw bytes, since the profile functions could not put the garbage line before the
    // first section. Setting0 names the section Office, whose header comes last here so that the
    // keys appended by the loop fall into it.
    std::string text = "\x01\xff garbage\r\n[Main Settings]\r\nSetting0=Office\r\nSetting=nan\r\n"
                       "DefaultUnits=99999999999\r\nScanProcess=-7\r\n[Office]\r\n";
    for (const char* key : {"PrescanImage",
                            "ImageType",
                            "OutputColor",
                            "PaletteType",
                            "RemainingSetting",
                            "ResolutionPreference",
                            "OutputResolution",
                            "IndexedColors",
                            "HorizontalResolution",
                            "VerticalResolution",
                            "SelectedEffects",
                            "DustLevel",
                            "DustRadius",
                            "NoiseIntensity",
                            "NoiseLevel",
                            "MoireLevel",
                            "BackgroundLevel",
                            "bciB",
                            "bciC",
                            "bciI",
                            "Sharpness",
                            "RedEye Tolerance",
                            "PreviewLeft",
                            "PreviewTop",
                            "PreviewRight",
                            "PreviewBottom",
                            "PaperSize",
                            "ScannerDefault"})
    {
        // The counter deals the five values out in turn: PrescanImage gets "nan", ImageType
        // "1e309", and the sixth key, ResolutionPreference, "nan" again. A key inserted in the
        // middle shifts the values of those after it. Being static, the counter goes on if the
        // test is repeated in one process: after 28 keys the next round starts at 28 % 5 = 3.
        static int next = 0;
        text += std::string(key) + "=" + kHostileValues[next++ % std::size(kHostileValues)] + "\r\n";
    }
    // The new header ends the Office section. A name of 300 characters is longer than MAX_PATH,
    // which is 260.
    text += "[PrescanSection]\r\nPrescanFileName=" + std::string(300, 'x') + "\r\nPrescanCropRight=1e309\r\n";
    WriteBytes(SettingsFile(), text);
    RunToThePreview("damaged-settings");
}

TEST_F(DamagedFilesTest, DamagedScannerSettingsStartWithSoundValues)
{
    // The section stays the one that CurrSetting selects, so the damaged values are those of the
    // current scanner. CoverColor is a key that SetUp does not write.
    Write(ConfigFile(), kSettingName, "BedWidth", "nan");
    Write(ConfigFile(), kSettingName, "BedHeight", "1e309");
    Write(ConfigFile(), kSettingName, "OpticalRes", "99999999999999999999");
    Write(ConfigFile(), kSettingName, "ScannerType", "abc");
    Write(ConfigFile(), kSettingName, "CoverColor", "-2147483648");
    Write(ConfigFile(), "Protocols", "CurrProtocol", "99999999999");
    RunToThePreview("damaged-scanner-settings");
}

TEST_F(DamagedFilesTest, ADamagedProfileStartsWithSoundValues)
{
    Write(ProfileFile(), kProfileSection, "FBMaxX", "nan");
    Write(ProfileFile(), kProfileSection, "FBMaxY", "1e309");
    // This one is a well-formed number and wrong just by its sign, unlike "nan", which is no
    // number, and 99999999999, which does not fit into 32 bits.
    Write(ProfileFile(), kProfileSection, "FBOptX", "-5");
    Write(ProfileFile(), kProfileSection, "FBOptY", "99999999999");
    Write(ProfileFile(), kProfileSection, "ScanType", "-2147483648");
    RunToThePreview("damaged-profile");
}
} // namespace
} // namespace qvxtest

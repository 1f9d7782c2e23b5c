// The configuration lookup through box file and registry, the application INI file, its folders and
// switches, assertion reports and the resource library, in the isolated copy's own configuration.
#include "foundation/boxid.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "resources/resource.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <string>

using namespace qvxtest;

namespace
{
std::string Lower(std::string text)
{
    CharLowerA(text.data());
    return text;
}

bool IsLocated()
{
    char ini[MAX_PATH];
    return IniGetAppIniPath(ini, sizeof ini) > 0;
}

class Config : public IsolatedTest
{
};

// Runs before anything in this program locates the configuration, which then stays located.
TEST_F(Config, NotLocatedGivesItsMessageAndAnEmptyFolder)
{
    if (IsLocated())
        GTEST_SKIP() << "the configuration was located by an earlier test";
    SetConfigDirValue(nullptr);
    char folder[MAX_PATH] = "untouched";
    EXPECT_EQ(IniGetDataDir(folder, sizeof folder), 0);
    EXPECT_STREQ(folder, "");
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Halvo");
    EXPECT_EQ(boxes[0].text, "Key: \"HKEY_LOCAL_MACHINE\\" + Isolated().keyName +
                                 "\"  Value: \"ConfigDir\"  not found in the Registry.");

    // Values that are not a usable folder count as missing.
    const std::string tooLong(300, 'x');
    for (const char* value : {"", tooLong.c_str()})
    {
        SetConfigDirValue(value);
        EXPECT_EQ(IniLocateConfigEx(FALSE), 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, Isolated().keyName.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    DWORD number = 7;
    RegSetValueExA(key, "ConfigDir", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(IniLocateConfigEx(FALSE), 0);

    // A folder without "halvoapp.ini".
    std::string empty = Isolated().root + "empty\\";
    CreateDirectoryA(empty.c_str(), nullptr);
    SetConfigDirValue(empty.c_str());
    EXPECT_EQ(IniLocateConfig(), 0);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(empty + "halvoapp.ini"), std::string::npos) << boxes[0].text;

    // Nothing was cached meanwhile: once the value is back, the folder is found.
    SetConfigDirValue(Isolated().configDir.c_str());
    EXPECT_EQ(IniGetDataDir(folder, sizeof folder), static_cast<int>(Isolated().configDir.size()));
    EXPECT_EQ(std::string(folder), Isolated().configDir);
}

TEST_F(Config, ALongSubkeyIsNoKey)
{
    WBoxID box;
    box.m_strSubkey = CString('k', 400);
    char value[MAX_PATH] = "untouched";
    char key[MAX_PATH];
    EXPECT_EQ(box.GetConfigDir(value, key), 0);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(std::string(key).size(), MAX_PATH - 1u);
}

TEST_F(Config, FindsTheFolderAndTheIniFile)
{
    ASSERT_EQ(IniLocateConfig(), 1);
    char text[MAX_PATH];
    EXPECT_EQ(IniGetConfigDir(text, sizeof text), static_cast<int>(Isolated().configDir.size()));
    EXPECT_EQ(std::string(text), Isolated().configDir);
    char cut[5];
    EXPECT_EQ(IniGetConfigDir(cut, sizeof cut), 4);
    EXPECT_EQ(std::string(cut), Isolated().configDir.substr(0, 4));
    IniGetAppIniPath(text, sizeof text);
    EXPECT_EQ(std::string(text), Isolated().iniPath);

    // Any value but 0 is on; read once.
    WritePrivateProfileStringA("Debug", "3DLook", "0", Isolated().iniPath.c_str());
    EXPECT_FALSE(Is3DLookEnabled());
    WritePrivateProfileStringA("Debug", "3DLook", "2", Isolated().iniPath.c_str());
    EXPECT_FALSE(Is3DLookEnabled());
}

struct FolderCase
{
    const char* key;
    const char* value; // null: the key is missing
    std::string expected;
};

TEST_F(Config, FolderValuesBecomeAbsoluteWithAFinalBackslash)
{
    ASSERT_EQ(IniLocateConfig(), 1);
    const std::string config = Isolated().configDir;
    const std::string root = Isolated().root;
    const FolderCase cases[] = {
        {"Relative", "data", Lower(config) + "data\\"},
        {"Dots", "..\\shared\\.\\data", Lower(root) + "shared\\data\\"},
        {"DotFolder", ".cfg", Lower(config) + ".cfg\\"},
        {"Current", ".", Lower(config)},
        {"ParentLast", "x\\..", Lower(config)},
        {"Absolute", "D:\\Data", "D:\\Data\\"},
        {"AbsoluteWithSlash", "D:/Data/", "D:/Data/"},
        {"Unc", "\\\\server\\share\\data", "\\\\server\\share\\data\\"},
        {"Rooted", "\\data", Lower(config.substr(0, 2)) + "\\data\\"},
        {"AboveTheRoot", "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x", config},
        {"Missing", nullptr, config},
    };
    for (const FolderCase& c : cases)
    {
        WritePrivateProfileStringA("Config", c.key, c.value, Isolated().iniPath.c_str());
        char cache[MAX_PATH];
        int cachedLength = -1;
        char folder[MAX_PATH];
        int length = IniGetConfigPath(folder, sizeof folder, cache, &cachedLength, sizeof cache, c.key);
        EXPECT_EQ(std::string(folder), c.expected) << c.key;
        EXPECT_EQ(length, static_cast<int>(c.expected.size())) << c.key;
        EXPECT_EQ(cachedLength, length) << c.key;
    }
}

TEST_F(Config, DataAndProgramsFoldersAreReadOnce)
{
    WritePrivateProfileStringA("Config", "ProgramsDir", "programs", Isolated().iniPath.c_str());
    char folder[MAX_PATH];
    IniGetProgramsDir(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), Lower(Isolated().configDir) + "programs\\");
    WritePrivateProfileStringA("Config", "ProgramsDir", "elsewhere", Isolated().iniPath.c_str());
    IniGetProgramsDir(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), Lower(Isolated().configDir) + "programs\\");
}

TEST_F(Config, AssertSwitchOffReportsToTheDebuggerOnly)
{
    EXPECT_FALSE(IsAssertEnabled());
    EXPECT_EQ(ReportAssertion("scanlib", 42), 0);
    int line = __LINE__ + 1;
    QVX_ASSERT(1 + 1 == 3);
    EXPECT_FALSE(QVX_CHECK(nullptr));
    auto reports = TakeAssertionReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "Assertion Failed: File scanlib, Line 42");
    EXPECT_EQ(reports[1], "Assertion Failed: File config_test, Line " + std::to_string(line));
    EXPECT_EQ(reports[2], "Assertion Failed: File config_test, Line " + std::to_string(line + 1));
}

TEST_F(Config, ResourceLibraryIsNotTakenFromTheCurrentFolderOrPath)
{
    // The current folder and the path both hold the build's scnintl.dll; this program's folder does not.
    ASSERT_NE(GetFileAttributesA((Isolated().buildBin + "scnintl.dll").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(LoadResourceDll("scnintl.dll"), nullptr);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Initialization Error");
    EXPECT_EQ(boxes[0].text, "Unable to load resource DLL \nscnintl.dll!");

    HINSTANCE resources = LoadResourceDll((Isolated().buildBin + "scnintl.dll").c_str());
    ASSERT_NE(resources, nullptr);
    char text[64] = {};
    EXPECT_GT(LoadStringA(resources, IDS_INI_MISSING_CAPTION, text, sizeof text), 0);
    EXPECT_TRUE(FreeResourceDll(resources));
    EXPECT_FALSE(FreeResourceDll(nullptr));
}
} // namespace

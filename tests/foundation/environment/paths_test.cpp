// Path texts: dot components, INI values made absolute, joining and final separators.
#include "foundation/pathutils.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct AbsoluteCase
{
    const char* directory;
    const char* value;
    const char* result;
    BOOL answer;
};

class MakeAbsolute : public testing::TestWithParam<AbsoluteCase>
{
};

TEST_P(MakeAbsolute, GivesTheExpectedPath)
{
    const AbsoluteCase& c = GetParam();
    char out[MAX_PATH] = "untouched";
    EXPECT_EQ(PathMakeAbsolute(c.directory, c.value, out), c.answer);
    EXPECT_STREQ(out, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MakeAbsolute,
    testing::Values(AbsoluteCase{"C:\\Prog", "Data", "c:\\prog\\data", TRUE},
                    AbsoluteCase{"C:\\Prog\\", "..\\Data", "c:\\data", TRUE},
                    AbsoluteCase{"C:\\Prog", "D:\\Data", "D:\\Data", FALSE},
                    AbsoluteCase{"C:\\Prog", "\\\\Server\\Share\\Data", "\\\\Server\\Share\\Data", FALSE},
                    AbsoluteCase{"C:\\Prog\\Config\\", "\\Data", "c:\\data", TRUE},
                    AbsoluteCase{"\\\\Server\\Share\\Cfg\\", "Data", "\\\\server\\share\\cfg\\data", TRUE},
                    AbsoluteCase{"\\\\Server\\Share\\Cfg\\", "..\\Data", "\\\\server\\share\\data", TRUE},
                    AbsoluteCase{"\\\\Server\\Share\\Cfg\\", "\\Data", "\\\\server\\share\\data", TRUE},
                    AbsoluteCase{"C:\\.cfg\\App", "Data", "c:\\.cfg\\app\\data", TRUE},
                    AbsoluteCase{"C:\\Prog\\App", "..", "c:\\prog\\", TRUE},
                    AbsoluteCase{"C:\\Prog\\App", ".", "c:\\prog\\app\\", TRUE},
                    AbsoluteCase{"C:\\Prog", "..\\..\\Data", "..\\..\\Data", FALSE},
                    AbsoluteCase{"Prog", "Data", "Data", FALSE}));

struct CollapseCase
{
    const char* path;
    const char* result;
    BOOL answer;
};

class CollapseDots : public testing::TestWithParam<CollapseCase>
{
};

TEST_P(CollapseDots, RemovesOnlyDotComponents)
{
    const CollapseCase& c = GetParam();
    char out[MAX_PATH];
    EXPECT_EQ(PathCollapseDots(out, c.path), c.answer);
    EXPECT_STREQ(out, c.result);
}

INSTANTIATE_TEST_SUITE_P(Paths, CollapseDots,
                         testing::Values(CollapseCase{"a\\.\\b\\..\\c", "a\\c", TRUE},
                                         CollapseCase{"a\\..\\..\\b", "a\\..\\..\\b", FALSE},
                                         CollapseCase{"a\\b\\..", "a\\", TRUE}, CollapseCase{"a\\b\\.", "a\\b\\", TRUE},
                                         CollapseCase{".hidden\\...\\x", ".hidden\\...\\x", TRUE},
                                         CollapseCase{"", "", TRUE}));

TEST(PathJoin, PutsOneBackslashBetween)
{
    char out[MAX_PATH];
    EXPECT_TRUE(PathJoin("C:\\Cfg", "halvoapp.ini", out, sizeof out));
    EXPECT_STREQ(out, "C:\\Cfg\\halvoapp.ini");
    EXPECT_TRUE(PathJoin("C:/Cfg/", "x", out, sizeof out));
    EXPECT_STREQ(out, "C:/Cfg/x");
    EXPECT_TRUE(PathJoin("", "x", out, sizeof out));
    EXPECT_STREQ(out, "x");
    char small[8];
    EXPECT_FALSE(PathJoin("C:\\Cfg", "halvoapp.ini", small, sizeof small));
    EXPECT_EQ(std::string(small).size(), 7u);
}

TEST(PathAddBackslash, AddsOnlyWhenMissing)
{
    char path[MAX_PATH] = "c:\\data";
    EXPECT_EQ(PathAddBackslash(path), 0);
    EXPECT_STREQ(path, "c:\\data\\");
    EXPECT_EQ(PathAddBackslash(path), 1);
    char slash[MAX_PATH] = "c:/data/";
    EXPECT_EQ(PathAddBackslash(slash), 1);
    EXPECT_STREQ(slash, "c:/data/");
}

TEST(IniGetPathString, AnswersZeroWhenTheValueDoesNotFit)
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string ini = std::string(temp) + "qvx-paths-" + std::to_string(GetCurrentProcessId()) + ".ini";
    WritePrivateProfileStringA("Config", "DataDir", "D:\\Data", ini.c_str());
    char buffer[MAX_PATH] = "untouched";
    EXPECT_EQ(IniGetPathString("Config", "DataDir", "C:\\", buffer, 7, ini.c_str()), 0);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(IniGetPathString("Config", "DataDir", "C:\\", buffer, 8, ini.c_str()), 7);
    EXPECT_STREQ(buffer, "D:\\Data");
    WritePrivateProfileStringA("Config", "DataDir", "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x", ini.c_str());
    EXPECT_EQ(IniGetPathString("Config", "DataDir", "C:\\Fallback\\", buffer, MAX_PATH, ini.c_str()), 12);
    EXPECT_STREQ(buffer, "C:\\Fallback\\");
    DeleteFileA(ini.c_str());
}
} // namespace

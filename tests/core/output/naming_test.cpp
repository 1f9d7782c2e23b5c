// Output names as a table: the standalone default, extensions from the filters, batch numbers that
// leave a name alone only when it already ends in its digits, and folders with dots.
#include "output_fixture.h"

#include "core/outputname.h"

namespace
{
struct NumberCase
{
    const char* path;
    int number;
    bool ok;
    const char* expected;
};
// The two digits go in front of the first dot of the file name, so scan.a.tif with 3 becomes
// scan03.a.tif. A name that already ends in them stays: scan2001 is kept for 1, but for 0 it lacks
// 00 and becomes scan200100. Without an extension the call fails, and a dot in the folder does not
// count as one.
constexpr NumberCase NUMBER_CASES[] = {
    {"c:\\out\\scan.tif", 0, true, "c:\\out\\scan00.tif"},
    {"c:\\out\\scan.tif", 2, true, "c:\\out\\scan02.tif"},
    {"c:\\out\\scan01.tif", 1, true, "c:\\out\\scan01.tif"},
    {"c:\\out\\scan2001.tif", 0, true, "c:\\out\\scan200100.tif"},
    {"c:\\out\\scan2001.tif", 1, true, "c:\\out\\scan2001.tif"},
    {"c:\\out\\scan2001.tif", 20, true, "c:\\out\\scan200120.tif"},
    {"c:\\my.scans\\scan", 1, false, ""},
    {"c:\\my.scans\\scan.a.tif", 3, true, "c:\\my.scans\\scan03.a.tif"},
};

TEST(OutputNames, NumbersOnlyNamesThatDoNotEndInTheirDigits)
{
    for (const NumberCase& c : NUMBER_CASES)
    {
        CString out;
        EXPECT_EQ(!!NumberedFileName(c.path, c.number, out), c.ok) << c.path << " " << c.number;
        if (c.ok)
        {
            EXPECT_STREQ(out, c.expected) << c.path << " " << c.number;
        }
    }
}

TEST(OutputNames, BackslashGoesOnEveryNonEmptyPath)
{
    // The empty path stays empty because a lone backslash would mean the root of the current
    // drive.
    const char* cases[][2] = {{"C:", "C:\\"}, {"C:\\", "C:\\"}, {"out", "out\\"}, {"", ""}, {"C:\\a", "C:\\a\\"}};
    for (auto& c : cases)
    {
        CString path = c[0];
        AppendBackslash(path);
        EXPECT_STREQ(path, c[1]) << c[0];
    }
    CString raw;
    EXPECT_TRUE(RawCopyFileName("c:\\my.scans\\scan.zpm", "_raw", raw));
    EXPECT_STREQ(raw, "c:\\my.scans\\scan_raw.zpm");
    EXPECT_FALSE(RawCopyFileName("c:\\my.scans\\scan", "_raw", raw));
}

struct BuildCase
{
    const char* savePath; // relative to the test folder, "" for the folder itself
    const char* defaultName;
    const char* currentExtension;
    int scanProcess;
    int expertCount;
    int current;
    const char* expected; // relative to the test folder, lower case
};
// A chosen extension wins, as .jpg does over the archive default. With .* an extension in the
// default name is kept, and otherwise the scan process decides: .zpm for archive, .jpg for web.
// One image gets no number; with three, the current index is added by the rule of NUMBER_CASES, so
// scan2001 stays as it is for index 1.
const BuildCase BUILD_CASES[] = {
    {"", "scan", ".*", SCANPROCESS_ARCHIVE, 1, 0, "scan.zpm"},
    {"", "scan", ".*", SCANPROCESS_WEB, 1, 0, "scan.jpg"},
    {"", "Scan.BMP", ".*", SCANPROCESS_ARCHIVE, 1, 0, "scan.bmp"},
    {"", "scan", ".jpg", SCANPROCESS_ARCHIVE, 1, 0, "scan.jpg"},
    {"my.scans", "scan", ".*", SCANPROCESS_ARCHIVE, 1, 0, "my.scans\\scan.zpm"},
    {"my.scans", "scan", ".*", SCANPROCESS_ARCHIVE, 3, 1, "my.scans\\scan01.zpm"},
    {"", "scan2001", ".*", SCANPROCESS_ARCHIVE, 3, 0, "scan200100.zpm"},
    {"", "scan2001", ".*", SCANPROCESS_ARCHIVE, 3, 1, "scan2001.zpm"},
};

TEST_F(OutputTest, BuildsStandaloneNamesFromTheSaveFolder)
{
    for (const BuildCase& c : BUILD_CASES)
    {
        std::string folder = m_Folder + c.savePath;
        CreateDirectoryA(folder.c_str(), nullptr);
        // Only rows with an empty savePath end in a backslash here, since they use the test folder
        // itself; m_SavePath is set without one, as in SetUp.
        if (folder.back() == '\\')
            folder.pop_back();
        m_pController->m_SavePath = folder.c_str();
        m_pController->m_OutputPath.Empty();
        *m_pController->m_pDefaultFileName = c.defaultName;
        m_pFilters->SetExtension(c.currentExtension);
        m_pController->m_ScanProcess = c.scanProcess;
        m_pController->m_ExpertCount = c.expertCount;
        m_pController->m_CurrentExpert = c.current;
        CString out;
        EXPECT_TRUE(m_pController->BuildOutputFileName(out, FALSE)) << c.expected;
        CString expected = (m_Folder + c.expected).c_str();
        expected.MakeLower();
        EXPECT_STREQ(out, expected);
    }
}
} // namespace

#include "core/diskspace.h"

namespace
{
TEST(OutputSpace, JudgesTheOutputAgainstTheFreeSpace)
{
    // The first argument is the free space. An output of 150 does not fit in 100; 60 with a raw
    // copy of 50 needs 110 and fails only while the copy is wanted. An exact fit of 100 is enough.
    EXPECT_EQ(JudgeDiskSpace(100, 150, 0, false), DiskSpaceVerdict::TooSmall);
    EXPECT_EQ(JudgeDiskSpace(100, 60, 50, true), DiskSpaceVerdict::TooSmallWithRawCopy);
    EXPECT_EQ(JudgeDiskSpace(100, 60, 50, false), DiskSpaceVerdict::Enough);
    EXPECT_EQ(JudgeDiskSpace(100, 100, 0, true), DiskSpaceVerdict::Enough);
    EXPECT_GT(GetFreeDiskSpace("C:\\"), 0);
    EXPECT_EQ(GetFreeDiskSpace("\\\\server\\share\\x"), 0);
    EXPECT_EQ(GetFreeDiskSpace(""), 0);
}
} // namespace

#include "qvxscan/wscaninterface.h"

namespace
{
// The host's side of a hosted run: the path it hands out.
class HostPath : public WScanInterface
{
public:
    HostPath() : WScanInterface(nullptr, nullptr) {}
    void GetFullPathFilename(CString* path) override { *path = m_Path; }
    CString m_Path;
};

TEST_F(OutputTest, HostedRunsTakeTheHostsPathWhereItCanBeWritten)
{
    HostPath host;
    qvxtest::TakeAssertionReports(); // the interface object is made without a host window
    CScanController& c = *m_pController;
    c.m_bStandalone = 0;
    c.m_pInterface = &host;
    std::string dotted = m_Folder + "my.scans";
    CreateDirectoryA(dotted.c_str(), nullptr);
    // The host's path is used when its folder exists and its extension is known or absent; a
    // missing extension becomes .zpm and a missing file name becomes scan. A missing folder, the
    // unknown .xyz or a set m_bAppPathFull drops the whole host path, and the name falls back to
    // scan.zpm in the save folder.
    struct
    {
        std::string hostPath;
        int appPathFull;
        std::string expected;
    } cases[] = {
        {dotted + "\\page.jpg", 0, dotted + "\\page.jpg"}, {dotted + "\\page", 0, dotted + "\\page.zpm"},
        {dotted + "\\", 0, dotted + "\\scan.zpm"},         {m_Folder + "missing\\page.jpg", 0, m_Folder + "scan.zpm"},
        {dotted + "\\page.xyz", 0, m_Folder + "scan.zpm"}, {dotted + "\\page.jpg", 1, m_Folder + "scan.zpm"},
    };
    for (const auto& k : cases)
    {
        host.m_Path = k.hostPath.c_str();
        host.m_bAppPathFull = k.appPathFull;
        c.m_OutputPath.Empty();
        m_pFilters->SetExtension(".*");
        CString out;
        EXPECT_TRUE(c.BuildOutputFileName(out, FALSE)) << k.hostPath;
        CString expected = k.expected.c_str();
        expected.MakeLower();
        EXPECT_STREQ(out, expected) << k.hostPath;
    }
    // The host object is a local that dies with this test body, while the controller lives until
    // TearDown, so the pointer must be cleared.
    c.m_pInterface = nullptr;
}
} // namespace

// Drive roots, drive types and folder replacement.
#include "foundation/osversion.h"
#include "foundation/pathdrive.h"

#include <gtest/gtest.h>

namespace
{
// Checks path joining and drive lookup against literal results, with no files created. The drive
// functions take either a letter or an index counted from A: as 0, so C: is 2.
TEST(PathDrive, ReplacesTheFolder)
{
    struct Case
    {
        const char* directory;
        const char* file;
        const char* expected;
    };
    // The folder's own slash style is kept and a closing separator is not doubled.
    const Case cases[] = {
        {"C:\\Halvo\\Data", "D:\\scans\\page.zpm", "C:\\Halvo\\Data\\page.zpm"},
        {"C:\\Halvo\\Data\\", "page.zpm", "C:\\Halvo\\Data\\page.zpm"},
        {"C:/out/", "D:\\a\\b.tif", "C:/out/b.tif"},
    };
    for (const Case& c : cases)
    {
        char out[MAX_PATH];
        PathReplaceDir(out, c.directory, c.file);
        EXPECT_STREQ(c.expected, out) << c.directory << " + " << c.file;
    }
}

TEST(PathDrive, RootsAndTypes)
{
    // Four bytes hold exactly "c:/" and its terminator.
    char root[4];
    PathMakeDriveRoot('c', root);
    EXPECT_STREQ("c:/", root);
    PathMakeDriveRoot('1', root);
    EXPECT_STREQ("", root);
    EXPECT_EQ(DRIVE_CODE_FIXED, GetDriveTypeCode(2)); // C: is the prefix's own drive
    // -1 and 26 lie just outside the indexes 0 to 25.
    EXPECT_EQ(DRIVE_CODE_OTHER, GetDriveTypeCode(-1));
    EXPECT_EQ(DRIVE_CODE_OTHER, GetDriveTypeCode(26));
    EXPECT_TRUE(IsNewShell());
}
} // namespace

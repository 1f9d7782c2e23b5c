// Drive roots and folder replacement.
#include "foundation/pathdrive.h"

#include "foundation/pathutils.h"

#include <cctype>

// Swaps the folder of a path and turns drive letters or indexes into roots and type codes. The
// folder gets its closing backslash before it is split, because the split would otherwise take its
// last component for a file name: "C:\a" with "D:\x\f.txt" gives "C:\a\f.txt".
void PathReplaceDir(char* out, const char* directory, const char* filePath)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, directory ? directory : "", sizeof folder);
    PathAddBackslash(folder);
    char drivePart[MAX_PATH];
    char name[MAX_PATH];
    PathSplitDirFile(folder, drivePart, nullptr);
    PathSplitDirFile(filePath ? filePath : "", nullptr, name);
    PathJoin(drivePart, name, out, MAX_PATH);
}

void PathMakeDriveRoot(char letter, char* out)
{
    if (std::isalpha(static_cast<unsigned char>(letter)))
    {
        out[0] = letter;
        out[1] = ':';
        out[2] = '/';
        out[3] = 0;
    }
    else
    {
        out[0] = 0;
    }
}

int GetDriveTypeCode(int drive)
{
    char root[4];
    PathMakeDriveRoot(static_cast<char>('A' + drive), root);
    // The range test is needed besides the root test: index 32 is no drive, yet 'A' + 32 is the
    // letter 'a'.
    if (drive < 0 || drive >= 26 || !root[0])
        return DRIVE_CODE_OTHER;
    switch (GetDriveTypeA(root))
    {
    case DRIVE_REMOVABLE:
        return DRIVE_CODE_REMOVABLE;
    case DRIVE_FIXED:
        return DRIVE_CODE_FIXED;
    case DRIVE_REMOTE:
        return DRIVE_CODE_REMOTE;
    case DRIVE_CDROM:
        return DRIVE_CODE_CDROM;
    case DRIVE_RAMDISK:
        return DRIVE_CODE_RAMDISK;
    default:
        return DRIVE_CODE_OTHER;
    }
}

// Drive roots and folder replacement in paths (ANSI, at most MAX_PATH bytes).
#pragma once

#include <windows.h>

// The drive and folder of directory joined with the name and extension of filePath.
void PathReplaceDir(char* out, const char* directory, const char* filePath);
// "c:/" for a letter, else the empty text; out holds at least 4 bytes.
void PathMakeDriveRoot(char letter, char* out);

enum DriveTypeCode : int
{
    DRIVE_CODE_OTHER = 0,
    DRIVE_CODE_REMOVABLE = 1,
    DRIVE_CODE_FIXED = 2,
    DRIVE_CODE_REMOTE = 3,
    DRIVE_CODE_CDROM = 4,
    DRIVE_CODE_RAMDISK = 6,
};

// The type of drive index (0 for A).
int GetDriveTypeCode(int drive);

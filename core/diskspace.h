// The free-space check of delivery, apart from its questions: the free megabytes of a path's drive and
// the verdict on an output of a given size.
#pragma once

// Free bytes of the drive of a path whose second character is ':'; 0 for other paths or on failure
// (the check is then skipped).
double GetFreeDiskSpace(const char* path);

enum class DiskSpaceVerdict
{
    Enough,
    TooSmallWithRawCopy, // free < output + raw copy
    TooSmall,            // free < output
};

// All sizes in megabytes.
DiskSpaceVerdict JudgeDiskSpace(double freeMegabytes, double outputMegabytes, double rawMegabytes, bool withRawCopy);

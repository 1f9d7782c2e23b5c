// Free disk space of an output path.
#include "core/diskspace.h"

#include <windows.h>

double GetFreeDiskSpace(const char* path)
{
    // The tests run left to right, so an empty path is rejected before its second character is
    // read. Network paths such as "\\server\share" end here too.
    if (!path || !path[0] || path[1] != ':')
        return 0;
    char root[4] = {path[0], ':', '\\', 0};
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (!GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return 0;
    // Converting first keeps the product in floating point: 2,000,000 clusters of 8 sectors of 512
    // bytes make 8,192,000,000, too much for 32 bits.
    return static_cast<double>(freeClusters) * sectorsPerCluster * bytesPerSector;
}

DiskSpaceVerdict JudgeDiskSpace(double freeMegabytes, double outputMegabytes, double rawMegabytes, bool withRawCopy)
{
    if (withRawCopy && freeMegabytes < outputMegabytes + rawMegabytes)
        return DiskSpaceVerdict::TooSmallWithRawCopy;
    if (outputMegabytes > freeMegabytes)
        return DiskSpaceVerdict::TooSmall;
    return DiskSpaceVerdict::Enough;
}

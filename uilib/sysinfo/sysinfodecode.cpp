// Decoding of the numbers the system information shows.
#include "uilib/sysinfo/sysinfodecode.h"

#include "foundation/pathdrive.h"
#include "resource.h"

namespace
{
struct CpuModelName
{
    int model; // signature bits 4 to 13: type, family and model
    UINT stringId;
};

constexpr CpuModelName kCpuModels[] = {
    {84, IDS_SYSINFO_CPU_PENTIUM_MMX},    {97, IDS_SYSINFO_CPU_PENTIUM_PRO},    {99, IDS_SYSINFO_CPU_PENTIUM_II},
    {101, IDS_SYSINFO_CPU_PENTIUM_II_M5}, {340, IDS_SYSINFO_CPU_OVERDRIVE_MMX}, {355, IDS_SYSINFO_CPU_OVERDRIVE_II},
};

struct ProcessorName
{
    DWORD type;
    UINT stringId;
};

constexpr ProcessorName kProcessors[] = {
    {PROCESSOR_INTEL_386, IDS_SYSINFO_CPU_386},
    {PROCESSOR_INTEL_486, IDS_SYSINFO_CPU_486},
    // The model line: the processors that identify themselves.
    {PROCESSOR_INTEL_PENTIUM, 0},
    {PROCESSOR_AMD_X8664, 0},
    {PROCESSOR_MIPS_R4000, IDS_SYSINFO_CPU_R4000},
    {PROCESSOR_ALPHA_21064, IDS_SYSINFO_CPU_ALPHA},
};

struct DriveKind
{
    int code;
    UINT stringId;
};

constexpr DriveKind kDrives[] = {
    {DRIVE_CODE_REMOVABLE, 0},
    {DRIVE_CODE_FIXED, 0},
    {DRIVE_CODE_REMOTE, IDS_SYSINFO_DRIVE_REMOTE},
    {DRIVE_CODE_CDROM, IDS_SYSINFO_DRIVE_CDROM},
    {DRIVE_CODE_RAMDISK, IDS_SYSINFO_DRIVE_RAMDISK},
};
} // namespace

UINT SysInfoPlatformStringId(DWORD platformId)
{
    switch (platformId)
    {
    case VER_PLATFORM_WIN32s:
        return IDS_SYSINFO_PLATFORM_WIN32S;
    case VER_PLATFORM_WIN32_WINDOWS:
        return IDS_SYSINFO_PLATFORM_WIN95;
    case VER_PLATFORM_WIN32_NT:
        return IDS_SYSINFO_PLATFORM_NT;
    default:
        return IDS_SYSINFO_PLATFORM_OTHER;
    }
}

UINT SysInfoProcessorStringId(DWORD processorType)
{
    for (const ProcessorName& processor : kProcessors)
    {
        if (processor.type == processorType)
            return processor.stringId;
    }
    return IDS_SYSINFO_CPU_OTHER;
}

SysInfoCpuLine SysInfoCpuModelLine(int cpuClass, DWORD signature)
{
    if ((cpuClass & ~kCpuNotIntelFlag) < 5)
        return {0, IDS_SYSINFO_CPU_PENTIUM_CLASS, false};
    const int model = static_cast<int>((signature >> 4) & 0x3FF);
    UINT name = IDS_SYSINFO_CPU_PENTIUM_CLASS;
    for (const CpuModelName& known : kCpuModels)
    {
        if (known.model == model)
            name = known.stringId;
    }
    return {IDS_SYSINFO_CPU_PREFIX, name, (cpuClass & kCpuNotIntelFlag) != 0};
}

int CpuClassWithoutCpuid(const CpuFlagProbe& probe)
{
    if (probe.highFlagsStuckSet)
        return 0;
    if (probe.highFlagsStuckClear)
        return 2;
    if (!probe.alignmentToggles)
        return 3;
    return 4;
}

SysInfoDriverVersion SysInfoDecodeDriverVersion(int version)
{
    const int high = (version >> 12) & 0xF;
    const int middle = (version >> 8) & 0xF;
    const int low = version & 0xFF;
    if (high)
        return {IDS_SYSINFO_DRIVER_VERSION4, {high, middle, low}, 3};
    return {IDS_SYSINFO_DRIVER_VERSION, {middle, low, 0}, 2};
}

UINT SysInfoColorsStringId(int bits)
{
    switch (bits)
    {
    case 1:
        return IDS_SYSINFO_COLORS_2;
    case 4:
        return IDS_SYSINFO_COLORS_16;
    case 8:
        return IDS_SYSINFO_COLORS_256;
    case 15:
    case 16:
        return IDS_SYSINFO_COLORS_HIGH;
    default:
        return IDS_SYSINFO_COLORS_TRUE;
    }
}

bool SysInfoIsListedDrive(int typeCode)
{
    for (const DriveKind& drive : kDrives)
    {
        if (drive.code == typeCode)
            return true;
    }
    return false;
}

UINT SysInfoDriveTypeStringId(int typeCode)
{
    for (const DriveKind& drive : kDrives)
    {
        if (drive.code == typeCode)
            return drive.stringId;
    }
    return 0;
}

unsigned long long SysInfoFreeKilobytes(DWORD freeClusters, DWORD sectorsPerCluster, DWORD bytesPerSector)
{
    return static_cast<unsigned long long>(freeClusters) * sectorsPerCluster * bytesPerSector / 1024;
}

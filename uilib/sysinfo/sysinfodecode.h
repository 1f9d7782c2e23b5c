// The decoding behind the system information's lines: which text names the platform, the processor and
// its model, the display colours and the drive type, how a driver version splits into its parts, and the
// free space of a drive. Plain functions, since most of their cases never occur on the machine at hand.
#pragma once
#include <windows.h>

// GetCpuType's class with this bit set: the processor is not one of the maker of the identification.
inline constexpr int kCpuNotIntelFlag = 0x8000;

// The platform line for OSVERSIONINFO's platform id.
UINT SysInfoPlatformStringId(DWORD platformId);
// The processor line for SYSTEM_INFO's processor type; 0 for the processors whose line names their
// model (SysInfoCpuModelLine).
UINT SysInfoProcessorStringId(DWORD processorType);

struct SysInfoCpuLine
{
    UINT prefixId; // 0: the model text alone
    UINT modelId;
    bool compatible; // the model text goes into the "compatible" format
};
// The processor line from GetCpuType's class and GetCpuSignature's signature.
SysInfoCpuLine SysInfoCpuModelLine(int cpuClass, DWORD signature);

// Without CPUID: the processor class that the FLAGS tests give.
struct CpuFlagProbe
{
    bool highFlagsStuckSet;   // FLAGS bits 12 to 15 cannot be cleared
    bool highFlagsStuckClear; // FLAGS bits 12 to 15 cannot be set
    bool alignmentToggles;    // the AC bit (18) of EFLAGS can be changed
};
int CpuClassWithoutCpuid(const CpuFlagProbe& probe);
// The processor's class (its family), with kCpuNotIntelFlag for another maker's.
int GetCpuType();
// CPUID 1's signature (model in bits 4 to 7, family in bits 8 to 11, type in 12 and 13), or the class
// shifted left by 8 without CPUID.
DWORD GetCpuSignature();

struct SysInfoDriverVersion
{
    UINT stringId;
    int parts[3];
    int count;
};
// DRIVERVERSION: three parts when bits 12 to 15 are used, else two.
SysInfoDriverVersion SysInfoDecodeDriverVersion(int version);
// The colours line for BITSPIXEL x PLANES.
UINT SysInfoColorsStringId(int bits);
// Whether a drive of this GetDriveTypeCode is listed, and the text after its free space (0: none).
bool SysInfoIsListedDrive(int typeCode);
UINT SysInfoDriveTypeStringId(int typeCode);
// Free space in KB, computed in 64 bits: large disks exceed 4 GiB.
unsigned long long SysInfoFreeKilobytes(DWORD freeClusters, DWORD sectorsPerCluster, DWORD bytesPerSector);

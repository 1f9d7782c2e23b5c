// Processor identification: CPUID where the processor has it, else the FLAGS tests of the processors
// before it.
#include "uilib/sysinfo/sysinfodecode.h"

#include <cpuid.h>

#include <cstring>

namespace
{
struct CpuIdentity
{
    int cpuClass;
    DWORD signature;
    bool notIntel;
};

#if defined(__i386__)
// The bits of EFLAGS that can be changed from what they are now, among `mask`.
unsigned ToggleableFlags(unsigned mask)
{
    unsigned changed = 0;
    __asm__ volatile("pushfl\n\t"
                     "popl %%eax\n\t"
                     "movl %%eax, %%ecx\n\t"
                     "xorl %1, %%eax\n\t"
                     "pushl %%eax\n\t"
                     "popfl\n\t"
                     "pushfl\n\t"
                     "popl %%eax\n\t"
                     "pushl %%ecx\n\t"
                     "popfl\n\t"
                     "xorl %%ecx, %%eax\n\t"
                     "movl %%eax, %0"
                     : "=r"(changed)
                     : "r"(mask)
                     : "eax", "ecx", "cc");
    return changed & mask;
}

// FLAGS bits 12 to 15 after trying to set them all (set) or clear them all (!set).
unsigned HighFlagsAfter(bool set)
{
    unsigned result = 0;
    const unsigned value = set ? 0xF000u : 0u;
    __asm__ volatile("pushfl\n\t"
                     "popl %%eax\n\t"
                     "movl %%eax, %%ecx\n\t"
                     "andl $0xFFFF0FFF, %%eax\n\t"
                     "orl %1, %%eax\n\t"
                     "pushl %%eax\n\t"
                     "popfl\n\t"
                     "pushfl\n\t"
                     "popl %%eax\n\t"
                     "pushl %%ecx\n\t"
                     "popfl\n\t"
                     "movl %%eax, %0"
                     : "=r"(result)
                     : "r"(value)
                     : "eax", "ecx", "cc");
    return result & 0xF000u;
}

// Another maker's processor leaves the flags of a division alone.
bool DivisionKeepsFlags()
{
    unsigned char flags = 0;
    __asm__ volatile("xorw %%ax, %%ax\n\t"
                     "sahf\n\t"
                     "movw $5, %%ax\n\t"
                     "movb $2, %%bl\n\t"
                     "divb %%bl\n\t"
                     "lahf\n\t"
                     "movb %%ah, %0"
                     : "=q"(flags)
                     :
                     : "eax", "ebx", "cc");
    return flags == 2;
}
#endif

CpuIdentity Identify()
{
    unsigned vendor[4] = {};
    // On 32-bit processors this also tests whether the ID bit (21) of EFLAGS can be toggled.
    if (__get_cpuid_max(0, &vendor[0]) != 0)
    {
        unsigned a = 0;
        unsigned b = 0;
        unsigned c = 0;
        unsigned d = 0;
        __cpuid(0, a, b, c, d);
        char name[13] = {};
        std::memcpy(name, &b, 4);
        std::memcpy(name + 4, &d, 4);
        std::memcpy(name + 8, &c, 4);
        const bool notIntel = std::strcmp(name, "GenuineIntel") != 0;
        __cpuid(1, a, b, c, d);
        return {static_cast<int>((a >> 8) & 0xF), a, notIntel};
    }
#if defined(__i386__)
    const CpuFlagProbe probe{HighFlagsAfter(false) == 0xF000u, HighFlagsAfter(true) == 0u,
                             ToggleableFlags(1u << 18) != 0};
    const int cpuClass = CpuClassWithoutCpuid(probe);
    return {cpuClass, static_cast<DWORD>(cpuClass) << 8, DivisionKeepsFlags()};
#else
    return {4, 4u << 8, false};
#endif
}
} // namespace

int GetCpuType()
{
    const CpuIdentity identity = Identify();
    return identity.cpuClass | (identity.notIntel ? kCpuNotIntelFlag : 0);
}

DWORD GetCpuSignature()
{
    return Identify().signature;
}

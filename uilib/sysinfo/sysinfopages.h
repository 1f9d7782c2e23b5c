// The five pages of the system information, each filling the dialog's list.
#pragma once
#include "uilib/sysinfo/sysinfo.h"

#include <classlib/classlib.h>

// The list being filled, with the page's tab stops and the widest line so far.
struct SysInfoList
{
    HWND list;
    HDC dc;
    int widest;
    int tabCount;
    const int* tabStops;

    void Add(const char* text, int index = kSysInfoAppend)
    {
        widest = SysInfoAddLine(list, text, index, dc, widest, tabCount, tabStops);
    }
};

// The text of string `id` used as a format.
CString SysInfoFormat(UINT id, ...);

void SysInfoFillSystem(SysInfoList& list);
void SysInfoFillDisplay(SysInfoList& list);
void SysInfoFillPrinters(SysInfoList& list);
void SysInfoFillModules(SysInfoList& list);
void SysInfoFillSystemDlls(SysInfoList& list);
// A line for every plain file of the folder matching the pattern, in sort order.
void SysInfoAddFiles(SysInfoList& list, const char* folder, const char* pattern);

struct SysInfoPageInfo
{
    UINT titleId;
    void (*fill)(SysInfoList& list);
    int tabCount;
    int tabStops[5]; // dialog units
};
extern const SysInfoPageInfo kSysInfoPages[SYSINFO_PAGE_COUNT];

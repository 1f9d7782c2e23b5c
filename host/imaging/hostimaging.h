// The reference host's image library: it fills the host's function table for the wizard and counts what
// is alive, so that the host and its tests see ownership faults.
#pragma once

#include "qvxscan/scanlib_table.h"

// Fills all 187 slots: the used ones with the library's functions, the others with a function that does
// nothing. Slot 102 (the profile database) is filled too.
void FillHostImagingTable(ScanLibTable* table);

// Objects alive now, and the faults the library refused (double frees, unknown handles, rectangles
// outside their image, bad arguments). Each fault is also written to the debugger output.
struct HostImagingCounters
{
    int images;
    int palettes;
    int contexts;
    int displays;
    int colorRanges;
    int masks;
    int profileLists;
    int faults;
};
HostImagingCounters GetHostImagingCounters();
// The text of the last fault ("" when none) and a way to start counting faults afresh.
const char* GetLastHostImagingFault();
void ResetHostImagingFaults();

// Bytes of pixel data in live images, and the most there were at once since the last reset of the peak
// (which starts it again from the bytes alive now). A memory budget is judged by the peak.
struct HostImageBytes
{
    long long live;
    long long peak;
};
HostImageBytes GetHostImageBytes();
void ResetHostImageBytesPeak();

// Test switches: the nth call (counted from 1) of a kind fails once, as when memory or the disk has run
// out; a struck call traces "halvoscan: fault image" or "halvoscan: fault write". 0 fails none.
enum class HostFault
{
    ImageCreation, // creating, copying or converting an image
    FileWrite,     // writing a file through an export filter
};
void ScheduleHostFault(HostFault kind, int nth);

// The host application object the wizard receives: a command object, the host's display context and a
// palette record whose two blocks have room for a whole palette file.
ScanLibHostApp* CreateHostApp();
void FreeHostApp(ScanLibHostApp* app);

// Writes the two web palettes "netscape.cpl" and "explorer.cpl" into a folder (the data folder of the
// installation); existing files are replaced. TRUE when both were written.
BOOL WriteWebPaletteFiles(const char* folder);
extern const char* const WEB_PALETTE_NETSCAPE;
extern const char* const WEB_PALETTE_EXPLORER;

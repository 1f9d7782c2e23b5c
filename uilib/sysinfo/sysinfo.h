// The system information dialog: facts about the machine on five pages (system, display, printers, the
// program's modules, system libraries) in one list, and the report "sysinfo.txt" in the configuration
// folder with all five pages, for support.
#pragma once
#include <windows.h>

#include <mmsystem.h>

#include <string>
#include <vector>

enum SysInfoPage : int
{
    SYSINFO_PAGE_SYSTEM = 0,
    SYSINFO_PAGE_DISPLAY = 1,
    SYSINFO_PAGE_PRINTERS = 2,
    SYSINFO_PAGE_MODULES = 3,
    SYSINFO_PAGE_SYSDLLS = 4,
    SYSINFO_PAGE_COUNT = 5,
};

// Where SysInfoAddLine puts a line: at the end, in the list's sort order, or at an index (0 and up).
inline constexpr int kSysInfoAppend = -1;
inline constexpr int kSysInfoSorted = -2;
// Report lines longer than this are left out.
inline constexpr int kSysInfoMaxReportLine = 260;
inline constexpr char kSysInfoReportName[] = "sysinfo.txt";

// What the dialog is opened with: the font mode, and the value the parent is told with WM_SYSINFO_NOTIFY.
struct SysInfoInit
{
    int mode;
    int extra;
};

// Runs the dialog modally from the resource library; answers 1.
int SysInfoShowDialog(HWND parent, int mode, int extra);
INT_PTR CALLBACK SysInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Adds a line to the list and answers the widest extent so far: the text after its last used tab, plus
// that tab's position (dialog units in tabStops converted to pixels).
int SysInfoAddLine(HWND list, const char* text, int index, HDC dc, int widest, int tabCount, const int* tabStops);
// Empties the list and fills it with one page, its columns widened to fit; answers the widest line's extent.
int SysInfoFillPage(HWND dialog, int page);

// Room between the widest cell of a column and the next column, in dialog units.
inline constexpr int kSysInfoColumnGap = 6;
// Tab stops (dialog units) that give every column room for its widest cell: each stop lies a gap beyond the
// widest cell before it (cellWidths, pixels, column by column) and never before the page's own stop.
// baseX is the list's horizontal dialog base unit in pixels.
std::vector<int> SysInfoFitTabStops(const std::vector<int>& cellWidths, const int* tabStops, int tabCount, int baseX);

// One page of the report: the title, a line of "-" as long, every line of at most 260 characters, and an
// empty line; CR LF after each.
std::string SysInfoFormatPage(const std::string& title, const std::vector<std::string>& lines);
// Writes the report text to an open file and closes it; FALSE when a write was short or failed or the
// close failed. The file is closed either way.
BOOL SysInfoSaveReport(HMMIO file, const std::string& text);
// Fills and writes every page into the configuration folder's report and tells the user where it went.
void SysInfoWriteReport(HWND dialog);

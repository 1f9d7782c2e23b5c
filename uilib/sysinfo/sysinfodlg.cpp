// The system information dialog: its procedure, the list lines and the report file.
#include "uilib/sysinfo/sysinfo.h"

#include "foundation/ctlclass.h"
#include "foundation/dlgpos.h"
#include "foundation/helputl.h"
#include "foundation/inifile.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "foundation/waitcursor.h"
#include "resource.h"
#include "uilib/sysinfo/sysinfopages.h"

#include <classlib/classlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int kCaptionLength = 80;
constexpr int kExtentMargin = 2;

const char* HelpFile()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszHelpFilePath : nullptr;
}

HWND ListOf(HWND dialog)
{
    return ::GetDlgItem(dialog, IDC_SYSINFO_LIST);
}

HWND PagesOf(HWND dialog)
{
    return ::GetDlgItem(dialog, IDC_SYSINFO_PAGE);
}

void NotifyParent(HWND dialog, LPARAM value)
{
    if (HWND parent = ::GetParent(dialog))
        ::SendMessageA(parent, WM_SYSINFO_NOTIFY, reinterpret_cast<WPARAM>(dialog), value);
}

void ShowPage(HWND dialog)
{
    UtilWaitCursor wait;
    HWND list = ListOf(dialog);
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    const int page = static_cast<int>(::SendMessageA(PagesOf(dialog), CB_GETCURSEL, 0, 0));
    const int widest = SysInfoFillPage(dialog, page);
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Set while the list draws, so that its scroll bar follows.
    ::SendMessageA(list, LB_SETHORIZONTALEXTENT, widest, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

std::string ListLine(HWND list, int index)
{
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string PageTitle(HWND dialog, int page)
{
    char title[256] = {};
    HWND pages = PagesOf(dialog);
    if (::SendMessageA(pages, CB_GETLBTEXTLEN, page, 0) < static_cast<LRESULT>(sizeof title))
        ::SendMessageA(pages, CB_GETLBTEXT, page, reinterpret_cast<LPARAM>(title));
    return title;
}

// The message after a report, with the path in it, under the dialog's caption.
void SysInfoReportDone(HWND dialog, UINT stringId, const char* path)
{
    CString text;
    text.Format(LoadStringTemp(stringId), path);
    char caption[kCaptionLength + 1] = {};
    ::GetWindowTextA(dialog, caption, sizeof caption);
    ::MessageBoxA(dialog, text, caption, MB_OK | MB_ICONINFORMATION);
}
} // namespace

int SysInfoAddLine(HWND list, const char* text, int index, HDC dc, int widest, int tabCount, const int* tabStops)
{
    if (index == kSysInfoAppend)
        ::SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    else if (index == kSysInfoSorted)
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    else
        ::SendMessageA(list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text));
    WaitCursorStep();

    int tabs = 0;
    const char* last = text;
    for (const char* c = text; *c; ++c)
    {
        if (*c == '\t')
        {
            ++tabs;
            last = c + 1;
        }
    }
    SIZE size{};
    ::GetTextExtentPoint32A(dc, last, static_cast<int>(std::strlen(last)), &size);
    int extent = size.cx + kExtentMargin;
    if (tabs > 0 && tabCount > 0)
    {
        int baseX = 0;
        int baseY = 0;
        if (!CtlGetDialogBaseUnits(&baseX, &baseY) || baseX <= 0)
            baseX = LOWORD(::GetDialogBaseUnits());
        extent += tabStops[std::min(tabs, tabCount) - 1] * baseX / 4;
    }
    return std::max(widest, extent);
}

std::vector<int> SysInfoFitTabStops(const std::vector<int>& cellWidths, const int* tabStops, int tabCount, int baseX)
{
    std::vector<int> stops(static_cast<size_t>(std::max(tabCount, 0)));
    if (baseX <= 0)
    {
        std::copy(tabStops, tabStops + stops.size(), stops.begin());
        return stops;
    }
    int start = 0; // pixels: where the column begins
    for (size_t i = 0; i < stops.size(); ++i)
    {
        const int widest = i < cellWidths.size() ? cellWidths[i] : 0;
        const int needed = start + widest + kSysInfoColumnGap * baseX / 4;
        stops[i] = std::max(tabStops[i], (needed * 4 + baseX - 1) / baseX);
        start = stops[i] * baseX / 4;
    }
    return stops;
}

namespace
{
// The list's own horizontal base unit: the average character width of its font, as it converts its tab
// stops with.
int ListBaseUnitX(HDC dc)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    if (!::GetTextExtentPoint32A(dc, kAlphabet, 52, &size))
        return 0;
    return (size.cx / 26 + 1) / 2;
}

std::vector<std::string> SplitColumns(const std::string& line)
{
    std::vector<std::string> cells;
    size_t begin = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', begin))
    {
        cells.push_back(line.substr(begin, tab - begin));
        begin = tab + 1;
    }
    cells.push_back(line.substr(begin));
    return cells;
}

int TextWidth(HDC dc, const std::string& text)
{
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Moves the list's tab stops out so that no cell runs into the next column (a long module name, a long
// version text), and answers the widest line's extent with the new stops.
int FitColumns(HWND list, HDC dc, const SysInfoPageInfo& info)
{
    const int baseX = ListBaseUnitX(dc);
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    std::vector<std::vector<std::string>> lines;
    std::vector<int> cellWidths;
    for (int i = 0; i < count; ++i)
    {
        lines.push_back(SplitColumns(ListLine(list, i)));
        const std::vector<std::string>& cells = lines.back();
        // The last cell of a line has no column after it to run into.
        for (size_t c = 0; c + 1 < cells.size(); ++c)
        {
            if (cellWidths.size() <= c)
                cellWidths.resize(c + 1, 0);
            cellWidths[c] = std::max(cellWidths[c], TextWidth(dc, cells[c]));
        }
    }
    const std::vector<int> stops = SysInfoFitTabStops(cellWidths, info.tabStops, info.tabCount, baseX);
    if (!stops.empty())
        ::SendMessageA(list, LB_SETTABSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data()));
    int widest = 0;
    for (const std::vector<std::string>& cells : lines)
    {
        const size_t tabs = cells.size() - 1;
        int extent = TextWidth(dc, cells.back()) + kExtentMargin;
        if (tabs > 0 && !stops.empty())
            extent += stops[std::min(tabs, stops.size()) - 1] * baseX / 4;
        widest = std::max(widest, extent);
    }
    return widest;
}
} // namespace

int SysInfoFillPage(HWND dialog, int page)
{
    if (page < 0 || page >= SYSINFO_PAGE_COUNT)
        return 0;
    const SysInfoPageInfo& info = kSysInfoPages[page];
    HWND list = ListOf(dialog);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ::SendMessageA(list, LB_SETTABSTOPS, info.tabCount, reinterpret_cast<LPARAM>(info.tabStops));
    CClientDC listDC(CWnd::FromHandle(list));
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = font ? ::SelectObject(listDC, font) : nullptr;
    SysInfoList lines{list, listDC, 0, info.tabCount, info.tabStops};
    info.fill(lines);
    const int widest = std::max(lines.widest, FitColumns(list, listDC, info));
    if (oldFont)
        ::SelectObject(listDC, oldFont);
    return widest;
}

std::string SysInfoFormatPage(const std::string& title, const std::vector<std::string>& lines)
{
    std::string text = title + "\r\n" + std::string(title.size(), '-') + "\r\n";
    for (const std::string& line : lines)
    {
        if (line.size() <= static_cast<size_t>(kSysInfoMaxReportLine))
            text += line + "\r\n";
    }
    return text + "\r\n\r\n";
}

BOOL SysInfoSaveReport(HMMIO file, const std::string& text)
{
    const LONG length = static_cast<LONG>(text.size());
    const LONG written = ::mmioWrite(file, text.data(), length);
    const bool closed = ::mmioClose(file, 0) == 0;
    return written == length && closed;
}

void SysInfoWriteReport(HWND dialog)
{
    HWND list = ListOf(dialog);
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    HWND pages = PagesOf(dialog);
    const int shown = static_cast<int>(::SendMessageA(pages, CB_GETCURSEL, 0, 0));

    char path[MAX_PATH + 16] = {};
    IniGetConfigDir(path, MAX_PATH);
    std::strcat(path, kSysInfoReportName);
    UINT message = IDS_SYSINFO_REPORT_FAILED;
    int widest = -1;
    HMMIO file = ::mmioOpenA(path, nullptr, MMIO_CREATE | MMIO_WRITE);
    if (file)
    {
        UtilWaitCursor wait;
        std::string report;
        for (int page = 0; page < SYSINFO_PAGE_COUNT; ++page)
        {
            ::SendMessageA(pages, CB_SETCURSEL, page, 0);
            SysInfoFillPage(dialog, page);
            std::vector<std::string> lines;
            const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i)
                lines.push_back(ListLine(list, i));
            report += SysInfoFormatPage(PageTitle(dialog, page), lines);
        }
        // A full disk or a failed close leaves a report that is not there to read.
        if (SysInfoSaveReport(file, report))
            message = IDS_SYSINFO_REPORT_WRITTEN;
        ::SendMessageA(pages, CB_SETCURSEL, shown, 0);
        widest = SysInfoFillPage(dialog, shown);
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    if (widest >= 0)
        ::SendMessageA(list, LB_SETHORIZONTALEXTENT, widest, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    SysInfoReportDone(dialog, message, path);
}

INT_PTR CALLBACK SysInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG: {
        ::SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        const auto* init = reinterpret_cast<const SysInfoInit*>(lParam);
        NotifyParent(dialog, init ? init->extra : 0);
        CtlApplyDialogFont(dialog, init ? init->mode : 0);
        HWND pages = PagesOf(dialog);
        for (const SysInfoPageInfo& page : kSysInfoPages)
            ::SendMessageA(pages, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadStringTemp(page.titleId)));
        ::SendMessageA(pages, CB_SETCURSEL, SYSINFO_PAGE_SYSTEM, 0);
        ShowPage(dialog);
        DlgPosRestoreById(GetModuleInstance(), dialog, IDD_SYSINFO);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam))
        {
        case IDC_SYSINFO_PAGE:
            if (HIWORD(wParam) == CBN_SELCHANGE)
                ShowPage(dialog);
            return TRUE;
        case IDC_SYSINFO_REPORT:
            SysInfoWriteReport(dialog);
            return TRUE;
        case IDCANCEL:
        case IDCLOSE:
            NotifyParent(dialog, 0);
            ::EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        DlgPosSaveById(GetModuleInstance(), dialog, IDD_SYSINFO);
        return FALSE;
    case WM_HELP:
        return HelpOnWmHelp(GetResourceInstance(), HelpFile(), 0, reinterpret_cast<const HELPINFO*>(lParam),
                            IDD_SYSINFO);
    case WM_CONTEXTMENU:
        return HelpOnContextMenu(GetResourceInstance(), HelpFile(), dialog, lParam, IDD_SYSINFO);
    default:
        return FALSE;
    }
}

int SysInfoShowDialog(HWND parent, int mode, int extra)
{
    SysInfoInit init{mode, extra};
    ::DialogBoxParamA(GetResourceInstance(), MAKEINTRESOURCEA(IDD_SYSINFO), parent, SysInfoDlgProc,
                      reinterpret_cast<LPARAM>(&init));
    return 1;
}

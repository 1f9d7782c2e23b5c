// The shared printer part: list, spooler information, copies and the leaving check.
#include "pages/output/printerpanel.h"

#include "core/printerchoice.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "foundation/units.h"
#include "pages/scnsheet.h"
#include "uilib/numbox/numbox.h"

#include <winspool.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// ReadPrinterInfo cuts status and comment to this length and Exchange gives the same figure to
// DDV_MaxChars; keep them one constant, so a text that was read also passes the exchange.
constexpr int kInfoLength = 256;
constexpr int kCopiesMin = 1;
constexpr int kCopiesMax = 9999;

CString Text(UINT id)
{
    CString text;
    LoadResString(text, id);
    return text;
}

struct PrinterCloser
{
    void operator()(HANDLE printer) const { ::ClosePrinter(printer); }
};
using PrinterHandle = std::unique_ptr<void, PrinterCloser>;

// The spooler's level-2 record of the printer; empty when the printer cannot be opened or read.
std::vector<BYTE> ReadPrinterRecord(const CString& name)
{
    // The spooler is asked twice: the first call passes no buffer and only learns the size, the
    // second fills a buffer of that size. A failed size query leaves needed at 0, which the sizeof
    // test catches.
    HANDLE raw = nullptr;
    if (!::OpenPrinterA(const_cast<char*>(static_cast<const char*>(name)), &raw, nullptr))
        return {};
    PrinterHandle printer(raw);
    DWORD needed = 0;
    ::GetPrinterA(raw, 2, nullptr, 0, &needed);
    if (needed < sizeof(PRINTER_INFO_2A))
        return {};
    // The strings of PRINTER_INFO_2A lie in this same buffer behind the structure, so the whole
    // buffer is returned and must outlive every use of the record's pointers.
    std::vector<BYTE> record(needed);
    if (!::GetPrinterA(raw, 2, record.data(), needed, &needed))
        return {};
    return record;
}

CString Limited(const char* text)
{
    // A null pointer becomes an empty text, as the spooler may leave the comment unset.
    CString value = text ? text : "";
    return value.GetLength() > kInfoLength ? value.Left(kInfoLength) : value;
}
} // namespace

CString PrinterStatusText(BOOL isDefault, DWORD status, DWORD jobs)
{
    CString text;
    if (isDefault)
        text = Text(IDS_PRINTER_DEFAULT) + "; ";
    // Rows are tested in bit order, lowest bit first, and several may apply at once, each adding
    // its own text.
    for (const PrinterStatusRow& row : PrinterStatusTable)
        if (status & row.bit)
            text += Text(row.textId) + "; ";
    // The mask covers the 24 bits of PrinterStatusTable and has to grow with it. With status 0 the
    // text ends in the ready text and jobs goes unused; with status 0x1 and 3 jobs it is the first
    // row's text, "; " and the queue text for 3.
    if ((status & 0xFFFFFF) == 0)
        return text + Text(IDS_PRINTER_READY);
    char queue[kInfoLength] = {};
    ::wsprintfA(queue, Text(IDS_PRINTER_JOBS), static_cast<int>(jobs));
    return text + queue;
}

CString PrinterListEntry(const CString& name, const CString& value)
{
    // For the name "Office" and the value "winspool,Ne01:" the last comma is at 8, so the entry is
    // "Office,Ne01:". A value without a comma gives the name alone.
    const int comma = value.ReverseFind(',');
    return comma < 0 ? name : name + "," + value.Mid(comma + 1);
}

void CPrinterPanel::Exchange(CDataExchange* pDX)
{
    DDX_Control(pDX, m_Ids.list, m_PrinterList);
    DDX_Text(pDX, m_Ids.comment, m_Comment);
    DDV_MaxChars(pDX, m_Comment, kInfoLength);
    DDX_Text(pDX, m_Ids.port, m_Port);
    DDV_MaxChars(pDX, m_Port, kInfoLength);
    DDX_Text(pDX, m_Ids.status, m_Status);
    DDV_MaxChars(pDX, m_Status, kInfoLength);
    DDX_Text(pDX, m_Ids.name, m_Name);
    DDV_MaxChars(pDX, m_Name, kInfoLength);
}

BOOL CPrinterPanel::FillPrinters(CWnd& window, const CString& select)
{
    // When Exchange has not bound the list yet, it is attached here by its id, so filling does not
    // depend on a data exchange having run.
    if (!m_PrinterList.GetSafeHwnd())
        m_PrinterList.Attach(window.GetDlgItem(m_Ids.list)->GetSafeHwnd());
    // Clearing first lets ExplainAndOfferAnother refill the list without doubling its entries.
    m_PrinterList.ResetContent();
    CSystemPrinterProfile profile;
    std::vector<ProfileDevice> devices = profile.Devices();
    // The list is left empty here, so a following ReadPrinterInfo finds no selection and disables
    // the other controls as well.
    if (devices.empty())
    {
        m_PrinterList.EnableWindow(FALSE);
        return FALSE;
    }
    m_PrinterList.EnableWindow(TRUE);
    int selected = CB_ERR;
    for (const ProfileDevice& device : devices)
    {
        CString entry = PrinterListEntry(device.name, device.value);
        int index = m_PrinterList.AddString(entry);
        // An empty text to select names no printer.
        if (!select.IsEmpty() && entry.Left(select.GetLength()).CompareNoCase(select) == 0)
            selected = index;
    }
    m_PrinterList.SetCurSel(selected == CB_ERR ? 0 : selected);
    return TRUE;
}

void CPrinterPanel::InitCopies(CWnd& window, int copies)
{
    WNumbox* box = WNumbox::FromDlgItem(&window, m_Ids.copies);
    // A window without the box is tolerated; GetCopiesValue then answers 1.
    if (!box)
        return;
    box->Init(&window, NBS_NOUNITMENU, 0, 0, 0, 0);
    box->SetParameters(kCopiesMin, kCopiesMax, 1, nullptr, UNIT_IDENTITY_17, 0, 1, UNIT_IDENTITY_17);
    box->SetPrecision(10000);
    box->SetValue(copies, UNIT_IDENTITY_17);
}

int CPrinterPanel::GetCopiesValue(CWnd& window)
{
    WNumbox* box = WNumbox::FromDlgItem(&window, m_Ids.copies);
    // Fractions are dropped, not rounded: 3.9 in the box counts as 3 copies.
    return box ? static_cast<int>(std::trunc(box->GetValue(UNIT_IDENTITY_17))) : 1;
}

void CPrinterPanel::SetCopiesValue(CWnd& window, int copies)
{
    if (WNumbox* box = WNumbox::FromDlgItem(&window, m_Ids.copies))
        box->SetValue(copies, UNIT_IDENTITY_17);
}

BOOL CPrinterPanel::ReadPrinterInfo(CWnd& window)
{
    // All texts are cleared before the first return, so no failure path leaves the former
    // printer's details behind. CheckChoice judges m_PrinterText, so it too sees the empty text.
    m_PrinterText.Empty();
    m_Comment.Empty();
    m_Port.Empty();
    m_Status.Empty();
    m_Name.Empty();
    CWnd* properties = window.GetDlgItem(m_Ids.properties);
    // An id of 0 means no OK button, and ok then stays null without counting as a missing control.
    CWnd* ok = m_Ids.ok ? window.GetDlgItem(m_Ids.ok) : nullptr;
    if (!QVX_CHECK(properties) || (m_Ids.ok && !QVX_CHECK(ok)))
        return FALSE;
    WNumbox* copies = WNumbox::FromDlgItem(&window, m_Ids.copies);
    // A list that is not bound to a window counts as one without a selection.
    const int index = m_PrinterList.GetSafeHwnd() ? m_PrinterList.GetCurSel() : CB_ERR;
    const BOOL chosen = index != CB_ERR;
    properties->EnableWindow(chosen);
    if (ok)
        ok->EnableWindow(chosen);
    if (copies)
        copies->EnableAll(chosen);
    if (!chosen)
        return FALSE;

    // The entry comes first because name and port are cut from it, and the name in turn opens the
    // printer at the spooler.
    m_PrinterList.GetLBText(index, m_PrinterText);
    m_Name = PrinterNameOf(m_PrinterText);
    m_Port = PrinterPortOf(m_PrinterText);
    std::vector<BYTE> record = ReadPrinterRecord(m_Name);
    // A printer the spooler cannot describe is still a chosen one: the result is TRUE, with name
    // and port set and status and comment empty.
    if (record.empty())
        return TRUE;
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(record.data());
    CSystemPrinterProfile profile;
    const CString spoolerName = info->pPrinterName ? info->pPrinterName : "";
    // The default device is an entry with further parts, so only its name part is compared with
    // the spooler's name.
    const BOOL isDefault = PrinterNameOf(profile.DefaultDevice()) == spoolerName;
    m_Status = Limited(PrinterStatusText(isDefault, info->Status, info->cJobs));
    m_Comment = Limited(info->pComment);
    return TRUE;
}

CPrinterPanel::Verdict CPrinterPanel::CheckChoice() const
{
    // The verdict rests on the text of the last ReadPrinterInfo, not on the list, so that call
    // must follow each change of selection. Installation is tested first to give a missing printer
    // its own verdict.
    if (!IsPrinterInstalled(m_PrinterText))
        return PRINTER_NOT_INSTALLED;
    return IsPrinterUsable(m_PrinterText) ? PRINTER_ACCEPTED : PRINTER_NOT_SUITABLE;
}

void CPrinterPanel::ExplainAndOfferAnother(CWnd& window, Verdict verdict)
{
    CScanController* controller = CScanController::Get();
    // Meant for the two refusals only: any verdict but PRINTER_NOT_SUITABLE brings up the
    // not-installed message.
    const BOOL installed = verdict == PRINTER_NOT_SUITABLE;
    // The wizard sheet owns the message when there is one, so the whole wizard is blocked and not
    // just the page.
    HWND owner = controller && controller->m_pSheet ? controller->m_pSheet->GetSafeHwnd() : window.GetSafeHwnd();
    ::MessageBoxA(owner, Text(installed ? IDS_PRINTER_NOT_SUITABLE : IDS_PRINTER_NOT_INSTALLED),
                  Text(IDS_WIZARD_CAPTION),
                  MB_TOPMOST | MB_SETFOREGROUND | (installed ? MB_ICONINFORMATION : MB_ICONERROR));
    CString printer = m_PrinterText;
    if (controller)
        FindPrinter(printer, controller->m_ScanProcess, FALSE);
    // Only the list changes here. Selecting by code sends no CBN_SELCHANGE, so the caller must
    // refresh the texts with its UpdatePrinterInfo afterwards.
    FillPrinters(window, printer);
}

// The printer part that the print page and the quick print dialog share: the list of installed printers,
// what the spooler tells about the chosen one, the copies box, and the check made when the user leaves.
#pragma once

#include "resource.h"

#include <classlib/classlib.h>

#include <array>

// One row per status bit of the spooler (paused 0x1 up to 0x800000) and the text that tells it.
struct PrinterStatusRow
{
    DWORD bit;
    UINT textId;
};
constexpr int PRINTER_STATUS_COUNT = 24;
constexpr std::array<PrinterStatusRow, PRINTER_STATUS_COUNT> MakePrinterStatusTable()
{
    std::array<PrinterStatusRow, PRINTER_STATUS_COUNT> rows{};
    for (int k = 0; k < PRINTER_STATUS_COUNT; ++k)
        rows[k] = {DWORD{1} << k, static_cast<UINT>(IDS_PRINTER_STATUS_FIRST + k)};
    return rows;
}
inline constexpr std::array<PrinterStatusRow, PRINTER_STATUS_COUNT> PrinterStatusTable = MakePrinterStatusTable();

// "Default printer; " when it is the default, each set status bit's text with "; ", then "Ready" when no
// bit is set or the number of documents waiting.
CString PrinterStatusText(BOOL isDefault, DWORD status, DWORD jobs);

// The list entry of a "Devices" key: the name, or the name, a comma and the last port of its value.
CString PrinterListEntry(const CString& name, const CString& value);

// The controls of one of the two windows.
struct PrinterPanelIds
{
    int list;
    int name;
    int port;
    int status;
    int comment;
    int copies;
    int properties;
    int ok; // 0 when the window has no OK button of its own
};

class CPrinterPanel
{
public:
    explicit CPrinterPanel(const PrinterPanelIds& ids) : m_Ids(ids) {}

    // Binds the list and the four texts.
    void Exchange(CDataExchange* pDX);
    // Lists the installed printers and selects the first whose entry begins with the text (an empty text
    // selects the first); FALSE, with the list disabled, when no printer is installed.
    BOOL FillPrinters(CWnd& window, const CString& select);
    // The copies box: 1 to 9999 plain copies, showing copies.
    void InitCopies(CWnd& window, int copies);
    int GetCopiesValue(CWnd& window);
    void SetCopiesValue(CWnd& window, int copies);
    // Reads the selected printer's name, port, state and comment; FALSE, with the buttons and the copies
    // box disabled, when none is selected.
    BOOL ReadPrinterInfo(CWnd& window);

    // What leaving with the chosen printer gives.
    enum Verdict
    {
        PRINTER_ACCEPTED,
        PRINTER_NOT_INSTALLED,
        PRINTER_NOT_SUITABLE,
    };
    Verdict CheckChoice() const;
    // Tells the user why the printer cannot be used, then offers the printer that suits the destination.
    void ExplainAndOfferAnother(CWnd& window, Verdict verdict);

    CString m_PrinterText; // the selected entry: a name, a comma and a port
    CComboBox m_PrinterList;
    CString m_Comment;
    CString m_Port;
    CString m_Status;
    CString m_Name;

private:
    const PrinterPanelIds m_Ids;
};

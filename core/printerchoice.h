// Printers as the Windows profile lists them: a printer string is "name,port" or "name,driver,port";
// its name is the text before the first comma and its port the text after the last one. Which printer
// suits a destination kind depends on the colour capability its driver reports.
#pragma once

#include <classlib/classlib.h>

#include <vector>

// Destination kinds that print (m_ScanProcess 0 and 1).
enum PrintKind : int
{
    PRINT_COLOR = 0,
    PRINT_MONOCHROME = 1,
};

// The driver's colour capability (the device mode's dmColor).
enum PrinterColorMode : int
{
    PRINTER_COLOR_UNKNOWN = -1,
    PRINTER_MONOCHROME = 1, // DMCOLOR_MONOCHROME
    PRINTER_COLOR = 2,      // DMCOLOR_COLOR
};

// One key of the profile's "Devices" section: the printer's name and its "driver,port" value.
struct ProfileDevice
{
    CString name;
    CString value;
};

// What the choice reads: the profile and the drivers. The system's own is below; tests give their own.
class CPrinterProfile
{
public:
    virtual ~CPrinterProfile() = default;
    // "Device" of the section "Windows": the default printer as name, driver and port; empty for none.
    virtual CString DefaultDevice() = 0;
    // Every key of the section "Devices", in the profile's order.
    virtual std::vector<ProfileDevice> Devices() = 0;
    virtual int ColorMode(const CString& printer) = 0;
};

// WIN.INI through the profile functions and the spooler.
class CSystemPrinterProfile : public CPrinterProfile
{
public:
    CString DefaultDevice() override;
    std::vector<ProfileDevice> Devices() override;
    int ColorMode(const CString& printer) override;
};

CString PrinterNameOf(const CString& printer);
CString PrinterPortOf(const CString& printer);
// The text the host's printing gets: the string before its last comma, or the whole string without one.
CString PrinterWithoutPort(const CString& printer);
// "name,port" from a string of name, driver and port; a string without a comma stays as it is.
CString JoinNameAndPort(const CString& device);

// dmColor of the printer's current device mode; PRINTER_COLOR_UNKNOWN when the printer cannot be opened
// or its driver gives no complete device mode.
int GetPrinterColorMode(const char* printer);

// Whether a printer of that capability suits the kind; a colour printer asked to print monochrome is
// remembered as the fallback when none is remembered yet.
BOOL ClassifyPrinter(int colorMode, const CString& printer, CString& fallback, int kind);

// The default printer as "name,port": the profile's default, or else its first installed printer.
BOOL GetDefaultPrinterFrom(CPrinterProfile& profile, CString& printer);

// The outcome of a search for a printer that suits a kind.
enum PrinterSearch : int
{
    PRINTER_FOUND,
    PRINTER_NONE_INSTALLED,
    PRINTER_NONE_SUITABLE,
};

// Keeps the given printer when it suits, else the default, else the first installed one that suits, else
// the remembered fallback; with fallbackAllowed the fallback (possibly empty) counts as found.
PrinterSearch SearchPrinter(CPrinterProfile& profile, CString& printer, int kind, BOOL fallbackAllowed);

// Whether a key of "Devices" is the printer's name (the whole name before the first comma).
BOOL IsPrinterInstalledIn(CPrinterProfile& profile, const CString& printer);
BOOL IsPrinterInstalled(const CString& printer);

// With the running controller: a printer that suits the kind, searched as SearchPrinter does; with
// messages, the user is told (over the sheet) when none is installed or none suits.
BOOL FindPrinter(CString& printer, int kind, BOOL showMessages);
// Whether the printer suits the controller's destination kind: a monochrome printer only prints
// monochrome; a colour printer prints either.
BOOL IsPrinterUsable(const CString& printer);

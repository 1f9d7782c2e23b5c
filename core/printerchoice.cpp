// Printer strings, the profile's printers and the drivers' colour capability.
#include "core/printerchoice.h"

#include <float.h>
#include <windows.h>
#include <winspool.h>

#include <memory>
#include <string>

namespace
{
// Reads a profile value whole, growing the buffer until the text fits.
std::string ReadProfile(const char* section, const char* key)
{
    std::string buffer(512, '\0');
    for (;;)
    {
        // The returned length leaves out the closing NUL. A value cut at 512 bytes returns 511,
        // and 511 + 1 is not below 512, so the buffer doubles and the value is read again.
        DWORD length = ::GetProfileStringA(section, key, "", buffer.data(), static_cast<DWORD>(buffer.size()));
        // A key list ends in two NULs, a value in one: a full buffer means the text was cut.
        DWORD reserve = key == nullptr ? 2 : 1;
        if (length + reserve < buffer.size())
        {
            buffer.resize(length);
            return buffer;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
}

// The floating-point control word is the wizard's: a driver that changes it gets it back.
class ControlWordGuard
{
public:
    // A mask of 0 changes nothing and only reads the current control word; the destructor writes
    // all its bits back.
    ControlWordGuard() : m_Saved(_control87(0, 0)) {}
    ~ControlWordGuard() { _control87(m_Saved, 0xFFFFFFFF); }
    ControlWordGuard(const ControlWordGuard&) = delete;
    ControlWordGuard& operator=(const ControlWordGuard&) = delete;

private:
    unsigned int m_Saved;
};

struct PrinterCloser
{
    void operator()(HANDLE printer) const { ::ClosePrinter(printer); }
};
using PrinterHandle = std::unique_ptr<void, PrinterCloser>;
} // namespace

CString CSystemPrinterProfile::DefaultDevice()
{
    return CString(ReadProfile("Windows", "Device").c_str());
}

std::vector<ProfileDevice> CSystemPrinterProfile::Devices()
{
    std::vector<ProfileDevice> devices;
    std::string keys = ReadProfile("Devices", nullptr);
    for (size_t start = 0; start < keys.size();)
    {
        // The key list is a run of NUL-terminated names. Building the string from a pointer stops
        // at the next NUL, and the step below skips the name and that NUL.
        std::string key = keys.c_str() + start;
        if (key.empty())
            break;
        devices.push_back({CString(key.c_str()), CString(ReadProfile("Devices", key.c_str()).c_str())});
        start += key.size() + 1;
    }
    return devices;
}

int CSystemPrinterProfile::ColorMode(const CString& printer)
{
    return GetPrinterColorMode(printer);
}

CString PrinterNameOf(const CString& printer)
{
    int comma = printer.Find(',');
    return comma < 0 ? printer : printer.Left(comma);
}

CString PrinterPortOf(const CString& printer)
{
    // In "Laser,winspool,LPT1:" the last comma precedes the port, so the driver's name is passed
    // over. Without a comma the port is empty.
    int comma = printer.ReverseFind(',');
    return comma < 0 ? CString() : printer.Mid(comma + 1);
}

CString PrinterWithoutPort(const CString& printer)
{
    int comma = printer.ReverseFind(',');
    return comma < 0 ? printer : printer.Left(comma);
}

CString JoinNameAndPort(const CString& device)
{
    if (device.Find(',') < 0)
        return device;
    // "Laser,winspool,LPT1:" becomes "Laser,LPT1:"; a string that is already name and port comes
    // out unchanged.
    return PrinterNameOf(device) + "," + PrinterPortOf(device);
}

int GetPrinterColorMode(const char* printer)
{
    // Declared first so that it is destroyed last: the control word is restored after the printer
    // has been closed, on every way out.
    ControlWordGuard controlWord;
    CString name = PrinterNameOf(printer ? printer : "");
    HANDLE raw = nullptr;
    if (name.IsEmpty() || !::OpenPrinterA(const_cast<char*>(static_cast<const char*>(name)), &raw, nullptr))
        return PRINTER_COLOR_UNKNOWN;
    PrinterHandle handle(raw);
    char* deviceName = const_cast<char*>(static_cast<const char*>(name));
    // A size of 0 asks the driver how many bytes its device mode needs, private data included, so
    // the buffer must use this size and not that of DEVMODEA. Failure gives a negative number,
    // which the signed comparison below also catches.
    LONG size = ::DocumentPropertiesA(nullptr, raw, deviceName, nullptr, nullptr, 0);
    // A device mode too short to hold dmColor tells nothing about colour.
    if (size < static_cast<LONG>(offsetof(DEVMODEA, dmColor) + sizeof(short)))
        return PRINTER_COLOR_UNKNOWN;
    auto buffer = std::make_unique<char[]>(static_cast<size_t>(size));
    std::fill_n(buffer.get(), size, '\0');
    auto* mode = reinterpret_cast<DEVMODEA*>(buffer.get());
    if (::DocumentPropertiesA(nullptr, raw, deviceName, mode, nullptr, DM_OUT_BUFFER) != IDOK)
        return PRINTER_COLOR_UNKNOWN;
    return mode->dmColor;
}

// An unknown capability suits neither kind and is not remembered as a fallback either, so a
// printer that cannot be opened is never picked through this function.
BOOL ClassifyPrinter(int colorMode, const CString& printer, CString& fallback, int kind)
{
    switch (colorMode)
    {
    case PRINTER_MONOCHROME:
        return kind == PRINT_MONOCHROME;
    case PRINTER_COLOR:
        if (kind == PRINT_COLOR)
            return TRUE;
        if (fallback.IsEmpty())
            fallback = printer;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL GetDefaultPrinterFrom(CPrinterProfile& profile, CString& printer)
{
    CString device = profile.DefaultDevice();
    if (device.IsEmpty())
    {
        std::vector<ProfileDevice> devices = profile.Devices();
        if (devices.empty())
            return FALSE;
        // The value holds driver and port, so the joined text has three parts, which
        // JoinNameAndPort cuts down to name and port.
        device = devices.front().name + "," + devices.front().value;
    }
    printer = JoinNameAndPort(device);
    return TRUE;
}

// Candidates are tried in a fixed order, and the same fallback is handed to each test. As only the
// first colour printer is kept there, a given colour printer comes before the default one, and
// that before the listed ones, when monochrome is asked for and no monochrome printer turns up.
PrinterSearch SearchPrinter(CPrinterProfile& profile, CString& printer, int kind, BOOL fallbackAllowed)
{
    CString fallback;
    if (!printer.IsEmpty() && ClassifyPrinter(profile.ColorMode(printer), printer, fallback, kind))
        return PRINTER_FOUND;
    // The given printer did not suit. It is cleared so that both failure results leave the caller
    // an empty string; if it was remembered, fallback holds its text.
    printer.Empty();
    CString candidate;
    if (!GetDefaultPrinterFrom(profile, candidate))
        return PRINTER_NONE_INSTALLED;
    if (ClassifyPrinter(profile.ColorMode(candidate), candidate, fallback, kind))
    {
        printer = candidate;
        return PRINTER_FOUND;
    }
    for (const ProfileDevice& device : profile.Devices())
    {
        CString entry = device.name + "," + PrinterPortOf(device.value);
        // A value without a comma has no driver part, and PrinterPortOf would return nothing for
        // it, so the whole value is taken as the port.
        if (device.value.Find(',') < 0)
            entry = device.name + "," + device.value;
        if (ClassifyPrinter(profile.ColorMode(entry), entry, fallback, kind))
        {
            printer = entry;
            return PRINTER_FOUND;
        }
    }
    if (!fallbackAllowed && fallback.IsEmpty())
        return PRINTER_NONE_SUITABLE;
    // With fallbackAllowed this may store an empty string and still report PRINTER_FOUND, so such
    // callers must check the printer itself.
    printer = fallback;
    return PRINTER_FOUND;
}

BOOL IsPrinterInstalledIn(CPrinterProfile& profile, const CString& printer)
{
    CString name = PrinterNameOf(printer);
    for (const ProfileDevice& device : profile.Devices())
        if (device.name.CompareNoCase(name) == 0)
            return TRUE;
    return FALSE;
}

BOOL IsPrinterInstalled(const CString& printer)
{
    CSystemPrinterProfile profile;
    return IsPrinterInstalledIn(profile, printer);
}

// addprinter NAME PPD OUTPUT colour|mono [default]: installs a printer named NAME on the system's PostScript
// driver, described by the PPD file, that prints into the file OUTPUT in colour or monochrome; "default"
// makes it the default printer.
// A printer that exists already keeps its settings; its PPD file is copied again.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
int Fail(const char* what)
{
    std::fprintf(stderr, "addprinter: %s failed (error %lu)\n", what, GetLastError());
    return 1;
}

// The driver starts every printer in colour; the printer's own default device mode says what it prints.
bool StoreColorMode(const char* name, short color)
{
    char* device = const_cast<char*>(name);
    PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterA(device, &printer, &access))
        return false;
    LONG size = DocumentPropertiesA(nullptr, printer, device, nullptr, nullptr, 0);
    bool stored = false;
    if (size >= static_cast<LONG>(sizeof(DEVMODEA)))
    {
        std::string buffer(static_cast<size_t>(size), '\0');
        auto* mode = reinterpret_cast<DEVMODEA*>(buffer.data());
        if (DocumentPropertiesA(nullptr, printer, device, mode, nullptr, DM_OUT_BUFFER) == IDOK)
        {
            mode->dmColor = color;
            mode->dmFields |= DM_COLOR;
            PRINTER_INFO_8A info{mode};
            stored = SetPrinterA(printer, 8, reinterpret_cast<BYTE*>(&info), 0) != 0;
        }
    }
    ClosePrinter(printer);
    return stored;
}

bool PrinterExists(const char* name)
{
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name), &printer, nullptr))
        return false;
    ClosePrinter(printer);
    return true;
}
// The driver reads its PPD file from the spooler's folder of version-3 drivers; the copy keeps the source's name.
bool CopyPpd(const char* source, std::string& copy)
{
    char folder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed))
        return false;
    const char* base = std::strrchr(source, '\\');
    std::string versionFolder = std::string(folder) + "\\3";
    CreateDirectoryA(versionFolder.c_str(), nullptr);
    copy = versionFolder + "\\" + (base ? base + 1 : source);
    return CopyFileA(source, copy.c_str(), FALSE) != 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || (std::strcmp(argv[4], "colour") != 0 && std::strcmp(argv[4], "mono") != 0))
    {
        std::fprintf(stderr, "usage: addprinter NAME PPD OUTPUT colour|mono [default]\n");
        return 2;
    }
    const char* name = argv[1];
    short color = std::strcmp(argv[4], "mono") == 0 ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    bool makeDefault = argc > 5 && std::strcmp(argv[5], "default") == 0;
    std::string ppd;
    if (!CopyPpd(argv[2], ppd))
        return Fail("copying the PPD file");
    if (!PrinterExists(name))
    {
        // Each printer gets a driver of its own name, so that each keeps its own PPD.
        std::string driverName = std::string(name) + " driver";
        DRIVER_INFO_3A driver{};
        driver.cVersion = 3;
        driver.pName = driverName.data();
        char dll[] = "wineps.drv";
        driver.pDriverPath = dll;
        driver.pConfigFile = dll;
        driver.pDataFile = ppd.data();
        if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), 0))
            return Fail("AddPrinterDriverEx");

        PRINTER_INFO_2A info{};
        info.pPrinterName = const_cast<char*>(name);
        info.pPortName = argv[3];
        info.pDriverName = driverName.data();
        char processor[] = "WinPrint";
        char datatype[] = "RAW";
        info.pPrintProcessor = processor;
        info.pDatatype = datatype;
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        HANDLE printer = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
        if (!printer)
            return Fail("AddPrinter");
        ClosePrinter(printer);
    }
    if (!StoreColorMode(name, color))
        return Fail("storing the colour mode");
    if (makeDefault && !SetDefaultPrinterA(name))
        return Fail("SetDefaultPrinter");
    return 0;
}

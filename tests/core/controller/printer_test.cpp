// The printer choice: which installed printer suits a destination kind, read from a profile of our own and
// from the test prefix, which has a colour printer (the default) and a monochrome one printing to files.
#include "core/printerchoice.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// The search functions ask a CPrinterProfile for the default device, the device list and each
// printer's colour mode, so most tests feed them this in-memory profile and the last ones use the
// system's printers. A device is listed as a name plus "driver,port", while a search answers with
// "name,port" in the string that also carried the given printer in. The controller tests then
// follow a chosen printer into m_Printer and on to the host, which is told the name without the
// port.
class FakeProfile : public CPrinterProfile
{
public:
    CString DefaultDevice() override { return defaultDevice; }
    std::vector<ProfileDevice> Devices() override { return devices; }
    int ColorMode(const CString& printer) override
    {
        // The printer may arrive with its port, as in "Mono,USB2:", so it is cut to the bare name
        // before the lookup. A name without an entry acts like a driver that cannot tell its mode.
        auto found = modes.find(std::string(PrinterNameOf(printer)));
        return found == modes.end() ? PRINTER_COLOR_UNKNOWN : found->second;
    }

    CString defaultDevice;
    std::vector<ProfileDevice> devices;
    std::map<std::string, int> modes;
};

FakeProfile Office()
{
    // Laser is both the default and the first colour printer, and Mono is the only monochrome one
    // and last in the list. The expected answers below depend on this order.
    FakeProfile profile;
    profile.defaultDevice = "Laser,laser.drv,LPT1:";
    profile.devices = {{"Laser", "laser.drv,LPT1:"}, {"Photo", "photo.drv,USB1:"}, {"Mono", "mono.drv,USB2:"}};
    profile.modes = {{"Laser", PRINTER_COLOR}, {"Photo", PRINTER_COLOR}, {"Mono", PRINTER_MONOCHROME}};
    return profile;
}

TEST(PrinterChoice, PrinterStrings)
{
    // The first and last fields are kept and the driver between them is dropped. A string without
    // a comma comes back unchanged.
    EXPECT_EQ(CString("Laser,LPT1:"), JoinNameAndPort("Laser,laser.drv,LPT1:"));
    EXPECT_EQ(CString("Laser"), JoinNameAndPort("Laser"));
    // Only the last field is cut, so the driver stays when there is one.
    EXPECT_EQ(CString("Laser,laser.drv"), PrinterWithoutPort("Laser,laser.drv,LPT1:"));
    EXPECT_EQ(CString("Laser"), PrinterWithoutPort("Laser"));
    EXPECT_EQ(CString("Laser"), PrinterNameOf("Laser,LPT1:"));
    EXPECT_EQ(CString("LPT1:"), PrinterPortOf("Laser,laser.drv,LPT1:"));
}

TEST(PrinterChoice, SearchByKind)
{
    struct Case
    {
        const char* name;
        const char* given;
        int kind;
        BOOL fallbackAllowed;
        PrinterSearch result;
        const char* chosen;
    };
    // In the second case Mono does not suit colour, so the default Laser is taken. In the third
    // the default is a colour printer, so the search goes on through the list to Mono.
    const Case cases[] = {
        {"a suitable given printer stays", "Photo,USB1:", PRINT_COLOR, FALSE, PRINTER_FOUND, "Photo,USB1:"},
        {"colour goes to the default", "Mono,USB2:", PRINT_COLOR, FALSE, PRINTER_FOUND, "Laser,LPT1:"},
        {"monochrome finds the monochrome one", "", PRINT_MONOCHROME, FALSE, PRINTER_FOUND, "Mono,USB2:"},
        {"an unknown given printer is replaced", "Gone,LPT9:", PRINT_MONOCHROME, FALSE, PRINTER_FOUND, "Mono,USB2:"},
    };
    for (const Case& c : cases)
    {
        FakeProfile profile = Office();
        // SearchPrinter overwrites this string with its choice, so each case starts from its own
        // copy.
        CString printer = c.given;
        EXPECT_EQ(c.result, SearchPrinter(profile, printer, c.kind, c.fallbackAllowed)) << c.name;
        EXPECT_EQ(CString(c.chosen), printer) << c.name;
    }
}

TEST(PrinterChoice, FallbackAndNone)
{
    // Monochrome with only colour printers: the first colour printer tried is the fallback.
    FakeProfile colourOnly = Office();
    // Removes Mono, the last device. Its entry in modes stays but no longer matters, since it is
    // not listed.
    colourOnly.devices.pop_back();
    CString printer;
    // This fallback is found even though fallbackAllowed is FALSE; the flag makes a difference in
    // the colour search below.
    EXPECT_EQ(PRINTER_FOUND, SearchPrinter(colourOnly, printer, PRINT_MONOCHROME, FALSE));
    EXPECT_EQ(CString("Laser,LPT1:"), printer);

    // Colour with only a monochrome printer: nothing suits, unless the caller takes the (empty) fallback.
    FakeProfile monoOnly;
    monoOnly.devices = {{"Mono", "mono.drv,USB2:"}};
    monoOnly.modes = {{"Mono", PRINTER_MONOCHROME}};
    printer = "Mono,USB2:";
    EXPECT_EQ(PRINTER_NONE_SUITABLE, SearchPrinter(monoOnly, printer, PRINT_COLOR, FALSE));
    // Set again because the previous call may have changed the string.
    printer = "Mono,USB2:";
    EXPECT_EQ(PRINTER_FOUND, SearchPrinter(monoOnly, printer, PRINT_COLOR, TRUE));
    // PRINTER_FOUND can come with an empty name when the fallback is allowed, so a caller that
    // passes TRUE has to check the string too.
    EXPECT_TRUE(printer.IsEmpty());

    // Without a default the first installed printer is the default; a driver that cannot tell is never chosen.
    FakeProfile unknown;
    unknown.devices = {{"Old", "old.drv,LPT2:"}};
    EXPECT_EQ(PRINTER_NONE_SUITABLE, SearchPrinter(unknown, printer, PRINT_COLOR, FALSE));
    CString defaultPrinter;
    // Finding the default does not look at the colour mode, so Old is returned here although the
    // search above rejected it.
    EXPECT_TRUE(GetDefaultPrinterFrom(unknown, defaultPrinter));
    EXPECT_EQ(CString("Old,LPT2:"), defaultPrinter);

    FakeProfile empty;
    // An empty device list is reported as such even with the fallback allowed.
    EXPECT_EQ(PRINTER_NONE_INSTALLED, SearchPrinter(empty, printer, PRINT_COLOR, TRUE));
    EXPECT_FALSE(GetDefaultPrinterFrom(empty, defaultPrinter));
}

TEST(PrinterChoice, InstalledComparesTheWholeName)
{
    FakeProfile profile = Office();
    EXPECT_TRUE(IsPrinterInstalledIn(profile, "Photo,USB1:"));
    EXPECT_TRUE(IsPrinterInstalledIn(profile, "Photo"));
    // One name is longer than "Photo" and the next is shorter, so neither a shared beginning nor a
    // partial match is enough. The port may be left out.
    EXPECT_FALSE(IsPrinterInstalledIn(profile, "Photo Studio,USB1:"));
    EXPECT_FALSE(IsPrinterInstalledIn(profile, "Phot,USB1:"));
    FakeProfile empty;
    EXPECT_FALSE(IsPrinterInstalledIn(empty, "Photo"));
}

// The prefix's two printers, through the profile and the PostScript driver.
TEST(PrinterChoice, PrefixPrinters)
{
    EXPECT_EQ(PRINTER_COLOR, GetPrinterColorMode("Colour Printer"));
    EXPECT_EQ(PRINTER_MONOCHROME, GetPrinterColorMode("Monochrome Printer,C:\\Halvo\\Printed\\mono.ps"));
    EXPECT_EQ(PRINTER_COLOR_UNKNOWN, GetPrinterColorMode("No Such Printer"));
    EXPECT_EQ(PRINTER_COLOR_UNKNOWN, GetPrinterColorMode(""));
    EXPECT_TRUE(IsPrinterInstalled("Monochrome Printer,C:\\Halvo\\Printed\\mono.ps"));
    EXPECT_FALSE(IsPrinterInstalled("Monochrome"));

    CSystemPrinterProfile profile;
    CString printer;
    ASSERT_TRUE(GetDefaultPrinterFrom(profile, printer));
    EXPECT_EQ(CString("Colour Printer,C:\\Halvo\\Printed\\colour.ps"), printer);
    // The string still holds the default colour printer; emptied, it makes the search start with
    // no given printer.
    printer.Empty();
    EXPECT_EQ(PRINTER_FOUND, SearchPrinter(profile, printer, PRINT_MONOCHROME, FALSE));
    EXPECT_EQ(CString("Monochrome Printer,C:\\Halvo\\Printed\\mono.ps"), printer);
}
} // namespace

namespace qvxtest
{
using PrinterControllerTest = ControllerTest;

TEST_F(PrinterControllerTest, HandsThePrinterToTheHost)
{
    m_host.standalone = 1;
    CScanController& controller = NewController();
    // SetPrinter depends on this flag: at 0, as in the hosted test below, it changes neither
    // m_Printer nor the host's printer.
    controller.m_bStandalone = 1;

    controller.SetPrinter("Laser,laser.drv,LPT1:");
    // The host gets the string without its last field, while m_Printer keeps all three.
    EXPECT_EQ("Laser,laser.drv", m_host.printer);
    EXPECT_EQ(CString("Laser,laser.drv,LPT1:"), controller.m_Printer);
    controller.SetPrinter("Laser");
    EXPECT_EQ("Laser", m_host.printer);

    controller.SetCopies(3);
    EXPECT_EQ(3, controller.m_Copies);
    EXPECT_EQ(3, m_host.copies);

    // Kinds that are not printers leave the printer alone; the monochrome kind finds the monochrome printer.
    controller.m_Printer = "Colour Printer,C:\\Halvo\\Printed\\colour.ps";
    // TRUE here does not mean that a printer was selected, only that nothing stands in the way of
    // this kind.
    EXPECT_TRUE(controller.SelectPrinterByKind(5));
    EXPECT_EQ(CString("Colour Printer,C:\\Halvo\\Printed\\colour.ps"), controller.m_Printer);
    EXPECT_TRUE(controller.SelectPrinterByKind(PRINT_MONOCHROME));
    EXPECT_EQ(CString("Monochrome Printer,C:\\Halvo\\Printed\\mono.ps"), controller.m_Printer);
    // m_Printer holds only name and port after the search, so cutting the port leaves the bare
    // name for the host.
    EXPECT_EQ("Monochrome Printer", m_host.printer);

    // IsPrinterUsable is given just a name; the kind it is judged by comes from the controller's
    // m_ScanProcess, which has to be set before the call.
    controller.m_ScanProcess = PRINT_COLOR;
    EXPECT_FALSE(IsPrinterUsable("Monochrome Printer"));
    EXPECT_TRUE(IsPrinterUsable("Colour Printer"));
    controller.m_ScanProcess = PRINT_MONOCHROME;
    EXPECT_TRUE(IsPrinterUsable("Monochrome Printer"));
}

TEST_F(PrinterControllerTest, HostedModeKeepsThePrinter)
{
    CScanController& controller = NewController();
    controller.m_bStandalone = 0;
    controller.m_Printer = "Before";
    controller.SetPrinter("Laser,LPT1:");
    EXPECT_EQ(CString("Before"), controller.m_Printer);
    EXPECT_TRUE(m_host.printer.empty());
}
} // namespace qvxtest

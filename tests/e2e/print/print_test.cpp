// A scan printed from the wizard by the reference host to each of the test prefix's printers, which print
// PostScript into files: the file's image must be the scanner bed's picture, in colour or in grey. With no
// printer installed, choosing a printer destination tells the user so.
#include "resources/resource.h"
#include "support/hosttest.h"
#include "support/outputfile.h"

#include <winspool.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qvxtest
{
namespace
{
constexpr int kScanDpi = 100;
// The printers' resolution (their PPD files), to which the wizard brings a scan it prints.
constexpr int kPrinterDpi = 300;
constexpr int kBedWidth = 850;
constexpr int kBedHeight = 1170;
constexpr double kSamePicture = 12.0;
constexpr int kLongestPath = 20;
// Destination kinds of the destination page.
constexpr int kColourPrinting = 0;
constexpr int kGreyPrinting = 1;

struct TestPrinter
{
    const char* name;
    const char* ppd;
    const char* output;
    const char* colour;
    bool isDefault;
};
// As the prefix script installs them.
const TestPrinter kPrinters[] = {
    {"Colour Printer", "colour.ppd", "C:\\Halvo\\Printed\\colour.ps", "colour", true},
    {"Monochrome Printer", "mono.ppd", "C:\\Halvo\\Printed\\mono.ps", "mono", false},
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ASCII85 (Adobe's form, ending in "~>") to bytes.
bool Ascii85Decode(const std::string& text, size_t from, std::string& out)
{
    unsigned long value = 0;
    int count = 0;
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '~')
        {
            if (count > 0)
            {
                for (int pad = count; pad < 5; ++pad)
                    value = value * 85 + 84;
                for (int k = 0; k < count - 1; ++k)
                    out.push_back(static_cast<char>((value >> (24 - 8 * k)) & 0xff));
            }
            return true;
        }
        if (c == 'z' && count == 0)
        {
            out.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u')
            continue; // white space and line breaks
        value = value * 85 + static_cast<unsigned long>(c - '!');
        if (++count == 5)
        {
            for (int k = 0; k < 4; ++k)
                out.push_back(static_cast<char>((value >> (24 - 8 * k)) & 0xff));
            value = 0;
            count = 0;
        }
    }
    return false;
}

// PostScript's run-length encoding to bytes.
bool RunLengthDecode(const std::string& in, std::string& out)
{
    for (size_t i = 0; i < in.size();)
    {
        const unsigned length = static_cast<unsigned char>(in[i++]);
        if (length == 128)
            return true;
        if (length < 128)
        {
            if (i + length + 1 > in.size())
                return false;
            out.append(in, i, length + 1);
            i += length + 1;
        }
        else
        {
            if (i >= in.size())
                return false;
            out.append(257 - length, in[i++]);
        }
    }
    return true;
}

int DictNumber(const std::string& dict, const char* key)
{
    size_t at = dict.find(key);
    return at == std::string::npos ? -1 : std::atoi(dict.c_str() + at + std::strlen(key));
}

struct PrintedImage
{
    bool found = false;
    int components = 0; // 3 for RGB, 1 for grey
    OutputPicture picture;
};

// Whether the first sample row of the image lands at the top of the page: the image matrix maps the unit
// square upside down when its fourth number is negative, and the page setup may turn y downwards too.
bool FirstRowOnTop(const std::string& text, const std::string& dict, size_t dictAt)
{
    const size_t matrixAt = dict.find("/ImageMatrix [");
    if (matrixAt == std::string::npos)
        return true;
    std::istringstream numbers(dict.substr(matrixAt + std::strlen("/ImageMatrix [")));
    double a = 0, b = 0, c = 0, d = 0;
    numbers >> a >> b >> c >> d;
    const size_t pageAt = text.rfind("%%BeginPageSetup", dictAt);
    const bool pageFlipped = pageAt != std::string::npos && text.find("1 -1 scale", pageAt) < dictAt;
    return (d < 0) != pageFlipped;
}

// The one image of a PostScript page as the system's PostScript driver writes it: a type 1 image
// dictionary of 8-bit samples read through ASCII85 and run-length filters, then the "image" operator.
// The picture holds the rows as the page shows them, top first.
PrintedImage ReadPrintedImage(const std::string& path)
{
    PrintedImage printed;
    const std::string text = ReadAll(path);
    const size_t dictAt = text.find("/ImageType 1");
    const size_t imageAt = text.find("\nimage", dictAt);
    if (dictAt == std::string::npos || imageAt == std::string::npos)
        return printed;
    const std::string dict = text.substr(dictAt, imageAt - dictAt);
    const int width = DictNumber(dict, "/Width ");
    const int height = DictNumber(dict, "/Height ");
    const size_t decodeAt = dict.find("/Decode [");
    if (width <= 0 || height <= 0 || DictNumber(dict, "/BitsPerComponent ") != 8 || decodeAt == std::string::npos)
        return printed;
    const std::string decode = dict.substr(decodeAt, dict.find(']', decodeAt) - decodeAt);
    printed.components = decode == "/Decode [0 1 0 1 0 1" ? 3 : decode == "/Decode [0 1" ? 1 : 0;
    std::string packed;
    std::string samples;
    if (!printed.components || !Ascii85Decode(text, imageAt + 6, packed) || !RunLengthDecode(packed, samples))
        return printed;
    if (samples.size() != static_cast<size_t>(width) * height * printed.components)
        return printed;
    printed.found = true;
    OutputPicture& picture = printed.picture;
    picture.read = true;
    picture.width = width;
    picture.height = height;
    picture.xdpi = picture.ydpi = kPrinterDpi;
    picture.rgb.reserve(static_cast<size_t>(width) * height * 3);
    const bool topFirst = FirstRowOnTop(text, dict, dictAt);
    const size_t rowBytes = static_cast<size_t>(width) * printed.components;
    for (int y = 0; y < height; ++y)
    {
        const size_t row = static_cast<size_t>(topFirst ? y : height - 1 - y) * rowBytes;
        for (size_t i = row; i < row + rowBytes; i += printed.components)
            for (int c = 0; c < 3; ++c)
                picture.rgb.push_back(static_cast<uint8_t>(samples[i + (printed.components == 3 ? c : 0)]));
    }
    return printed;
}

bool RemovePrinter(const char* name)
{
    PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name), &printer, &access))
        return true; // not installed
    BOOL removed = DeletePrinter(printer);
    ClosePrinter(printer);
    return removed != FALSE;
}

bool PrinterInstalled(const char* name)
{
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name), &printer, nullptr))
        return false;
    ClosePrinter(printer);
    return true;
}

// Installs a printer again with the prefix's own installer from the build's programs. The spooler may
// still be taking the removed printer away: a refused installation is tried again a few times.
bool InstallPrinterOnce(const TestPrinter& printer);

bool InstallPrinter(const TestPrinter& printer)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (InstallPrinterOnce(printer) && PrinterInstalled(printer.name))
            return true;
        Sleep(1000);
    }
    return false;
}

bool InstallPrinterOnce(const TestPrinter& printer)
{
    std::string folder = Isolated().buildBin;
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    std::string command = "\"" + folder + "addprinter.exe\" \"" + printer.name + "\" \"" + folder + printer.ppd +
                          "\" \"" + printer.output + "\" " + printer.colour + (printer.isDefault ? " default" : "");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code == 0;
}

class PrintTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetScannerSettings("[Scanner]\r\nResolution=" + std::to_string(kScanDpi) + "\r\nPixelType=2\r\n");
        for (const TestPrinter& printer : kPrinters)
            DeleteFileA(printer.output);
    }

    void TearDown() override
    {
        // A test that took the printers away gives them back, for every later test of the prefix.
        for (const TestPrinter& printer : kPrinters)
        {
            if (!PrinterInstalled(printer.name))
            {
                EXPECT_TRUE(InstallPrinter(printer)) << printer.name;
            }
        }
        HostTest::TearDown();
    }

    void OpenStandaloneWizard()
    {
        StartHost({});
        ChooseScan();
        m_sheet = WaitForSheet();
        ASSERT_TRUE(m_sheet);
        HWND welcome = CurrentPage(m_sheet);
        if (IsChecked(welcome, IDC_WELCOME_QUICK))
            Click(welcome, IDC_WELCOME_QUICK);
    }

    // Next from page to page up to the destination page.
    HWND WalkToDestinationPage()
    {
        HWND page = CurrentPage(m_sheet);
        for (int step = 0; page && step < kLongestPath; ++step)
        {
            if (VisibleChild(page, IDC_CALIB_DESTINATION))
                return page;
            HWND next = NextPage(m_sheet);
            if (next == page)
                break;
            page = next;
        }
        ADD_FAILURE() << "the destination page was not reached";
        return nullptr;
    }

    // Chooses a destination kind as the user does, and waits until the page has taken it.
    void ChooseDestination(HWND page, int kind)
    {
        const std::string name = Resource(IDS_CALIB_DESTINATION_FIRST + kind);
        ASSERT_TRUE(SelectListItem(page, IDC_CALIB_DESTINATION, name)) << name;
    }

    std::string SelectedDestination(HWND page)
    {
        HWND combo = VisibleChild(page, IDC_CALIB_DESTINATION);
        LRESULT index = 0;
        SendMessageTimeoutA(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, reinterpret_cast<PDWORD_PTR>(&index));
        std::vector<std::string> items = ListItems(page, IDC_CALIB_DESTINATION);
        return index >= 0 && static_cast<size_t>(index) < items.size() ? items[index] : std::string();
    }

    // From the destination page on to the final page; the print page gets `printer` ("name,port").
    HWND FinalPageFrom(HWND page, const std::string& printer, const std::string& shots)
    {
        bool printPageSeen = false;
        HWND final = WalkToFinalPage(m_sheet, page, shots, [&](HWND shown) -> HWND {
            if (VisibleChild(shown, IDC_PRINT_LIST))
            {
                printPageSeen = true;
                EXPECT_TRUE(SelectListItem(shown, IDC_PRINT_LIST, printer)) << printer;
                WaitFor([&] { return ChildWithText(shown, printer.substr(0, printer.find(','))) != nullptr; },
                        "the print page to show the printer");
            }
            return nullptr;
        });
        EXPECT_TRUE(!final || printPageSeen) << "no print page on the way";
        return final;
    }

    void PrintAndFinish()
    {
        Click(m_sheet, kNextButton);
        HWND question = WaitForDialog(Resource(IDS_FINISH_QUESTION), 120000);
        ASSERT_TRUE(question);
        Click(question, IDC_FINISH_FINISH);
        Click(question, IDOK);
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
    }

    HWND m_sheet = nullptr;
};

TEST_F(PrintTest, EachPrinterPrintsThePicture)
{
    struct Run
    {
        int kind;
        const TestPrinter& printer;
        int components;
    };
    const Run runs[] = {{kColourPrinting, kPrinters[0], 3}, {kGreyPrinting, kPrinters[1], 1}};
    for (const Run& run : runs)
    {
        SCOPED_TRACE(run.printer.name);
        OpenStandaloneWizard();
        HWND page = WalkToDestinationPage();
        ASSERT_TRUE(page);
        ChooseDestination(page, run.kind);
        const std::string destination = Resource(IDS_CALIB_DESTINATION_FIRST + run.kind);
        WaitFor([&] { return SelectedDestination(page) == destination; }, "the destination to be taken");
        const std::string entry = std::string(run.printer.name) + "," + run.printer.output;
        ASSERT_TRUE(FinalPageFrom(page, entry, std::string("print-") + run.printer.colour));
        PrintAndFinish();
        WaitFor([&] { return GetFileAttributesA(run.printer.output) != INVALID_FILE_ATTRIBUTES; }, "the printed file",
                60000);
        CloseHost();
        // The spooler may still be writing when the host has ended.
        PrintedImage printed;
        WaitUntil(
            [&] {
                printed = ReadPrintedImage(run.printer.output);
                return printed.found;
            },
            30000);
        ASSERT_TRUE(printed.found) << "no readable image in " << run.printer.output;
        EXPECT_EQ(run.components, printed.components);
        EXPECT_EQ(kBedWidth * kPrinterDpi / kScanDpi, printed.picture.width);
        EXPECT_EQ(kBedHeight * kPrinterDpi / kScanDpi, printed.picture.height);
        const double difference = DifferenceFromBed(printed.picture, run.components == 1);
        EXPECT_GE(difference, 0);
        EXPECT_LT(difference, kSamePicture);
        for (const TestPrinter& other : kPrinters)
        {
            if (&other != &run.printer)
            {
                EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.output)) << other.name;
            }
        }
        DeleteFileA(run.printer.output);
    }
}

TEST_F(PrintTest, WithoutPrintersTheUserIsTold)
{
    for (const TestPrinter& printer : kPrinters)
        ASSERT_TRUE(RemovePrinter(printer.name)) << printer.name;
    OpenStandaloneWizard();
    HWND page = WalkToDestinationPage();
    ASSERT_TRUE(page);
    const std::string before = SelectedDestination(page);
    for (int kind : {kColourPrinting, kGreyPrinting})
    {
        ChooseDestination(page, kind);
        HWND message = WaitForDialog(Resource(IDS_NO_PRINTER));
        ASSERT_TRUE(message);
        SaveShot(message, "print-no-printer");
        Click(message, IDOK);
        WaitFor([&] { return !IsWindow(message) || !IsWindowVisible(message); }, "the message to close");
        // The page keeps the destination it had.
        WaitFor([&] { return SelectedDestination(page) == before; }, "the destination to stay");
    }
    CloseWizard(m_sheet);
    CloseHost();
}
} // namespace
} // namespace qvxtest

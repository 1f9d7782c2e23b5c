/*
 * Prints by opening a device context for the printer, turning the image into a 24-bit copy through
 * the host's function table and stretching that copy onto one page per copy. The device context,
 * the image and the conversion context each sit in a unique_ptr, so an early return releases them.
 * Failures come back as false, 0 or an empty name, and a job that has started is either ended or
 * aborted.
 */
#include "hostprint.h"

#include "qvxscan/scanlib_table.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Inches in a kilometre: 1000 / 0.0254. An image at 300 dots per inch therefore has about 11811024
// dots per kilometre.
constexpr double DOTS_PER_KM_PER_INCH = 39370.07874015748;

struct DcDeleter
{
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using PrinterDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// The printer's device name: "Name,driver,port" strings keep the name before the first comma.
std::string DeviceName(const std::string& printer)
{
    // A name without a comma is kept whole, because find then answers npos and substr takes
    // everything.
    std::string name = printer.empty() ? GetDefaultPrinterName() : printer;
    return name.substr(0, name.find(','));
}

PrinterDc OpenPrinterDc(const std::string& printer)
{
    // The name is still empty when none was given and there is no default printer; no device
    // context is opened then.
    std::string name = DeviceName(printer);
    if (name.empty())
        return nullptr;
    return PrinterDc(CreateDCA("WINSPOOL", name.c_str(), nullptr, nullptr));
}

// Frees an image through the host table when it goes out of scope.
struct ImageDeleter
{
    // The table is only pointed to, so it must outlive each image or context held this way.
    const ScanLibTable* table;
    void operator()(_rimage* image) const { table->FreeImage(image); }
};
using HostImage = std::unique_ptr<_rimage, ImageDeleter>;

struct ContextDeleter
{
    const ScanLibTable* table;
    void operator()(ScanLibContext* context) const { table->FreeContext(context); }
};

// A 24-bit copy of any host image: its rows are then a bottom-up device-independent bitmap as they stand.
HostImage ToRgb(const ScanLibTable& table, const _rimage& image)
{
    // The answer is empty when the image, the context or the conversion fails, and a half-made
    // copy is freed on the way out. The caller must test it before use.
    HostImage rgb(table.CreateImage(IMAGE_RGB24, image.width, image.height, image.xRes, image.yRes, 1, nullptr, 0),
                  ImageDeleter{&table});
    if (!rgb)
        return rgb;
    std::unique_ptr<ScanLibContext, ContextDeleter> context(table.CreateContext(), ContextDeleter{&table});
    if (!context)
        return HostImage(nullptr, ImageDeleter{&table});
    table.SetContextMode(context.get(), 1);
    if (!table.ConvertImage(context.get(), rgb.get(), 0, 0, const_cast<_rimage*>(&image), 0, 0, image.width,
                            image.height))
        return HostImage(nullptr, ImageDeleter{&table});
    return rgb;
}

int ImageDpi(int dotsPerKm)
{
    // Adding a half rounds to the nearest whole number. A missing or tiny resolution would give 0,
    // which PrintHostImage divides by, so 300 stands in for it.
    int dpi = static_cast<int>(dotsPerKm / DOTS_PER_KM_PER_INCH + 0.5);
    return dpi > 0 ? dpi : 300;
}
} // namespace

std::string GetDefaultPrinterName()
{
    char buffer[512] = {};
    // This profile entry has the form "name,driver,port"; only the part before the first comma is
    // the name.
    GetProfileStringA("windows", "device", "", buffer, sizeof buffer);
    std::string device = buffer;
    return device.substr(0, device.find(','));
}

int GetPrinterDotsPerInch(const std::string& printer)
{
    PrinterDc dc = OpenPrinterDc(printer);
    return dc ? GetDeviceCaps(dc.get(), LOGPIXELSX) : 0;
}

bool PrintHostImage(const ScanLibTable& table, const std::string& printer, const _rimage& image, int copies)
{
    PrinterDc dc = OpenPrinterDc(printer);
    if (!dc)
        return false;
    HostImage rgb = ToRgb(table, image);
    if (!rgb)
        return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rgb->width;
    // A positive height tells GDI that the rows run bottom-up, as the copy's rows do.
    info.bmiHeader.biHeight = rgb->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    // Physical size from the image's resolution, shrunk to fit the printable area, centred.
    int pageWidth = GetDeviceCaps(dc.get(), HORZRES);
    int pageHeight = GetDeviceCaps(dc.get(), VERTRES);
    // Image dots become printer dots by way of inches: 2550 pixels at 300 dpi on a 600 dpi printer
    // give 2550 * 600 / 300 = 5100.
    double width = static_cast<double>(rgb->width) * GetDeviceCaps(dc.get(), LOGPIXELSX) / ImageDpi(rgb->xRes);
    double height = static_cast<double>(rgb->height) * GetDeviceCaps(dc.get(), LOGPIXELSY) / ImageDpi(rgb->yRes);
    // One factor serves both directions, which keeps the proportions, and the 1.0 in the list
    // prevents enlarging. If the page is 4800 dots wide, a width of 5100 gives a factor of about
    // 0.94.
    double scale = std::min({1.0, pageWidth / std::max(width, 1.0), pageHeight / std::max(height, 1.0)});
    // A very thin image must still cover at least one dot after the cast cuts the fraction.
    int outWidth = std::max(1, static_cast<int>(width * scale));
    int outHeight = std::max(1, static_cast<int>(height * scale));
    int left = (pageWidth - outWidth) / 2;
    int top = (pageHeight - outHeight) / 2;

    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "HalvoSCAN scan";
    if (StartDocA(dc.get(), &doc) <= 0)
        return false;
    bool printed = true;
    // A count below 1 still prints one page, and the first page that fails stops the rest.
    for (int copy = 0; copy < std::max(copies, 1) && printed; ++copy)
    {
        printed = StartPage(dc.get()) > 0 &&
                  StretchDIBits(dc.get(), left, top, outWidth, outHeight, 0, 0, rgb->width, rgb->height, rgb->bits,
                                &info, DIB_RGB_COLORS, SRCCOPY) != static_cast<int>(GDI_ERROR) &&
                  EndPage(dc.get()) > 0;
    }
    // The print counts as done only when the job also closes without an error; a failed page
    // discards the whole job instead.
    if (printed)
        return EndDoc(dc.get()) > 0;
    AbortDoc(dc.get());
    return false;
}

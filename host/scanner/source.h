// The virtual scanner's one data source: its TWAIN state, settings, capabilities, frame, the image being
// transferred and its dialog. The files of this folder each handle one topic of it; DS_Entry (entry.cpp)
// checks the state of every call and hands it to them.
#pragma once

#include "pixel_format.h"
#include "scene.h"
#include "settings.h"

#include <twain/twain.h>
#include <windows.h>

#include <string>
#include <vector>

namespace vscan
{

// ICAP_PLANARCHUNKY values.
constexpr TW_UINT16 kChunky = 0;
constexpr TW_UINT16 kPlanar = 1;

// Bed sizes in inches.
constexpr double kBedWidth = 8.5;
constexpr double kBedHeight = 11.7;
constexpr double kFeederWidth = 8.5;
constexpr double kFeederHeight = 14.0;

// The capabilities' current values; lengths in inches, resolutions in dots per inch whatever ICAP_UNITS.
struct CapabilityValues
{
    int xferCount = -1;
    bool feederEnabled = false;
    bool indicators = true;
    TW_UINT16 pixelType = TWPT_RGB;
    TW_UINT16 units = TWUN_INCHES;
    TW_UINT16 xferMech = TWSX_NATIVE;
    double xResolution = 300;
    double yResolution = 300;
    TW_UINT16 pixelFlavor = TWPF_CHOCOLATE;
    TW_UINT16 planarChunky = kChunky;
    int bitDepth = 24;
    TW_UINT16 bitDepthReduction = TWBR_THRESHOLD;
};

// A frame in inches from the bed's top left corner.
struct Frame
{
    double left;
    double top;
    double right;
    double bottom;
};

// The image that MSG_XFERREADY announced, fixed until MSG_ENDXFER.
struct ImageJob
{
    Scene scene;
    PixelFormat format{};
    PixelRect rect{};
    double xdpi = 0;
    double ydpi = 0;
    bool planar = false;
    size_t bytesPerRow = 0; // of a memory strip, padding included
    int plane = 0;          // the plane being sent (planar memory transfers)
    int nextRow = 0;        // the next row of that plane
};

struct Source
{
    int state = 3; // 3 closed, 4 open, 5 enabled, 6 transfer ready, 7 transferring
    TW_IDENTITY self{};
    TW_IDENTITY app{};
    TW_UINT16 condition = TWCC_SUCCESS;
    Settings settings;
    PictureFile picture;
    bool hasPicture = false;
    CapabilityValues caps;
    Frame frame{0, 0, kBedWidth, kBedHeight};
    Nonsense nonsense = Nonsense::None; // the nonsense the current call answers with
    int faultMatches = 0;

    int pending = 0;    // images left in the current burst
    int feederPage = 1; // number of the next page in the feeder
    int feederLeft = 0; // pages still in the feeder
    int burstTaken = 0; // images transferred in the current burst
    ImageJob job;
    std::string fileName;
    TW_UINT16 fileFormat = TWFF_BMP;

    bool showUI = false;
    HWND parent = nullptr;
    HWND dialog = nullptr;
    HWND signalWindow = nullptr;
};

Source& TheSource();
HINSTANCE ModuleInstance();

// Identity and settings (entry.cpp).
void FillIdentity(const Settings& settings, TW_IDENTITY& identity);
TW_UINT16 Fail(Source& source, TW_UINT16 condition);

// Lengths of the bed or feeder in use, in inches.
double PhysicalWidth(const Source& source);
double PhysicalHeight(const Source& source);

// Capabilities (capabilities.cpp).
void ResetCapabilities(Source& source);
TW_UINT16 Capability(Source& source, TW_UINT16 msg, TW_CAPABILITY& capability);
// Sets a capability to one value in its ICAP_UNITS, as the dialog or an application would: TWRC_SUCCESS,
// TWRC_CHECKSTATUS when a near value was taken instead, or TWRC_FAILURE with the condition stored.
TW_UINT16 SetCapabilityValue(Source& source, TW_UINT16 cap, double value);

// Transfers and image description (transfers.cpp).
void ResetTransfers(Source& source);
bool StartBurst(Source& source);   // false when the feeder is empty
void PrepareImage(Source& source); // fixes the next image of the burst
TW_UINT16 PendingTransfers(Source& source, TW_UINT16 msg, TW_PENDINGXFERS& pending);
TW_UINT16 SetupMemoryTransfer(Source& source, TW_SETUPMEMXFER& setup);
TW_UINT16 SetupFileTransfer(Source& source, TW_UINT16 msg, TW_SETUPFILEXFER& setup);
TW_UINT16 ImageInfo(Source& source, TW_IMAGEINFO& info);
TW_UINT16 ImageLayout(Source& source, TW_UINT16 msg, TW_IMAGELAYOUT& layout);
TW_UINT16 MemoryTransfer(Source& source, TW_IMAGEMEMXFER& strip);
TW_UINT16 NativeTransfer(Source& source, TW_HANDLE& dib);
TW_UINT16 FileTransfer(Source& source);
TW_UINT16 Palette8(Source& source, TW_PALETTE8& palette);
// A failed image call leaves the image to be sent again from its start, in state 6.
TW_UINT16 FailTransfer(Source& source, TW_UINT16 condition);
// The whole bed, or the whole feeder when it is enabled.
Frame FullFrame(const Source& source);

// Device-independent bitmaps of the image in progress (dib.cpp).
std::vector<uint8_t> BuildDib(const ImageJob& job);
std::vector<uint8_t> BuildBmpFile(const ImageJob& job);

// Telling the application (entry.cpp): posted, then sent through the manager's DSM_Entry with DAT_NULL.
void SignalApplication(Source& source, TW_UINT16 msg);

// The source's own dialog (dialog.cpp).
bool ShowScanDialog(Source& source, HWND parent);
void CloseScanDialog(Source& source);
void UpdateScanDialog(Source& source); // after a burst, so that Scan works again
bool ScanDialogMessage(Source& source, MSG& msg);

} // namespace vscan

// The virtual scanner's settings: what lies on its bed and the habits and faults of real drivers that
// tests ask of it. They come from an INI file read at every MSG_OPENDS (and at every identity query):
// the file that the environment variable VSCANNER_INI names, else "vscanner.ini" beside the .ds file.
// Without a file every key has its default. Numbers of TWAIN may be given by name or as numbers.
//
//   [Scanner]
//   ProductName=Halvo Virtual Scanner   the identity's ProductName (Wine's manager reads it once per process)
//   Picture=C:\path\bed.bmp             a BMP laid on the bed's top left corner in place of the drawing
//   OpticalResolution=600               ICAP_X/YNATIVERESOLUTION, dots per inch
//   MinResolution=50  MaxResolution=1200  ResolutionStep=25   the ICAP_X/YRESOLUTION range
//   Feeder=1                            0: a flatbed without a document feeder
//   FeederPages=3                       pages loaded in the feeder at every open, numbered from 1
//   JamPage=0                           this feeder page jams half-way: its memory transfers fail with
//                                       TWCC_OPERATIONERROR from its middle row on (0: no jam)
//   PixelType=2  Resolution=300         the defaults of ICAP_PIXELTYPE and ICAP_X/YRESOLUTION
//
//   [Habits]
//   RowPadding=0                        bytes added to each row of a memory transfer
//   RowAlign=1                          BytesPerRow of a memory transfer is rounded up to a multiple of this
//   Planar=0                            1: RGB memory transfers come as three planes (ICAP_PLANARCHUNKY default)
//   PixelFlavor=chocolate               vanilla: zero is white in black-and-white and grey rows
//   StripRows=0                         rows per memory strip at most (0: as many as the buffer holds)
//   MinBufSize=0  MaxBufSize=1048576  PreferredBufSize=65536   DAT_SETUPMEMXFER (0 minimum: one row;
//                                       -1 preferred: TWON_DONTCARE32)
//   PendingCount=0                      -1: the pending count is -1 until the last page of a burst
//   GreyPalette=1                       0: DAT_PALETTE8 fails for grey images
//   ReadyPixels=0                       1: an image is drawn whole once and its strips copied from that
//                                       drawing, which is kept for the next image of the same frame,
//                                       resolution and kind while the source stays loaded (for timing
//                                       what the application does with strips, not the drawing)
//
//   [Containers]
//   ICAP_XRESOLUTION=enum               the container kind of MSG_GET (one, enum, array, range)
//   ICAP_XRESOLUTION.Current=range      the container kind of MSG_GETCURRENT and MSG_GETDEFAULT
//
//   [Fault]
//   Call=DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET   the call that misbehaves
//   Cap=ICAP_XRESOLUTION                only this capability, when the call is on DAT_CAPABILITY
//   Condition=TWCC_OPERATIONERROR       the call fails (TWRC_FAILURE) with this condition code, or
//   Nonsense=BytesPerRow0               it succeeds with nonsense: BytesPerRow0, HugeYOffset, TooManyRows
//                                       (memory strips), Width-1, Length-1, PixelType7, BitsPerPixel3
//                                       (image info), NumColors300 (palette), StepSize0, BadContainer
//                                       (capabilities); or CheckStatus: it works but answers
//                                       TWRC_CHECKSTATUS; or Cancel: an image transfer answers TWRC_CANCEL
//                                       as if the user had cancelled it
//   Skip=0                              matching calls that pass before the fault strikes
//   Times=0                             how often it strikes (0: every later matching call)
#pragma once

#include <twain/twain.h>

#include <map>
#include <string>

namespace vscan
{

enum class Nonsense
{
    None,
    BytesPerRowZero,
    HugeYOffset,
    TooManyRows,
    WidthMinusOne,
    LengthMinusOne,
    PixelTypeSeven,
    BitsPerPixelThree,
    NumColors300,
    StepSizeZero,
    BadContainer,
    CheckStatus,
    Cancel,
};

struct FaultSettings
{
    bool active = false;
    TW_UINT32 dg = 0;
    TW_UINT16 dat = 0;
    TW_UINT16 msg = 0;
    TW_UINT16 cap = 0; // 0: any capability
    TW_UINT16 condition = TWCC_SUCCESS;
    Nonsense nonsense = Nonsense::None;
    int skip = 0;
    int times = 0;
};

struct Settings
{
    std::string productName = "Halvo Virtual Scanner";
    std::string picture;
    int opticalResolution = 600;
    int minResolution = 50;
    int maxResolution = 1200;
    int resolutionStep = 25;
    bool feeder = true;
    int feederPages = 3;
    int jamPage = 0;
    TW_UINT16 pixelType = TWPT_RGB;
    int resolution = 300;

    int rowPadding = 0;
    int rowAlign = 1;
    bool planar = false;
    bool vanilla = false;
    int stripRows = 0;
    TW_UINT32 minBufSize = 0;
    TW_UINT32 maxBufSize = 1048576;
    TW_UINT32 preferredBufSize = 65536;
    bool unknownPendingCount = false;
    bool greyPalette = true;
    bool readyPixels = false;

    std::map<TW_UINT16, TW_UINT16> getKind;     // capability to container kind of MSG_GET
    std::map<TW_UINT16, TW_UINT16> currentKind; // capability to container kind of MSG_GETCURRENT/GETDEFAULT

    FaultSettings fault;
};

// The settings file's path: VSCANNER_INI, else "vscanner.ini" in the folder of this module.
std::string SettingsPath();

// Reads the file; missing keys keep their defaults.
Settings LoadSettings(const std::string& path);

} // namespace vscan

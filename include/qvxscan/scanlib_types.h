// The records the host application and the wizard exchange through the host's function table: images,
// palettes, contexts, colours, progress, masks, profiles and file-filter parameter blocks. The host owns
// every record it creates; the wizard frees them through the table. Records with fixed byte offsets are
// pinned in the 32-bit build, which is the product; the 64-bit build keeps the same fields in order.
#pragma once

#include <windows.h>

#include <cstddef>

#include "qvxscan/imagetypes.h"

#if defined(_WIN64)
#define SCANLIB_PIN(type, field, offset)
#else
#define SCANLIB_PIN(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "::" #field)
#endif

// Host rectangle. Image rectangles count rows from the bottom (top above bottom) and include their last
// row and column.
struct ScanLibRect
{
    int left;
    int top;
    int right;
    int bottom;
};
static_assert(sizeof(ScanLibRect) == 16);

struct ScanLibPoint
{
    int x;
    int y;
};

// A palette entry.
struct ScanLibRgb
{
    BYTE blue;
    BYTE green;
    BYTE red;
    BYTE unused;
};

struct ScanLibHsb
{
    WORD hue;        // degrees, 0 to 359
    BYTE saturation; // 0 to 255
    BYTE brightness; // 0 to 255
};

// A host colour value, twelve bytes (passed by value it takes three words).
struct ScanLibColor
{
    WORD model;   // ColorModel
    WORD version; // always 5
    BYTE flags[4];
    union {
        ScanLibRgb rgb;
        ScanLibHsb hsb;
    };
};
static_assert(sizeof(ScanLibColor) == 12);
SCANLIB_PIN(ScanLibColor, rgb, 8);

constexpr WORD SCANLIB_COLOR_VERSION = 5;

inline ScanLibColor MakeRgbColor(BYTE red, BYTE green, BYTE blue)
{
    ScanLibColor color{};
    color.model = COLOR_MODEL_RGB;
    color.version = SCANLIB_COLOR_VERSION;
    color.rgb = ScanLibRgb{blue, green, red, 0};
    return color;
}

inline ScanLibColor MakeHsbColor(WORD hue, BYTE saturation, BYTE brightness)
{
    ScanLibColor color{};
    color.model = COLOR_MODEL_HSB;
    color.version = SCANLIB_COLOR_VERSION;
    color.hsb = ScanLibHsb{hue, saturation, brightness};
    return color;
}

constexpr int SCANLIB_MAX_PALETTE = 256;

// A host palette: entryCount entries are in use.
struct ScanLibPalette
{
    WORD entryCount;
    WORD flags; // 1: made for an output image (SetPaletteFlag)
    ScanLibRgb entries[SCANLIB_MAX_PALETTE];
};
SCANLIB_PIN(ScanLibPalette, entries, 4);

// A host image. Rows are bottom-up (row 0, the bottom row, comes first), rowBytes apart, each padded to a
// multiple of 4 bytes; colour samples are blue first; 1-bit and 4-bit pixels fill bytes from the most
// significant bit.
struct _rimage
{
    int type; // ImageType
    int width;
    int height;
    int samplesPerPixel;
    int bitsPerSample; // samplesPerPixel x bitsPerSample = bits per pixel
    int rowBytes;
    int dataSize; // rowBytes x height
    int xRes;     // dots per kilometre
    int yRes;
    ScanLibPalette* palette; // types 8, 9 and 10; owned by the image only with IMAGE_FLAG_OWN_PALETTE
    unsigned flags;
    BYTE* bits; // dataSize bytes, owned by the host
};
SCANLIB_PIN(_rimage, xRes, 28);
SCANLIB_PIN(_rimage, palette, 36);
SCANLIB_PIN(_rimage, flags, 40);
SCANLIB_PIN(_rimage, bits, 44);

inline int BitsPerPixel(const _rimage& image)
{
    return image.samplesPerPixel * image.bitsPerSample;
}

// Progress procedure: done of total steps; FALSE asks the operation to stop.
typedef BOOL(__cdecl* ScanLibProgressProc)(int done, int total, void* data);

// Progress record of the filters: the procedure, its data, and the number of steps the filter reports
// (the source height unless the caller says otherwise).
struct ScanLibProgress
{
    ScanLibProgressProc proc;
    void* data;
    int count;
};
SCANLIB_PIN(ScanLibProgress, count, 8);

// Operation context: progress procedure and data, a flag word, and the modes set for the next operation.
struct ScanLibContext
{
    ScanLibProgressProc proc;
    void* data;
    int flags;
    int mode;       // CONTEXT_MODE_*
    int ditherMode; // DITHER_*
};
SCANLIB_PIN(ScanLibContext, flags, 8);

// Display context: what the host knows about the screen it draws to.
struct ScanLibDisplay
{
    int bitsPerPixel;
    int mode; // SetDisplayMode
    HDC dc;   // the device context attached last (not owned)
};

// The host's command object: the state of its commands, changed when host message A arrives.
struct ScanLibCommandObject
{
    int state;
    int lastCommand;
    int lastCommandState;
};

// A memory block shared by host and wizard: the wizard's memory handles have this layout, so the wizard
// can duplicate and free the blocks of a palette record. The host writes into a block only within its size.
struct ScanLibMemBlock
{
    void* data;
    int size;
    int lockCount;
};

// Palette record: the colours of a palette file (block 0, ScanLibColor entries) and its name (block 1).
struct ScanLibPaletteRecord
{
    ScanLibMemBlock* colors;
    ScanLibMemBlock* name;
    int colorCount;
    int loadStatus; // 1 once a palette file was loaded
};
SCANLIB_PIN(ScanLibPaletteRecord, colorCount, 8);
SCANLIB_PIN(ScanLibPaletteRecord, loadStatus, 12);

constexpr int PALETTE_RECORD_LOADED = 1;

// The host application object handed over in ScanAppInfo.
struct ScanLibHostApp
{
    ScanLibCommandObject* commandObject;
    ScanLibDisplay* display; // required
    ScanLibPaletteRecord paletteRecord;
    HPALETTE hostPalette; // the palette the main frame realises
    int busy;             // IsHostBusy
    int outputColorMode;  // SetOutputColorMode
};
SCANLIB_PIN(ScanLibHostApp, display, 4);
SCANLIB_PIN(ScanLibHostApp, paletteRecord, 8);

// Colour range for SelectSimilarColor: opaque, made and freed by the host.
struct ScanLibColorRange;

// Mask of a selection image: one byte a pixel, non-zero inside.
struct ScanLibMask
{
    int width;
    int height;
    int rowBytes;
    BYTE* bits; // rows bottom-up like an image
};
SCANLIB_PIN(ScanLibMask, height, 4);

// What AccumulateMask found in an image: its set pixels and their bounds (rows from the bottom).
struct ScanLibMaskState
{
    int width;
    int height;
    int setPixels;
    ScanLibRect bounds;
};

// What SelectSimilarColor selected.
struct ScanLibSelection
{
    int pixelCount;
    ScanLibRect bounds; // rows from the bottom
    ScanLibColor color; // the colour at the picked point
};

// Points of one red-eye area, in image pixels with rows counted from the top.
struct ScanLibPointList
{
    int count;
    const ScanLibPoint* points;
};

// Result of DetectSkewAngle; the caller frees images the host leaves in it.
struct ScanLibSkewResult
{
    int angle; // whole degrees
    _rimage* image1;
    _rimage* image2;
};
SCANLIB_PIN(ScanLibSkewResult, image2, 8);
#if !defined(_WIN64)
static_assert(sizeof(ScanLibSkewResult) == 12);
#endif

// One tone-level value for each channel.
enum LevelChannel
{
    LEVEL_ALL = 0,
    LEVEL_RED = 1,
    LEVEL_GREEN = 2,
    LEVEL_BLUE = 3,
    LEVEL_GREY = 4,
    LEVEL_CHANNELS = 5,
};

struct ScanLibLevel
{
    int channel[LEVEL_CHANNELS];
};
static_assert(sizeof(ScanLibLevel) == 20);

// ---- Colour profiles -------------------------------------------------------------------------------------

constexpr int PROFILE_NAME_CHARS = 260;

struct ScanLibProfileEntry
{
    char description[64]; // first name part
    int deviceClass;
    char tableName[PROFILE_NAME_CHARS]; // second name part, and the name SelectProfile takes
    BYTE reserved[8];
};
SCANLIB_PIN(ScanLibProfileEntry, tableName, 68);
static_assert(sizeof(ScanLibProfileEntry) == 336);

struct ScanLibProfileGroup
{
    char name[64];
    int deviceClass;
    int entryCount;
    ScanLibProfileEntry* entries;
    BYTE reserved[32];
};
SCANLIB_PIN(ScanLibProfileGroup, entryCount, 68);
SCANLIB_PIN(ScanLibProfileGroup, entries, 72);
#if !defined(_WIN64)
static_assert(sizeof(ScanLibProfileGroup) == 108);
#endif

// The host's profile list, opened by OpenProfileList. The wizard reads the group count and array directly.
struct ScanLibProfileList
{
    BYTE reserved0[296];
    int groupCount;
    BYTE reserved1[108];
    void* database; // GetProfileDatabase's handle
    ScanLibProfileGroup* groups;
};
SCANLIB_PIN(ScanLibProfileList, groupCount, 296);
SCANLIB_PIN(ScanLibProfileList, groups, 412);

// GetProfileGroupInfo's record.
struct ScanLibProfileGroupInfo
{
    int entryCount;
    int deviceClass;
    char name[64];
};

// ---- File filters ----------------------------------------------------------------------------------------

// Progress of a file filter: percent done; zero stops the transfer.
typedef int(__cdecl* ScanLibFilterProgressProc)(int percent, void* data);

struct ScanLibFilterRegistration
{
    int size;  // 52
    int flags; // 0x2002
    BYTE reserved0[12];
    HKEY productKey;
    BYTE reserved1[12];
    const char* appName;
    const char* iniPath;
    BYTE reserved2[8];
};
SCANLIB_PIN(ScanLibFilterRegistration, productKey, 20);
SCANLIB_PIN(ScanLibFilterRegistration, appName, 36);
SCANLIB_PIN(ScanLibFilterRegistration, iniPath, 40);
#if !defined(_WIN64)
static_assert(sizeof(ScanLibFilterRegistration) == 52);
#endif

// Filter list: pairs of texts (description, ';'-separated patterns) ending with an empty description, an
// option table (export lists) and one host filter id per pair. The host keeps them valid until the next
// GetFilterList call of the same direction or ReleaseFilters.
struct ScanLibFilterList
{
    BYTE reserved0[20];
    const char* pairs;
    const char* options;
    const int* filterIds;
    BYTE reserved1[28];
};
SCANLIB_PIN(ScanLibFilterList, pairs, 20);
SCANLIB_PIN(ScanLibFilterList, options, 24);
SCANLIB_PIN(ScanLibFilterList, filterIds, 28);
#if !defined(_WIN64)
static_assert(sizeof(ScanLibFilterList) == 60);
#endif

// Type mask bits of filter lists and filter info: the output colours a filter accepts.
constexpr int FILTER_TYPE_COLOR = 1;
constexpr int FILTER_TYPE_GREY = 4;
constexpr int FILTER_TYPE_PALETTE16 = 16;
constexpr int FILTER_TYPE_BW = 64;
constexpr int FILTER_TYPE_PALETTE256 = 128;
constexpr int FILTER_TYPE_TRUECOLOR = 512;
constexpr int FILTER_LIST_IMPORT_MASK = 0x5000;
constexpr int FILTER_LIST_EXPORT_BITS = 0x6000;

struct ScanLibFilterInfo
{
    BYTE reserved0[56];
    int typeBits;
    BYTE reserved1[28];
};
SCANLIB_PIN(ScanLibFilterInfo, typeBits, 56);
static_assert(sizeof(ScanLibFilterInfo) == 88);

// Parameter block of one import or export.
struct ScanLibFilterParams
{
    int size; // 688
    int flags;
    int reserved8;
    int exporting; // 12: 1 on export
    int one16;     // 16: 1
    int reserved20;
    int width;
    int height;
    int bitsPerPixel; // 32
    int reserved36;
    int xRes; // 40
    int yRes;
    int option; // 48: chosen export option
    const char* fileName;
    BYTE reserved56[20];
    _rimage* importedImage; // 76
    BYTE reserved80[16];
    ScanLibRect target; // 96: import fitting; right and bottom 0 when not fitting
    BYTE reserved112[12];
    int paletteCount; // 124
    BYTE* palette;    // 128: paletteCount x (blue, green, red)
    BYTE reserved132[44];
    int fitMode; // 176: 16 when fitting into target, else 1
    BYTE reserved180[20];
    HWND owner; // 200
    BYTE reserved204[48];
    void* progressData; // 252
    BYTE reserved256[32];
    int imageType;        // 288
    _rimage* exportImage; // 292
    BYTE reserved296[48];
    ScanLibFilterProgressProc progress; // 344
    BYTE reserved348[340];
};
SCANLIB_PIN(ScanLibFilterParams, exporting, 12);
SCANLIB_PIN(ScanLibFilterParams, width, 24);
SCANLIB_PIN(ScanLibFilterParams, bitsPerPixel, 32);
SCANLIB_PIN(ScanLibFilterParams, xRes, 40);
SCANLIB_PIN(ScanLibFilterParams, option, 48);
SCANLIB_PIN(ScanLibFilterParams, fileName, 52);
SCANLIB_PIN(ScanLibFilterParams, importedImage, 76);
SCANLIB_PIN(ScanLibFilterParams, target, 96);
SCANLIB_PIN(ScanLibFilterParams, paletteCount, 124);
SCANLIB_PIN(ScanLibFilterParams, palette, 128);
SCANLIB_PIN(ScanLibFilterParams, fitMode, 176);
SCANLIB_PIN(ScanLibFilterParams, owner, 200);
SCANLIB_PIN(ScanLibFilterParams, progressData, 252);
SCANLIB_PIN(ScanLibFilterParams, imageType, 288);
SCANLIB_PIN(ScanLibFilterParams, exportImage, 292);
SCANLIB_PIN(ScanLibFilterParams, progress, 344);
#if !defined(_WIN64)
static_assert(sizeof(ScanLibFilterParams) == 688);
#endif

constexpr int FILTER_PARAMS_SIZE = 688;
constexpr int FILTER_REGISTRATION_SIZE = 52;

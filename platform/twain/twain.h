// The TWAIN declarations shared by the wizard's acquisition layer and the virtual scanner: the constants,
// the records (packed to 2 bytes, sizes pinned for both architectures) and the two entry-point types.
#pragma once

#include <cstddef>
#include <cstdint>

// Gives an application and a scanner source, which are separate binaries, one vocabulary and one
// memory layout. The caller fills a record and passes its address with a triplet of group, data
// type and message; the return code tells the outcome, and a TW_STATUS fetched afterwards gives
// the reason for a failure. Settings travel in a TW_CAPABILITY whose handle leads to a container
// record. Since layout is the contract, the records are packed and the assertions at the end stop
// the build if a checked size or offset moves.
typedef int8_t TW_INT8;
typedef int16_t TW_INT16;
typedef int32_t TW_INT32;
typedef uint8_t TW_UINT8;
typedef uint16_t TW_UINT16;
typedef uint32_t TW_UINT32;
// Two bytes wide; a C++ bool in its place would shift the fields of the records that use it.
typedef uint16_t TW_BOOL;
typedef void* TW_HANDLE; // a GlobalAlloc block (containers) or a window, as the call says
typedef void* TW_MEMREF; // a pointer to the record that a triplet names
typedef char TW_STR32[34];
typedef char TW_STR255[256];

// Container kinds.
constexpr TW_UINT16 TWON_ARRAY = 3;
constexpr TW_UINT16 TWON_ENUMERATION = 4;
constexpr TW_UINT16 TWON_ONEVALUE = 5;
constexpr TW_UINT16 TWON_RANGE = 6;
// Used as ConType in a query, it leaves the choice of container to the source, so the answer's
// ConType must be read before the container is.
constexpr TW_UINT16 TWON_DONTCARE16 = 0xFFFF;
constexpr TW_UINT32 TWON_DONTCARE32 = 0xFFFFFFFF;

// Memory flags of TW_MEMORY.
constexpr TW_UINT32 TWMF_APPOWNS = 1;
// Flags combine by OR: a plain buffer owned by the application is 1 | 8 = 9.
constexpr TW_UINT32 TWMF_POINTER = 8;

// Item types.
constexpr TW_UINT16 TWTY_INT8 = 0;
constexpr TW_UINT16 TWTY_INT16 = 1;
constexpr TW_UINT16 TWTY_INT32 = 2;
constexpr TW_UINT16 TWTY_UINT8 = 3;
constexpr TW_UINT16 TWTY_UINT16 = 4;
constexpr TW_UINT16 TWTY_UINT32 = 5;
constexpr TW_UINT16 TWTY_BOOL = 6;
constexpr TW_UINT16 TWTY_FIX32 = 7;
constexpr TW_UINT16 TWTY_FRAME = 8;
constexpr TW_UINT16 TWTY_STR32 = 9;
constexpr TW_UINT16 TWTY_STR64 = 10;
constexpr TW_UINT16 TWTY_STR128 = 11;
constexpr TW_UINT16 TWTY_STR255 = 12;

// Capability values.
constexpr TW_UINT16 TWBR_THRESHOLD = 0;
constexpr TW_UINT16 TWCP_NONE = 0;
// Zero is a real value here, so a zeroed TW_SETUPFILEXFER asks for TIFF.
constexpr TW_UINT16 TWFF_TIFF = 0;
constexpr TW_UINT16 TWFF_BMP = 2;
constexpr TW_UINT16 TWPA_RGB = 0;
constexpr TW_UINT16 TWPA_GRAY = 1;
constexpr TW_UINT16 TWPF_CHOCOLATE = 0; // zero is black
constexpr TW_UINT16 TWPF_VANILLA = 1;   // zero is white
constexpr TW_UINT16 TWPT_BW = 0;
constexpr TW_UINT16 TWPT_GRAY = 1;
constexpr TW_UINT16 TWPT_RGB = 2;
constexpr TW_UINT16 TWPT_PALETTE = 3;
constexpr TW_UINT16 TWSX_NATIVE = 0;
constexpr TW_UINT16 TWSX_FILE = 1;
constexpr TW_UINT16 TWSX_MEMORY = 2;
constexpr TW_UINT16 TWUN_INCHES = 0;
constexpr TW_UINT16 TWUN_CENTIMETERS = 1;
constexpr TW_UINT16 TWUN_PIXELS = 5;
constexpr TW_UINT16 TWCY_USA = 1;
constexpr TW_UINT16 TWLG_USA = 13;

// Data groups.
constexpr TW_UINT32 DG_CONTROL = 1;
// Groups are bits, so SupportedGroups can hold both: 1 | 2 = 3.
constexpr TW_UINT32 DG_IMAGE = 2;

// Data argument types.
constexpr TW_UINT16 DAT_NULL = 0x0000;
constexpr TW_UINT16 DAT_CAPABILITY = 0x0001;
constexpr TW_UINT16 DAT_EVENT = 0x0002;
constexpr TW_UINT16 DAT_IDENTITY = 0x0003;
constexpr TW_UINT16 DAT_PARENT = 0x0004;
constexpr TW_UINT16 DAT_PENDINGXFERS = 0x0005;
constexpr TW_UINT16 DAT_SETUPMEMXFER = 0x0006;
constexpr TW_UINT16 DAT_SETUPFILEXFER = 0x0007;
constexpr TW_UINT16 DAT_STATUS = 0x0008;
constexpr TW_UINT16 DAT_USERINTERFACE = 0x0009;
// The types from here on go with DG_IMAGE, those above with DG_CONTROL.
constexpr TW_UINT16 DAT_IMAGEINFO = 0x0101;
constexpr TW_UINT16 DAT_IMAGELAYOUT = 0x0102;
constexpr TW_UINT16 DAT_IMAGEMEMXFER = 0x0103;
constexpr TW_UINT16 DAT_IMAGENATIVEXFER = 0x0104;
constexpr TW_UINT16 DAT_IMAGEFILEXFER = 0x0105;
constexpr TW_UINT16 DAT_PALETTE8 = 0x010A;

// Messages.
constexpr TW_UINT16 MSG_NULL = 0x0000;
constexpr TW_UINT16 MSG_GET = 0x0001;
constexpr TW_UINT16 MSG_GETCURRENT = 0x0002;
constexpr TW_UINT16 MSG_GETDEFAULT = 0x0003;
constexpr TW_UINT16 MSG_GETFIRST = 0x0004;
constexpr TW_UINT16 MSG_GETNEXT = 0x0005;
constexpr TW_UINT16 MSG_SET = 0x0006;
constexpr TW_UINT16 MSG_RESET = 0x0007;
// This and the two MSG_CLOSEDS notices below come from the source to the application, for example
// in TW_EVENT.TWMessage.
constexpr TW_UINT16 MSG_XFERREADY = 0x0101;
constexpr TW_UINT16 MSG_CLOSEDSREQ = 0x0102;
constexpr TW_UINT16 MSG_CLOSEDSOK = 0x0103;
// Sessions nest: manager open, source open, source enabled. They are undone in reverse order.
constexpr TW_UINT16 MSG_OPENDSM = 0x0301;
constexpr TW_UINT16 MSG_CLOSEDSM = 0x0302;
constexpr TW_UINT16 MSG_OPENDS = 0x0401;
constexpr TW_UINT16 MSG_CLOSEDS = 0x0402;
constexpr TW_UINT16 MSG_DISABLEDS = 0x0501;
constexpr TW_UINT16 MSG_ENABLEDS = 0x0502;
constexpr TW_UINT16 MSG_PROCESSEVENT = 0x0601;
constexpr TW_UINT16 MSG_ENDXFER = 0x0701;

// Capabilities.
constexpr TW_UINT16 CAP_XFERCOUNT = 0x0001;
constexpr TW_UINT16 CAP_FEEDERENABLED = 0x1002;
constexpr TW_UINT16 CAP_FEEDERLOADED = 0x1003;
constexpr TW_UINT16 CAP_INDICATORS = 0x100B;
constexpr TW_UINT16 ICAP_PIXELTYPE = 0x0101;
constexpr TW_UINT16 ICAP_UNITS = 0x0102;
constexpr TW_UINT16 ICAP_XFERMECH = 0x0103;
constexpr TW_UINT16 ICAP_PHYSICALWIDTH = 0x1111;
constexpr TW_UINT16 ICAP_PHYSICALHEIGHT = 0x1112;
constexpr TW_UINT16 ICAP_XNATIVERESOLUTION = 0x1116;
constexpr TW_UINT16 ICAP_YNATIVERESOLUTION = 0x1117;
constexpr TW_UINT16 ICAP_XRESOLUTION = 0x1118;
constexpr TW_UINT16 ICAP_YRESOLUTION = 0x1119;
constexpr TW_UINT16 ICAP_PIXELFLAVOR = 0x111F;
constexpr TW_UINT16 ICAP_PLANARCHUNKY = 0x1120;
constexpr TW_UINT16 ICAP_BITDEPTH = 0x112B;
constexpr TW_UINT16 ICAP_BITDEPTHREDUCTION = 0x112C;

// Return codes.
constexpr TW_UINT16 TWRC_SUCCESS = 0;
constexpr TW_UINT16 TWRC_FAILURE = 1;
// The request was carried out only approximately, so the caller should read the value back to
// learn what was set.
constexpr TW_UINT16 TWRC_CHECKSTATUS = 2;
constexpr TW_UINT16 TWRC_CANCEL = 3;
constexpr TW_UINT16 TWRC_DSEVENT = 4;
// The application must translate and dispatch the message itself; after TWRC_DSEVENT it must not,
// since the source has used it.
constexpr TW_UINT16 TWRC_NOTDSEVENT = 5;
// Ends an image. In a memory transfer TWRC_SUCCESS means that a strip arrived and more follow,
// while this code comes with the last one.
constexpr TW_UINT16 TWRC_XFERDONE = 6;
constexpr TW_UINT16 TWRC_ENDOFLIST = 7;

// Condition codes.
constexpr TW_UINT16 TWCC_SUCCESS = 0;
constexpr TW_UINT16 TWCC_BUMMER = 1;
constexpr TW_UINT16 TWCC_LOWMEMORY = 2;
constexpr TW_UINT16 TWCC_NODS = 3;
constexpr TW_UINT16 TWCC_OPERATIONERROR = 5;
constexpr TW_UINT16 TWCC_BADCAP = 6;
constexpr TW_UINT16 TWCC_BADPROTOCOL = 9;
constexpr TW_UINT16 TWCC_BADVALUE = 10;
constexpr TW_UINT16 TWCC_SEQERROR = 11;

#pragma pack(push, 2)

// A fixed-point number: Whole + Frac / 65536.
struct TW_FIX32
{
    // The whole part is rounded down, not towards zero, because Frac only adds: -1.25 is Whole -2
    // and Frac 49152.
    TW_INT16 Whole;
    TW_UINT16 Frac;
};

// Holds edges, not a size: the width is Right minus Left, in the current ICAP_UNITS.
struct TW_FRAME
{
    TW_FIX32 Left;
    TW_FIX32 Top;
    TW_FIX32 Right;
    TW_FIX32 Bottom;
};

struct TW_VERSION
{
    TW_UINT16 MajorNum;
    TW_UINT16 MinorNum;
    TW_UINT16 Language;
    TW_UINT16 Country;
    TW_STR32 Info;
};

struct TW_IDENTITY
{
    // The manager assigns this number, so the application keeps the filled record and passes it in
    // later calls.
    TW_UINT32 Id;
    TW_VERSION Version;
    TW_UINT16 ProtocolMajor;
    TW_UINT16 ProtocolMinor;
    TW_UINT32 SupportedGroups;
    TW_STR32 Manufacturer;
    TW_STR32 ProductFamily;
    TW_STR32 ProductName;
};

struct TW_STATUS
{
    TW_UINT16 ConditionCode;
    TW_UINT16 Data;
};

// hContainer holds one of the four container records below; the application frees it.
struct TW_CAPABILITY
{
    TW_UINT16 Cap;
    TW_UINT16 ConType;
    // The block must be locked with GlobalLock before its container is read.
    TW_HANDLE hContainer;
};

// Item holds the value in its low bytes whatever the item type (a TW_FIX32 fills all four).
struct TW_ONEVALUE
{
    TW_UINT16 ItemType;
    TW_UINT32 Item;
};

// ItemList is only the start of a list of NumItems items, whose width follows from ItemType.
// Allocate from the offset of ItemList, not from sizeof, which includes padding: three TW_UINT16
// items need 6 + 3 * 2 = 12 bytes.
struct TW_ARRAY
{
    TW_UINT16 ItemType;
    TW_UINT32 NumItems;
    TW_UINT8 ItemList[1];
};

struct TW_ENUMERATION
{
    TW_UINT16 ItemType;
    TW_UINT32 NumItems;
    // Both indices are zero-based positions in ItemList, not values.
    TW_UINT32 CurrentIndex;
    TW_UINT32 DefaultIndex;
    TW_UINT8 ItemList[1];
};

// Describes evenly spaced values without listing them: 100 to 600 in steps of 100 stands for six.
// Each field holds the bits of an ItemType value, so a TW_FIX32 must be reinterpreted, not
// converted as an integer.
struct TW_RANGE
{
    TW_UINT16 ItemType;
    TW_UINT32 MinValue;
    TW_UINT32 MaxValue;
    TW_UINT32 StepSize;
    TW_UINT32 DefaultValue;
    TW_UINT32 CurrentValue;
};

struct TW_USERINTERFACE
{
    TW_BOOL ShowUI;
    TW_BOOL ModalUI;
    TW_HANDLE hParent;
};

// pEvent points at the application's MSG; the source answers in TWMessage.
struct TW_EVENT
{
    TW_MEMREF pEvent;
    TW_UINT16 TWMessage;
};

struct TW_PENDINGXFERS
{
    // 0xFFFF means that more images wait but their number is unknown, as with a feeder; only zero
    // ends the loop.
    TW_UINT16 Count;
    TW_UINT32 EOJ;
};

struct TW_SETUPMEMXFER
{
    // The application picks a buffer size between the two limits and states it in
    // TW_MEMORY.Length.
    TW_UINT32 MinBufSize;
    TW_UINT32 MaxBufSize;
    TW_UINT32 Preferred;
};

struct TW_SETUPFILEXFER
{
    TW_STR255 FileName;
    TW_UINT16 Format;
    TW_INT16 VRefNum;
};

struct TW_IMAGEINFO
{
    TW_FIX32 XResolution;
    TW_FIX32 YResolution;
    TW_INT32 ImageWidth;
    TW_INT32 ImageLength;
    TW_INT16 SamplesPerPixel;
    // Only the first SamplesPerPixel entries count: 24-bit RGB has three entries of 8 and
    // BitsPerPixel 24.
    TW_INT16 BitsPerSample[8];
    TW_INT16 BitsPerPixel;
    TW_BOOL Planar;
    TW_INT16 PixelType;
    TW_UINT16 Compression;
};

struct TW_IMAGELAYOUT
{
    TW_FRAME Frame;
    TW_UINT32 DocumentNumber;
    TW_UINT32 PageNumber;
    TW_UINT32 FrameNumber;
};

struct TW_MEMORY
{
    TW_UINT32 Flags;
    TW_UINT32 Length;
    TW_MEMREF TheMem;
};

struct TW_IMAGEMEMXFER
{
    TW_UINT16 Compression;
    // Rows may carry padding, so step from row to row by this value rather than by a width worked
    // out from Columns.
    TW_UINT32 BytesPerRow;
    TW_UINT32 Columns;
    TW_UINT32 Rows;
    TW_UINT32 XOffset;
    TW_UINT32 YOffset;
    TW_UINT32 BytesWritten;
    TW_MEMORY Memory;
};

struct TW_ELEMENT8
{
    TW_UINT8 Index;
    TW_UINT8 Channel1;
    TW_UINT8 Channel2;
    TW_UINT8 Channel3;
};

struct TW_PALETTE8
{
    // Tells how many entries of Colors are in use; the array keeps its full 256, so the record's
    // size does not change.
    TW_UINT16 NumColors;
    TW_UINT16 PaletteType;
    TW_ELEMENT8 Colors[256];
};

#pragma pack(pop)

typedef TW_IDENTITY* pTW_IDENTITY;

// The manager's entry point: origin, destination (null for the manager itself), DG, DAT, MSG, data.
typedef TW_UINT16(__stdcall* DSMENTRYPROC)(pTW_IDENTITY pOrigin, pTW_IDENTITY pDest, TW_UINT32 DG, TW_UINT16 DAT,
                                           TW_UINT16 MSG, TW_MEMREF pData);

// A source's entry point: origin, DG, DAT, MSG, data.
typedef TW_UINT16(__stdcall* DSENTRYPROC)(pTW_IDENTITY pOrigin, TW_UINT32 DG, TW_UINT16 DAT, TW_UINT16 MSG,
                                          TW_MEMREF pData);

// Fixed-point conversions, rounded to the nearest 1/65536.
constexpr TW_FIX32 TwFix32FromDouble(double value)
{
    // The cast cuts towards zero, so half a unit is added away from zero first: 0.1 gives 6553.6 +
    // 0.5, cut to 6554. The value must lie within the range of a 16-bit whole part, or the cast is
    // undefined.
    const TW_INT32 scaled = static_cast<TW_INT32>(value * 65536.0 + (value < 0 ? -0.5 : 0.5));
    // For -1.25 scaled is -81920: the shift rounds down to -2, and the mask leaves 49152.
    return TW_FIX32{static_cast<TW_INT16>(scaled >> 16), static_cast<TW_UINT16>(scaled & 0xFFFF)};
}

constexpr double TwFix32ToDouble(TW_FIX32 value)
{
    // Needs no case for negative numbers: -2 + 49152 / 65536.0 = -1.25.
    return value.Whole + value.Frac / 65536.0;
}

// Sizes and the offsets that differ between architectures, as the standard fixes them.
constexpr bool kTwain64 = sizeof(void*) == 8;
static_assert(sizeof(TW_FIX32) == 4);
static_assert(sizeof(TW_FRAME) == 16);
static_assert(sizeof(TW_VERSION) == 42);
static_assert(sizeof(TW_IDENTITY) == 156);
static_assert(offsetof(TW_IDENTITY, ProtocolMajor) == 46);
static_assert(offsetof(TW_IDENTITY, Manufacturer) == 54);
static_assert(offsetof(TW_IDENTITY, ProductName) == 122);
static_assert(sizeof(TW_STATUS) == 4);
// Packing gives 2 + 2 + 8 = 12 bytes on 64-bit; natural alignment would move the handle to offset
// 8 and make it 16.
static_assert(sizeof(TW_CAPABILITY) == (kTwain64 ? 12 : 8));
static_assert(offsetof(TW_CAPABILITY, hContainer) == 4);
static_assert(sizeof(TW_ONEVALUE) == 6);
static_assert(offsetof(TW_ONEVALUE, Item) == 2);
static_assert(sizeof(TW_ARRAY) == 8);
static_assert(offsetof(TW_ARRAY, ItemList) == 6);
static_assert(sizeof(TW_ENUMERATION) == 16);
static_assert(offsetof(TW_ENUMERATION, ItemList) == 14);
static_assert(sizeof(TW_RANGE) == 22);
static_assert(sizeof(TW_USERINTERFACE) == (kTwain64 ? 12 : 8));
static_assert(offsetof(TW_USERINTERFACE, hParent) == 4);
// The pointer comes first, so TWMessage lies at offset 8 or 4 by architecture.
static_assert(sizeof(TW_EVENT) == (kTwain64 ? 10 : 6));
static_assert(sizeof(TW_PENDINGXFERS) == 6);
static_assert(sizeof(TW_SETUPMEMXFER) == 12);
static_assert(sizeof(TW_SETUPFILEXFER) == 260);
static_assert(offsetof(TW_SETUPFILEXFER, Format) == 256);
static_assert(sizeof(TW_IMAGEINFO) == 42);
static_assert(offsetof(TW_IMAGEINFO, BitsPerPixel) == 34);
static_assert(sizeof(TW_IMAGELAYOUT) == 28);
static_assert(sizeof(TW_MEMORY) == (kTwain64 ? 16 : 12));
static_assert(sizeof(TW_IMAGEMEMXFER) == (kTwain64 ? 42 : 38));
// The same on both architectures, as only the pointer at the record's end changes width.
static_assert(offsetof(TW_IMAGEMEMXFER, Memory) == 26);
static_assert(sizeof(TW_ELEMENT8) == 4);
static_assert(sizeof(TW_PALETTE8) == 1028);

// The host's function table: 187 cdecl function pointers in the host's slot order, handed to the wizard
// once. Every slot the wizard calls has its own typed member; the others carry ScanLibUnusedProc, which the
// host fills with a function that does nothing. Slot 102 and slots 161-175 may be null, every other slot
// is required.
#pragma once

#include <cstddef>
#include <cstring>

#include "qvxscan/scanlib_types.h"

// Type of the slots the wizard never calls.
typedef void(__cdecl* ScanLibUnusedProc)();

// Valid slot indices run from 0 to 186. The size check below the table ties this number to the
// struct, so a member added or dropped on its own stops the build.
constexpr int SCANLIB_SLOT_COUNT = 187;

// Conventions of the used slots:
// - Image coordinates count rows from the bottom (row 0 is stored first). Rectangles given as x, y, width,
//   height (ConvertImage, StretchImageRect, ThresholdImage, MaskedBlit) start at that row; ScanLibRect
//   image rectangles (SetImageRect, CreateMask, ImagesOverlap) have top above bottom and include their last
//   row and column. FindContentRect alone works top-down: (left, top, right, bottom) with right and bottom
//   excluded, as (0, 0, width, height) for the whole image. Red-eye point lists count rows from the top.
// - A rectangle outside its image, an unknown handle or a double free is refused (0, FALSE or null).
// - The filters write their destination, which may be their source; their progress record's count is the
//   number of steps they report, and a procedure returning FALSE stops them with the destination unchanged.
// - Profile calls answer 0 for success (SelectProfile, OpenProfileList, FindProfile, GetProfileGroupInfo).
// - HasMaskContent answers non-zero when the examined area has no pixel left.
// - CreateColorRange kind 2: the two colours are HSB tolerances below and above the colour picked later.
// - RotateImage turns anticlockwise for positive angles; DetectSkewAngle reports the document's turn in
//   whole degrees, so rotating by its negative straightens the page.
// - GetPaletteEntry answers FALSE for an index outside the palette.

// Function types of the used slots, in slot order.
typedef BOOL(__cdecl* ScanLibIsProfileDisabledProc)(int deviceClass);
// The name parts are plain char pointers for the host to fill, unlike the const ones FindProfile
// reads. No buffer size is passed, so the size is a matter of agreement with the host.
typedef BOOL(__cdecl* ScanLibGetCurrentProfileProc)(int deviceClass, char* namePart1, char* namePart2);
// The group may also be PROFILE_GROUP_NONE or PROFILE_GROUP_GENERIC instead of a group of the
// list. Since 0 means success, a plain "if (SelectProfile(...))" takes the failure branch, the
// opposite of the BOOL calls around it.
typedef int(__cdecl* ScanLibSelectProfileProc)(int deviceClass, const char* tableName, int group, int entry,
                                               char* nameOut, int apply);
// Exactly the same type as ScanLibScannerCorrectRowProc, so the compiler accepts one where the
// other is meant; only the member name tells slot 6 from slot 18. The length is a count of pixels,
// not of bytes.
typedef BOOL(__cdecl* ScanLibDisplayCorrectRowProc)(int reserved, const BYTE* source, BYTE* destination, int pixelCount,
                                                    int apply);
typedef BOOL(__cdecl* ScanLibHasColorProfilesProc)(void);
typedef void(__cdecl* ScanLibHostMessageNotifyProc)(void);
typedef void(__cdecl* ScanLibSetHostObjectStateProc)(ScanLibCommandObject* commands, int state);
typedef void(__cdecl* ScanLibSetHostCommandStateProc)(ScanLibCommandObject* commands, int command, int state);
// This type and the next are identical, so mixing up slots 14 and 15 gives no compile error.
typedef UINT(__cdecl* ScanLibGetHostMessageAProc)(void);
typedef UINT(__cdecl* ScanLibGetHostMessageBProc)(void);
typedef BOOL(__cdecl* ScanLibScannerCorrectRowProc)(int reserved, const BYTE* source, BYTE* destination, int pixelCount,
                                                    int apply);
typedef void(__cdecl* ScanLibSetDisplayModeProc)(ScanLibDisplay* display, int mode);
// Both input rectangles include their last row and column, so columns 0 to 9 and 10 to 19 share
// nothing, while 0 to 9 and 9 to 19 share column 9. The common part goes to the last argument.
typedef BOOL(__cdecl* ScanLibImagesOverlapProc)(_rimage* imageA, const ScanLibRect* rectA, _rimage* imageB,
                                                const ScanLibRect* rectB, ScanLibRect* overlap);
// Records held in a ColorRangePtr are freed through this slot by their owner; calling it by hand
// for such a record would be a second free.
typedef void(__cdecl* ScanLibFreeColorRangeProc)(ScanLibColorRange* range);
// Has the signature of SetImageRect, so the compiler cannot catch a mix-up. The rule above about
// included edges is stated for image rectangles, not for this call.
typedef void(__cdecl* ScanLibSetDeviceRectProc)(ScanLibRect* rect, int left, int top, int right, int bottom);
// Returns nothing, so the caller cannot learn of a failure from the call itself.
typedef void(__cdecl* ScanLibImageToDibProc)(ScanLibContext* context, BITMAPINFOHEADER* dib, _rimage* image);
typedef void(__cdecl* ScanLibFreeDisplayContextProc)(ScanLibDisplay* display);
// Takes one of the DITHER_ values, which start at 1. The calls that use a context have no dither
// argument of their own, so the mode has to be set on the context before the operation runs.
typedef void(__cdecl* ScanLibSetDitherModeProc)(ScanLibContext* context, int mode);
// Because rows count from the bottom and the edges are included, a whole image of 100 by 50 pixels
// is left 0, top 49, right 99, bottom 0. Width is right - left + 1, height is top - bottom + 1.
typedef void(__cdecl* ScanLibSetImageRectProc)(ScanLibRect* rect, int left, int top, int right, int bottom);
// The pixel at x, y supplies the colour that a kind 2 range is measured from, which is why the
// range itself carries only tolerances.
typedef _rimage*(__cdecl* ScanLibSelectSimilarColorProc)(ScanLibContext* context, _rimage* image,
                                                         ScanLibColorRange* range, int x, int y,
                                                         ScanLibSelection* selection);
// The start row is the lowest row of the area: the top 10 rows of an image 100 rows high are row
// 90 with height 10. With no return value, a refused rectangle goes unreported.
typedef void(__cdecl* ScanLibThresholdImageProc)(_rimage* destination, int dx, int dy, _rimage* source, int sx, int sy,
                                                 int width, int height, int threshold);
// Stepping from row to row must count the padding to 4 bytes: 5 pixels of 24 bits take 15 bytes
// but the next row starts 16 bytes on, and that next row lies above, not below.
typedef BYTE*(__cdecl* ScanLibGetImageBitsProc)(_rimage* image, int x, int row);
// Unlike PutImageRows this takes no row length, so the caller cannot choose the spacing of the
// rows in its buffer.
typedef BOOL(__cdecl* ScanLibGetImageRowsProc)(_rimage* image, int x, int row, int width, int rowCount, BYTE* buffer);
typedef BOOL(__cdecl* ScanLibPutImageRowsProc)(_rimage* image, int x, int row, int width, int rowCount,
                                               int bufferRowBytes, const BYTE* buffer, int flags);
// Takes CONTEXT_MODE_CONVERT or CONTEXT_MODE_RESAMPLE. Like the dither mode it belongs to the
// context, so it must be set before the call that uses the context.
typedef void(__cdecl* ScanLibSetContextModeProc)(ScanLibContext* context, int mode);
// The angle is an int in millionths of a degree, as its name says, while DetectSkewAngle answers
// in whole degrees: a detected turn of 3 is undone with -3000000. Where the answer may be the
// input image itself, it must pass through CopyIfSame before an ImagePtr takes it.
typedef _rimage*(__cdecl* ScanLibRotateImageProc)(ScanLibContext* context, _rimage* image, int microDegrees, int option,
                                                  const ScanLibColor* fill);
// The answer is a separate palette record, so it needs an owner: a PalettePtr, or an image through
// AdoptPalette.
typedef ScanLibPalette*(__cdecl* ScanLibCreateOptimizedPaletteProc)(_rimage* image, int method, int colorCount);
typedef void(__cdecl* ScanLibSetPaletteFlagProc)(ScanLibPalette* palette, int flag);
// A double can hold amounts beyond the range of a 32-bit integer, so narrowing the answer to int
// could lose it.
typedef double(__cdecl* ScanLibGetFreeMemoryProc)(void);
typedef ScanLibDisplay*(__cdecl* ScanLibCreateDisplayContextProc)(void);
// The destination comes before the source, and both have the same pointer type, so swapped
// rectangles still compile.
typedef void(__cdecl* ScanLibDrawImageProc)(ScanLibDisplay* display, HDC dc, _rimage* image,
                                            const ScanLibRect* destination, const ScanLibRect* source);
typedef void(__cdecl* ScanLibFreeMaskProc)(ScanLibMask* mask);
typedef ScanLibMask*(__cdecl* ScanLibCreateMaskProc)(_rimage* image, const ScanLibRect* rect, int value);
// The answer runs against the name: 0 means that pixels are left, non-zero that none are. Test for
// 0 to find content.
typedef int(__cdecl* ScanLibHasMaskContentProc)(ScanLibMaskState* state);
// Works on the same ScanLibMaskState that HasMaskContent examines, so the caller has to keep that
// record alive across both calls.
typedef void(__cdecl* ScanLibAccumulateMaskProc)(ScanLibMaskState* state, _rimage* image);
// Two ways of giving a rectangle meet here. The destination uses a start and a size, the mask and
// the source use included edges: an area 10 pixels wide is width 10 in the first and left 0, right
// 9 in the others.
typedef int(__cdecl* ScanLibMaskedBlitProc)(ScanLibContext* context, _rimage* destination, int x, int y, int width,
                                            int height, ScanLibMask* mask, const ScanLibRect* maskRect, _rimage* source,
                                            const ScanLibRect* sourceRect, const ScanLibColor* color, int flags);
// Source and destination have their own sizes, so this is the call for scaling; ConvertImage has a
// single size for both. The two reserved arguments stand between the coordinates, and as
// everything there is an int, an argument left in the wrong place can still compile.
typedef BOOL(__cdecl* ScanLibStretchImageRectProc)(ScanLibContext* context, _rimage* destination, int dx, int dy,
                                                   int dw, int dh, int reserved1, _rimage* source, int sx, int sy,
                                                   int sw, int sh, int reserved2, int mode);
// Frees the palette as well when IMAGE_FLAG_OWN_PALETTE is set. Such a palette must not go to
// FreePalette too, and a palette shared by two images must not be marked as owned by both.
typedef void(__cdecl* ScanLibFreeImageProc)(_rimage* image);
// For kind 2 the colours are distances, not limits: the range has no centre until
// SelectSimilarColor reads the picked pixel.
typedef ScanLibColorRange*(__cdecl* ScanLibCreateColorRangeProc)(int kind, const ScanLibColor* below,
                                                                 const ScanLibColor* above);
// Resolutions are dots per kilometre, so 300 dpi is 300 * DPKM_PER_DPI, about 11811024.
// IMAGE_CREATE_FILL without a colour gives white, whereas IMAGE_CREATE_CLEAR zeroes the bytes,
// which in an IMAGE_GREY8 image is black.
typedef _rimage*(__cdecl* ScanLibCreateImageProc)(int type, int width, int height, int xRes, int yRes, int flags,
                                                  const ScanLibColor* fill, int reserved);
typedef void(__cdecl* ScanLibFreeContextProc)(ScanLibContext* context);
// Only for a palette that no image owns; an owned one goes with its image.
typedef void(__cdecl* ScanLibFreePaletteProc)(ScanLibPalette* palette);
// One width and height serve both images, so pixels are converted one to one. The type to convert
// to is that of the destination, which must exist before the call.
typedef BOOL(__cdecl* ScanLibConvertImageProc)(ScanLibContext* context, _rimage* destination, int dx, int dy,
                                               _rimage* source, int sx, int sy, int width, int height);
typedef ScanLibContext*(__cdecl* ScanLibCreateContextProc)(void);
// The number of colours has to fit the depth: 4 bits per pixel can index at most 16 entries.
// Whether the palette is freed with the image depends on IMAGE_FLAG_OWN_PALETTE, not on its being
// passed here.
typedef _rimage*(__cdecl* ScanLibCreatePalettedImageProc)(ScanLibPalette* palette, int width, int height,
                                                          int bitsPerPixel, int colorCount, int xRes, int yRes,
                                                          int flags, const ScanLibColor* fill, int reserved);
// The kind is a PaletteKind value. Those values have gaps (there is no 2), so they cannot be
// stepped through as a range.
typedef ScanLibPalette*(__cdecl* ScanLibCreatePaletteProc)(int kind, int count);
typedef ScanLibPalette*(__cdecl* ScanLibDuplicatePaletteProc)(ScanLibPalette* palette);
typedef _rimage*(__cdecl* ScanLibDuplicateImageProc)(_rimage* image);
// The index comes last here but second in SetPaletteEntry. Colours are given red first, while the
// image's own samples are stored blue first, so copying an entry into a pixel means reversing the
// order.
typedef BOOL(__cdecl* ScanLibGetPaletteEntryProc)(ScanLibPalette* palette, BYTE* red, BYTE* green, BYTE* blue,
                                                  int index);
typedef void(__cdecl* ScanLibSetPaletteEntryProc)(ScanLibPalette* palette, int index, int red, int green, int blue);
// A count, not the last index: for 256 entries the valid indices are 0 to 255.
typedef WORD(__cdecl* ScanLibGetPaletteSizeProc)(ScanLibPalette* palette);
// The one named slot that may be null, so the pointer itself has to be tested before the call. The
// answer is untyped and fits the database argument of OpenProfileList.
typedef void*(__cdecl* ScanLibGetProfileDatabaseProc)(int reserved);
// The model is a ColorModel value. ConvertColorValue does not take the same arguments: it has a
// reserved one in front of the colour.
typedef void(__cdecl* ScanLibConvertColorProc)(const ScanLibColor* color, int model, ScanLibColor* result);
typedef void(__cdecl* ScanLibGetProfileNameProc)(ScanLibProfileList* list, int group, int entry, char* namePart1,
                                                 char* namePart2);
// The reverse of GetProfileName: the two name parts go in and the group and entry come out. Read
// these only after an answer of 0.
typedef int(__cdecl* ScanLibFindProfileProc)(ScanLibProfileList* list, const char* namePart1, const char* namePart2,
                                             int deviceClass, int* group, int* entry);
typedef void(__cdecl* ScanLibCloseProfileListProc)(ScanLibProfileList* list);
// The list comes back through the first argument because the return value is the status. After an
// answer of 0 the caller owes one CloseProfileList; hostimage.h has no owner type for this record.
typedef int(__cdecl* ScanLibOpenProfileListProc)(ScanLibProfileList** list, void* database, int reserved);
typedef int(__cdecl* ScanLibGetProfileGroupCountProc)(ScanLibProfileList* list);
typedef int(__cdecl* ScanLibGetProfileGroupInfoProc)(ScanLibProfileList* list, int deviceClass, int group,
                                                     ScanLibProfileGroupInfo* info);
typedef HPALETTE(__cdecl* ScanLibGetHostPaletteProc)(ScanLibHostApp* app);
typedef BOOL(__cdecl* ScanLibIsHostBusyProc)(ScanLibHostApp* app);
typedef void(__cdecl* ScanLibPrepareDisplayProc)(ScanLibHostApp* app, int mode);
typedef void(__cdecl* ScanLibAttachDisplayDCProc)(ScanLibHostApp* app, HDC dc);
typedef void(__cdecl* ScanLibSyncDisplayDCProc)(ScanLibHostApp* app, HDC dc);
// Reports no failure. It fills a ScanLibPaletteRecord, which is not a ScanLibPalette: its entries
// are read through GetPaletteRecordSize and GetPaletteRecordEntry, and a PalettePtr cannot hold
// it.
typedef void(__cdecl* ScanLibLoadPaletteFileProc)(ScanLibPaletteRecord* record, const char* path, int reserved);
typedef void(__cdecl* ScanLibSetOutputColorModeProc)(ScanLibHostApp* app, int mode);
typedef BOOL(__cdecl* ScanLibColorManagerAvailableProc)(int which);
typedef void(__cdecl* ScanLibConvertColorValueProc)(int reserved, const ScanLibColor* color, int model,
                                                    ScanLibColor* result);
typedef void(__cdecl* ScanLibSetPickerColorProc)(HWND dialog, int control, const ScanLibColor* color);
typedef void(__cdecl* ScanLibDestroyColorPickerProc)(HWND dialog, int control);
// Takes the wParam and lParam of a dialog message, so the dialog procedure can pass them straight
// on. The colour is read and written through one pointer, which has to stay valid during the call.
typedef BOOL(__cdecl* ScanLibColorPickerCommandProc)(ScanLibHostApp* app, HWND dialog, WPARAM wParam, LPARAM lParam,
                                                     const char* title, ScanLibColor* color, int reserved, int helpId);
typedef void(__cdecl* ScanLibInitColorPickerProc)(ScanLibHostApp* app, HWND dialog, int control,
                                                  const ScanLibColor* color, int option1, int option2);
typedef void(__cdecl* ScanLibGetPaletteRecordEntryProc)(ScanLibPaletteRecord* record, int model, int index,
                                                        ScanLibColor* color, int reserved);
typedef int(__cdecl* ScanLibGetPaletteRecordSizeProc)(ScanLibPaletteRecord* record, int model);
typedef BOOL(__cdecl* ScanLibFindContentRectProc)(_rimage* image, ScanLibRect* rect);
// As in the other filters the destination comes first. The points count rows from the top, so
// image row r of an image of height h is point row h - 1 - r: row 90 of 100 becomes 9. The colour
// is passed by value, so ScanLibColor must have exactly the host's size and layout.
typedef void(__cdecl* ScanLibRemoveRedEyeProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                               const ScanLibPointList* points, ScanLibColor color);
// This type and the next three are identical, so the compiler cannot tell slots 133 to 136 apart.
// None returns a status: a caller that lets the user stop a filter must remember that its own
// progress procedure answered FALSE.
typedef void(__cdecl* ScanLibRemoveNoiseProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                              int intensity, int level);
typedef void(__cdecl* ScanLibDescreenFilterProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                                 int mode, int strength);
typedef void(__cdecl* ScanLibRemoveDustProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                             int radius, int level);
typedef void(__cdecl* ScanLibRemoveBackgroundProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                                   int method, int level);
typedef void(__cdecl* ScanLibDetectSkewAngleProc)(_rimage* image, ScanLibSkewResult* result);
// Identical to the type of Sharpen. The three values are plain ints, so their order is the only
// thing that tells them apart.
typedef void(__cdecl* ScanLibApplyBCIProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                           int brightness, int contrast, int intensity);
typedef void(__cdecl* ScanLibSharpenProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method,
                                          int amount, int reserved);
typedef void(__cdecl* ScanLibAutoLevelsProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                             int mode);
// The five levels share one pointer type: black before white, input before output, gamma last.
// Swapped levels compile without a warning.
typedef void(__cdecl* ScanLibApplyLevelsProc)(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                                              const ScanLibLevel* inputBlack, const ScanLibLevel* inputWhite,
                                              const ScanLibLevel* outputBlack, const ScanLibLevel* outputWhite,
                                              const ScanLibLevel* gamma, int reserved, int option1, int option2,
                                              int option3);
typedef BOOL(__cdecl* ScanLibExportFileProc)(ScanLibFilterParams* params);
typedef void(__cdecl* ScanLibEndExportProc)(ScanLibFilterParams* params);
// An import has three steps on one ScanLibFilterParams record: BeginImport, ImportFile, EndImport.
// An export has only ExportFile and EndExport in this table.
typedef BOOL(__cdecl* ScanLibBeginImportProc)(ScanLibFilterParams* params);
typedef BOOL(__cdecl* ScanLibGetFilterListProc)(int reserved, ScanLibFilterList* list, int typeMask, int exporting);
typedef void(__cdecl* ScanLibReleaseFiltersProc)(void);
typedef int(__cdecl* ScanLibRegisterFiltersProc)(ScanLibFilterRegistration* registration);
typedef BOOL(__cdecl* ScanLibImportFileProc)(ScanLibFilterParams* params);
typedef void(__cdecl* ScanLibEndImportProc)(ScanLibFilterParams* params);
typedef BOOL(__cdecl* ScanLibGetFilterInfoProc)(int filterId, ScanLibFilterInfo* info);

// Slot indices: slots are named, never numbered in code.
enum class ScanLibSlot : int
{
    // Every number is written out, so a wrong edit in one line does not shift the ones after it.
    // The numbers of the typed slots are compared with the struct's offsets below.
    IsProfileDisabled = 0,
    GetCurrentProfile = 1,
    SelectProfile = 2,
    // The placeholders keep the list complete from 0 to 186, so any index of the table has an
    // enumerator.
    Unused3 = 3,
    Unused4 = 4,
    Unused5 = 5,
    DisplayCorrectRow = 6,
    Unused7 = 7,
    Unused8 = 8,
    Unused9 = 9,
    HasColorProfiles = 10,
    HostMessageNotify = 11,
    SetHostObjectState = 12,
    SetHostCommandState = 13,
    GetHostMessageA = 14,
    GetHostMessageB = 15,
    Unused16 = 16,
    Unused17 = 17,
    ScannerCorrectRow = 18,
    Unused19 = 19,
    SetDisplayMode = 20,
    ImagesOverlap = 21,
    FreeColorRange = 22,
    SetDeviceRect = 23,
    ImageToDib = 24,
    FreeDisplayContext = 25,
    SetDitherMode = 26,
    SetImageRect = 27,
    SelectSimilarColor = 28,
    Unused29 = 29,
    Unused30 = 30,
    Unused31 = 31,
    Unused32 = 32,
    Unused33 = 33,
    Unused34 = 34,
    Unused35 = 35,
    Unused36 = 36,
    Unused37 = 37,
    ThresholdImage = 38,
    GetImageBits = 39,
    GetImageRows = 40,
    PutImageRows = 41,
    SetContextMode = 42,
    RotateImage = 43,
    CreateOptimizedPalette = 44,
    SetPaletteFlag = 45,
    GetFreeMemory = 46,
    CreateDisplayContext = 47,
    DrawImage = 48,
    FreeMask = 49,
    Unused50 = 50,
    Unused51 = 51,
    CreateMask = 52,
    Unused53 = 53,
    HasMaskContent = 54,
    AccumulateMask = 55,
    MaskedBlit = 56,
    Unused57 = 57,
    Unused58 = 58,
    Unused59 = 59,
    Unused60 = 60,
    StretchImageRect = 61,
    FreeImage = 62,
    Unused63 = 63,
    Unused64 = 64,
    CreateColorRange = 65,
    CreateImage = 66,
    Unused67 = 67,
    Unused68 = 68,
    FreeContext = 69,
    Unused70 = 70,
    Unused71 = 71,
    FreePalette = 72,
    ConvertImage = 73,
    CreateContext = 74,
    CreatePalettedImage = 75,
    CreatePalette = 76,
    DuplicatePalette = 77,
    DuplicateImage = 78,
    Unused79 = 79,
    GetPaletteEntry = 80,
    SetPaletteEntry = 81,
    GetPaletteSize = 82,
    Unused83 = 83,
    Unused84 = 84,
    Unused85 = 85,
    Unused86 = 86,
    Unused87 = 87,
    Unused88 = 88,
    Unused89 = 89,
    Unused90 = 90,
    Unused91 = 91,
    Unused92 = 92,
    Unused93 = 93,
    Unused94 = 94,
    Unused95 = 95,
    Unused96 = 96,
    Unused97 = 97,
    Unused98 = 98,
    Unused99 = 99,
    Unused100 = 100,
    Unused101 = 101,
    GetProfileDatabase = 102,
    Unused103 = 103,
    ConvertColor = 104,
    Unused105 = 105,
    Unused106 = 106,
    GetProfileName = 107,
    FindProfile = 108,
    CloseProfileList = 109,
    OpenProfileList = 110,
    GetProfileGroupCount = 111,
    GetProfileGroupInfo = 112,
    GetHostPalette = 113,
    IsHostBusy = 114,
    PrepareDisplay = 115,
    AttachDisplayDC = 116,
    SyncDisplayDC = 117,
    LoadPaletteFile = 118,
    SetOutputColorMode = 119,
    ColorManagerAvailable = 120,
    ConvertColorValue = 121,
    SetPickerColor = 122,
    DestroyColorPicker = 123,
    ColorPickerCommand = 124,
    InitColorPicker = 125,
    Unused126 = 126,
    Unused127 = 127,
    GetPaletteRecordEntry = 128,
    GetPaletteRecordSize = 129,
    Unused130 = 130,
    FindContentRect = 131,
    RemoveRedEye = 132,
    RemoveNoise = 133,
    DescreenFilter = 134,
    RemoveDust = 135,
    RemoveBackground = 136,
    DetectSkewAngle = 137,
    ApplyBCI = 138,
    Sharpen = 139,
    AutoLevels = 140,
    ApplyLevels = 141,
    Unused142 = 142,
    Unused143 = 143,
    Unused144 = 144,
    Unused145 = 145,
    Unused146 = 146,
    Unused147 = 147,
    Unused148 = 148,
    Unused149 = 149,
    Unused150 = 150,
    Unused151 = 151,
    Unused152 = 152,
    Unused153 = 153,
    Unused154 = 154,
    Unused155 = 155,
    Unused156 = 156,
    Unused157 = 157,
    Unused158 = 158,
    Unused159 = 159,
    Unused160 = 160,
    // The names from here to Optional175 mark the slots that may be null. The two range constants
    // below repeat these bounds and must change with them.
    Optional161 = 161,
    Optional162 = 162,
    Optional163 = 163,
    Optional164 = 164,
    Optional165 = 165,
    Optional166 = 166,
    Optional167 = 167,
    Optional168 = 168,
    Optional169 = 169,
    Optional170 = 170,
    Optional171 = 171,
    Optional172 = 172,
    Optional173 = 173,
    Optional174 = 174,
    Optional175 = 175,
    ExportFile = 176,
    EndExport = 177,
    BeginImport = 178,
    GetFilterList = 179,
    ReleaseFilters = 180,
    RegisterFilters = 181,
    ImportFile = 182,
    EndImport = 183,
    Unused184 = 184,
    GetFilterInfo = 185,
    Unused186 = 186,
};

// The table itself: 187 pointers in slot order.
struct ScanLibTable
{
    // The order of the members is the binary contract with the host: a pointer is found by
    // position alone. FreeImage in slot 62 lies at byte 248 with 4-byte pointers and at byte 496
    // with 8-byte ones. A new use of a slot replaces the placeholder's type and name in place;
    // nothing may be inserted or moved.
    ScanLibIsProfileDisabledProc IsProfileDisabled;
    ScanLibGetCurrentProfileProc GetCurrentProfile;
    ScanLibSelectProfileProc SelectProfile;
    // Placeholders take up room so that later members keep their offsets. They are spelled with a
    // small letter here and a capital in ScanLibSlot, so SCANLIB_SLOT_AT cannot be applied to
    // them; the next typed member shows if one is lost.
    ScanLibUnusedProc unused3;
    ScanLibUnusedProc unused4;
    ScanLibUnusedProc unused5;
    ScanLibDisplayCorrectRowProc DisplayCorrectRow;
    ScanLibUnusedProc unused7;
    ScanLibUnusedProc unused8;
    ScanLibUnusedProc unused9;
    ScanLibHasColorProfilesProc HasColorProfiles;
    ScanLibHostMessageNotifyProc HostMessageNotify;
    ScanLibSetHostObjectStateProc SetHostObjectState;
    ScanLibSetHostCommandStateProc SetHostCommandState;
    ScanLibGetHostMessageAProc GetHostMessageA;
    ScanLibGetHostMessageBProc GetHostMessageB;
    ScanLibUnusedProc unused16;
    ScanLibUnusedProc unused17;
    ScanLibScannerCorrectRowProc ScannerCorrectRow;
    ScanLibUnusedProc unused19;
    ScanLibSetDisplayModeProc SetDisplayMode;
    ScanLibImagesOverlapProc ImagesOverlap;
    ScanLibFreeColorRangeProc FreeColorRange;
    ScanLibSetDeviceRectProc SetDeviceRect;
    ScanLibImageToDibProc ImageToDib;
    ScanLibFreeDisplayContextProc FreeDisplayContext;
    ScanLibSetDitherModeProc SetDitherMode;
    ScanLibSetImageRectProc SetImageRect;
    ScanLibSelectSimilarColorProc SelectSimilarColor;
    ScanLibUnusedProc unused29;
    ScanLibUnusedProc unused30;
    ScanLibUnusedProc unused31;
    ScanLibUnusedProc unused32;
    ScanLibUnusedProc unused33;
    ScanLibUnusedProc unused34;
    ScanLibUnusedProc unused35;
    ScanLibUnusedProc unused36;
    ScanLibUnusedProc unused37;
    ScanLibThresholdImageProc ThresholdImage;
    ScanLibGetImageBitsProc GetImageBits;
    ScanLibGetImageRowsProc GetImageRows;
    ScanLibPutImageRowsProc PutImageRows;
    ScanLibSetContextModeProc SetContextMode;
    ScanLibRotateImageProc RotateImage;
    ScanLibCreateOptimizedPaletteProc CreateOptimizedPalette;
    ScanLibSetPaletteFlagProc SetPaletteFlag;
    ScanLibGetFreeMemoryProc GetFreeMemory;
    ScanLibCreateDisplayContextProc CreateDisplayContext;
    ScanLibDrawImageProc DrawImage;
    ScanLibFreeMaskProc FreeMask;
    ScanLibUnusedProc unused50;
    ScanLibUnusedProc unused51;
    ScanLibCreateMaskProc CreateMask;
    ScanLibUnusedProc unused53;
    ScanLibHasMaskContentProc HasMaskContent;
    ScanLibAccumulateMaskProc AccumulateMask;
    ScanLibMaskedBlitProc MaskedBlit;
    ScanLibUnusedProc unused57;
    ScanLibUnusedProc unused58;
    ScanLibUnusedProc unused59;
    ScanLibUnusedProc unused60;
    ScanLibStretchImageRectProc StretchImageRect;
    ScanLibFreeImageProc FreeImage;
    ScanLibUnusedProc unused63;
    ScanLibUnusedProc unused64;
    ScanLibCreateColorRangeProc CreateColorRange;
    ScanLibCreateImageProc CreateImage;
    ScanLibUnusedProc unused67;
    ScanLibUnusedProc unused68;
    ScanLibFreeContextProc FreeContext;
    ScanLibUnusedProc unused70;
    ScanLibUnusedProc unused71;
    ScanLibFreePaletteProc FreePalette;
    ScanLibConvertImageProc ConvertImage;
    ScanLibCreateContextProc CreateContext;
    ScanLibCreatePalettedImageProc CreatePalettedImage;
    ScanLibCreatePaletteProc CreatePalette;
    ScanLibDuplicatePaletteProc DuplicatePalette;
    ScanLibDuplicateImageProc DuplicateImage;
    ScanLibUnusedProc unused79;
    ScanLibGetPaletteEntryProc GetPaletteEntry;
    ScanLibSetPaletteEntryProc SetPaletteEntry;
    ScanLibGetPaletteSizeProc GetPaletteSize;
    ScanLibUnusedProc unused83;
    ScanLibUnusedProc unused84;
    ScanLibUnusedProc unused85;
    ScanLibUnusedProc unused86;
    ScanLibUnusedProc unused87;
    ScanLibUnusedProc unused88;
    ScanLibUnusedProc unused89;
    ScanLibUnusedProc unused90;
    ScanLibUnusedProc unused91;
    ScanLibUnusedProc unused92;
    ScanLibUnusedProc unused93;
    ScanLibUnusedProc unused94;
    ScanLibUnusedProc unused95;
    ScanLibUnusedProc unused96;
    ScanLibUnusedProc unused97;
    ScanLibUnusedProc unused98;
    ScanLibUnusedProc unused99;
    ScanLibUnusedProc unused100;
    ScanLibUnusedProc unused101;
    // May be null in an accepted table, see IsRequiredScanLibSlot.
    ScanLibGetProfileDatabaseProc GetProfileDatabase;
    ScanLibUnusedProc unused103;
    ScanLibConvertColorProc ConvertColor;
    ScanLibUnusedProc unused105;
    ScanLibUnusedProc unused106;
    ScanLibGetProfileNameProc GetProfileName;
    ScanLibFindProfileProc FindProfile;
    ScanLibCloseProfileListProc CloseProfileList;
    ScanLibOpenProfileListProc OpenProfileList;
    ScanLibGetProfileGroupCountProc GetProfileGroupCount;
    ScanLibGetProfileGroupInfoProc GetProfileGroupInfo;
    ScanLibGetHostPaletteProc GetHostPalette;
    ScanLibIsHostBusyProc IsHostBusy;
    ScanLibPrepareDisplayProc PrepareDisplay;
    ScanLibAttachDisplayDCProc AttachDisplayDC;
    ScanLibSyncDisplayDCProc SyncDisplayDC;
    ScanLibLoadPaletteFileProc LoadPaletteFile;
    ScanLibSetOutputColorModeProc SetOutputColorMode;
    ScanLibColorManagerAvailableProc ColorManagerAvailable;
    ScanLibConvertColorValueProc ConvertColorValue;
    ScanLibSetPickerColorProc SetPickerColor;
    ScanLibDestroyColorPickerProc DestroyColorPicker;
    ScanLibColorPickerCommandProc ColorPickerCommand;
    ScanLibInitColorPickerProc InitColorPicker;
    ScanLibUnusedProc unused126;
    ScanLibUnusedProc unused127;
    ScanLibGetPaletteRecordEntryProc GetPaletteRecordEntry;
    ScanLibGetPaletteRecordSizeProc GetPaletteRecordSize;
    ScanLibUnusedProc unused130;
    ScanLibFindContentRectProc FindContentRect;
    ScanLibRemoveRedEyeProc RemoveRedEye;
    ScanLibRemoveNoiseProc RemoveNoise;
    ScanLibDescreenFilterProc DescreenFilter;
    ScanLibRemoveDustProc RemoveDust;
    ScanLibRemoveBackgroundProc RemoveBackground;
    ScanLibDetectSkewAngleProc DetectSkewAngle;
    ScanLibApplyBCIProc ApplyBCI;
    ScanLibSharpenProc Sharpen;
    ScanLibAutoLevelsProc AutoLevels;
    ScanLibApplyLevelsProc ApplyLevels;
    ScanLibUnusedProc unused142;
    ScanLibUnusedProc unused143;
    ScanLibUnusedProc unused144;
    ScanLibUnusedProc unused145;
    ScanLibUnusedProc unused146;
    ScanLibUnusedProc unused147;
    ScanLibUnusedProc unused148;
    ScanLibUnusedProc unused149;
    ScanLibUnusedProc unused150;
    ScanLibUnusedProc unused151;
    ScanLibUnusedProc unused152;
    ScanLibUnusedProc unused153;
    ScanLibUnusedProc unused154;
    ScanLibUnusedProc unused155;
    ScanLibUnusedProc unused156;
    ScanLibUnusedProc unused157;
    ScanLibUnusedProc unused158;
    ScanLibUnusedProc unused159;
    ScanLibUnusedProc unused160;
    // From here to optional175 a null is accepted, so code that walks the table must not call or
    // wrap these without a test.
    ScanLibUnusedProc optional161;
    ScanLibUnusedProc optional162;
    ScanLibUnusedProc optional163;
    ScanLibUnusedProc optional164;
    ScanLibUnusedProc optional165;
    ScanLibUnusedProc optional166;
    ScanLibUnusedProc optional167;
    ScanLibUnusedProc optional168;
    ScanLibUnusedProc optional169;
    ScanLibUnusedProc optional170;
    ScanLibUnusedProc optional171;
    ScanLibUnusedProc optional172;
    ScanLibUnusedProc optional173;
    ScanLibUnusedProc optional174;
    ScanLibUnusedProc optional175;
    ScanLibExportFileProc ExportFile;
    ScanLibEndExportProc EndExport;
    ScanLibBeginImportProc BeginImport;
    ScanLibGetFilterListProc GetFilterList;
    ScanLibReleaseFiltersProc ReleaseFilters;
    ScanLibRegisterFiltersProc RegisterFilters;
    ScanLibImportFileProc ImportFile;
    ScanLibEndImportProc EndImport;
    ScanLibUnusedProc unused184;
    ScanLibGetFilterInfoProc GetFilterInfo;
    ScanLibUnusedProc unused186;
};

// Catches a lost or extra member even at the very end, where no offset check follows. It also
// fails if something that is not the size of a pointer gets in.
static_assert(sizeof(ScanLibTable) == SCANLIB_SLOT_COUNT * sizeof(void*), "one pointer a slot");
#if !defined(_WIN64)
// 187 slots of 4 bytes, written as a plain number so that changing the struct and
// SCANLIB_SLOT_COUNT together still stops a 32-bit build.
static_assert(sizeof(ScanLibTable) == 748);
#endif

// Each member sits at its slot.
#define SCANLIB_SLOT_AT(member)                                                                                        \
    static_assert(offsetof(ScanLibTable, member) == static_cast<std::size_t>(ScanLibSlot::member) * sizeof(void*),     \
                  #member)
// The macro uses one name twice, as struct member and as enumerator, so both must be spelled
// alike. The name is also the message, so a failed build tells which slot moved. A newly typed
// slot needs its line here.
SCANLIB_SLOT_AT(IsProfileDisabled);
SCANLIB_SLOT_AT(GetCurrentProfile);
SCANLIB_SLOT_AT(SelectProfile);
SCANLIB_SLOT_AT(DisplayCorrectRow);
SCANLIB_SLOT_AT(HasColorProfiles);
SCANLIB_SLOT_AT(HostMessageNotify);
SCANLIB_SLOT_AT(SetHostObjectState);
SCANLIB_SLOT_AT(SetHostCommandState);
SCANLIB_SLOT_AT(GetHostMessageA);
SCANLIB_SLOT_AT(GetHostMessageB);
SCANLIB_SLOT_AT(ScannerCorrectRow);
SCANLIB_SLOT_AT(SetDisplayMode);
SCANLIB_SLOT_AT(ImagesOverlap);
SCANLIB_SLOT_AT(FreeColorRange);
SCANLIB_SLOT_AT(SetDeviceRect);
SCANLIB_SLOT_AT(ImageToDib);
SCANLIB_SLOT_AT(FreeDisplayContext);
SCANLIB_SLOT_AT(SetDitherMode);
SCANLIB_SLOT_AT(SetImageRect);
SCANLIB_SLOT_AT(SelectSimilarColor);
SCANLIB_SLOT_AT(ThresholdImage);
SCANLIB_SLOT_AT(GetImageBits);
SCANLIB_SLOT_AT(GetImageRows);
SCANLIB_SLOT_AT(PutImageRows);
SCANLIB_SLOT_AT(SetContextMode);
SCANLIB_SLOT_AT(RotateImage);
SCANLIB_SLOT_AT(CreateOptimizedPalette);
SCANLIB_SLOT_AT(SetPaletteFlag);
SCANLIB_SLOT_AT(GetFreeMemory);
SCANLIB_SLOT_AT(CreateDisplayContext);
SCANLIB_SLOT_AT(DrawImage);
SCANLIB_SLOT_AT(FreeMask);
SCANLIB_SLOT_AT(CreateMask);
SCANLIB_SLOT_AT(HasMaskContent);
SCANLIB_SLOT_AT(AccumulateMask);
SCANLIB_SLOT_AT(MaskedBlit);
SCANLIB_SLOT_AT(StretchImageRect);
SCANLIB_SLOT_AT(FreeImage);
SCANLIB_SLOT_AT(CreateColorRange);
SCANLIB_SLOT_AT(CreateImage);
SCANLIB_SLOT_AT(FreeContext);
SCANLIB_SLOT_AT(FreePalette);
SCANLIB_SLOT_AT(ConvertImage);
SCANLIB_SLOT_AT(CreateContext);
SCANLIB_SLOT_AT(CreatePalettedImage);
SCANLIB_SLOT_AT(CreatePalette);
SCANLIB_SLOT_AT(DuplicatePalette);
SCANLIB_SLOT_AT(DuplicateImage);
SCANLIB_SLOT_AT(GetPaletteEntry);
SCANLIB_SLOT_AT(SetPaletteEntry);
SCANLIB_SLOT_AT(GetPaletteSize);
// Also guards the 19 placeholders from 83 to 101: with one missing, this member would sit at slot
// 101 and the build would stop.
SCANLIB_SLOT_AT(GetProfileDatabase);
SCANLIB_SLOT_AT(ConvertColor);
SCANLIB_SLOT_AT(GetProfileName);
SCANLIB_SLOT_AT(FindProfile);
SCANLIB_SLOT_AT(CloseProfileList);
SCANLIB_SLOT_AT(OpenProfileList);
SCANLIB_SLOT_AT(GetProfileGroupCount);
SCANLIB_SLOT_AT(GetProfileGroupInfo);
SCANLIB_SLOT_AT(GetHostPalette);
SCANLIB_SLOT_AT(IsHostBusy);
SCANLIB_SLOT_AT(PrepareDisplay);
SCANLIB_SLOT_AT(AttachDisplayDC);
SCANLIB_SLOT_AT(SyncDisplayDC);
SCANLIB_SLOT_AT(LoadPaletteFile);
SCANLIB_SLOT_AT(SetOutputColorMode);
SCANLIB_SLOT_AT(ColorManagerAvailable);
SCANLIB_SLOT_AT(ConvertColorValue);
SCANLIB_SLOT_AT(SetPickerColor);
SCANLIB_SLOT_AT(DestroyColorPicker);
SCANLIB_SLOT_AT(ColorPickerCommand);
SCANLIB_SLOT_AT(InitColorPicker);
SCANLIB_SLOT_AT(GetPaletteRecordEntry);
SCANLIB_SLOT_AT(GetPaletteRecordSize);
SCANLIB_SLOT_AT(FindContentRect);
SCANLIB_SLOT_AT(RemoveRedEye);
SCANLIB_SLOT_AT(RemoveNoise);
SCANLIB_SLOT_AT(DescreenFilter);
SCANLIB_SLOT_AT(RemoveDust);
SCANLIB_SLOT_AT(RemoveBackground);
SCANLIB_SLOT_AT(DetectSkewAngle);
SCANLIB_SLOT_AT(ApplyBCI);
SCANLIB_SLOT_AT(Sharpen);
SCANLIB_SLOT_AT(AutoLevels);
SCANLIB_SLOT_AT(ApplyLevels);
// The first check after the 34 slots from 142 to 175, so it covers the whole optional range.
SCANLIB_SLOT_AT(ExportFile);
SCANLIB_SLOT_AT(EndExport);
SCANLIB_SLOT_AT(BeginImport);
SCANLIB_SLOT_AT(GetFilterList);
SCANLIB_SLOT_AT(ReleaseFilters);
SCANLIB_SLOT_AT(RegisterFilters);
SCANLIB_SLOT_AT(ImportFile);
SCANLIB_SLOT_AT(EndImport);
// The last typed slot; the placeholder behind it, 186, is covered by the size check alone.
SCANLIB_SLOT_AT(GetFilterInfo);
#undef SCANLIB_SLOT_AT

// Both ends belong to the range.
constexpr int SCANLIB_FIRST_OPTIONAL_RANGE = 161;
constexpr int SCANLIB_LAST_OPTIONAL_RANGE = 175;

// Required slots must be non-null for the table to be accepted.
constexpr bool IsRequiredScanLibSlot(int slot)
{
    // This slot lies outside the optional range and so needs its own test.
    if (slot == static_cast<int>(ScanLibSlot::GetProfileDatabase))
        return false;
    // 160 and 176 are required, 161 and 175 are not. The index itself is not checked, so a loop
    // over the table has to stay within 0 to SCANLIB_SLOT_COUNT - 1.
    return slot < SCANLIB_FIRST_OPTIONAL_RANGE || slot > SCANLIB_LAST_OPTIONAL_RANGE;
}

// Untyped access to a slot by index, for code that checks, copies or wraps the whole table.
inline ScanLibUnusedProc GetScanLibSlot(const ScanLibTable& table, int slot)
{
    // The slot must lie within 0 to 186, as nothing here checks it. The answer may be null for an
    // optional slot, and its type says nothing about the real signature: cast it back to the
    // slot's own type before calling.
    ScanLibUnusedProc proc = nullptr;
    // Copying the bytes reads the pointer without treating one function pointer type as another.
    // The cast to char makes the offset count in bytes: slot 62 is 62 * 4 = 248 in a 32-bit build.
    std::memcpy(&proc, reinterpret_cast<const char*>(&table) + slot * sizeof(void*), sizeof(proc));
    return proc;
}

// Gives up the type check that assigning to the member would have: a procedure cast to
// ScanLibUnusedProc must really have the signature and the cdecl convention of that slot, or the
// call through the typed member goes wrong.
inline void SetScanLibSlot(ScanLibTable& table, int slot, ScanLibUnusedProc proc)
{
    // The same offset rule as in GetScanLibSlot, so a pointer written here is the one read there
    // for the same index. Only this one slot changes.
    std::memcpy(reinterpret_cast<char*>(&table) + slot * sizeof(void*), &proc, sizeof(proc));
}

// The wizard's copy of the host's function table and its wrappers.
#include "core/scanlib.h"

#include "foundation/rdlutils.h"

#include <type_traits>

namespace
{
// Zero-initialised, so every slot is empty until InitScanLibTable fills the table. All the
// wrappers below read this one copy.
ScanLibTable g_table{};

// Calls a slot, or reports the wrapper's line and answers 0 when the slot is empty.
template <typename Proc, typename... Args>
auto Call(Proc proc, int line, Args... args)
{
    using Result = decltype(proc(args...));
    // The slot came in by value, so the pointer tested here is the one called below. Only the slot
    // is tested: a null image or context goes on to the host as it is.
    if (!proc)
    {
        // The line is the wrapper's own __LINE__, handed in because __LINE__ inside this template
        // would be the same for every wrapper. It therefore identifies the empty slot, but only
        // against the source the program was built from.
        if (ReportAssertion("scanlib", line))
            DebugBreak();
        // Result{} is FALSE, 0, 0.0 or a null pointer, depending on the slot's return type: an
        // empty CreateImage slot gives a null image. Void slots take the other branch, as they
        // have no value to return.
        if constexpr (!std::is_void_v<Result>)
            return Result{};
        else
            return;
    }
    // For a void slot this returns a void expression, which is why the void wrappers can also be
    // written as return Call(...).
    return proc(args...);
}

// The same without a report, for slots read before the table exists.
template <typename Proc, typename... Args>
auto CallQuiet(Proc proc, int, Args... args)
{
    using Result = decltype(proc(args...));
    // The unnamed int takes the line so that both helpers are called alike. An empty slot is an
    // expected state here, not an error.
    return proc ? proc(args...) : Result{};
}
} // namespace

// Answers 1 when the table is accepted. On 0 the wrappers go on using whatever g_table held
// before.
int InitScanLibTable(const ScanLibTable* table)
{
    if (!table)
        return 0;
    // All slots are checked before anything is copied, so a refused table is never half installed.
    // An empty slot that is not required passes, and its wrapper deals with it when called.
    for (int slot = 0; slot < SCANLIB_SLOT_COUNT; ++slot)
    {
        if (IsRequiredScanLibSlot(slot) && !GetScanLibSlot(*table, slot))
            return 0;
    }
    // The whole structure is copied, so the caller's table need not outlive this call, and later
    // changes to it do not reach the wrappers.
    g_table = *table;
    return 1;
}

// For an empty slot the answer is FALSE, which a caller reads as "not disabled".
BOOL ScanLib::IsProfileDisabled(int deviceClass)
{
    return Call(g_table.IsProfileDisabled, __LINE__, deviceClass);
}

// No lengths are passed, so the caller must size both name buffers for what the host writes. An
// empty slot leaves them unwritten, so they should be read only after a nonzero result.
BOOL ScanLib::GetCurrentProfile(int deviceClass, char* namePart1, char* namePart2)
{
    return Call(g_table.GetCurrentProfile, __LINE__, deviceClass, namePart1, namePart2);
}

int ScanLib::SelectProfile(int deviceClass, const char* tableName, int group, int entry, char* nameOut, int apply)
{
    return Call(g_table.SelectProfile, __LINE__, deviceClass, tableName, group, entry, nameOut, apply);
}

// The count is in pixels and no pixel size is passed, so both rows must already have the layout
// the host expects.
BOOL ScanLib::DisplayCorrectRow(int reserved, const BYTE* source, BYTE* destination, int pixelCount, int apply)
{
    return Call(g_table.DisplayCorrectRow, __LINE__, reserved, source, destination, pixelCount, apply);
}

BOOL ScanLib::HasColorProfiles()
{
    return Call(g_table.HasColorProfiles, __LINE__);
}

void ScanLib::HostMessageNotify()
{
    return Call(g_table.HostMessageNotify, __LINE__);
}

void ScanLib::SetHostObjectState(ScanLibCommandObject* commands, int state)
{
    return Call(g_table.SetHostObjectState, __LINE__, commands, state);
}

void ScanLib::SetHostCommandState(ScanLibCommandObject* commands, int command, int state)
{
    return Call(g_table.SetHostCommandState, __LINE__, commands, command, state);
}

// 0 is also WM_NULL in Windows. Code that compares incoming messages with this result must rule
// out 0 first, or it would take WM_NULL for the host's message.
UINT ScanLib::GetHostMessageA()
{
    return CallQuiet(g_table.GetHostMessageA, __LINE__);
}

// This has a slot of its own, so one of the two message numbers can be 0 while the other is valid.
UINT ScanLib::GetHostMessageB()
{
    return CallQuiet(g_table.GetHostMessageB, __LINE__);
}

// The parameters are the same as in DisplayCorrectRow, so the compiler does not notice when one is
// called in place of the other.
BOOL ScanLib::ScannerCorrectRow(int reserved, const BYTE* source, BYTE* destination, int pixelCount, int apply)
{
    return Call(g_table.ScannerCorrectRow, __LINE__, reserved, source, destination, pixelCount, apply);
}

void ScanLib::SetDisplayMode(ScanLibDisplay* display, int mode)
{
    return Call(g_table.SetDisplayMode, __LINE__, display, mode);
}

// With an empty slot the answer is FALSE and overlap keeps its earlier contents, so the result has
// to be tested before the rectangle is used.
BOOL ScanLib::ImagesOverlap(_rimage* imageA, const ScanLibRect* rectA, _rimage* imageB, const ScanLibRect* rectB,
                            ScanLibRect* overlap)
{
    return Call(g_table.ImagesOverlap, __LINE__, imageA, rectA, imageB, rectB, overlap);
}

void ScanLib::FreeColorRange(ScanLibColorRange* range)
{
    return Call(g_table.FreeColorRange, __LINE__, range);
}

// The four numbers are edges, not an origin and a size as in ThresholdImage.
void ScanLib::SetDeviceRect(ScanLibRect* rect, int left, int top, int right, int bottom)
{
    return Call(g_table.SetDeviceRect, __LINE__, rect, left, top, right, bottom);
}

// There is no result, so a caller cannot learn from this call whether the bitmap was filled.
void ScanLib::ImageToDib(ScanLibContext* context, BITMAPINFOHEADER* dib, _rimage* image)
{
    return Call(g_table.ImageToDib, __LINE__, context, dib, image);
}

void ScanLib::FreeDisplayContext(ScanLibDisplay* display)
{
    return Call(g_table.FreeDisplayContext, __LINE__, display);
}

void ScanLib::SetDitherMode(ScanLibContext* context, int mode)
{
    return Call(g_table.SetDitherMode, __LINE__, context, mode);
}

void ScanLib::SetImageRect(ScanLibRect* rect, int left, int top, int right, int bottom)
{
    return Call(g_table.SetImageRect, __LINE__, rect, left, top, right, bottom);
}

_rimage* ScanLib::SelectSimilarColor(ScanLibContext* context, _rimage* image, ScanLibColorRange* range, int x, int y,
                                     ScanLibSelection* selection)
{
    return Call(g_table.SelectSimilarColor, __LINE__, context, image, range, x, y, selection);
}

// One width and height serve both images. With dx 10, sx 0 and width 100, columns 10 to 109 of the
// destination are paired with columns 0 to 99 of the source.
void ScanLib::ThresholdImage(_rimage* destination, int dx, int dy, _rimage* source, int sx, int sy, int width,
                             int height, int threshold)
{
    return Call(g_table.ThresholdImage, __LINE__, destination, dx, dy, source, sx, sy, width, height, threshold);
}

// The pointer may be null, at the least when the slot is empty, so it must be tested before pixels
// are read or written through it.
BYTE* ScanLib::GetImageBits(_rimage* image, int x, int row)
{
    return Call(g_table.GetImageBits, __LINE__, image, x, row);
}

// Unlike PutImageRows, this takes no row length, so the buffer must follow the row spacing the
// host uses. An empty slot gives FALSE and leaves the buffer as it was.
BOOL ScanLib::GetImageRows(_rimage* image, int x, int row, int width, int rowCount, BYTE* buffer)
{
    return Call(g_table.GetImageRows, __LINE__, image, x, row, width, rowCount, buffer);
}

// bufferRowBytes is the step from one buffer row to the next: with 400, three rows start at bytes
// 0, 400 and 800.
BOOL ScanLib::PutImageRows(_rimage* image, int x, int row, int width, int rowCount, int bufferRowBytes,
                           const BYTE* buffer, int flags)
{
    return Call(g_table.PutImageRows, __LINE__, image, x, row, width, rowCount, bufferRowBytes, buffer, flags);
}

void ScanLib::SetContextMode(ScanLibContext* context, int mode)
{
    return Call(g_table.SetContextMode, __LINE__, context, mode);
}

// The rotated image is the return value. The caller's own pointer is passed by value and still
// names the source image, which remains the caller's to deal with.
_rimage* ScanLib::RotateImage(ScanLibContext* context, _rimage* image, int microDegrees, int option,
                              const ScanLibColor* fill)
{
    return Call(g_table.RotateImage, __LINE__, context, image, microDegrees, option, fill);
}

ScanLibPalette* ScanLib::CreateOptimizedPalette(_rimage* image, int method, int colorCount)
{
    return Call(g_table.CreateOptimizedPalette, __LINE__, image, method, colorCount);
}

void ScanLib::SetPaletteFlag(ScanLibPalette* palette, int flag)
{
    return Call(g_table.SetPaletteFlag, __LINE__, palette, flag);
}

// InitEngine hands this function to the scanned image as its memory query. An empty slot yields
// 0.0, which cannot be told apart from having no memory left. A double also holds byte counts
// above the 32-bit limit exactly, such as 4294967296.
double ScanLib::GetFreeMemory()
{
    return Call(g_table.GetFreeMemory, __LINE__);
}

ScanLibDisplay* ScanLib::CreateDisplayContext()
{
    return Call(g_table.CreateDisplayContext, __LINE__);
}

void ScanLib::DrawImage(ScanLibDisplay* display, HDC dc, _rimage* image, const ScanLibRect* destination,
                        const ScanLibRect* source)
{
    return Call(g_table.DrawImage, __LINE__, display, dc, image, destination, source);
}

void ScanLib::FreeMask(ScanLibMask* mask)
{
    return Call(g_table.FreeMask, __LINE__, mask);
}

ScanLibMask* ScanLib::CreateMask(_rimage* image, const ScanLibRect* rect, int value)
{
    return Call(g_table.CreateMask, __LINE__, image, rect, value);
}

int ScanLib::HasMaskContent(ScanLibMaskState* state)
{
    return Call(g_table.HasMaskContent, __LINE__, state);
}

void ScanLib::AccumulateMask(ScanLibMaskState* state, _rimage* image)
{
    return Call(g_table.AccumulateMask, __LINE__, state, image);
}

// The destination area is given as a position and a size, but the mask and the source each bring a
// rectangle of their own. The two rectangles have the same type, so swapping them still compiles.
int ScanLib::MaskedBlit(ScanLibContext* context, _rimage* destination, int x, int y, int width, int height,
                        ScanLibMask* mask, const ScanLibRect* maskRect, _rimage* source, const ScanLibRect* sourceRect,
                        const ScanLibColor* color, int flags)
{
    return Call(g_table.MaskedBlit, __LINE__, context, destination, x, y, width, height, mask, maskRect, source,
                sourceRect, color, flags);
}

// Source and destination have separate sizes here: sw 100 with dw 200 doubles the width. The two
// reserved arguments stand between the others and must keep their places.
BOOL ScanLib::StretchImageRect(ScanLibContext* context, _rimage* destination, int dx, int dy, int dw, int dh,
                               int reserved1, _rimage* source, int sx, int sy, int sw, int sh, int reserved2, int mode)
{
    return Call(g_table.StretchImageRect, __LINE__, context, destination, dx, dy, dw, dh, reserved1, source, sx, sy, sw,
                sh, reserved2, mode);
}

// The pointer is passed by value, so the wrapper cannot clear the caller's variable; the caller
// must drop it after this call. With an empty slot nothing is freed.
void ScanLib::FreeImage(_rimage* image)
{
    return Call(g_table.FreeImage, __LINE__, image);
}

// Both limits have the same type, so the order, below and then above, is not checked by the
// compiler.
ScanLibColorRange* ScanLib::CreateColorRange(int kind, const ScanLibColor* below, const ScanLibColor* above)
{
    return Call(g_table.CreateColorRange, __LINE__, kind, below, above);
}

// The first six arguments are all int. A swapped width and height, or a size given in place of a
// resolution, compiles without a warning.
_rimage* ScanLib::CreateImage(int type, int width, int height, int xRes, int yRes, int flags, const ScanLibColor* fill,
                              int reserved)
{
    return Call(g_table.CreateImage, __LINE__, type, width, height, xRes, yRes, flags, fill, reserved);
}

void ScanLib::FreeContext(ScanLibContext* context)
{
    return Call(g_table.FreeContext, __LINE__, context);
}

void ScanLib::FreePalette(ScanLibPalette* palette)
{
    return Call(g_table.FreePalette, __LINE__, palette);
}

// Only one size is passed, so this converts pixels without scaling them; StretchImageRect is the
// call that takes two sizes.
BOOL ScanLib::ConvertImage(ScanLibContext* context, _rimage* destination, int dx, int dy, _rimage* source, int sx,
                           int sy, int width, int height)
{
    return Call(g_table.ConvertImage, __LINE__, context, destination, dx, dy, source, sx, sy, width, height);
}

ScanLibContext* ScanLib::CreateContext()
{
    return Call(g_table.CreateContext, __LINE__);
}

// The depth and the colour count are passed on unchecked. They have to agree: 8 bits per pixel can
// address at most 256 palette entries.
_rimage* ScanLib::CreatePalettedImage(ScanLibPalette* palette, int width, int height, int bitsPerPixel, int colorCount,
                                      int xRes, int yRes, int flags, const ScanLibColor* fill, int reserved)
{
    return Call(g_table.CreatePalettedImage, __LINE__, palette, width, height, bitsPerPixel, colorCount, xRes, yRes,
                flags, fill, reserved);
}

ScanLibPalette* ScanLib::CreatePalette(int kind, int count)
{
    return Call(g_table.CreatePalette, __LINE__, kind, count);
}

ScanLibPalette* ScanLib::DuplicatePalette(ScanLibPalette* palette)
{
    return Call(g_table.DuplicatePalette, __LINE__, palette);
}

// The caller gets null instead of a copy when the slot is empty, so the result must be tested
// before the original is freed or changed.
_rimage* ScanLib::DuplicateImage(_rimage* image)
{
    return Call(g_table.DuplicateImage, __LINE__, image);
}

// The index comes last here, but directly after the palette in SetPaletteEntry. An empty slot
// leaves red, green and blue unwritten.
BOOL ScanLib::GetPaletteEntry(ScanLibPalette* palette, BYTE* red, BYTE* green, BYTE* blue, int index)
{
    return Call(g_table.GetPaletteEntry, __LINE__, palette, red, green, blue, index);
}

// Channels go in as int but GetPaletteEntry returns them as BYTE, so only values from 0 to 255 can
// be read back unchanged.
void ScanLib::SetPaletteEntry(ScanLibPalette* palette, int index, int red, int green, int blue)
{
    return Call(g_table.SetPaletteEntry, __LINE__, palette, index, red, green, blue);
}

// A WORD holds at most 65535. An empty slot gives 0, so a loop over the entries does not run.
WORD ScanLib::GetPaletteSize(ScanLibPalette* palette)
{
    return Call(g_table.GetPaletteSize, __LINE__, palette);
}

void* ScanLib::GetProfileDatabase(int reserved)
{
    return Call(g_table.GetProfileDatabase, __LINE__, reserved);
}

// Looks at the slot without calling it, so an empty one is not reported. TRUE means only that
// GetProfileDatabase can be called; the database it returns may still be null.
BOOL ScanLib::HasProfileDatabase()
{
    return g_table.GetProfileDatabase != nullptr;
}

void ScanLib::ConvertColor(const ScanLibColor* color, int model, ScanLibColor* result)
{
    return Call(g_table.ConvertColor, __LINE__, color, model, result);
}

// With no result and no buffer lengths, the caller has to provide enough room and should empty
// both buffers first, since an empty slot leaves them untouched.
void ScanLib::GetProfileName(ScanLibProfileList* list, int group, int entry, char* namePart1, char* namePart2)
{
    return Call(g_table.GetProfileName, __LINE__, list, group, entry, namePart1, namePart2);
}

// group and entry are outputs. With an empty slot the result is 0 and neither is written.
int ScanLib::FindProfile(ScanLibProfileList* list, const char* namePart1, const char* namePart2, int deviceClass,
                         int* group, int* entry)
{
    return Call(g_table.FindProfile, __LINE__, list, namePart1, namePart2, deviceClass, group, entry);
}

void ScanLib::CloseProfileList(ScanLibProfileList* list)
{
    return Call(g_table.CloseProfileList, __LINE__, list);
}

// The list comes back through the first argument. The caller should set its pointer to null
// beforehand, because an empty slot returns 0 without touching it.
int ScanLib::OpenProfileList(ScanLibProfileList** list, void* database, int reserved)
{
    return Call(g_table.OpenProfileList, __LINE__, list, database, reserved);
}

int ScanLib::GetProfileGroupCount(ScanLibProfileList* list)
{
    return Call(g_table.GetProfileGroupCount, __LINE__, list);
}

int ScanLib::GetProfileGroupInfo(ScanLibProfileList* list, int deviceClass, int group, ScanLibProfileGroupInfo* info)
{
    return Call(g_table.GetProfileGroupInfo, __LINE__, list, deviceClass, group, info);
}

HPALETTE ScanLib::GetHostPalette(ScanLibHostApp* app)
{
    return Call(g_table.GetHostPalette, __LINE__, app);
}

// For an empty slot the answer is FALSE, so the host counts as idle.
BOOL ScanLib::IsHostBusy(ScanLibHostApp* app)
{
    return Call(g_table.IsHostBusy, __LINE__, app);
}

void ScanLib::PrepareDisplay(ScanLibHostApp* app, int mode)
{
    return Call(g_table.PrepareDisplay, __LINE__, app, mode);
}

void ScanLib::AttachDisplayDC(ScanLibHostApp* app, HDC dc)
{
    return Call(g_table.AttachDisplayDC, __LINE__, app, dc);
}

void ScanLib::SyncDisplayDC(ScanLibHostApp* app, HDC dc)
{
    return Call(g_table.SyncDisplayDC, __LINE__, app, dc);
}

void ScanLib::LoadPaletteFile(ScanLibPaletteRecord* record, const char* path, int reserved)
{
    return Call(g_table.LoadPaletteFile, __LINE__, record, path, reserved);
}

void ScanLib::SetOutputColorMode(ScanLibHostApp* app, int mode)
{
    return Call(g_table.SetOutputColorMode, __LINE__, app, mode);
}

BOOL ScanLib::ColorManagerAvailable(int which)
{
    return Call(g_table.ColorManagerAvailable, __LINE__, which);
}

// Has a slot of its own and, unlike ConvertColor, a reserved first argument; the rest of the list
// is the same.
void ScanLib::ConvertColorValue(int reserved, const ScanLibColor* color, int model, ScanLibColor* result)
{
    return Call(g_table.ConvertColorValue, __LINE__, reserved, color, model, result);
}

void ScanLib::SetPickerColor(HWND dialog, int control, const ScanLibColor* color)
{
    return Call(g_table.SetPickerColor, __LINE__, dialog, control, color);
}

void ScanLib::DestroyColorPicker(HWND dialog, int control)
{
    return Call(g_table.DestroyColorPicker, __LINE__, dialog, control);
}

BOOL ScanLib::ColorPickerCommand(ScanLibHostApp* app, HWND dialog, WPARAM wParam, LPARAM lParam, const char* title,
                                 ScanLibColor* color, int reserved, int helpId)
{
    return Call(g_table.ColorPickerCommand, __LINE__, app, dialog, wParam, lParam, title, color, reserved, helpId);
}

void ScanLib::InitColorPicker(ScanLibHostApp* app, HWND dialog, int control, const ScanLibColor* color, int option1,
                              int option2)
{
    return Call(g_table.InitColorPicker, __LINE__, app, dialog, control, color, option1, option2);
}

void ScanLib::GetPaletteRecordEntry(ScanLibPaletteRecord* record, int model, int index, ScanLibColor* color,
                                    int reserved)
{
    return Call(g_table.GetPaletteRecordEntry, __LINE__, record, model, index, color, reserved);
}

int ScanLib::GetPaletteRecordSize(ScanLibPaletteRecord* record, int model)
{
    return Call(g_table.GetPaletteRecordSize, __LINE__, record, model);
}

// The rectangle is meaningful only after a nonzero result, as an empty slot returns FALSE and
// leaves it alone.
BOOL ScanLib::FindContentRect(_rimage* image, ScanLibRect* rect)
{
    return Call(g_table.FindContentRect, __LINE__, image, rect);
}

// The colour travels by value here, unlike in the other wrappers, which take a pointer to it. The
// caller's colour need not outlive the call.
void ScanLib::RemoveRedEye(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                           const ScanLibPointList* points, ScanLibColor color)
{
    return Call(g_table.RemoveRedEye, __LINE__, destination, source, progress, points, color);
}

// As in the other image filters here, the destination comes before the source. Both have the same
// type, so swapping them compiles and would make the source the image that is written.
void ScanLib::RemoveNoise(_rimage* destination, _rimage* source, ScanLibProgress* progress, int intensity, int level)
{
    return Call(g_table.RemoveNoise, __LINE__, destination, source, progress, intensity, level);
}

void ScanLib::DescreenFilter(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode, int strength)
{
    return Call(g_table.DescreenFilter, __LINE__, destination, source, progress, mode, strength);
}

void ScanLib::RemoveDust(_rimage* destination, _rimage* source, ScanLibProgress* progress, int radius, int level)
{
    return Call(g_table.RemoveDust, __LINE__, destination, source, progress, radius, level);
}

void ScanLib::RemoveBackground(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method, int level)
{
    return Call(g_table.RemoveBackground, __LINE__, destination, source, progress, method, level);
}

// There is no result, so the structure should be initialised first; with an empty slot it keeps
// what the caller put there.
void ScanLib::DetectSkewAngle(_rimage* image, ScanLibSkewResult* result)
{
    return Call(g_table.DetectSkewAngle, __LINE__, image, result);
}

void ScanLib::ApplyBCI(_rimage* destination, _rimage* source, ScanLibProgress* progress, int brightness, int contrast,
                       int intensity)
{
    return Call(g_table.ApplyBCI, __LINE__, destination, source, progress, brightness, contrast, intensity);
}

void ScanLib::Sharpen(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method, int amount,
                      int reserved)
{
    return Call(g_table.Sharpen, __LINE__, destination, source, progress, method, amount, reserved);
}

void ScanLib::AutoLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode)
{
    return Call(g_table.AutoLevels, __LINE__, destination, source, progress, mode);
}

// Five level pointers of one type follow each other: input black and white, output black and
// white, then gamma. The compiler cannot catch a wrong order.
void ScanLib::ApplyLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress,
                          const ScanLibLevel* inputBlack, const ScanLibLevel* inputWhite,
                          const ScanLibLevel* outputBlack, const ScanLibLevel* outputWhite, const ScanLibLevel* gamma,
                          int reserved, int option1, int option2, int option3)
{
    return Call(g_table.ApplyLevels, __LINE__, destination, source, progress, inputBlack, inputWhite, outputBlack,
                outputWhite, gamma, reserved, option1, option2, option3);
}

// The export and import wrappers share one parameter type and pass it by pointer, so what the host
// writes into it is visible to the caller and to the next call.
BOOL ScanLib::ExportFile(ScanLibFilterParams* params)
{
    return Call(g_table.ExportFile, __LINE__, params);
}

void ScanLib::EndExport(ScanLibFilterParams* params)
{
    return Call(g_table.EndExport, __LINE__, params);
}

BOOL ScanLib::BeginImport(ScanLibFilterParams* params)
{
    return Call(g_table.BeginImport, __LINE__, params);
}

// An empty slot gives FALSE and leaves the list unwritten, so the list must not be walked without
// testing the result.
BOOL ScanLib::GetFilterList(int reserved, ScanLibFilterList* list, int typeMask, int exporting)
{
    return Call(g_table.GetFilterList, __LINE__, reserved, list, typeMask, exporting);
}

// CloseHostLibrary calls this only when INIT_FILTERS is set, that is, after LoadFilters has
// succeeded. It runs before UtilLibTerm.
void ScanLib::ReleaseFilters()
{
    return Call(g_table.ReleaseFilters, __LINE__);
}

int ScanLib::RegisterFilters(ScanLibFilterRegistration* registration)
{
    return Call(g_table.RegisterFilters, __LINE__, registration);
}

BOOL ScanLib::ImportFile(ScanLibFilterParams* params)
{
    return Call(g_table.ImportFile, __LINE__, params);
}

void ScanLib::EndImport(ScanLibFilterParams* params)
{
    return Call(g_table.EndImport, __LINE__, params);
}

// The structure belongs to the caller and is filled by the host. After FALSE from an empty slot it
// still holds its old contents.
BOOL ScanLib::GetFilterInfo(int filterId, ScanLibFilterInfo* info)
{
    return Call(g_table.GetFilterInfo, __LINE__, filterId, info);
}

// The wizard's copy of the host's function table and the wrappers through which the wizard calls it.
// A wrapper whose slot is empty reports an assertion and answers 0 without calling; only the optional
// slot 102 can be empty once the table has been accepted.
#pragma once

#include "qvxscan/scanlib_table.h"

// Checks that every required slot is set and copies all 187; 0 (and nothing copied) when the table is
// null or a required slot is empty. Only SCANWizardInitialize calls it.
int InitScanLibTable(const ScanLibTable* table);

namespace ScanLib
{
BOOL IsProfileDisabled(int deviceClass);
BOOL GetCurrentProfile(int deviceClass, char* namePart1, char* namePart2);
int SelectProfile(int deviceClass, const char* tableName, int group, int entry, char* nameOut, int apply);
BOOL DisplayCorrectRow(int reserved, const BYTE* source, BYTE* destination, int pixelCount, int apply);
BOOL HasColorProfiles();
void HostMessageNotify();
void SetHostObjectState(ScanLibCommandObject* commands, int state);
void SetHostCommandState(ScanLibCommandObject* commands, int command, int state);
// The host's two message ids are asked for at library load, before the table exists: an empty slot
// answers 0 without a report.
UINT GetHostMessageA();
UINT GetHostMessageB();
BOOL ScannerCorrectRow(int reserved, const BYTE* source, BYTE* destination, int pixelCount, int apply);
void SetDisplayMode(ScanLibDisplay* display, int mode);
BOOL ImagesOverlap(_rimage* imageA, const ScanLibRect* rectA, _rimage* imageB, const ScanLibRect* rectB,
                   ScanLibRect* overlap);
void FreeColorRange(ScanLibColorRange* range);
void SetDeviceRect(ScanLibRect* rect, int left, int top, int right, int bottom);
void ImageToDib(ScanLibContext* context, BITMAPINFOHEADER* dib, _rimage* image);
void FreeDisplayContext(ScanLibDisplay* display);
void SetDitherMode(ScanLibContext* context, int mode);
void SetImageRect(ScanLibRect* rect, int left, int top, int right, int bottom);
_rimage* SelectSimilarColor(ScanLibContext* context, _rimage* image, ScanLibColorRange* range, int x, int y,
                            ScanLibSelection* selection);
void ThresholdImage(_rimage* destination, int dx, int dy, _rimage* source, int sx, int sy, int width, int height,
                    int threshold);
BYTE* GetImageBits(_rimage* image, int x, int row);
BOOL GetImageRows(_rimage* image, int x, int row, int width, int rowCount, BYTE* buffer);
BOOL PutImageRows(_rimage* image, int x, int row, int width, int rowCount, int bufferRowBytes, const BYTE* buffer,
                  int flags);
void SetContextMode(ScanLibContext* context, int mode);
_rimage* RotateImage(ScanLibContext* context, _rimage* image, int microDegrees, int option, const ScanLibColor* fill);
ScanLibPalette* CreateOptimizedPalette(_rimage* image, int method, int colorCount);
void SetPaletteFlag(ScanLibPalette* palette, int flag);
double GetFreeMemory();
ScanLibDisplay* CreateDisplayContext();
void DrawImage(ScanLibDisplay* display, HDC dc, _rimage* image, const ScanLibRect* destination,
               const ScanLibRect* source);
void FreeMask(ScanLibMask* mask);
ScanLibMask* CreateMask(_rimage* image, const ScanLibRect* rect, int value);
int HasMaskContent(ScanLibMaskState* state);
void AccumulateMask(ScanLibMaskState* state, _rimage* image);
int MaskedBlit(ScanLibContext* context, _rimage* destination, int x, int y, int width, int height, ScanLibMask* mask,
               const ScanLibRect* maskRect, _rimage* source, const ScanLibRect* sourceRect, const ScanLibColor* color,
               int flags);
BOOL StretchImageRect(ScanLibContext* context, _rimage* destination, int dx, int dy, int dw, int dh, int reserved1,
                      _rimage* source, int sx, int sy, int sw, int sh, int reserved2, int mode);
void FreeImage(_rimage* image);
ScanLibColorRange* CreateColorRange(int kind, const ScanLibColor* below, const ScanLibColor* above);
_rimage* CreateImage(int type, int width, int height, int xRes, int yRes, int flags, const ScanLibColor* fill,
                     int reserved);
void FreeContext(ScanLibContext* context);
void FreePalette(ScanLibPalette* palette);
BOOL ConvertImage(ScanLibContext* context, _rimage* destination, int dx, int dy, _rimage* source, int sx, int sy,
                  int width, int height);
ScanLibContext* CreateContext();
_rimage* CreatePalettedImage(ScanLibPalette* palette, int width, int height, int bitsPerPixel, int colorCount, int xRes,
                             int yRes, int flags, const ScanLibColor* fill, int reserved);
ScanLibPalette* CreatePalette(int kind, int count);
ScanLibPalette* DuplicatePalette(ScanLibPalette* palette);
_rimage* DuplicateImage(_rimage* image);
BOOL GetPaletteEntry(ScanLibPalette* palette, BYTE* red, BYTE* green, BYTE* blue, int index);
void SetPaletteEntry(ScanLibPalette* palette, int index, int red, int green, int blue);
WORD GetPaletteSize(ScanLibPalette* palette);
void* GetProfileDatabase(int reserved);
// The profile database slot is optional: a host without it has no scanner colour profiles.
BOOL HasProfileDatabase();
void ConvertColor(const ScanLibColor* color, int model, ScanLibColor* result);
void GetProfileName(ScanLibProfileList* list, int group, int entry, char* namePart1, char* namePart2);
int FindProfile(ScanLibProfileList* list, const char* namePart1, const char* namePart2, int deviceClass, int* group,
                int* entry);
void CloseProfileList(ScanLibProfileList* list);
int OpenProfileList(ScanLibProfileList** list, void* database, int reserved);
int GetProfileGroupCount(ScanLibProfileList* list);
int GetProfileGroupInfo(ScanLibProfileList* list, int deviceClass, int group, ScanLibProfileGroupInfo* info);
HPALETTE GetHostPalette(ScanLibHostApp* app);
BOOL IsHostBusy(ScanLibHostApp* app);
void PrepareDisplay(ScanLibHostApp* app, int mode);
void AttachDisplayDC(ScanLibHostApp* app, HDC dc);
void SyncDisplayDC(ScanLibHostApp* app, HDC dc);
void LoadPaletteFile(ScanLibPaletteRecord* record, const char* path, int reserved);
void SetOutputColorMode(ScanLibHostApp* app, int mode);
BOOL ColorManagerAvailable(int which);
void ConvertColorValue(int reserved, const ScanLibColor* color, int model, ScanLibColor* result);
void SetPickerColor(HWND dialog, int control, const ScanLibColor* color);
void DestroyColorPicker(HWND dialog, int control);
BOOL ColorPickerCommand(ScanLibHostApp* app, HWND dialog, WPARAM wParam, LPARAM lParam, const char* title,
                        ScanLibColor* color, int reserved, int helpId);
void InitColorPicker(ScanLibHostApp* app, HWND dialog, int control, const ScanLibColor* color, int option1,
                     int option2);
void GetPaletteRecordEntry(ScanLibPaletteRecord* record, int model, int index, ScanLibColor* color, int reserved);
int GetPaletteRecordSize(ScanLibPaletteRecord* record, int model);
BOOL FindContentRect(_rimage* image, ScanLibRect* rect);
void RemoveRedEye(_rimage* destination, _rimage* source, ScanLibProgress* progress, const ScanLibPointList* points,
                  ScanLibColor color);
void RemoveNoise(_rimage* destination, _rimage* source, ScanLibProgress* progress, int intensity, int level);
void DescreenFilter(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode, int strength);
void RemoveDust(_rimage* destination, _rimage* source, ScanLibProgress* progress, int radius, int level);
void RemoveBackground(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method, int level);
void DetectSkewAngle(_rimage* image, ScanLibSkewResult* result);
void ApplyBCI(_rimage* destination, _rimage* source, ScanLibProgress* progress, int brightness, int contrast,
              int intensity);
void Sharpen(_rimage* destination, _rimage* source, ScanLibProgress* progress, int method, int amount, int reserved);
void AutoLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode);
void ApplyLevels(_rimage* destination, _rimage* source, ScanLibProgress* progress, const ScanLibLevel* inputBlack,
                 const ScanLibLevel* inputWhite, const ScanLibLevel* outputBlack, const ScanLibLevel* outputWhite,
                 const ScanLibLevel* gamma, int reserved, int option1, int option2, int option3);
BOOL ExportFile(ScanLibFilterParams* params);
void EndExport(ScanLibFilterParams* params);
BOOL BeginImport(ScanLibFilterParams* params);
BOOL GetFilterList(int reserved, ScanLibFilterList* list, int typeMask, int exporting);
void ReleaseFilters();
int RegisterFilters(ScanLibFilterRegistration* registration);
BOOL ImportFile(ScanLibFilterParams* params);
void EndImport(ScanLibFilterParams* params);
BOOL GetFilterInfo(int filterId, ScanLibFilterInfo* info);
} // namespace ScanLib

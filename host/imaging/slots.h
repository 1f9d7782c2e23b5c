// The library's function for each used slot of the host's table, declared from the table's own types so
// that a definition with the wrong arguments cannot be put into the table.
#pragma once

#include <type_traits>

#include "qvxscan/scanlib_table.h"

// Declares one function for each used slot, giving it the very type that the table uses for that
// slot. The macro joins the name into ScanLib...Proc, strips the pointer from that type and
// declares a function of what remains. The .cpp files define these functions in the same
// namespace, and FillHostImagingTable stores their addresses. The macro is undefined at the end,
// so it does not leak into files that include this header.
#define HOSTIMAGING_SLOT(name) std::remove_pointer_t<ScanLib##name##Proc> name

namespace hostimaging::slots
{

// This line expands to std::remove_pointer_t<ScanLibIsProfileDisabledProc> IsProfileDisabled.
// Parameter names do not appear here; the argument list has to be read from the Proc type or from
// the definition.
HOSTIMAGING_SLOT(IsProfileDisabled);
HOSTIMAGING_SLOT(GetCurrentProfile);
HOSTIMAGING_SLOT(SelectProfile);
HOSTIMAGING_SLOT(DisplayCorrectRow);
HOSTIMAGING_SLOT(HasColorProfiles);
HOSTIMAGING_SLOT(HostMessageNotify);
HOSTIMAGING_SLOT(SetHostObjectState);
HOSTIMAGING_SLOT(SetHostCommandState);
HOSTIMAGING_SLOT(GetHostMessageA);
HOSTIMAGING_SLOT(GetHostMessageB);
HOSTIMAGING_SLOT(ScannerCorrectRow);
HOSTIMAGING_SLOT(SetDisplayMode);
HOSTIMAGING_SLOT(ImagesOverlap);
HOSTIMAGING_SLOT(FreeColorRange);
HOSTIMAGING_SLOT(SetDeviceRect);
HOSTIMAGING_SLOT(ImageToDib);
HOSTIMAGING_SLOT(FreeDisplayContext);
HOSTIMAGING_SLOT(SetDitherMode);
HOSTIMAGING_SLOT(SetImageRect);
HOSTIMAGING_SLOT(SelectSimilarColor);
HOSTIMAGING_SLOT(ThresholdImage);
HOSTIMAGING_SLOT(GetImageBits);
HOSTIMAGING_SLOT(GetImageRows);
HOSTIMAGING_SLOT(PutImageRows);
HOSTIMAGING_SLOT(SetContextMode);
// A definition with another return type is rejected by the compiler. One with other parameters
// becomes a separate overload, so the function declared here stays without a body and the link
// fails once the table refers to it.
HOSTIMAGING_SLOT(RotateImage);
HOSTIMAGING_SLOT(CreateOptimizedPalette);
HOSTIMAGING_SLOT(SetPaletteFlag);
HOSTIMAGING_SLOT(GetFreeMemory);
HOSTIMAGING_SLOT(CreateDisplayContext);
HOSTIMAGING_SLOT(DrawImage);
HOSTIMAGING_SLOT(FreeMask);
HOSTIMAGING_SLOT(CreateMask);
HOSTIMAGING_SLOT(HasMaskContent);
HOSTIMAGING_SLOT(AccumulateMask);
HOSTIMAGING_SLOT(MaskedBlit);
HOSTIMAGING_SLOT(StretchImageRect);
HOSTIMAGING_SLOT(FreeImage);
HOSTIMAGING_SLOT(CreateColorRange);
HOSTIMAGING_SLOT(CreateImage);
HOSTIMAGING_SLOT(FreeContext);
HOSTIMAGING_SLOT(FreePalette);
HOSTIMAGING_SLOT(ConvertImage);
HOSTIMAGING_SLOT(CreateContext);
HOSTIMAGING_SLOT(CreatePalettedImage);
HOSTIMAGING_SLOT(CreatePalette);
HOSTIMAGING_SLOT(DuplicatePalette);
HOSTIMAGING_SLOT(DuplicateImage);
HOSTIMAGING_SLOT(GetPaletteEntry);
HOSTIMAGING_SLOT(SetPaletteEntry);
HOSTIMAGING_SLOT(GetPaletteSize);
HOSTIMAGING_SLOT(GetProfileDatabase);
HOSTIMAGING_SLOT(ConvertColor);
HOSTIMAGING_SLOT(GetProfileName);
HOSTIMAGING_SLOT(FindProfile);
HOSTIMAGING_SLOT(CloseProfileList);
HOSTIMAGING_SLOT(OpenProfileList);
HOSTIMAGING_SLOT(GetProfileGroupCount);
HOSTIMAGING_SLOT(GetProfileGroupInfo);
HOSTIMAGING_SLOT(GetHostPalette);
HOSTIMAGING_SLOT(IsHostBusy);
HOSTIMAGING_SLOT(PrepareDisplay);
HOSTIMAGING_SLOT(AttachDisplayDC);
HOSTIMAGING_SLOT(SyncDisplayDC);
HOSTIMAGING_SLOT(LoadPaletteFile);
HOSTIMAGING_SLOT(SetOutputColorMode);
HOSTIMAGING_SLOT(ColorManagerAvailable);
HOSTIMAGING_SLOT(ConvertColorValue);
HOSTIMAGING_SLOT(SetPickerColor);
HOSTIMAGING_SLOT(DestroyColorPicker);
HOSTIMAGING_SLOT(ColorPickerCommand);
HOSTIMAGING_SLOT(InitColorPicker);
HOSTIMAGING_SLOT(GetPaletteRecordEntry);
HOSTIMAGING_SLOT(GetPaletteRecordSize);
HOSTIMAGING_SLOT(FindContentRect);
HOSTIMAGING_SLOT(RemoveRedEye);
HOSTIMAGING_SLOT(RemoveNoise);
HOSTIMAGING_SLOT(DescreenFilter);
HOSTIMAGING_SLOT(RemoveDust);
HOSTIMAGING_SLOT(RemoveBackground);
HOSTIMAGING_SLOT(DetectSkewAngle);
// ApplyBCI, Sharpen, AutoLevels and ApplyLevels return nothing, so a caller cannot tell from the
// call itself that the images were refused or that the work was stopped.
HOSTIMAGING_SLOT(ApplyBCI);
HOSTIMAGING_SLOT(Sharpen);
HOSTIMAGING_SLOT(AutoLevels);
HOSTIMAGING_SLOT(ApplyLevels);
HOSTIMAGING_SLOT(ExportFile);
HOSTIMAGING_SLOT(EndExport);
HOSTIMAGING_SLOT(BeginImport);
HOSTIMAGING_SLOT(GetFilterList);
HOSTIMAGING_SLOT(ReleaseFilters);
HOSTIMAGING_SLOT(RegisterFilters);
HOSTIMAGING_SLOT(ImportFile);
HOSTIMAGING_SLOT(EndImport);
HOSTIMAGING_SLOT(GetFilterInfo);

// The function of every slot the wizard does not call.
void __cdecl Unused();

} // namespace hostimaging::slots

#undef HOSTIMAGING_SLOT

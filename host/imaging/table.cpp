// Fills the host's function table: every used slot with the library's function, every other slot with a
// function that does nothing, so that the wizard accepts the table and a stray call does no harm.
#include "imaging_internal.h"
#include "slots.h"

namespace hostimaging::slots
{

// Fills a ScanLibTable in two passes: first every slot gets Unused, then each slot that has a real
// function is overwritten by name. After that no slot depends on what the table held before.
// Unused can stand in for functions with any arguments because under __cdecl the caller removes
// them from the stack. It sets no return value, so a slot whose answer is used needs a function of
// its own.
void __cdecl Unused() {}

} // namespace hostimaging::slots

// A null table is ignored. The table receives only addresses of functions, so there is nothing to
// release afterwards and it can be filled again at any time. Filling a table that WrapScanLibTable
// has wrapped takes the wrappers off again.
void FillHostImagingTable(ScanLibTable* table)
{
    using namespace hostimaging;
    if (!table)
        return;
    // This pass has to come first, since it also covers the slots named below and would wipe them
    // if it ran later. A slot left out of the list below therefore keeps Unused and not a null
    // pointer, and neither the compiler nor a null test will point out the omission.
    for (int slot = 0; slot < SCANLIB_SLOT_COUNT; ++slot)
        SetScanLibSlot(*table, slot, slots::Unused);
    // The members are typed function pointers and no cast is used, so a function whose type does
    // not fit its slot fails to compile. Two slots of the same type could still be swapped
    // unnoticed, so the names on both sides must agree.
    table->IsProfileDisabled = slots::IsProfileDisabled;
    table->GetCurrentProfile = slots::GetCurrentProfile;
    table->SelectProfile = slots::SelectProfile;
    table->DisplayCorrectRow = slots::DisplayCorrectRow;
    table->HasColorProfiles = slots::HasColorProfiles;
    table->HostMessageNotify = slots::HostMessageNotify;
    table->SetHostObjectState = slots::SetHostObjectState;
    table->SetHostCommandState = slots::SetHostCommandState;
    table->GetHostMessageA = slots::GetHostMessageA;
    table->GetHostMessageB = slots::GetHostMessageB;
    table->ScannerCorrectRow = slots::ScannerCorrectRow;
    table->SetDisplayMode = slots::SetDisplayMode;
    table->ImagesOverlap = slots::ImagesOverlap;
    table->FreeColorRange = slots::FreeColorRange;
    table->SetDeviceRect = slots::SetDeviceRect;
    table->ImageToDib = slots::ImageToDib;
    table->FreeDisplayContext = slots::FreeDisplayContext;
    table->SetDitherMode = slots::SetDitherMode;
    table->SetImageRect = slots::SetImageRect;
    table->SelectSimilarColor = slots::SelectSimilarColor;
    table->ThresholdImage = slots::ThresholdImage;
    table->GetImageBits = slots::GetImageBits;
    table->GetImageRows = slots::GetImageRows;
    table->PutImageRows = slots::PutImageRows;
    table->SetContextMode = slots::SetContextMode;
    table->RotateImage = slots::RotateImage;
    table->CreateOptimizedPalette = slots::CreateOptimizedPalette;
    table->SetPaletteFlag = slots::SetPaletteFlag;
    table->GetFreeMemory = slots::GetFreeMemory;
    table->CreateDisplayContext = slots::CreateDisplayContext;
    table->DrawImage = slots::DrawImage;
    table->FreeMask = slots::FreeMask;
    table->CreateMask = slots::CreateMask;
    table->HasMaskContent = slots::HasMaskContent;
    table->AccumulateMask = slots::AccumulateMask;
    table->MaskedBlit = slots::MaskedBlit;
    // From here on a call through table->StretchImageRect runs the function in resample.cpp, with
    // its checks of context, images and rectangles.
    table->StretchImageRect = slots::StretchImageRect;
    table->FreeImage = slots::FreeImage;
    table->CreateColorRange = slots::CreateColorRange;
    table->CreateImage = slots::CreateImage;
    table->FreeContext = slots::FreeContext;
    table->FreePalette = slots::FreePalette;
    table->ConvertImage = slots::ConvertImage;
    table->CreateContext = slots::CreateContext;
    table->CreatePalettedImage = slots::CreatePalettedImage;
    table->CreatePalette = slots::CreatePalette;
    table->DuplicatePalette = slots::DuplicatePalette;
    table->DuplicateImage = slots::DuplicateImage;
    table->GetPaletteEntry = slots::GetPaletteEntry;
    table->SetPaletteEntry = slots::SetPaletteEntry;
    table->GetPaletteSize = slots::GetPaletteSize;
    table->GetProfileDatabase = slots::GetProfileDatabase;
    table->ConvertColor = slots::ConvertColor;
    table->GetProfileName = slots::GetProfileName;
    table->FindProfile = slots::FindProfile;
    table->CloseProfileList = slots::CloseProfileList;
    table->OpenProfileList = slots::OpenProfileList;
    table->GetProfileGroupCount = slots::GetProfileGroupCount;
    table->GetProfileGroupInfo = slots::GetProfileGroupInfo;
    table->GetHostPalette = slots::GetHostPalette;
    table->IsHostBusy = slots::IsHostBusy;
    table->PrepareDisplay = slots::PrepareDisplay;
    table->AttachDisplayDC = slots::AttachDisplayDC;
    table->SyncDisplayDC = slots::SyncDisplayDC;
    table->LoadPaletteFile = slots::LoadPaletteFile;
    table->SetOutputColorMode = slots::SetOutputColorMode;
    table->ColorManagerAvailable = slots::ColorManagerAvailable;
    table->ConvertColorValue = slots::ConvertColorValue;
    table->SetPickerColor = slots::SetPickerColor;
    table->DestroyColorPicker = slots::DestroyColorPicker;
    table->ColorPickerCommand = slots::ColorPickerCommand;
    table->InitColorPicker = slots::InitColorPicker;
    table->GetPaletteRecordEntry = slots::GetPaletteRecordEntry;
    table->GetPaletteRecordSize = slots::GetPaletteRecordSize;
    table->FindContentRect = slots::FindContentRect;
    table->RemoveRedEye = slots::RemoveRedEye;
    table->RemoveNoise = slots::RemoveNoise;
    table->DescreenFilter = slots::DescreenFilter;
    table->RemoveDust = slots::RemoveDust;
    table->RemoveBackground = slots::RemoveBackground;
    table->DetectSkewAngle = slots::DetectSkewAngle;
    table->ApplyBCI = slots::ApplyBCI;
    table->Sharpen = slots::Sharpen;
    table->AutoLevels = slots::AutoLevels;
    table->ApplyLevels = slots::ApplyLevels;
    table->ExportFile = slots::ExportFile;
    table->EndExport = slots::EndExport;
    table->BeginImport = slots::BeginImport;
    table->GetFilterList = slots::GetFilterList;
    table->ReleaseFilters = slots::ReleaseFilters;
    table->RegisterFilters = slots::RegisterFilters;
    table->ImportFile = slots::ImportFile;
    table->EndImport = slots::EndImport;
    // The order of these assignments has no meaning. A further slot needs a HOSTIMAGING_SLOT line
    // in slots.h, an assignment here and, if tests are to record or fail it, a Wrap line in
    // WrapScanLibTable, which lists the same names.
    table->GetFilterInfo = slots::GetFilterInfo;
}

// Wrapping a filled table for tests: every used slot first records its call, and one chosen slot can be
// made to fail (answer 0, FALSE or null without doing anything).
#include <type_traits>
#include <utility>

#include "table_wrap.h"

namespace
{

// Puts a small function in front of each used slot of a table, which notes the call and then
// either runs the function held before or gives an empty answer. WrapScanLibTable saves the table
// in the single WrapState and lets Wrap replace its members with Thunk functions. Each Thunk asks
// RecordAndDecide what to do and forwards through the saved copy. Plain function pointers carry no
// data of their own, so all wrapped tables share this state, and wrapping another table replaces
// the saved functions. There is no lock, so wrapped calls and the test functions must not run at
// the same time.
struct WrapState
{
    // The table as it was before wrapping; the thunks call through this copy.
    ScanLibTable real{};
    // One entry for each call, in order and with repeats, including calls that were made to fail.
    std::vector<ScanLibSlot> calls;
    // The chosen slot as a number, kept as int so that -1 can mean none.
    int failing = -1;
    // How many calls of the chosen slot still go through before it starts to fail.
    int failAfter = 0;
    // Calls of the chosen slot counted since FailScanLibSlot; calls made earlier do not count.
    int failingCalls = 0;
};

// The state is created on first use, so it is ready even if a table is wrapped during static
// initialisation.
WrapState& State()
{
    static WrapState state;
    return state;
}

// Returns true if the real function is to run. The call is recorded before the decision, so a test
// also sees the calls that failed.
bool RecordAndDecide(ScanLibSlot slot)
{
    WrapState& state = State();
    state.calls.push_back(slot);
    if (static_cast<int>(slot) != state.failing)
        return true;
    // The count is compared before it goes up. With failAfter 2, the first two calls compare 0 and
    // 1 and pass; the third compares 2 and fails, as does every later one.
    return state.failingCalls++ < state.failAfter;
}

template <ScanLibSlot Slot, auto Member, class Proc>
struct Thunk;

// Takes the slot's pointer type apart, so that Call has the same result and arguments and fits
// into the same member. Slot and Member are template arguments, which gives each slot a Call of
// its own that knows its identity without any data. A member that is not such a function pointer
// matches only the undefined template above and does not compile.
template <ScanLibSlot Slot, auto Member, class Result, class... Args>
struct Thunk<Slot, Member, Result (*)(Args...)>
{
    static Result Call(Args... args)
    {
        if (!RecordAndDecide(Slot))
        {
            // A void function has no value to give back. For the others Result{} is zero: null for
            // a pointer, FALSE for a BOOL.
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        // The call must go through the saved copy, because the table itself now holds this very
        // function and would call it without end.
        return (State().real.*Member)(args...);
    }
};

template <ScanLibSlot Slot, auto Member>
void Wrap(ScanLibTable* table)
{
    using Proc = std::remove_reference_t<decltype(table->*Member)>;
    // A null member stays null, so code that tests a slot before calling it behaves as it did
    // without the wrapper.
    if (table->*Member)
        table->*Member = Thunk<Slot, Member, Proc>::Call;
}

} // namespace

// The table must not be null, and it must be filled afresh before it is wrapped again: otherwise
// the saved copy would hold the thunks themselves and they would call one another forever.
// Recorded calls and a chosen failure carry over from an earlier wrapping.
void WrapScanLibTable(ScanLibTable* table)
{
    // The copy has to be taken before the first Wrap, while the table still holds the real
    // functions.
    State().real = *table;
    // The slot and the member must name the same function. The compiler does not compare them, and
    // a mismatch would still run the right function but record it under the wrong slot.
    Wrap<ScanLibSlot::IsProfileDisabled, &ScanLibTable::IsProfileDisabled>(table);
    Wrap<ScanLibSlot::GetCurrentProfile, &ScanLibTable::GetCurrentProfile>(table);
    Wrap<ScanLibSlot::SelectProfile, &ScanLibTable::SelectProfile>(table);
    Wrap<ScanLibSlot::DisplayCorrectRow, &ScanLibTable::DisplayCorrectRow>(table);
    Wrap<ScanLibSlot::HasColorProfiles, &ScanLibTable::HasColorProfiles>(table);
    Wrap<ScanLibSlot::HostMessageNotify, &ScanLibTable::HostMessageNotify>(table);
    Wrap<ScanLibSlot::SetHostObjectState, &ScanLibTable::SetHostObjectState>(table);
    Wrap<ScanLibSlot::SetHostCommandState, &ScanLibTable::SetHostCommandState>(table);
    Wrap<ScanLibSlot::GetHostMessageA, &ScanLibTable::GetHostMessageA>(table);
    Wrap<ScanLibSlot::GetHostMessageB, &ScanLibTable::GetHostMessageB>(table);
    Wrap<ScanLibSlot::ScannerCorrectRow, &ScanLibTable::ScannerCorrectRow>(table);
    Wrap<ScanLibSlot::SetDisplayMode, &ScanLibTable::SetDisplayMode>(table);
    Wrap<ScanLibSlot::ImagesOverlap, &ScanLibTable::ImagesOverlap>(table);
    Wrap<ScanLibSlot::FreeColorRange, &ScanLibTable::FreeColorRange>(table);
    Wrap<ScanLibSlot::SetDeviceRect, &ScanLibTable::SetDeviceRect>(table);
    Wrap<ScanLibSlot::ImageToDib, &ScanLibTable::ImageToDib>(table);
    Wrap<ScanLibSlot::FreeDisplayContext, &ScanLibTable::FreeDisplayContext>(table);
    Wrap<ScanLibSlot::SetDitherMode, &ScanLibTable::SetDitherMode>(table);
    Wrap<ScanLibSlot::SetImageRect, &ScanLibTable::SetImageRect>(table);
    Wrap<ScanLibSlot::SelectSimilarColor, &ScanLibTable::SelectSimilarColor>(table);
    Wrap<ScanLibSlot::ThresholdImage, &ScanLibTable::ThresholdImage>(table);
    Wrap<ScanLibSlot::GetImageBits, &ScanLibTable::GetImageBits>(table);
    Wrap<ScanLibSlot::GetImageRows, &ScanLibTable::GetImageRows>(table);
    Wrap<ScanLibSlot::PutImageRows, &ScanLibTable::PutImageRows>(table);
    Wrap<ScanLibSlot::SetContextMode, &ScanLibTable::SetContextMode>(table);
    // Made to fail, this slot answers null, just as RotateImage does when no image can be made.
    Wrap<ScanLibSlot::RotateImage, &ScanLibTable::RotateImage>(table);
    Wrap<ScanLibSlot::CreateOptimizedPalette, &ScanLibTable::CreateOptimizedPalette>(table);
    Wrap<ScanLibSlot::SetPaletteFlag, &ScanLibTable::SetPaletteFlag>(table);
    Wrap<ScanLibSlot::GetFreeMemory, &ScanLibTable::GetFreeMemory>(table);
    Wrap<ScanLibSlot::CreateDisplayContext, &ScanLibTable::CreateDisplayContext>(table);
    Wrap<ScanLibSlot::DrawImage, &ScanLibTable::DrawImage>(table);
    Wrap<ScanLibSlot::FreeMask, &ScanLibTable::FreeMask>(table);
    Wrap<ScanLibSlot::CreateMask, &ScanLibTable::CreateMask>(table);
    Wrap<ScanLibSlot::HasMaskContent, &ScanLibTable::HasMaskContent>(table);
    Wrap<ScanLibSlot::AccumulateMask, &ScanLibTable::AccumulateMask>(table);
    Wrap<ScanLibSlot::MaskedBlit, &ScanLibTable::MaskedBlit>(table);
    Wrap<ScanLibSlot::StretchImageRect, &ScanLibTable::StretchImageRect>(table);
    Wrap<ScanLibSlot::FreeImage, &ScanLibTable::FreeImage>(table);
    Wrap<ScanLibSlot::CreateColorRange, &ScanLibTable::CreateColorRange>(table);
    Wrap<ScanLibSlot::CreateImage, &ScanLibTable::CreateImage>(table);
    Wrap<ScanLibSlot::FreeContext, &ScanLibTable::FreeContext>(table);
    Wrap<ScanLibSlot::FreePalette, &ScanLibTable::FreePalette>(table);
    Wrap<ScanLibSlot::ConvertImage, &ScanLibTable::ConvertImage>(table);
    Wrap<ScanLibSlot::CreateContext, &ScanLibTable::CreateContext>(table);
    Wrap<ScanLibSlot::CreatePalettedImage, &ScanLibTable::CreatePalettedImage>(table);
    Wrap<ScanLibSlot::CreatePalette, &ScanLibTable::CreatePalette>(table);
    Wrap<ScanLibSlot::DuplicatePalette, &ScanLibTable::DuplicatePalette>(table);
    Wrap<ScanLibSlot::DuplicateImage, &ScanLibTable::DuplicateImage>(table);
    Wrap<ScanLibSlot::GetPaletteEntry, &ScanLibTable::GetPaletteEntry>(table);
    Wrap<ScanLibSlot::SetPaletteEntry, &ScanLibTable::SetPaletteEntry>(table);
    Wrap<ScanLibSlot::GetPaletteSize, &ScanLibTable::GetPaletteSize>(table);
    Wrap<ScanLibSlot::GetProfileDatabase, &ScanLibTable::GetProfileDatabase>(table);
    Wrap<ScanLibSlot::ConvertColor, &ScanLibTable::ConvertColor>(table);
    Wrap<ScanLibSlot::GetProfileName, &ScanLibTable::GetProfileName>(table);
    Wrap<ScanLibSlot::FindProfile, &ScanLibTable::FindProfile>(table);
    Wrap<ScanLibSlot::CloseProfileList, &ScanLibTable::CloseProfileList>(table);
    Wrap<ScanLibSlot::OpenProfileList, &ScanLibTable::OpenProfileList>(table);
    Wrap<ScanLibSlot::GetProfileGroupCount, &ScanLibTable::GetProfileGroupCount>(table);
    Wrap<ScanLibSlot::GetProfileGroupInfo, &ScanLibTable::GetProfileGroupInfo>(table);
    Wrap<ScanLibSlot::GetHostPalette, &ScanLibTable::GetHostPalette>(table);
    Wrap<ScanLibSlot::IsHostBusy, &ScanLibTable::IsHostBusy>(table);
    Wrap<ScanLibSlot::PrepareDisplay, &ScanLibTable::PrepareDisplay>(table);
    Wrap<ScanLibSlot::AttachDisplayDC, &ScanLibTable::AttachDisplayDC>(table);
    Wrap<ScanLibSlot::SyncDisplayDC, &ScanLibTable::SyncDisplayDC>(table);
    Wrap<ScanLibSlot::LoadPaletteFile, &ScanLibTable::LoadPaletteFile>(table);
    Wrap<ScanLibSlot::SetOutputColorMode, &ScanLibTable::SetOutputColorMode>(table);
    Wrap<ScanLibSlot::ColorManagerAvailable, &ScanLibTable::ColorManagerAvailable>(table);
    Wrap<ScanLibSlot::ConvertColorValue, &ScanLibTable::ConvertColorValue>(table);
    Wrap<ScanLibSlot::SetPickerColor, &ScanLibTable::SetPickerColor>(table);
    Wrap<ScanLibSlot::DestroyColorPicker, &ScanLibTable::DestroyColorPicker>(table);
    Wrap<ScanLibSlot::ColorPickerCommand, &ScanLibTable::ColorPickerCommand>(table);
    Wrap<ScanLibSlot::InitColorPicker, &ScanLibTable::InitColorPicker>(table);
    Wrap<ScanLibSlot::GetPaletteRecordEntry, &ScanLibTable::GetPaletteRecordEntry>(table);
    Wrap<ScanLibSlot::GetPaletteRecordSize, &ScanLibTable::GetPaletteRecordSize>(table);
    Wrap<ScanLibSlot::FindContentRect, &ScanLibTable::FindContentRect>(table);
    Wrap<ScanLibSlot::RemoveRedEye, &ScanLibTable::RemoveRedEye>(table);
    Wrap<ScanLibSlot::RemoveNoise, &ScanLibTable::RemoveNoise>(table);
    Wrap<ScanLibSlot::DescreenFilter, &ScanLibTable::DescreenFilter>(table);
    Wrap<ScanLibSlot::RemoveDust, &ScanLibTable::RemoveDust>(table);
    Wrap<ScanLibSlot::RemoveBackground, &ScanLibTable::RemoveBackground>(table);
    Wrap<ScanLibSlot::DetectSkewAngle, &ScanLibTable::DetectSkewAngle>(table);
    // A void slot such as this one fails by returning at once, which leaves the destination image
    // untouched.
    Wrap<ScanLibSlot::ApplyBCI, &ScanLibTable::ApplyBCI>(table);
    Wrap<ScanLibSlot::Sharpen, &ScanLibTable::Sharpen>(table);
    Wrap<ScanLibSlot::AutoLevels, &ScanLibTable::AutoLevels>(table);
    Wrap<ScanLibSlot::ApplyLevels, &ScanLibTable::ApplyLevels>(table);
    Wrap<ScanLibSlot::ExportFile, &ScanLibTable::ExportFile>(table);
    Wrap<ScanLibSlot::EndExport, &ScanLibTable::EndExport>(table);
    Wrap<ScanLibSlot::BeginImport, &ScanLibTable::BeginImport>(table);
    Wrap<ScanLibSlot::GetFilterList, &ScanLibTable::GetFilterList>(table);
    Wrap<ScanLibSlot::ReleaseFilters, &ScanLibTable::ReleaseFilters>(table);
    Wrap<ScanLibSlot::RegisterFilters, &ScanLibTable::RegisterFilters>(table);
    Wrap<ScanLibSlot::ImportFile, &ScanLibTable::ImportFile>(table);
    Wrap<ScanLibSlot::EndImport, &ScanLibTable::EndImport>(table);
    Wrap<ScanLibSlot::GetFilterInfo, &ScanLibTable::GetFilterInfo>(table);
}

// This is the live list and not a snapshot: further wrapped calls extend it and may invalidate
// iterators into it, so copy it if it has to stay fixed.
const std::vector<ScanLibSlot>& RecordedScanLibCalls()
{
    return State().calls;
}

int CountScanLibCalls(ScanLibSlot slot)
{
    int count = 0;
    for (ScanLibSlot call : State().calls)
        count += call == slot;
    return count;
}

// Forgets only the recorded calls. A chosen failure stays in force and its count goes on.
void ClearRecordedScanLibCalls()
{
    State().calls.clear();
}

// Only one slot can fail at a time; a new choice replaces the last one and restarts the count.
// With succeedFirst 0 the very next call fails.
void FailScanLibSlot(ScanLibSlot slot, int succeedFirst)
{
    State().failing = static_cast<int>(slot);
    State().failAfter = succeedFirst;
    State().failingCalls = 0;
}

// The recorded calls are kept, and the leftover count does no harm because the next
// FailScanLibSlot sets it again.
void StopFailingScanLibSlot()
{
    State().failing = -1;
}

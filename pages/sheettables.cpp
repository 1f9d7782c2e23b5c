// Lookups in the sheet's constant tables. Indices come from settings files, commands and callers that
// pass "no page", so every one is checked before it reads a row.
#include "pages/sheettables.h"

#include "qvxscan/imagetypes.h"

#include <iterator>

// Translates between output colours, host image types, image classes, pages and effect slots, and
// replaces out-of-range settings with defaults. A caller typically turns a page into a slot with
// FindEffectSlotOfPage and a type code into a class with this function, then asks the two
// applicability lookups about that pair. The functions keep no state and read only constant
// tables, so they can be called in any order.
int GetImageTypeClassOf(int typeCode)
{
    switch (typeCode)
    {
    case IMAGE_BW1:
        return IMGCLASS_BW;
    case IMAGE_GREY8:
        return IMGCLASS_GREY;
    case IMAGE_PALETTE256:
    case IMAGE_PALETTE16:
    case IMAGE_PALETTED:
        return IMGCLASS_PALETTE;
    case IMAGE_COLOR24:
        return IMGCLASS_COLOR24;
    case IMAGE_RGB32:
        return IMGCLASS_RGB32;
    case IMAGE_RGB48:
        return IMGCLASS_RGB48;
    // IMAGE_RGB24 has no case of its own and arrives here with the unknown codes.
    default:
        return IMGCLASS_RGB;
    }
}

int GetImageTypeCodeOf(int outputColor)
{
    static constexpr int codes[] = {IMAGE_BW1,     IMAGE_GREY8, IMAGE_PALETTED, IMAGE_RGB24,
                                    IMAGE_COLOR24, IMAGE_RGB32, IMAGE_RGB48};
    // The bound is this array's seven entries, not OUTPUT_COLOR_COUNT, so 6 is accepted here and
    // gives IMAGE_RGB48.
    if (outputColor < 0 || outputColor >= static_cast<int>(std::size(codes)))
        return IMAGE_NONE;
    return codes[outputColor];
}

// Searches because slots don't follow page order: page 13 is slot 0, while page 9 is slot 2.
int FindEffectSlotOfPage(int pageIndex)
{
    for (int slot = 0; slot < FX_COUNT; ++slot)
        if (EffectTable[slot].pageIndex == pageIndex)
            return slot;
    return EFFECT_SLOT_NONE;
}

int GetEffectIdOfPageIndex(int pageIndex)
{
    const int slot = FindEffectSlotOfPage(pageIndex);
    // EFFECT_SLOT_NONE is 6, one past the last row, so it must be caught before the table is read.
    // Slot and effect id differ too: PAGE_BKGND has slot 2 but id 0.
    return slot == EFFECT_SLOT_NONE ? FX_NONE : EffectTable[slot].effectId;
}

int GetEffectPageIndexOfSlot(int slot)
{
    if (slot < 0 || slot >= FX_COUNT)
        return -1;
    return EffectTable[slot].pageIndex;
}

int GetEffectPassOfSlot(int slot)
{
    // A page that is not an effect page is applied with the second pass; there is no seventh row to read.
    if (slot == EFFECT_SLOT_NONE)
        return 1;
    // Must follow the test above, or slot 6 would give 0 instead of 1. Slots such as -1 and 7 end
    // here.
    if (slot < 0 || slot >= FX_COUNT)
        return 0;
    return EffectTable[slot].pass;
}

BOOL IsEffectApplicableTo(int slot, int imageClass)
{
    if (slot < 0 || slot >= FX_COUNT || imageClass < 0 || imageClass >= IMGCLASS_COUNT)
        return FALSE;
    return EffectTable[slot].applicable[imageClass] != 0;
}

// Separate from IsEffectApplicableTo: for slot 0, class 4 is applicable but not taken as is, while
// class 6 is the reverse.
BOOL IsEffectInputClassOf(int slot, int imageClass)
{
    if (slot < 0 || slot >= FX_COUNT || imageClass < 0 || imageClass >= IMGCLASS_COUNT)
        return FALSE;
    return EffectTable[slot].takenAsIs[imageClass] != 0;
}

const PageInfo* GetPageInfo(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= PAGE_COUNT)
        return nullptr;
    // Points into the constant table, whose rows stand in page order; the caller must not free it.
    return &PageInfoTable[pageIndex];
}

const ScanProcessInfo* GetScanProcessRecord(int scanProcess)
{
    if (scanProcess < 0 || scanProcess >= SCAN_PROCESS_COUNT)
        return nullptr;
    return &ScanProcessTable[scanProcess];
}

int ValidImageType(int imageType)
{
    return imageType >= 0 && imageType < IMAGE_TYPE_COUNT ? imageType : DEFAULT_IMAGE_TYPE;
}

int ValidScanProcess(int scanProcess)
{
    return scanProcess >= 0 && scanProcess < SCAN_PROCESS_COUNT ? scanProcess : DEFAULT_SCAN_PROCESS;
}

// Here 6 is out of range and becomes 3, although GetImageTypeCodeOf accepts it.
int ValidOutputColor(int outputColor)
{
    return outputColor >= 0 && outputColor < OUTPUT_COLOR_COUNT ? outputColor : DEFAULT_OUTPUT_COLOR;
}

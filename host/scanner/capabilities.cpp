// DAT_CAPABILITY: what each capability supports, its current and default values, and the containers that
// carry them in the kind that the settings ask for.
#include "source.h"

#include <algorithm>
#include <cmath>

namespace vscan
{
namespace
{

// One row of kCapabilities. The item type decides how BuildContainer encodes the values, and a
// read-only row makes MSG_SET and MSG_RESET fail with TWCC_BADPROTOCOL while reading stays
// possible.
struct CapabilityInfo
{
    TW_UINT16 cap;
    TW_UINT16 itemType;
    TW_UINT16 getKind; // the container of MSG_GET unless the settings choose another
    bool readOnly;
};

// A row makes a capability known, but its behaviour lies in the switches of SupportOf and
// SetCapabilityValue. Both handle ICAP_BITDEPTHREDUCTION as their default case, so a new row
// without a case of its own would be answered as if it were that one.
constexpr CapabilityInfo kCapabilities[] = {
    {CAP_XFERCOUNT, TWTY_INT16, TWON_ONEVALUE, false},
    {CAP_FEEDERENABLED, TWTY_BOOL, TWON_ENUMERATION, false},
    {CAP_FEEDERLOADED, TWTY_BOOL, TWON_ONEVALUE, true},
    {CAP_INDICATORS, TWTY_BOOL, TWON_ENUMERATION, false},
    {ICAP_PIXELTYPE, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_UNITS, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_XFERMECH, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_PHYSICALWIDTH, TWTY_FIX32, TWON_ONEVALUE, true},
    {ICAP_PHYSICALHEIGHT, TWTY_FIX32, TWON_ONEVALUE, true},
    {ICAP_XNATIVERESOLUTION, TWTY_FIX32, TWON_ONEVALUE, true},
    {ICAP_YNATIVERESOLUTION, TWTY_FIX32, TWON_ONEVALUE, true},
    {ICAP_XRESOLUTION, TWTY_FIX32, TWON_RANGE, false},
    {ICAP_YRESOLUTION, TWTY_FIX32, TWON_RANGE, false},
    {ICAP_PIXELFLAVOR, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_PLANARCHUNKY, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_BITDEPTH, TWTY_UINT16, TWON_ENUMERATION, false},
    {ICAP_BITDEPTHREDUCTION, TWTY_UINT16, TWON_ENUMERATION, false},
};

// Returns a pointer into the static table, or null for a capability that this source does not
// offer; the callers turn null into TWCC_BADCAP.
const CapabilityInfo* FindCapability(const Source& source, TW_UINT16 cap)
{
    // Without a feeder in the settings its two capabilities do not exist for the application:
    // reading them fails as well as setting them.
    if (!source.settings.feeder && (cap == CAP_FEEDERENABLED || cap == CAP_FEEDERLOADED))
        return nullptr;
    for (const CapabilityInfo& info : kCapabilities)
        if (info.cap == cap)
            return &info;
    return nullptr;
}

// What a capability supports, in the units the application sees.
struct Support
{
    // Filled for a range too, so that a range can still be shown as an enumeration or an array.
    std::vector<double> values;
    double current = 0;
    double byDefault = 0;
    // When set, BuildContainer takes the three fields below as they are; otherwise it derives them
    // from the listed values.
    bool isRange = false;
    double min = 0;
    double max = 0;
    double step = 0;
};

// The order matters and the list must not be empty: ResetCapabilities, SupportOf and
// SetCapabilityValue take the first entry as the default depth. Grey therefore starts at 8 bits,
// with 4 as the alternative.
std::vector<int> BitDepthsOf(TW_UINT16 pixelType)
{
    switch (pixelType)
    {
    case TWPT_BW:
        return {1};
    case TWPT_GRAY:
        return {8, 4};
    case TWPT_PALETTE:
        return {8};
    default:
        return {24};
    }
}

// Inches per unit, for lengths; resolutions are per unit too, except in pixels where they stay per inch.
double LengthInUnits(double inches, TW_UINT16 units, double dpi)
{
    switch (units)
    {
    case TWUN_CENTIMETERS:
        return inches * 2.54;
    // A length in pixels depends on the resolution: 8.5 inches at 200 dpi give 1700, so the
    // reported physical size changes when the resolution does.
    case TWUN_PIXELS:
        return inches * dpi;
    default:
        return inches;
    }
}

// Fewer dots fall in a centimetre than in an inch, so this divides where LengthInUnits multiplies:
// 300 dpi are about 118.11 per centimetre.
double ResolutionInUnits(double dpi, TW_UINT16 units)
{
    return units == TWUN_CENTIMETERS ? dpi / 2.54 : dpi;
}

// The inverse of ResolutionInUnits, for values that come from the application.
double ResolutionFromUnits(double value, TW_UINT16 units)
{
    return units == TWUN_CENTIMETERS ? value * 2.54 : value;
}

Support ListSupport(std::vector<double> values, double current, double byDefault)
{
    Support support;
    support.values = std::move(values);
    support.current = current;
    support.byDefault = byDefault;
    return support;
}

// The settings and source.caps hold resolutions per inch, and the conversion happens on the way
// out. A change of ICAP_UNITS thus changes the reported numbers but not the stored resolution.
Support ResolutionSupport(const Source& source, double current)
{
    const Settings& s = source.settings;
    const TW_UINT16 units = source.caps.units;
    Support support;
    support.isRange = true;
    support.min = ResolutionInUnits(s.minResolution, units);
    support.max = ResolutionInUnits(s.maxResolution, units);
    support.step = ResolutionInUnits(s.resolutionStep, units);
    // Counts in whole dpi and converts each value on its own, so that no rounding error adds up
    // along the list. A minimum of 100, a maximum of 300 and a step of 100 give 100, 200 and 300.
    // The step must be positive for the loop to end.
    for (int dpi = s.minResolution; dpi <= s.maxResolution; dpi += s.resolutionStep)
        support.values.push_back(ResolutionInUnits(dpi, units));
    support.current = ResolutionInUnits(current, units);
    support.byDefault = ResolutionInUnits(s.resolution, units);
    return support;
}

// Computed afresh from the current values and the settings, so that the answers follow each other:
// bit depths follow the pixel type, and physical sizes follow units, resolution and paper source.
// The capability must have passed FindCapability, because an unknown one would land in the default
// case.
Support SupportOf(const Source& source, TW_UINT16 cap)
{
    const CapabilityValues& c = source.caps;
    const Settings& s = source.settings;
    switch (cap)
    {
    case CAP_XFERCOUNT:
        // The list shows two samples, where -1 is TWAIN's value for no limit. SetCapabilityValue
        // accepts other counts without looking at this list.
        return ListSupport({-1, 1}, c.xferCount, -1);
    case CAP_FEEDERENABLED:
        return ListSupport({0, 1}, c.feederEnabled, 0);
    case CAP_FEEDERLOADED:
        return ListSupport({double(source.feederLeft > 0)}, source.feederLeft > 0, source.feederLeft > 0);
    case CAP_INDICATORS:
        return ListSupport({0, 1}, c.indicators, 1);
    case ICAP_PIXELTYPE:
        return ListSupport({TWPT_BW, TWPT_GRAY, TWPT_RGB, TWPT_PALETTE}, c.pixelType, s.pixelType);
    case ICAP_UNITS:
        return ListSupport({TWUN_INCHES, TWUN_CENTIMETERS, TWUN_PIXELS}, c.units, TWUN_INCHES);
    case ICAP_XFERMECH:
        return ListSupport({TWSX_NATIVE, TWSX_FILE, TWSX_MEMORY}, c.xferMech, TWSX_NATIVE);
    case ICAP_PHYSICALWIDTH:
    case ICAP_PHYSICALHEIGHT: {
        const bool x = cap == ICAP_PHYSICALWIDTH;
        const double length = LengthInUnits(x ? PhysicalWidth(source) : PhysicalHeight(source), c.units,
                                            x ? c.xResolution : c.yResolution);
        // A measured value has no alternatives, so it serves as list, current value and default at
        // once, and can be shown in whichever container is asked for.
        return ListSupport({length}, length, length);
    }
    case ICAP_XNATIVERESOLUTION:
    case ICAP_YNATIVERESOLUTION: {
        const double optical = ResolutionInUnits(s.opticalResolution, c.units);
        return ListSupport({optical}, optical, optical);
    }
    case ICAP_XRESOLUTION:
        return ResolutionSupport(source, c.xResolution);
    case ICAP_YRESOLUTION:
        return ResolutionSupport(source, c.yResolution);
    case ICAP_PIXELFLAVOR:
        return ListSupport({TWPF_CHOCOLATE, TWPF_VANILLA}, c.pixelFlavor, s.vanilla ? TWPF_VANILLA : TWPF_CHOCOLATE);
    case ICAP_PLANARCHUNKY:
        // Planar is listed for RGB alone, so SetCapabilityValue refuses it while another pixel
        // type is set.
        return ListSupport(c.pixelType == TWPT_RGB ? std::vector<double>{kChunky, kPlanar}
                                                   : std::vector<double>{kChunky},
                           c.planarChunky, s.planar ? kPlanar : kChunky);
    case ICAP_BITDEPTH: {
        const std::vector<int> depths = BitDepthsOf(c.pixelType);
        return ListSupport(std::vector<double>(depths.begin(), depths.end()), c.bitDepth, depths.front());
    }
    default:
        return ListSupport({TWBR_THRESHOLD}, c.bitDepthReduction, TWBR_THRESHOLD);
    }
}

// The bytes an item takes in the packed lists of enumerations and arrays. One values and ranges
// use a full 32-bit field instead. The default covers TWTY_FIX32 and the 32-bit integers.
int ItemSize(TW_UINT16 itemType)
{
    switch (itemType)
    {
    case TWTY_INT8:
    case TWTY_UINT8:
        return 1;
    case TWTY_INT16:
    case TWTY_UINT16:
    case TWTY_BOOL:
        return 2;
    default:
        return 4;
    }
}

// Packs a value into a 32-bit field, with smaller types in the low bytes and zeros above them: -1
// as TWTY_INT16 becomes 0x0000FFFF, not 0xFFFFFFFF. Integer types are rounded to the nearest whole
// number first.
TW_UINT32 EncodeItem(TW_UINT16 itemType, double value)
{
    if (itemType == TWTY_FIX32)
    {
        const TW_FIX32 fix = TwFix32FromDouble(value);
        // The whole part takes the low half and the fraction the high half, which is how TW_FIX32
        // lies in memory: 200.5 becomes 0x800000C8. The mask keeps the sign bits of a negative
        // whole part out of the fraction.
        return (fix.Whole & 0xFFFFu) | static_cast<TW_UINT32>(fix.Frac) << 16;
    }
    const auto whole = static_cast<int64_t>(std::llround(value));
    switch (ItemSize(itemType))
    {
    case 1:
        return static_cast<TW_UINT32>(whole) & 0xFF;
    case 2:
        return static_cast<TW_UINT32>(whole) & 0xFFFF;
    default:
        return static_cast<TW_UINT32>(whole);
    }
}

// The counterpart of EncodeItem. It puts the value together from single bytes, lowest first, so
// the item need not be aligned.
double DecodeItem(TW_UINT16 itemType, const uint8_t* at)
{
    switch (itemType)
    {
    case TWTY_INT8:
        return static_cast<int8_t>(at[0]);
    case TWTY_UINT8:
        return at[0];
    case TWTY_INT16:
        // The cast restores the sign: the bytes FF FF give -1 here, but 65535 as TWTY_UINT16.
        return static_cast<int16_t>(at[0] | at[1] << 8);
    case TWTY_UINT16:
    case TWTY_BOOL:
        return at[0] | at[1] << 8;
    case TWTY_INT32:
        return static_cast<int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<TW_UINT32>(at[3]) << 24);
    case TWTY_FIX32:
        return TwFix32ToDouble(
            TW_FIX32{static_cast<TW_INT16>(at[0] | at[1] << 8), static_cast<TW_UINT16>(at[2] | at[3] << 8)});
    default:
        return at[0] | at[1] << 8 | at[2] << 16 | static_cast<TW_UINT32>(at[3]) << 24;
    }
}

// Stores just the item's own bytes, low byte first, so that writing one item of a packed list does
// not spill into the next.
void WriteItem(uint8_t* at, TW_UINT16 itemType, double value)
{
    const TW_UINT32 bits = EncodeItem(itemType, value);
    for (int i = 0; i < ItemSize(itemType); ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Looks for the nearest value, not an equal one, because the current value may be missing from the
// list. A transfer count of 5 against {-1, 1} gives index 1, since 4 is a smaller distance than 6.
// A tie keeps the earlier entry, and an empty list gives 0.
TW_UINT32 IndexOf(const std::vector<double>& values, double value)
{
    TW_UINT32 best = 0;
    for (TW_UINT32 i = 0; i < values.size(); ++i)
        if (std::fabs(values[i] - value) < std::fabs(values[best] - value))
            best = i;
    return best;
}

// A global block with one container; the application frees it.
HGLOBAL BuildContainer(TW_UINT16 kind, TW_UINT16 itemType, const Support& support, bool useDefault, Nonsense nonsense)
{
    // Matters for a one value, which has room for a single number; enumerations and ranges carry
    // both the current and the default value.
    const double one = useDefault ? support.byDefault : support.current;
    const size_t count = support.values.size();
    const size_t itemBytes = ItemSize(itemType);
    // ItemList is declared with a placeholder entry, so the list containers are measured from its
    // offset and not with sizeof: four 16-bit items add 8 bytes to that offset.
    size_t size = sizeof(TW_ONEVALUE);
    if (kind == TWON_ENUMERATION)
        size = offsetof(TW_ENUMERATION, ItemList) + count * itemBytes;
    else if (kind == TWON_ARRAY)
        size = offsetof(TW_ARRAY, ItemList) + count * itemBytes;
    else if (kind == TWON_RANGE)
        size = sizeof(TW_RANGE);
    // GHND gives a movable, zero-filled block. It must be locked to get a pointer, and it is the
    // handle, not the pointer, that goes to the application.
    HGLOBAL block = GlobalAlloc(GHND, size);
    auto* bytes = static_cast<uint8_t*>(block ? GlobalLock(block) : nullptr);
    if (!bytes)
        return block;
    switch (kind)
    {
    case TWON_ENUMERATION: {
        auto* e = reinterpret_cast<TW_ENUMERATION*>(bytes);
        e->ItemType = itemType;
        e->NumItems = static_cast<TW_UINT32>(count);
        e->CurrentIndex = IndexOf(support.values, support.current);
        e->DefaultIndex = IndexOf(support.values, support.byDefault);
        for (size_t i = 0; i < count; ++i)
            WriteItem(bytes + offsetof(TW_ENUMERATION, ItemList) + i * itemBytes, itemType, support.values[i]);
        break;
    }
    case TWON_ARRAY: {
        auto* a = reinterpret_cast<TW_ARRAY*>(bytes);
        a->ItemType = itemType;
        a->NumItems = static_cast<TW_UINT32>(count);
        for (size_t i = 0; i < count; ++i)
            WriteItem(bytes + offsetof(TW_ARRAY, ItemList) + i * itemBytes, itemType, support.values[i]);
        break;
    }
    case TWON_RANGE: {
        // A list that is not a range is shown as one from its first to its last value.
        const double min = support.isRange ? support.min : support.values.front();
        // A list may run downwards. The grey depths {8, 4} give 8 and 4 here and a step of -4,
        // which std::min, std::max and std::fabs turn into a range from 4 to 8 with step 4. A
        // single value gets step 1.
        const double max = support.isRange ? support.max : support.values.back();
        const double step = support.isRange ? support.step : count > 1 ? support.values[1] - support.values[0] : 1;
        auto* r = reinterpret_cast<TW_RANGE*>(bytes);
        r->ItemType = itemType;
        r->MinValue = EncodeItem(itemType, std::min(min, max));
        r->MaxValue = EncodeItem(itemType, std::max(min, max));
        r->StepSize = nonsense == Nonsense::StepSizeZero ? 0 : EncodeItem(itemType, std::fabs(step));
        r->DefaultValue = EncodeItem(itemType, support.byDefault);
        r->CurrentValue = EncodeItem(itemType, support.current);
        break;
    }
    default: {
        auto* o = reinterpret_cast<TW_ONEVALUE*>(bytes);
        o->ItemType = itemType;
        o->Item = EncodeItem(itemType, one);
        break;
    }
    }
    GlobalUnlock(block);
    return block;
}

// The value an application's container asks for: a one value's item, an enumeration's current item, a
// range's current value; false for an unreadable container.
bool RequestedValue(const TW_CAPABILITY& capability, double& value)
{
    if (!capability.hContainer)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(capability.hContainer));
    if (!bytes)
        return false;
    bool ok = true;
    // ItemType is the first field of the three containers read below, so it can be fetched before
    // the kind is looked at.
    const TW_UINT16 itemType = *reinterpret_cast<const TW_UINT16*>(bytes);
    switch (capability.ConType)
    {
    case TWON_ONEVALUE:
        value = DecodeItem(itemType, bytes + offsetof(TW_ONEVALUE, Item));
        break;
    case TWON_ENUMERATION: {
        const auto* e = reinterpret_cast<const TW_ENUMERATION*>(bytes);
        // Also turns down an enumeration with no items, as no index is below zero items.
        ok = e->CurrentIndex < e->NumItems;
        if (ok)
            value = DecodeItem(itemType, bytes + offsetof(TW_ENUMERATION, ItemList) +
                                             static_cast<size_t>(e->CurrentIndex) * ItemSize(itemType));
        break;
    }
    case TWON_RANGE:
        value = DecodeItem(itemType, bytes + offsetof(TW_RANGE, CurrentValue));
        break;
    default:
        ok = false;
        break;
    }
    GlobalUnlock(capability.hContainer);
    return ok;
}

// The tolerance forgives small conversion errors, yet is far too small to confuse neighbouring
// whole numbers.
bool Listed(const std::vector<double>& values, double value)
{
    return std::any_of(values.begin(), values.end(), [value](double v) { return std::fabs(v - value) < 1e-3; });
}

// Converts to dpi, moves to the nearest step and stores the result in target, which stays
// untouched when the value is out of range. With a minimum of 100 and a step of 100, a request for
// 240 gives floor(1.4 + 0.5) = 1 step, so 200 is stored and TWRC_CHECKSTATUS tells the application
// that its value was adjusted.
TW_UINT16 SetResolution(Source& source, double value, double& target)
{
    const Settings& s = source.settings;
    const double dpi = ResolutionFromUnits(value, source.caps.units);
    // The margin absorbs the rounding of TWTY_FIX32 and of the centimetre conversion: 118.11 per
    // centimetre comes back as 299.9994 dpi and must still pass for a maximum of 300.
    if (dpi < s.minResolution - 0.01 || dpi > s.maxResolution + 0.01)
        return Fail(source, TWCC_BADVALUE);
    const double steps = std::floor((dpi - s.minResolution) / s.resolutionStep + 0.5);
    target = s.minResolution + steps * s.resolutionStep;
    return std::fabs(target - dpi) > 0.01 ? TWRC_CHECKSTATUS : TWRC_SUCCESS;
}

// The answer to MSG_RESET: the value now in force, as a one value whatever container kinds the
// settings choose. If the allocation fails, the reset itself has already taken effect.
TW_UINT16 ReplyOneValue(Source& source, const CapabilityInfo& info, TW_CAPABILITY& capability)
{
    capability.ConType = TWON_ONEVALUE;
    capability.hContainer =
        BuildContainer(TWON_ONEVALUE, info.itemType, SupportOf(source, info.cap), false, Nonsense::None);
    return capability.hContainer ? TWRC_SUCCESS : Fail(source, TWCC_LOWMEMORY);
}

} // namespace

// In inches and for the paper source in use; SupportOf converts it to the application's units.
double PhysicalWidth(const Source& source)
{
    return source.caps.feederEnabled ? kFeederWidth : kBedWidth;
}

double PhysicalHeight(const Source& source)
{
    return source.caps.feederEnabled ? kFeederHeight : kBedHeight;
}

// OpenSource calls this, so values negotiated in an earlier session do not survive a new open.
// Fields not assigned here keep the initial values of CapabilityValues.
void ResetCapabilities(Source& source)
{
    const Settings& s = source.settings;
    source.caps = CapabilityValues{};
    // A setting beyond the offered pixel types falls back to RGB. The bit depth is derived on the
    // next line and so needs the corrected type.
    source.caps.pixelType = s.pixelType <= TWPT_PALETTE ? s.pixelType : TWPT_RGB;
    source.caps.bitDepth = BitDepthsOf(source.caps.pixelType).front();
    // A setting of 1200 with a maximum of 600 becomes 600. The clamp needs a minimum that is not
    // above the maximum.
    source.caps.xResolution = source.caps.yResolution = std::clamp(s.resolution, s.minResolution, s.maxResolution);
    source.caps.pixelFlavor = s.vanilla ? TWPF_VANILLA : TWPF_CHOCOLATE;
    source.caps.planarChunky = s.planar ? kPlanar : kChunky;
}

// The common path of MSG_SET, MSG_RESET and the dialog's Scan. It checks that the capability
// exists, then that it can be written, then the value, and a refusal leaves the stored values as
// they were. The value is in the units the application sees.
TW_UINT16 SetCapabilityValue(Source& source, TW_UINT16 cap, double value)
{
    const CapabilityInfo* info = FindCapability(source, cap);
    if (!info)
        return Fail(source, TWCC_BADCAP);
    if (info->readOnly)
        return Fail(source, TWCC_BADPROTOCOL);
    CapabilityValues& c = source.caps;
    const Support support = SupportOf(source, cap);
    if (cap == ICAP_XRESOLUTION)
        return SetResolution(source, value, c.xResolution);
    if (cap == ICAP_YRESOLUTION)
        return SetResolution(source, value, c.yResolution);
    if (cap == CAP_XFERCOUNT)
    {
        if (value != -1 && (value < 1 || value > 32767))
            return Fail(source, TWCC_BADVALUE);
        c.xferCount = static_cast<int>(value);
        return TWRC_SUCCESS;
    }
    if (!Listed(support.values, value))
        return Fail(source, TWCC_BADVALUE);
    // The value matched a listed one within the tolerance, so rounding yields exactly that entry.
    const auto item = static_cast<TW_UINT16>(std::lround(value));
    switch (cap)
    {
    case CAP_FEEDERENABLED:
        // The other paper source has its own size: the frame becomes all of it.
        if (c.feederEnabled != (item != 0))
        {
            c.feederEnabled = item != 0;
            source.frame = FullFrame(source);
        }
        break;
    case CAP_INDICATORS:
        c.indicators = item != 0;
        break;
    case ICAP_PIXELTYPE:
        c.pixelType = item;
        // The old depth may not exist for the new type: going from 4-bit grey to RGB must give 24.
        // An application therefore has to set the pixel type before the bit depth.
        c.bitDepth = BitDepthsOf(item).front();
        break;
    case ICAP_UNITS:
        // Nothing else needs converting, because the resolutions are stored per inch.
        c.units = item;
        break;
    case ICAP_XFERMECH:
        c.xferMech = item;
        break;
    case ICAP_PIXELFLAVOR:
        c.pixelFlavor = item;
        break;
    case ICAP_PLANARCHUNKY:
        c.planarChunky = item;
        break;
    case ICAP_BITDEPTH:
        c.bitDepth = item;
        break;
    default:
        c.bitDepthReduction = item;
        break;
    }
    return TWRC_SUCCESS;
}

// Answers a DAT_CAPABILITY call that Dispatch has already checked against the state. The reading
// messages and MSG_RESET put a new block into hContainer, while MSG_SET reads the block that the
// application supplies.
TW_UINT16 Capability(Source& source, TW_UINT16 msg, TW_CAPABILITY& capability)
{
    const CapabilityInfo* info = FindCapability(source, capability.Cap);
    if (!info)
        return Fail(source, TWCC_BADCAP);
    const Settings& s = source.settings;
    switch (msg)
    {
    case MSG_GET:
    case MSG_GETCURRENT:
    case MSG_GETDEFAULT: {
        const auto& kinds = msg == MSG_GET ? s.getKind : s.currentKind;
        const auto chosen = kinds.find(info->cap);
        // A kind chosen in the settings for this capability comes first, then the table's kind for
        // MSG_GET, and a one value for the current and default values.
        TW_UINT16 kind = chosen != kinds.end() ? chosen->second : msg == MSG_GET ? info->getKind : TWON_ONEVALUE;
        // Only a range has a step size, so this fault overrides the chosen kind.
        if (source.nonsense == Nonsense::StepSizeZero)
            kind = TWON_RANGE;
        // Only the reported type changes. The block is still built as the chosen kind, so it no
        // longer agrees with ConType.
        capability.ConType = source.nonsense == Nonsense::BadContainer ? 99 : kind;
        capability.hContainer =
            BuildContainer(kind, info->itemType, SupportOf(source, info->cap), msg == MSG_GETDEFAULT, source.nonsense);
        return capability.hContainer ? TWRC_SUCCESS : Fail(source, TWCC_LOWMEMORY);
    }
    case MSG_SET: {
        double value = 0;
        if (!RequestedValue(capability, value))
            return Fail(source, TWCC_BADVALUE);
        return SetCapabilityValue(source, info->cap, value);
    }
    case MSG_RESET: {
        if (info->readOnly)
            return Fail(source, TWCC_BADPROTOCOL);
        // The default is expressed in the application's units, just as SetCapabilityValue expects
        // it, so a resolution in centimetres converts back correctly. An adjusted value, reported
        // as TWRC_CHECKSTATUS, still counts as a successful reset.
        const TW_UINT16 rc = SetCapabilityValue(source, info->cap, SupportOf(source, info->cap).byDefault);
        if (rc == TWRC_FAILURE)
            return rc;
        return ReplyOneValue(source, *info, capability);
    }
    default:
        return Fail(source, TWCC_BADPROTOCOL);
    }
}

} // namespace vscan

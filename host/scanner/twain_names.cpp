// The name tables of the settings file.
#include "twain_names.h"

#include <twain/twain.h>

#include <cstdlib>
#include <cstring>

namespace vscan
{
namespace
{

// Builds one table row from a constant: #x takes the spelling before the preprocessor replaces it,
// while the second x becomes the number. VSCAN_NAME(DG_IMAGE) gives {"DG_IMAGE", DG_IMAGE}, so a
// name and its value cannot drift apart.
#define VSCAN_NAME(x)                                                                                                  \
    {                                                                                                                  \
#x, x                                                                                                          \
    }

constexpr TwainName kGroups[] = {VSCAN_NAME(DG_CONTROL), VSCAN_NAME(DG_IMAGE)};

constexpr TwainName kData[] = {
    VSCAN_NAME(DAT_NULL),          VSCAN_NAME(DAT_CAPABILITY),      VSCAN_NAME(DAT_EVENT),
    VSCAN_NAME(DAT_IDENTITY),      VSCAN_NAME(DAT_PARENT),          VSCAN_NAME(DAT_PENDINGXFERS),
    VSCAN_NAME(DAT_SETUPMEMXFER),  VSCAN_NAME(DAT_SETUPFILEXFER),   VSCAN_NAME(DAT_STATUS),
    VSCAN_NAME(DAT_USERINTERFACE), VSCAN_NAME(DAT_IMAGEINFO),       VSCAN_NAME(DAT_IMAGELAYOUT),
    VSCAN_NAME(DAT_IMAGEMEMXFER),  VSCAN_NAME(DAT_IMAGENATIVEXFER), VSCAN_NAME(DAT_IMAGEFILEXFER),
    VSCAN_NAME(DAT_PALETTE8)};

constexpr TwainName kMessages[] = {
    VSCAN_NAME(MSG_NULL),      VSCAN_NAME(MSG_GET),          VSCAN_NAME(MSG_GETCURRENT), VSCAN_NAME(MSG_GETDEFAULT),
    VSCAN_NAME(MSG_GETFIRST),  VSCAN_NAME(MSG_GETNEXT),      VSCAN_NAME(MSG_SET),        VSCAN_NAME(MSG_RESET),
    VSCAN_NAME(MSG_XFERREADY), VSCAN_NAME(MSG_CLOSEDSREQ),   VSCAN_NAME(MSG_CLOSEDSOK),  VSCAN_NAME(MSG_OPENDSM),
    VSCAN_NAME(MSG_CLOSEDSM),  VSCAN_NAME(MSG_OPENDS),       VSCAN_NAME(MSG_CLOSEDS),    VSCAN_NAME(MSG_DISABLEDS),
    VSCAN_NAME(MSG_ENABLEDS),  VSCAN_NAME(MSG_PROCESSEVENT), VSCAN_NAME(MSG_ENDXFER)};

constexpr TwainName kCapabilities[] = {
    VSCAN_NAME(CAP_XFERCOUNT),          VSCAN_NAME(CAP_FEEDERENABLED),      VSCAN_NAME(CAP_FEEDERLOADED),
    VSCAN_NAME(CAP_INDICATORS),         VSCAN_NAME(ICAP_PIXELTYPE),         VSCAN_NAME(ICAP_UNITS),
    VSCAN_NAME(ICAP_XFERMECH),          VSCAN_NAME(ICAP_PHYSICALWIDTH),     VSCAN_NAME(ICAP_PHYSICALHEIGHT),
    VSCAN_NAME(ICAP_XNATIVERESOLUTION), VSCAN_NAME(ICAP_YNATIVERESOLUTION), VSCAN_NAME(ICAP_XRESOLUTION),
    VSCAN_NAME(ICAP_YRESOLUTION),       VSCAN_NAME(ICAP_PIXELFLAVOR),       VSCAN_NAME(ICAP_PLANARCHUNKY),
    VSCAN_NAME(ICAP_BITDEPTH),          VSCAN_NAME(ICAP_BITDEPTHREDUCTION)};

constexpr TwainName kConditions[] = {
    VSCAN_NAME(TWCC_SUCCESS),     VSCAN_NAME(TWCC_BUMMER),         VSCAN_NAME(TWCC_LOWMEMORY),
    VSCAN_NAME(TWCC_NODS),        VSCAN_NAME(TWCC_OPERATIONERROR), VSCAN_NAME(TWCC_BADCAP),
    VSCAN_NAME(TWCC_BADPROTOCOL), VSCAN_NAME(TWCC_BADVALUE),       VSCAN_NAME(TWCC_SEQERROR)};

// The short words share their values with the TWON_ names and must stay behind them: TwainNameOf
// returns the first match, so TWON_ARRAY prints as "TWON_ARRAY", while ParseTwainNumber accepts
// "array" too.
constexpr TwainName kContainers[] = {VSCAN_NAME(TWON_ARRAY), VSCAN_NAME(TWON_ENUMERATION), VSCAN_NAME(TWON_ONEVALUE),
                                     VSCAN_NAME(TWON_RANGE), {"array", TWON_ARRAY},        {"enum", TWON_ENUMERATION},
                                     {"one", TWON_ONEVALUE}, {"range", TWON_RANGE}};

#undef VSCAN_NAME

} // namespace

// A const at namespace scope is normally private to its source file; the extern declarations in
// the header give these spans external linkage. They only view the static arrays, so they copy
// nothing and stay valid for the whole run.
const std::span<const TwainName> kGroupNames{kGroups};
const std::span<const TwainName> kDataNames{kData};
const std::span<const TwainName> kMessageNames{kMessages};
const std::span<const TwainName> kCapabilityNames{kCapabilities};
const std::span<const TwainName> kConditionNames{kConditions};
const std::span<const TwainName> kContainerNames{kContainers};

bool ParseTwainNumber(const std::string& text, std::span<const TwainName> names, unsigned& value)
{
    // Names are tried first, so a number is parsed only when no row matches. On failure value
    // keeps what the caller had in it.
    for (const TwainName& entry : names)
    {
        if (_stricmp(entry.name, text.c_str()) == 0)
        {
            value = entry.value;
            return true;
        }
    }
    // strtoul would stop at once on an empty text, leave end on the terminator and so pass the
    // check below as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // Base 0 lets the prefix choose the base: "0x1118" gives 4376, the value of ICAP_XRESOLUTION.
    const unsigned long number = std::strtoul(text.c_str(), &end, 0);
    // The whole text must be used up: "12abc" stops at the "a" and is refused, and so is an
    // unknown name, where nothing is consumed.
    if (*end != '\0')
        return false;
    value = static_cast<unsigned>(number);
    return true;
}

const char* TwainNameOf(unsigned value, std::span<const TwainName> names)
{
    // The first row with the value wins. The result points to a string literal, so the caller
    // neither frees nor copies it.
    for (const TwainName& entry : names)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

} // namespace vscan

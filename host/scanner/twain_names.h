// Names of the TWAIN numbers that the virtual scanner's settings file may use, such as
// "DG_IMAGE/DAT_IMAGEMEMXFER/MSG_GET", "ICAP_XRESOLUTION" or "TWCC_BADVALUE".
#pragma once

#include <span>
#include <string>

namespace vscan
{

struct TwainName
{
    const char* name;
    unsigned value;
};

extern const std::span<const TwainName> kGroupNames;
extern const std::span<const TwainName> kDataNames;
extern const std::span<const TwainName> kMessageNames;
extern const std::span<const TwainName> kCapabilityNames;
extern const std::span<const TwainName> kConditionNames;
extern const std::span<const TwainName> kContainerNames;

// A name of the table (any case) or a number (decimal, or hexadecimal after "0x"); false for anything else.
bool ParseTwainNumber(const std::string& text, std::span<const TwainName> names, unsigned& value);

// The name of a value, or null.
const char* TwainNameOf(unsigned value, std::span<const TwainName> names);

} // namespace vscan

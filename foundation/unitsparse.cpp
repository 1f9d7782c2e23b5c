// Reading values typed in a unit: an optional sign, a number with the locale's decimal separator, an
// optional unit suffix, and for picas and ciceros a minor part in twelfths after the list separator.
// A second number after the first is added to it.
#include "foundation/units.h"

#include "foundation/rdlutils.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
constexpr int kFirstSuffixCode = UNIT_INCH;
constexpr int kLastSuffixCode = UNIT_YARD;

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

void SkipBlanks(const char*& p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
}

bool StartsWith(const char* p, const char* prefix)
{
    size_t length = std::strlen(prefix);
    return length != 0 && std::strncmp(p, prefix, length) == 0;
}

// The unit abbreviations, copied because names share one buffer.
struct Suffixes
{
    std::string abbrev[kLastSuffixCode + 1];

    Suffixes()
    {
        for (int code = kFirstSuffixCode; code <= kLastSuffixCode; ++code)
            abbrev[code] = UnitsGetName(code, UNITS_FORM_ABBREV);
    }

    bool BeginsOne(const char* text, size_t length) const
    {
        for (int code = kFirstSuffixCode; code <= kLastSuffixCode; ++code)
        {
            const std::string& name = abbrev[code];
            if (length <= name.size() && _strnicmp(name.c_str(), text, length) == 0)
                return true;
        }
        return false;
    }

    // The unit that a whole suffix names, or -1 for none (a partial abbreviation).
    int UnitOf(const std::string& suffix) const
    {
        if (suffix.empty())
            return -1;
        for (int code = kFirstSuffixCode; code <= kLastSuffixCode; ++code)
        {
            if (!abbrev[code].empty() && _stricmp(abbrev[code].c_str(), suffix.c_str()) == 0)
                return code;
        }
        if (suffix == "'")
            return UNIT_FOOT;
        if (suffix == "\"")
            return UNIT_INCH;
        return -1;
    }

    // The longest run at p that begins an abbreviation, or a single apostrophe or double quote.
    const char* Gather(const char* p) const
    {
        if (*p == '\'' || *p == '"')
            return p + 1;
        const char* end = p;
        while (*end)
        {
            const char* next = CharNextA(end);
            if (!BeginsOne(p, static_cast<size_t>(next - p)))
                break;
            end = next;
        }
        return end;
    }
};

struct Parser
{
    const char* p;
    int code;
    double resolution;
    const UnitsLocale& loc;
    const Suffixes& suffixes;
    double sign = 1;

    bool IsMajorMinor() const { return code == UNIT_PICA || code == UNIT_CICERO; }

    // A list separator introduces the minor part, for picas and ciceros only.
    bool TakeListSeparator(bool& minor)
    {
        if (!StartsWith(p, loc.list))
            return true;
        if (!IsMajorMinor())
            return false;
        p += std::strlen(loc.list);
        minor = true;
        return true;
    }

    // One number; the first pass also reads the sign and may introduce a minor part.
    bool Pass(bool first, bool minorPass, double& number, bool& minor)
    {
        number = 0;
        SkipBlanks(p);
        if (!*p)
            return true;
        if (first)
        {
            if (StartsWith(p, loc.negative) || *p == '+')
            {
                sign = *p == '+' ? 1 : -1;
                p += *p == '+' ? 1 : std::strlen(loc.negative);
                if (*p == ' ')
                    ++p;
            }
            // A lone sign reads as 0, so that a negative value can be typed.
            if (!*p)
                return true;
        }
        bool startsWithDecimal = !IsDigit(*p) && *p == loc.decimal[0];
        if (!IsDigit(*p) && !startsWithDecimal && !StartsWith(p, loc.list))
            return false;

        std::string digits;
        while (IsDigit(*p))
            digits += *p++;
        if (StartsWith(p, loc.decimal))
        {
            p += std::strlen(loc.decimal);
            digits += '.';
            if (*p && !IsDigit(*p))
                return false;
            while (IsDigit(*p))
                digits += *p++;
        }
        else if (startsWithDecimal)
        {
            return false;
        }
        double value = digits.empty() || digits == "." ? 0 : std::strtod(digits.c_str(), nullptr);

        if (first && !startsWithDecimal && StartsWith(p, loc.list))
        {
            number = sign * value;
            return TakeListSeparator(minor);
        }
        int suffixUnit = -1;
        if (!minorPass)
        {
            SkipBlanks(p);
            const char* end = suffixes.Gather(p);
            if (!UnitsIsIdentity(code))
            {
                suffixUnit = suffixes.UnitOf(std::string(p, end));
                p = end;
            }
            if (first && !TakeListSeparator(minor))
                return false;
        }
        number = sign * value;
        if (suffixUnit >= 0)
            number = UnitsConvert(code, suffixUnit, resolution, number);
        return true;
    }
};
} // namespace

BOOL UnitsParse(const char* text, int code, double* value, double resolution)
{
    if (!QVX_CHECK(text != nullptr) || !UnitsEnsureInit())
        return FALSE;
    Suffixes suffixes;
    Parser parser{text, code, resolution, UnitsGetLocale(), suffixes};
    double major = 0;
    double second = 0;
    bool minor = false;
    bool unused = false;
    if (!parser.Pass(true, false, major, minor) || !parser.Pass(false, minor, second, unused))
        return FALSE;
    SkipBlanks(parser.p);
    if (*parser.p)
        return FALSE;
    if (value)
        *value = minor ? major + second / 12 : major + second;
    return TRUE;
}

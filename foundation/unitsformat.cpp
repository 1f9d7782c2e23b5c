// Writing values in a unit with the locale's separators: plain numbers, and picas or ciceros as a
// major and a minor part (twelfths) joined by the list separator.
#include "foundation/units.h"

#include "foundation/errorbox.h"
#include "foundation/rdlutils.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{

// Turns internal values into text: UnitsFormat converts the value with UnitsFromInternal, settles
// the decimals, then picks the major and minor form, a rounded whole number or a decimal number.
// The separators come from g_locale, read on first use and replaced by each UnitsLoadLocale. The
// result sits in the one buffer g_text, so a caller must use or copy it before the next call
// overwrites it.
UnitsLocale g_locale;
bool g_localeRead = false;
char g_text[128];

void ReadLocaleText(LCID locale, LCTYPE type, char (&out)[4])
{
    // Starts empty, so a failed read gives an empty text, which UnitsLoadLocale tests for. A
    // longer text is cut to the three characters that fit in out.
    char buffer[16] = "";
    GetLocaleInfoA(locale, type, buffer, sizeof buffer);
    lstrcpynA(out, buffer, sizeof out);
}

bool IsMajorMinor(int code)
{
    return code == UNIT_PICA || code == UNIT_CICERO;
}

bool IsPixelLike(int code)
{
    return code == UNIT_PIXEL || code == UNIT_IDENTITY_17 || code == UNIT_IDENTITY_23;
}

// Writes value with the given decimals; the sign only when something other than zero is shown.
void FormatNumber(char* out, size_t size, double value, int decimals)
{
    const UnitsLocale& loc = g_locale;
    bool negative = value < 0;
    double magnitude = std::fabs(value);
    if (decimals < 1)
    {
        // The round trip through internal units leaves 1 point as 0.9999999999999999.
        double whole = std::floor(magnitude + 1e-9);
        snprintf(out, size, "%s%.0f", negative && whole != 0 ? loc.negative : "", whole);
        return;
    }
    double scale = std::pow(10.0, decimals);
    // Adding half of the last place makes the floors below round, and lets a carry reach the whole
    // part: 1.996 with 2 decimals becomes 2.001 and prints as 2.00.
    magnitude += 0.5 / scale;
    double whole = std::floor(magnitude);
    long fraction = static_cast<long>(std::floor((magnitude - whole) * scale));
    const char* sign = negative && (whole != 0 || fraction != 0) ? loc.negative : "";
    if (whole != 0 || loc.leadingZero)
        snprintf(out, size, "%s%.0f%s%0*ld", sign, whole, loc.decimal, decimals, fraction);
    else
        snprintf(out, size, "%s%s%0*ld", sign, loc.decimal, decimals, fraction);
}

void FormatMajorMinor(char* out, size_t size, double value, int decimals)
{
    if (!QVX_CHECK(out != nullptr))
        return;
    const UnitsLocale& loc = g_locale;
    double magnitude = std::fabs(value);
    double major = std::floor(magnitude);
    double step = std::pow(10.0, -decimals);
    // Rounds the twelfths to the shown decimals: 2.5 gives major 2 and minor 6.
    double minor = std::floor((magnitude - major) * 12 / step + 0.5) * step;
    // Rounding can fill up the twelfths: 2.999 without decimals gives minor 12, which must become
    // major 3 and minor 0.
    if (minor >= 12)
    {
        minor -= 12;
        major += 1;
    }
    char minorText[64];
    snprintf(minorText, sizeof minorText, "%.*f", decimals, minor);
    // The minor part carries the locale's decimal separator, so that parsing accepts the text again.
    char minorLocal[64];
    const char* point = std::strchr(minorText, '.');
    if (point)
        snprintf(minorLocal, sizeof minorLocal, "%.*s%s%s", static_cast<int>(point - minorText), minorText, loc.decimal,
                 point + 1);
    else
        lstrcpynA(minorLocal, minorText, sizeof minorLocal);
    const char* sign = value < 0 && (major != 0 || minor != 0) ? loc.negative : "";
    snprintf(out, size, "%s%.0f%s%s", sign, major, loc.list, minorLocal);
}
} // namespace

BOOL UnitsLoadLocale(LCID locale)
{
    char zero[4] = "";
    ReadLocaleText(locale, LOCALE_SLIST, g_locale.list);
    ReadLocaleText(locale, LOCALE_SDECIMAL, g_locale.decimal);
    ReadLocaleText(locale, LOCALE_ILZERO, zero);
    ReadLocaleText(locale, LOCALE_SNEGATIVESIGN, g_locale.negative);
    g_locale.leadingZero = lstrcmpA(zero, "1") == 0;
    // A failed load clears the flag even after an earlier success, so the next UnitsEnsureInit
    // tries the user's default locale.
    g_localeRead = g_locale.decimal[0] != 0 && g_locale.list[0] != 0;
    return g_localeRead;
}

BOOL UnitsEnsureInit()
{
    if (g_localeRead || UnitsLoadLocale(LOCALE_USER_DEFAULT))
        return TRUE;
    OutputDebugStringA("UNIT initialization failed!\n");
    ReportFailedCheck(__FILE__, __LINE__);
    return FALSE;
}

const UnitsLocale& UnitsGetLocale()
{
    UnitsEnsureInit();
    return g_locale;
}

const char* UnitsFormat(double value, int code, double resolution, int decimals)
{
    if (!UnitsEnsureInit())
        return nullptr;
    // 0 asks for the unit's default decimals, so 10000 is the way to ask for none.
    if (decimals == 0)
        decimals = UnitsDefaultDecimals(code);
    else if (decimals == 10000)
        decimals = 0;
    double shown = UnitsFromInternal(code, resolution, value);
    if (code < 0 || code >= UNIT_CODE_COUNT)
    {
        UtilErrorBox(5002, "units", 714, nullptr, nullptr);
        return g_text;
    }
    if (IsMajorMinor(code))
    {
        FormatMajorMinor(g_text, sizeof g_text, shown, decimals);
    }
    else if (IsPixelLike(code))
    {
        // Without this, -0.7 would round to -1; values between -1 and 0 show as 0.
        if (shown < 0 && shown > -1)
            shown = 0;
        // Rounded here because FormatNumber cuts off the fraction when it gets no decimals.
        FormatNumber(g_text, sizeof g_text, std::floor(shown + 0.5), 0);
    }
    else
    {
        // A negative value smaller than one unit of the last place shows as zero: with 2 decimals
        // -0.006 gives 0, not -0.01.
        if (shown < 0 && shown > -std::pow(10.0, -decimals))
            shown = 0;
        FormatNumber(g_text, sizeof g_text, shown, decimals);
    }
    return g_text;
}

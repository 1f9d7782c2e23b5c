// Measurement units. Every length is held in the internal unit of 0.1 micrometre (one inch is 254000);
// these functions convert it to and from the unit codes that pages and numeric boxes show, format and
// parse values with the user's locale, name the units for lists and give the numeric boxes' nudge steps.
#pragma once

#include <windows.h>

// Unit codes. Identity codes (0, 11, 17, 22, 23) are never converted.
enum UnitCode : int
{
    UNIT_IDENTITY = 0,
    UNIT_INCH = 1,
    UNIT_MILLIMETRE = 2,
    UNIT_PICA = 3, // shown as picas and twelfths
    UNIT_POINT = 4,
    UNIT_CENTIMETRE = 5,
    UNIT_PIXEL = 6, // needs a resolution in dots per kilometre
    UNIT_FOOT = 7,
    UNIT_MILE = 8,
    UNIT_METRE = 9,
    UNIT_KILOMETRE = 10,
    UNIT_IDENTITY_11 = 11,
    UNIT_CICERO = 12, // shown as ciceros and twelfths
    UNIT_DIDOT_POINT = 13,
    UNIT_AGATE = 14,
    UNIT_TENTH_INCH = 15,
    UNIT_YARD = 16,
    UNIT_IDENTITY_17 = 17,
    UNIT_TENTH_INCH_WHOLE = 18,
    UNIT_HUNDREDTH_INCH = 19,
    UNIT_THOUSANDTH_INCH = 20,
    UNIT_NONE = 21, // converting it is a fault
    UNIT_IDENTITY_22 = 22,
    UNIT_IDENTITY_23 = 23,
    UNIT_CODE_COUNT = 24, // codes 24 to 37 have decimals and steps only
    UNIT_LAST_STEP_CODE = 37,
};

constexpr int UNIT_LIST_END = -1;
constexpr double INTERNAL_PER_INCH = 254000.0;
// A pixel value without a resolution is taken at 300 dpi, in dots per kilometre.
constexpr double UNITS_DEFAULT_RESOLUTION = 11811024.0;

// Name forms (UnitsGetName) and list kinds (UnitsFillList, UnitsGetSelected, UnitsSelectInList).
enum UnitsListFlag : int
{
    UNITS_FORM_NAME = 0x01,   // "Inches"
    UNITS_FORM_DETAIL = 0x02, // "Inches (in)"
    UNITS_FORM_ABBREV = 0x04, // "in", also typed as a suffix
    UNITS_IN_COMBO = 0x08,
    UNITS_IN_LISTBOX = 0x10,
    UNITS_IN_STATIC = 0x20,
};

// Flags of UnitsGetCodeList.
enum UnitsCodeListKind : int
{
    UNITS_LIST_PRINT = 1,         // inch, mm, pica, point, cicero, didot
    UNITS_LIST_PRINT_PIXEL = 2,   // the same with centimetre and pixel
    UNITS_LIST_IDENTITY = 4,      // only code 22
    UNITS_LIST_LENGTHS = 8,       // the print units and the long lengths
    UNITS_LIST_LENGTHS_PIXEL = 16 // the same with pixel
};

// Nudge sizes of UnitsNudgeStep.
enum UnitsNudge : int
{
    UNITS_NUDGE_SMALL = 0,
    UNITS_NUDGE_MEDIUM = 1,
    UNITS_NUDGE_LARGE = 2,
};

BOOL UnitsIsIdentity(int code);
double UnitsToInternal(int code, double resolution, double value);
double UnitsFromInternal(int code, double resolution, double value);
double UnitsConvert(int toCode, int fromCode, double resolution, double value);
double UnitsNudgeStep(int code, int size, BOOL up);
int UnitsDefaultDecimals(int code);
const int* UnitsGetCodeList(int flag);

// The separators that formatting and parsing use; read from the user's locale on first use.
struct UnitsLocale
{
    char list[4];
    char decimal[4];
    BOOL leadingZero;
    char negative[4];
};

BOOL UnitsEnsureInit();
// Reads the separators of another locale in place of the user's (for example after WM_SETTINGCHANGE).
BOOL UnitsLoadLocale(LCID locale);
const UnitsLocale& UnitsGetLocale();

// Text of a value in internal units, in a buffer shared by all calls. Decimals 0 asks for the unit's
// default, 10000 for none. Null when the locale cannot be read.
const char* UnitsFormat(double value, int code, double resolution, int decimals);
// Parses a text typed in the unit code (a unit suffix converts from that unit at the resolution given,
// 300 dpi when 0). With a null output it only validates; on failure the output is left unchanged.
BOOL UnitsParse(const char* text, int code, double* value, double resolution = 0);

// Name of a unit in form 1, 2 or 4, in a buffer shared by all calls.
const char* UnitsGetName(int code, int form);
void UnitsFillList(HWND dialog, int controlId, const int* codes, int flags);
int UnitsGetSelected(HWND dialog, int controlId, const int* codes, int flags);
void UnitsSelectInList(HWND dialog, int controlId, int flags, int code);

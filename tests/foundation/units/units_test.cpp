// Unit conversion, formatting and parsing, in the US English locale and in a decimal-comma locale.
#include "foundation/units.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Checks unit conversion, nudge steps, code lists, formatting, parsing, names and list controls
// against fixed results. Values pass through an internal unit of which 254000 make an inch, and a
// resolution in dots per kilometre matters for pixels. The loaded locale is state shared by
// formatting, parsing and names, so the fixture loads English before each test and the user's
// default after it. Tests for German switch the locale themselves before their checks.
const LCID kEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
const LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
// There are about 39370.08 inches in a kilometre, so 600 dots per inch become about 23.6 million
// per kilometre.
constexpr double kDpi600 = 600 * 39370.07874015748; // dots per kilometre

class Units : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadTestResources();
        ASSERT_TRUE(UnitsLoadLocale(kEnglish));
    }
    // The locale outlives the fixture, so it is reset here even after a test that switched to
    // German.
    void TearDown() override { UnitsLoadLocale(LOCALE_USER_DEFAULT); }
};

// Passes resolution 0, which suits units that do not depend on one, such as picas.
double Internal(int code, double value)
{
    return UnitsToInternal(code, 0, value);
}

TEST_F(Units, ConvertsBetweenCodes)
{
    // The target unit comes before the source: 25.4 millimetres become 1 inch.
    EXPECT_DOUBLE_EQ(1, UnitsConvert(UNIT_INCH, UNIT_MILLIMETRE, 0, 25.4));
    // Identity codes have no length, so the number passes through unchanged whichever side they
    // are on.
    EXPECT_EQ(7.5, UnitsConvert(UNIT_INCH, UNIT_IDENTITY_11, 0, 7.5));
    EXPECT_EQ(7.5, UnitsConvert(UNIT_IDENTITY_11, UNIT_MILLIMETRE, 0, 7.5));
    // Pixels without a resolution are taken at 300 dpi.
    EXPECT_EQ(253999.99187200028, UnitsToInternal(UNIT_PIXEL, 0, 300));
    EXPECT_DOUBLE_EQ(600, UnitsConvert(UNIT_PIXEL, UNIT_INCH, kDpi600, 1));
    // Fourteen agates make an inch, hence 254000. Below, a yard is 36 inches: 36 * 254000 =
    // 9144000.
    EXPECT_DOUBLE_EQ(254000, UnitsToInternal(UNIT_AGATE, 0, 14));
    EXPECT_DOUBLE_EQ(1, UnitsFromInternal(UNIT_YARD, 0, 9144000));
}

TEST_F(Units, ConvertingCodesOutsideTheTableIsReported)
{
    AssertionRecorder recorder;
    // A code that cannot be converted returns the value as it came and adds one report.
    EXPECT_EQ(4.0, UnitsToInternal(UNIT_NONE, 0, 4.0));
    EXPECT_EQ(4.0, UnitsFromInternal(30, 0, 4.0));
    EXPECT_EQ(2u, recorder.reports.size());
}

TEST_F(Units, StepsAndDecimals)
{
    EXPECT_EQ(1, UnitsNudgeStep(UNIT_IDENTITY, UNITS_NUDGE_LARGE, FALSE));
    // This is 0.05 in single precision widened to double; an exact comparison with 0.05 would
    // fail.
    EXPECT_EQ(0.05000000074505806, UnitsNudgeStep(UNIT_INCH, UNITS_NUDGE_MEDIUM, TRUE));
    EXPECT_EQ(-5, UnitsNudgeStep(UNIT_PIXEL, UNITS_NUDGE_LARGE, FALSE));
    EXPECT_EQ(0.08333, UnitsNudgeStep(UNIT_CICERO, UNITS_NUDGE_SMALL, TRUE));
    EXPECT_EQ(0, UnitsNudgeStep(30, UNITS_NUDGE_SMALL, TRUE));
    EXPECT_EQ(5, UnitsDefaultDecimals(UNIT_INCH));
    EXPECT_EQ(9, UnitsDefaultDecimals(UNIT_KILOMETRE));
    EXPECT_EQ(0, UnitsDefaultDecimals(37));

    // Only the calls below are counted: a code of 38, a step size of 3 and a code of -1. Each
    // gives 0 and one report.
    AssertionRecorder recorder;
    EXPECT_EQ(0, UnitsNudgeStep(38, UNITS_NUDGE_SMALL, TRUE));
    EXPECT_EQ(0, UnitsNudgeStep(UNIT_INCH, 3, TRUE));
    EXPECT_EQ(0, UnitsDefaultDecimals(-1));
    EXPECT_EQ(3u, recorder.reports.size());
}

TEST_F(Units, CodeLists)
{
    const int* lengths = UnitsGetCodeList(UNITS_LIST_LENGTHS_PIXEL);
    ASSERT_NE(nullptr, lengths);
    const int expected[] = {1, 2, 3, 4, 6, 12, 13, 7, 16, 8, 5, 9, 10, UNIT_LIST_END};
    // Fourteen entries are compared: thirteen codes and the end mark, without which a reader would
    // run past the list.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(expected[i], lengths[i]) << i;
    EXPECT_EQ(22, UnitsGetCodeList(UNITS_LIST_IDENTITY)[0]);
    EXPECT_EQ(nullptr, UnitsGetCodeList(3));
}

struct FormatCase
{
    double value; // in the unit
    int code;
    double resolution;
    // 0 asks for the unit's default, so 1 inch prints with five decimals; 10000 prints the whole
    // part only, so 7.9 points give 7.
    int decimals;
    const char* english;
    const char* german;
};

TEST_F(Units, FormatsInBothLocales)
{
    // Picas print as whole picas and points, 12 to the pica: 3.5 gives 3 and 6. At 3.99 the points
    // are 11.88, which round to 12 and carry, giving 4 and 0. A negative value that rounds to zero
    // loses its sign, and pixels are rounded, so 1199.6 gives 1200.
    const FormatCase cases[] = {
        {3.5, UNIT_PICA, 0, 0, "3,6", "3;6"},
        {3.99, UNIT_PICA, 0, 0, "4,0", "4;0"},
        {3.5, UNIT_PICA, 0, 2, "3,6.00", "3;6,00"},
        {-3.5, UNIT_CICERO, 0, 0, "-3,6", "-3;6"},
        {-0.0004, UNIT_MILLIMETRE, 0, 3, "0.000", "0,000"},
        {-2.5, UNIT_MILLIMETRE, 0, 1, "-2.5", "-2,5"},
        {0.5, UNIT_INCH, 0, 2, "0.50", "0,50"},
        {1, UNIT_INCH, 0, 0, "1.00000", "1,00000"},
        {1, UNIT_POINT, 0, 10000, "1", "1"},
        {7, UNIT_POINT, 0, 10000, "7", "7"},
        {7.9, UNIT_POINT, 0, 10000, "7", "7"},
        {300, UNIT_PIXEL, 0, 0, "300", "300"},
        {-0.5, UNIT_PIXEL, 0, 0, "0", "0"},
        {1199.6, UNIT_PIXEL, kDpi600, 0, "1200", "1200"},
        {0.25, UNIT_METRE, 0, 2, "0.25", "0,25"},
    };
    for (LCID locale : {kEnglish, kGerman})
    {
        ASSERT_TRUE(UnitsLoadLocale(locale));
        for (const FormatCase& c : cases)
        {
            // UnitsFormat expects an internal value, so the case's value is converted first with
            // the same code and resolution.
            double internal = UnitsToInternal(c.code, c.resolution, c.value);
            const char* text = UnitsFormat(internal, c.code, c.resolution, c.decimals);
            ASSERT_NE(nullptr, text);
            EXPECT_STREQ(locale == kEnglish ? c.english : c.german, text) << c.value << " in " << c.code;
        }
    }
}

TEST_F(Units, FormattedPicasParseAgainInBothLocales)
{
    for (LCID locale : {kEnglish, kGerman})
    {
        ASSERT_TRUE(UnitsLoadLocale(locale));
        // The text is 3,6.00 in English and 3;6,00 in German: one separator divides picas from
        // points, the other marks decimals, and parsing has to tell them apart.
        std::string text = UnitsFormat(Internal(UNIT_PICA, 3.5), UNIT_PICA, 0, 2);
        double value = 0;
        ASSERT_TRUE(UnitsParse(text.c_str(), UNIT_PICA, &value)) << text;
        EXPECT_DOUBLE_EQ(3.5, value);
    }
}

struct ParseCase
{
    const char* text;
    int code;
    double resolution;
    bool ok;
    // Expected in the unit given by code, not in internal units. On failure it is not compared.
    double value;
};

void ExpectParses(const ParseCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const ParseCase& c = cases[i];
        // A value that no case expects, so that a failed parse can be seen to leave its output
        // untouched.
        double value = -12345;
        EXPECT_EQ(c.ok, UnitsParse(c.text, c.code, &value, c.resolution) != FALSE) << '"' << c.text << '"';
        // The tolerance grows with the value but not below 1e-7: for 5280 it is 0.000528, for 0.5
        // it stays 1e-7.
        if (c.ok)
            EXPECT_NEAR(c.value, value, 1e-7 * std::max(1.0, std::fabs(c.value))) << '"' << c.text << '"';
        else
            EXPECT_EQ(-12345, value) << '"' << c.text << "\" wrote its output";
    }
}

TEST_F(Units, ParsesEnglishTexts)
{
    // Blank text and a lone sign count as 0. Numbers separated by a space add up, so 3 2 is 5, and
    // a unit in the text is converted to the requested one: 2 in gives 50.8 millimetres. The comma
    // divides picas or ciceros from points and is refused for millimetres. For pixels, 2 in gives
    // 1200 at 600 dpi, and 600 when the resolution is 0 and 300 dpi is assumed.
    const ParseCase cases[] = {
        {"", UNIT_MILLIMETRE, 0, true, 0},
        {"  ", UNIT_MILLIMETRE, 0, true, 0},
        {"-", UNIT_MILLIMETRE, 0, true, 0},
        {"12.5", UNIT_MILLIMETRE, 0, true, 12.5},
        {".5", UNIT_MILLIMETRE, 0, true, 0.5},
        {"1.", UNIT_MILLIMETRE, 0, true, 1},
        {"1.x", UNIT_MILLIMETRE, 0, false, 0},
        {"- 3", UNIT_MILLIMETRE, 0, true, -3},
        {"+4", UNIT_MILLIMETRE, 0, true, 4},
        {"abc", UNIT_MILLIMETRE, 0, false, 0},
        {"3,6", UNIT_PICA, 0, true, 3.5},
        {"-3,6", UNIT_PICA, 0, true, -3.5},
        {",6", UNIT_CICERO, 0, true, 0.5},
        {"3,6", UNIT_MILLIMETRE, 0, false, 0},
        {"3 2", UNIT_MILLIMETRE, 0, true, 5},
        {"2 in", UNIT_MILLIMETRE, 0, true, 50.8},
        {"2in", UNIT_MILLIMETRE, 0, true, 50.8},
        {"1'", UNIT_INCH, 0, true, 12},
        {"2\"", UNIT_MILLIMETRE, 0, true, 50.8},
        {"254 mm", UNIT_INCH, 0, true, 10},
        {"1 m", UNIT_MILLIMETRE, 0, true, 1000},
        {"1 km", UNIT_METRE, 0, true, 1000},
        {"1 mi", UNIT_FOOT, 0, true, 5280},
        {"2 i", UNIT_MILLIMETRE, 0, true, 2}, // a partial abbreviation is ignored
        {"2 mmx", UNIT_MILLIMETRE, 0, false, 0},
        {"2 in", UNIT_IDENTITY, 0, false, 0}, // plain numbers take no unit
        {"2 in", UNIT_PIXEL, kDpi600, true, 1200},
        {"2 in", UNIT_PIXEL, 0, true, 600},
    };
    ExpectParses(cases, std::size(cases));
}

TEST_F(Units, ParsesGermanTexts)
{
    // SetUp has loaded English, so the switch must come before parsing. The comma then marks
    // decimals, 12.5 with a point fails, and picas use the semicolon.
    ASSERT_TRUE(UnitsLoadLocale(kGerman));
    const ParseCase cases[] = {
        {"12,5", UNIT_MILLIMETRE, 0, true, 12.5}, {"12.5", UNIT_MILLIMETRE, 0, false, 0},
        {"3;6", UNIT_PICA, 0, true, 3.5},         {"3;6", UNIT_MILLIMETRE, 0, false, 0},
        {"1,5 cm", UNIT_MILLIMETRE, 0, true, 15}, {"-0,25", UNIT_INCH, 0, true, -0.25},
    };
    ExpectParses(cases, std::size(cases));
}

TEST_F(Units, ParsingOnlyValidatesWithoutOutput)
{
    // A null output is allowed and only asks whether the text is valid; a null text is a misuse,
    // which fails with a report.
    EXPECT_TRUE(UnitsParse("7.5 mm", UNIT_INCH, nullptr));
    EXPECT_FALSE(UnitsParse("7..5", UNIT_INCH, nullptr));
    AssertionRecorder recorder;
    EXPECT_FALSE(UnitsParse(nullptr, UNIT_INCH, nullptr));
    EXPECT_EQ(1u, recorder.reports.size());
}

TEST_F(Units, NamesFollowTheListSeparator)
{
    EXPECT_STREQ("Inches", UnitsGetName(UNIT_INCH, UNITS_FORM_NAME));
    EXPECT_STREQ("in", UnitsGetName(UNIT_INCH, UNITS_FORM_ABBREV));
    EXPECT_STREQ("Picas, points", UnitsGetName(UNIT_PICA, UNITS_FORM_DETAIL));
    EXPECT_STREQ("", UnitsGetName(UNIT_IDENTITY, UNITS_FORM_ABBREV));
    EXPECT_STREQ("", UnitsGetName(UNIT_IDENTITY_17, UNITS_FORM_NAME));
    ASSERT_TRUE(UnitsLoadLocale(kGerman));
    // The separator inside the name is the one that the locale uses between picas and points in
    // formatted values.
    EXPECT_STREQ("Picas; points", UnitsGetName(UNIT_PICA, UNITS_FORM_DETAIL));
}

// No name of a form may begin an earlier one of the same form: lists find units by their names' start.
TEST_F(Units, NoNameBeginsAnotherOfItsForm)
{
    // Abbreviations are left out, since they do begin one another, as m begins mm.
    for (int form : {UNITS_FORM_NAME, UNITS_FORM_DETAIL})
    {
        for (int a = 1; a <= UNIT_YARD; ++a)
        {
            std::string first = UnitsGetName(a, form);
            ASSERT_FALSE(first.empty());
            ASSERT_EQ(std::string::npos, first.find("ERROR")) << a;
            for (int b = 1; b <= UNIT_YARD; ++b)
            {
                std::string second = UnitsGetName(b, form);
                // The identity unit takes no part in the comparison, but its own name has still
                // been checked above.
                if (a == b || a == UNIT_IDENTITY_11 || b == UNIT_IDENTITY_11)
                    continue;
                // Compares only as many characters as the first name has, ignoring case, so a
                // result of 0 means that the second name starts with it. Both loops run over all
                // codes, which tests each pair in both directions.
                EXPECT_NE(0, _strnicmp(first.c_str(), second.c_str(), first.size())) << first << " / " << second;
            }
        }
    }
}

// Adds a hidden parent window with a drop-down list to the locale fixture. The unit functions
// address a control by its parent and its id, so the parent has to exist even though it is a plain
// static window.
class UnitCombo : public Units
{
protected:
    void SetUp() override
    {
        Units::SetUp();
        m_dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        m_combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 150, 200, m_dialog,
                                  reinterpret_cast<HMENU>(kCombo), nullptr, nullptr);
        ASSERT_NE(nullptr, m_combo);
    }
    void TearDown() override
    {
        // Destroying the parent also destroys its child windows, including a label that a test
        // adds.
        DestroyWindow(m_dialog);
        Units::TearDown();
    }

    static constexpr int kCombo = 354;
    HWND m_dialog = nullptr;
    HWND m_combo = nullptr;
};

TEST_F(UnitCombo, FillsSelectsAndReads)
{
    const int* codes = UnitsGetCodeList(UNITS_LIST_LENGTHS);
    UnitsFillList(m_dialog, kCombo, codes, UNITS_FORM_NAME | UNITS_IN_COMBO);
    EXPECT_EQ(12, SendMessageA(m_combo, CB_GETCOUNT, 0, 0));
    // Nothing selected yet: the first code.
    EXPECT_EQ(UNIT_INCH, UnitsGetSelected(m_dialog, kCombo, codes, UNITS_IN_COMBO));
    UnitsSelectInList(m_dialog, kCombo, UNITS_FORM_NAME | UNITS_IN_COMBO, UNIT_METRE);
    // Entries keep the order of the codes, so the selected position, 10, is also the index of the
    // metre in the code list.
    EXPECT_EQ(10, SendMessageA(m_combo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(UNIT_METRE, UnitsGetSelected(m_dialog, kCombo, codes, UNITS_IN_COMBO));
    // An entry beyond the codes (a unit that is not offered) also reads as the first code.
    SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Agates"));
    // The twelve codes fill positions 0 to 11, so the added entry is at 12, where the code list
    // has no unit.
    SendMessageA(m_combo, CB_SETCURSEL, 12, 0);
    EXPECT_EQ(UNIT_INCH, UnitsGetSelected(m_dialog, kCombo, codes, UNITS_IN_COMBO));
    // Without a code list there is no first code to fall back on, and the answer is 0.
    EXPECT_EQ(0, UnitsGetSelected(m_dialog, kCombo, nullptr, UNITS_IN_COMBO));
}

TEST_F(UnitCombo, AbbreviationsSelectTheWholeName)
{
    const int* codes = UnitsGetCodeList(UNITS_LIST_LENGTHS);
    // With no form flag the list holds abbreviations. Selecting m must match the whole entry,
    // because a search by its start could stop at a longer one such as mm.
    UnitsFillList(m_dialog, kCombo, codes, UNITS_IN_COMBO);
    UnitsSelectInList(m_dialog, kCombo, UNITS_IN_COMBO, UNIT_METRE);
    EXPECT_EQ(UNIT_METRE, UnitsGetSelected(m_dialog, kCombo, codes, UNITS_IN_COMBO));
}

TEST_F(UnitCombo, LabelShowsTheFirstCode)
{
    const int codes[] = {UNIT_CENTIMETRE, UNIT_LIST_END};
    HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 150, 20, m_dialog, reinterpret_cast<HMENU>(355),
                                 nullptr, nullptr);
    // A static control shows one text instead of a list, so the first code's detailed name becomes
    // the label.
    UnitsFillList(m_dialog, 355, codes, UNITS_FORM_DETAIL | UNITS_IN_STATIC);
    char text[64] = "";
    GetWindowTextA(label, text, sizeof text);
    EXPECT_STREQ("Centimeters (cm)", text);
}
} // namespace

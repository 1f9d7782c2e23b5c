// Paper sizes in internal units (one millimetre is 10000, one inch 254000).
#include "foundation/papertyp.h"

#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "resource.h"

namespace
{
constexpr int kMaxName = 62;

struct PaperRow
{
    int width;
    int height;
    int sheet;
    int system;
};

constexpr int In(double inches)
{
    return static_cast<int>(inches * 254000 + 0.5);
}

constexpr int Mm(int millimetres)
{
    return millimetres * 10000;
}

constexpr PaperRow kPapers[PAPER_COUNT] = {
    {0, 0, 1, PAPER_SYSTEM_NONE},                // custom
    {0, 0, 0, PAPER_SYSTEM_NONE},                // other
    {2794000, 1861820, 1, PAPER_SYSTEM_INCH},    // 11 x 7.33 in
    {In(8.5), In(11), 1, PAPER_SYSTEM_INCH},     // letter
    {In(8.5), In(14), 1, PAPER_SYSTEM_INCH},     // legal
    {In(11), In(17), 1, PAPER_SYSTEM_INCH},      // tabloid
    {In(5.5), In(8.5), 1, PAPER_SYSTEM_INCH},    // statement
    {In(7.25), In(10.5), 1, PAPER_SYSTEM_INCH},  // executive
    {2794000, 3779520, 1, PAPER_SYSTEM_INCH},    // fanfold 11 x 14.88 in
    {In(11), In(17), 1, PAPER_SYSTEM_INCH},      // ledger
    {In(18), In(24), 1, PAPER_SYSTEM_INCH},      // 18 x 24 in
    {Mm(841), Mm(1189), 1, PAPER_SYSTEM_METRIC}, // A0
    {Mm(594), Mm(841), 1, PAPER_SYSTEM_METRIC},  // A1
    {Mm(420), Mm(594), 1, PAPER_SYSTEM_METRIC},  // A2
    {Mm(297), Mm(420), 1, PAPER_SYSTEM_METRIC},  // A3
    {Mm(210), Mm(297), 1, PAPER_SYSTEM_METRIC},  // A4
    {Mm(148), Mm(210), 1, PAPER_SYSTEM_METRIC},  // A5
    {Mm(105), Mm(148), 1, PAPER_SYSTEM_METRIC},  // A6
    {Mm(707), Mm(1000), 1, PAPER_SYSTEM_METRIC}, // B1
    {Mm(250), Mm(353), 1, PAPER_SYSTEM_METRIC},  // B4
    {Mm(176), Mm(250), 1, PAPER_SYSTEM_METRIC},  // B5
    {Mm(257), Mm(364), 1, PAPER_SYSTEM_METRIC},  // B4 (JIS)
    {Mm(182), Mm(257), 1, PAPER_SYSTEM_METRIC},  // B5 (JIS)
    {Mm(324), Mm(458), 1, PAPER_SYSTEM_METRIC},  // C3
    {Mm(229), Mm(324), 1, PAPER_SYSTEM_METRIC},  // C4
    {Mm(162), Mm(229), 1, PAPER_SYSTEM_METRIC},  // C5
    {Mm(114), Mm(162), 1, PAPER_SYSTEM_METRIC},  // C6
    {Mm(430), Mm(610), 1, PAPER_SYSTEM_METRIC},  // RA2
    {Mm(305), Mm(430), 1, PAPER_SYSTEM_METRIC},  // RA3
    {Mm(215), Mm(305), 1, PAPER_SYSTEM_METRIC},  // RA4
    {2255520, 985520, 0, PAPER_SYSTEM_INCH},     // envelope #9
    {2413000, 1049020, 0, PAPER_SYSTEM_INCH},    // envelope #10
    {2636520, 1143000, 0, PAPER_SYSTEM_INCH},    // envelope #11
    {In(11), In(4.75), 0, PAPER_SYSTEM_INCH},    // envelope #12
    {In(11.5), In(5), 0, PAPER_SYSTEM_INCH},     // envelope #14
    {1905000, 985520, 0, PAPER_SYSTEM_INCH},     // monarch envelope
    {2179320, 985520, 0, PAPER_SYSTEM_INCH},     // envelope 8.58 x 3.88 in
    {Mm(220), Mm(110), 0, PAPER_SYSTEM_METRIC},  // DL envelope
    {In(8.5), In(12), 0, PAPER_SYSTEM_INCH},     // 8.5 x 12 in
    {In(8.5), In(13), 0, PAPER_SYSTEM_INCH},     // folio
};
} // namespace

BOOL PaperGetType(int index, PaperType* paper)
{
    bool inTable = QVX_CHECK(index >= 0 && index < PAPER_COUNT);
    if (!QVX_CHECK(paper != nullptr))
        return FALSE;
    // Settings files give the index: a stray one reads as the custom row.
    int row = inTable ? index : 0;
    const PaperRow& r = kPapers[row];
    paper->index = row;
    const char* name = LoadStringTemp(IDS_PAPER_NAME_FIRST + row);
    QVX_ASSERT(lstrlenA(name) < kMaxName + 1);
    lstrcpynA(paper->name, name, kMaxName + 1);
    paper->width = r.width;
    paper->height = r.height;
    paper->sheet = r.sheet;
    paper->system = r.system;
    return inTable;
}

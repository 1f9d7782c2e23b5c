// Unit names from the resource library, and the unit combos, list boxes and labels of dialogs.
#include "foundation/units.h"

#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <cstring>

namespace
{
constexpr int kLastNamedCode = UNIT_YARD;
constexpr int kNameSize = 20;       // names are at most 19 characters
constexpr int kCommaNameLimit = 16; // longer names keep their comma

char g_name[kNameSize + 4];

int FormOf(int flags)
{
    if (flags & UNITS_FORM_NAME)
        return UNITS_FORM_NAME;
    if (flags & UNITS_FORM_DETAIL)
        return UNITS_FORM_DETAIL;
    return UNITS_FORM_ABBREV;
}

int FormIndex(int form)
{
    switch (form)
    {
    case UNITS_FORM_NAME:
        return 0;
    case UNITS_FORM_DETAIL:
        return 1;
    case UNITS_FORM_ABBREV:
        return 2;
    default:
        return -1;
    }
}

HWND ListOf(HWND dialog, int controlId)
{
    return dialog ? GetDlgItem(dialog, controlId) : nullptr;
}

int CodeCount(const int* codes)
{
    int count = 0;
    while (codes && codes[count] != UNIT_LIST_END)
        ++count;
    return count;
}
} // namespace

const char* UnitsGetName(int code, int form)
{
    g_name[0] = 0;
    int index = FormIndex(form);
    if (code < 0 || code > kLastNamedCode || index < 0)
        return g_name;
    // Plain numbers have no abbreviation.
    if (UnitsIsIdentity(code) && form == UNITS_FORM_ABBREV)
        return g_name;
    lstrcpynA(g_name, LoadStringTemp(IDS_UNIT_NAME_FIRST + 3 * code + index), kNameSize);
    // Names such as "Picas, points" show the separator that the values use.
    char* comma = std::strchr(g_name, ',');
    if (comma && std::strlen(g_name) <= kCommaNameLimit && UnitsEnsureInit())
    {
        char rest[kNameSize];
        lstrcpynA(rest, comma + 1, sizeof rest);
        *comma = 0;
        const char* list = UnitsGetLocale().list;
        lstrcatA(g_name, list);
        lstrcatA(g_name, rest);
    }
    return g_name;
}

void UnitsFillList(HWND dialog, int controlId, const int* codes, int flags)
{
    HWND list = ListOf(dialog, controlId);
    if (!QVX_CHECK(dialog != nullptr) || !QVX_CHECK(list != nullptr))
        return;
    int form = FormOf(flags);
    if (flags & (UNITS_IN_COMBO | UNITS_IN_LISTBOX))
    {
        bool combo = (flags & UNITS_IN_COMBO) != 0;
        SendMessageA(list, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
        for (int i = 0; codes && codes[i] != UNIT_LIST_END; ++i)
        {
            const char* name = UnitsGetName(codes[i], form);
            SendMessageA(list, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
    }
    else if ((flags & UNITS_IN_STATIC) && codes && codes[0] != UNIT_LIST_END)
    {
        SetWindowTextA(list, UnitsGetName(codes[0], form));
    }
}

int UnitsGetSelected(HWND dialog, int controlId, const int* codes, int flags)
{
    if (!codes)
        return 0;
    HWND list = ListOf(dialog, controlId);
    LRESULT selection = -1;
    if (list && (flags & UNITS_IN_COMBO))
        selection = SendMessageA(list, CB_GETCURSEL, 0, 0);
    else if (list && (flags & UNITS_IN_LISTBOX))
        selection = SendMessageA(list, LB_GETCURSEL, 0, 0);
    // No selection, or a list longer than the codes, falls back to the first code.
    if (selection < 0 || selection >= CodeCount(codes))
        return codes[0];
    return codes[selection];
}

void UnitsSelectInList(HWND dialog, int controlId, int flags, int code)
{
    HWND list = ListOf(dialog, controlId);
    if (!list || !(flags & (UNITS_IN_COMBO | UNITS_IN_LISTBOX)))
        return;
    bool combo = (flags & UNITS_IN_COMBO) != 0;
    LPARAM name = reinterpret_cast<LPARAM>(UnitsGetName(code, FormOf(flags)));
    // The whole name first, so that a short name does not select a longer one it begins.
    LRESULT index = SendMessageA(list, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), name);
    if (index < 0)
        index = SendMessageA(list, combo ? CB_FINDSTRING : LB_FINDSTRING, static_cast<WPARAM>(-1), name);
    if (index >= 0)
        SendMessageA(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// The description shared by the drop-down grid controls and the grid picker: cell size, counts and style,
// the reserved item values, the picker's style flags and the notification codes both families send.
#pragma once
#include <classlib/classlib.h>

// Item identifiers are the owner's; these three values are reserved.
constexpr int GRID_ITEM_NONE = -1;    // no item (a point outside the cells)
constexpr int GRID_ITEM_SPECIAL = -2; // the special cell: a white cell crossed out, meaning "no item"
constexpr int GRID_ITEM_CUSTOM = -3;  // the entry the drop-down's more button produces

// Style flags of GridInfo::dwStyle.
constexpr DWORD GPS_NUMBERS = 0x1;        // exactly this value: cells without a callback show their number
constexpr DWORD GPS_FLATFRAME = 0x4;      // flat face-coloured frame around each cell
constexpr DWORD GPS_WELLFRAME = 0x8;      // each cell in a sunken well (GPS_FLATFRAME wins over it)
constexpr DWORD GPS_SPECIALCELL = 0x10;   // the grid starts with the special cell
constexpr DWORD GPS_MAGNIFY = 0x20;       // the pressed cell can be shown enlarged
constexpr DWORD GPS_DRAGMOVE = 0x80;      // dragging a cell onto another moves the item
constexpr DWORD GPS_NOAUTOSCROLL = 0x200; // no automatic scrolling while tracking outside the grid
constexpr DWORD GPS_MOREBUTTON = 0x400;   // the drop-down has a more button below the grid
constexpr DWORD GPS_RIGHTPICK = 0x800;    // a right click inside a cell picks it

// Draws one cell of a picker: device context, cell rectangle, item number and the description's user data.
using GridDrawCellProc = void(CALLBACK*)(HDC dc, const RECT* cell, int item, DWORD_PTR userData);

struct GridInfo
{
    GridDrawCellProc pfnDrawCell; // the picker's drawing callback; null in the drop-down
    DWORD_PTR dwUserData;         // handed to the callback
    int nCellSize;                // cell width and height in pixels; nothing is laid out below 1
    DWORD dwStyle;                // GPS_* flags
    int nItems;                   // items offered
    int nRows;                    // rows shown (0 in the picker: as many as fit)
    int nColumns;                 // columns shown (0 in the picker: as many as fit)
    int nFirstItem;               // first item shown
    CMenu* pContextMenu;          // offered on right clicks outside cells; not owned, null for none
};

// Only a description with a positive cell size can be laid out, hit or dropped down.
inline bool GridInfoUsable(const GridInfo* info)
{
    return info && info->nCellSize > 0;
}

// Notification codes: the high word of the WM_COMMAND an owner receives (low word: control id).
constexpr int GN_SELECT = 1;
constexpr int GN_HOVER = 2;
constexpr int GN_DBLCLK = 3;
constexpr int GN_CLOSEUP = 4;
constexpr int GN_DROPDOWN = 5;
constexpr int GN_CODE6 = 6;
constexpr int GN_CODE7 = 7;
constexpr int GN_RSELECT = 8;
constexpr int GN_RSPECIAL = 9;
constexpr int GN_SPECIAL = 10;
constexpr int GN_MORE = 11;
constexpr int GN_ITEMREMOVED = 12;

// What the picker tells its parent window besides its WM_COMMAND notifications (first parameter).
constexpr UINT WM_GRIDPICKER_NOTIFY = WM_USER + 10;
constexpr WPARAM GPM_ITEMMOVED = 1035; // low word dragged item, high word the item dropped on
constexpr WPARAM GPM_HOVER = 1036;     // low word the item under the mouse
constexpr WPARAM GPM_CLICK = 1037;     // low word the item, high word 1 left button, 0 right button
constexpr WPARAM GPM_DROPOUT = 1041;   // pointer to GridDragInfo: left button released outside the picker
constexpr WPARAM GPM_DRAGOUT = 1042;   // pointer to GridDragInfo: dragged outside with the left button down

// Lives for the duration of one SendMessage.
struct GridDragInfo
{
    int nItem;
    int nButton;
    int x; // screen coordinates
    int y;
};

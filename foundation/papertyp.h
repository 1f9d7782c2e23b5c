// The table of standard paper sizes. Stored settings keep a paper's index, so rows never move.
#pragma once

#include <windows.h>

constexpr int PAPER_COUNT = 40;

enum PaperSystem : int
{
    PAPER_SYSTEM_NONE = 0,
    PAPER_SYSTEM_INCH = 1,
    PAPER_SYSTEM_METRIC = 2,
};

struct PaperType
{
    int index;
    char name[64]; // at most 62 characters
    int width;     // internal units, sheet upright
    int height;
    int sheet; // 1 sheet or custom, 0 envelope or other
    int system;
};

// Fills the record for row index; an index outside the table is a fault and fills row 0 (answer FALSE).
BOOL PaperGetType(int index, PaperType* paper);

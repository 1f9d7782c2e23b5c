// Where a ruler's ticks and labels go: the visible physical range (inches of the preview area) laid out
// along the ruler at a number of view pixels per unit, and where a label stands beside its tick. No
// windows here.
#pragma once

#include <windows.h>

#include <vector>

enum RulerTickKind : int
{
    RULER_TICK_SHORT,
    RULER_TICK_MEDIUM,
    RULER_TICK_LONG,
};

struct RulerTick
{
    int position; // pixels from the ruler's start
    RulerTickKind kind;
    bool labelled;
    double label; // the value written at the tick, when labelled
};

struct RulerLayout
{
    std::vector<RulerTick> ticks;
    bool halfUnits = false; // fewer than three whole units: labels at every half unit
};

// The ticks of the range start to end at pixelsPerUnit: quarter ticks before the first whole unit, then
// per whole unit either a labelled long tick every third unit with medium ticks between (short ticks at
// the halves), or, with fewer than three units, labels at each half unit with quarter ticks. Nothing for
// a range of exactly 0 to 0.
RulerLayout LayoutRuler(double start, double end, double pixelsPerUnit);

// The top-left corner of a label of the given size for a tick at (x, y): centred above it on a horizontal
// ruler (kept at 0 or more), left of it and centred on it on a vertical one (kept at 2 or more).
POINT PlaceRulerLabel(int x, int y, SIZE text, bool vertical);

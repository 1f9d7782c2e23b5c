// Tick and label layout of the preview rulers.
#include "views/rulerticks.h"

#include <algorithm>
#include <cmath>

namespace
{
// Appends an unlabelled tick. The stored label value of 0.0 is a filler that readers must ignore,
// because labelled is false.
void AddTick(RulerLayout& layout, int position, RulerTickKind kind)
{
    layout.ticks.push_back(RulerTick{position, kind, false, 0.0});
}

void AddLabelledTick(RulerLayout& layout, int position, RulerTickKind kind, double label)
{
    layout.ticks.push_back(RulerTick{position, kind, true, label});
}

// Quarter ticks between start and the first whole unit; returns the position of that unit.
int LayoutLeadingTicks(RulerLayout& layout, double start, double p)
{
    const double f = std::ceil(start) - start;
    const int quarter = static_cast<int>(p / 4 + 0.5);
    int x = 0;
    if (f > 0.75)
    {
        x = static_cast<int>((f - 0.75) * p + x);
        AddTick(layout, x, RULER_TICK_SHORT);
        x += quarter;
        AddTick(layout, x, RULER_TICK_MEDIUM);
        x += quarter;
        AddTick(layout, x, RULER_TICK_SHORT);
        x += quarter;
    }
    else if (f > 0.5)
    {
        x = static_cast<int>((f - 0.5) * p + x);
        AddTick(layout, x, RULER_TICK_MEDIUM);
        x += quarter;
        AddTick(layout, x, RULER_TICK_SHORT);
        x += quarter;
    }
    else if (f > 0.25)
    {
        x = static_cast<int>((f - 0.25) * p + x);
        AddTick(layout, x, RULER_TICK_SHORT);
        x += quarter;
    }
    else if (f > 0)
        x = static_cast<int>(f * p + x);
    return x;
}
} // namespace

RulerLayout LayoutRuler(double start, double end, double pixelsPerUnit)
{
    RulerLayout layout;
    if (start == 0 && end == 0)
        return layout;
    const double p = pixelsPerUnit;
    // The extra unit counts the whole number at the start: 0 to 8 gives nine units, 0 through 8.
    // Ranges shorter than 2 give one or two units and so take the half-unit layout.
    const int units = static_cast<int>(end - start) + 1;
    int x = LayoutLeadingTicks(layout, start, p);
    layout.halfUnits = units < 3;
    const int first = static_cast<int>(std::ceil(start));
    for (int i = 0; i < units; ++i)
    {
        const int value = first + i;
        if (layout.halfUnits)
        {
            AddLabelledTick(layout, x, RULER_TICK_LONG, value);
            AddTick(layout, x + static_cast<int>(p / 4 + 0.5), RULER_TICK_SHORT);
            AddLabelledTick(layout, x + static_cast<int>((p + 1) / 2), RULER_TICK_MEDIUM, value + 0.5);
            AddTick(layout, x + static_cast<int>(3 * p / 4 + 0.5), RULER_TICK_SHORT);
        }
        else
        {
            // The test is on the value and not on the loop index, so labels stay on 0, 3, 6 while
            // the visible range moves.
            if (value % 3 == 0)
                AddLabelledTick(layout, x, RULER_TICK_LONG, value);
            else
                AddTick(layout, x, RULER_TICK_MEDIUM);
            AddTick(layout, x + static_cast<int>((p + 1) / 2), RULER_TICK_SHORT);
        }
        // Whole units advance by p rounded to a full pixel, so 72.6 steps by 73 and the ticks stay
        // evenly spaced.
        x += static_cast<int>(p + 0.5);
    }
    return layout;
}

POINT PlaceRulerLabel(int x, int y, SIZE text, bool vertical)
{
    // A 20 by 10 text at tick (10, 50) would start at x = -10 and is moved to 2, while y becomes
    // 45.
    if (vertical)
        return POINT{std::max(2, static_cast<int>(x - text.cx)), std::max(2, static_cast<int>(y - text.cy / 2))};
    return POINT{std::max(0, static_cast<int>(x - text.cx / 2)), std::max(0, static_cast<int>(y - text.cy))};
}

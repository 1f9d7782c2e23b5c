// One tick of the scroller.
#include "uilib/about/scrollstep.h"

#include <algorithm>

// Keeps the scroller's speed within its limits and wraps its text offset at either end.
int ScrollStepOf(int speed)
{
    return speed >= kScrollSpeedMin && speed <= kScrollSpeedMax ? speed : 0;
}

int ScrollNextOffset(int offset, int speed, int direction, int textHeight, int clientHeight)
{
    const int step = ScrollStepOf(speed);
    if (direction == SCROLL_UPWARD)
    {
        offset -= step;
        // The text must be wholly gone first: height 100, client 60, speed 3 takes -99 to -102, so
        // it restarts at 60.
        if (offset < -textHeight)
            offset = clientHeight;
    }
    else
    {
        offset += step;
        if (offset > clientHeight)
            offset = -textHeight;
    }
    return offset;
}

int ScrollChangeSpeed(int speed, int change)
{
    return std::clamp(speed + change, kScrollSpeedMin, kScrollSpeedMax);
}

// The arithmetic of the about box's scroller, apart from its window: the speeds it knows and where its
// text stands after one tick.
#pragma once

inline constexpr int kScrollSpeedMin = 1;
inline constexpr int kScrollSpeedMax = 3;

enum ScrollDirection : int
{
    SCROLL_DOWNWARD = 0,
    SCROLL_UPWARD = 1,
};

// Pixels a tick moves the text: the speed when it is one the scroller knows, else 0.
int ScrollStepOf(int speed);
// The text's top after one tick. Upward the text leaves at the top and comes back from below the
// control; downward it leaves at the bottom and comes back from above.
int ScrollNextOffset(int offset, int speed, int direction, int textHeight, int clientHeight);
// The speed after "+" (faster) or "-" (slower), kept between the slowest and the fastest.
int ScrollChangeSpeed(int speed, int change);

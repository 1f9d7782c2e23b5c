// The slider's arithmetic, apart from its window: where its parts lie and which value a click or a drag
// picks. Integer pixels; the pointer's value is a single-precision number, as the slider always used.
#pragma once
#include <windows.h>

// Window styles of the slider control.
constexpr DWORD SLS_VERTICAL = 0x0001;    // maximum at the top
constexpr DWORD SLS_EDITRIGHT = 0x0100;   // buddy edit at the right (vertical: at the bottom)
constexpr DWORD SLS_EDITLEFT = 0x0200;    // buddy edit at the left (vertical: at the top)
constexpr DWORD SLS_EDITOVERLAP = 0x0400; // edit and channel both take the whole client area
constexpr DWORD SLS_NOTICKS = 0x0800;
constexpr DWORD SLS_LINETICKS = 0x1000; // ticks follow the line step

struct SliderLayout
{
    RECT edit;    // empty without a buddy edit
    RECT channel; // the area that takes clicks
    RECT track;   // the line along which the thumb's centre moves
    int halfLength;
    int halfThickness;
};

inline bool SliderHasEdit(DWORD style)
{
    return (style & (SLS_EDITRIGHT | SLS_EDITLEFT)) != 0;
}

// Parts of a slider with the given client area, styles, dialog base units and buddy-edit width.
SliderLayout SliderComputeLayout(const RECT& client, DWORD style, int baseX, int baseY, int editWidth);

// The thumb's rectangle for a position.
RECT SliderThumbRect(const SliderLayout& layout, DWORD style, int minimum, int maximum, int position);

// Value under a pointer coordinate (x, or y from the top for a vertical slider), not yet rounded.
float SliderPointerValue(const SliderLayout& layout, DWORD style, int minimum, int maximum, int pointer);

// Target of a click in the channel beside the thumb: one line step short of the pointer's snapped value.
int SliderPageTarget(int minimum, int maximum, int position, int lineStep, bool vertical, float v);

// Target of a drag to the pointer's value: rounded half up and snapped to the line step.
int SliderDragTarget(int minimum, int maximum, int lineStep, bool vertical, float v);

// A value brought into minimum..maximum (the maximum wins when the range is inverted).
inline int SliderClamp(int value, int minimum, int maximum)
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

// Tick positions along the track: the count and the spacing in pixels (0 ticks: none drawn).
struct SliderTicks
{
    int count;
    float spacing;
};
SliderTicks SliderTickSpacing(int minimum, int maximum, int lineStep, int tickStep, bool lineTicks, bool autoTicks,
                              int trackLength);

// The slider's geometry and value picking.
#include "foundation/controls/slidermath.h"

#include <cmath>

namespace
{

int Snap(int value, int step)
{
    if (step == 1)
        return value;
    return step * ((value + step / 2) / step);
}

} // namespace

SliderLayout SliderComputeLayout(const RECT& client, DWORD style, int baseX, int baseY, int editWidth)
{
    SliderLayout layout{};
    const bool vertical = (style & SLS_VERTICAL) != 0;
    const int clientHeight = client.bottom - client.top;
    const int editHeight = baseY * 12 / 8;
    layout.channel = client;
    if (SliderHasEdit(style))
    {
        if (style & SLS_EDITOVERLAP)
        {
            layout.edit = client;
        }
        else if (vertical)
        {
            const int gap = baseY * 6 / 8;
            if (style & SLS_EDITLEFT)
            {
                layout.edit = {client.left, client.top, client.right, client.top + editHeight};
                layout.channel.top = layout.edit.bottom + gap;
            }
            else
            {
                layout.edit = {client.left, client.bottom - editHeight, client.right, client.bottom};
                layout.channel.bottom = layout.edit.top - gap;
            }
        }
        else
        {
            const int gap = baseX * 6 / 4;
            // The edit keeps two pixels above it and a standard edit height, within the control.
            int height = editHeight;
            if (height > clientHeight - 2)
                height = clientHeight - 2;
            const int top = client.top + 2;
            if (style & SLS_EDITLEFT)
            {
                layout.edit = {client.left, top, client.left + editWidth, top + height};
                layout.channel.left = layout.edit.right + gap;
            }
            else
            {
                layout.edit = {client.right - editWidth, top, client.right, top + height};
                layout.channel.right = layout.edit.left - gap;
            }
        }
    }

    if (vertical)
    {
        layout.halfLength = MulDiv(editHeight, 4, 20);
        layout.halfThickness = MulDiv(editHeight, 6, 20);
        const int thickness = baseY * 12 / 21;
        const int middle = (layout.channel.left + layout.channel.right) / 2;
        layout.track = {middle - thickness / 2, layout.channel.top + layout.halfLength, 0,
                        layout.channel.bottom - layout.halfLength};
        layout.track.right = layout.track.left + thickness;
        layout.track.left -= 1;
    }
    else
    {
        layout.halfLength = MulDiv(clientHeight, 4, 23);
        layout.halfThickness = MulDiv(clientHeight, 6, 23);
        const int thickness = clientHeight / 3;
        const int middle = (layout.channel.top + layout.channel.bottom) / 2;
        layout.track = {layout.channel.left + layout.halfLength, middle - thickness / 2,
                        layout.channel.right - layout.halfLength, 0};
        layout.track.bottom = layout.track.top + thickness;
        layout.track.top -= 1;
    }
    return layout;
}

namespace
{

// The thumb's extent along the slider (centred on the value, kept inside the channel) and across it
// (from the middle, pointing toward the ticks), in one orientation: low and high ends of each.
struct ThumbSpan
{
    int alongLow, alongHigh, acrossLow, acrossHigh;
};

ThumbSpan SpanThumb(const SliderLayout& layout, int trackStart, int trackLength, int offset, int range, int channelLow,
                    int channelHigh, int acrossLow, int acrossHigh)
{
    const int centre = range == 0 ? trackStart + trackLength
                                  : trackStart + static_cast<int>(static_cast<long long>(offset) * trackLength / range);
    ThumbSpan span{centre - layout.halfLength, centre + layout.halfLength, 0, 0};
    if (span.alongLow < channelLow)
    {
        span.alongHigh += channelLow - span.alongLow;
        span.alongLow = channelLow;
    }
    if (span.alongHigh > channelHigh)
    {
        span.alongLow -= span.alongHigh - channelHigh;
        span.alongHigh = channelHigh;
    }
    const int middle = (acrossLow + acrossHigh) / 2;
    span.acrossLow = middle - layout.halfThickness - 2;
    span.acrossHigh = middle + layout.halfThickness;
    if (span.acrossHigh > acrossHigh - 5)
        span.acrossHigh = acrossHigh - 5;
    return span;
}

} // namespace

RECT SliderThumbRect(const SliderLayout& layout, DWORD style, int minimum, int maximum, int position)
{
    const RECT& track = layout.track;
    const RECT& channel = layout.channel;
    if (style & SLS_VERTICAL)
    {
        // Measured from the top, where the maximum is; an empty range keeps the thumb at the top.
        const int length = maximum == minimum ? 0 : track.bottom - track.top;
        const ThumbSpan s = SpanThumb(layout, track.top, length, maximum - position, maximum - minimum, channel.top,
                                      channel.bottom, channel.left, channel.right);
        return RECT{s.acrossLow, s.alongLow, s.acrossHigh, s.alongHigh};
    }
    const ThumbSpan s = SpanThumb(layout, track.left, track.right - track.left, position - minimum, maximum - minimum,
                                  channel.left, channel.right, channel.top, channel.bottom);
    return RECT{s.alongLow, s.acrossLow, s.alongHigh, s.acrossHigh};
}

float SliderPointerValue(const SliderLayout& layout, DWORD style, int minimum, int maximum, int pointer)
{
    const bool vertical = (style & SLS_VERTICAL) != 0;
    const int start = vertical ? layout.channel.top : layout.channel.left;
    const int length =
        vertical ? layout.channel.bottom - layout.channel.top : layout.channel.right - layout.channel.left;
    const int usable = length - 2 * layout.halfLength;
    if (usable <= 0)
        return static_cast<float>(minimum);
    const float perPixel = static_cast<float>(maximum - minimum) / static_cast<float>(usable);
    return static_cast<float>(minimum) + perPixel * static_cast<float>(pointer - start - layout.halfLength);
}

int SliderPageTarget(int minimum, int maximum, int position, int lineStep, bool vertical, float v)
{
    // v runs from the top for a vertical slider: compare it with the position seen the same way.
    const int seen = vertical ? minimum + maximum - position : position;
    const bool beyond = v > static_cast<float>(seen);
    int target = static_cast<int>(beyond ? std::ceil(v) : std::floor(v));
    target = Snap(target, lineStep);
    if (lineStep > 0)
    {
        if (beyond && target != seen + 1)
        {
            if (!(target - 1 < minimum))
                target -= lineStep;
        }
        else if (!beyond && target != seen - 1)
        {
            if (!(target + 1 > maximum))
                target += lineStep;
        }
    }
    target = SliderClamp(target, minimum, maximum);
    return vertical ? minimum + maximum - target : target;
}

int SliderDragTarget(int minimum, int maximum, int lineStep, bool vertical, float v)
{
    const float whole = std::floor(v);
    int target = static_cast<int>(whole) + (v - whole >= 0.5f ? 1 : 0);
    target = SliderClamp(Snap(target, lineStep), minimum, maximum);
    return vertical ? minimum + maximum - target : target;
}

SliderTicks SliderTickSpacing(int minimum, int maximum, int lineStep, int tickStep, bool lineTicks, bool autoTicks,
                              int trackLength)
{
    SliderTicks ticks{};
    if (lineTicks && !autoTicks)
        ticks.count = lineStep > 0 ? (maximum - minimum) / lineStep + 1 : 0;
    else
        ticks.count = tickStep > 0 ? (maximum - minimum) / tickStep + 1 : 0;
    if (ticks.count > 1)
    {
        ticks.spacing = static_cast<float>(trackLength) / static_cast<float>(ticks.count - 1);
        if (ticks.spacing < 2.0f)
        {
            ticks.spacing = 2.0f;
            ticks.count = trackLength / 2 + 1;
        }
    }
    return ticks;
}

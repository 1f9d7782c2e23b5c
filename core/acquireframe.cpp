// Frame and preview-resolution arithmetic of acquisitions.
#include "core/acquireframe.h"

#include <algorithm>

bool IsFrameKept(const double asked[4], const double returned[4])
{
    // left, top may move outward (smaller values), right, bottom outward (larger values).
    return returned[0] <= asked[0] + FRAME_STEP_INCHES && returned[1] <= asked[1] + FRAME_STEP_INCHES &&
           returned[2] >= asked[2] - FRAME_STEP_INCHES && returned[3] >= asked[3] - FRAME_STEP_INCHES;
}

int PreviewResolutionFor(double width, double height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<int>(1000.0 / std::max(width, height));
}

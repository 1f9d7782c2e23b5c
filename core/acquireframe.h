// Checks of the frame a scanner hands back, apart from the scanner.
#pragma once

// Scanners hold frames in steps of 1/65536 inch, so a frame that comes back smaller by less than one
// step (an 11.7 inch bed returns 0.000003 inch less) is the frame that was asked for.
constexpr double FRAME_STEP_INCHES = 1.0 / 65536.0;

// True when every edge of the returned frame lies within one step of the asked one or outside it.
bool IsFrameKept(const double asked[4], const double returned[4]);

// The preview resolution: the whole part of 1000 over the longer side, so that it comes to about 1000
// pixels; 0 when a side is not positive.
int PreviewResolutionFor(double width, double height);

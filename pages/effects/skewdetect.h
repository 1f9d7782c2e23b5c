// The wizard's own skew-angle detector: a projection-profile search over -45..45 degrees on 1-bit tiles,
// judged by the variance of black-white transition counts along rows and along columns. The arithmetic
// works on plain bit rows so that it can be checked apart from any window or controller.
#pragma once

#include "qvxscan/hostimage.h"
#include "qvxscan/scanlib_types.h"

class CScanController;

// Sine and cosine of the 91 trial angles and the number of set bits of every byte.
struct SkewTables
{
    double sine[91];
    double cosine[91];
    int bitCounts[256];
};
const SkewTables& GetSkewTables();

// The answer of one projection: the best trial angle in degrees and how far its score stands above the mean.
struct SkewProjection
{
    bool ok = false;
    int angle = 0;
    double confidence = 0.0;
};

// Rows of 1-bit pixels, most significant bit first, `rowBytes` apart.
struct BitPlane
{
    const BYTE* bits;
    int width;
    int height;
    int rowBytes;
};

SkewProjection ProjectRows(const BitPlane& plane);
SkewProjection ProjectColumns(const BitPlane& plane);

struct SkewAnswer
{
    bool ok = false;
    double angle = 0.0;
};

// Joins both projections: the more confident wins, a column angle is turned by 90 degrees only then.
SkewAnswer CombineProjections(const SkewProjection& rows, const SkewProjection& columns);
SkewAnswer AnalyseProjections(const BitPlane& plane);

// Transitions along the rows of one tile, each row starting as if after a set pixel.
int CountRowTransitions(const BitPlane& plane, int byteOffset, int top, int rowBytes, int height);

// The detector on a host image: 1-bit pages directly, grey pages thresholded at 128, RGB pages made grey
// first. Any other type, or no confident tile, is a failure with angle 0.
SkewAnswer FindSkewAngle(_rimage* image);

// Runs the detector and keeps its answer in the controller (m_AutoDeskewAngle, m_bAutoDeskewOk).
void DetectSkewOwn(CScanController& controller, _rimage* image);

// Asks the host's detector. The record is zeroed first, so images the host leaves in it are known to be its
// own and are freed; the working image is taken over and freed here, once. The host always answers.
int AskHostForSkew(ImagePtr working);
void DetectSkewHost(CScanController& controller, ImagePtr working);

/*
 * Puts recording functions in front of four image-library calls and gives a test a controller to
 * configure. A call made through ScanLib reaches one of the See functions, which notes its
 * arguments in the shared Seen() record and passes the call on to g_wrapped. SetUp installs that
 * table before it builds the controller, and TearDown deletes the controller before the base class
 * cleans up. A second record, the order of the calls, is emptied by SetUp, MakeImage and Calls.
 */
#include "effects_fixture.h"

#include "core/imagegeom.h"
#include "core/scanlib.h"
#include "imaging/hostimaging.h"
#include "imaging/table_wrap.h"

#include <cmath>
#include <cstring>

namespace qvxtest
{
namespace
{
ScanLibTable g_wrapped{};

void __cdecl SeeDescreen(_rimage* destination, _rimage* source, ScanLibProgress* progress, int mode, int strength)
{
    // A count of -1 means the call came without progress data.
    Seen().descreens.push_back({destination, source, mode, strength, progress ? progress->count : -1});
    g_wrapped.DescreenFilter(destination, source, progress, mode, strength);
}

void __cdecl SeeRedEye(_rimage* destination, _rimage* source, ScanLibProgress* progress, const ScanLibPointList* points,
                       ScanLibColor color)
{
    Seen().redEyeSources.push_back(source);
    // The points are copied, since the caller's list need not outlive the call.
    Seen().redEyePoints.emplace_back(points->points, points->points + points->count);
    g_wrapped.RemoveRedEye(destination, source, progress, points, color);
}

_rimage* __cdecl SeeRotate(ScanLibContext* context, _rimage* image, int microDegrees, int option,
                           const ScanLibColor* fill)
{
    Seen().rotations.push_back(microDegrees);
    return g_wrapped.RotateImage(context, image, microDegrees, option, fill);
}

void __cdecl SeeSkew(_rimage* image, ScanLibSkewResult* result)
{
    Seen().skewWidths.push_back(image ? image->width : -1);
    g_wrapped.DetectSkewAngle(image, result);
    // The answer is replaced after the real detector has run, so only the angle is the test's own.
    result->angle = Seen().skewAnswer;
}
} // namespace

SeenCalls& Seen()
{
    static SeenCalls seen;
    return seen;
}

void EffectsTest::SetUp()
{
    HostImagingTest::SetUp();
    FillHostImagingTable(&g_wrapped);
    WrapScanLibTable(&g_wrapped);
    // The See functions go into a copy; placed in g_wrapped itself, they would forward to
    // themselves without end.
    ScanLibTable table = g_wrapped;
    table.DescreenFilter = SeeDescreen;
    table.RemoveRedEye = SeeRedEye;
    table.RotateImage = SeeRotate;
    table.DetectSkewAngle = SeeSkew;
    ASSERT_EQ(InitScanLibTable(&table), 1);
    // The record is static and would otherwise carry over from the previous test.
    Seen() = SeenCalls{};
    // The effects only read the run's settings; the controller is never asked to call its creator.
    static char placeholder;
    m_pController = new CScanController(reinterpret_cast<WScanInterface*>(&placeholder));
    m_pController->m_OutputResolution = ScanResolution{300, 300};
    ClearRecordedScanLibCalls();
}

void EffectsTest::TearDown()
{
    delete m_pController;
    m_pController = nullptr;
    StopFailingScanLibSlot();
    HostImagingTest::TearDown();
}

ImagePtr EffectsTest::MakeImage(int type, int width, int height, int dpi)
{
    const int resolution = static_cast<int>(std::lround(DpiToHost(dpi)));
    ImagePtr image(ScanLib::CreateImage(type, width, height, resolution, resolution, IMAGE_CREATE_CLEAR, nullptr, 0));
    if (image && image->bits)
        std::memset(image->bits, 90, image->dataSize);
    // Creating the input must not show up among the effect's calls.
    ClearRecordedScanLibCalls();
    return image;
}

std::vector<ScanLibSlot> EffectsTest::Calls()
{
    std::vector<ScanLibSlot> calls;
    for (ScanLibSlot slot : RecordedScanLibCalls())
        if (slot != ScanLibSlot::FreeImage && slot != ScanLibSlot::FreeContext && slot != ScanLibSlot::FreePalette)
            calls.push_back(slot);
    ClearRecordedScanLibCalls();
    return calls;
}
} // namespace qvxtest

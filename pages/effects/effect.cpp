// The frame every correction shares, and the four filters that write one destination each.
#include "pages/effects/effect.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <vector>

namespace
{
// Automatic levels modes by destination; 0 means the fixed tone curve.
int AutoLevelsModeFor(int scanProcess)
{
    // A destination without a case gets 0: SCANPROCESS_ARCHIVE, for example, takes the fixed curve
    // in CEffectBCI::Filter.
    switch (scanProcess)
    {
    case SCANPROCESS_PRINT_COLOR:
        return 4;
    case SCANPROCESS_PRINT_MONO:
        return 3;
    case SCANPROCESS_SCREEN:
        return 4;
    case SCANPROCESS_TEXT:
        return 2;
    default:
        return 0;
    }
}

ScanLibLevel AllChannels(int value)
{
    ScanLibLevel level{};
    for (int& channel : level.channel)
        channel = value;
    return level;
}

// An id of 0, which the base StatusText returns, gives an empty text; background removal therefore
// runs without one.
CString StatusTextOf(UINT id)
{
    CString text;
    if (id)
        LoadResString(text, id);
    return text;
}

// Opens and closes the progress of one effect run on the controller.
class EffectProgress
{
public:
    // Progress opens at 0 here and the destructor closes it at 100, so each way out of Apply after
    // this point ends it, failed preparation included.
    explicit EffectProgress(UINT textId) : m_pController(CScanController::Get())
    {
        if (m_pController)
            m_pController->SetProgress(0, StatusTextOf(textId));
    }
    ~EffectProgress()
    {
        if (m_pController)
            m_pController->SetProgress(100, "");
    }
    EffectProgress(const EffectProgress&) = delete;
    EffectProgress& operator=(const EffectProgress&) = delete;

private:
    CScanController* m_pController;
};

// Without a controller a run counts as not cancelled.
BOOL IsRunCancelled()
{
    CScanController* controller = CScanController::Get();
    return controller && controller->IsCancelled();
}
} // namespace

// The count starts as one step per source row. Filters that report differently overwrite it
// afterwards.
void CEffect::FillProgress(const _rimage& source, ScanLibProgress& progress)
{
    progress = ScanLibProgress{OnHostProgress, nullptr, source.height};
}

// Succeeds with a null destination, so a Filter prepared this way must create the image it
// returns.
int CEffect::PrepareProgressOnly(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    destination.reset();
    FillProgress(source, progress);
    return 0;
}

// Both the image and the context are held by owning pointers, so an early return frees whichever
// was made.
ImagePtr ScaleImage(_rimage& image, int width, int height, int xRes, int yRes, bool withProgress)
{
    ImagePtr scaled = CreateImageOfType(image.type, width, height, xRes, yRes, image.palette, nullptr);
    ContextPtr context = CreateContext(withProgress ? OnHostProgress : nullptr, nullptr);
    if (!scaled || !context)
        return nullptr;
    // The mode belongs to the context, so it has to be set before the stretch that uses it.
    ScanLib::SetContextMode(context.get(), CONTEXT_MODE_RESAMPLE);
    if (!ScanLib::StretchImageRect(context.get(), scaled.get(), 0, 0, width, height, 0, &image, 0, 0, image.width,
                                   image.height, 0, STRETCH_COPY))
        return nullptr;
    return scaled;
}

// On failure the destination is null and the progress record is left untouched; Apply then stops
// before the filter.
int CEffect::PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    destination =
        CreateImageOfType(source.type, source.width, source.height, source.xRes, source.yRes, source.palette, nullptr);
    if (!destination)
        return 1;
    FillProgress(source, progress);
    return 0;
}

// Type and cancel tests come before the progress opens, so a refused image shows no status. After
// that the destination is prepared, handed over to Filter, and the filter's image returned.
ImagePtr CEffect::Apply(_rimage* source)
{
    if (!source || !Accepts(source->type))
        return nullptr;
    if (StopsWhenCancelled() && IsRunCancelled())
        return nullptr;
    EffectProgress shown(StatusText());
    // Noted before the preparation, so a preview that fails later has still recorded its source.
    m_pLastSource = m_bFinal ? nullptr : source;
    ImagePtr destination;
    ScanLibProgress progress{};
    if (PrepareDestination(*source, destination, progress) != 0)
        return nullptr;
    // A filter that answers with its source hands back a copy: the source stays the caller's.
    return CopyIfSame(Filter(*source, std::move(destination), progress), source);
}

UINT CEffectBCI::StatusText() const
{
    return IDS_EFFECT_STATUS_BCI;
}

ImagePtr CEffectBCI::Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress)
{
    if (m_bAuto)
    {
        CScanController* controller = CScanController::Get();
        // Without a controller the archive destination is assumed, which leads to mode 0 and the
        // fixed curve.
        const int mode = AutoLevelsModeFor(controller ? controller->m_ScanProcess : SCANPROCESS_ARCHIVE);
        if (mode)
            ScanLib::AutoLevels(destination.get(), &source, &progress, mode);
        else
        {
            // These levels are constants and the same for each channel, so the fixed curve does
            // not depend on what the image contains.
            const ScanLibLevel black = AllChannels(0);
            const ScanLibLevel white = AllChannels(255);
            const ScanLibLevel gamma = AllChannels(128);
            ScanLib::ApplyLevels(destination.get(), &source, &progress, &black, &white, &black, &white, &gamma, 0, 1, 5,
                                 5);
        }
        return destination;
    }
    // The two filters report as one step each.
    progress.count = 1;
    // Sharpening reads the adjusted image and writes a second one, so the order matters. If that
    // second image cannot be made, the adjusted but unsharpened one is returned instead of null.
    ScanLib::ApplyBCI(destination.get(), &source, &progress, m_nBrightness, m_nContrast, m_nIntensity);
    ImagePtr sharpened = CreateImageOfType(destination->type, destination->width, destination->height,
                                           destination->xRes, destination->yRes, destination->palette, nullptr);
    if (!sharpened)
        return destination;
    ScanLib::Sharpen(sharpened.get(), destination.get(), &progress, 1, m_nSharpness, 0);
    return sharpened;
}

int CEffectBkgnd::PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    // The removal passes over the image twice.
    const int result = CEffect::PrepareDestination(source, destination, progress);
    // This must follow the base call, which sets the count to the height: 1170 rows become 2340
    // steps. After a failure the count is not used.
    progress.count = 2 * source.height;
    return result;
}

ImagePtr CEffectBkgnd::Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress)
{
    // The host's flag is the reverse of m_nMethod: 0 is passed as 1, and other values as 0.
    ScanLib::RemoveBackground(destination.get(), &source, &progress, m_nMethod == 0 ? 1 : 0, m_nLevel);
    return destination;
}

UINT CEffectDust::StatusText() const
{
    return IDS_EFFECT_STATUS_DUST;
}

ImagePtr CEffectDust::Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress)
{
    ScanLib::RemoveDust(destination.get(), &source, &progress, m_nRadius, m_nLevel);
    return destination;
}

UINT CEffectNoise::StatusText() const
{
    return IDS_EFFECT_STATUS_NOISE;
}

ImagePtr CEffectNoise::Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress)
{
    ScanLib::RemoveNoise(destination.get(), &source, &progress, m_nIntensity, m_nLevel);
    return destination;
}

// Filter writes only corrections, so the whole source is copied in beforehand. A run cancelled
// before its first area therefore still returns a complete picture.
int CEffectEye::PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    destination.reset(ScanLib::CreateImage(source.type, source.width, source.height, source.xRes, source.yRes,
                                           IMAGE_CREATE_FILL, nullptr, 0));
    ContextPtr context = CreateContext();
    // The tests run in order, so the conversion is tried only with both an image and a context. A
    // half-made destination is dropped, leaving null with the result 1.
    if (!destination || !context ||
        !ScanLib::ConvertImage(context.get(), destination.get(), 0, 0, &source, 0, 0, source.width, source.height))
    {
        destination.reset();
        return 1;
    }
    FillProgress(source, progress);
    return 0;
}

UINT CEffectEye::StatusText() const
{
    return IDS_EFFECT_STATUS_EYE;
}

ImagePtr CEffectEye::Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress)
{
    m_nSourceWidth = source.width;
    m_nSourceHeight = source.height;
    // m_pAreas is not tested here because Accepts, which Apply asks first, requires a list with at
    // least one entry.
    for (INT_PTR i = 0; i < m_pAreas->GetSize(); ++i)
    {
        // Cancelling between areas keeps the corrections made so far; the image is returned, not
        // null.
        if (IsRunCancelled())
            break;
        const EyeArea* area = m_pAreas->GetAt(i);
        // Skipping an empty first entry does no harm: the next area reads the destination, which
        // is still a plain copy of the source.
        if (!area)
            continue;
        std::vector<ScanLibPoint> points;
        points.reserve(static_cast<size_t>(area->points.GetSize()));
        for (INT_PTR p = 0; p < area->points.GetSize(); ++p)
        {
            const CPoint& point = area->points[p];
            // Outlines are scaled to the source and cut to whole pixels: with both scales 2.5,
            // point (101, 50) gives 252.5 and 125, stored as (252, 125).
            points.push_back(ScanLibPoint{static_cast<int>(point.x * m_ScaleX), static_cast<int>(point.y * m_ScaleY)});
        }
        // The list only points into the vector, so the vector must outlive the host call and not
        // grow before it.
        const ScanLibPointList list{static_cast<int>(points.size()), points.data()};
        // The first area reads the untouched source; later ones build on the corrections before them.
        ScanLib::RemoveRedEye(destination.get(), i == 0 ? &source : destination.get(), &progress, &list, area->color);
    }
    return destination;
}

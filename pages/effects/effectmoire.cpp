// The moire chains. Kinds of original with a printed raster (image types 2, 6, 7, 9 and 10) descreen more
// strongly before they are resampled; the others mainly resample in steps, which blurs the raster away.
#include "pages/effects/effectmoire.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr double INCHES_PER_KILOMETRE = 0.0000254000508001016;
// Resampling to within this many dots per inch of the image's own resolution changes nothing.
constexpr int RESAMPLE_SLACK = 3;

// An image of the chain: either the source given to Apply, which the chain may write into in final mode
// but never frees, or an image the chain made. Assigning a new one frees the chain's previous image.
class ChainImage
{
public:
    ChainImage() = default;
    static ChainImage Borrow(_rimage* image)
    {
        ChainImage chain;
        chain.m_pImage = image;
        return chain;
    }
    static ChainImage Own(ImagePtr image)
    {
        ChainImage chain;
        chain.m_pImage = image.get();
        chain.m_Owned = std::move(image);
        return chain;
    }
    _rimage* get() const { return m_pImage; }
    explicit operator bool() const { return m_pImage != nullptr; }
    bool IsOwned() const { return m_Owned != nullptr; }
    // The chain's answer for the caller: the image it made, or a copy of the borrowed source.
    ImagePtr Result()
    {
        if (m_Owned)
            return std::move(m_Owned);
        return CopyImage(m_pImage);
    }

private:
    _rimage* m_pImage = nullptr;
    ImagePtr m_Owned;
};

BOOL IsRunCancelled()
{
    CScanController* controller = CScanController::Get();
    return controller && controller->IsCancelled();
}

void ShowProgress(int percent)
{
    if (CScanController* controller = CScanController::Get())
        controller->SetProgress(percent, "");
}

bool IsRasterOriginal(int imageType)
{
    return imageType == 2 || imageType == 6 || imageType == 7 || imageType == 9 || imageType == 10;
}

DpiPair DpiOf(const _rimage& image)
{
    return DpiPair{MoireDpiOf(image.xRes), MoireDpiOf(image.yRes)};
}

// A new image scaled to the resolution; null when the host cannot make or fill it.
ImagePtr ScaleTo(_rimage& image, DpiPair to, bool withProgress)
{
    const DpiPair from = DpiOf(image);
    // The products overflow 32 bits for large scans at high resolutions.
    const int width = static_cast<int>(static_cast<double>(to.x) * image.width / from.x);
    const int height = static_cast<int>(static_cast<double>(to.y) * image.height / from.y);
    const int xRes = static_cast<int>(static_cast<double>(image.xRes) * to.x / from.x);
    const int yRes = static_cast<int>(static_cast<double>(image.yRes) * to.y / from.y);
    return ScaleImage(image, width, height, xRes, yRes, withProgress);
}

// One resampling step of the chain: false when cancelled or when the host fails, the image then unchanged.
// An image already within the slack of the resolution, or without one, stays as it is.
bool Resample(ChainImage& image, DpiPair to, bool withProgress = false)
{
    if (!image || IsRunCancelled())
        return false;
    const DpiPair from = DpiOf(*image.get());
    if (from.x == 0 || from.y == 0 ||
        (std::abs(from.x - to.x) < RESAMPLE_SLACK && std::abs(from.y - to.y) < RESAMPLE_SLACK))
        return true;
    ImagePtr scaled = ScaleTo(*image.get(), to, withProgress);
    if (!scaled)
        return false;
    image = ChainImage::Own(std::move(scaled));
    return true;
}

DpiPair Midway(DpiPair scan, DpiPair target)
{
    return DpiPair{scan.x - (scan.x - target.x) / 2, scan.y - (scan.y - target.y) / 2};
}

DpiPair ThirdsOff(DpiPair scan, DpiPair target, int thirds)
{
    const DpiPair step{(scan.x - target.x) / 3, (scan.y - target.y) / 3};
    return DpiPair{scan.x - thirds * step.x, scan.y - thirds * step.y};
}
} // namespace

int MoireDpiOf(int hostResolution)
{
    return static_cast<int>(hostResolution * INCHES_PER_KILOMETRE + 0.5);
}

int CEffectMoire::PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    return PrepareProgressOnly(source, destination, progress);
}

UINT CEffectMoire::StatusText() const
{
    return IDS_EFFECT_STATUS_MOIRE;
}

ImagePtr CEffectMoire::Filter(_rimage& source, ImagePtr, ScanLibProgress& progress)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return nullptr;
    m_ScanDpi = DpiOf(source);
    if (m_ScanDpi.x == 0 || m_ScanDpi.y == 0)
        return nullptr;
    const ScanResolution target = controller->GetTargetResolution();
    m_TargetDpi = m_bFinal ? DpiPair{target.x, target.y}
                           : DpiPair{std::min(m_ScanDpi.x, target.x), std::min(m_ScanDpi.y, target.y)};
    m_Params = progress;

    const DpiPair scan = m_ScanDpi;
    const DpiPair goal = m_TargetDpi;
    const int level = m_nLevel;
    bool firstPass = true;
    // The descreen filter reports the whole image on its first pass and a single step on any later one.
    auto descreen = [&](ChainImage& destination, _rimage* input, int mode, int strength) {
        m_Params.count = std::max(1, (firstPass ? 100 : 0) * input->height / 100);
        firstPass = false;
        ScanLib::DescreenFilter(destination.get(), input, &m_Params, mode, strength);
    };
    auto workImage = [&]() {
        return m_bFinal ? ChainImage::Borrow(&source) : ChainImage::Own(DuplicateImageAndPalette(&source));
    };

    ChainImage result;
    if (IsRasterOriginal(controller->m_ImageType))
    {
        if (level >= 9)
        {
            result = workImage();
            if (!result)
                return nullptr;
            descreen(result, result.get(), 1, level);
            if ((level != 9 && !Resample(result, Midway(scan, goal))) || !Resample(result, goal))
                return nullptr;
        }
        else
        {
            result = m_bFinal ? ChainImage::Borrow(&source) : ChainImage::Own(CreateImageLike(source));
            if (!result)
                return nullptr;
            descreen(result, &source, 0, level);
            if (level < 7)
            {
                if (!Resample(result, goal))
                    return nullptr;
                if (level == 5)
                    descreen(result, result.get(), 3, level);
                else if (level <= 4)
                    descreen(result, result.get(), 2, 6 - level);
            }
            else if (level == 7)
            {
                if (!Resample(result, Midway(scan, goal)))
                    return nullptr;
                Resample(result, goal); // when the second step fails, the first one's image is the result
            }
            else
            {
                if (!Resample(result, ThirdsOff(scan, goal, 1)))
                    return nullptr;
                if (Resample(result, ThirdsOff(scan, goal, 2)) && !Resample(result, goal))
                    return nullptr;
            }
        }
    }
    else
    {
        result = workImage();
        if (!result)
            return nullptr;
        if (level == 7)
        {
            // When the first step fails, the work image is the result.
            if (Resample(result, Midway(scan, goal), true))
            {
                if (!Resample(result, goal))
                    return nullptr;
                ShowProgress(90);
            }
        }
        else if (level == 8)
        {
            if (Resample(result, ThirdsOff(scan, goal, 1), true))
            {
                if (!Resample(result, ThirdsOff(scan, goal, 2)))
                    return nullptr;
                ShowProgress(90);
                if (!Resample(result, goal))
                    return nullptr;
            }
        }
        else
        {
            descreen(result, result.get(), 1, level);
            if (level < 7)
            {
                if (!Resample(result, goal))
                    return nullptr;
                if (level < 6)
                    descreen(result, result.get(), 2, level);
            }
            else if (level == 9)
            {
                if (!Resample(result, Midway(scan, goal)) || !Resample(result, goal))
                    return nullptr;
            }
            else if (level == 10)
            {
                if (!Resample(result, ThirdsOff(scan, goal, 1)))
                    return nullptr;
                // When the middle step fails the chain goes on from the image before it.
                Resample(result, ThirdsOff(scan, goal, 2));
                if (!Resample(result, goal))
                    return nullptr;
            }
        }
    }

    // Through the scanner's own dialog a result still at the scan's resolution is scaled up and back once,
    // which the raster does not survive.
    if (controller->m_UIState && !IsRunCancelled())
    {
        const DpiPair now = DpiOf(*result.get());
        if (std::abs(now.x - scan.x) < 2 && std::abs(now.y - scan.y) < 2)
        {
            ChainImage trial = ChainImage::Borrow(result.get());
            const DpiPair up{static_cast<int>(1.1 * now.x), static_cast<int>(1.1 * now.y)};
            if (Resample(trial, up) && Resample(trial, scan) && trial.IsOwned())
                result = std::move(trial);
        }
    }
    m_Params = ScanLibProgress{};
    return result.Result();
}

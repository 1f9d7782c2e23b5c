// Turning a page by the crop page's or a detector's angle, and the reduced copy a page is measured on.
#include "pages/effects/effectdeskew.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "pages/effects/skewdetect.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <cmath>

namespace
{
constexpr int DOTS_PER_KM_PER_INCH = 39370;
// Pages above this resolution are measured on a reduced copy.
constexpr int DETECT_LIMIT_DPI = 40;
constexpr int DETECT_DPI = 30;
constexpr double MICRODEGREES = 1000000.0;

// Rounds down: 11811000 gives 300, and anything below 39370 gives 0, which the callers treat as a
// page without a resolution.
int WholeDpi(int hostResolution)
{
    return hostResolution / DOTS_PER_KM_PER_INCH;
}
} // namespace

ImagePtr ReduceResolution(_rimage& image, int dpi)
{
    const int dpiX = WholeDpi(image.xRes);
    const int dpiY = WholeDpi(image.yRes);
    if (dpiX == 0 || dpiY == 0 || (dpiX <= dpi && dpiY <= dpi))
        return nullptr;
    // Each axis has its own factor, so a page with unequal resolutions comes out at the same one
    // both ways; 2550 by 3300 pixels at 300 dpi become 255 by 330 at 30. An axis already below
    // `dpi` is enlarged when the other one lies above it.
    const int width = static_cast<int>(static_cast<double>(dpi) * image.width / dpiX);
    const int height = static_cast<int>(static_cast<double>(dpi) * image.height / dpiY);
    const int xRes = static_cast<int>(static_cast<double>(image.xRes) * dpi / dpiX);
    const int yRes = static_cast<int>(static_cast<double>(image.yRes) * dpi / dpiY);
    return ScaleImage(image, width, height, xRes, yRes, false);
}

int CEffectDeskew::PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress)
{
    return PrepareProgressOnly(source, destination, progress);
}

UINT CEffectDeskew::StatusText() const
{
    return IDS_ROTATING;
}

ImagePtr CEffectDeskew::Apply(_rimage* source)
{
    // Previews and final images alike remember their source: the crop page draws the axis over it.
    ImagePtr result = CEffect::Apply(source);
    m_pLastSource = source;
    return result;
}

void CEffectDeskew::ChooseStoredAngle(bool ownFirst)
{
    const CScanController* c = CScanController::Get();
    if (!c)
        return;
    // The second detector's answer serves only when the first has none, and 0 when neither has
    // one: with ownFirst set, no own answer and a host angle of -3, the angle becomes -3.
    if (ownFirst)
        m_nAngle = c->m_bAutoDeskewOk ? c->m_AutoDeskewAngle : c->m_bHostDeskewOk ? c->m_HostDeskewAngle : 0;
    else
        m_nAngle = c->m_bHostDeskewOk ? c->m_HostDeskewAngle : c->m_bAutoDeskewOk ? c->m_AutoDeskewAngle : 0;
}

bool CEffectDeskew::Detect(_rimage& source)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return false;
    const bool own = controller->m_ScanProcess == SCANPROCESS_TEXT;
    // A repeated call reads the controller again instead of measuring, so the angle follows what
    // the controller holds by then. Unlike ChooseStoredAngle, this never falls back on the other
    // detector.
    if (m_bDetected)
    {
        if (own)
            m_nAngle = controller->m_bAutoDeskewOk ? controller->m_AutoDeskewAngle : 0;
        else
            m_nAngle = controller->m_bHostDeskewOk ? controller->m_HostDeskewAngle : 0;
        return true;
    }
    const int dpiX = WholeDpi(source.xRes);
    const int dpiY = WholeDpi(source.yRes);
    if (dpiX == 0 || dpiY == 0)
        return false;
    // Both branches make a separate image, because the host's detector frees what it is given and
    // the source must survive for Rotate. The limit lies above the target: a page at 35 dpi is
    // copied at full size, one at 200 dpi goes down to 30.
    ImagePtr working = dpiX > DETECT_LIMIT_DPI || dpiY > DETECT_LIMIT_DPI ? ReduceResolution(source, DETECT_DPI)
                                                                          : DuplicateImageAndPalette(&source);
    if (!working)
        return false;
    if (own)
    {
        DetectSkewOwn(*controller, working.get());
        m_nAngle = controller->m_bAutoDeskewOk ? controller->m_AutoDeskewAngle : 0;
    }
    else
    {
        // The host's detector takes the working image over.
        DetectSkewHost(*controller, std::move(working));
        m_nAngle = controller->m_bHostDeskewOk ? controller->m_HostDeskewAngle : 0;
    }
    // Set even when the detector found nothing and the angle became 0. The early returns above
    // leave it clear, so a later call tries to measure again.
    m_bDetected = 1;
    return true;
}

ImagePtr CEffectDeskew::Rotate(_rimage& source)
{
    ContextPtr context = CreateContext();
    if (!context)
        return nullptr;
    ScanLib::SetContextMode(context.get(), CONTEXT_MODE_RESAMPLE);
    const ScanLibColor fill = MakeRgbColor(m_FillColor[0], m_FillColor[1], m_FillColor[2]);
    // The host is given millionths of a degree with the opposite sign: an angle of 5 becomes
    // -5000000.
    const int microDegrees = static_cast<int>(std::lround(-m_nAngle * MICRODEGREES));
    ImagePtr rotated(ScanLib::RotateImage(context.get(), &source, microDegrees, m_nRotateMode, &fill));
    // The host's answer only refers to the source's palette.
    if (rotated && source.palette && !TakeOwnPalette(*rotated, source))
        return nullptr;
    return rotated;
}

ImagePtr CEffectDeskew::Filter(_rimage& source, ImagePtr, ScanLibProgress&)
{
    const CScanController* controller = CScanController::Get();
    const bool sourceUI = controller && controller->m_UIState;
    // Without m_UIState nothing is measured here; an automatic angle comes from what the
    // controller already holds. With m_bAutoDetect clear, m_nAngle is used as it was set.
    if (!sourceUI)
    {
        if (m_bAutoDetect)
            ChooseStoredAngle(controller && controller->m_ScanProcess == SCANPROCESS_TEXT);
    }
    else if (m_bAutoDetect && !Detect(source))
        return nullptr;
    return Rotate(source);
}

// Measuring a scanner and completing its setting.
#include "scansetup.h"

#include "engine/twain/twprofiler.h"

#include <algorithm>
#include <cmath>

// A feeder request falls back to the flatbed when the source reports no feeder. The measure may be
// partly useful or zero when this returns false, so callers use it only on true.
bool MeasureScanner(const CString& driverName, HWND parent, int feeder, ScannerMeasure& measure)
{
    CTwProfiler profiler;
    if (!ProfileInstalledSource(driverName, parent, profiler))
        return false;
    const bool useFeeder = feeder > 0 && profiler.m_bHasAdf;
    measure.bedWidth = useFeeder ? profiler.m_AdfMaxX : profiler.m_FBMaxX;
    measure.bedHeight = useFeeder ? profiler.m_AdfMaxY : profiler.m_FBMaxY;
    const float optX = useFeeder ? profiler.m_AdfOptX : profiler.m_FBOptX;
    const float optY = useFeeder ? profiler.m_AdfOptY : profiler.m_FBOptY;
    // The lower axis is taken, so both can deliver it: 600 by 1200 gives 600.
    measure.opticalRes = std::min(optX, optY);
    // Sizes come back through fixed-point frames: keep them to a thousandth of an inch.
    measure.bedWidth = std::round(measure.bedWidth * 1000) / 1000;
    // For example, 8.49998 becomes 8499.98, then 8500, then 8.5.
    measure.bedHeight = std::round(measure.bedHeight * 1000) / 1000;
    return measure.bedWidth > 0 && measure.bedHeight > 0 && measure.opticalRes > 0;
}

void CompleteSetting(CScanSetting& setting)
{
    // A setting built with the same path and section supplies the fallbacks that are not fixed
    // here.
    const CScanSetting fresh(setting.m_Path, setting.m_Section);
    auto complete = [](int& value, int fallback) {
        // Only negative values are replaced; 0 is a real choice, such as a switch turned off, and
        // stays.
        if (value < 0)
            value = fallback;
    };
    complete(setting.CoverColor, fresh.CoverColor);
    complete(setting.ADFState, 0);
    complete(setting.UIState, 1);
    complete(setting.EntryValid, 1);
    complete(setting.BaseSetting, 1);
    complete(setting.Protocol, 1);
    complete(setting.ScannerType, fresh.ScannerType);
    complete(setting.ProfileIsGeneric, 0);
    if (setting.BedHeight < 0)
        setting.BedHeight = fresh.BedHeight;
    if (setting.BedWidth < 0)
        setting.BedWidth = fresh.BedWidth;
    if (setting.OpticalRes < 0)
        setting.OpticalRes = fresh.OpticalRes;
}

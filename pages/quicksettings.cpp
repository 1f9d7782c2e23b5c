// Saving and giving back the controller's values around a quick scan.
#include "pages/quicksettings.h"

#include "core/qvxscan.h"
#include "pages/scnsheet.h"

// Carries a fixed set of controller values around a quick scan. Save copies them out with the
// effect cells of the image type's feature row, ApplyQuickSettings writes the summary's values
// over them, and Restore later puts back either the saved or the shown ones. Save has to run
// before ApplyQuickSettings, or the former values are lost.
void QuickSavedSettings::Save(CScanController& controller, BOOL colorManagerAvailable)
{
    calibrateDisplay = colorManagerAvailable ? controller.m_CalibrateDisplay : 0;
    expertCount = controller.m_ExpertCount;
    imageType = controller.m_ImageType;
    scanProcess = controller.m_ScanProcess;
    outputColor = controller.m_OutputColor;
    resolution = controller.GetTargetResolution().x;
    if (const ImageTypeFeature* row = CScanSheet::GetFeatureRow(imageType))
        for (int id = 0; id < FX_COUNT; ++id)
            effectCells[id] = row->effects[id];
}

void QuickSavedSettings::Restore(CScanController& controller, const QuickShownSettings* shown) const
{
    if (ImageTypeFeature* row = CScanSheet::GetFeatureRow(imageType))
    {
        // The shown switches belong to the shown image type. With type 7 saved and 3 shown, the
        // saved switches go back; with 7 in both, a shown 1 stays and a shown -1 gives way to the
        // saved switch.
        const bool rowShown = shown && shown->imageType == imageType;
        for (int id = 0; id < FX_COUNT; ++id)
        {
            row->effects[id].chosen = effectCells[id].chosen;
            const bool switchShown = rowShown && shown->effectOn[id] >= 0;
            row->effects[id].on = switchShown ? shown->effectOn[id] : effectCells[id].on;
        }
    }
    controller.m_CalibrateDisplay = shown ? shown->calibrateDisplay : calibrateDisplay;
    controller.m_ExpertCount = expertCount;
    controller.m_ImageType = shown ? shown->imageType : imageType;
    controller.m_ScanProcess = shown ? shown->scanProcess : scanProcess;
    controller.SetOutputColor(shown ? shown->outputColor : outputColor);
    // The cast cuts off the fraction: 299.7 becomes 299.
    const int whole = static_cast<int>(shown ? shown->resolution : resolution);
    controller.m_OutputResolution = ScanResolution{whole, whole};
}

void ApplyQuickSettings(CScanController& controller, const QuickShownSettings& shown)
{
    controller.m_CalibrateDisplay = shown.calibrateDisplay;
    controller.m_ExpertCount = shown.imageCount;
    controller.m_ImageType = shown.imageType;
    controller.m_ScanProcess = shown.scanProcess;
    controller.SetOutputColor(shown.outputColor);
    const int whole = static_cast<int>(shown.resolution);
    controller.m_OutputResolution = ScanResolution{whole, whole};
}

// The controller's values that a quick scan changes for itself: saved before the scan, with the effect
// switches of the image type in use, and given back after the delivery.
#pragma once

#include "pages/sheettables.h"

class CScanController;

// What the summary list shows, as far as the controller holds it too.
struct QuickShownSettings
{
    int calibrateDisplay = 0;
    int imageCount = 1;
    int imageType = 7;
    int scanProcess = 6;
    int outputColor = 3;
    double resolution = 300.0; // dots per inch
    // The summary's switch of each effect (by effect id) for imageType; -1 where it shows none.
    int effectOn[FX_COUNT] = {-1, -1, -1, -1, -1, -1};
};

struct QuickSavedSettings
{
    int calibrateDisplay = 0;
    int expertCount = 1;
    int imageType = 7;
    int scanProcess = 6;
    int outputColor = 3;
    double resolution = 300.0; // dots per inch
    // The chosen and switched-on cells of each effect (by effect id) in the row of imageType.
    ImageTypeFeature::EffectCells effectCells[FX_COUNT] = {};

    // Keeps the controller's values and the effect cells of its image type's row.
    void Save(CScanController& controller, BOOL colorManagerAvailable);
    // Gives the controller back the saved values. A value that the summary still shows differently is
    // the one the next scan goes with, so it stays; the effect cells go back into the saved image type's
    // row (the image type may have changed since).
    void Restore(CScanController& controller, const QuickShownSettings* shown) const;
};

// Puts the summary's values into the controller; the resolution is taken in whole dots per inch.
void ApplyQuickSettings(CScanController& controller, const QuickShownSettings& shown);

// Setting a scanner up for use without its own dialog: measuring it with the engine's profiler and
// filling the bed size and optical resolution of its setting.
#pragma once

#include "engine/scancfg.h"

#include <windows.h>

// What measuring a source found for one mode.
struct ScannerMeasure
{
    double bedWidth = 0;
    double bedHeight = 0;
    double opticalRes = 0;
};

// Runs the profiler on the setting's source (which stores the profile in "twntest.cfg"); the bed and
// resolution are those of the feeder when `feeder` is set. False when the source cannot be driven.
bool MeasureScanner(const CString& driverName, HWND parent, int feeder, ScannerMeasure& measure);

// Gives every key that reads as absent (-1) the value of a new setting, so that the file holds no -1.
void CompleteSetting(CScanSetting& setting);

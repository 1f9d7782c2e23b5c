// The acquisition operations that start-up, shut-down, the image sink and the stored preview call, whose
// bodies come with the acquisition and progress topic. Until they land each answers as the controller does
// with no status dialog open, and a new image becomes the current scan image as a preview scan's does:
// these lines are the only ones to change when they land.
#pragma once

#include "core/qvxscan.h"

inline void RunSetProgress(CScanController&, int, const char*) {}
inline void RunOpenStatusDialog(CScanController&, const char*) {}
inline void RunCloseStatusDialog(CScanController&) {}
inline BOOL RunIsCancelled(CScanController& controller)
{
    return controller.m_bCancel;
}
inline BOOL RunNewScannedImage(CScanController& controller, ImagePtr image)
{
    return image && controller.SetExpertImage(std::move(image));
}

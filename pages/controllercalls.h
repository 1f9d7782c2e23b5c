// The controller operations the sheet and the page base call whose bodies come with the acquisition, the
// image pipeline and the engine's life cycle. Until those land, each answers as the controller would with
// no scan running and no image: these lines are the only ones to change when they do.
#pragma once

#include "core/qvxscan.h"

inline BOOL SheetHasMultipleImages(CScanController* controller)
{
    return controller->HasMultipleImages();
}

// What the image view needs of the red-eye page: the colour its picker shows. New areas take it, and a pick
// gives it to the area under the mouse. The page implements this; without such a page areas are black, the
// colour of a natural pupil.
#pragma once

#include "qvxscan/scanlib_types.h"

class CRedEyeColorSource
{
public:
    virtual ~CRedEyeColorSource() = default;
    virtual ScanLibColor GetPickerColor() = 0;
};

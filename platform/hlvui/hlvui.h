// HLVUI80.dll, everything in one include: start-up, managers, toolbars, their items and frames.
#pragma once

#include "hlvui/button.h"
#include "hlvui/customize.h"
#include "hlvui/frames.h"
#include "hlvui/init.h"
#include "hlvui/item.h"
#include "hlvui/manager.h"
#include "hlvui/spin.h"
#include "hlvui/toolbar.h"
#include "hlvui/windowitems.h"

// The utility-layer services the custom controls draw and report through.
#pragma once
#include <windows.h>

#include "foundation/bmpbtn.h"
#include "foundation/ctlclass.h"
#include "foundation/mfcwrapper.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"

// HLVCTL80.dll, everything in one include: the flat look, the control bases and the window plug-ins.
#pragma once

#include "hlvctl/bases.h"
#include "hlvctl/flatlook.h"
#include "hlvctl/plugin.h"

// HLVCTL80.dll, everything in one include: the flat look and the control bases.
#pragma once

#include "hlvctl/bases.h"
#include "hlvctl/flatlook.h"

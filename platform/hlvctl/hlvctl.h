// HLVCTL80.dll, everything in one include: the flat look, the control bases, the window plug-ins, the
// tree control and drag and drop within the process.
#pragma once

#include "hlvctl/bases.h"
#include "hlvctl/flatlook.h"
#include "hlvctl/plugin.h"
#include "hlvctl/pluginhelp.h"
#include "hlvctl/dragdrop.h"
#include "hlvctl/treectrl.h"

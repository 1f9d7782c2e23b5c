// The class library's umbrella header: Win32, the common controls and every class-library header.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <classlib/archive.h>
#include <classlib/basics.h>
#include <classlib/cobject.h>
#include <classlib/collections.h>
#include <classlib/cstring.h>
#include <classlib/datetime.h>
#include <classlib/exceptions.h>
#include <classlib/file.h>
#include <classlib/geometry.h>
#include <classlib/modulestate.h>

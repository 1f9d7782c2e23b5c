// The class library's umbrella header: Win32, the common controls and every class-library header.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <classlib/archive.h>
#include <classlib/basics.h>
#include <classlib/cmdtarget.h>
#include <classlib/cobject.h>
#include <classlib/collections.h>
#include <classlib/commonctrls.h>
#include <classlib/controls.h>
#include <classlib/cstring.h>
#include <classlib/ctrlbar.h>
#include <classlib/datetime.h>
#include <classlib/ddx.h>
#include <classlib/dialog.h>
#include <classlib/dockbar.h>
#include <classlib/exceptions.h>
#include <classlib/file.h>
#include <classlib/frame.h>
#include <classlib/gdi.h>
#include <classlib/geometry.h>
#include <classlib/imagelist.h>
#include <classlib/menu.h>
#include <classlib/miniframe.h>
#include <classlib/modulestate.h>
#include <classlib/propsheet.h>
#include <classlib/splitter.h>
#include <classlib/toolbar.h>
#include <classlib/tracker.h>
#include <classlib/view.h>
#include <classlib/winapp.h>
#include <classlib/wnd.h>

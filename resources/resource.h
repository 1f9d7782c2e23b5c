// The wizard's resource numbers: every dialog, control, string, bitmap, icon, cursor and command of
// scnintl.dll is named here, and the code uses only these names. Numbers that stored files, the host or
// the help map rely on keep their historic values.
#pragma once

// ---------------------------------------------------------------------------------------------------
// Wizard core: library entry, controller, settings, toolbars and main frame.
// ---------------------------------------------------------------------------------------------------
#define IDS_WIZARD_CAPTION 17894
#define IDS_ENGINE_START_FAILED 17953
#define IDI_WIZARD 18100
// (end of core)



// ---------------------------------------------------------------------------------------------------
// Foundation utilities: assertions, environment, units, controls, menus, help.
// ---------------------------------------------------------------------------------------------------
#define IDS_INI_MISSING_CAPTION 20648
#define IDS_INI_MISSING_FORMAT 20775
// The product name that the running program carries in its own resources (not in scnintl.dll).
#define IDS_PRODUCT_NAME 20785
// (end of foundation)



// ---------------------------------------------------------------------------------------------------
// Scanner engine: configuration, errors, TWAIN, profiler.
// ---------------------------------------------------------------------------------------------------
// (end of engine)



// ---------------------------------------------------------------------------------------------------
// Preview views.
// ---------------------------------------------------------------------------------------------------
// (end of views)



// ---------------------------------------------------------------------------------------------------
// Wizard sheet and pages.
// ---------------------------------------------------------------------------------------------------
// (end of pages)



// ---------------------------------------------------------------------------------------------------
// General UI library.
// ---------------------------------------------------------------------------------------------------
// (end of uilib)

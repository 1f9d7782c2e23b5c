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
#define IDD_DIALOG_FONT 20528
#define IDB_MENU_CHECK 20640
#define IDB_MENU_BULLET 20641
#define IDS_PAPER_NAME_FIRST 20800
#define IDS_PAPER_NAME_LAST 20839
#define IDS_ERRORBOX_CAPTION 20848
#define IDS_ERRORBOX_TEXT_OBJECT 20849
#define IDS_ERRORBOX_TEXT 20850
#define IDS_ERRORBOX_NAME 20851
#define IDS_UNIT_NAME_FIRST 20854
#define IDS_UNIT_NAME_LAST 20904
// Help-id maps: custom resources of this type, named by their dialog's id.
#define RT_HELPMAP 4096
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

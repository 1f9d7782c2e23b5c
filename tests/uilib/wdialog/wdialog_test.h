// Templates of the dialog base's test.
#pragma once
#define IDD_WDIALOG_EXTENDED 100
#define IDD_WDIALOG_CLASSIC 101
#define IDD_WDIALOG_UNTITLED 102
#define IDD_WDIALOG_MENU_CLASS 103
#define IDC_WDIALOG_EDIT 1001

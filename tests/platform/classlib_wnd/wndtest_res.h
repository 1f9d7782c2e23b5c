// Ids of the dialog and page templates used only by the window tests of the class library.
#pragma once

#define IDD_DATA 100
#define IDD_PAGE1 101
#define IDD_PAGE2 102
#define IDD_PAGE3 103
#define IDD_PAGE4 104
#define IDD_PLAIN 105

#define IDC_NUMBER 1001
#define IDC_NAME 1002
#define IDC_CHECK 1003
#define IDC_RADIO1 1004
#define IDC_RADIO2 1005
#define IDC_RADIO3 1006
#define IDC_COMBO 1007
#define IDC_LIST 1008
#define IDC_RATIO 1009
#define IDC_PAGE_TEXT 1010
#define IDC_PAGE_EDIT 1011
#define IDC_PAGE_OPTION 1012

#define IDS_PAGE1 2001
#define IDS_PAGE2 2002

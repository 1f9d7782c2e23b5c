// Page templates of the roll-up groups' test.
#pragma once
#define IDD_PAGE_COLOURS 300
#define IDD_PAGE_SIZE 301
#define IDD_PAGE_NOTES 302
#define IDC_PAGE_EDIT 1001
#define IDC_PAGE_CHECK 1002
#define ID_SHOW_COLOURS 0x8101
#define ID_SHOW_SIZE 0x8102
#define ID_SHOW_NOTES 0x8103

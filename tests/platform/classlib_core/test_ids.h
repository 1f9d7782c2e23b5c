// String ids of the test program and its extension library; all in one string block, so the search
// has to look at single strings rather than blocks.
#pragma once

#define IDS_TEST_BOTH 1001      // in the program and in the extension
#define IDS_TEST_EXTENSION 1002 // only in the extension
#define IDS_TEST_PROGRAM 1003   // only in the program
#define IDS_TEST_MISSING 1004   // nowhere
#define IDR_TEST_EXTENSION_DATA 2001

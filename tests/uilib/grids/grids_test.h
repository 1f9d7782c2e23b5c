// Ids of the test dialog that holds the grid controls.
#pragma once

#define IDD_GRIDS_TEST 41300
#define IDC_TEST_MRU 41301
#define IDC_TEST_GRID 41302
#define IDC_TEST_PICKER 41303

// Ids of the test dialog with numeric boxes, as the crop and print pages lay them out.
#pragma once

#define IDD_NUMBOX_TEST 41100
#define IDC_TEST_WIDTH 41101
#define IDC_TEST_WIDTH_LABEL 41102
#define IDC_TEST_WIDTH_UNIT 41103
#define IDC_TEST_UNITS 41104
#define IDC_TEST_COPIES 41105
#define IDC_TEST_COPIES_LABEL 41106
#define IDC_TEST_OFFSET 41107
#define IDC_TEST_OFFSET_LABEL 41108

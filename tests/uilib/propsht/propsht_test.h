// Ids of the test dialog for context help targets.
#pragma once

#define IDD_PROPSHT_TEST 41200
#define IDC_TEST_GROUP 41201
#define IDC_TEST_INSIDE 41202
#define IDC_TEST_NAME 41203

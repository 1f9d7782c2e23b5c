// Ids of the test dialog that holds one of each custom control.
#pragma once

#define IDD_CONTROLS_TEST 41000
#define IDC_TEST_SLIDER 41001
#define IDC_TEST_VSLIDER 41002
#define IDC_TEST_DIAL 41003
#define IDC_TEST_DIAL2 41004
#define IDC_TEST_MORE 41005
#define IDC_TEST_MORETEXT 41006
#define IDC_TEST_SLIDER_LABEL 41007
#define IDC_TEST_DIAL_LABEL 41008

// Resource ids of the frame tests: a toolbar, its commands and a wizard page to embed a frame in.
#pragma once

#define IDR_TESTBAR 100
#define IDD_FRAMEPAGE 101

#define ID_TEST_CROP 40001
#define ID_TEST_AXIS 40002
#define ID_TEST_ZOOM 40003
#define ID_TEST_NOHANDLER 40004
#define ID_TEST_VIEWONLY 40005
#define ID_TEST_EDIT 40006

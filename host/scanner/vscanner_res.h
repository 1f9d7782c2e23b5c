// Resource numbers of the virtual scanner's own dialog.
#pragma once

#define IDD_VSCANNER 100
#define IDC_VS_PREVIEW 1001
#define IDC_VS_FLATBED 1002
#define IDC_VS_FEEDER 1003
#define IDC_VS_PIXELTYPE 1004
#define IDC_VS_RESOLUTION 1005
#define IDC_VS_FEEDERINFO 1006
#define IDC_VS_STATIC -1

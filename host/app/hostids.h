// Resource numbers of the reference host, halvoscan.exe.
#pragma once

// The product name that the wizard's product-file search expects of the running application.
#define IDS_HOST_PRODUCT_NAME 20785

#define IDR_HOST_MENU 100
#define IDI_HOST 101
#define IDS_HOST_TITLE 102
#define IDS_HOST_TITLE_HOSTED 103
#define IDS_HOST_READY 104
#define IDS_HOST_NEW_FILE 105
#define IDS_HOST_NEW_IMAGE 106
#define IDS_HOST_INIT_FAILED 107
#define IDS_HOST_PRINTED 108
#define IDS_HOST_PRINT_FAILED 109
#define IDS_HOST_WIZARD_CLOSED 110

#define IDC_HOST_LOG 200

#define ID_HOST_SCAN 40001
#define ID_HOST_PRINTER_SETUP 40002
#define ID_HOST_EXIT 40003

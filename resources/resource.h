// The wizard's resource numbers: every dialog, control, string, bitmap, icon, cursor and command of
// scnintl.dll is named here, and the code uses only these names. Numbers that stored files, the host or
// the help map rely on keep their historic values.
#pragma once

// ---------------------------------------------------------------------------------------------------
// Wizard core: library entry, controller, settings, toolbars and main frame.
// ---------------------------------------------------------------------------------------------------
#define IDS_WIZARD_CAPTION 17894
#define IDS_ENGINE_START_FAILED 17953
#define IDI_WIZARD 18100
#define IDS_DEFAULT_SETTING 17862
#define IDS_FILTERS_REFUSED 17896
#define IDS_DEFAULT_FILE_NAME 17940
#define IDS_ABOUT_DESCRIPTION 18023
#define IDS_ABOUT_COPYRIGHT 18074
#define IDS_HOSTED_DESTINATION 18079
#define IDB_ABOUT_16COLORS 17818
#define IDB_ABOUT_256COLORS 17819
// The sheet's cursors, by CScanController::GetCursor kind, and the six tool cursors.
#define IDC_CURSOR_PAN 23
#define IDC_CURSOR_ZOOM 25
#define IDC_CURSOR_CROSS 27
#define IDC_CURSOR_MOVE 28
#define IDC_TOOL_PEN 433
#define IDC_TOOL_DROPPER 434
#define IDC_TOOL_ZOOM_IN 435
#define IDC_TOOL_ZOOM_OUT 436
#define IDC_TOOL_ERASER 437
#define IDC_TOOL_CROSS 438
// Acquisition and delivery: questions, progress texts and failures.
#define IDS_ASK_OVERWRITE 17890
#define IDS_DISK_SPACE_WITH_RAW 17902
#define IDS_DISK_SPACE 17903
#define IDS_RAW_FILE_SUFFIX 17952
#define IDS_SCAN_SETTINGS_REFUSED 17954
#define IDS_SAVING_RAW 17957
#define IDS_SAVING_FILE 17959
#define IDS_CHECKING_SPACE 17960
#define IDS_ROTATING 17962
#define IDS_MULTIPLE_IMAGES 18003
#define IDS_RESCAN_FRAME 18004
#define IDS_EXPORT_FAILED 18020
#define IDS_PRINTING 18028
#define IDS_SAVEAS_TITLE 18065
#define IDS_CHOOSE_FOLDER 18096
#define IDS_SENDING_TO_HOST 18097
// The folder choice of delivery: the system's classic open dialog with only folders and drives shown.
#define IDD_CHOOSE_FOLDER 17723
// Page image pipeline: progress texts and the failures of the corrections during delivery.
#define IDS_NO_COLOR_PROFILE 17969
#define IDS_CORRECTING_COLORS 18018
#define IDS_EFFECT_FAILED_BKGND 18029
#define IDS_EFFECT_FAILED_NOISE 18030
#define IDS_EFFECT_FAILED_MOIRE 18031
#define IDS_EFFECT_FAILED_DUST 18032
#define IDS_EFFECT_FAILED_BCI 18033
#define IDS_EFFECT_FAILED_REDEYE 18034
#define IDS_EFFECT_FAILED 18035
// Printer choice: no printer installed, none suits the destination.
#define IDS_NO_PRINTER 18091
#define IDS_NO_SUITABLE_PRINTER 18095
// (end of core)



// ---------------------------------------------------------------------------------------------------
// Foundation utilities: assertions, environment, units, controls, menus, help.
// ---------------------------------------------------------------------------------------------------
#define IDS_INI_MISSING_CAPTION 20648
#define IDS_INI_MISSING_FORMAT 20775
// The product name that the running program carries in its own resources (not in scnintl.dll).
#define IDS_PRODUCT_NAME 20785
#define IDD_DIALOG_FONT 20528
#define IDB_MENU_CHECK 20640
#define IDB_MENU_BULLET 20641
#define IDS_PAPER_NAME_FIRST 20800
#define IDS_PAPER_NAME_LAST 20839
#define IDS_ERRORBOX_CAPTION 20848
#define IDS_ERRORBOX_TEXT_OBJECT 20849
#define IDS_ERRORBOX_TEXT 20850
#define IDS_ERRORBOX_NAME 20851
#define IDS_UNIT_NAME_FIRST 20854
#define IDS_UNIT_NAME_LAST 20904
// Help-id maps: custom resources of this type, named by their dialog's id.
#define RT_HELPMAP 4096
// Angle dial: its face and the two tips of its needle.
#define IDI_DIAL_TIP 20496
#define IDI_DIAL_TIP2 20497
#define IDB_DIAL_FACE 20608
// (end of foundation)



// ---------------------------------------------------------------------------------------------------
// Scanner engine: configuration, errors, TWAIN, profiler.
// ---------------------------------------------------------------------------------------------------
// Scanner error messages (historic numbers).
#define IDS_SCANERR_GENERAL 27510
#define IDS_NEW_SETTING_SUFFIX 27511
#define IDS_SCANERR_NO_PROTOCOL 27515
#define IDS_SCANERR_NO_SETTING 27516
#define IDS_SCANERR_NOT_INSTALLED 27517
#define IDS_SCANERR_TRANSFER 27519
#define IDS_SCANERR_TRANSFER_8 27520
#define IDS_SCANERR_TRANSFER_9 27521
#define IDS_SCANERR_SETUP 27522
#define IDS_SCANERR_TRANSFER_15 27523
#define IDS_SCANERR_PIXEL_TYPE 27524
#define IDS_SCANERR_BIT_DEPTH 27525
#define IDS_SCANERR_OPEN_SOURCE 27526
#define IDS_SCANERR_NEGOTIATE 27528
// The colour profile name that means "no profile"; the controller's string 17969 has the same text.
#define IDS_DEFAULT_COLOR_PROFILE 27530
// Text of the status dialog while a scan runs.
#define IDS_SCAN_STATUS 18001
// (end of engine)



// ---------------------------------------------------------------------------------------------------
// Preview views.
// ---------------------------------------------------------------------------------------------------
// The status text of a host operation once the user has cancelled it.
#define IDS_HOST_CANCELLED 17859
// The deskew axis's cursors: over the first arm, the second arm and the centre.
#define IDC_AXIS_FIRST_ARM 439
#define IDC_AXIS_SECOND_ARM 440
#define IDC_AXIS_CENTRE 444
// (end of views)



// ---------------------------------------------------------------------------------------------------
// Wizard sheet and pages.
// ---------------------------------------------------------------------------------------------------
// Page dialog templates, by page index (the sheet's table of pages). Every page has the welcome page's
// size, in dialog units.
#define PAGE_WIDTH 380
#define PAGE_HEIGHT 230
#define IDD_PAGE_WELCOME 17667
#define IDD_PAGE_QUICK 17704
#define IDD_PAGE_IMGTYPE 17690
#define IDD_PAGE_INDEXED 17695
#define IDD_PAGE_CROP 17691
#define IDD_PAGE_CALIBRATION 17671
#define IDD_PAGE_COLORMAN 17672
#define IDD_PAGE_PRINT 17678
#define IDD_PAGE_RESAMPLE 17710
#define IDD_PAGE_BKGND 17682
#define IDD_PAGE_MOIRE 17703
#define IDD_PAGE_DUST 17687
#define IDD_PAGE_NOISE 17684
#define IDD_PAGE_BRIGHT 17680
#define IDD_PAGE_REDEYE 17688
#define IDD_PAGE_RAW 17701
#define IDD_PAGE_FILESAVE 17702
#define IDD_PAGE_SCANPROGRESS 17692
// The sheet: button captions, close question, system-menu items.
#define IDS_WIZ_NEXT 17899
#define IDS_WIZ_NEXT_RETURN 17898
#define IDS_WIZ_FINISH 17906
#define IDS_WIZ_SCAN 17900
#define IDS_WIZ_CLOSE 17909
#define IDS_WIZ_HELP 17989
#define IDS_ASK_CLOSE_WIZARD 17864
#define IDS_MENU_HELP_CONTENTS 18022
#define IDS_MENU_ABOUT 17895
#define IDM_HELP_CONTENTS 57268
#define IDM_ABOUT_BOX 57340
// (end of sheet)
// The automatic crop could not find the document.
#define IDS_AUTOCROP_FAILED 17955
// Question dialogs: templates, controls and texts.
#define IDD_QUESTION_FINISH 17711
#define IDD_QUESTION_YESNO 17712
#define IDD_QUESTION_OK 17713
#define IDD_QUESTION_QUICKFINISH 17715
#define IDD_QUESTION_YESALL 17717
#define IDD_QUESTION_ADF 17721
#define IDD_QUESTION_RENAME 17722
#define IDC_QUESTION_TEXT 341
#define IDC_QUICKFINISH_FIRST 343
#define IDC_QUICKFINISH_START_OVER 344
#define IDC_QUICKFINISH_FINISH 345
#define IDC_FINISH_FIRST 344
#define IDC_FINISH_REVISIT 345
#define IDC_FINISH_START_OVER 346
#define IDC_FINISH_FINISH 347
#define IDC_YES_TO_ALL 57343
#define IDC_ADF_FILES 465
#define IDC_ADF_RENAME 466
#define IDC_ADF_OVERWRITE 467
#define IDC_RENAME_NAME 468
#define IDC_ADF_PROMPT 43300
#define IDC_RENAME_PROMPT 43301
#define IDS_FINISH_QUESTION 17863
#define IDS_FINISH_SAME_SETTINGS 18009
#define IDS_FINISH_START_OVER 18011
// The status dialog and the bitmap push button.
#define IDD_STATUS 17707
#define IDC_STATUS_TEXT 322
#define IDC_STATUS_ANIMATION 323
#define IDC_STATUS_DETAIL 361
#define IDR_STATUS_ANIMATION 17665
#define IDB_PUSHBUTTON 17730
#define IDS_STATUS_COUNT 17843
#define IDS_STATUS_CANCELLING 17859
// (end of questions)
// The correction effects' progress texts.
#define IDS_EFFECT_STATUS_MOIRE 17964
#define IDS_EFFECT_STATUS_DUST 17965
#define IDS_EFFECT_STATUS_NOISE 17966
#define IDS_EFFECT_STATUS_BCI 17990
#define IDS_EFFECT_STATUS_EYE 17991
// (end of effects)
// The settings summary, the saved-settings combo and a setting's properties (range 43300-43499).
#define IDD_SETTING_PROPERTIES 17718
#define IDC_PROPERTY_LIST 390
#define IDC_PROPERTY_HEADER 391
#define IDR_SETTING_MENU 17679
#define ID_SETTING_HELP 9
#define ID_SETTING_DELETE 57270
#define ID_SETTING_PROPERTIES 57271
#define IDS_SUM_SCANNER_SETTING 17973
#define IDS_SUM_SCANNER_DIALOG 17984
#define IDS_SUM_COLOR_MATCHING 17981
#define IDS_SUM_PAPER 18037
#define IDS_SUM_IMAGE_TYPE 17974
#define IDS_SUM_IMAGE_COUNT 17975
#define IDS_SUM_SCAN_PROCESS 17976
#define IDS_SUM_DESTINATION 17977
#define IDS_SUM_OUTPUT_COLOR 17978
#define IDS_SUM_RESOLUTION 17979
#define IDS_SUM_FILE_SIZE 17980
#define IDS_SUM_EFFECTS 17982
#define IDS_SUM_YES 17948
#define IDS_SUM_NO 17949
#define IDS_SUM_SIZE_UNKNOWN 17950
#define IDS_SUM_KILOBYTES 17946
#define IDS_SUM_DPI 17951
#define IDS_SUM_NONE 17969
#define IDS_SUM_NO_SCANNER_SETTING 18025
#define IDS_SETTING_PROPERTIES_TITLE 18024
// Output colour names: IDS_OUTPUT_COLOR_NAME_FIRST + m_OutputColor.
#define IDS_OUTPUT_COLOR_NAME_FIRST 17865
// Effect names, as the sheet's effect table gives them.
#define IDS_EFFECT_NAME_BKGND 17872
#define IDS_EFFECT_NAME_MOIRE 17873
#define IDS_EFFECT_NAME_DUST 17874
#define IDS_EFFECT_NAME_NOISE 17875
#define IDS_EFFECT_NAME_REDEYE 17877
#define IDS_EFFECT_NAME_BCI 17879
// Names of image types and destination kinds, which the image type and destination pages show too.
#define IDS_IMGTYPE_NAME_FIRST 18038
#define IDS_CALIB_DESTINATION_FIRST 18053
// The summary's command range and its parts (each part's first command plus a table index).
#define ID_SUMMARY_FIRST 1074
#define ID_SUMMARY_LAST 1363
#define ID_SUMMARY_EDIT_DESTINATION 1114
#define ID_SUMMARY_IMAGE_TYPE 1134
#define ID_SUMMARY_IMAGE_COUNT 1154
#define ID_SUMMARY_SCAN_PROCESS 1174
#define ID_SUMMARY_OUTPUT_COLOR 1214
#define ID_SUMMARY_OUTPUT_COLOR_LAST 1233
#define ID_SUMMARY_CALIBRATE 1274
#define ID_SUMMARY_EFFECT 1294
#define ID_SUMMARY_EFFECT_LAST 1313
#define ID_SUMMARY_PAPER 1324
// Property-bar tools a summary row selects.
#define ID_TOOL_NONE 57274
#define ID_TOOL_PRINTER 57228
#define ID_TOOL_HOST_DESTINATION 57230
#define ID_TOOL_IMAGE_TYPE 57320
#define ID_TOOL_PAPER 57322
#define ID_TOOL_SCAN_PROCESS 57324
#define ID_TOOL_FILE_NAME 57326
#define ID_TOOL_OUTPUT_COLOR 57329
#define ID_TOOL_RESOLUTION 57331
#define ID_TOOL_COLOR_PROFILE 57334
// (end of summary and settings)
// The image type page: the tree of kinds of original (string IDS_IMGTYPE_NAME_FIRST + kind) with
// an icon and an example picture per kind (one for displays of 256 colours or more, one for fewer).
#define IDC_IMGTYPE_TREE 359
#define IDC_IMGTYPE_PICTURE 257
#define IDC_IMGTYPE_PROMPT 42710
#define IDB_IMGTYPE_ICON_0 17774
#define IDB_IMGTYPE_ICON_1 17764
#define IDB_IMGTYPE_ICON_2 17770
#define IDB_IMGTYPE_ICON_3 17767
#define IDB_IMGTYPE_ICON_4 17776
#define IDB_IMGTYPE_ICON_5 17773
#define IDB_IMGTYPE_ICON_6 17779
#define IDB_IMGTYPE_ICON_7 17768
#define IDB_IMGTYPE_ICON_8 17775
#define IDB_IMGTYPE_ICON_9 17778
#define IDB_IMGTYPE_ICON_10 17765
#define IDB_IMGTYPE_ICON_11 17777
#define IDB_IMGTYPE_ICON_12 17766
#define IDB_IMGTYPE_ICON_13 17771
#define IDB_IMGTYPE_ICON_14 17772
#define IDB_IMGTYPE_PICTURE_0 17794
#define IDB_IMGTYPE_PICTURE_1 17795
#define IDB_IMGTYPE_PICTURE_2 17791
#define IDB_IMGTYPE_PICTURE_3 17800
#define IDB_IMGTYPE_PICTURE_4 17806
#define IDB_IMGTYPE_PICTURE_5 17792
#define IDB_IMGTYPE_PICTURE_6 17802
#define IDB_IMGTYPE_PICTURE_7 17801
#define IDB_IMGTYPE_PICTURE_8 17796
#define IDB_IMGTYPE_PICTURE_9 17797
#define IDB_IMGTYPE_PICTURE_10 17793
#define IDB_IMGTYPE_PICTURE_11 17798
#define IDB_IMGTYPE_PICTURE_12 17799
#define IDB_IMGTYPE_PICTURE_13 17803
#define IDB_IMGTYPE_PICTURE_14 17804
#define IDB_IMGTYPE_PICTURE_FEW_0 17810
#define IDB_IMGTYPE_PICTURE_FEW_1 17817
#define IDB_IMGTYPE_PICTURE_FEW_2 17815
#define IDB_IMGTYPE_PICTURE_FEW_3 17739
#define IDB_IMGTYPE_PICTURE_FEW_4 17805
#define IDB_IMGTYPE_PICTURE_FEW_5 17763
#define IDB_IMGTYPE_PICTURE_FEW_6 17814
#define IDB_IMGTYPE_PICTURE_FEW_7 17741
#define IDB_IMGTYPE_PICTURE_FEW_8 17743
#define IDB_IMGTYPE_PICTURE_FEW_9 17811
#define IDB_IMGTYPE_PICTURE_FEW_10 17812
#define IDB_IMGTYPE_PICTURE_FEW_11 17813
#define IDB_IMGTYPE_PICTURE_FEW_12 17759
#define IDB_IMGTYPE_PICTURE_FEW_13 17816
#define IDB_IMGTYPE_PICTURE_FEW_14 17761
// The destination and colour page: destination names IDS_CALIB_DESTINATION_FIRST + kind, six colour
// radios IDC_CALIB_COLOR_FIRST + output colour.
#define IDC_CALIB_DESTINATION 170
#define IDC_CALIB_PICTURE 387
#define IDC_CALIB_COLOR_FIRST 395
#define IDC_CALIB_COLOR_LAST 400
#define IDC_CALIB_PROMPT 42711
#define IDC_CALIB_DEST_LABEL 42712
#define IDC_CALIB_COLOR_GROUP 42713
#define IDC_COLORMAN_TEXT 42714
#define IDB_CALIB_PICTURE 17787
#define IDB_CALIB_PICTURE_FEW 17788
// The indexed colour page: palette radios (154 uniform, 155 optimised, 419 and 420 the two web palettes,
// 156 optimised by the host's second method), dither radios from 158, the colour count box and picture.
#define IDC_INDEXED_PALETTE_UNIFORM 154
#define IDC_INDEXED_PALETTE_OPTIMISED 155
#define IDC_INDEXED_PALETTE_OPTIMISED_ALT 156
#define IDC_INDEXED_PALETTE_WEB_A 419
#define IDC_INDEXED_PALETTE_WEB_B 420
#define IDC_INDEXED_DITHER_FIRST 158
#define IDC_INDEXED_COLORS 192
#define IDC_INDEXED_PICTURE 30
#define IDC_INDEXED_PROMPT 42720
#define IDC_INDEXED_PALETTE_GROUP 42721
#define IDC_INDEXED_DITHER_GROUP 42722
#define IDC_INDEXED_COLORS_LABEL 42723
#define IDB_INDEXED_PICTURE 17809
// The resolution page: three radios (the destination's, a custom and the scanner's resolution), the
// custom box, the unit combo and the read-outs of the output size.
#define IDC_RESAMPLE_DEVICE 117
#define IDC_RESAMPLE_CUSTOM 118
#define IDC_RESAMPLE_SCANNER 334
#define IDC_RESAMPLE_CUSTOM_BOX 333
#define IDC_RESAMPLE_UNITS 340
#define IDC_RESAMPLE_WIDTH 336
#define IDC_RESAMPLE_HEIGHT 337
#define IDC_RESAMPLE_PIXELS 260
#define IDC_RESAMPLE_MEMORY 258
#define IDC_RESAMPLE_PROMPT 42730
#define IDC_RESAMPLE_RES_GROUP 42731
#define IDC_RESAMPLE_SIZE_GROUP 42732
#define IDC_RESAMPLE_WIDTH_LABEL 42733
#define IDC_RESAMPLE_HEIGHT_LABEL 42734
#define IDC_RESAMPLE_UNITS_LABEL 42735
#define IDC_RESAMPLE_PIXELS_LABEL 42736
#define IDC_RESAMPLE_MEMORY_LABEL 42737
#define IDC_RESAMPLE_CUSTOM_UNIT 42738
#define IDS_RESAMPLE_DEVICE 42740
#define IDS_RESAMPLE_SCANNER 42741
#define IDS_RESAMPLE_PIXELS 18021
// The welcome page: the scanner tree with its set-up button, the saved settings and the quick path.
#define IDC_WELCOME_PICTURE 30
#define IDC_WELCOME_SETTINGS 33
#define IDC_WELCOME_QUICK 60
#define IDC_WELCOME_TREE 421
#define IDC_WELCOME_SETUP 422
#define IDC_WELCOME_TITLE 43000
#define IDC_WELCOME_INTRO 43001
#define IDC_WELCOME_TREE_LABEL 43002
#define IDC_WELCOME_SETTINGS_LABEL 43003
#define IDB_WELCOME_PICTURE 17732
// Five 16-pixel images: a scanner, the protocol folder, then the scanner kinds.
#define IDB_SCANNER_TREE 27523
// The final page, its save-setting dialog and the texts of the delivery.
#define IDC_FINAL_PICTURE 30
#define IDC_FINAL_MESSAGE 147
#define IDC_FINAL_SAVE 179
#define IDC_FINAL_SUMMARY_FRAME 235
#define IDC_FINAL_SUMMARY 425
#define IDC_FINAL_TITLE 43010
#define IDB_FINAL_PICTURE 17733
#define IDD_SAVE_SETTING 17700
#define IDC_SAVE_NAME 180
#define IDC_SAVE_NAME_LABEL 43011
#define IDS_SETTING_NAME_RESERVED 17860
#define IDS_FINAL_NO_IMAGE 17907
#define IDS_FINAL_READY 17908
#define IDS_DELIVERING 17956
#define IDS_DELIVER_REMAINING 18005
// The preview-scan page.
#define IDD_PAGE_PRESCAN 17675
#define IDC_PRESCAN_YES 39
#define IDC_PRESCAN_NO 40
#define IDC_PRESCAN_TITLE 43020
#define IDC_PRESCAN_TEXT 43021
// (end of welcome and final pages)
// The print page and the quick print dialog: the printer, its state and the number of copies.
#define IDD_QUICK_PRINT 17720
#define IDB_PRINT_PICTURE 17734
#define IDC_PRINT_PICTURE 30
#define IDC_PRINT_STATUS 238
#define IDC_PRINT_NAME 239
#define IDC_PRINT_PORT 240
#define IDC_PRINT_COMMENT 241
#define IDC_PRINT_PROPERTIES 242
#define IDC_PRINT_LIST 243
#define IDC_PRINT_COPIES 244
#define IDC_QUICKPRINT_LIST 455
#define IDC_QUICKPRINT_STATUS 457
#define IDC_QUICKPRINT_NAME 459
#define IDC_QUICKPRINT_PORT 461
#define IDC_QUICKPRINT_COMMENT 463
#define IDC_QUICKPRINT_COPIES 465
#define IDC_QUICKPRINT_PROPERTIES 466
// Labels of both (ids of our own).
#define IDC_PRINT_PROMPT 44500
#define IDC_PRINT_LIST_LABEL 44501
#define IDC_PRINT_INFO_GROUP 44502
#define IDC_PRINT_NAME_LABEL 44503
#define IDC_PRINT_PORT_LABEL 44504
#define IDC_PRINT_STATUS_LABEL 44505
#define IDC_PRINT_COMMENT_LABEL 44506
#define IDC_PRINT_COPIES_LABEL 44507
// The printer's state: the default printer, one text per spooler status bit, ready, the queue.
#define IDS_PRINTER_DEFAULT 17912
#define IDS_PRINTER_STATUS_FIRST 17913
#define IDS_PRINTER_READY 17937
#define IDS_PRINTER_JOBS 17939
#define IDS_PRINTER_NOT_INSTALLED 18092
#define IDS_PRINTER_NOT_SUITABLE 18093
// (end of print page)
// (end of pages)



// ---------------------------------------------------------------------------------------------------
// General UI library.
// ---------------------------------------------------------------------------------------------------
// Numeric entry box: its context menu, properties dialog, divider cursor and texts.
#define IDR_NUMBOX_MENU 21761
#define IDD_NUMBOX_PROPERTIES 21761
#define IDC_NUMBOX_DIVIDER 21762
#define IDS_NUMBOX_DEFAULT_UNIT 21764
#define IDS_NUMBOX_PROPERTIES_TITLE 21765
#define ID_NUMBOX_EDITOR 53248
#define ID_NUMBOX_HELP 53251
#define ID_NUMBOX_PROPERTIES 53252
#define IDC_NBXPROP_INCREMENT 1001
#define IDC_NBXPROP_VALUE 1002
#define IDC_NBXPROP_MINIMUM 1003
#define IDC_NBXPROP_MAXIMUM 1004
#define IDC_NBXPROP_UNIT1 1005
#define IDC_NBXPROP_UNIT2 1006
#define IDC_NBXPROP_UNIT3 1007
#define IDC_NBXPROP_UNIT4 1008
// Property sheets and dialogs with context help.
#define IDS_PROP_HELP_BUTTON 21903
#define IDS_PROP_CONTEXT_HELP 21904
// (end of uilib)



// ---------------------------------------------------------------------------------------------------
// ITEMS: the toolbars, the property bar's items and their modes (own range 43900-44099).
// ---------------------------------------------------------------------------------------------------
// Names of the two default toolbars.
#define IDS_TOOLBAR_PREVIEW 17844
#define IDS_TOOLBAR_EFFECT_PREVIEW 18083
// Texts of the two text buttons.
#define IDS_TB_PRESCAN_TEXT 18090
#define IDS_TB_CHANGE_DEST_TEXT 18087
// Entries of the on/off/automatic lists and of the background method list.
#define IDS_TB_ON 17967
#define IDS_TB_OFF 17968
#define IDS_TB_AUTOMATIC 18080
#define IDS_TB_BKGND_FOR_TEXT 18081
#define IDS_TB_BKGND_FOR_VIEWING 18082
// Pictures handed to the toolbar library: the buttons' glyphs (square cells, by the catalogue's glyph
// cell), the same glyphs drawn while the mouse rests on a button, and the 13 x 13 icons drawn before
// sliders and spins.
#define IDB_TOOLBAR_GLYPHS 17807
#define IDB_TOOLBAR_ICONS 17781
#define IDB_TOOLBAR_HOT_GLYPHS 17808
// The customisation's settings key (the dust page's template number, by history) and application mode.
#define ID_TOOLBAR_CUSTOMIZE_KEY 17687
#define ID_APPLICATION_MODE 57339
// Property-bar modes not named with the summary's tools above: the correction tools, the running
// corrections, the effect preview pane, the red-eye pane and the crop page.
#define ID_TOOL_AUTO_CHECKS 57276
#define ID_TOOL_DUST 57278
#define ID_TOOL_BCI 57279
#define ID_TOOL_BKGND 57280
#define ID_TOOL_MOIRE 57281
#define ID_TOOL_NOISE 57282
#define ID_TOOL_BCI_RUNNING 57291
#define ID_TOOL_NOISE_RUNNING 57298
#define ID_TOOL_MOIRE_RUNNING 57299
#define ID_TOOL_BKGND_RUNNING 57300
#define ID_TOOL_DUST_RUNNING 57301
#define ID_TOOL_REDEYE_RUNNING 57302
#define ID_TOOL_EFFECT_PANE 18086
#define ID_TOOL_REDEYE_PANE 18085
#define ID_TOOL_CROP_PAGE 18089
// Property-bar commands; each has a tool tip string of the same number ("status text\ntip"), except the
// labels, whose string is their text.
#define ID_TB_PRESCAN 57273
#define ID_TB_CROP_AUTO 57277
#define ID_TB_DESKEW_AUTO 57275
#define ID_TB_EFFECTS_SHOW 57287
#define ID_TB_EFFECTS_HIDE 57288
#define ID_TB_BUSY 57289
#define ID_TB_CHANGE_DEST 57328
#define ID_TB_BRIGHTNESS_SLIDER 57283
#define ID_TB_CONTRAST_SLIDER 57284
#define ID_TB_INTENSITY_SLIDER 57285
#define ID_TB_SHARPNESS_SLIDER 57286
#define ID_TB_DUST_RADIUS_SLIDER 57303
#define ID_TB_DUST_LEVEL_SLIDER 57304
#define ID_TB_PROGRESS 57290
#define ID_TB_BCI_LABEL 57293
#define ID_TB_NOISE_LABEL 57297
#define ID_TB_DUST_LABEL 57294
#define ID_TB_MOIRE_LABEL 57295
#define ID_TB_BKGND_LABEL 57296
#define ID_TB_REDEYE_LABEL 57292
#define ID_TB_DEST_TEXT 57229
#define ID_TB_BCI_ONOFF 57305
#define ID_TB_NOISE_ONOFF 57307
#define ID_TB_DUST_ONOFF 57306
#define ID_TB_MOIRE_ONOFF 57308
#define ID_TB_BKGND_ONOFF 57310
#define ID_TB_BRIGHTNESS_SPIN 57311
#define ID_TB_CONTRAST_SPIN 57312
#define ID_TB_INTENSITY_SPIN 57313
#define ID_TB_SHARPNESS_SPIN 57314
#define ID_TB_OUTPUT_RES_SPIN 57333
#define ID_TB_NOISE_INTENSITY_SLIDER 57315
#define ID_TB_NOISE_LEVEL_SLIDER 57316
#define ID_TB_MOIRE_LEVEL_SLIDER 57317
#define ID_TB_BKGND_LEVEL_SLIDER 57319
#define ID_TB_BKGND_METHOD 57318
#define ID_TB_IMAGE_TYPE 57321
#define ID_TB_PAPER_SIZE 57323
#define ID_TB_IMAGE_DEST 57325
#define ID_TB_COLOR_DEPTH 57330
#define ID_TB_DEST_EDIT 57327
#define ID_TB_NAVIGATOR 57272
#define ID_TB_EFFECT_ON 57244
#define ID_TB_EFFECT_OFF 57245
#define ID_TB_REDEYE 57248
#define ID_TB_REDEYE_PLUS 57336
#define ID_TB_REDEYE_MINUS 57337
#define ID_TB_REDEYE_DROPPER 57338
// (end of ITEMS)



// ---------------------------------------------------------------------------------------------------
// CROP: the crop page and its preview frame.
// ---------------------------------------------------------------------------------------------------
// Controls of the crop page's template (IDD_PAGE_CROP).
#define IDC_CROP_PREVIEW 153
#define IDC_CROP_TOOLFRAME 366
#define IDC_CROP_TOP 186
#define IDC_CROP_LEFT 188
#define IDC_CROP_WIDTH 187
#define IDC_CROP_HEIGHT 189
#define IDC_CROP_UNITS 354
#define IDC_CROP_ANGLE 191
#define IDC_CROP_PAPER 388
#define IDC_CROP_AUTODESKEW 56
#define IDC_CROP_TOP_LABEL 138
#define IDC_CROP_LEFT_LABEL 139
#define IDC_CROP_WIDTH_LABEL 142
#define IDC_CROP_HEIGHT_LABEL 144
#define IDC_CROP_UNITS_LABEL 145
#define IDC_CROP_PAPER_LABEL 389
#define IDC_CROP_ANGLE_LABEL 141
#define IDC_CROP_DEGREES_LABEL 148
#define IDC_CROP_PROMPT 44100
#define IDC_CROP_FRAME_GROUP 44101
#define IDC_CROP_STRAIGHTEN_GROUP 44102
// (end of CROP)

// ---------------------------------------------------------------------------------------------------
// IMGVIEW: the image view's red-eye areas and the navigator popup.
// ---------------------------------------------------------------------------------------------------
// The area menu (its first sub-menu pops up over an area) and its commands.
#define IDR_REDEYE_AREA_MENU 17678
#define ID_REDEYE_DELETE_AREA 57256
#define ID_REDEYE_DELETE_ALL_AREAS 57257
#define ID_REDEYE_AREA_RESERVED1 57261
#define ID_REDEYE_AREA_RESERVED2 57263
// Cursors of marking: add to the areas, cut from them, pick an area's colour.
#define IDC_CURSOR_REDEYE_ADD 445
#define IDC_CURSOR_REDEYE_CUT 446
#define IDC_CURSOR_REDEYE_PICK 447
// The navigator popup: a thumbnail of the whole image with the visible part framed.
#define IDD_NAVIGATOR 17714
#define IDC_NAVIGATOR_PICTURE 429
// (end of IMGVIEW)

// ---------------------------------------------------------------------------------------------------
// SPLIT: the before-and-after preview frame and its panes.
// ---------------------------------------------------------------------------------------------------
// Pane captions: the title of each pane, and the words around its zoom.
#define IDS_PANE_BEFORE 17893
#define IDS_PANE_AFTER 17880
#define IDS_PANE_ZOOM 17986
#define IDS_PANE_PERCENT 17987
// The switch of every correction page, which the preview frame's commands look at.
#define IDC_EFFECT_ON 360
// (end of SPLIT)

// ---- TRACKER ----
// The image view's cursors: the busy cursor and the resize cursors of a rectangle's diagonal corners.
#define IDC_CURSOR_BUSY 32514
#define IDC_CURSOR_SIZE_NWSE 32642
#define IDC_CURSOR_SIZE_NESW 32643
// (end of TRACKER)

// ---------------------------------------------------------------------------------------------------
// CROPPAGE: the crop page and its preview frame's commands (own range 44600-44699).
// ---------------------------------------------------------------------------------------------------
// The colour-profile item of the property bars, which the preview frame always enables.
#define ID_TB_COLOR_PROFILE 57335
// (end of CROPPAGE)

// ---------------------------------------------------------------------------------------------------
// QUICKPAGE: the quick page and its settings (own range 44700-44799).
// ---------------------------------------------------------------------------------------------------
// Controls of the quick page's template (IDD_PAGE_QUICK).
#define IDC_QUICK_SETTINGS 33
#define IDC_QUICK_PREVIEW 153
#define IDC_QUICK_SUMMARY_FRAME 235
#define IDC_QUICK_SUMMARY 425
#define IDC_QUICK_TOOLFRAME 366
#define IDC_QUICK_SOURCE_UI 30
#define IDC_QUICK_PRESCAN 430
#define IDC_QUICK_SAVE 179
#define IDC_QUICK_SETTINGS_LABEL 44700
#define IDC_QUICK_SUMMARY_LABEL 44701
// The page's own switches of the preview view's crop tracker and deskew axis.
#define ID_QUICK_TOGGLE_CROP 57261
#define ID_QUICK_TOGGLE_AXIS 57262
// (end of QUICKPAGE)

// ---------------------------------------------------------------------------------------------------
// CORRECTIONS: the correction option pages and the sheet's preview pane (own range 44800-44899).
// ---------------------------------------------------------------------------------------------------
// Controls of the five correction pages. Each page has the switch IDC_EFFECT_ON, an automatic box and its
// sliders with their labels; the dust and noise pages share the number of their level slider and of one
// label, each on its own page.
#define IDC_BCI_AUTO 223
#define IDC_BCI_BRIGHTNESS 418
#define IDC_BCI_CONTRAST 274
#define IDC_BCI_INTENSITY 277
#define IDC_BCI_SHARPNESS 316
#define IDC_BCI_BRIGHTNESS_LABEL 449
#define IDC_BCI_CONTRAST_LABEL 450
#define IDC_BCI_INTENSITY_LABEL 451
#define IDC_BCI_SHARPNESS_LABEL 452
#define IDC_BKGND_LEVEL 293
#define IDC_BKGND_AUTO 300
#define IDC_BKGND_METHOD_PICTURE 326
#define IDC_BKGND_METHOD_TEXT 327
#define IDC_BKGND_LEVEL_LABEL 291
#define IDC_MOIRE_LEVEL 294
#define IDC_MOIRE_AUTO 303
#define IDC_MOIRE_LEVEL_LABEL 295
#define IDC_DUST_LEVEL 269
#define IDC_DUST_RADIUS 266
#define IDC_DUST_AUTO 304
#define IDC_DUST_LEVEL_LABEL 281
#define IDC_DUST_RADIUS_LABEL 282
#define IDC_NOISE_INTENSITY 271
#define IDC_NOISE_LEVEL 269
#define IDC_NOISE_AUTO 306
#define IDC_NOISE_INTENSITY_LABEL 283
#define IDC_NOISE_LEVEL_LABEL 281
// The pages' explaining texts and the group of the background method.
#define IDC_CORRECTION_PROMPT 44800
#define IDC_BKGND_METHOD_GROUP 44801
// (end of CORRECTIONS)

// ---------------------------------------------------------------------------------------------------
// REDEYEPAGE: the red-eye page and its colour picker (own range 44900-44999).
// ---------------------------------------------------------------------------------------------------
#define IDD_COLOR_PICKER 17709
#define IDS_REDEYE_NO_AREA 17997
#define IDH_COLOR_PICKER 8586
#define IDC_EFFECT_PICKER_PLACE 381
#define IDC_REDEYE_TOLERANCE_LABEL 382
#define IDC_REDEYE_TOLERANCE 423
#define IDC_COLOR_PICKER 428
#define IDC_REDEYE_PICKER_LABEL 448
#define IDC_REDEYE_PROMPT 44900
#define IDC_REDEYE_TOLERANCE_LOW 44901
#define IDC_REDEYE_TOLERANCE_HIGH 44902
#define IDC_REDEYE_EDIT_HINT 44903
// (end of REDEYEPAGE)

// ---------------------------------------------------------------------------------------------------
// FILEPAGES: the file output pages and the quick file dialog (own range 45000-45099).
// ---------------------------------------------------------------------------------------------------
// The quick file dialog, opened from the summary list and when delivery needs another name.
#define IDD_QUICK_FILE 17719
// Controls shared by the two file pages and the quick file dialog.
#define IDC_FILE_RAW_DATA 181
#define IDC_FILE_TYPE 182
#define IDC_FILE_OPTION 184
#define IDC_FILE_OPTION_LABEL 207
#define IDC_FILE_NAME 237
#define IDC_FILE_ALL_IMAGES 247
#define IDC_FILE_PROMPT 45000
#define IDC_FILE_FOLDER_LABEL 45001
#define IDC_FILE_NAME_LABEL 45002
#define IDC_FILE_TYPE_LABEL 45003
// No folder chosen, or a file name that cannot be saved.
#define IDS_FILE_NO_FOLDER 18019
// The only option entry of a file type without options for the chosen colours.
#define IDS_FILE_NO_OPTION 18027
// (end of FILEPAGES)

// ---------------------------------------------------------------------------------------------------
// EXPLORE: the shell folder combo and the file list (own range 45100-45199).
// ---------------------------------------------------------------------------------------------------
// The placeholders a dialog gives for the two controls, and the controls that take their place.
#define IDC_EXPLORE_LIST_PLACE 197
#define IDC_EXPLORE_COMBO 198
#define IDC_EXPLORE_LIST 199
#define IDC_EXPLORE_COMBO_PLACE 204
#define IDC_EXPLORE_UP 424
// The up button's two faces (pressed, normal), 48 x 24.
#define IDB_EXPLORE_UP 17731
// The list's column headers in report view.
#define IDS_EXPLORE_COLUMN_NAME 17891
#define IDS_EXPLORE_COLUMN_SIZE 17892
// (end of EXPLORE)

// ---------------------------------------------------------------------------------------------------
// ABOUT: the about box, the system information and the text print dialog (own range 45200-45299).
// ---------------------------------------------------------------------------------------------------
// The about box: the scroller (a static that grows to its bitmap), the product line, the version line,
// the optional extra line and the buttons to the system information, the notices and the agreement.
#define IDD_ABOUT_BOX 20517
#define IDC_ABOUT_SCROLLER 1001
#define IDC_ABOUT_PRODUCT 1002
#define IDC_ABOUT_SYSINFO 1010
#define IDC_ABOUT_VERSION 1011
#define IDC_ABOUT_EXTRA 1013
#define IDC_ABOUT_COPYRIGHTS 1014
#define IDC_ABOUT_AGREEMENT 1015
// The hand over a text that can be dragged up and down.
#define IDC_CURSOR_SCROLL_DRAG 20531
// The text dialog of the notices and the agreement, and its printed page.
#define IDD_COPYRIGHTS 20515
#define IDC_COPYRIGHTS_TEXT 100
#define IDC_COPYRIGHTS_PRINT 101
#define IDS_COPYRIGHTS_FONT 20784
#define IDS_COPYRIGHTS_HEADER 20786
#define IDS_COPYRIGHTS_FOOTER 20787
#define IDS_COPYRIGHTS_DOCNAME 20788
#define IDS_AGREEMENT_CAPTION 20789
// The system information: page choice, lines, report button; the message that tells the parent the
// dialog opened (wParam its window, lParam the caller's value) or closed (lParam 0).
#define IDD_SYSINFO 20576
#define IDC_SYSINFO_PAGE 100
#define IDC_SYSINFO_LIST 101
#define IDC_SYSINFO_REPORT 102
#define WM_SYSINFO_NOTIFY 20624
#define IDS_SYSINFO_PAGE_SYSTEM 20919
#define IDS_SYSINFO_PAGE_DISPLAY 20920
#define IDS_SYSINFO_PAGE_PRINTERS 20921
#define IDS_SYSINFO_PAGE_MODULES 20922
#define IDS_SYSINFO_PAGE_SYSDLLS 20923
#define IDS_SYSINFO_PLATFORM_NT 20925
#define IDS_SYSINFO_PLATFORM_WIN32S 20926
#define IDS_SYSINFO_PLATFORM_WIN95 20927
#define IDS_SYSINFO_PLATFORM_OTHER 20928
#define IDS_SYSINFO_VERSION 20929
#define IDS_SYSINFO_BUILD 20930
#define IDS_SYSINFO_SERVICE_PACK 20931
#define IDS_SYSINFO_MEMORY_TOTAL 20932
#define IDS_SYSINFO_MEMORY_FREE 20933
#define IDS_SYSINFO_PAGEFILE_TOTAL 20934
#define IDS_SYSINFO_PAGEFILE_FREE 20935
#define IDS_SYSINFO_COPROCESSOR 20936
#define IDS_SYSINFO_NO_COPROCESSOR 20937
#define IDS_SYSINFO_DRIVE 20938
#define IDS_SYSINFO_WINDOWS_DIR 20939
#define IDS_SYSINFO_TEMP_DIR 20940
#define IDS_SYSINFO_UNKNOWN 20941
#define IDS_SYSINFO_DRIVE_REMOTE 20942
#define IDS_SYSINFO_DRIVE_RAMDISK 20943
#define IDS_SYSINFO_CPU_386 20944
#define IDS_SYSINFO_CPU_486 20945
#define IDS_SYSINFO_CPU_PENTIUM_CLASS 20946
#define IDS_SYSINFO_CPU_R4000 20950
#define IDS_SYSINFO_CPU_ALPHA 20951
#define IDS_SYSINFO_CPU_OTHER 20952
#define IDS_SYSINFO_PROCESSORS 20953
#define IDS_SYSINFO_WIDTH 20954
#define IDS_SYSINFO_HEIGHT 20955
#define IDS_SYSINFO_COLORS_2 20956
#define IDS_SYSINFO_COLORS_16 20957
#define IDS_SYSINFO_COLORS_256 20958
#define IDS_SYSINFO_COLORS_HIGH 20959
#define IDS_SYSINFO_COLORS_TRUE 20960
#define IDS_SYSINFO_DISPLAY_NAME 20961
#define IDS_SYSINFO_DISPLAY_DRIVER 20962
#define IDS_SYSINFO_DRIVER_VERSION 20963
#define IDS_SYSINFO_DRIVER_SIZE 20964
#define IDS_SYSINFO_DRIVER_TIME 20965
#define IDS_SYSINFO_PRODUCT 20966
#define IDS_SYSINFO_FILES_HEADER 20967
#define IDS_SYSINFO_FILE_LINE 20968
#define IDS_SYSINFO_PRINTERS_HEADER 20969
#define IDS_SYSINFO_PRINTER_LINE 20970
#define IDS_SYSINFO_REPORT_WRITTEN 20971
#define IDS_SYSINFO_REPORT_FAILED 20972
#define IDS_SYSINFO_DRIVE_CDROM 20981
#define IDS_SYSINFO_CPU_PENTIUM_PRO 21026
#define IDS_SYSINFO_CPU_PENTIUM_II 21027
#define IDS_SYSINFO_CPU_PENTIUM_MMX 21028
#define IDS_SYSINFO_CPU_OVERDRIVE_MMX 21029
#define IDS_SYSINFO_CPU_PENTIUM_II_M5 21030
#define IDS_SYSINFO_CPU_OVERDRIVE_II 21031
#define IDS_SYSINFO_DRIVER_VERSION4 21033
#define IDS_SYSINFO_CPU_PREFIX 21034
#define IDS_SYSINFO_CPU_COMPATIBLE 21035
// (end of ABOUT)

// ---------------------------------------------------------------------------------------------------
// GRIDS: the drop-down grid, the recently-used list, the grid picker and the magnifier (own range 45300-45399).
// ---------------------------------------------------------------------------------------------------
// The caption of a drop-down grid's more button (a control's window text until its owner sets another).
#define IDS_GRID_MORE_BUTTON 21774
// (end of GRIDS)

// ---------------------------------------------------------------------------------------------------
// GROUPS: the dialog base, group windows, group tree and roll-ups (own range 45400-45499).
// ---------------------------------------------------------------------------------------------------
// The group window and its tree.
#define IDD_GROUP 21710
#define IDC_GROUP_TREE 100
#define IDB_GROUP_TREE 21767
#define IDB_GROUP_ROLLDOWN 21768
#define IDB_GROUP_ROLLUP 21769
#define IDB_GROUP_CLOSE 21770
#define IDB_GROUP_PIN 21771
#define IDR_GROUP_MENU 21771
#define IDS_GROUP_NAME_TAKEN 21905
#define IDS_ROLLUP_KEEP_MARKER 21906
#define IDS_GROUP_CAPTION_SEPARATOR 21912
#define IDS_GROUP_DEFAULT_NAME 21913
#define IDS_DIALOG_UNTITLED 21941
#define IDS_GROUP_CAPTION_FONT 62003
// Commands of a group and of its context menu.
#define ID_GROUP_CLOSE_ALL 53253
#define ID_GROUP_DOCK_ALL 53254
#define ID_GROUP_CLOSE 53255
#define ID_GROUP_OPEN 53256
#define ID_GROUP_ROLLUP 53257
#define ID_GROUP_DOCK 53258
#define ID_GROUP_PIN 53259
#define ID_GROUP_UNPIN 53260
#define ID_GROUP_SHOW_TREE 53261
#define ID_GROUP_HIDE_TREE 53262
#define ID_GROUP_HELP 53263
#define ID_GROUP_NEW_FROM_PAGE 53264
// (end of GROUPS)

// The controller of one wizard run: the run's settings (named after their "ScanMgr.ini" keys), the scan
// images, and the objects the run owns (scanner engine, image sink, status dialog, file-format filters,
// toolbar managers). Pages, views and the engine's sink reach it through CScanController::Get and read
// and write its fields directly. The operations are defined by topic: qvxscan.cpp (construction and
// small services), qvxscan_startup.cpp (start-up and shut-down), qvxscan_geometry.cpp,
// qvxscan_pipeline.cpp (page images), qvxscan_prepare.cpp (the delivered image and its palette),
// qvxscan_acquire.cpp, qvxscan_output.cpp, qvxscan_printer.cpp, qvxscan_settings.cpp (named settings),
// qvxscan_prescan.cpp (stored preview) and qvxscan_toolbars.cpp.
//
// Images: ownership is in the types of qvxscan/hostimage.h. An ImagePtr argument is taken over, an
// ImagePtr result is the caller's, a raw `_rimage*` never owns. An `ImagePtr&` argument is an image the
// function may replace: the old one is freed when it is replaced, and the variable holds the new one.
#pragma once

#include "core/profile.h"
#include "engine/scanrimg.h"
#include "qvxscan/hostimage.h"

#include <classlib/classlib.h>

struct _rimage;
struct ScanLibHostApp;
struct ScanLibDisplay;
struct ScanLibPalette;

class WScanInterface;
class CScanSheet;
class CScanPropertyPage;
class CScanExpert;
class CStatusDialog;
class CFilterManager;
class CScanManager;
class CScannerError;
class CScannedImageObject;
class WScanToolBarMgr;
class WScanCustomizeMgr;
class CFrameWnd;

// Destination kinds (m_ScanProcess): two printers, then the file kinds, each with its own device
// resolution and default extension (the sheet's scan-process table).
enum ScanProcess : int
{
    SCANPROCESS_PRINT_COLOR = 0,
    SCANPROCESS_PRINT_MONO = 1,
    SCANPROCESS_SCREEN = 2,       // the screen's dots per inch
    SCANPROCESS_WEB = 3,          // 72 dpi
    SCANPROCESS_EMAIL = 4,        // 120 dpi
    SCANPROCESS_PRESENTATION = 5, // 120 dpi
    SCANPROCESS_ARCHIVE = 6,      // the scanner's resolution
    SCANPROCESS_FAX = 7,          // 200 dpi
    SCANPROCESS_DRAFT = 8,        // 100 dpi
    SCANPROCESS_TEXT = 9,         // 300 dpi
    SCANPROCESS_COPY = 10,        // 100 dpi
};
constexpr bool IsPrinterProcess(int process)
{
    return process == SCANPROCESS_PRINT_COLOR || process == SCANPROCESS_PRINT_MONO;
}
constexpr bool IsFileProcess(int process)
{
    return process >= SCANPROCESS_SCREEN && process <= SCANPROCESS_COPY;
}

// Output colour index (m_OutputColor); GetImageTypeForOutputColor gives the host type of each.
enum OutputColor : int
{
    OUTPUT_BLACKWHITE = 0, // type 6
    OUTPUT_GREY = 1,       // type 5
    OUTPUT_PALETTE = 2,    // type 10
    OUTPUT_RGB24 = 3,      // type 1
    OUTPUT_COLOR24 = 4,    // type 11
    OUTPUT_RGB32 = 5,      // type 3
};

// What a new image from the sink does (m_ScanMode).
enum ScanMode : int
{
    SCANMODE_PREVIEW = 0,    // replaces the current scan image
    SCANMODE_UPDATE = 1,     // the initial value: updates the current scan image's size and resolution
    SCANMODE_FINAL = 3,      // added as a scan image with a reduced preview (full wizard)
    SCANMODE_QUICK_DONE = 4, // the quick cycle finished; the image view draws nothing
    SCANMODE_QUICK_UI = 5,   // added like SCANMODE_FINAL, from the scanner's own dialog in quick mode
};

// Bits of m_InitFlags: what CloseHostLibrary has to undo.
enum InitFlag : int
{
    INIT_UTILLIB = 1, // the foundation library was started
    INIT_FILTERS = 8, // the host's filters were registered and loaded
};

// Kinds of GetCursor, and the slots of m_SheetCursors in their loading order (cursors 25, 23, 28, 27).
enum CursorKind : int
{
    CURSOR_KIND_ZOOM = 1, // cursor 25
    CURSOR_KIND_MOVE = 2, // cursor 28
    CURSOR_KIND_CROP = 3, // cursor 27
    CURSOR_KIND_AXIS = 4, // cursor 27
    CURSOR_KIND_DRAG = 5, // cursor 28
    CURSOR_KIND_PAN = 6,  // cursor 23
};
enum SheetCursor : int
{
    SHEET_CURSOR_ZOOM = 0,
    SHEET_CURSOR_PAN = 1,
    SHEET_CURSOR_MOVE = 2,
    SHEET_CURSOR_CROSS = 3,
    SHEET_CURSOR_COUNT = 4,
};
constexpr int TOOL_CURSOR_COUNT = 6; // cursors 433 to 438
constexpr int UNIT_LIST_LENGTH = 14; // 13 unit codes and the closing -1

// Resolution pair in whole dots per inch.
struct ScanResolution
{
    int x = 0;
    int y = 0;
};

// A frame on the scanner bed, inches.
struct BedFrame
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The crop rectangle chosen on the preview, inches. The stored order is top, left, right, bottom:
// always assign it by name.
struct PreviewRectInches
{
    double top = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
};

struct AreaInches
{
    double width = 0;
    double height = 0;
};

struct PaperColor
{
    int red = 255;
    int green = 255;
    int blue = 255;
};

// The toolbar ShowToolBar showed last, and the frame it is in (not owned).
struct ShownToolBar
{
    int id = 0;
    CFrameWnd* pFrame = nullptr;
};

// Loads a string of the resource library; a missing one becomes "ResId = <id>".
void LoadResString(CString& text, UINT id);

class CScanController;

// The image sink reports to the controller through this adapter, so that the controller keeps its own
// operation names and results.
class CControllerSinkClient : public CScanSinkClient
{
public:
    explicit CControllerSinkClient(CScanController& controller) : m_Controller(controller) {}
    BOOL IsUsingSourceUI() override;
    void SetProgress(int percent, const char* text) override;
    void OpenStatusDialog(const char* text) override;
    void CloseStatusDialog() override;
    int GetScannerType() override;
    void OnNewScannedImage(_rimage* image) override;

private:
    CScanController& m_Controller;
};

class CScanController
{
public:
    explicit CScanController(WScanInterface* pInterface);
    ~CScanController();
    CScanController(const CScanController&) = delete;
    CScanController& operator=(const CScanController&) = delete;

    // The one controller of the run; set by the constructor, cleared by the destructor.
    static CScanController* Get();

    // ---- Life cycle (qvxscan.cpp) ----
    int Startup();
    int CreateEngine(const char* iniPath);
    int InitEngine(HWND owner);
    int ShutdownEngine();
    void Shutdown();
    void CloseHostLibrary();
    void FreeExperts();
    int LoadSettings();
    int SaveSettings();
    HCURSOR GetCursor(int kind);
    void BeginWaitCursor();
    void EndWaitCursor();
    void ShowAbout();
    void ResetQuickPageFlag();
    void SetOutputColor(int color);

    // ---- Scan images and geometry (qvxscan_geometry.cpp) ----
    CPtrList* GetExpertList();
    // Index -1 is the current scan image. The record stays the controller's.
    CScanExpert* GetExpert(int index);
    CScanExpert* GetCurrentExpert();
    CScanExpert* AddExpert();
    // The image becomes the current record's stored image.
    int SetExpertImage(ImagePtr image);
    // The image becomes the record's full-resolution image. A null record appends a new one.
    int AddScannedImage(ImagePtr image, CScanExpert* record, BOOL makePreview);
    // The image (may be null) becomes the current record's cached output image.
    void ReplaceCachedOutputImage(ImagePtr image, BOOL freeOld);
    void NotifyExperts();
    BOOL HasMultipleImages();
    int MakeThumbnail();
    // Width and height in pixels and the x resolution (dots per kilometre) of the current scan image.
    void GetImageExtent(double& width, double& height, double& xResolution);
    void GetRotatedExtent(int& width, int& height);
    void GetOutputSize(double& outWidth, double& outHeight, int* outResolution = nullptr);
    double GetImageByteSize(double width, double height, int bitsPerPixel);
    double ComputePreviewSize(double width, double height, double resolution, int type, double& outWidth,
                              double& outHeight, int megabytes);
    ImagePtr MakePreviewImage(_rimage* image, double width, double height, double resolution);
    ScanResolution GetOutputResolution();
    ScanResolution GetTargetResolution();
    ScanResolution GetScanResolution();
    ScanResolution GetDeviceResolution();
    BOOL GetOpticalResolution(double& x, double& y);
    BOOL GetBedSize(double& width, double& height);
    int GetPreviewArea(double& width, double& height);
    int SetPreviewArea(double width, double height);
    CString GetScannerDefault();
    void SetScannerDefault(const CString& name);
    // The recently-loaded list becomes a copy of paths; null deletes it.
    void SetLoadPaths(const CStringList* paths);
    BOOL IsImageTypeSupported(int type);
    int GetBitsPerPixel(int type);
    PalettePtr GetPaletteForType(_rimage* image, int type);

    // ---- Page image pipeline (qvxscan_pipeline.cpp) ----
    int RebuildCurrentImage();
    int RefreshPage(int pageIndex);
    int RefreshCurrentPageImage(int pageIndex);
    int OnPageForward(CScanPropertyPage* from, CScanPropertyPage* to);
    int OnPageBack(CScanPropertyPage* from, CScanPropertyPage* to);
    // Regions are left, top, right, bottom in image pixels with y up.
    ImagePtr ApplyPage(const CRect& region, int targetType, CScanPropertyPage* page);
    ImagePtr ReapplyPage(const CRect& region, int targetType, CScanPropertyPage* page);
    ImagePtr ApplyPageWithCrop(const CRect& region, int targetType, BOOL apply);
    ImagePtr BuildPageImage(const CRect& region, int targetType, CScanPropertyPage* page, BOOL after);
    // imageOut receives a copy of the image entering the page when the stop flag ends the walk.
    int ApplyPageRange(ImagePtr& image, int pageIndex, int pass, BOOL stop, ImagePtr* imageOut);
    ImagePtr ApplyPagesUpTo(ImagePtr image, CScanPropertyPage* page);
    // Null when a conversion failed; the last good image when an effect failed.
    ImagePtr ApplyEffectPages(ImagePtr image);
    // Null when the preparation failed.
    ImagePtr PrepareOutputImage(ImagePtr image);
    // On success the old image is freed and the variable cleared.
    ImagePtr ConvertToOutputType(ImagePtr& image, int type);
    BOOL HasChosenEffects();
    ImagePtr RotateImage(_rimage* image, double degrees);
    BOOL ApplyColorPassReverse(_rimage* image);
    BOOL ApplyColorPass(_rimage* image);
    PalettePtr CreateOutputPalette(_rimage* image);
    PalettePtr LoadWebPalette(int which);

    // ---- Acquisition and progress (qvxscan_acquire.cpp) ----
    // The dialog stays the controller's.
    CStatusDialog* OpenStatusDialog(const char* text);
    BOOL IsCancelled();
    void SetCancel(int cancel);
    BOOL IsStatusOpen();
    void CloseStatusDialog();
    void SetProgress(int percent, const char* text);
    BOOL AcquirePreview();
    BOOL MakeBlankPreview();
    BOOL AcquireWithSourceUI();
    BOOL AcquireFinal(const BedFrame* frame);
    BOOL RescanFrame();
    BOOL OnNewScannedImage(ImagePtr image);
    int GetPreviewImageType(int scannerImageKind);
    BOOL MakeTempFileName(CString& name);
    BOOL IsGrayPalette(ScanLibPalette* palette);

    // ---- Output delivery (qvxscan_output.cpp) ----
    BOOL BuildOutputFileName(CString& out, BOOL forceNumbering);
    BOOL DeliverCurrentImage();
    BOOL DeliverAll();
    BOOL SaveAllImages();
    BOOL SaveImageFile(_rimage* image);
    BOOL CheckDiskSpace(BOOL withRawCopy);
    // FALSE when the user cancelled the name dialog; name then holds the unchanged output name.
    BOOL AskOutputFileName(CString& name);
    BOOL BrowseForFolder(CString& path, BOOL appendName);
    void ResetCurrentImage();
    void GetDefaultFolder(CString& folder);
    CFilterManager* GetFilterManager();
    CString GetPrinterString();
    BOOL HasCurrentImage();
    int GetImageTypeForOutputColor();
    int GetOutputColorMask();

    // ---- Printers (qvxscan_printer.cpp) ----
    BOOL GetDefaultPrinter(CString& printer);
    BOOL SelectPrinterByKind(int kind);
    void SetPrinter(const CString& printer);
    void SetCopies(int copies);

    // ---- Named settings and the stored preview (qvxscan_settings.cpp) ----
    int SelectSetting(const CString& name);
    int DeleteSetting(const CString& name);
    // 0 for a refused name or a failed write; the fields keep their values either way.
    int SaveSettingAs(const CString& name);
    int LoadPrescan();
    int StorePrescan(BOOL replace);
    int SavePrescan();

    // ---- Toolbars (qvxscan_toolbars.cpp, with the toolbar library) ----
    // Standalone only: the toolbar library's start and the customisation manager.
    BOOL InitUILibrary(const char* iniPath);
    // Both modes: the toolbar manager with the catalogue, the modes and the two default toolbars.
    BOOL InitToolBars();
    // Shows toolbar id (TOOLBAR_PREVIEW or TOOLBAR_EFFECT_PREVIEW) alone in the frame and remembers both.
    void ShowToolBar(int id, CFrameWnd* frame);
    // Shows the remembered toolbar again and brings the bars up to date with the current tool.
    void RefreshToolBar();
    // Called before the remembered frame goes.
    void ForgetToolBar();
    // The property-bar tool the bars show (0 before the toolbars exist); setting it updates the bars of
    // the toolbar manager's frame at once.
    int GetCurrentTool() const;
    void SetCurrentTool(int tool);

    // ---- Fields, in the order of their table ----
    char* m_pszIniPath = nullptr;   // owned heap copy: full path of "ScanMgr.ini"
    char* m_pszHelpFile = nullptr;  // owned heap copy: "qvxscan.hlp" in the configuration folder
    CWnd* m_pMainWnd = nullptr;     // the sheet, as posting target and dialog parent
    WScanInterface* m_pInterface;   // the creator
    CScanSheet* m_pSheet = nullptr; // owned while it exists
    CStatusDialog* m_pStatusDialog = nullptr;
    int m_bCancel = 0;
    CScanProfile m_Profile;
    int m_InitFlags = 0; // InitFlag bits
    int m_UnitList[UNIT_LIST_LENGTH];
    int m_DefaultUnits = 1;
    int m_bStandalone = 0;
    char* m_pszDestName = nullptr; // not owned; never set by the wizard
    int m_bBlankPreview = 1;
    CFilterManager* m_pFilterManager = nullptr;
    ScanLibHostApp* m_pHostApp = nullptr;     // the host's
    ScanLibDisplay* m_pHostDisplay = nullptr; // the host's
    HCURSOR m_SheetCursors[SHEET_CURSOR_COUNT] = {};
    HCURSOR m_ToolCursors[TOOL_CURSOR_COUNT] = {};
    int m_PaperSize = 0;
    PreviewRectInches m_PreviewRect;
    int m_WizardMode = 1;
    int m_CalibrateDisplay = 0;
    int m_PrescanImage = 0;
    int m_SkipPreview = 0;
    int m_Effects = 255;
    int m_ScanProcess = SCANPROCESS_ARCHIVE;
    int m_OutputColor = OUTPUT_RGB24; // set only through SetOutputColor
    int m_PaletteType = 0;
    int m_DitherType = 0;
    CString m_SettingName;
    CStringList* m_pSettingNames = nullptr; // owned
    int m_PrintProof = 0;
    int m_RemainingSetting = 0;
    int m_bDeliveringAll = 1;
    int m_ResolutionPreference = 0;
    int m_IndexedColors = 256;
    int m_ImageType = 7;
    CStringList* m_pLoadPaths = nullptr; // owned
    CString m_SavePath;
    int m_RegenerateProfile = 0;
    int m_UIState = 0;
    CPtrList* m_pExperts = nullptr; // owned, with the CScanExpert records it holds
    int m_HorizontalResolution = 150;
    int m_VerticalResolution = 150;
    ScanResolution m_OutputResolution{300, 300};
    ScanResolution m_CustomResolution{300, 300};
    ScanResolution m_PreviewResolution{50, 50};
    int m_SaveRawData = 0;
    BedFrame m_ScanFrame;
    int m_bYesToAll = 0;
    int m_bSameSettingsNext = 0;
    int m_bScanDone = 0;
    AreaInches m_PreviewArea{1.0, 1.0};
    double m_RotationAngle = 0;
    int m_DeskewAngle = 0;
    int m_DeskewDirection = 1;
    int m_DeskewAuto = 1;
    int m_KeepPaperSize = 0;
    int m_AutoDeskewAngle = 0;
    int m_bAutoDeskewOk = 0;
    int m_HostDeskewAngle = 0;
    int m_bHostDeskewOk = 0;
    PaperColor m_PaperColor;
    int m_MoireLevel = 6;
    int m_MoireAuto = 0;
    int m_DustLevel = 127;
    int m_DustRadius = 1;
    int m_DustAuto = 0;
    int m_NoiseIntensity = 5;
    int m_NoiseLevel = 100;
    int m_NoiseAuto = 0;
    int m_ToneR = 100;
    int m_ToneG = 100;
    int m_ToneB = 100;
    int m_ToneAuto = 0;
    int m_Brightness = 0;
    int m_Contrast = 0;
    int m_Intensity = 0;
    int m_BciAuto = 0;
    int m_RedEyeOn = 1;
    int m_RedEyeTolerance = 5;
    int m_RedEyeAddToMask = 1;
    int m_RedEyeDropper = 0;
    int m_Sharpness = 0;
    int m_BackgroundLevel = 50;
    int m_OcrMode = 0;
    int m_AutoBackground = 0;
    CString m_OutputPath;
    CString* m_pDefaultFileName = nullptr; // owned
    int m_bAskOverwrite = 1;
    CString m_Printer;
    int m_Copies = 1;
    CString m_ScannerDefault;
    int m_bSavePrescan = 0;
    int m_bStoredPreview = 0;
    int m_bPrescanPending = 0;
    int m_CurrentExpert = 0;
    int m_BatchScan = 0;
    int m_ExpertCount = 0;
    int m_ScanMode = SCANMODE_UPDATE;
    int m_ScanBitDepth = 24;
    int m_ScanImageType = 1;
    int m_CurrentEffectPage = 0;
    // Made by InitToolBars and InitUILibrary (standalone only), freed with the controller; null before.
    std::unique_ptr<WScanToolBarMgr> m_pToolBarMgr;
    std::unique_ptr<WScanCustomizeMgr> m_pCustomizeMgr;
    ShownToolBar m_ShownToolBar;
    CScanManager* m_pScanManager = nullptr;         // owned
    CScannerError* m_pScannerError = nullptr;       // owned
    CScannedImageObject* m_pScannedImage = nullptr; // owned: the sink of every acquisition
    CWnd* m_pProgressCtrl = nullptr;                // the property bar's, while it exists

    // The sink's way back to this controller; made with the sink.
    std::unique_ptr<CControllerSinkClient> m_pSinkClient;

private:
    // Counts BeginWaitCursor against EndWaitCursor, so that an unbalanced End restores nothing twice.
    int m_WaitCursorDepth = 0;
};

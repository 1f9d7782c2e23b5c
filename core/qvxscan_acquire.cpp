// The controller's acquisitions and their progress: the status dialog, the progress shown on it or on
// the property bar, the preview, blank, source-dialog and final scans, the images the sink hands back,
// and the sink's way back to the controller.
#include "core/qvxscan.h"

#include "core/acquireframe.h"
#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "engine/scanrimg.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"
#include "pages/status/statusdlg.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const char TEMP_PREFIX[] = "scn";
const char TEMP_EXTENSION[] = ".zpm";
// Enough tries to pass any number of stale previews left in the folder.
constexpr int MAX_TEMP_TRIES = 64;
// PBM_SETPOS of the property bar's progress control.
constexpr UINT PROGRESS_SET_POSITION = WM_USER + 2;
// What acquisitions ask of the scanner: the engine's image kind and bits per pixel.
constexpr int PREVIEW_KIND = SCANKIND_COLOR;
constexpr int PREVIEW_DEPTH = 24;
constexpr int FINAL_GREY_DEPTH = 8;

bool HasWindow(const CWnd* window)
{
    return window && window->GetSafeHwnd() && ::IsWindow(window->GetSafeHwnd());
}

// The sheet, or the controller's main window when the sheet has none yet.
CWnd* SheetWindow(CScanController& controller)
{
    if (HasWindow(controller.m_pSheet))
        return controller.m_pSheet;
    return HasWindow(controller.m_pMainWnd) ? controller.m_pMainWnd : nullptr;
}

void PostAllScansDone(CScanController& controller)
{
    if (CWnd* target = HasWindow(controller.m_pMainWnd) ? controller.m_pMainWnd : SheetWindow(controller))
        target->PostMessage(g_msgAllScansDone, 0, 0);
}

void AskSettingsRefused(CScanController& controller)
{
    CString text;
    LoadResString(text, IDS_SCAN_SETTINGS_REFUSED);
    CQuestionOK question(text, SheetWindow(controller));
    question.DoModal();
}

void ShowSettingsRefused(CScanController& controller)
{
    CString text;
    CString caption;
    LoadResString(text, IDS_SCAN_SETTINGS_REFUSED);
    LoadResString(caption, IDS_WIZARD_CAPTION);
    if (CWnd* sheet = SheetWindow(controller))
        sheet->MessageBox(text, caption, MB_ICONINFORMATION);
    else
        ::MessageBoxA(nullptr, text, caption, MB_ICONINFORMATION);
}

// Bits per pixel of the image, and its type as the pages take it: a palette image whose palette is all
// grey counts as grey, any other palette image keeps the type scanned before.
void TakeScanType(CScanController& controller, const _rimage& image)
{
    if (image.type == IMAGE_PALETTE256 || image.type == IMAGE_PALETTE16 || image.type == IMAGE_PALETTED)
    {
        if (controller.IsGrayPalette(image.palette))
            controller.m_ScanImageType = IMAGE_GREY8;
    }
    else
        controller.m_ScanImageType = image.type;
    controller.m_ScanBitDepth = BitsPerPixel(image);
}

// The frame of a final scan, bed inches: the crop chosen on the preview, else the frame given, else the
// whole preview area.
bool FinalFrame(CScanController& controller, const BedFrame* frame, BedFrame& bed)
{
    CScanExpert* record = controller.GetCurrentExpert();
    if (record)
    {
        const CRect crop = record->GetCropRect();
        if (!crop.IsRectEmpty() && record->PreviewRectToBed(crop.left, crop.top, crop.right, crop.bottom, bed.left,
                                                            bed.top, bed.right, bed.bottom))
            return true;
    }
    if (frame && frame->left != frame->right && frame->top != frame->bottom)
    {
        bed = *frame;
        return true;
    }
    double width = 0;
    double height = 0;
    controller.GetPreviewArea(width, height);
    if (!QVX_CHECK(width > 0 && height > 0))
        return false;
    bed = BedFrame{0, 0, width, height};
    return true;
}

// What a new image does by the scan mode; the image is freed when it is not kept.
BOOL TakeNewImage(CScanController& controller, ImagePtr image)
{
    if (!QVX_CHECK(image))
        return FALSE;
    if (image->type == IMAGE_RGB48)
    {
        // The pages work on 24-bit colour; the 48-bit original goes with the variable.
        image = ConvertImageToType(image.get(), IMAGE_RGB24, image->xRes, image->yRes, image->width, image->height,
                                   nullptr, controller.m_DitherType);
        if (!QVX_CHECK(image))
            return FALSE;
    }
    switch (controller.m_ScanMode)
    {
    case SCANMODE_PREVIEW: {
        CScanExpert* record = controller.GetCurrentExpert();
        if (!record && (record = controller.AddExpert()) != nullptr)
            ++controller.m_ExpertCount;
        if (!QVX_CHECK(record))
            return FALSE;
        ImagePtr stored = DuplicateImageAndPalette(image.get());
        record->SetImage(std::move(image));
        if (!stored || !controller.SetExpertImage(std::move(stored)))
            return FALSE;
        TakeScanType(controller, *record->m_pImage);
        return TRUE;
    }
    case SCANMODE_UPDATE: {
        QVX_ASSERT(false); // nobody asked for a scan
        if (controller.m_UIState || !controller.SetExpertImage(std::move(image)))
            return FALSE;
        CScanExpert* record = controller.GetCurrentExpert();
        if (!record || !record->m_pScanImage)
            return FALSE;
        record->SetScanWidth(record->m_ScanInfo.width);
        record->SetScanHeight(record->m_ScanInfo.height);
        record->SetScanResolution(record->m_ScanInfo.resolution);
        TakeScanType(controller, *record->m_pScanImage);
        return TRUE;
    }
    case SCANMODE_FINAL:
    case SCANMODE_QUICK_UI:
        TakeScanType(controller, *image);
        return controller.AddScannedImage(std::move(image),
                                          controller.HasCurrentImage() ? nullptr : controller.GetCurrentExpert(), TRUE);
    default:
        QVX_ASSERT(false);
        return TRUE; // the image is dropped
    }
}
} // namespace

// ---- The sink's way back ----

BOOL CControllerSinkClient::IsUsingSourceUI()
{
    return m_Controller.m_UIState != 0;
}

void CControllerSinkClient::SetProgress(int percent, const char* text)
{
    m_Controller.SetProgress(percent, text);
}

void CControllerSinkClient::OpenStatusDialog(const char* text)
{
    m_Controller.OpenStatusDialog(text);
}

void CControllerSinkClient::CloseStatusDialog()
{
    m_Controller.CloseStatusDialog();
}

int CControllerSinkClient::GetScannerType()
{
    int type = 0;
    if (m_Controller.m_pScanManager)
        m_Controller.m_pScanManager->GetScannerType(type);
    return type;
}

void CControllerSinkClient::OnNewScannedImage(_rimage* image)
{
    m_Controller.OnNewScannedImage(ImagePtr(image));
}

// ---- Status and progress ----

CStatusDialog* CScanController::OpenStatusDialog(const char* text)
{
    if (HasWindow(m_pStatusDialog))
        return m_pStatusDialog;
    // A dialog object whose window failed or went is replaced.
    delete m_pStatusDialog;
    m_pStatusDialog = nullptr;

    CWnd* parent = SheetWindow(*this);
    auto dialog = std::make_unique<CStatusDialog>(parent);
    dialog->m_SetCancel = [this](int cancel) { SetCancel(cancel); };
    // The first line counts the percent; the text is the line below it.
    dialog->m_Detail = text ? text : "";
    if (!dialog->Create(IDD_STATUS, parent))
        return nullptr;
    dialog->ShowCount(0);
    dialog->UpdateData(FALSE);
    dialog->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    if (CWnd* cancel = dialog->GetDlgItem(IDCANCEL))
        cancel->SetFocus();
    m_pStatusDialog = dialog.release();
    return m_pStatusDialog;
}

BOOL CScanController::IsCancelled()
{
    return HasWindow(m_pStatusDialog) && m_pStatusDialog->IsCancelled();
}

BOOL CScanController::IsStatusOpen()
{
    if (!HasWindow(m_pStatusDialog))
        return FALSE;
    if (!m_pStatusDialog->IsWindowEnabled())
        m_pStatusDialog->EnableWindow(TRUE);
    return TRUE;
}

void CScanController::CloseStatusDialog()
{
    if (m_pStatusDialog)
    {
        if (HasWindow(m_pStatusDialog))
            m_pStatusDialog->DestroyWindow();
        delete m_pStatusDialog;
        m_pStatusDialog = nullptr;
    }
    EndWaitCursor();
    if (CWnd* sheet = SheetWindow(*this))
        sheet->BringWindowToTop();
}

void CScanController::SetProgress(int percent, const char* text)
{
    // A finished operation shows an empty bar until the next one starts.
    if (percent >= 100)
        percent = 0;
    CScanSheet* sheet = HasWindow(m_pSheet) ? m_pSheet : nullptr;
    if (HasWindow(m_pProgressCtrl))
    {
        m_pProgressCtrl->SendMessage(PROGRESS_SET_POSITION, static_cast<WPARAM>(percent), 0);
        if (sheet)
            sheet->PumpMessages();
        return;
    }
    if (IsStatusOpen())
    {
        m_pStatusDialog->ShowCount(percent);
        if (text && *text)
        {
            m_pStatusDialog->m_Detail = text;
            m_pStatusDialog->UpdateData(FALSE);
        }
    }
    if (sheet)
        sheet->PumpMessages();
    else if (m_pStatusDialog)
        m_pStatusDialog->PumpMessages(); // without a sheet, Cancel must still answer
}

int CScanController::GetPreviewImageType(int scannerImageKind)
{
    switch (scannerImageKind)
    {
    case 2:
        return IMAGE_BW1;
    case 3:
        return IMAGE_GREY8;
    default:
        return IMAGE_RGB24;
    }
}

BOOL CScanController::IsGrayPalette(ScanLibPalette* palette)
{
    if (!palette)
        return TRUE;
    int count = ScanLib::GetPaletteSize(palette);
    for (int i = 0; i < count; ++i)
    {
        BYTE red = 0, green = 0, blue = 0;
        if (!ScanLib::GetPaletteEntry(palette, &red, &green, &blue, i) || red != green || green != blue)
            return FALSE;
    }
    return TRUE;
}

BOOL CScanController::MakeTempFileName(CString& name)
{
    char folder[MAX_PATH] = {};
    DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    // The system makes the name unique as ".tmp"; it is used as ".zpm", so that one must be free too.
    // The ".tmp" files are kept until a name is found, so that the system cannot hand one out again.
    std::vector<CString> taken;
    BOOL found = FALSE;
    for (int attempt = 0; attempt < MAX_TEMP_TRIES && !found; ++attempt)
    {
        char file[MAX_PATH] = {};
        if (!GetTempFileNameA(folder, TEMP_PREFIX, 0, file))
            break;
        taken.push_back(file);
        CString candidate = file;
        CFilterManager::StripExtension(candidate);
        candidate += TEMP_EXTENSION;
        if (!CFilterManager::FileExists(candidate))
        {
            name = candidate;
            found = TRUE;
        }
    }
    for (const CString& file : taken)
        DeleteFileA(file);
    return found;
}

void CScanController::SetCancel(int cancel)
{
    // The sink reads its own flag between strips, so both must change together.
    m_bCancel = cancel;
    if (m_pScannedImage)
        m_pScannedImage->m_bCancel = cancel;
}

// ---- Acquisitions ----

BOOL CScanController::AcquirePreview()
{
    if (!QVX_CHECK(m_pSheet))
    {
        if (m_pScanManager)
            m_pScanManager->CloseSource();
        return FALSE;
    }
    if (!m_UIState)
        m_bStoredPreview = 0;
    if (HasMultipleImages())
    {
        CString text;
        LoadResString(text, IDS_MULTIPLE_IMAGES);
        CQuestionOK question(text, SheetWindow(*this));
        question.DoModal();
    }
    if (!QVX_CHECK(m_pScanManager))
        return FALSE;

    BOOL result = FALSE;
    // A scanner that cannot be opened is the user's to hear of, not a fault of the wizard.
    if (!m_pScanManager->OpenSource())
        AskSettingsRefused(*this);
    else
    {
        double width = 0;
        double height = 0;
        GetPreviewArea(width, height);
        const int dpi = PreviewResolutionFor(width, height);
        if (dpi <= 0)
        {
            m_pScanManager->CloseSource();
            return FALSE;
        }
        m_PreviewResolution = ScanResolution{dpi, dpi};

        const double asked[4] = {0, 0, width, height};
        double returned[4] = {};
        const BOOL settled = m_pScanManager->SetResolution(dpi, dpi) &&
                             m_pScanManager->SetFrame(&asked[0], &asked[1], &asked[2], &asked[3]) &&
                             m_pScanManager->GetFrame(returned[0], returned[1], returned[2], returned[3]);
        // The scanner holds frames in its own steps: within one of them it is the frame asked for.
        if (settled)
            QVX_ASSERT(IsFrameKept(asked, returned));
        if (settled && m_pScanManager->SetImageType(PREVIEW_KIND, PREVIEW_DEPTH))
        {
            m_pScanManager->m_bShowSourceUI = 1;
            m_bScanDone = 0;
            if (m_pScanManager->Acquire(m_pScannedImage, 0, 0) && !m_bCancel)
            {
                PostAllScansDone(*this);
                m_bScanDone = 1;
                result = TRUE;
            }
        }
        else
            AskSettingsRefused(*this);
    }
    m_pScanManager->CloseSource();
    return result;
}

BOOL CScanController::MakeBlankPreview()
{
    if (!QVX_CHECK(!m_UIState) || !QVX_CHECK(m_pScanManager))
        return FALSE;
    // Without a scanner (none chosen, or it is not connected) there is no blank preview either; the
    // page stays without an image, as after a failed preview scan.
    if (!m_pScanManager->OpenSource())
        return FALSE;
    int kind = 0;
    int depth = 0;
    m_pScanManager->GetImageType(kind, depth);
    const int type = GetPreviewImageType(kind);
    m_pScanManager->CloseSource();

    double width = 0;
    double height = 0;
    GetPreviewArea(width, height);
    const int dpi = PreviewResolutionFor(width, height);
    if (dpi <= 0)
        return FALSE;
    const int hostResolution = static_cast<int>(std::lround(dpi * DPKM_PER_DPI));
    const ScanLibColor white = MakeRgbColor(255, 255, 255);
    ImagePtr image(ScanLib::CreateImage(type, static_cast<int>(dpi * width), static_cast<int>(dpi * height),
                                        hostResolution, hostResolution, IMAGE_CREATE_FILL, &white, 0));
    // The host may be out of memory: no blank preview then, and nothing for the wizard to report.
    if (!image)
        return FALSE;
    if (!OnNewScannedImage(std::move(image)))
        return FALSE;
    PostAllScansDone(*this);
    return TRUE;
}

BOOL CScanController::AcquireWithSourceUI()
{
    // A Cancel of an earlier scan must not end this one before it starts: no status dialog of ours
    // opens here to clear the flags.
    SetCancel(0);
    m_bScanDone = 0;
    if (!QVX_CHECK(m_pSheet) || !QVX_CHECK(m_UIState) || !QVX_CHECK(m_pScanManager))
        return FALSE;
    m_ScanMode = m_WizardMode == 1 ? SCANMODE_FINAL : SCANMODE_QUICK_UI;
    FreeExperts();
    m_ExpertCount = 0;
    m_CurrentExpert = 0;

    m_pScanManager->m_bShowSourceUI = 1;
    // The manager draws the scanner's dialog without the flat look and restores it, whatever the outcome.
    if (!m_pScanManager->Acquire(m_pScannedImage, 0, 1) || m_bCancel)
        return FALSE;
    PostAllScansDone(*this);
    m_bScanDone = 1;
    return TRUE;
}

BOOL CScanController::AcquireFinal(const BedFrame* frame)
{
    m_bScanDone = 0;
    BOOL result = FALSE;
    bool opened = false;
    if (QVX_CHECK(m_pSheet) && QVX_CHECK(m_pScanManager))
    {
        opened = m_pScanManager->OpenSource() != 0;
        if (!opened)
            ShowSettingsRefused(*this);
        else
        {
            bool settled = true;
            if (!m_UIState)
            {
                const ScanResolution resolution = GetOutputResolution();
                BedFrame bed;
                if (!FinalFrame(*this, frame, bed))
                    settled = false;
                else
                {
                    const int outputType = GetImageTypeForOutputColor();
                    const bool grey = outputType == IMAGE_GREY8 || outputType == IMAGE_BW1;
                    settled = m_pScanManager->SetResolution(resolution.x, resolution.y) &&
                              m_pScanManager->SetFrame(&bed.left, &bed.top, &bed.right, &bed.bottom) &&
                              m_pScanManager->SetImageType(grey ? SCANKIND_GREY : SCANKIND_COLOR,
                                                           grey ? FINAL_GREY_DEPTH : PREVIEW_DEPTH);
                    if (!settled)
                        ShowSettingsRefused(*this);
                }
            }
            if (settled && !m_bCancel && !IsCancelled())
            {
                m_pScanManager->m_bShowSourceUI = 1;
                if (m_pScanManager->Acquire(m_pScannedImage, 0, 0) && !m_bCancel && !IsCancelled())
                {
                    PostAllScansDone(*this);
                    m_bScanDone = 1;
                    result = TRUE;
                }
            }
        }
    }
    if (opened)
        m_pScanManager->CloseSource();
    if (!result)
        CloseStatusDialog();
    return result;
}

BOOL CScanController::RescanFrame()
{
    CString text;
    LoadResString(text, IDS_RESCAN_FRAME);
    CQuestionOK question(text, SheetWindow(*this));
    question.DoModal();

    m_ExpertCount = 0;
    m_CurrentExpert = 0;
    FreeExperts();
    m_ScanMode = SCANMODE_FINAL;

    LoadResString(text, IDS_SCAN_STATUS);
    OpenStatusDialog(text);
    if (IsCancelled())
        return FALSE;
    // The caller goes on with the new image: a failed scan must say so.
    return AcquireFinal(&m_ScanFrame);
}

// ---- Images from the sink ----

BOOL CScanController::OnNewScannedImage(ImagePtr image)
{
    const BOOL result = TakeNewImage(*this, std::move(image));
    CloseStatusDialog();
    return result;
}

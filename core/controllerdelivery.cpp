// The steps of a delivery in a wizard run.
#include "core/controllerdelivery.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/scnsheet.h"
#include "pages/status/statusdlg.h"
#include "qvxscan/wscaninterface.h"
#include "qvxscan/wscanwizard.h"
#include "resources/resource.h"

#include <iterator>

namespace
{
struct HostProgram
{
    const char* baseName; // lower case
    const char* productName;
};
constexpr HostProgram HOST_PROGRAMS[] = {
    {"halvoskt", "Halvo SKETCH"},
    {"textread", "Halvo TEXTREAD"},
    {"pixlabed", "Halvo PIXLAB"},
    {"layoutr", "Halvo LAYOUT"},
};
const char DEFAULT_HOST_PRODUCT[] = "Halvo Application";

// The output colour modes of the host's printing: plain, and corrected for the calibrated display.
constexpr int PRINT_MODE_PLAIN = 0;
constexpr int PRINT_MODE_CALIBRATED_24 = 1;
constexpr int PRINT_MODE_CALIBRATED_32 = 2;

// The running program's file name without folder and extension.
CString ProgramBaseName()
{
    // A null module handle asks for the executable of the process, so a library loaded by a host
    // gets the host's name here.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    CString name = path;
    // Without a backslash ReverseFind gives -1 and the whole string is kept.
    // "C:\Apps\PIXLABED.EXE" becomes "PIXLABED.EXE", then "PIXLABED", which HostProductName
    // matches to "Halvo PIXLAB" whatever the case.
    name = name.Mid(name.ReverseFind('\\') + 1);
    CFilterManager::StripExtension(name);
    return name;
}

BOOL IsCalibrationEffective(CScanController& controller)
{
    return controller.m_CalibrateDisplay && ScanLib::ColorManagerAvailable(1);
}
} // namespace

int __cdecl ScanProgressCallback(int percent, void* data)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return FALSE;
    // The dialog is opened only when none is open, so repeated calls during one export share it.
    if (!controller->IsStatusOpen() && !controller->OpenStatusDialog(""))
        return FALSE;
    const char* text = static_cast<const char*>(data);
    controller->SetProgress(percent, text ? text : "");
    // Pumping lets a waiting click on the dialog be handled before the cancel state is read below;
    // without it a cancel would be noticed late or not at all.
    if (controller->m_pStatusDialog)
        controller->m_pStatusDialog->PumpMessages();
    return !controller->IsCancelled();
}

const char* HostProductName(const char* programBaseName)
{
    if (programBaseName)
        for (const HostProgram& program : HOST_PROGRAMS)
            if (lstrcmpiA(programBaseName, program.baseName) == 0)
                return program.productName;
    return DEFAULT_HOST_PRODUCT;
}

// The controller is held by reference and must outlive this object; the question dialogs get the
// main window as it is at construction.
CControllerDeliverySteps::CControllerDeliverySteps(CScanController& controller)
    : m_Controller(controller), m_Prompts(controller.m_pMainWnd)
{
}

int CControllerDeliverySteps::AskOverwrite(const CString& path, BOOL allowYesToAll)
{
    return m_Prompts.AskOverwrite(path, allowYesToAll);
}

BOOL CControllerDeliverySteps::AskOtherName(CString& path)
{
    return m_Controller.AskOutputFileName(path);
}

int CControllerDeliverySteps::AskBatchOverwrite(const CStringArray& files, BOOL firstTime)
{
    return m_Prompts.AskBatchOverwrite(files, firstTime);
}

BOOL CControllerDeliverySteps::AskNewBase(CString& base)
{
    return m_Prompts.AskNewBase(base);
}

BOOL CControllerDeliverySteps::IsCancelled()
{
    // Either sign of cancelling counts: the controller's own flag or the state its method reports.
    return m_Controller.m_bCancel || m_Controller.IsCancelled();
}

BOOL CControllerDeliverySteps::CheckSpace()
{
    CString text;
    LoadResString(text, IDS_CHECKING_SPACE);
    m_Controller.SetProgress(0, text);
    // FALSE sends SettleFolder on to the folder choice, after which this check runs again.
    return m_Controller.CheckDiskSpace(FALSE);
}

BOOL CControllerDeliverySteps::ChooseFolder(CString& path)
{
    return m_Controller.BrowseForFolder(path, TRUE);
}

BOOL CControllerDeliverySteps::SaveRawCopy(_rimage* image)
{
    return m_Controller.SaveImageFile(image);
}

void CControllerDeliverySteps::ApplyColorPassReverse(_rimage* image)
{
    m_Controller.ApplyColorPassReverse(image);
}

ImagePtr CControllerDeliverySteps::Rotate(_rimage* image)
{
    CString text;
    LoadResString(text, IDS_ROTATING);
    m_Controller.SetProgress(0, text);
    ImagePtr rotated = m_Controller.RotateImage(image, m_Controller.m_RotationAngle);
    if (!rotated)
        return nullptr;
    // The caller drops the source image once the rotated one replaces it, so the result needs a
    // palette of its own, not a pointer to the old one.
    if (image->palette)
    {
        PalettePtr palette = CopyPaletteOf(*image);
        QVX_ASSERT(palette);
        AdoptPalette(*rotated, std::move(palette));
    }
    m_Controller.SetProgress(100, text);
    return rotated;
}

ImagePtr CControllerDeliverySteps::PrepareOutput(ImagePtr image)
{
    return m_Controller.PrepareOutputImage(std::move(image));
}

int CControllerDeliverySteps::RemainingScans()
{
    // The sheet counts the current image among those that remain.
    if (!m_Controller.m_pSheet)
        return 0;
    // With three scans left in the sheet, the current one included, this gives 2; with one left it
    // gives 0. A count of 0 would give -1 and is raised to 0. DeliverImageWith offers "yes to all"
    // only for a result above 0.
    const int remaining = m_Controller.m_pSheet->GetRemainingScanCount() - 1;
    return remaining > 0 ? remaining : 0;
}

void CControllerDeliverySteps::SetDeliveredFile(const CString& path)
{
    if (CScanExpert* record = m_Controller.GetCurrentExpert())
        record->m_TempFile = path;
}

BOOL CControllerDeliverySteps::Export(const CString& path, _rimage* image)
{
    CFilterManager* filters = m_Controller.GetFilterManager();
    if (!QVX_CHECK(filters))
        return FALSE;
    CString text;
    if (m_Controller.m_bStandalone)
        LoadResString(text, IDS_SAVING_FILE);
    else
    {
        LoadResString(text, IDS_SENDING_TO_HOST);
        text += HostProductName(ProgramBaseName());
    }
    // The filter hands the text back to ScanProgressCallback as its data. The callback only reads
    // it, so casting const away is harmless there, but the pointer is good only until this method
    // returns.
    return filters->ExportImage(path, image, ScanProgressCallback, const_cast<char*>(static_cast<const char*>(text)));
}

BOOL CControllerDeliverySteps::Print(_rimage* image)
{
    WScanWizard* wizard = m_Controller.m_pInterface ? m_Controller.m_pInterface->m_pWizard : nullptr;
    if (!QVX_CHECK(wizard))
        return FALSE;
    wizard->SetPrinter(m_Controller.m_Printer);
    CString text;
    LoadResString(text, IDS_PRINTING);
    m_Controller.SetProgress(0, text);
    // This is the last point where cancelling stops the job; once PrintImage has been called the
    // method returns TRUE.
    if (IsCancelled())
        return FALSE;
    const BOOL calibrated = IsCalibrationEffective(m_Controller);
    if (ScanLibHostApp* app = m_Controller.m_pHostApp)
    {
        // Plain is set first so that a calibrated mode left by an earlier print does not stay when
        // neither branch below applies, for example when calibration has since been turned off.
        ScanLib::SetOutputColorMode(app, PRINT_MODE_PLAIN);
        if (calibrated && m_Controller.m_OutputColor == OUTPUT_RGB32)
            ScanLib::SetOutputColorMode(app, PRINT_MODE_CALIBRATED_32);
        else if (calibrated &&
                 (m_Controller.m_OutputColor == OUTPUT_RGB24 || m_Controller.m_OutputColor == OUTPUT_COLOR24))
            ScanLib::SetOutputColorMode(app, PRINT_MODE_CALIBRATED_24);
    }
    CStatusDialog* status = m_Controller.m_pStatusDialog;
    // The dialog object can exist without a window, so its handle is tested before the control is
    // looked up; otherwise PrintImage gets a null window handle.
    CWnd* detail = status && status->GetSafeHwnd() ? status->GetDlgItem(IDC_STATUS_DETAIL) : nullptr;
    // The host application is passed only for calibrated printing; null stands for an uncorrected
    // print.
    wizard->PrintImage(image, m_Controller.m_CurrentExpert, calibrated ? m_Controller.m_pHostApp : nullptr,
                       detail ? detail->GetSafeHwnd() : nullptr);
    return TRUE;
}

void CControllerDeliverySteps::AnnounceFile(const CString& path)
{
    if (QVX_CHECK(m_Controller.m_pInterface))
        m_Controller.m_pInterface->OnNewFile(path);
}

void CControllerDeliverySteps::ShowMessage(UINT stringId)
{
    CString message;
    LoadResString(message, stringId);
    m_Prompts.Tell(message);
}

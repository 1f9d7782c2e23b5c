// Output delivery and file naming: the output file name of each scan image (the wizard's own naming in
// standalone runs, the host's path in hosted runs), batch numbers, the free-space check, the delivery of
// one image or all of them (in the order of DeliverImageWith), and the small lookups of delivery.
#include "core/qvxscan.h"

#include <io.h>

#include "core/controllerdelivery.h"
#include "core/diskspace.h"
#include "core/outputname.h"
#include "core/questionprompts.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/output/quickfile.h"
#include "pages/scnsheet.h"
#include "pages/sheettables.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"

namespace
{
// Settles where output files go and steps through the images to be delivered. BuildOutputFileName
// is the centre: it composes m_OutputPath, which the space check, the raw copy and the file name
// dialog build on, and adds a number taken from m_CurrentExpert in a batch. DeliverAll advances
// m_CurrentExpert itself, so the record lookups and the numbering follow its loop.
// DeliverCurrentImage hands on a copy, which leaves the record's source image in place for later
// use.
const char NATIVE_EXTENSION[] = ".zpm";
const char ANY_EXTENSION[] = ".*";
// The space check counts in decimal megabytes.
constexpr double BYTES_TO_MEGABYTES = 0.000001;

BOOL FolderExists(const CString& folder)
{
    // A file in the root splits into "C:", which names the drive's current folder: test the root itself.
    CString probe = folder;
    // Turns "C:" into "C:\", so the root is probed whatever the current folder of that drive is.
    // Mode 0 of _access asks only whether the path exists.
    AppendBackslash(probe);
    return _access(probe, 0) == 0;
}
} // namespace

int CScanController::GetImageTypeForOutputColor()
{
    static constexpr int types[] = {IMAGE_BW1, IMAGE_GREY8, IMAGE_PALETTED, IMAGE_RGB24, IMAGE_COLOR24, IMAGE_RGB32};
    // A colour index outside the table gives 24-bit RGB instead of an error.
    return m_OutputColor >= 0 && m_OutputColor < static_cast<int>(std::size(types)) ? types[m_OutputColor]
                                                                                    : IMAGE_RGB24;
}

int CScanController::GetOutputColorMask()
{
    static constexpr int masks[] = {FILTER_TYPE_COLOR,     FILTER_TYPE_PALETTE256, FILTER_TYPE_GREY,
                                    FILTER_TYPE_PALETTE16, FILTER_TYPE_TRUECOLOR,  FILTER_TYPE_BW};
    if (!QVX_CHECK(m_OutputColor >= 0 && m_OutputColor < static_cast<int>(std::size(masks))))
        return 0;
    return masks[m_OutputColor];
}

CFilterManager* CScanController::GetFilterManager()
{
    return m_pFilterManager;
}

CString CScanController::GetPrinterString()
{
    return m_Printer;
}

// Also updates m_SavePath, which DefaultOutputPath relies on. If the lookup fails or gives an
// empty text, the folder set earlier is kept and returned.
void CScanController::GetDefaultFolder(CString& folder)
{
    char buffer[MAX_PATH] = {};
    if (IniGetProgramsDir(buffer, MAX_PATH) && buffer[0])
        m_SavePath = buffer;
    folder = m_SavePath;
}

// The standalone default: the save folder and the given file name.
static CString DefaultOutputPath(CScanController& controller, const CString& fileName)
{
    if (controller.m_SavePath.IsEmpty())
    {
        // The local folder is only there to be filled; the call is made for m_SavePath, which is
        // read next.
        CString folder;
        controller.GetDefaultFolder(folder);
    }
    CString path = controller.m_SavePath;
    AppendBackslash(path);
    return path + fileName;
}

// Settles m_OutputPath first and derives the name in out from it. The number goes into out alone,
// so m_OutputPath stays the common base name of the whole batch.
BOOL CScanController::BuildOutputFileName(CString& out, BOOL forceNumbering)
{
    out.Empty();
    CString defaultName;
    LoadResString(defaultName, IDS_DEFAULT_FILE_NAME);
    defaultName += NATIVE_EXTENSION;
    if (m_bStandalone)
    {
        // A path settled earlier is kept, so the default applies only to the first call or after
        // the path has been emptied.
        if (m_OutputPath.IsEmpty())
            m_OutputPath = DefaultOutputPath(*this, m_pDefaultFileName ? *m_pDefaultFileName : defaultName);
    }
    else
    {
        if (!QVX_CHECK(m_pInterface))
            return FALSE;
        CString hostPath;
        // With m_bAppPathFull set the host is not asked. hostPath then stays empty, and an
        // m_OutputPath settled before survives.
        if (!m_pInterface->m_bAppPathFull)
            m_pInterface->GetFullPathFilename(&hostPath);
        bool usable = false;
        if (!hostPath.IsEmpty())
        {
            m_OutputPath = hostPath;
            CString folder, file, extension;
            CFilterManager::SplitPath(hostPath, folder, file);
            // Three host paths are usable in an existing folder: one without a file name, which
            // gets the default name; one without an extension, which gets the native one; and one
            // whose extension the filter manager can export.
            if (FolderExists(folder))
            {
                if (file.IsEmpty())
                {
                    m_OutputPath = folder + "\\" + defaultName;
                    usable = true;
                }
                else if (!CFilterManager::GetExtension(file, extension))
                {
                    m_OutputPath += NATIVE_EXTENSION;
                    usable = true;
                }
                else
                    usable = m_pFilterManager && m_pFilterManager->IsExportable(m_OutputPath, 0);
            }
            if (!usable)
                m_OutputPath.Empty();
        }
        // Without a usable host path (or once a folder was chosen for lack of space) the wizard's own
        // name stands, and a folder chosen earlier is kept.
        if (m_OutputPath.IsEmpty())
            m_OutputPath = DefaultOutputPath(*this, defaultName);
    }

    CString extension;
    // The path's extension is made the filter manager's current one before it is stripped, so an
    // exportable ".tif" comes back through GetCurrentExtension below. The wildcard is left out, as
    // it names no format.
    if (m_pFilterManager && m_pFilterManager->IsExportable(m_OutputPath, 0) &&
        CFilterManager::GetExtension(m_OutputPath, extension) && extension != ANY_EXTENSION)
        m_pFilterManager->SetExtension(extension);
    CFilterManager::StripExtension(m_OutputPath);
    CString chosen = m_pFilterManager ? m_pFilterManager->GetCurrentExtension() : CString(ANY_EXTENSION);
    // The wildcard cannot end a real file name, so the scan process supplies its default
    // extension, or the native one if it has no record.
    if (chosen == ANY_EXTENSION)
    {
        const ScanProcessInfo* process = GetScanProcessRecord(m_ScanProcess);
        chosen = process ? process->defaultExtension : NATIVE_EXTENSION;
    }
    m_OutputPath += chosen;
    m_OutputPath.MakeLower();
    out = m_OutputPath;

    // A batch numbers its files only when it holds more than one image. If no number can be made,
    // a batch fails, since its images would share one name, while a forced call falls back to the
    // plain name.
    if ((m_bDeliveringAll && m_ExpertCount > 1) || forceNumbering)
    {
        CString numbered;
        if (NumberedFileName(out, m_CurrentExpert, numbered))
            out = numbered;
        else if (!forceNumbering)
            return FALSE;
    }
    return !out.IsEmpty();
}

// Lets the user choose a folder and writes it to path in upper case, with the old file name added
// if appendName is set. If the dialog gives no answer, path is unchanged.
BOOL CScanController::BrowseForFolder(CString& path, BOOL appendName)
{
    CString folder, file;
    if (!CFilterManager::SplitPath(path, folder, file))
        file = path;
    char buffer[MAX_PATH] = {};
    // Copies at most MAX_PATH - 1 characters and always ends the text, so the buffer suits the
    // dialog's nMaxFile.
    lstrcpynA(buffer, file, MAX_PATH);
    CString title;
    LoadResString(title, IDS_CHOOSE_FOLDER);
    CString initial = folder;
    AppendBackslash(initial);
    // The classic dialog of the template lists folders and drives only; its hidden name field keeps the
    // file name, so OK answers with the folder shown and that name.
    OPENFILENAMEA dialog{};
    // The shorter structure size goes with the old-style dialog that the template is made for;
    // OFN_EXPLORER is left out of the flags for the same reason.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    dialog.hInstance = GetResourceInstance();
    dialog.lpTemplateName = MAKEINTRESOURCEA(IDD_CHOOSE_FOLDER);
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = initial;
    dialog.lpstrTitle = title;
    dialog.Flags = OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_NONETWORKBUTTON;
    if (!GetOpenFileNameA(&dialog))
        return FALSE;
    CString chosen(buffer);
    // nFileOffset is where the file name starts, and one less drops the backslash:
    // "C:\SCANS\A.ZPM" has offset 9, and Left(8) gives "C:\SCANS". A file in the root gives just
    // "C:".
    CString chosenFolder = chosen.Left(dialog.nFileOffset > 0 ? dialog.nFileOffset - 1 : 0);
    chosenFolder.MakeUpper();
    path = chosenFolder;
    if (appendName)
    {
        AppendBackslash(path);
        path += file;
    }
    return TRUE;
}

BOOL CScanController::SaveAllImages()
{
    CQuestionPrompts prompts(m_pMainWnd);
    return SaveAllImagesWith(*this, prompts);
}

// Looks at the source image, which DeliverCurrentImage needs, and not at the scan image.
BOOL CScanController::HasCurrentImage()
{
    CScanExpert* record = GetCurrentExpert();
    return record && record->m_pSourceImage;
}

void CScanController::ResetCurrentImage()
{
    // The records of the scanner's own dialog are made per image; the wizard's first record is reused.
    if (m_UIState)
        FreeExperts();
    else if (m_pExperts && !m_pExperts->IsEmpty())
        static_cast<CScanExpert*>(m_pExperts->GetHead())->ClearAll();
    m_ExpertCount = 0;
    m_CurrentExpert = 0;
}

BOOL CScanController::AskOutputFileName(CString& name)
{
    name.Empty();
    if (!m_pSheet || !m_pSheet->GetSafeHwnd())
        return FALSE;
    // Called for its effect on m_OutputPath as well; the name it returns is replaced by
    // m_OutputPath once the dialog ends with OK.
    if (!BuildOutputFileName(name, FALSE))
        name.Empty();
    CWnd* parent = m_pSheet->GetParent();
    CQuickFile dialog(GetOutputColorMask(), CScanSheet::GetDefaultExtension(m_ScanProcess), parent ? parent : m_pSheet);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    name = m_OutputPath;
    return !name.IsEmpty();
}

// Returns FALSE when the user cancels or turns down the space question. Scan processes that write
// no file need no space and pass unless cancelled.
BOOL CScanController::CheckDiskSpace(BOOL withRawCopy)
{
    if (!IsFileProcess(m_ScanProcess))
        return !IsCancelled();
    CScanExpert* record = GetCurrentExpert();
    if (!record || IsCancelled())
        return FALSE;
    SetProgress(25, "");
    // Only the prompt can change this. Without a file name, or with a free space of 0, no sizes
    // are compared and nothing is asked.
    BOOL enough = TRUE;
    CString name;
    if (BuildOutputFileName(name, FALSE))
    {
        SetProgress(50, "");
        const double freeBytes = GetFreeDiskSpace(name);
        if (freeBytes != 0)
        {
            SetProgress(75, "");
            double width = 0;
            double height = 0;
            GetOutputSize(width, height);
            const double outputBytes = GetImageByteSize(width, height, GetBitsPerPixel(GetImageTypeForOutputColor()));
            // The raw size uses the extent and type noted from the scan, so it is not affected by
            // rotation or the output colour.
            const double rawBytes = GetImageByteSize(*record->GetScanWidth(), *record->GetScanHeight(),
                                                     GetBitsPerPixel(record->m_ScanType));
            SetProgress(80, "");
            const double freeMegabytes = freeBytes * BYTES_TO_MEGABYTES;
            const double outputMegabytes = outputBytes * BYTES_TO_MEGABYTES;
            const double rawMegabytes = rawBytes * BYTES_TO_MEGABYTES;
            SetProgress(90, "");
            // The raw copy counts only if the user saves raw data and the caller asks for it too.
            const bool withRaw = m_SaveRawData && withRawCopy;
            CQuestionPrompts prompts(m_pMainWnd);
            enough = prompts.ConfirmDiskSpace(JudgeDiskSpace(freeMegabytes, outputMegabytes, rawMegabytes, withRaw),
                                              freeMegabytes, outputMegabytes, rawMegabytes);
        }
    }
    SetProgress(100, "");
    return enough && !IsCancelled();
}

BOOL CScanController::SaveImageFile(_rimage* image)
{
    if (!QVX_CHECK(image && GetCurrentExpert()))
        return FALSE;
    CString output, name, suffix;
    LoadResString(suffix, IDS_RAW_FILE_SUFFIX);
    if (!BuildOutputFileName(output, FALSE) || !RawCopyFileName(output, suffix, name))
        return FALSE;
    CControllerDeliverySteps steps(*this);
    // Only standalone runs ask before overwriting. The answer for all sets m_bYesToAll, so later
    // images skip the question; any answer other than the two yes cases gives up this file.
    if (m_bStandalone && !m_bYesToAll && CFilterManager::FileExists(name))
    {
        switch (steps.AskOverwrite(name, steps.RemainingScans() > 0))
        {
        case CDeliveryPrompts::OVERWRITE_ALL:
            m_bYesToAll = 1;
            break;
        case CDeliveryPrompts::OVERWRITE_YES:
            break;
        default:
            return FALSE;
        }
    }
    if (!QVX_CHECK(m_pFilterManager))
        return FALSE;
    CString text;
    LoadResString(text, IDS_SAVING_RAW);
    return m_pFilterManager->ExportImage(name, image, ScanProgressCallback,
                                         const_cast<char*>(static_cast<const char*>(text)));
}

BOOL CScanController::DeliverCurrentImage()
{
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record && record->m_pSourceImage))
        return FALSE;
    CControllerDeliverySteps steps(*this);
    // The host may have no memory for the copy: that is the user's to hear of, not a fault of the wizard.
    ImagePtr copy = CopyImage(record->m_pSourceImage.get());
    if (!copy)
    {
        steps.ShowMessage(IDS_EXPORT_FAILED);
        return FALSE;
    }
    // Ownership of the copy passes to the delivery here, so it must not be used afterwards.
    return DeliverImageWith(*this, std::move(copy), steps);
}

BOOL CScanController::DeliverAll()
{
    const int deliveringAll = m_bDeliveringAll;
    m_bDeliveringAll = 1;
    // Starts at the current record, not at 0. The member is the loop counter on purpose:
    // GetCurrentExpert and the file numbers depend on it. After a failure it still points at the
    // record that was not delivered.
    for (; m_CurrentExpert < m_ExpertCount; ++m_CurrentExpert)
    {
        // Cancelling is tested on both sides of the delivery, so a cancel during the last image
        // also ends with FALSE.
        if (IsCancelled() || !DeliverCurrentImage() || IsCancelled())
            return FALSE;
    }
    m_bDeliveringAll = deliveringAll;
    return TRUE;
}

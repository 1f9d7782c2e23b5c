// Start-up and shut-down of a wizard run: the settings path, the engine objects, the file-format
// filters, the settings, and everything the run owns freed in order at its end.
#include "core/qvxscan.h"

#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "engine/scanerr.h"
#include "foundation/inifile.h"
#include "foundation/rdlutils.h"
#include "foundation/utillib.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"
#include "qvxscan/hostimage.h"
#include "resources/resource.h"
#include "uilib/grid/mruclass.h"

#include <cstring>

namespace
{
constexpr char kIniName[] = "ScanMgr.ini";
constexpr char kHelpName[] = "qvxscan.hlp";
constexpr int kMaxPath = 260;

// The copy comes from new[], so Startup and Shutdown release it with delete[]. The text must not
// be null, because strlen reads it at once.
char* HeapCopy(const char* text)
{
    // One byte more than the length, for the terminator: "ScanMgr.ini" has 11 characters and takes
    // 12 bytes.
    const size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

// The folder, a backslash unless it is a drive root or already ends in one, and the name.
CString PathInFolder(const char* folder, const char* name)
{
    CString path(folder);
    // "C:\" is three characters long and gets no second backslash, while "C:\Apps" becomes
    // "C:\Apps\ScanMgr.ini". The length test comes first, so an empty folder is never indexed at
    // -1.
    if (path.GetLength() > 3 && path[path.GetLength() - 1] != '\\')
        path += '\\';
    return path + name;
}
} // namespace

// ---- Start-up ----

int CScanController::Startup()
{
    // The cursor resources must be numbered consecutively from IDC_TOOL_PEN, in the order of the
    // array.
    for (int i = 0; i < TOOL_CURSOR_COUNT; ++i)
        m_ToolCursors[i] = LoadCursorA(GetResourceInstance(), MAKEINTRESOURCEA(IDC_TOOL_PEN + i));

    char folder[kMaxPath] = {};
    if (!IniLocateConfig() || !IniGetConfigDir(folder, sizeof(folder)))
        return 0;
    const CString iniPath = PathInFolder(folder, kIniName);
    // Freeing the old strings first lets Startup run again without losing them; delete[] on null
    // does nothing.
    delete[] m_pszIniPath;
    delete[] m_pszHelpFile;
    m_pszIniPath = HeapCopy(iniPath);
    m_pszHelpFile = HeapCopy(PathInFolder(folder, kHelpName));

    if (!CreateEngine(iniPath))
        return 0;

    // The defaults go in before the file is touched, so every early way out below still leaves
    // usable values.
    m_Profile.SetPath(iniPath);
    m_Profile.ResetToDefaults();
    // An empty file is made when there is none; a file that cannot be opened leaves the defaults.
    HANDLE file = CreateFileA(iniPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
    {
        // The handle served only to create or probe the file. It is closed before the profile
        // reads the file by its path.
        CloseHandle(file);
        LoadSettings();
    }
    return 1;
}

int CScanController::CreateEngine(const char* iniPath)
{
    // The construction order matters: the manager takes the error object, and the scanned image
    // takes a plain pointer to the sink client, which the controller goes on owning.
    m_pScannerError = new CScannerError;
    m_pScanManager = new CScanManager(m_pScannerError);
    m_pSinkClient = std::make_unique<CControllerSinkClient>(*this);
    m_pScannedImage = new CScannedImageObject(m_pSinkClient.get());
    m_pScannedImage->m_pError = m_pScannerError;

    if (m_bStandalone)
        InitUILibrary(iniPath);
    if (!UtilLibInit())
        return 0;
    // Each flag is set only after its step has succeeded, so CloseHostLibrary undoes just what was
    // started.
    m_InitFlags |= INIT_UTILLIB;
    // Dialog templates may place recently-used rows, in either mode.
    RegisterMruControlClass();
    // The pages' property bars exist in both modes.
    if (!InitToolBars())
        return 0;

    m_pFilterManager = new CFilterManager;
    // A refusal is told to the user and ends the start-up with INIT_FILTERS still clear, so
    // ReleaseFilters is not called later.
    if (!m_pFilterManager->RegisterWithHost())
    {
        CString text;
        LoadResString(text, IDS_FILTERS_REFUSED);
        CQuestionOK question(text, m_pMainWnd);
        question.DoModal();
        return 0;
    }
    if (!m_pFilterManager->LoadFilters())
        return 0;
    m_InitFlags |= INIT_FILTERS;
    return 1;
}

int CScanController::InitEngine(HWND owner)
{
    if (!QVX_CHECK(m_pScanManager))
        return 0;
    if (m_pScannedImage)
    {
        m_pScannedImage->m_pfnFreeMemory = ScanLib::GetFreeMemory;
        m_pScannedImage->m_bMemoryCheck = 1;
    }
    HWND sheet = m_pSheet ? m_pSheet->GetSafeHwnd() : nullptr;
    // The sheet is passed as a second window only when it exists and is not already the owner;
    // otherwise that argument is null.
    return m_pScanManager->EnumerateScanners(owner, sheet && sheet != owner ? sheet : nullptr);
}

int CScanController::ShutdownEngine()
{
    if (!QVX_CHECK(m_pScanManager))
        return 0;
    return m_pScanManager->CloseAll();
}

int CScanController::LoadSettings()
{
    // A load that fails may have changed some values, so all of them go back to the defaults. The
    // result is 1 either way.
    if (!m_Profile.LoadMainSettings())
        m_Profile.ResetToDefaults();
    return 1;
}

int CScanController::SaveSettings()
{
    m_Profile.SaveAll();
    return 1;
}

void CScanController::FreeExperts()
{
    if (!m_pExperts)
        return;
    for (POSITION pos = m_pExperts->GetHeadPosition(); pos;)
    {
        // GetNext moves pos on before the expert is deleted, so the loop does not depend on the
        // object it has just freed.
        auto* expert = static_cast<CScanExpert*>(m_pExperts->GetNext(pos));
        if (expert)
        {
            expert->ClearAll();
            delete expert;
        }
    }
    m_pExperts->RemoveAll();
    delete m_pExperts;
    m_pExperts = nullptr;
}

// ---- Shut-down ----

void CScanController::Shutdown()
{
    // Saved first, while the fields emptied below still hold the values of this run.
    m_Profile.SaveMainSettings();
    FreeExperts();

    if (m_pSheet)
    {
        // The window is destroyed while the sheet object is still whole, and only then is the
        // object deleted.
        if (m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
        delete m_pSheet;
    }
    m_pSheet = nullptr;
    m_pMainWnd = nullptr;

    delete m_pLoadPaths;
    m_pLoadPaths = nullptr;
    m_SavePath.Empty();
    delete m_pSettingNames;
    m_pSettingNames = nullptr;
    delete m_pDefaultFileName;
    m_pDefaultFileName = nullptr;
    m_SettingName.Empty();
    m_OutputPath.Empty();
    m_Printer.Empty();
    m_ScannerDefault.Empty();
    m_Profile.Clear();

    // A failed start-up may have left any of these unmade.
    if (m_pFilterManager)
    {
        m_pFilterManager->Clear();
        delete m_pFilterManager;
        m_pFilterManager = nullptr;
    }
    if (m_pStatusDialog)
        CloseStatusDialog();

    delete[] m_pszIniPath;
    m_pszIniPath = nullptr;
    delete[] m_pszHelpFile;
    m_pszHelpFile = nullptr;
    // Comes last, after the filter manager is gone, because it closes the libraries that the
    // start-up opened.
    CloseHostLibrary();
}

void CScanController::CloseHostLibrary()
{
    // The reverse of the start-up order: filters first, then the utility library. Clearing the
    // flags makes a second call do nothing.
    if (m_InitFlags & INIT_FILTERS)
        ScanLib::ReleaseFilters();
    if (m_InitFlags & INIT_UTILLIB)
        UtilLibTerm();
    m_InitFlags = 0;
}

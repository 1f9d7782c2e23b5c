// halvoscan.exe: the reference host. It starts COM, builds its image library's function table, hands
// it to the wizard and opens its main window, which is the wizard's callback object.
#include <classlib/classlib.h>
#include <classlib/winmain.h>

#include "hostids.h"
#include "hostoptions.h"
#include "hostsetup.h"
#include "hosttrace.h"
#include "hostwindow.h"

#include "host/imaging/hostimaging.h"
#include "qvxscan/scanlib_table.h"
#include "qvxscan/scanwizard.h"

#include <memory>

namespace
{
struct HostAppDeleter
{
    void operator()(ScanLibHostApp* app) const { FreeHostApp(app); }
};
} // namespace

class CHalvoScanApp : public CWinApp
{
public:
    CHalvoScanApp() : CWinApp("HalvoSCAN") {}

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    ScanLibTable m_table{};
    std::unique_ptr<ScanLibHostApp, HostAppDeleter> m_hostApp;
    std::unique_ptr<CHostWindow> m_window;
    bool m_comStarted = false;
};

CHalvoScanApp theApp;

BOOL CHalvoScanApp::InitInstance()
{
    // The shell folder browser of the output pages needs COM on this thread.
    m_comStarted = SUCCEEDED(::CoInitialize(nullptr));

    HostOptions options = ParseHostOptions(m_lpCmdLine);
    FillHostImagingTable(&m_table);
    ScheduleHostFault(HostFault::ImageCreation, options.failImage);
    ScheduleHostFault(HostFault::FileWrite, options.failWrite);
    m_hostApp.reset(CreateHostApp());

    if (!options.valid || !m_hostApp || !SCANWizardInitialize(&m_table))
    {
        CString text;
        text.LoadString(IDS_HOST_INIT_FAILED);
        ::MessageBoxA(nullptr, text, "HalvoSCAN", MB_OK | MB_ICONERROR);
        return FALSE;
    }

    // A missing data folder only costs the web palettes of indexed output; the run goes on.
    InstallWebPalettes();

    m_window = std::make_unique<CHostWindow>(options, m_table, m_hostApp.get());
    if (!m_window->CreateHostWindow())
        return FALSE;
    m_pMainWnd = m_window.get();
    m_window->ShowWindow(m_nCmdShow);
    m_window->UpdateWindow();
    // Hosted, the host behaves as another application that was asked to scan: the wizard starts at once.
    if (options.hosted || options.scanAtStart)
        m_window->PostMessage(WM_COMMAND, ID_HOST_SCAN);
    return TRUE;
}

int CHalvoScanApp::ExitInstance()
{
    m_pMainWnd = nullptr;
    m_window.reset();
    SCANWizardShutdown();
    m_hostApp.reset();
    // Everything the host and the wizard made of the image library must be gone by now.
    HostTraceObjects("exit");
    if (m_comStarted)
        ::CoUninitialize();
    return CWinApp::ExitInstance();
}

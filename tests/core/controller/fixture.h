// A controller as a run has it, without a sheet: the reference host's table, a host application, an
// interface for a host window that records what the wizard tells it, and "ScanMgr.ini" in the isolated
// configuration folder.
#pragma once
#include "core/qvxscan.h"
#include "qvxscan/wscaninterface.h"
#include "support/hostimaging_test.h"

#include <memory>
#include <string>

namespace qvxtest
{
class RecordingHost : public WScanWizard
{
public:
    void OnNewImage(_rimage*) override {}
    void OnNewFile(CString path) override { files.push_back(std::string(path)); }
    void OnWizardExit() override {}
    void GetFullPathFilename(CString* path) override { *path = hostPath.c_str(); }
    int IsStandalone() override { return standalone; }
    void PrinterSetup(CWnd*) override {}
    void SetPrinter(CString name) override { printer = std::string(name); }
    void SetCopies(int n) override { copies = n; }
    int GetCopies() override { return 1; }
    void PrintImage(_rimage*, int, ScanLibHostApp*, HWND) override {}
    void GetPrinterResolution(int* dotsPerInch) override { *dotsPerInch = 300; }

    int standalone = 0;
    std::string hostPath;
    std::vector<std::string> files;
    std::string printer;
    int copies = 0;
};

class ControllerTest : public HostImagingTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new controller (the previous one is destroyed first), its profile on the isolated "ScanMgr.ini".
    CScanController& NewController();
    std::string IniPath() const;
    std::string ReadIni(const char* section, const char* key);
    void WriteIni(const char* section, const char* key, const char* value);

    RecordingHost m_host;
    ScanAppInfo m_info{};
    ScanLibHostApp* m_pHostApp = nullptr;
    std::unique_ptr<WScanInterface> m_pInterface;
    std::unique_ptr<CScanController> m_pController;
};
} // namespace qvxtest

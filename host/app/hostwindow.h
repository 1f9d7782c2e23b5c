// The reference host's main window. It is the wizard's callback object: it records the files and images
// that reach it, asks which mode the wizard runs in, and prints for the standalone application.
#pragma once

#include "qvxscan/wscanwizard.h"

#include "hostoptions.h"

#include <memory>
#include <string>
#include <vector>

struct ScanLibTable;
class WScanInterface;

class CHostWindow : public WScanWizard
{
public:
    CHostWindow(const HostOptions& options, const ScanLibTable& table, ScanLibHostApp* hostApp);
    ~CHostWindow() override;

    BOOL CreateHostWindow();
    void Log(const CString& line);

    // What the wizard delivered in this run, in order.
    const std::vector<std::string>& ReceivedFiles() const { return m_files; }

    void OnNewImage(_rimage* image) override;
    void OnNewFile(CString path) override;
    void OnWizardExit() override;
    void GetFullPathFilename(CString* path) override;
    int IsStandalone() override;
    void PrinterSetup(CWnd* parent) override;
    void SetPrinter(CString printer) override;
    void SetCopies(int copies) override;
    int GetCopies() override;
    void PrintImage(_rimage* image, int scanIndex, ScanLibHostApp* hostApp, HWND statusControl) override;
    void GetPrinterResolution(int* dotsPerInch) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnScan();
    afx_msg void OnPrinterSetupCommand();
    afx_msg void OnExit();
    afx_msg LRESULT OnTerminateWizard(WPARAM, LPARAM);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    void EndRun();

private:
    HostOptions m_options;
    const ScanLibTable& m_table;
    ScanLibHostApp* m_pHostApp;
    CListBox m_log;
    CString m_printer;
    int m_copies = 1;
    int m_prints = 0; // prints asked for so far, for the test switch
    std::vector<std::string> m_files;
    // The wizard run, from the Scan command until the wizard reports that it has closed.
    std::unique_ptr<WScanInterface> m_pInterface;
};

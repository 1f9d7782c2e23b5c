// The host's callback object for tests that run a controller without the reference host: a printer of
// 300 dpi, one copy, and nothing recorded. The host has no window, so nothing of the wizard reaches it.
#pragma once

#include "qvxscan/wscanwizard.h"

class CTestScanWizard : public WScanWizard
{
public:
    // Standalone as the suite's scanning application unless told to be another application's host.
    explicit CTestScanWizard(int standalone = 1) : m_bStandalone(standalone) {}

    void OnNewImage(_rimage*) override {}
    void OnNewFile(CString) override {}
    void OnWizardExit() override {}
    void GetFullPathFilename(CString*) override {}
    int IsStandalone() override { return m_bStandalone; }
    void PrinterSetup(CWnd*) override {}
    void SetPrinter(CString) override {}
    void SetCopies(int) override {}
    int GetCopies() override { return 1; }
    void PrintImage(_rimage*, int, ScanLibHostApp*, HWND) override {}
    void GetPrinterResolution(int* dotsPerInch) override { *dotsPerInch = 300; }

private:
    int m_bStandalone;
};

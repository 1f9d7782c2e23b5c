// The host's side of a wizard run: the callback window that the host hands to WScanInterface, and the
// description record of the host. The host implements WScanWizard; the wizard only calls it.
#pragma once

#include <classlib/classlib.h>

struct _rimage;
struct ScanLibHostApp;

// A host window whose virtual operations the wizard calls. Its window receives "TerminateHalvoSCAN"
// when the wizard has closed, and the host answers with WScanInterface::ShutdownWizard.
class WScanWizard : public CWnd
{
public:
    // Reached through WScanInterface, which forwards its arguments unchanged.
    virtual void OnNewImage(_rimage* image) = 0;
    virtual void OnNewFile(CString path) = 0;
    virtual void OnWizardExit() = 0;
    virtual void GetFullPathFilename(CString* path) = 0;

    // Non-zero when the wizard runs as the standalone scanning application; asked once per launch.
    virtual int IsStandalone() = 0;

    // Printing, used only by the standalone application.
    virtual void PrinterSetup(CWnd* parent) = 0;
    virtual void SetPrinter(CString printer) = 0;
    virtual void SetCopies(int copies) = 0;
    virtual int GetCopies() = 0;
    // statusControl is the window of the status dialog's progress control, or null.
    virtual void PrintImage(_rimage* image, int scanIndex, ScanLibHostApp* hostApp, HWND statusControl) = 0;
    virtual void GetPrinterResolution(int* dotsPerInch) = 0;
};

// What the host tells the wizard about itself when it creates WScanInterface.
struct ScanAppInfo
{
    HWND hwndOwner;          // owner window of a modal run, or null for a modeless one
    DWORD_PTR reserved;      // stored by the wizard, never read
    ScanLibHostApp* hostApp; // required; its display context must be set
};

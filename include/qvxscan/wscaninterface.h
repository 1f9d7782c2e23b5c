// The class through which a host runs the wizard: it starts one run (LaunchWizard), learns the wizard's
// window, is told when the wizard has closed ("TerminateHalvoSCAN" to the host's WScanWizard window)
// and ends the run (ShutdownWizard). Exported from qvxscan.dll; the host calls SCANWizardInitialize
// before it constructs one.
#pragma once

#include "qvxscan/scanwizard.h"
#include "qvxscan/wscanwizard.h"

#include <classlib/classlib.h>

class CScanController;
struct _rimage;
struct ScanLibHostApp;

class QVXSCAN_API WScanInterface : public CObject
{
    DECLARE_DYNAMIC(WScanInterface)

public:
    // Both pointers are required, and so are the info's host application object and its display context.
    WScanInterface(WScanWizard* wizard, ScanAppInfo* info);
    // Releases nothing: the host calls ShutdownWizard first.
    ~WScanInterface() override;

    // With an owner window the run is modal and this returns when the sheet has closed; without one it
    // returns the shown sheet's window at once. NULL when the run does not start.
    HWND LaunchWizard();
    // Frees the run's controller and everything it owns; does nothing without a launch.
    void ShutdownWizard();
    // Posts "TerminateHalvoSCAN" to the host's callback window; the host answers with ShutdownWizard.
    void TerminateWizard();

    // Forwarded unchanged to the host's WScanWizard.
    virtual void OnNewImage(_rimage* image);
    virtual void OnNewFile(CString path);
    virtual void OnWizardExit();
    virtual void GetFullPathFilename(CString* path);

    // Non-zero: the output path is settled, so the host is not asked for it again.
    void SetAppPathFull(int full);
    int IsAppPathFull();

    // The run's sheet; null before a successful launch and after the shut-down.
    CWnd* GetQvxScanWnd();

    CScanController* m_pController = nullptr; // owned from LaunchWizard to ShutdownWizard
    WScanWizard* m_pWizard = nullptr;         // the host's
    CWnd* m_pSheetWnd = nullptr;              // the controller's sheet while it exists
    HWND m_hwndOwner = nullptr;
    DWORD_PTR m_Reserved = 0; // stored, never read
    ScanLibHostApp* m_pHostApp = nullptr;
    int m_bAppPathFull = 0;
};

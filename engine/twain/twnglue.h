// The wizard's TWAIN application: disables its windows while the source is enabled, maps application
// errors to scanner errors and tells the protocol's message loop when the acquisition is over.
#pragma once

#include "engine/twain/twapp.h"

class CProtocolErrorObject;
class CTWAINGlueImage;

class CTWAINGlueApp : public CHalvoScanner
{
public:
    CTWAINGlueApp(CProtocolErrorObject* error, HWND parent, HWND owner);
    ~CTWAINGlueApp() override;

    HWND GetParentWindow() override;
    CTwainImageAcquire* GetImageAcquire() override;
    void OnTransferDone() override;
    void OnSourceEnabled() override;
    void OnSourceDisabled() override;
    void ReportError(int code) override;
    void SetCancelled() override { m_bCancelled = 1; }
    void OnCloseRequestDone() override;
    CTwProfiler* GetProfiler() override { return &m_Profiler; }
    void DestroyProfiler(CTwProfiler* profiler) override;
    virtual HWND GetOwnerWindow();
    virtual void SetOwnerWindow(HWND owner);

    void SetTransfer(CTWAINGlueImage* transfer) { m_pTransfer = transfer; }
    BOOL IsFinished() const { return m_bFinished; }
    BOOL Succeeded() const { return m_bSucceeded; }
    // The scanner error code of an application error; -1 for those that show nothing.
    static int ScannerErrorOf(int appCode);

    int m_bCloseAfterTransfer = 1;

private:
    // Ends the acquisition when the source could not be disabled, so that nothing waits for it.
    void FinishAfterFailedClose();
    void RestoreWindows();

    int m_bFinished = 0;
    int m_bSucceeded = 0;
    CTWAINGlueImage* m_pTransfer = nullptr;
    CTwProfiler m_Profiler;
    CProtocolErrorObject* m_pError;
    int m_bCancelled = 0;
    HWND m_hParent;
    HWND m_hOwner = nullptr;
    int m_bParentDisabled = 0;
    int m_bOwnerDisabled = 0;
};

// The wizard's TWAIN application.
#include "engine/twain/twnglue.h"

#include "engine/scanerr.h"
#include "engine/twain/glueimage.h"
#include "foundation/rdlutils.h"

// Links the TWAIN engine to its host: it disables the parent and owner windows while the source is
// enabled and records how the acquisition ended. OnSourceEnabled clears the result flags,
// OnTransferDone judges the transfer and may ask the source to close, and OnSourceDisabled
// re-enables the windows and marks the end. When closing fails, FinishAfterFailedClose marks the
// end instead, so that a loop waiting on IsFinished can stop.
CTWAINGlueApp::CTWAINGlueApp(CProtocolErrorObject* error, HWND parent, HWND owner)
    : CHalvoScanner(1), m_pError(error), m_hParent(parent)
{
    SetOwnerWindow(owner);
}

CTWAINGlueApp::~CTWAINGlueApp()
{
    // The profiler is a member: keep the base from deleting it.
    if (m_pProfile == &m_Profiler)
        m_pProfile = nullptr;
}

void CTWAINGlueApp::DestroyProfiler(CTwProfiler* profiler)
{
    if (profiler != &m_Profiler)
        delete profiler;
}

HWND CTWAINGlueApp::GetParentWindow()
{
    QVX_ASSERT(IsWindow(m_hParent));
    return m_hParent;
}

HWND CTWAINGlueApp::GetOwnerWindow()
{
    return (m_hOwner && IsWindow(m_hOwner)) ? m_hOwner : nullptr;
}

void CTWAINGlueApp::SetOwnerWindow(HWND owner)
{
    // A null or dead handle leaves the earlier owner in place.
    if (owner && IsWindow(owner))
        m_hOwner = owner;
}

CTwainImageAcquire* CTWAINGlueApp::GetImageAcquire()
{
    QVX_ASSERT(m_pTransfer != nullptr);
    // Clears the last transfer's error, so that OnTransferDone judges just the coming one.
    if (m_pTransfer)
        m_pTransfer->m_bError = 0;
    return m_pTransfer;
}

int CTWAINGlueApp::ScannerErrorOf(int appCode)
{
    switch (appCode)
    {
    case APPERR_NO_CONNECTION:
        return SCANERR_GENERAL;
    case APPERR_OPEN_DSM:
        return SCANERR_NO_PROTOCOL;
    case APPERR_OPEN_SOURCE:
    case APPERR_ENABLE:
        return SCANERR_OPEN_SOURCE;
    case APPERR_FEEDER:
        return SCANERR_NEGOTIATE;
    case 2:
    case 3:
    case 6:
        // ReportError passes on codes from 0 up, so -1 shows nothing.
        return -1;
    default:
        return SCANERR_GENERAL;
    }
}

void CTWAINGlueApp::ReportError(int code)
{
    const int scanner = ScannerErrorOf(code);
    if (scanner >= 0 && m_pError)
        m_pError->ReportError(scanner, 0);
}

void CTWAINGlueApp::OnSourceEnabled()
{
    HWND parent = m_hParent;
    HWND owner = GetOwnerWindow();
    m_bParentDisabled = 0;
    m_bOwnerDisabled = 0;
    // A window that was already disabled is not marked, so RestoreWindows will not enable it
    // against the will of whoever disabled it.
    if (parent && IsWindow(parent) && IsWindowEnabled(parent))
    {
        EnableWindow(parent, FALSE);
        m_bParentDisabled = 1;
    }
    if (owner && IsWindowEnabled(owner))
    {
        EnableWindow(owner, FALSE);
        m_bOwnerDisabled = 1;
    }
    m_bFinished = 0;
    m_bSucceeded = 0;
    m_bCancelled = 0;
}

void CTWAINGlueApp::RestoreWindows()
{
    if (m_bParentDisabled && IsWindow(m_hParent))
        EnableWindow(m_hParent, TRUE);
    HWND owner = GetOwnerWindow();
    if (m_bOwnerDisabled && owner)
        EnableWindow(owner, TRUE);
    m_bParentDisabled = 0;
    m_bOwnerDisabled = 0;
    // The data source disabled the parent as well when it was enabled.
    if (m_pSource && m_pSource->m_bParentDisabled)
    {
        HWND parent = static_cast<HWND>(m_pSource->m_UI.hParent);
        if (parent && IsWindow(parent))
            EnableWindow(parent, TRUE);
        m_pSource->m_bParentDisabled = 0;
    }
}

void CTWAINGlueApp::OnSourceDisabled()
{
    RestoreWindows();
    m_bCancelled = 0;
    m_bFinished = 1;
}

void CTWAINGlueApp::FinishAfterFailedClose()
{
    // A running transfer must not lose its windows' disabled state, and a finished acquisition is
    // not ended twice.
    if (m_bFinished || (m_pTransfer && m_pTransfer->IsTransferring()))
        return;
    RestoreWindows();
    m_bCancelled = 0;
    m_bFinished = 1;
}

void CTWAINGlueApp::OnTransferDone()
{
    // Worked out before the close request and before m_bCancelled is cleared below.
    m_bSucceeded = !(m_pTransfer && m_pTransfer->m_bError) && !m_bCancelled;
    // Without the source's dialog the source is closed in any case. With it, a cancelled transfer
    // leaves the dialog open for another try.
    if (!m_bShowSourceDialog || (!m_bCancelled && m_bCloseAfterTransfer))
    {
        if (m_pSource && !m_pSource->OnCloseRequest())
            FinishAfterFailedClose();
    }
    m_bCancelled = 0;
}

void CTWAINGlueApp::OnCloseRequestDone()
{
    // A close request that could not disable the source still ends the acquisition.
    if (CTwDsm::GetState() > TWSTATE_SOURCE_OPEN)
        FinishAfterFailedClose();
}

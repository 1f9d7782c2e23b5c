// Calls addressed to the open data source.
#include "engine/twain/twsource.h"

#include "engine/twain/twapp.h"
#include "engine/twain/twimage.h"

namespace
{

// Sends TWAIN calls to the open data source and turns its messages into virtual event methods. The
// session state lives in CTwDsm, not in the object, and is read afresh to decide whether a call
// may go out. During a scan Enable() starts the source, ProcessEvent() is fed the window messages,
// and a ready message leads through OnXferReady() to the registered transfer, after which
// OnTransferDone() runs. A close request unwinds transfer, source dialog, source and manager in
// that order.
TW_UINT16 State()
{
    return CTwDsm::GetState();
}

bool StateIn(TW_UINT16 low, TW_UINT16 high)
{
    return State() >= low && State() <= high;
}

} // namespace

// TRUE means the source consumed the message and the caller must not dispatch it, even when it
// carried no request (MSG_NULL). Transfer and shutdown run inside this call, so the state may be
// lower on return.
BOOL CTwDataSource::ProcessEvent(MSG* message)
{
    if (State() <= TWSTATE_SOURCE_OPEN)
        return FALSE;
    TW_EVENT event{};
    event.pEvent = message;
    event.TWMessage = MSG_NULL;
    if (m_Dsm.Call(DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event) != TWRC_DSEVENT)
        return FALSE;
    switch (event.TWMessage)
    {
    case MSG_XFERREADY:
        OnXferReady();
        break;
    case MSG_CLOSEDSREQ:
        OnCloseRequest();
        AfterCloseRequest();
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CTwDataSource::Enable(int showDialog)
{
    if (State() != TWSTATE_SOURCE_OPEN)
        return FALSE;
    m_UI.ShowUI = showDialog ? 1 : 0;
    m_UI.ModalUI = 0;
    m_UI.hParent = CTwDsm::GetParentWindow();
    TW_UINT16 code = m_Dsm.Call(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &m_UI);
    // TWRC_CHECKSTATUS still means enabled: the source could not work without its dialog and shows
    // it.
    if (code != TWRC_SUCCESS && code != TWRC_CHECKSTATUS)
        return FALSE;
    HWND parent = static_cast<HWND>(m_UI.hParent);
    m_bParentDisabled = 0;
    // Only a window that was enabled is disabled and remembered, so Disable() does not enable one
    // that was already disabled before.
    if (parent && IsWindow(parent) && IsWindowEnabled(parent))
    {
        EnableWindow(parent, FALSE);
        m_bParentDisabled = 1;
    }
    OnEnabled();
    return TRUE;
}

BOOL CTwDataSource::Disable()
{
    if (!StateIn(TWSTATE_SOURCE_ENABLED, TWSTATE_TRANSFER_READY))
        return FALSE;
    HWND parent = static_cast<HWND>(m_UI.hParent);
    if (parent && IsWindow(parent))
        SetForegroundWindow(parent);
    // On failure m_bParentDisabled stays set, so the second try in OnCloseRequest() can still
    // enable the parent.
    if (m_Dsm.Call(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &m_UI) != TWRC_SUCCESS)
        return FALSE;
    if (m_bParentDisabled && parent && IsWindow(parent))
        EnableWindow(parent, TRUE);
    m_bParentDisabled = 0;
    OnDisabled();
    return TRUE;
}

// 0 means either failure or nothing left. A source that does not know how many images follow
// reports 65535, which is passed on unchanged.
TW_UINT16 CTwDataSource::EndXfer()
{
    if (State() < TWSTATE_TRANSFER_READY)
        return 0;
    TW_PENDINGXFERS pending{};
    if (m_Dsm.Call(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending) != TWRC_SUCCESS)
        return 0;
    return pending.Count;
}

// Drops all images still pending. TWAIN takes this only between transfers, so one under way must
// first be ended with EndXfer().
BOOL CTwDataSource::ResetXfers()
{
    if (State() != TWSTATE_TRANSFER_READY)
        return FALSE;
    TW_PENDINGXFERS pending{};
    return m_Dsm.Call(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending) == TWRC_SUCCESS;
}

BOOL CTwDataSource::SetupMemXfer(TW_SETUPMEMXFER& setup)
{
    if (!StateIn(TWSTATE_SOURCE_OPEN, TWSTATE_TRANSFER_READY))
        return FALSE;
    return m_Dsm.Call(DG_CONTROL, DAT_SETUPMEMXFER, MSG_GET, &setup) == TWRC_SUCCESS;
}

BOOL CTwDataSource::SetupFileXfer(TW_SETUPFILEXFER& setup)
{
    if (!StateIn(TWSTATE_SOURCE_OPEN, TWSTATE_TRANSFER_READY))
        return FALSE;
    return m_Dsm.Call(DG_CONTROL, DAT_SETUPFILEXFER, MSG_SET, &setup) == TWRC_SUCCESS;
}

BOOL CTwDataSource::ImageMemXfer(TW_IMAGEMEMXFER& transfer)
{
    if (!StateIn(TWSTATE_TRANSFER_READY, TWSTATE_TRANSFERRING))
        return FALSE;
    // TWRC_SUCCESS delivers a strip with more to come, TWRC_XFERDONE the last one. Both return
    // TRUE because both filled the buffer; m_bTransferDone marks the last.
    switch (m_Dsm.Call(DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, &transfer))
    {
    case TWRC_SUCCESS:
        return TRUE;
    case TWRC_XFERDONE:
        m_bTransferDone = 1;
        return TRUE;
    case TWRC_CANCEL:
        m_bCancelled = 1;
        return FALSE;
    case TWRC_FAILURE:
        m_bTransferDone = 0;
        m_bCancelled = 0;
        return FALSE;
    default:
        return FALSE;
    }
}

// The DIB is returned only for TWRC_XFERDONE, and the caller must then free it. A refusal because
// of the state leaves m_bCancelled as it was.
HANDLE CTwDataSource::ImageNativeXfer()
{
    if (State() != TWSTATE_TRANSFER_READY)
        return nullptr;
    TW_HANDLE dib = nullptr;
    TW_UINT16 code = m_Dsm.Call(DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib);
    m_bCancelled = code == TWRC_CANCEL;
    if (code != TWRC_XFERDONE)
        return nullptr;
    m_bTransferDone = 1;
    return dib;
}

BOOL CTwDataSource::ImageFileXfer()
{
    if (State() != TWSTATE_TRANSFER_READY)
        return FALSE;
    // No data goes with this call: the source writes to the file set through SetupFileXfer().
    TW_UINT16 code = m_Dsm.Call(DG_IMAGE, DAT_IMAGEFILEXFER, MSG_GET, nullptr);
    m_bCancelled = code == TWRC_CANCEL;
    if (code != TWRC_XFERDONE)
        return FALSE;
    m_bTransferDone = 1;
    return TRUE;
}

BOOL CTwDataSource::GetImageInfo(TW_IMAGEINFO& info)
{
    if (State() != TWSTATE_TRANSFER_READY)
        return FALSE;
    return m_Dsm.Call(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) == TWRC_SUCCESS;
}

BOOL CTwDataSource::GetImageLayout(TW_IMAGELAYOUT& layout)
{
    if (!StateIn(TWSTATE_SOURCE_OPEN, TWSTATE_TRANSFER_READY))
        return FALSE;
    return m_Dsm.Call(DG_IMAGE, DAT_IMAGELAYOUT, MSG_GET, &layout) == TWRC_SUCCESS;
}

BOOL CTwDataSource::SetImageLayout(TW_IMAGELAYOUT& layout)
{
    if (State() != TWSTATE_SOURCE_OPEN)
        return FALSE;
    return m_Dsm.Call(DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, &layout) == TWRC_SUCCESS;
}

BOOL CTwDataSource::GetPalette8(TW_PALETTE8& palette)
{
    if (!StateIn(TWSTATE_SOURCE_OPEN, TWSTATE_TRANSFER_READY))
        return FALSE;
    return m_Dsm.Call(DG_IMAGE, DAT_PALETTE8, MSG_GET, &palette) == TWRC_SUCCESS;
}

BOOL CTwDataSource::GetCapability(CTwainContainerHolder& out, TW_UINT16 cap, TW_UINT16 msg)
{
    if (msg == MSG_SET || State() < TWSTATE_SOURCE_OPEN)
        return FALSE;
    // A reset changes the setting, which TWAIN negotiates while the source is open but not
    // enabled; the reading messages pass in later states too.
    if (msg == MSG_RESET && State() != TWSTATE_SOURCE_OPEN)
        return FALSE;
    // TWON_DONTCARE16 leaves the container type to the source, which allocates the container and
    // writes type and handle back.
    TW_CAPABILITY capability{cap, TWON_DONTCARE16, nullptr};
    TW_UINT16 code = m_Dsm.Call(DG_CONTROL, DAT_CAPABILITY, msg, &capability);
    if (code != TWRC_SUCCESS && msg == MSG_GETCURRENT)
    {
        // A source that cannot answer the current value gives its list.
        capability = TW_CAPABILITY{cap, TWON_DONTCARE16, nullptr};
        code = m_Dsm.Call(DG_CONTROL, DAT_CAPABILITY, MSG_GET, &capability);
    }
    if (code != TWRC_SUCCESS)
        return FALSE;
    if (!capability.hContainer)
        return FALSE;
    // The application must free what the source allocated. Adopt() takes that over; if it refuses,
    // the handle would leak unless freed here.
    if (!out.Adopt(capability.ConType, static_cast<HGLOBAL>(capability.hContainer)))
    {
        GlobalFree(static_cast<HGLOBAL>(capability.hContainer));
        return FALSE;
    }
    return out.Get()->IsValid();
}

BOOL CTwDataSource::SetCapability(TW_UINT16 cap, CTwainOneValue& value)
{
    if (!value.IsValid())
        return FALSE;
    // The structure only borrows the handle, so value must outlive the call.
    TW_CAPABILITY capability{cap, TWON_ONEVALUE, value.GetHandle()};
    return m_Dsm.Call(DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability) == TWRC_SUCCESS;
}

namespace
{

// Reads a capability into a cracker; false when the call or the container fails.
template <typename Cracker>
bool ReadCapability(CTwDataSource& source, TW_UINT16 cap, TW_UINT16 msg, Cracker& cracker)
{
    CTwainContainerHolder holder;
    return source.GetCapability(holder, cap, msg) && cracker.Crack(holder.Get());
}

} // namespace

// GetCapability() may answer MSG_GETCURRENT with a whole list, so the cracker is asked for the
// current item. value is written only on success, so a caller's default survives a failure.
BOOL CTwDataSource::GetCapLong(TW_UINT16 cap, TW_UINT16 msg, long& value)
{
    CContainerLong cracker(CRACK_CURRENT);
    if (!ReadCapability(*this, cap, msg, cracker))
        return FALSE;
    value = cracker.m_Value;
    return TRUE;
}

BOOL CTwDataSource::GetCapFloat(TW_UINT16 cap, TW_UINT16 msg, float& value)
{
    CContainerFloat cracker(CRACK_CURRENT);
    if (!ReadCapability(*this, cap, msg, cracker))
        return FALSE;
    value = cracker.m_Value;
    return TRUE;
}

BOOL CTwDataSource::GetCapLongs(TW_UINT16 cap, TW_UINT16 msg, CLongArray& values)
{
    CContainerLongArray cracker;
    if (!ReadCapability(*this, cap, msg, cracker))
        return FALSE;
    values = std::move(cracker.m_Values);
    return TRUE;
}

BOOL CTwDataSource::GetCapFloats(TW_UINT16 cap, TW_UINT16 msg, CFloatArray& values)
{
    CContainerFloatArray cracker;
    if (!ReadCapability(*this, cap, msg, cracker))
        return FALSE;
    values = std::move(cracker.m_Values);
    return TRUE;
}

BOOL CTwDataSource::SetCapOne(TW_UINT16 cap, TW_UINT16 itemType, int value)
{
    CTwainOneValue one(itemType);
    one.SetItem(value);
    return SetCapability(cap, one);
}

BOOL CTwDataSource::SetCapFix32(TW_UINT16 cap, float value)
{
    // TW_FIX32 holds a whole part and a fraction in 1/65536: 8.5 travels as Whole 8 and Frac
    // 32768.
    CTwainOneValue one(TWTY_FIX32);
    one.SetFix32(FloatToFix32(value));
    return SetCapability(cap, one);
}

void CTwDataSource::OnXferReady()
{
    CTwainImageAcquire* transfer = CTwDsm::GetRegisteredTransfer();
    if (transfer)
        transfer->Acquire();
    OnTransferDone(transfer);
}

// The state is read again before each step, so a session can be closed from whatever point it has
// reached. The result reports only the disabling: it is TRUE when there was nothing to disable,
// and a failure to close source or manager does not change it.
BOOL CTwDataSource::OnCloseRequest()
{
    BOOL disabled = TRUE;
    if (State() > TWSTATE_SOURCE_ENABLED)
    {
        // A failed end of transfer can leave the source transferring: end it before disabling.
        EndXfer();
        ResetXfers();
    }
    if (State() > TWSTATE_SOURCE_OPEN)
    {
        disabled = Disable();
        if (!disabled)
        {
            // The source may still count a transfer that we saw end: end it on its side, then try again.
            TW_PENDINGXFERS pending{};
            // Called directly, because EndXfer() and ResetXfers() refuse without a call once our
            // own state is back at enabled.
            m_Dsm.Call(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
            pending = TW_PENDINGXFERS{};
            m_Dsm.Call(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
            disabled = Disable();
        }
    }
    CTwDsmContainer container;
    if (State() > TWSTATE_DSM_OPEN && container.CloseSource())
        OnSourceClosed();
    if (State() == TWSTATE_DSM_OPEN && !m_bKeepDsmOpen && container.CloseDsm())
        OnDsmClosed();
    return disabled;
}

void CTwDataSource::OnTransferDone(CTwainImageAcquire*) {}

void CTwAppDS::OnTransferDone(CTwainImageAcquire* transfer)
{
    if (!m_pApp)
        return;
    // The cancel is recorded first, so the application knows of it when its OnTransferDone() runs.
    if (transfer && transfer->WasCancelled())
        m_pApp->SetCancelled();
    m_pApp->OnTransferDone();
}

void CTwAppDS::OnEnabled()
{
    if (m_pApp)
        m_pApp->OnSourceEnabled();
}

void CTwAppDS::OnDisabled()
{
    if (m_pApp)
        m_pApp->OnSourceDisabled();
}

void CTwAppDS::OnSourceClosed()
{
    if (!m_pApp)
        return;
    HWND parent = m_pApp->GetParentWindow();
    if (parent && IsWindow(parent))
    {
        BringWindowToTop(parent);
        SetForegroundWindow(parent);
    }
    m_pApp->OnSourceClosed();
}

void CTwAppDS::OnDsmClosed()
{
    if (m_pApp)
        m_pApp->OnDsmClosed();
}

void CTwAppDS::AfterCloseRequest()
{
    if (m_pApp)
        m_pApp->OnCloseRequestDone();
}

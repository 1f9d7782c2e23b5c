// The TWAIN connection and the manager-level operations.
#include "engine/twain/dsmcont.h"

#include "engine/twain/twimage.h"

#include <cstring>

namespace
{

// One copy per process, shared by every handle; used only from the user-interface thread.
struct TwConnection
{
    // Stored once the manager has opened; closing the manager passes the same window again.
    HWND parent = nullptr;
    // Condition of the latest manager call, which Call sets anew each time.
    TW_STATUS status{};
    TW_IDENTITY* app = nullptr;
    // Owned here and replaced through SetSourceIdentity; null while no source is open.
    TW_IDENTITY* source = nullptr;
    DSMENTRYPROC entry = nullptr;
    HMODULE module = nullptr;
    // Attached CTwDsm handles; the manager is unloaded when the last one lets go.
    int handles = 0;
    TW_UINT16 state = TWSTATE_PRESESSION;
    // Not owned: unloading only forgets the pointer.
    CTwainImageAcquire* negotiating = nullptr;
};

// The state held here follows the manager's. Call moves it through Predict and Commit, and the
// container's operations compare it with the state they need before they call the manager, so a
// wrong value makes them refuse valid requests or send ones out of sequence.
TwConnection g_Twain;

constexpr char kManagerName[] = "twain_32.dll";

void SetDefaultAppIdentity(TW_IDENTITY& id)
{
    std::memset(&id, 0, sizeof(id));
    id.Version.MajorNum = 1;
    id.Version.MinorNum = 0;
    id.Version.Language = TWLG_USA;
    id.Version.Country = TWCY_USA;
    id.ProtocolMajor = 1;
    id.ProtocolMinor = 6;
    id.SupportedGroups = DG_CONTROL | DG_IMAGE;
    CopyTwString(id.Manufacturer, "Halvo Corporation");
    CopyTwString(id.ProductFamily, "Halvo SKETCH");
    CopyTwString(id.ProductName, "HalvoSCAN");
}

void LoadManager()
{
    // Reset first, so that each early return leaves the pre-session state, in which OpenDsm
    // refuses.
    g_Twain.status = TW_STATUS{};
    g_Twain.state = TWSTATE_PRESESSION;
    char path[MAX_PATH];
    if (!CTwDsm::GetManagerPath(path, sizeof(path)))
        return;
    HMODULE module = LoadLibraryA(path);
    // A 64-bit process finds its own manager in the system folder: the Windows folder's is 32-bit.
    if (!module && sizeof(void*) == 8 && CTwDsm::GetManagerPath(path, sizeof(path), true))
        module = LoadLibraryA(path);
    if (!module)
        return;
    auto entry = reinterpret_cast<DSMENTRYPROC>(GetProcAddress(module, "DSM_Entry"));
    if (!entry)
    {
        FreeLibrary(module);
        return;
    }
    // Set only together with the entry point. After a failed load it stays null, and the next
    // CTwDsm constructed tries again.
    g_Twain.module = module;
    g_Twain.entry = entry;
    g_Twain.app = new TW_IDENTITY;
    SetDefaultAppIdentity(*g_Twain.app);
    g_Twain.state = TWSTATE_DSM_LOADED;
}

// The manager library keeps its own state when it is unloaded: leave it closed, whatever state the last
// handle left behind, so that the next load starts afresh.
void WindDown()
{
    if (!g_Twain.entry)
        return;
    TW_PENDINGXFERS pending{};
    TW_USERINTERFACE ui{0, 0, g_Twain.parent};
    HWND parent = g_Twain.parent;
    // The steps run from the highest state down, and each tests the state on entry, which does not
    // change here. From an open source only MSG_CLOSEDS and MSG_CLOSEDSM are sent; from a running
    // transfer all five calls are. The entry point is called directly and its results are ignored,
    // so a failing step does not stop the later ones.
    if (g_Twain.state > TWSTATE_SOURCE_ENABLED)
    {
        g_Twain.entry(g_Twain.app, g_Twain.source, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
        g_Twain.entry(g_Twain.app, g_Twain.source, DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
    }
    if (g_Twain.state > TWSTATE_SOURCE_OPEN)
        g_Twain.entry(g_Twain.app, g_Twain.source, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui);
    if (g_Twain.state > TWSTATE_DSM_OPEN && g_Twain.source)
        g_Twain.entry(g_Twain.app, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, g_Twain.source);
    if (g_Twain.state > TWSTATE_DSM_LOADED)
        g_Twain.entry(g_Twain.app, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &parent);
}

void UnloadManager()
{
    // Winding down still needs the entry point and both identities, so it comes before the library
    // is freed and they are deleted.
    WindDown();
    if (g_Twain.module)
        FreeLibrary(g_Twain.module);
    g_Twain.state = TWSTATE_PRESESSION;
    delete g_Twain.app;
    delete g_Twain.source;
    g_Twain.app = nullptr;
    g_Twain.source = nullptr;
    g_Twain.entry = nullptr;
    g_Twain.module = nullptr;
    g_Twain.negotiating = nullptr;
}

bool IsImageTransfer(TW_UINT16 dat)
{
    return dat == DAT_IMAGEMEMXFER || dat == DAT_IMAGENATIVEXFER || dat == DAT_IMAGEFILEXFER;
}

} // namespace

void CopyTwString(TW_STR32& field, const char* text)
{
    std::memset(field, 0, sizeof(field));
    // The field was zeroed and its last byte is never written, so a text that is too long is cut
    // and stays terminated.
    if (text)
        strncpy(field, text, sizeof(field) - 1);
}

void TerminateIdentityStrings(TW_IDENTITY& identity)
{
    // The strings come from a source's driver, which may fill a field to its last byte; the
    // terminator is forced before they are read as text.
    identity.Version.Info[sizeof(identity.Version.Info) - 1] = 0;
    identity.Manufacturer[sizeof(identity.Manufacturer) - 1] = 0;
    identity.ProductFamily[sizeof(identity.ProductFamily) - 1] = 0;
    identity.ProductName[sizeof(identity.ProductName) - 1] = 0;
}

CTwDsm::CTwDsm()
{
    if (!g_Twain.module)
        LoadManager();
    // Counted even when loading failed, so that each Release has a matching count.
    ++g_Twain.handles;
    m_bAttached = 1;
    m_bInCall = 0;
}

CTwDsm::~CTwDsm()
{
    Release();
}

void CTwDsm::Release()
{
    // The destructor calls Release too; the flag keeps a handle from being counted down twice.
    if (!m_bAttached)
        return;
    m_bAttached = 0;
    if (--g_Twain.handles <= 0)
    {
        g_Twain.handles = 0;
        UnloadManager();
    }
}

bool CTwDsm::GetManagerPath(char* path, size_t size, bool systemFolder)
{
    char dir[MAX_PATH];
    UINT length = systemFolder ? GetSystemDirectoryA(dir, sizeof(dir)) : GetWindowsDirectoryA(dir, sizeof(dir));
    if (length == 0 || length >= sizeof(dir))
        return false;
    const char* separator = (length > 0 && dir[length - 1] == '\\') ? "" : "\\";
    int written = _snprintf(path, size, "%s%s%s", dir, separator, kManagerName);
    // _snprintf answers a negative number when the text is cut, and exactly the size when there is
    // no room for the terminator; both are refused.
    return written > 0 && static_cast<size_t>(written) < size;
}

// Works out, before the call, the state a success would lead to; Commit adopts it once the return
// code is known. Messages that move no state leave m_bPredicted at 0.
void CTwDsm::Predict(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg)
{
    m_bPredicted = 0;
    m_PredictedState = g_Twain.state;
    m_bInCall = 1;
    if (dg == DG_CONTROL)
    {
        TW_UINT16 next = 0;
        switch (msg)
        {
        case MSG_OPENDSM:
            next = TWSTATE_DSM_OPEN;
            break;
        case MSG_CLOSEDSM:
            next = TWSTATE_DSM_LOADED;
            break;
        case MSG_OPENDS:
            next = TWSTATE_SOURCE_OPEN;
            break;
        case MSG_CLOSEDS:
            next = TWSTATE_DSM_OPEN;
            break;
        case MSG_DISABLEDS:
            next = TWSTATE_SOURCE_OPEN;
            break;
        case MSG_ENABLEDS:
            next = TWSTATE_SOURCE_ENABLED;
            // The registered transfer negotiates just before the enable message goes out, while
            // the source is still only open, as TWAIN expects for most capability settings.
            if (g_Twain.negotiating)
            {
                // The negotiation makes calls of its own through other handles.
                m_bInCall = 0;
                g_Twain.negotiating->NegotiateTransfer();
                m_bInCall = 1;
            }
            break;
        default:
            break;
        }
        if (next)
        {
            m_PredictedState = next;
            m_bPredicted = 1;
        }
        // MSG_RESET discards all pending images and leads back to the enabled source. MSG_ENDXFER
        // during a transfer leads to transfer-ready first; Call then looks at the remaining count
        // to decide whether to drop further.
        if (dat == DAT_PENDINGXFERS)
        {
            if (msg == MSG_RESET)
                next = TWSTATE_SOURCE_ENABLED;
            else if (g_Twain.state == TWSTATE_TRANSFER_READY && msg != MSG_ENDXFER)
                next = TWSTATE_SOURCE_ENABLED;
            else if (g_Twain.state == TWSTATE_TRANSFERRING)
                next = TWSTATE_TRANSFER_READY;
            else
                next = 0;
            if (next)
            {
                m_PredictedState = next;
                m_bPredicted = 1;
            }
        }
    }
    else if (dg == DG_IMAGE && IsImageTransfer(dat) && g_Twain.state == TWSTATE_TRANSFER_READY)
    {
        // Set ahead of the call rather than predicted, as the source is transferring while the
        // call runs. Commit or Call takes it back when the transfer ends or fails.
        g_Twain.state = TWSTATE_TRANSFERRING;
    }
}

void CTwDsm::Commit(TW_UINT16 msg, TW_UINT16 code)
{
    // For MSG_ENABLEDS, TWRC_CHECKSTATUS means the source was enabled, though not with the
    // requested interface setting, so the state advances as well.
    if (m_bPredicted && (code == TWRC_SUCCESS || (msg == MSG_ENABLEDS && code == TWRC_CHECKSTATUS)))
        g_Twain.state = m_PredictedState;
    // A strip that answers TWRC_SUCCESS leaves the state at transferring, as more strips follow.
    if ((code == TWRC_XFERDONE || code == TWRC_CANCEL) && g_Twain.state > TWSTATE_TRANSFER_READY)
        g_Twain.state = TWSTATE_TRANSFER_READY;
    m_bPredicted = 0;
    m_bInCall = 0;
}

TW_UINT16 CTwDsm::Call(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data)
{
    // Events are offered to the source for each window message, so they bypass the state tracking
    // and the extra status query.
    const bool processEvent = msg == MSG_PROCESSEVENT;
    if (!processEvent)
        Predict(dg, dat, msg);
    // This condition remains when no manager is loaded, in which case the answer is TWRC_FAILURE.
    g_Twain.status.ConditionCode = TWCC_BUMMER;
    TW_UINT16 code = TWRC_FAILURE;
    if (g_Twain.entry)
    {
        g_Twain.status.ConditionCode = TWCC_SUCCESS;
        // Identity and parent messages are addressed to the manager itself, which TWAIN marks with
        // a null destination.
        TW_IDENTITY* dest = (dat == DAT_IDENTITY || dat == DAT_PARENT) ? nullptr : g_Twain.source;
        code = g_Twain.entry(g_Twain.app, dest, dg, dat, msg, data);
        if (code > TWRC_ENDOFLIST)
            code = TWRC_FAILURE;
        // The reason for a failure has to be fetched before another operation replaces it. When
        // this query fails too, TWCC_NO_STATUS is recorded.
        if (!processEvent && (code == TWRC_FAILURE || code == TWRC_CHECKSTATUS))
        {
            TW_STATUS status{};
            if (g_Twain.entry(g_Twain.app, g_Twain.source, DG_CONTROL, DAT_STATUS, MSG_GET, &status) == TWRC_SUCCESS)
                g_Twain.status = status;
            else
                g_Twain.status.ConditionCode = TWCC_NO_STATUS;
        }
    }
    if (!processEvent)
        Commit(msg, code);
    // A failed image transfer has no return code that Commit handles, so the state is taken back
    // here.
    if (code == TWRC_FAILURE && IsImageTransfer(dat) && g_Twain.state > TWSTATE_TRANSFER_READY)
        g_Twain.state = TWSTATE_TRANSFER_READY;
    // A remaining count of 2 keeps transfer-ready for the next image; a count of 0 or a failed
    // call returns to the enabled source.
    if (g_Twain.state == TWSTATE_TRANSFER_READY && msg == MSG_ENDXFER)
    {
        const auto* pending = static_cast<const TW_PENDINGXFERS*>(data);
        if (code != TWRC_SUCCESS || !pending || pending->Count == 0)
            g_Twain.state = TWSTATE_SOURCE_ENABLED;
    }
    return code;
}

void CTwDsm::SetSourceIdentity(TW_IDENTITY* identity)
{
    // Takes ownership, so the argument must be a separate allocation or null; passing the identity
    // already held would leave a dangling pointer.
    delete g_Twain.source;
    g_Twain.source = identity;
}

void CTwDsm::SetAppVersionMajor(TW_UINT16 major)
{
    // A major number of 0 is ignored, whereas the minor setters accept 0. Values set here last
    // until the last handle is released, as the next load restores the defaults.
    if (g_Twain.app && major)
        g_Twain.app->Version.MajorNum = major;
}

void CTwDsm::SetAppVersionMinor(TW_UINT16 minor)
{
    if (g_Twain.app)
        g_Twain.app->Version.MinorNum = minor;
}

void CTwDsm::SetAppProtocolMajor(TW_UINT16 major)
{
    if (g_Twain.app && major)
        g_Twain.app->ProtocolMajor = major;
}

void CTwDsm::SetAppProtocolMinor(TW_UINT16 minor)
{
    if (g_Twain.app)
        g_Twain.app->ProtocolMinor = minor;
}

void CTwDsm::SetAppManufacturer(const char* text)
{
    if (g_Twain.app && text && *text)
        CopyTwString(g_Twain.app->Manufacturer, text);
}

void CTwDsm::SetAppProductFamily(const char* text)
{
    if (g_Twain.app && text && *text)
        CopyTwString(g_Twain.app->ProductFamily, text);
}

void CTwDsm::SetAppProductName(const char* text)
{
    if (g_Twain.app && text && *text)
        CopyTwString(g_Twain.app->ProductName, text);
}

void CTwDsm::ForceTransferReady()
{
    // Call does not track MSG_PROCESSEVENT, the way a TWAIN source announces that an image is
    // ready, so this state has to be entered without a predicted message.
    g_Twain.state = TWSTATE_TRANSFER_READY;
}

TW_UINT16 CTwDsm::GetState()
{
    return g_Twain.state;
}

TW_UINT16 CTwDsm::GetLastCondition()
{
    return g_Twain.status.ConditionCode;
}

void CTwDsm::SetLastCondition(TW_UINT16 condition)
{
    g_Twain.status.ConditionCode = condition;
}

HWND CTwDsm::GetParentWindow()
{
    return g_Twain.parent;
}

void CTwDsm::SetParentWindow(HWND parent)
{
    g_Twain.parent = parent;
}

const TW_IDENTITY* CTwDsm::GetSourceIdentity()
{
    // The pointer stays owned by the connection and is invalid once the source is replaced or the
    // manager unloaded.
    return g_Twain.source;
}

const TW_IDENTITY* CTwDsm::GetAppIdentity()
{
    return g_Twain.app;
}

bool CTwDsm::IsLoaded()
{
    return g_Twain.entry != nullptr;
}

void CTwDsm::RegisterTransfer(CTwainImageAcquire* transfer)
{
    // The transfer must be unregistered with null before it is destroyed, since Predict calls it
    // at the next MSG_ENABLEDS.
    g_Twain.negotiating = transfer;
}

CTwainImageAcquire* CTwDsm::GetRegisteredTransfer()
{
    return g_Twain.negotiating;
}

BOOL CTwDsmContainer::Refuse()
{
    // Gives a locally refused operation the condition for a call out of sequence, without asking
    // the manager.
    CTwDsm::SetLastCondition(TWCC_SEQERROR);
    return FALSE;
}

BOOL CTwDsmContainer::OpenDsm(HWND parent)
{
    if (CTwDsm::GetState() != TWSTATE_DSM_LOADED)
        return Refuse();
    HWND window = parent;
    if (m_Dsm.Call(DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &window) != TWRC_SUCCESS)
        return FALSE;
    CTwDsm::SetParentWindow(parent);
    return TRUE;
}

BOOL CTwDsmContainer::CloseDsm()
{
    if (CTwDsm::GetState() != TWSTATE_DSM_OPEN)
        return Refuse();
    HWND window = CTwDsm::GetParentWindow();
    return m_Dsm.Call(DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &window) == TWRC_SUCCESS;
}

BOOL CTwDsmContainer::QueryIdentity(TW_UINT16 msg, TW_IDENTITY* identity)
{
    if (CTwDsm::GetState() <= TWSTATE_DSM_LOADED)
        return Refuse();
    // At the end of the list the manager answers TWRC_ENDOFLIST, so an enumeration ends with FALSE
    // while the condition stays TWCC_SUCCESS.
    if (m_Dsm.Call(DG_CONTROL, DAT_IDENTITY, msg, identity) != TWRC_SUCCESS)
        return FALSE;
    TerminateIdentityStrings(*identity);
    return TRUE;
}

BOOL CTwDsmContainer::GetDefaultSource(TW_IDENTITY* identity)
{
    return QueryIdentity(MSG_GETDEFAULT, identity);
}

BOOL CTwDsmContainer::GetFirstSource(TW_IDENTITY* identity)
{
    return QueryIdentity(MSG_GETFIRST, identity);
}

BOOL CTwDsmContainer::GetNextSource(TW_IDENTITY* identity)
{
    return QueryIdentity(MSG_GETNEXT, identity);
}

BOOL CTwDsmContainer::OpenSource(TW_IDENTITY* identity)
{
    if (CTwDsm::GetState() != TWSTATE_DSM_OPEN)
        return Refuse();
    // This product hangs the manager when it is opened this way.
    if (std::strncmp(identity->ProductName, "EPSON Scanners", sizeof(identity->ProductName)) == 0)
        return FALSE;
    // Working on a copy leaves the caller's identity untouched when opening fails.
    TW_IDENTITY copy = *identity;
    copy.Id = 0;
    if (m_Dsm.Call(DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &copy) != TWRC_SUCCESS)
        return FALSE;
    TerminateIdentityStrings(copy);
    // The copy now carries the Id given on opening, and Call addresses later operations to this
    // stored identity.
    CTwDsm::SetSourceIdentity(new TW_IDENTITY(copy));
    *identity = copy;
    return TRUE;
}

BOOL CTwDsmContainer::CloseSource()
{
    // An enabled source has to be disabled first; only the plain open state is accepted.
    if (CTwDsm::GetState() != TWSTATE_SOURCE_OPEN)
        return Refuse();
    const TW_IDENTITY* source = CTwDsm::GetSourceIdentity();
    if (!source)
        return FALSE;
    TW_IDENTITY copy = *source;
    if (m_Dsm.Call(DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &copy) != TWRC_SUCCESS)
        return FALSE;
    // Forgotten only after success, so a failed close can be tried again with the same identity.
    CTwDsm::SetSourceIdentity(nullptr);
    return TRUE;
}

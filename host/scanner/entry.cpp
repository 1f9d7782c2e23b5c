// DS_Entry: the virtual scanner's one export. It checks that every call is known and allowed in the
// current TWAIN state (3 closed, 4 open, 5 enabled, 6 transfer ready, 7 transferring), lets the settings'
// fault strike, and hands the call to the file of its topic. It also opens and closes the source, answers
// DAT_IDENTITY, DAT_STATUS, DAT_USERINTERFACE and DAT_EVENT, and tells the application through the manager.
#include "source.h"

#include <cstring>

namespace vscan
{
namespace
{

// The one source of this module. The window and dialog procedures reach it through TheSource, as
// they are given no pointer to it.
Source g_source;
HINSTANCE g_instance = nullptr;

constexpr char kSignalClass[] = "VScannerSignal";
constexpr UINT kSignalMessage = WM_APP + 1; // wParam: the message for the application

void CopyText(char* target, size_t size, const std::string& text)
{
    // strncpy writes no terminator when the text fills the space, so the last byte is set
    // separately.
    std::strncpy(target, text.c_str(), size - 1);
    target[size - 1] = '\0';
}

// Sends a posted signal on through the manager; stale ones (the source moved on) are dropped.
void SendToManager(Source& source, TW_UINT16 msg)
{
    if (msg == MSG_XFERREADY)
    {
        // StartBurst has to succeed before the state moves on. A second signal for the same scan
        // finds state 6 and is dropped here.
        if (source.state != 5 || !StartBurst(source))
            return;
        // Set before the manager is called, because the application may start the transfer from
        // inside that call, and Dispatch allows transfers from state 6 on.
        source.state = 6;
    }
    else if (source.state < 5)
    {
        return;
    }
    // Looks for the manager already loaded in the process and does not load one. If there is none,
    // the signal goes nowhere.
    HMODULE manager = GetModuleHandleA("twain_32.dll");
    auto entry = reinterpret_cast<DSMENTRYPROC>(manager ? GetProcAddress(manager, "DSM_Entry") : nullptr);
    if (entry)
        entry(&source.self, &source.app, DG_CONTROL, DAT_NULL, msg, nullptr);
}

// Handles signals that the application dispatches like ordinary messages. Those it passes to
// DAT_EVENT first are handled in ProcessEvent.
LRESULT CALLBACK SignalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kSignalMessage)
    {
        SendToManager(TheSource(), static_cast<TW_UINT16>(wParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void DestroyWindows(Source& source)
{
    CloseScanDialog(source);
    if (source.signalWindow)
        DestroyWindow(source.signalWindow);
    source.signalWindow = nullptr;
}

// Runs after Dispatch has read the settings. The picture is loaded first, so that a file that
// cannot be read fails the open while the source is still in state 3.
TW_UINT16 OpenSource(Source& source, pTW_IDENTITY origin, TW_IDENTITY& identity)
{
    source.hasPicture = !source.settings.picture.empty() && ReadPictureFile(source.settings.picture, source.picture);
    if (!source.settings.picture.empty() && !source.hasPicture)
        return Fail(source, TWCC_OPERATIONERROR);
    FillIdentity(source.settings, identity);
    // Kept for later: SendToManager names itself with this copy, and DAT_IDENTITY returns it while
    // the source is open.
    source.self = identity;
    if (origin)
        source.app = *origin;
    ResetCapabilities(source);
    ResetTransfers(source);
    source.condition = TWCC_SUCCESS;
    source.state = 4;
    return TWRC_SUCCESS;
}

// Windows go first, so no signal can arrive for a closed source through them. The picture is
// released here and read again on the next open.
TW_UINT16 CloseSource(Source& source)
{
    DestroyWindows(source);
    source.picture = PictureFile{};
    source.hasPicture = false;
    source.state = 3;
    return TWRC_SUCCESS;
}

// Starts a session with or without the dialog. An empty feeder is refused in both cases, before
// the state changes.
TW_UINT16 EnableSource(Source& source, const TW_USERINTERFACE& ui)
{
    if (source.caps.feederEnabled && source.feederLeft == 0)
        return Fail(source, TWCC_OPERATIONERROR);
    source.showUI = ui.ShowUI != 0;
    source.parent = static_cast<HWND>(ui.hParent);
    // Must come before the signal below: without a signal window SignalApplication calls
    // SendToManager at once, which drops MSG_XFERREADY outside state 5.
    source.state = 5;
    if (source.showUI)
    {
        if (!ShowScanDialog(source, source.parent))
        {
            source.state = 4;
            return Fail(source, TWCC_LOWMEMORY);
        }
        return TWRC_SUCCESS;
    }
    // Without a dialog there is no Scan button to wait for, so the transfer is announced straight
    // away.
    SignalApplication(source, MSG_XFERREADY);
    return TWRC_SUCCESS;
}

TW_UINT16 DisableSource(Source& source)
{
    CloseScanDialog(source);
    source.state = 4;
    return TWRC_SUCCESS;
}

// The application offers its messages here before dispatching them. TWRC_DSEVENT means that the
// message has been dealt with and must not be dispatched again.
TW_UINT16 ProcessEvent(Source& source, TW_EVENT& event)
{
    // Stays MSG_NULL, since signals reach the application through the manager and not through this
    // field.
    event.TWMessage = MSG_NULL;
    MSG* msg = static_cast<MSG*>(event.pEvent);
    if (!msg)
        return TWRC_NOTDSEVENT;
    if (source.signalWindow && msg->hwnd == source.signalWindow && msg->message == kSignalMessage)
    {
        SendToManager(source, static_cast<TW_UINT16>(msg->wParam));
        return TWRC_DSEVENT;
    }
    return ScanDialogMessage(source, *msg) ? TWRC_DSEVENT : TWRC_NOTDSEVENT;
}

// Reading the condition clears it, so a second call without a failure in between returns
// TWCC_SUCCESS.
TW_UINT16 Status(Source& source, TW_STATUS& status)
{
    status.ConditionCode = source.condition;
    status.Data = 0;
    source.condition = TWCC_SUCCESS;
    return TWRC_SUCCESS;
}

// A call the source knows, the states in which it is allowed, and who answers it.
struct Triplet
{
    TW_UINT32 dg;
    TW_UINT16 dat;
    TW_UINT16 msg;
    int minState;
    int maxState;
    TW_UINT16 (*handle)(Source& source, pTW_IDENTITY origin, TW_UINT16 msg, TW_MEMREF data);
};

// An unchecked cast: the type has to be the record that TWAIN defines for the call, and the
// pointer must not be null, which Dispatch ensures.
template <typename T>
T& Data(TW_MEMREF data)
{
    return *static_cast<T*>(data);
}

TW_UINT16 OnIdentity(Source& source, pTW_IDENTITY origin, TW_UINT16 msg, TW_MEMREF data)
{
    auto& identity = Data<TW_IDENTITY>(data);
    switch (msg)
    {
    case MSG_OPENDS:
        return OpenSource(source, origin, identity);
    case MSG_CLOSEDS:
        return CloseSource(source);
    default:
        // An open source returns the identity it was opened with, including the Id; a closed one
        // describes itself from the settings.
        if (source.state > 3)
            identity = source.self;
        else
            FillIdentity(source.settings, identity);
        return TWRC_SUCCESS;
    }
}

// Adapters from DS_Entry's arguments to the topic functions, which take the record the call names.
template <typename T, TW_UINT16 (*Handle)(Source&, T&)>
TW_UINT16 On(Source& source, pTW_IDENTITY, TW_UINT16, TW_MEMREF data)
{
    return Handle(source, Data<T>(data));
}

template <typename T, TW_UINT16 (*Handle)(Source&, TW_UINT16, T&)>
TW_UINT16 OnMsg(Source& source, pTW_IDENTITY, TW_UINT16 msg, TW_MEMREF data)
{
    return Handle(source, msg, Data<T>(data));
}

// Only two messages lead here, so whatever is not MSG_ENABLEDS is MSG_DISABLEDS.
TW_UINT16 OnUserInterface(Source& source, pTW_IDENTITY, TW_UINT16 msg, TW_MEMREF data)
{
    return msg == MSG_ENABLEDS ? EnableSource(source, Data<TW_USERINTERFACE>(data)) : DisableSource(source);
}

// The file transfer's data pointer is null: the file was named by DAT_SETUPFILEXFER.
TW_UINT16 OnFileTransfer(Source& source, pTW_IDENTITY, TW_UINT16, TW_MEMREF)
{
    return FileTransfer(source);
}

// Each name is an instance of an adapter that fixes record type and function at compile time, so
// the table can hold plain function pointers of one signature.
constexpr auto OnCapability = OnMsg<TW_CAPABILITY, Capability>;
constexpr auto OnPending = OnMsg<TW_PENDINGXFERS, PendingTransfers>;
constexpr auto OnSetupFile = OnMsg<TW_SETUPFILEXFER, SetupFileTransfer>;
constexpr auto OnImageLayout = OnMsg<TW_IMAGELAYOUT, ImageLayout>;
constexpr auto OnEvent = On<TW_EVENT, ProcessEvent>;
constexpr auto OnStatus = On<TW_STATUS, Status>;
constexpr auto OnSetupMemory = On<TW_SETUPMEMXFER, SetupMemoryTransfer>;
constexpr auto OnImageInfo = On<TW_IMAGEINFO, ImageInfo>;
constexpr auto OnMemoryTransfer = On<TW_IMAGEMEMXFER, MemoryTransfer>;
constexpr auto OnNativeTransfer = On<TW_HANDLE, NativeTransfer>;
constexpr auto OnPalette = On<TW_PALETTE8, Palette8>;

// A call without a row gets TWCC_BADPROTOCOL, and one outside its states TWCC_SEQERROR. The states
// also keep values stable: capabilities and the image layout can be set in state 4 but no longer
// once the source is enabled. A new message needs a row here as well as a case in its handler.
constexpr Triplet kTriplets[] = {
    {DG_CONTROL, DAT_IDENTITY, MSG_GET, 3, 7, OnIdentity},
    {DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, 3, 3, OnIdentity},
    {DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, 4, 4, OnIdentity},
    {DG_CONTROL, DAT_STATUS, MSG_GET, 3, 7, OnStatus},
    {DG_CONTROL, DAT_CAPABILITY, MSG_GET, 4, 7, OnCapability},
    {DG_CONTROL, DAT_CAPABILITY, MSG_GETCURRENT, 4, 7, OnCapability},
    {DG_CONTROL, DAT_CAPABILITY, MSG_GETDEFAULT, 4, 7, OnCapability},
    {DG_CONTROL, DAT_CAPABILITY, MSG_SET, 4, 4, OnCapability},
    {DG_CONTROL, DAT_CAPABILITY, MSG_RESET, 4, 4, OnCapability},
    {DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, 4, 4, OnUserInterface},
    {DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, 5, 5, OnUserInterface},
    {DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, 4, 7, OnEvent},
    {DG_CONTROL, DAT_PENDINGXFERS, MSG_GET, 4, 7, OnPending},
    {DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, 6, 7, OnPending},
    {DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, 6, 6, OnPending},
    {DG_CONTROL, DAT_SETUPMEMXFER, MSG_GET, 4, 6, OnSetupMemory},
    {DG_CONTROL, DAT_SETUPFILEXFER, MSG_GET, 4, 6, OnSetupFile},
    {DG_CONTROL, DAT_SETUPFILEXFER, MSG_GETDEFAULT, 4, 6, OnSetupFile},
    {DG_CONTROL, DAT_SETUPFILEXFER, MSG_SET, 4, 6, OnSetupFile},
    {DG_CONTROL, DAT_SETUPFILEXFER, MSG_RESET, 4, 4, OnSetupFile},
    {DG_IMAGE, DAT_IMAGEINFO, MSG_GET, 6, 7, OnImageInfo},
    {DG_IMAGE, DAT_IMAGELAYOUT, MSG_GET, 4, 6, OnImageLayout},
    {DG_IMAGE, DAT_IMAGELAYOUT, MSG_GETDEFAULT, 4, 6, OnImageLayout},
    {DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, 4, 4, OnImageLayout},
    {DG_IMAGE, DAT_IMAGELAYOUT, MSG_RESET, 4, 4, OnImageLayout},
    {DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, 6, 7, OnMemoryTransfer},
    {DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, 6, 6, OnNativeTransfer},
    {DG_IMAGE, DAT_IMAGEFILEXFER, MSG_GET, 6, 6, OnFileTransfer},
    {DG_IMAGE, DAT_PALETTE8, MSG_GET, 4, 6, OnPalette},
    {DG_IMAGE, DAT_PALETTE8, MSG_GETDEFAULT, 4, 6, OnPalette},
};

// Whether the settings' fault strikes this call; counts the matching calls.
bool FaultStrikes(Source& source, TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data)
{
    const FaultSettings& fault = source.settings.fault;
    if (!fault.active || fault.dg != dg || fault.dat != dat || fault.msg != msg)
        return false;
    // A fault may be limited to one capability. Calls for others return before the count, so they
    // do not use up the skipped ones.
    if (fault.cap && dat == DAT_CAPABILITY && static_cast<TW_CAPABILITY*>(data)->Cap != fault.cap)
        return false;
    const int match = source.faultMatches++;
    // With a skip of 1 and 2 times, the matches numbered 0 to 3 give no, yes, yes, no. Zero or
    // fewer times means that it strikes on each match after the skipped ones.
    return match >= fault.skip && (fault.times <= 0 || match < fault.skip + fault.times);
}

// The checks run from the call itself to its data and then the state, so the first failing one
// decides the condition. Refused calls do not reach the fault counter. A fault either fails the
// call with a condition or sets a nonsense that bends the answer of this one call.
TW_UINT16 Dispatch(Source& source, pTW_IDENTITY origin, TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data)
{
    const Triplet* triplet = nullptr;
    for (const Triplet& t : kTriplets)
        if (t.dg == dg && t.dat == dat && t.msg == msg)
            triplet = &t;
    if (!triplet)
        return Fail(source, TWCC_BADPROTOCOL);
    // The file transfer is the one call that comes without a record. For the rest, the handlers
    // and FaultStrikes read the data without testing it again.
    if (!data && triplet->handle != OnFileTransfer)
        return Fail(source, TWCC_BADVALUE);
    if (source.state < triplet->minState || source.state > triplet->maxState)
        return Fail(source, TWCC_SEQERROR);
    // The settings are read afresh for every open, and for the manager's look at a closed source.
    if (source.state == 3 && dat == DAT_IDENTITY)
    {
        source.settings = LoadSettings(SettingsPath());
        source.faultMatches = 0;
    }
    const bool transfer = dat == DAT_IMAGEMEMXFER || dat == DAT_IMAGENATIVEXFER || dat == DAT_IMAGEFILEXFER;
    if (FaultStrikes(source, dg, dat, msg, data))
    {
        const TW_UINT16 condition = source.settings.fault.condition;
        // TWCC_SUCCESS as condition means that the call is not to fail but to answer with the
        // fault's nonsense.
        if (condition != TWCC_SUCCESS)
            return transfer ? FailTransfer(source, condition) : Fail(source, condition);
        source.nonsense = source.settings.fault.nonsense;
    }
    // Ends the transfer as a cancelled one, without calling the handler. The nonsense is cleared
    // here because this path returns before the common clearing below.
    if (source.nonsense == Nonsense::Cancel && transfer)
    {
        source.nonsense = Nonsense::None;
        FailTransfer(source, TWCC_SUCCESS);
        return TWRC_CANCEL;
    }
    TW_UINT16 rc = triplet->handle(source, origin, msg, data);
    // Only a success is changed, so a real failure still reaches the application.
    if (source.nonsense == Nonsense::CheckStatus && rc == TWRC_SUCCESS)
        rc = TWRC_CHECKSTATUS;
    source.nonsense = Nonsense::None;
    return rc;
}

} // namespace

Source& TheSource()
{
    return g_source;
}

HINSTANCE ModuleInstance()
{
    return g_instance;
}

// Stores the condition for the next DAT_STATUS call and returns TWRC_FAILURE, so that a handler
// can fail in a single return statement.
TW_UINT16 Fail(Source& source, TW_UINT16 condition)
{
    source.condition = condition;
    return TWRC_FAILURE;
}

void FillIdentity(const Settings& settings, TW_IDENTITY& identity)
{
    // The Id is carried across the clearing, as the caller's record may already hold one, and the
    // source must go on using it.
    const TW_UINT32 id = identity.Id;
    identity = TW_IDENTITY{};
    identity.Id = id;
    identity.Version.MajorNum = 1;
    identity.Version.MinorNum = 0;
    identity.Version.Language = TWLG_USA;
    identity.Version.Country = TWCY_USA;
    CopyText(identity.Version.Info, sizeof identity.Version.Info, "1.0");
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    identity.SupportedGroups = DG_CONTROL | DG_IMAGE;
    CopyText(identity.Manufacturer, sizeof identity.Manufacturer, "Halvo Corporation");
    CopyText(identity.ProductFamily, sizeof identity.ProductFamily, "Virtual Scanner");
    CopyText(identity.ProductName, sizeof identity.ProductName, settings.productName);
}

// Creates the signal window on first use. It belongs to the calling thread, so that thread's
// message loop must run for the signal to arrive.
void SignalApplication(Source& source, TW_UINT16 msg)
{
    // Posted, so that the application hears of it from its own message loop and not inside our call.
    if (!source.signalWindow)
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = SignalWindowProc;
        windowClass.hInstance = g_instance;
        windowClass.lpszClassName = kSignalClass;
        // The result is not needed: after an earlier window the class is still registered, and
        // CreateWindowA finds it by name.
        RegisterClassA(&windowClass);
        // HWND_MESSAGE makes a message-only window, which is invisible and exists just to receive
        // posted messages.
        source.signalWindow =
            CreateWindowA(kSignalClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, g_instance, nullptr);
    }
    if (source.signalWindow)
        PostMessageA(source.signalWindow, kSignalMessage, msg, 0);
    else
        SendToManager(source, msg);
}

} // namespace vscan

// The C linkage keeps the name free of C++ decoration, so that the manager can look it up.
extern "C" __declspec(dllexport) TW_UINT16
    __stdcall DS_Entry(pTW_IDENTITY pOrigin, TW_UINT32 DG, TW_UINT16 DAT, TW_UINT16 MSG, TW_MEMREF pData)
{
    return vscan::Dispatch(vscan::TheSource(), pOrigin, DG, DAT, MSG, pData);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // Needed for the dialog template and the window class, which belong to this module and not
        // to the application's program file.
        vscan::g_instance = instance;
        DisableThreadLibraryCalls(instance);
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        // A class left behind would point into this module after it is unloaded.
        UnregisterClassA(vscan::kSignalClass, instance);
    }
    return TRUE;
}

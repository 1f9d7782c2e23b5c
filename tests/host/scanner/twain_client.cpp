// The tests' bare TWAIN application.
#include "twain_client.h"

#include <cstdio>
#include <cstring>

namespace
{

std::string WindowsFolder()
{
    char folder[MAX_PATH];
    GetWindowsDirectoryA(folder, sizeof folder);
    return folder;
}

std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    // The result keeps its trailing backslash, so a file name can be appended directly:
    // "C:\t\a.exe" gives "C:\t\". Without a backslash, npos + 1 wraps to 0 and the result is
    // empty.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// A file that can't be opened reads as empty, so InstallSource sees a source not installed yet as
// different from the built one and copies it.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char block[65536];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, got);
    std::fclose(file);
    return bytes;
}

} // namespace

TwainClient::TwainClient()
{
    m_app.Version.MajorNum = 1;
    m_app.Version.Language = TWLG_USA;
    m_app.Version.Country = TWCY_USA;
    m_app.ProtocolMajor = 1;
    m_app.ProtocolMinor = 9;
    m_app.SupportedGroups = DG_CONTROL | DG_IMAGE;
    std::strcpy(m_app.Manufacturer, "Halvo Corporation");
    std::strcpy(m_app.ProductFamily, "Tests");
    std::strcpy(m_app.ProductName, "Bare TWAIN client");
    // Created without WS_VISIBLE, the window stays hidden; it serves as the parent handed to the
    // manager and the source.
    m_window = CreateWindowA("STATIC", "TWAIN client", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
}

TwainClient::~TwainClient()
{
    // This comes first because closing calls into the loaded library through m_entry and passes
    // m_window; both must still exist.
    CloseAll();
    if (m_module)
        FreeLibrary(m_module);
    DestroyWindow(m_window);
}

bool TwainClient::InstallSource()
{
    const std::string built = ProgramFolder() + "vscanner.ds";
    // The pointer size of the test program picks the folder, since a source must match the bitness
    // of the process loading it.
    const char* folder = sizeof(void*) == 8 ? "\\twain_64" : "\\twain_32";
    const std::string target = WindowsFolder() + folder;
    // The result is ignored because the folder may already exist; if it can't be made, the copy
    // below fails and reports it.
    CreateDirectoryA(target.c_str(), nullptr);
    const std::string installed = target + "\\sane.ds";
    // Other test programs may have the installed copy loaded: replace it only when it differs.
    if (FileBytes(built) != FileBytes(installed) && !CopyFileA(built.c_str(), installed.c_str(), FALSE))
        return false;
    const std::string manager = WindowsFolder() + "\\twain_32.dll";
    if (GetFileAttributesA(manager.c_str()) == INVALID_FILE_ATTRIBUTES)
        CopyFileA((WindowsFolder() + "\\system32\\twain_32.dll").c_str(), manager.c_str(), TRUE);
    return true;
}

bool TwainClient::Load()
{
    // A 64-bit prefix keeps Wine's 32-bit manager in the Windows folder; the 64-bit one is found by name.
    m_module = LoadLibraryA((WindowsFolder() + "\\twain_32.dll").c_str());
    if (!m_module)
        m_module = LoadLibraryA("twain_32.dll");
    m_entry = reinterpret_cast<DSMENTRYPROC>(m_module ? GetProcAddress(m_module, "DSM_Entry") : nullptr);
    if (m_entry)
        m_state = 2;
    return m_entry != nullptr;
}

TW_UINT16 TwainClient::Manager(TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data)
{
    // The null destination addresses the manager itself. m_entry is not checked, so Load must have
    // succeeded first.
    return m_entry(&m_app, nullptr, DG_CONTROL, dat, msg, data);
}

TW_UINT16 TwainClient::Source(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data)
{
    return m_entry(&m_app, &m_source, dg, dat, msg, data);
}

bool TwainClient::OpenManager()
{
    // The manager takes the address of a window handle, hence the local copy.
    HWND parent = m_window;
    if (Manager(DAT_PARENT, MSG_OPENDSM, &parent) != TWRC_SUCCESS)
        return false;
    m_state = 3;
    return true;
}

bool TwainClient::OpenSource(const char* productName)
{
    // Clearing the whole identity drops what an earlier source left, and copying at most size - 1
    // characters keeps the name terminated.
    m_source = TW_IDENTITY{};
    std::strncpy(m_source.ProductName, productName, sizeof m_source.ProductName - 1);
    if (Manager(DAT_IDENTITY, MSG_OPENDS, &m_source) != TWRC_SUCCESS)
        return false;
    m_state = 4;
    return true;
}

// Steps down from the highest state reached, and each test still holds after the step before it:
// from 6, the transfers end, Disable lowers the state to 4, then the source and the manager close.
// A failed step doesn't stop the later ones, and a second call does nothing.
void TwainClient::CloseAll()
{
    if (m_state >= 6)
    {
        TW_PENDINGXFERS pending{};
        Source(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
        Source(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
    }
    if (m_state >= 5)
        Disable();
    if (m_state >= 4)
        Manager(DAT_IDENTITY, MSG_CLOSEDS, &m_source);
    if (m_state >= 3)
    {
        HWND parent = m_window;
        Manager(DAT_PARENT, MSG_CLOSEDSM, &parent);
    }
    // The library stays loaded, so OpenManager can follow without another Load.
    m_state = m_entry ? 2 : 1;
}

TW_UINT16 TwainClient::Condition()
{
    TW_STATUS status{};
    // 0xFFFF marks a status request that itself failed, as distinct from a condition code the
    // source reported.
    if (Source(DG_CONTROL, DAT_STATUS, MSG_GET, &status) != TWRC_SUCCESS)
        return 0xFFFF;
    return status.ConditionCode;
}

TW_UINT16 TwainClient::SetOne(TW_UINT16 cap, TW_UINT16 itemType, double value)
{
    HGLOBAL block = GlobalAlloc(GHND, sizeof(TW_ONEVALUE));
    auto* one = static_cast<TW_ONEVALUE*>(GlobalLock(block));
    one->ItemType = itemType;
    if (itemType == TWTY_FIX32)
    {
        // The two 16-bit halves are copied as bits into the 32-bit Item: 1.5 is stored as whole 1
        // and fraction 32768.
        const TW_FIX32 fix = TwFix32FromDouble(value);
        std::memcpy(&one->Item, &fix, sizeof fix);
    }
    else
    {
        // Going through a signed integer keeps negative values: -1 becomes 0xFFFFFFFF, cut to
        // 0xFFFF for types other than the two 32-bit ones. Fractions are dropped.
        one->Item = static_cast<TW_UINT32>(static_cast<TW_INT32>(value)) &
                    (itemType == TWTY_INT32 || itemType == TWTY_UINT32 ? 0xFFFFFFFFu : 0xFFFFu);
    }
    GlobalUnlock(block);
    TW_CAPABILITY capability{cap, TWON_ONEVALUE, block};
    const TW_UINT16 rc = Source(DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability);
    GlobalFree(block);
    return rc;
}

TW_UINT16 TwainClient::GetCapability(TW_UINT16 cap, TW_UINT16 msg, TW_CAPABILITY& capability)
{
    // A handle still held in the argument is overwritten, so the caller frees it before reusing
    // the variable.
    capability = TW_CAPABILITY{cap, TWON_DONTCARE16, nullptr};
    return Source(DG_CONTROL, DAT_CAPABILITY, msg, &capability);
}

TW_UINT16 TwainClient::SetFrame(double left, double top, double right, double bottom)
{
    TW_IMAGELAYOUT layout{};
    layout.Frame =
        TW_FRAME{TwFix32FromDouble(left), TwFix32FromDouble(top), TwFix32FromDouble(right), TwFix32FromDouble(bottom)};
    return Source(DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, &layout);
}

TW_UINT16 TwainClient::Enable(bool showUI)
{
    TW_USERINTERFACE ui{static_cast<TW_BOOL>(showUI), 0, m_window};
    const TW_UINT16 rc = Source(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &ui);
    // TWRC_CHECKSTATUS also leaves the source enabled, so it must be disabled later just the same.
    if (rc == TWRC_SUCCESS || rc == TWRC_CHECKSTATUS)
        m_state = 5;
    return rc;
}

TW_UINT16 TwainClient::Disable()
{
    TW_USERINTERFACE ui{0, 0, m_window};
    const TW_UINT16 rc = Source(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui);
    if (rc == TWRC_SUCCESS)
        m_state = 4;
    return rc;
}

TW_UINT16 TwainClient::WaitForSource(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (GetTickCount() - start < milliseconds)
    {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            // Waits at most 50 ms at a time, so the time limit is checked even when no message
            // arrives.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        TW_EVENT event{&msg, MSG_NULL};
        // The source sees each message first; one it claims with TWRC_DSEVENT must not be
        // dispatched again. A claimed message carrying MSG_NULL just continues the loop.
        if (Source(DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event) == TWRC_DSEVENT)
        {
            if (event.TWMessage == MSG_XFERREADY)
                m_state = 6;
            if (event.TWMessage != MSG_NULL)
                return event.TWMessage;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return MSG_NULL;
}

MemoryImage TwainClient::MemoryTransfer(TW_UINT32 bufferSize)
{
    MemoryImage image;
    // On failure the result keeps its initial TWRC_FAILURE and there are no strips.
    if (Source(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &image.info) != TWRC_SUCCESS)
        return image;
    std::vector<uint8_t> buffer(bufferSize);
    // The bound stops a source that never finishes; the result then stays TWRC_SUCCESS instead of
    // TWRC_XFERDONE.
    for (int guard = 0; guard < 100000; ++guard)
    {
        TW_IMAGEMEMXFER strip{};
        // One buffer serves all strips, so its rows are copied out before the next request. The
        // Memory pointers kept in the strips are invalid after return; callers read the bytes
        // instead.
        strip.Memory = TW_MEMORY{TWMF_APPOWNS | TWMF_POINTER, bufferSize, buffer.data()};
        image.result = Source(DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, &strip);
        if (image.result != TWRC_SUCCESS && image.result != TWRC_XFERDONE)
            return image;
        m_state = 7;
        image.strips.push_back(strip);
        image.bytes.insert(image.bytes.end(), buffer.begin(), buffer.begin() + strip.BytesWritten);
        if (image.result == TWRC_XFERDONE)
            break;
    }
    return image;
}

TW_UINT16 TwainClient::EndTransfer(TW_UINT16& pending)
{
    TW_PENDINGXFERS transfers{};
    const TW_UINT16 rc = Source(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &transfers);
    pending = transfers.Count;
    // Any nonzero count means another image is ready, so the state returns to 6; zero leaves the
    // source merely enabled, at 5. On failure the state is kept, so CloseAll still ends the
    // transfer.
    if (rc == TWRC_SUCCESS)
        m_state = pending ? 6 : 5;
    return rc;
}

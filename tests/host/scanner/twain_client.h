// A bare TWAIN application for the virtual scanner's tests: it talks straight to DSM_Entry of the Windows
// folder's twain_32.dll, with a window of its own for the manager and the source's events.
#pragma once

#include <twain/twain.h>
#include <windows.h>

#include <string>
#include <vector>

// An image as a memory transfer delivered it: the info, and every strip's rows one after the other.
struct MemoryImage
{
    TW_IMAGEINFO info{};
    std::vector<TW_IMAGEMEMXFER> strips;
    std::vector<uint8_t> bytes; // the strips' rows, BytesPerRow each
    TW_UINT16 result = TWRC_FAILURE;
};

class TwainClient
{
public:
    TwainClient();
    ~TwainClient();
    TwainClient(const TwainClient&) = delete;
    TwainClient& operator=(const TwainClient&) = delete;

    // Puts the built source in Wine's TWAIN folder as sane.ds (and the manager in the Windows folder).
    static bool InstallSource();

    bool Load();
    bool OpenManager();
    bool OpenSource(const char* productName);
    void CloseAll();

    TW_UINT16 Source(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data);
    TW_UINT16 Manager(TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data);
    TW_UINT16 Condition(); // the source's DAT_STATUS

    TW_UINT16 SetOne(TW_UINT16 cap, TW_UINT16 itemType, double value);
    TW_UINT16 SetFrame(double left, double top, double right, double bottom);
    // Gets a capability; the container stays with the caller, who frees it with GlobalFree.
    TW_UINT16 GetCapability(TW_UINT16 cap, TW_UINT16 msg, TW_CAPABILITY& capability);

    TW_UINT16 Enable(bool showUI);
    TW_UINT16 Disable();
    // Pumps the window's messages through MSG_PROCESSEVENT until the source sends a message (MSG_XFERREADY
    // or MSG_CLOSEDSREQ), or MSG_NULL after the time limit.
    TW_UINT16 WaitForSource(DWORD milliseconds = 10000);

    MemoryImage MemoryTransfer(TW_UINT32 bufferSize);
    TW_UINT16 EndTransfer(TW_UINT16& pending);

    const TW_IDENTITY& SourceIdentity() const { return m_source; }
    HWND Window() const { return m_window; }

private:
    HMODULE m_module = nullptr;
    DSMENTRYPROC m_entry = nullptr;
    TW_IDENTITY m_app{};
    TW_IDENTITY m_source{};
    HWND m_window = nullptr;
    int m_state = 1;
};

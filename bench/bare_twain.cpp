// The bare TWAIN client: the manager's calls in the order the protocol fixes, nothing more.
#include "bare_twain.h"

#include <twain/twain.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace bench
{
namespace
{

void Say(const char* text)
{
    OutputDebugStringA((std::string("bare TWAIN client: ") + text + "\n").c_str());
}

// A one-value container of the caller's item type, in global memory as the protocol asks.
bool SetOneValue(DSMENTRYPROC entry, TW_IDENTITY& app, TW_IDENTITY& source, TW_UINT16 cap, TW_UINT16 type,
                 TW_UINT32 item)
{
    // GHND gives movable, zeroed memory, so the container has an address only between GlobalLock
    // and GlobalUnlock. It is unlocked before the call because the source locks the handle itself.
    // On MSG_SET the container stays the application's, so it is freed here whatever the source
    // answers.
    TW_CAPABILITY capability{cap, TWON_ONEVALUE, GlobalAlloc(GHND, sizeof(TW_ONEVALUE))};
    if (!capability.hContainer)
        return false;
    auto* value = static_cast<TW_ONEVALUE*>(GlobalLock(capability.hContainer));
    value->ItemType = type;
    value->Item = item;
    GlobalUnlock(capability.hContainer);
    const TW_UINT16 code = entry(&app, &source, DG_CONTROL, DAT_CAPABILITY, MSG_SET, &capability);
    GlobalFree(capability.hContainer);
    // TWRC_CHECKSTATUS means that the source took the setting but adjusted the value, so true does
    // not promise the exact value asked for.
    return code == TWRC_SUCCESS || code == TWRC_CHECKSTATUS;
}

// Carries the bits of a TW_FIX32 in the 32-bit item instead of converting the number. The whole
// part lands in the low word and the fraction, in 1/65536 steps, in the high word: 600 becomes
// 0x00000258, and 300.5 becomes 0x8000012C.
TW_UINT32 Fix32Item(double value)
{
    const TW_FIX32 fix = TwFix32FromDouble(value);
    TW_UINT32 item = 0;
    std::memcpy(&item, &fix, sizeof fix);
    return item;
}

// Waits in a message loop, offering every message to the source, until it says a transfer is ready.
bool WaitForTransfer(DSMENTRYPROC entry, TW_IDENTITY& app, TW_IDENTITY& source)
{
    MSG message;
    // GetMessageA answers 0 for WM_QUIT and -1 for an error; both end the wait with false.
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TW_EVENT event{&message, MSG_NULL};
        // TWRC_DSEVENT means that the message belonged to the source, so it must not be dispatched
        // again. TWMessage then says whether the source also has news for the application; with
        // neither of the two answers below, the wait goes on.
        if (entry(&app, &source, DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event) == TWRC_DSEVENT)
        {
            if (event.TWMessage == MSG_XFERREADY)
                return true;
            if (event.TWMessage == MSG_CLOSEDSREQ)
                return false;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return false;
}

// Strips until the source says the image is done; each one copied to its rows of the image.
bool TransferStrips(DSMENTRYPROC entry, TW_IDENTITY& app, TW_IDENTITY& source, const BareScan& scan, BareImage& image)
{
    TW_IMAGEINFO info{};
    if (entry(&app, &source, DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) != TWRC_SUCCESS)
        return false;
    image.width = info.ImageWidth;
    image.height = info.ImageLength;
    // Rows are packed at three bytes a pixel without padding: 8.5 inches at 600 dpi are 5100
    // pixels, so 15300 bytes. This relies on the RGB pixel type that BareTwainScan sets before the
    // transfer.
    image.rowBytes = static_cast<size_t>(image.width) * 3;
    image.bytes.assign(image.rowBytes * image.height, 0);

    std::vector<uint8_t> buffer(scan.stripBytes);
    for (;;)
    {
        TW_IMAGEMEMXFER strip{};
        // The flags say that the memory is the application's and is given as a plain pointer, so
        // the source writes into the buffer and does not free it. The same buffer therefore serves
        // every strip.
        strip.Memory.Flags = TWMF_APPOWNS | TWMF_POINTER;
        strip.Memory.Length = scan.stripBytes;
        strip.Memory.TheMem = buffer.data();
        const TW_UINT16 code = entry(&app, &source, DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, &strip);
        if (code != TWRC_SUCCESS && code != TWRC_XFERDONE)
            return false;
        // The source may pad its rows. With 5101 pixels an image row has 15303 bytes; if the
        // source sends 15304, the padding byte is left out, while the source's own stride still
        // finds the next row.
        const size_t rowBytes = std::min<size_t>(strip.BytesPerRow, image.rowBytes);
        for (TW_UINT32 row = 0; row < strip.Rows && strip.YOffset + row < static_cast<TW_UINT32>(image.height); ++row)
            std::memcpy(image.bytes.data() + (strip.YOffset + row) * image.rowBytes,
                        buffer.data() + static_cast<size_t>(row) * strip.BytesPerRow, rowBytes);
        // TWRC_XFERDONE comes with the last strip, which still carries rows, so it is tested only
        // after the copy.
        if (code == TWRC_XFERDONE)
            return true;
    }
}

} // namespace

bool BareTwainScan(HWND parent, const char* product, const BareScan& scan, BareImage& image)
{
    HMODULE manager = LoadLibraryA("twain_32.dll");
    auto entry = manager ? reinterpret_cast<DSMENTRYPROC>(GetProcAddress(manager, "DSM_Entry")) : nullptr;
    if (!entry)
    {
        Say("no manager");
        if (manager)
            FreeLibrary(manager);
        return false;
    }
    // The manager fills in the Id of this identity when it opens, so the same structure has to go
    // to every later call.
    TW_IDENTITY app{};
    app.Version.MajorNum = 1;
    app.Version.Language = TWLG_USA;
    app.Version.Country = TWCY_USA;
    app.ProtocolMajor = 1;
    app.ProtocolMinor = 9;
    app.SupportedGroups = DG_CONTROL | DG_IMAGE;
    std::strcpy(app.ProductName, "Bare client");

    bool done = false;
    HWND window = parent;
    if (entry(&app, nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &window) == TWRC_SUCCESS)
    {
        TW_IDENTITY source{};
        // The source is chosen by product name alone. The zeroed structure and the limit of one
        // less than the field keep the name terminated, even when it is cut.
        std::strncpy(source.ProductName, product, sizeof source.ProductName - 1);
        if (entry(&app, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &source) == TWRC_SUCCESS)
        {
            TW_IMAGELAYOUT layout{};
            layout.Frame = TW_FRAME{TwFix32FromDouble(scan.frame[0]), TwFix32FromDouble(scan.frame[1]),
                                    TwFix32FromDouble(scan.frame[2]), TwFix32FromDouble(scan.frame[3])};
            const TW_UINT16 layoutCode = entry(&app, &source, DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, &layout);
            // The settings are made while the source is open but not yet enabled, as the protocol
            // requires. The first refusal skips the remaining ones, and the layout's answer is
            // judged last although it was asked first.
            const bool set = SetOneValue(entry, app, source, ICAP_XFERMECH, TWTY_UINT16, TWSX_MEMORY) &&
                             SetOneValue(entry, app, source, ICAP_PIXELTYPE, TWTY_UINT16, TWPT_RGB) &&
                             SetOneValue(entry, app, source, ICAP_XRESOLUTION, TWTY_FIX32, Fix32Item(scan.dpi)) &&
                             SetOneValue(entry, app, source, ICAP_YRESOLUTION, TWTY_FIX32, Fix32Item(scan.dpi)) &&
                             (layoutCode == TWRC_SUCCESS || layoutCode == TWRC_CHECKSTATUS);
            // Without its own interface the source starts the scan as soon as it is enabled.
            TW_USERINTERFACE ui{FALSE, FALSE, parent};
            if (!set)
                Say("settings refused");
            else if (entry(&app, &source, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &ui) != TWRC_SUCCESS)
                Say("source not enabled");
            else
            {
                done = WaitForTransfer(entry, app, source) && TransferStrips(entry, app, source, scan, image);
                if (!done)
                    Say("transfer failed");
                TW_PENDINGXFERS pending{};
                // Ending the transfer is also needed after a failed one, before the source can be
                // disabled. Count then tells how many images still wait; an unknown number comes
                // as 65535, so any value but 0 leads to the reset that discards them.
                entry(&app, &source, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
                if (pending.Count != 0)
                    entry(&app, &source, DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
                entry(&app, &source, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui);
            }
            entry(&app, nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &source);
        }
        else
            Say("source not opened");
        entry(&app, nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &window);
    }
    else
        Say("manager not opened");
    // Unloaded last, because entry points into this library and every closing call above goes
    // through it.
    FreeLibrary(manager);
    return done;
}

} // namespace bench

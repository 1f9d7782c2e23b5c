// The transfer loops: negotiation, native, file and memory transfers.
#include "engine/twain/twimage.h"

#include <classlib/classlib.h>

#include <cstdio>
#include <cstring>

namespace
{

// Moves images from a TWAIN source to the subclass's hooks by native, file or memory transfer.
// NegotiateTransfer settles units, pixel flavour and mechanism and keeps the list of mechanisms
// the source offers, which Acquire consults before it starts a file transfer. Acquire then picks
// one of three loops; each reads the image info, checks it, moves the data, calls a hook and ends
// the transfer, and goes round again while EndXfer reports pending images. The memory loop also
// pumps window messages between its steps, and a WM_QUIT taken there waits in two variables until
// RepostQuitMessageIfTaken posts it again.
constexpr UINT WM_IDLE_KICK = 0x036A;
// Inches in a metre: 96 dpi gives 96 * 39.37 = 3779.52, which the casts to long cut to 3779.
constexpr double kPelsPerMeterPerInch = 39.37;

// Kept apart from the exit code, because 0 is a valid exit code and could not mean "no quit
// taken".
int g_bQuitTaken = 0;
int g_QuitCode = 0;

// Raises the thread's priority while strips arrive and restores it on every way out.
class CRaisedPriority
{
public:
    // The old priority is read before the body raises it; the other way round the destructor would
    // restore the raised one.
    CRaisedPriority() : m_Previous(GetThreadPriority(GetCurrentThread()))
    {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_ABOVE_NORMAL);
    }
    ~CRaisedPriority()
    {
        // The error value is no priority, so it must not be handed back to SetThreadPriority.
        if (m_Previous != THREAD_PRIORITY_ERROR_RETURN)
            SetThreadPriority(GetCurrentThread(), m_Previous);
    }
    // A copy would put the old priority back when it dies, while the first object still counts on
    // the raised one.
    CRaisedPriority(const CRaisedPriority&) = delete;
    CRaisedPriority& operator=(const CRaisedPriority&) = delete;

private:
    int m_Previous;
};

// The screen's resolution in pixels per metre, for images that come without one.
long ScreenPelsPerMeter()
{
    HDC screen = GetDC(nullptr);
    // Without a screen DC the usual 96 dpi stands in, so callers get a resolution other than zero.
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return static_cast<long>(dpi * kPelsPerMeterPerInch);
}

} // namespace

void RememberQuitMessage(int exitCode)
{
    g_bQuitTaken = 1;
    g_QuitCode = exitCode;
}

void RepostQuitMessageIfTaken()
{
    if (!g_bQuitTaken)
        return;
    // Cleared before posting, so a second call does not post another WM_QUIT.
    g_bQuitTaken = 0;
    PostQuitMessage(g_QuitCode);
}

CTwainImageAcquire::~CTwainImageAcquire()
{
    // The registration is shared through CTwDsm and would point to a dead object. Another object's
    // registration is left alone.
    if (CTwDsm::GetRegisteredTransfer() == this)
        CTwDsm::RegisterTransfer(nullptr);
    // An attached source belongs to the caller; just the one made by EnsureDataSource is deleted
    // here.
    if (m_bOwnsSource)
        delete m_pSource;
}

// The caller keeps ownership and must keep the source alive while this object uses it. Replacing
// an own source deletes it, so pointers taken earlier from GetDataSource become invalid. After
// attaching null, the next EnsureDataSource creates an own source again.
void CTwainImageAcquire::AttachDataSource(CTwDataSource* source)
{
    if (m_bOwnsSource)
        delete m_pSource;
    m_pSource = source;
    m_bOwnsSource = 0;
}

void CTwainImageAcquire::EnsureDataSource()
{
    if (m_pSource)
        return;
    m_pSource = new CTwAppDS(nullptr);
    m_bOwnsSource = 1;
}

BOOL CTwainImageAcquire::WasCancelled() const
{
    return m_pSource && m_pSource->m_bCancelled;
}

void CTwainImageAcquire::NegotiateTransfer()
{
    EnsureDataSource();
    long value = 0;
    if (m_pSource->GetCapLong(ICAP_UNITS, MSG_GETCURRENT, value))
    {
        m_Units = static_cast<TW_UINT16>(value);
        // A source that refuses inches keeps its own unit in m_Units, so that
        // ResolutionPelsPerMeter can still convert centimetres.
        if (m_Units != TWUN_INCHES && m_pSource->SetCapOne(ICAP_UNITS, TWTY_UINT16, TWUN_INCHES))
            m_Units = TWUN_INCHES;
    }
    else
    {
        m_Units = TWUN_INCHES;
    }
    m_PixelFlavor =
        m_pSource->GetCapLong(ICAP_PIXELFLAVOR, MSG_GETCURRENT, value) ? static_cast<TW_UINT16>(value) : TWPF_CHOCOLATE;
    CLongArray mechanisms;
    if (m_pSource->GetCapLongs(ICAP_XFERMECH, MSG_GET, mechanisms))
    {
        TW_UINT16 mechanism = GetTransferMechanism();
        // 0xFFFF from the subclass becomes memory transfer here, matching the case label in
        // Acquire.
        if (mechanism != TWSX_NATIVE && mechanism != TWSX_FILE)
            mechanism = TWSX_MEMORY;
        m_pSource->SetCapOne(ICAP_XFERMECH, TWTY_UINT16, mechanism);
        // If the source gives no list, m_Mechanisms stays as it was. It starts out empty, and with
        // an empty list Acquire refuses file transfer.
        m_Mechanisms = std::move(mechanisms);
    }
    AfterNegotiation();
}

BOOL CTwainImageAcquire::Acquire()
{
    EnsureDataSource();
    // A cancel left over from the last acquisition would make WasCancelled true and turn a later
    // failure into a cancel.
    m_pSource->m_bCancelled = 0;
    TW_UINT16 mechanism = GetTransferMechanism();
    switch (mechanism)
    {
    case TWSX_NATIVE:
        CTwDsm::ForceTransferReady();
        return TransferNative();
    case TWSX_FILE:
        // File transfer has to be in the negotiated list, so NegotiateTransfer must have run
        // before.
        for (long supported : m_Mechanisms)
            if (supported == TWSX_FILE)
                return TransferFile();
        ReportError(XFERERR_NO_FILEXFER);
        return FALSE;
    case TWSX_MEMORY:
    case 0xFFFF: {
        CTwDsm::ForceTransferReady();
        // Just a probe that the source answers; TransferMemory reads the info again into m_Info
        // for each image.
        TW_IMAGEINFO info{};
        if (m_pSource->GetImageInfo(info))
            return TransferMemory();
        ReportError(XFERERR_IMAGEINFO);
        EndTransfer();
        return FALSE;
    }
    default:
        ReportError(XFERERR_IMAGEINFO);
        return FALSE;
    }
}

// Handles waiting messages without blocking: PeekMessage leaves the message queued, so the
// GetMessage after it finds one at once. A message taken by the source or by the thread's filter
// ends the round, and the rest waits for the next call.
void CTwainImageAcquire::PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
    {
        // Zero means WM_QUIT, which is now off the queue. Unless it is remembered, the
        // application's own loop would not see it.
        if (!GetMessageA(&message, nullptr, 0, 0))
        {
            RememberQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (message.message == WM_IDLE_KICK)
            return;
        // The source sees a message before the filter and the window procedures; one it claims
        // must not be dispatched as well.
        if (m_pSource && m_pSource->ProcessEvent(&message))
            return;
        // The thread's own filter: dialog keys of the status dialog and the host's accelerators.
        CWinThread* thread = AfxGetThread();
        if (thread && thread->PreTranslateMessage(&message))
            return;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Gives up the whole session after an error or cancel, not just the current image.
void CTwainImageAcquire::EndTransfer()
{
    CTwAppDS temporary;
    if (CTwDsm::GetState() >= TWSTATE_TRANSFER_READY)
        temporary.EndXfer();
    // The state is read again because EndXfer may have changed it. If it still says transfer
    // ready, more images are waiting, and ResetXfers drops them.
    if (CTwDsm::GetState() == TWSTATE_TRANSFER_READY)
        temporary.ResetXfers();
}

// Used by the native and file loops. On refusal it has already reported the error and ended the
// transfer, so callers just return.
BOOL CTwainImageAcquire::CheckImageInfo(const TW_IMAGEINFO& info)
{
    // Types 0 to 3 pass: black and white, gray, RGB and palette.
    if (info.PixelType >= 4 || info.PixelType < 0)
    {
        ReportError(XFERERR_PIXELTYPE);
        EndTransfer();
        return FALSE;
    }
    // Other depths, such as 12 or 32 bits, are refused.
    switch (info.BitsPerPixel)
    {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 48:
        return TRUE;
    default:
        ReportError(XFERERR_BITDEPTH);
        EndTransfer();
        return FALSE;
    }
}

// Each pass of the outer loop moves one image. PrepareStripBuffer supplies the memory,
// ImageMemXfer fills it, WriteStrip takes the rows and OnStripDone closes the strip. Once strips
// have begun, the error and cancel exits call ResetImage as well as EndTransfer.
BOOL CTwainImageAcquire::TransferMemory()
{
    CRaisedPriority priority;
    for (;;)
    {
        ReportProgress(0);
        // Still set from the previous image; left so, the strip loop would not run for the next
        // one.
        m_pSource->m_bTransferDone = 0;
        TW_IMAGEMEMXFER transfer{};
        m_RowBytes = m_StripBufferSize = m_RowsPerStrip = m_Remaining = m_StripBytes = m_ImageBytes = 0;
        m_PackedRowBytes = 0;
        PumpMessages();

        if (!m_pSource->GetImageInfo(m_Info))
        {
            ReportError(XFERERR_IMAGEINFO);
            EndTransfer();
            return FALSE;
        }
        // Tested before the general range check, which would also catch -1 but report it as an
        // image info error.
        if (m_Info.ImageWidth == -1 || m_Info.ImageLength == -1)
        {
            ReportError(XFERERR_SILENT);
            EndTransfer();
            return FALSE;
        }
        // Positive values are needed below: they are cast to unsigned, and m_RowBytes and
        // m_ImageBytes serve as divisors.
        if (m_Info.ImageWidth <= 0 || m_Info.ImageLength <= 0 || m_Info.BitsPerPixel <= 0)
        {
            ReportError(XFERERR_IMAGEINFO);
            EndTransfer();
            return FALSE;
        }
        PumpMessages();
        m_Setup = TW_SETUPMEMXFER{};
        if (!m_pSource->SetupMemXfer(m_Setup))
        {
            ReportError(XFERERR_SETUPMEM);
            EndTransfer();
            return FALSE;
        }
        PumpMessages();

        const unsigned long long bits = static_cast<unsigned long long>(m_Info.BitsPerPixel);
        const unsigned long long width = static_cast<unsigned long long>(m_Info.ImageWidth);
        const unsigned long long length = static_cast<unsigned long long>(m_Info.ImageLength);
        // Rounds a row up to a multiple of 4 bytes, as a DIB needs. 1001 pixels at 1 bit give
        // (1001 + 31) / 32 * 4 = 128 bytes, though 126 would hold the bits.
        m_RowBytes = (bits * width + 31) / 32 * 4;
        m_ImageBytes = length * m_RowBytes;
        m_StripBufferSize = m_Setup.Preferred < m_Setup.MaxBufSize ? m_Setup.Preferred : m_Setup.MaxBufSize;
        m_PackedRowBytes = bits * width / 8;
        m_bRGB = m_Info.PixelType == TWPT_RGB;

        if (!CheckImage(m_Info, m_StripBufferSize))
        {
            EndTransfer();
            return FALSE;
        }
        // Keeps the cast to TW_UINT32 below lossless and rejects an empty buffer.
        if (m_StripBufferSize == 0 || m_StripBufferSize > 0x7FFFFFFF)
        {
            ReportError(XFERERR_PREPARE_STRIP);
            EndTransfer();
            return FALSE;
        }

        transfer.Memory.Flags = TWMF_APPOWNS | TWMF_POINTER;
        transfer.Memory.Length = static_cast<TW_UINT32>(m_StripBufferSize);
        m_Remaining = m_ImageBytes;
        // Planes arrive one after the other; their rows are counted apart from the chunky byte count.
        const bool planar = m_Info.Planar != 0;
        // Three planes of the full height: an image of 100 rows counts as 300.
        const unsigned long long planarRows = length * 3;
        unsigned long long planarRowsDone = 0;
        // Every strip brings at least one row: a source that never says it is done is stopped.
        const unsigned long long maxStrips = planarRows + 16;
        unsigned long long strips = 0;

        // The source object's flag ends the loop, not m_Remaining reaching 0.
        while (!m_pSource->m_bTransferDone)
        {
            PumpMessages();
            if (IsCancelRequested())
            {
                EndTransfer();
                m_pSource->m_bCancelled = 1;
                OnCancelled();
                ResetImage();
                return FALSE;
            }
            PumpMessages();
            if (!PrepareStripBuffer(transfer))
            {
                ReportError(XFERERR_PREPARE_STRIP);
                EndTransfer();
                ResetImage();
                return FALSE;
            }
            transfer.Compression = TWCP_NONE;
            // Zeroed so that a strip without data is recognised below and not taken for the size
            // of the one before.
            transfer.BytesWritten = 0;
            PumpMessages();
            // Taken before the call, since the source gets the whole structure and could change
            // Length. The bounds check needs the size that was handed out.
            const TW_UINT32 bufferLength = transfer.Memory.Length;
            if (!m_pSource->ImageMemXfer(transfer))
            {
                // A cancel in the source's own window also shows up as a failed call, and must not
                // be reported as an error.
                if (m_pSource->m_bCancelled)
                    OnCancelled();
                else
                    ReportError(XFERERR_MEMXFER);
                EndTransfer();
                ResetImage();
                return FALSE;
            }
            PumpMessages();
            // With 100 rows the limit is 100 * 3 + 16 = 316, so strip 317 ends the transfer.
            // Strips without data count too.
            if (++strips > maxStrips)
            {
                ReportError(XFERERR_MEMXFER);
                EndTransfer();
                ResetImage();
                return FALSE;
            }
            m_StripBytes = 0;
            if (transfer.BytesWritten)
            {
                // The source's own row length, which may differ from the padded m_RowBytes. The
                // product below is formed in 64 bits, so two 32-bit factors cannot overflow it.
                const unsigned long long perRow = transfer.BytesPerRow;
                const unsigned long long stripSize = perRow * transfer.Rows;
                // A strip must lie inside the buffer handed out and start inside the image.
                const bool outside = perRow == 0 || stripSize > bufferLength || transfer.BytesWritten > bufferLength ||
                                     static_cast<TW_INT32>(transfer.YOffset) < 0 || transfer.YOffset >= length;
                // With a buffer of 65536 bytes, 300 rows of 250 bytes claim 75000 and are refused.
                // The test also rules out perRow 0 before the divisions below.
                if (outside)
                {
                    ReportError(XFERERR_MEMXFER);
                    EndTransfer();
                    ResetImage();
                    return FALSE;
                }
                if (planar)
                {
                    // Rows of one plane never run past the image's height.
                    const unsigned long long rowsLeft = transfer.YOffset < length ? length - transfer.YOffset : 0;
                    // With 100 rows in the image, a strip of 8 rows at offset 96 is cut to 4.
                    if (transfer.Rows > rowsLeft)
                        transfer.Rows = static_cast<TW_UINT32>(rowsLeft);
                    m_StripBytes = perRow * transfer.Rows;
                }
                else
                {
                    // Counted in padded rows, the unit of m_Remaining, whatever row length the
                    // source uses.
                    m_StripBytes = transfer.Rows * m_RowBytes;
                    if (m_Remaining < m_StripBytes)
                    {
                        // With 300-byte rows and 1200 bytes left, a strip of 8 rows is cut to 4.
                        // The division is exact because m_Remaining falls by whole rows. Once
                        // nothing remains, the strip goes on with 0 rows.
                        transfer.Rows = static_cast<TW_UINT32>(m_Remaining / m_RowBytes);
                        m_StripBytes = transfer.Rows * m_RowBytes;
                    }
                }
                const unsigned long long bySize = m_StripBufferSize / perRow;
                const unsigned long long byRemaining = m_Remaining / perRow;
                m_RowsPerStrip = bySize < byRemaining ? bySize : byRemaining;
                if (planar)
                {
                    planarRowsDone += transfer.Rows;
                    ReportProgress(static_cast<int>(planarRowsDone * 100 / planarRows));
                }
                else
                {
                    // Shows what was done before this strip, as m_Remaining is lowered further
                    // down; the full 100 follows when it reaches 0.
                    ReportProgress(static_cast<int>((m_ImageBytes - m_Remaining) * 100 / m_ImageBytes));
                }
                // Comes after the trimming, so the hook sees the corrected row count.
                if (!WriteStrip(transfer))
                {
                    ReportError(XFERERR_STRIP_REFUSED);
                    EndTransfer();
                    ResetImage();
                    return FALSE;
                }
            }
            // Chunky strips reduce the byte count. Planar images leave it untouched until the
            // source is done, when it drops to 0 either way. A strip without data has m_StripBytes
            // 0 and changes nothing.
            if (!planar && m_Remaining >= m_StripBytes && !m_pSource->m_bTransferDone)
                m_Remaining -= m_StripBytes;
            else if (!planar || m_pSource->m_bTransferDone)
                m_Remaining = 0;
            if (m_Remaining == 0)
                ReportProgress(100);
            OnStripDone(transfer);
        }

        PumpMessages();
        // The source's transfer is closed before the hook finishes the image; the pending count
        // then decides whether another pass follows.
        TW_UINT16 pending = m_pSource->EndXfer();
        OnImageDone();
        ResetImage();
        if (pending == 0)
            return TRUE;
    }
}

// Units other than inches and centimetres give 0, which both callers read as unknown. 150 per inch
// gives 5905, 100 per centimetre gives 10000.
void CTwainImageAcquire::ResolutionPelsPerMeter(long& x, long& y)
{
    double factor = 0;
    if (m_Units == TWUN_INCHES)
        factor = kPelsPerMeterPerInch;
    else if (m_Units == TWUN_CENTIMETERS)
        factor = 100;
    x = static_cast<long>(Fix32ToFloat(m_Info.XResolution) * factor);
    y = static_cast<long>(Fix32ToFloat(m_Info.YResolution) * factor);
}

void CTwainImageAcquire::FixDibResolution(HANDLE dib)
{
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
    if (!header)
        return;
    long x = 0;
    long y = 0;
    ResolutionPelsPerMeter(x, y);
    // One missing axis is enough to replace both, so the two values come from the same place.
    if (x == 0 || y == 0)
    {
        if (header->biXPelsPerMeter != 0)
        {
            x = header->biXPelsPerMeter;
            y = header->biYPelsPerMeter;
        }
        else
        {
            x = y = ScreenPelsPerMeter();
        }
    }
    // The resolution from the image info overrides the DIB's own, whereas FixBmpResolution fills
    // just the fields that are 0.
    header->biXPelsPerMeter = x;
    header->biYPelsPerMeter = y;
    GlobalUnlock(dib);
}

void CTwainImageAcquire::FixBmpResolution(const char* path)
{
    // Opens for update without truncating. A file that cannot be opened is left as it is.
    FILE* file = std::fopen(path, "r+b");
    if (!file)
        return;
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER info{};
    // 0x4D42 is "BM" in little-endian order, so a TIFF file fails here and is closed unchanged.
    if (std::fread(&fileHeader, sizeof(fileHeader), 1, file) == 1 && fileHeader.bfType == 0x4D42 &&
        std::fread(&info, sizeof(info), 1, file) == 1)
    {
        long x = 0;
        long y = 0;
        ResolutionPelsPerMeter(x, y);
        if (x == 0 || y == 0)
            x = y = ScreenPelsPerMeter();
        bool changed = false;
        if (info.biXPelsPerMeter == 0)
        {
            info.biXPelsPerMeter = x;
            changed = true;
        }
        if (info.biYPelsPerMeter == 0)
        {
            info.biYPelsPerMeter = y;
            changed = true;
        }
        if (changed)
        {
            // Returns to the start of the info header. C also requires a seek between reading and
            // writing the same stream.
            std::fseek(file, sizeof(fileHeader), SEEK_SET);
            std::fwrite(&info, sizeof(info), 1, file);
        }
    }
    std::fclose(file);
}

BOOL CTwainImageAcquire::TransferNative()
{
    ReportProgress(0);
    for (;;)
    {
        if (!m_pSource->GetImageInfo(m_Info))
        {
            ReportError(XFERERR_IMAGEINFO);
            EndTransfer();
            return FALSE;
        }
        // No strip buffer is used here, hence 0 extra bytes.
        if (!CheckImageInfo(m_Info) || !CheckImage(m_Info, 0))
            return FALSE;
        HANDLE dib = m_pSource->ImageNativeXfer();
        if (dib)
        {
            ReportProgress(100);
            FixDibResolution(dib);
            // Nothing here frees the handle after the hook has received it.
            OnNativeTransferred(dib);
        }
        else
        {
            if (m_pSource->m_bCancelled)
                OnCancelled();
            else
                ReportError(XFERERR_NATIVEXFER);
            EndTransfer();
            return FALSE;
        }
        if (m_pSource->EndXfer() == 0)
            return TRUE;
    }
}

std::string CTwainImageAcquire::MakeTempName()
{
    std::string dir = GetTempDirectory();
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    // Formats other than TIFF get the BMP extension.
    const char* extension = GetFileFormat() == TWFF_TIFF ? ".tif" : ".bmp";
    std::string name;
    for (int i = 0; i < 1000; ++i)
    {
        char file[32];
        std::snprintf(file, sizeof(file), "%s%d%s", "halvo", i, extension);
        name = dir + file;
        // OPEN_EXISTING keeps the probe from creating the file.
        HANDLE probe = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (probe != INVALID_HANDLE_VALUE)
        {
            CloseHandle(probe);
            continue;
        }
        // Just "not found" marks a name as free. A file that exists but is locked or denied gives
        // another error, and the next number is tried.
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            break;
    }
    return name;
}

BOOL CTwainImageAcquire::TransferFile()
{
    CTwDsm::ForceTransferReady();
    ReportProgress(0);
    std::string name = MakeTempName();
    for (;;)
    {
        if (!m_pSource->GetImageInfo(m_Info))
        {
            ReportError(XFERERR_IMAGEINFO);
            EndTransfer();
            return FALSE;
        }
        if (!CheckImageInfo(m_Info) || !CheckImage(m_Info, 0))
            return FALSE;
        TW_SETUPFILEXFER setup{};
        // The structure starts zeroed and its last byte is never written, so a long name is cut
        // but stays terminated.
        strncpy(setup.FileName, name.c_str(), sizeof(setup.FileName) - 1);
        setup.Format = GetFileFormat();
        if (!m_pSource->SetupFileXfer(setup))
        {
            ReportError(XFERERR_SETUPFILE);
            EndTransfer();
            return FALSE;
        }
        if (m_pSource->ImageFileXfer())
        {
            ReportProgress(100);
            // Done before the hook, so the subclass reads the file with its resolution filled in.
            FixBmpResolution(name.c_str());
            OnFileTransferred(name.c_str());
        }
        else if (m_pSource->m_bCancelled)
        {
            OnCancelled();
            // Removes whatever the source had written before the cancel.
            DeleteFileA(name.c_str());
        }
        else
        {
            ReportError(XFERERR_FILEXFER);
        }
        if (m_pSource->EndXfer() == 0)
            return FALSE;
        // A new name for each image, so that a file the hook has kept is not overwritten.
        name = MakeTempName();
    }
}

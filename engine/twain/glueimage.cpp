// Memory strips into the sink.
#include "engine/twain/glueimage.h"

#include "engine/scanerr.h"
#include "engine/scanutil.h"
#include "foundation/rdlutils.h"

#include <climits>

namespace
{

// Transfer error codes and the scanner error codes they become; XFERERR_SILENT shows nothing.
struct TransferErrorMap
{
    int transfer;
    int scanner;
};

// ReportError scans the whole table without stopping at a match, so if a transfer code were listed
// twice the later row would win. A code with no row here becomes SCANERR_GENERAL.
constexpr TransferErrorMap kTransferErrors[] = {
    {XFERERR_IMAGEINFO, SCANERR_GENERAL},
    {XFERERR_STRIP_REFUSED, SCANERR_TRANSFER},
    {2, SCANERR_TRANSFER_8},
    {3, SCANERR_TRANSFER_9},
    {4, SCANERR_TRANSFER_10},
    {XFERERR_SETUPMEM, SCANERR_SETUP_TRANSFER},
    {XFERERR_PREPARE_STRIP, SCANERR_STRIP_BUFFER},
    {XFERERR_MEMXFER, SCANERR_MEMORY_TRANSFER},
    {XFERERR_SETUPFILE, SCANERR_GENERAL},
    {XFERERR_FILEXFER, SCANERR_GENERAL},
    {XFERERR_NATIVEXFER, SCANERR_GENERAL},
    {XFERERR_BITDEPTH, SCANERR_BIT_DEPTH},
    {13, SCANERR_TRANSFER_15},
    {XFERERR_PIXELTYPE, SCANERR_PIXEL_TYPE},
    {XFERERR_NO_FILEXFER, SCANERR_GENERAL},
};

} // namespace

CTWAINGlueImage::CTWAINGlueImage(CProtocolErrorObject* error) : m_pError(error) {}

CTWAINGlueImage::~CTWAINGlueImage()
{
    // The sink has to outlive this object: it is still used here, first to drop its buffers and
    // image, then to hear that the acquisition ended. OnAcquireEnd goes out just when AttachSink
    // has sent OnAcquireStart.
    ResetImage();
    if (m_bStarted && m_pSink)
        m_pSink->OnAcquireEnd();
}

void CTWAINGlueImage::AttachSink(CImageObject* sink)
{
    m_pSink = sink;
    if (m_pSink)
    {
        // A cancel left over from an earlier run would stop the new one at once through
        // IsCancelRequested, so the flag is cleared before the sink hears of the start.
        m_pSink->m_bCancel = 0;
        m_pSink->OnAcquireStart();
        m_bStarted = 1;
    }
}

BOOL CTWAINGlueImage::Acquire()
{
    // IsTransferring reads this flag, which is set just while the base class runs the transfer.
    // ResetImage runs after a success too, so the sink gets FreeBuffers and FreeImage in both
    // cases.
    m_bTransferring = 1;
    BOOL result = CTwainImageAcquire::Acquire();
    m_bTransferring = 0;
    // A failed transfer leaves no partial image behind, whichever step failed.
    ResetImage();
    return result;
}

void CTWAINGlueImage::ReportScannerError(int code)
{
    // Takes a code that is already a scanner error, where ReportError translates a transfer code
    // first. The error flag is set even when there is no error object to show the message.
    m_bError = 1;
    if (m_pError)
        m_pError->ReportError(code, 0);
}

void CTWAINGlueImage::ReportError(int code)
{
    // The flag is set before the silent code returns, so a silent failure still counts as an error
    // for whoever reads m_bError.
    m_bError = 1;
    if (code == XFERERR_SILENT)
        return;
    int scanner = SCANERR_GENERAL;
    for (const TransferErrorMap& entry : kTransferErrors)
        if (entry.transfer == code)
            scanner = entry.scanner;
    if (m_pError)
        m_pError->ReportError(scanner, 0);
}

BOOL CTWAINGlueImage::IsCancelRequested()
{
    return m_pSink && m_pSink->m_bCancel;
}

std::string CTWAINGlueImage::GetTempDirectory()
{
    char path[256];
    // GetTempPathA returns the size it needs when the path does not fit, so a result of 255 or
    // more means the buffer holds no usable path, and zero means the call failed.
    DWORD length = GetTempPathA(255, path);
    if (length == 0 || length >= 255)
        return "\\";
    return path;
}

void CTWAINGlueImage::OnFileTransferred(const char* path)
{
    // GetTransferMechanism always answers TWSX_MEMORY, so no file is expected here. One that does
    // arrive is deleted instead of being left on disk.
    QVX_ASSERT(false);
    DeleteFileA(path);
}

void CTWAINGlueImage::OnNativeTransferred(HANDLE dib)
{
    // As with files, no native image is expected. The handle belongs to the receiver, so it is
    // freed here to avoid leaking the bitmap.
    QVX_ASSERT(false);
    GlobalFree(static_cast<HGLOBAL>(dib));
}

BOOL CTWAINGlueImage::OnImageDone()
{
    return m_pSink ? m_pSink->FinishImage() : FALSE;
}

void CTWAINGlueImage::ReportProgress(int percent)
{
    if (m_pSink)
        m_pSink->ReportProgress(percent, "");
}

BOOL CTWAINGlueImage::CheckImage(const TW_IMAGEINFO& info, unsigned long long extraBytes)
{
    if (!CheckImageInfo(info))
        return FALSE;
    // Depths outside this list are refused before any buffer is sized from them.
    switch (info.BitsPerPixel)
    {
    case 1:
    case 8:
    case 16:
    case 24:
    case 48:
        break;
    default:
        ReportScannerError(SCANERR_BIT_DEPTH);
        return FALSE;
    }
    if (info.PixelType < TWPT_BW || info.PixelType > TWPT_PALETTE)
    {
        ReportScannerError(SCANERR_PIXEL_TYPE);
        return FALSE;
    }
    // The source's sizes are signed. A negative one, such as the -1 TWAIN uses for an unknown
    // length, would turn into a huge unsigned number, so it counts as 0.
    const unsigned long long width = info.ImageWidth > 0 ? static_cast<unsigned long long>(info.ImageWidth) : 0;
    const unsigned long long length = info.ImageLength > 0 ? static_cast<unsigned long long>(info.ImageLength) : 0;
    // Rows are padded to 4 bytes. A 24-bit row of 2550 pixels has 61200 bits; (61200 + 31) / 32 is
    // 1913, times 4 gives 7652 bytes instead of the bare 7650.
    const unsigned long long rowBytes = (static_cast<unsigned long long>(info.BitsPerPixel) * width + 31) / 32 * 4;
    // The row size is tested on its own as well, because a very wide row can make this product
    // wrap around 64 bits, and a length of 0 makes it 0. With both factors within INT_MAX the
    // product cannot wrap.
    m_ImageBytesChecked = length * rowBytes;
    // A host image holds at most INT_MAX bytes: anything larger cannot be stored whatever memory is free.
    if (rowBytes > INT_MAX || m_ImageBytesChecked > INT_MAX)
    {
        ReportScannerError(SCANERR_TRANSFER);
        return FALSE;
    }
    if (m_pSink && m_pSink->m_bMemoryCheck && m_pSink->m_pfnFreeMemory)
    {
        // A tenth of the reported memory is kept in reserve. If the callback reports 0,
        // GetAvailableMemory is asked instead and its figure is used in full.
        double available = m_pSink->m_pfnFreeMemory() * 0.9;
        if (available == 0.0)
            available = GetAvailableMemory();
        // Room is asked for twice the image, one row buffer rounded as in PrepareStripBuffer (7652
        // becomes 7168 + 1024 = 8192) and the caller's extra bytes. The sum is done in double, so
        // it cannot overflow.
        const double needed = 2.0 * static_cast<double>(m_ImageBytesChecked) +
                              static_cast<double>(rowBytes / 1024 * 1024) + 1024.0 + static_cast<double>(extraBytes);
        if (needed > available)
        {
            ReportScannerError(SCANERR_TRANSFER);
            return FALSE;
        }
    }
    return TRUE;
}

bool CTWAINGlueImage::ReadPalette(ImagePalette& palette)
{
    CTwAppDS temporary;
    TW_PALETTE8 answer{};
    if (!temporary.GetPalette8(answer))
        return false;
    // A grey image with a colour palette is treated as having no palette; PrepareStripBuffer then
    // creates the image without one.
    if (m_Info.PixelType == TWPT_GRAY && answer.PaletteType != TWPA_GRAY)
        return false;
    // The count comes from the source, while the Colors array has 256 entries, so a larger count
    // is cut before the loop uses it.
    palette.count = answer.NumColors > 256 ? 256 : answer.NumColors;
    palette.grey = answer.PaletteType == TWPA_GRAY;
    for (int i = 0; i < palette.count; ++i)
    {
        palette.red[i] = answer.Colors[i].Channel1;
        palette.green[i] = answer.Colors[i].Channel2;
        palette.blue[i] = answer.Colors[i].Channel3;
    }
    return palette.count > 0;
}

BOOL CTWAINGlueImage::PrepareStripBuffer(TW_IMAGEMEMXFER& transfer)
{
    if (!m_pSink)
        return FALSE;
    // The host image is created once, before the first strip. The flag is cleared after
    // CreateImage has succeeded, and ResetImage sets it again for the next image.
    if (m_bFirstStrip)
    {
        m_Description = ImageDescription{};
        m_Description.xResolution = Fix32ToFloat(m_Info.XResolution);
        m_Description.yResolution = Fix32ToFloat(m_Info.YResolution);
        m_Description.width = m_Info.ImageWidth;
        m_Description.height = m_Info.ImageLength;
        m_Description.samplesPerPixel = m_Info.SamplesPerPixel;
        m_Description.bitsPerSample = m_Info.BitsPerSample[0];
        m_Description.bitsPerPixel = m_Info.BitsPerPixel;
        m_Description.planar = m_Info.Planar;
        m_Description.imageKind = ImageKindOfPixelType(m_Info.PixelType);
        QVX_ASSERT(m_Description.imageKind != 0);

        ImagePalette palette;
        const bool hasPalette =
            (m_Info.PixelType == TWPT_GRAY || m_Info.PixelType == TWPT_PALETTE) && ReadPalette(palette);

        // The sink's row settings are filled in before CreateImage is called, so they are in place
        // when the sink builds the image.
        m_pSink->m_bSwapRedBlue = m_Description.imageKind == SCANKIND_COLOR;
        m_pSink->m_ImageHeight = m_Info.ImageLength;
        m_pSink->m_RowBytes = static_cast<int>(m_RowBytes);
        // Rounds up to the next whole kilobyte and always adds some room: 7652 becomes 8192, and
        // 8192 becomes 9216.
        const size_t rowBuffer = static_cast<size_t>(m_RowBytes - m_RowBytes % 1024 + 1024);
        m_pSink->m_RowBuffer.assign(rowBuffer, 0);
        if (!m_pSink->CreateImage(m_Description, hasPalette ? &palette : nullptr))
            return FALSE;
        m_bFirstStrip = 0;
        m_Request = ImageTransferRequest{};
        // The size proposed for the first strip stays the requested size for the whole image; the
        // sink may grant a different one, and the granted size is what the source is told.
        m_Request.requested = transfer.Memory.Length;
    }
    if (!m_pSink->GetTransferBuffer(m_Request) || !m_Request.buffer || m_Request.granted == 0)
        return FALSE;
    transfer.Memory.TheMem = m_Request.buffer;
    transfer.Memory.Length = m_Request.granted;
    // These flags tell the source that the application owns the memory and that TheMem is a plain
    // pointer, not a handle. WriteStrip checks the pointer flag again when the strip comes back.
    transfer.Memory.Flags = TWMF_APPOWNS | TWMF_POINTER;
    return TRUE;
}

BOOL CTWAINGlueImage::WriteStrip(TW_IMAGEMEMXFER& transfer)
{
    // The source can alter this structure, so the strip is accepted only if it still points at the
    // buffer lent in PrepareStripBuffer.
    if (!m_pSink || !(transfer.Memory.Flags & TWMF_POINTER) || transfer.Memory.TheMem != m_Request.buffer)
        return FALSE;
    m_Strip.yOffset = transfer.YOffset;
    m_Strip.bytesPerRow = transfer.BytesPerRow;
    m_Strip.rows = transfer.Rows;
    m_Strip.bytesWritten = transfer.BytesWritten;
    // The length is what the sink granted, not what the source sent back, so the sink can check
    // the strip's numbers against the real buffer size.
    m_Strip.length = m_Request.granted;
    m_Strip.buffer = m_Request.buffer;
    // Zero means white in vanilla black-and-white and grey rows; the host's rows mean the opposite.
    const bool flavoured = m_Info.PixelType == TWPT_BW || m_Info.PixelType == TWPT_GRAY;
    m_pSink->m_bInvert = flavoured && m_PixelFlavor == TWPF_VANILLA;
    m_BytesDone += m_StripBytes;
    return m_pSink->WriteStrip(m_Strip);
}

void CTWAINGlueImage::OnStripDone(TW_IMAGEMEMXFER& transfer)
{
    if (!m_pSink)
        return;
    QVX_ASSERT(transfer.Memory.TheMem == m_Request.buffer);
    // Ends the loan made by GetTransferBuffer; the next PrepareStripBuffer asks for a buffer
    // again.
    m_pSink->ReleaseTransferBuffer();
}

void CTWAINGlueImage::ResetImage()
{
    if (m_pSink)
    {
        m_pSink->FreeBuffers();
        m_pSink->FreeImage();
    }
    // Clearing the request also forgets the lent buffer address, so a late strip cannot match it,
    // and the next image starts from an empty description.
    m_Request = ImageTransferRequest{};
    m_Strip = ImageStrip{};
    m_Description = ImageDescription{};
    m_BytesDone = 0;
    m_bFirstStrip = 1;
}

// The image sink a scan is written into. The transfer object describes each image, hands over its strips
// and says when the image is done; the sink owns the transfer buffer (one per image) and the row buffer.
#pragma once

#include <windows.h>

#include <twain/twain.h>

#include <vector>

class CProtocolErrorObject;

// The transfer buffer a transfer object asks the sink for.
struct ImageTransferRequest
{
    TW_UINT32 requested = 0;
    TW_UINT32 granted = 0;
    BYTE* buffer = nullptr;
};

// One strip of rows as the source delivered it; the rows are BytesPerRow apart.
struct ImageStrip
{
    TW_UINT32 yOffset = 0;
    TW_UINT32 bytesPerRow = 0;
    TW_UINT32 rows = 0;
    TW_UINT32 bytesWritten = 0;
    TW_UINT32 length = 0;
    const BYTE* buffer = nullptr;
};

// Image kinds at the engine's interface.
enum ScanImageKind : int
{
    SCANKIND_COLOR_DEPTHS = 1, // answered in bit-depth lists only
    SCANKIND_BW = 2,
    SCANKIND_GREY = 3,
    SCANKIND_COLOR = 4,
    SCANKIND_PALETTE = 6,
};

// The image kind of a TWAIN pixel type; 0 for pixel types that have none.
int ImageKindOfPixelType(long pixelType);

struct ImageDescription
{
    double xResolution = 0; // dots per inch
    double yResolution = 0;
    int width = 0;
    int height = 0;
    int samplesPerPixel = 0;
    int bitsPerSample = 0;
    int bitsPerPixel = 0;
    int planar = 0;
    int imageKind = 0; // ScanImageKind
};

// A palette that came with the image: at most 256 entries of red, green and blue.
struct ImagePalette
{
    int count = 0;
    int grey = 0;
    BYTE red[256]{};
    BYTE green[256]{};
    BYTE blue[256]{};
};

typedef double (*FreeMemoryFunction)();

class CImageObject
{
public:
    CImageObject() = default;
    virtual ~CImageObject();
    CImageObject(const CImageObject&) = delete;
    CImageObject& operator=(const CImageObject&) = delete;

    virtual void ReportProgress(int, const char*) {}
    virtual void OnAcquireStart() {}
    virtual void OnAcquireEnd() {}
    virtual BOOL OnNativeImage(HANDLE dib) = 0;
    virtual BOOL CreateImage(const ImageDescription& description, const ImagePalette* palette) = 0;
    virtual BOOL WriteStrip(const ImageStrip& strip) = 0;
    virtual BOOL FreeImage() = 0;
    virtual BOOL FinishImage() = 0;
    // Allocates the buffer at the first call of an image, then hands out size and pointer, zero-filled.
    virtual BOOL GetTransferBuffer(ImageTransferRequest& request);
    virtual BOOL ReleaseTransferBuffer() { return TRUE; }

    // Frees the transfer buffer and the row buffer at the end of an image.
    void FreeBuffers();
    bool OwnsTransferBuffer(const void* buffer, TW_UINT32 length) const;

    int m_ImageHeight = 0;
    int m_RowBytes = 0;
    int m_bSwapRedBlue = 0;
    int m_bInvert = 0;
    int m_bPlanar = 0;
    int m_CurrentPlane = 0;
    std::vector<BYTE> m_RowBuffer;
    int m_bMemoryCheck = 0;
    int m_Reserved = 0;
    int m_bCancel = 0;
    FreeMemoryFunction m_pfnFreeMemory = nullptr;
    CProtocolErrorObject* m_pError = nullptr;
    HGLOBAL m_hTransfer = nullptr;
    TW_UINT32 m_TransferSize = 0;
};

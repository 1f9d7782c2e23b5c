// The TWAIN image-transfer engine: transfer negotiation inside MSG_ENABLEDS, and the native, file and
// memory transfer loops run when the source says an image is ready. What becomes of the data is left to
// the subclass's hooks.
#pragma once

#include "engine/twain/twsource.h"

#include <string>

// Transfer error codes given to ReportError.
enum TransferError : int
{
    XFERERR_SILENT = -1, // the transfer failed in a way the user is not told about
    XFERERR_IMAGEINFO = 0,
    XFERERR_STRIP_REFUSED = 1,
    XFERERR_SETUPMEM = 5,
    XFERERR_PREPARE_STRIP = 6,
    XFERERR_MEMXFER = 7,
    XFERERR_SETUPFILE = 8,
    XFERERR_FILEXFER = 9,
    XFERERR_NATIVEXFER = 11,
    XFERERR_BITDEPTH = 12,
    XFERERR_PIXELTYPE = 14,
    XFERERR_NO_FILEXFER = 15,
};

// A WM_QUIT taken by one of the engine's message loops is kept here and posted again once the
// acquisition is over, so that the application still ends.
void RememberQuitMessage(int exitCode);
void RepostQuitMessageIfTaken();

class CTwainImageAcquire
{
public:
    CTwainImageAcquire() = default;
    virtual ~CTwainImageAcquire();
    CTwainImageAcquire(const CTwainImageAcquire&) = delete;
    CTwainImageAcquire& operator=(const CTwainImageAcquire&) = delete;

    // Runs when the source says an image is ready; false when the transfer failed or was cancelled.
    virtual BOOL Acquire();
    // Runs inside MSG_ENABLEDS: units, pixel flavour and the transfer mechanism.
    void NegotiateTransfer();
    BOOL WasCancelled() const;
    // Uses the application's data source instead of an own one.
    void AttachDataSource(CTwDataSource* source);
    CTwDataSource* GetDataSource() const { return m_pSource; }

protected:
    virtual void OnFileTransferred(const char* path) = 0;
    virtual void OnNativeTransferred(HANDLE dib) = 0;
    virtual BOOL OnImageDone() = 0;
    virtual BOOL PrepareStripBuffer(TW_IMAGEMEMXFER& transfer) = 0;
    virtual BOOL WriteStrip(TW_IMAGEMEMXFER& transfer) = 0;
    virtual void OnStripDone(TW_IMAGEMEMXFER& transfer) = 0;
    virtual void ResetImage() {}
    virtual BOOL AlwaysTrue() { return TRUE; }
    virtual void ReportProgress(int) {}
    virtual void OnCancelled() = 0;
    virtual BOOL PreCheckImage() = 0;
    virtual BOOL CheckImage(const TW_IMAGEINFO& info, unsigned long long extraBytes) = 0;
    virtual TW_UINT16 GetFileFormat() = 0;
    virtual std::string GetTempDirectory() = 0;
    virtual void ReportError(int) {}
    virtual TW_UINT16 GetTransferMechanism() = 0;
    virtual BOOL IsCancelRequested() { return FALSE; }
    virtual void AfterNegotiation() {}

    BOOL TransferNative();
    BOOL TransferFile();
    BOOL TransferMemory();
    void EndTransfer();
    void PumpMessages();
    BOOL CheckImageInfo(const TW_IMAGEINFO& info);
    void EnsureDataSource();
    std::string MakeTempName();
    void FixDibResolution(HANDLE dib);
    void FixBmpResolution(const char* path);
    void ResolutionPelsPerMeter(long& x, long& y);

    CTwDataSource* m_pSource = nullptr;
    TW_UINT16 m_PixelFlavor = 0xFFFF;
    TW_UINT16 m_Units = 0xFFFF;
    TW_IMAGEINFO m_Info{};
    CLongArray m_Mechanisms;
    int m_bRGB = 0;
    TW_SETUPMEMXFER m_Setup{};
    // Sizes of the current image, in 64 bits so that a source's numbers cannot overflow them.
    unsigned long long m_RowBytes = 0;
    unsigned long long m_StripBufferSize = 0;
    unsigned long long m_RowsPerStrip = 0;
    unsigned long long m_Remaining = 0;
    unsigned long long m_StripBytes = 0;
    unsigned long long m_ImageBytes = 0;
    unsigned long long m_PackedRowBytes = 0;
    int m_bOwnsSource = 0;
};

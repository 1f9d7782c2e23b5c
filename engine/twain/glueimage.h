// The wizard's transfer object: always asks for memory transfers and feeds each strip to an image sink,
// checking every number the source sends before it is used.
#pragma once

#include "engine/scanimg.h"
#include "engine/twain/twimage.h"

class CProtocolErrorObject;

class CTWAINGlueImage : public CTwainImageAcquire
{
public:
    explicit CTWAINGlueImage(CProtocolErrorObject* error);
    ~CTWAINGlueImage() override;

    // Attaches the sink and tells it the acquisition starts.
    void AttachSink(CImageObject* sink);
    BOOL Acquire() override;
    bool IsTransferring() const { return m_bTransferring != 0; }

    int m_bError = 0;

protected:
    void OnFileTransferred(const char* path) override;
    void OnNativeTransferred(HANDLE dib) override;
    BOOL OnImageDone() override;
    BOOL PrepareStripBuffer(TW_IMAGEMEMXFER& transfer) override;
    BOOL WriteStrip(TW_IMAGEMEMXFER& transfer) override;
    void OnStripDone(TW_IMAGEMEMXFER& transfer) override;
    void ResetImage() override;
    void ReportProgress(int percent) override;
    void OnCancelled() override {}
    BOOL PreCheckImage() override { return TRUE; }
    BOOL CheckImage(const TW_IMAGEINFO& info, unsigned long long extraBytes) override;
    TW_UINT16 GetFileFormat() override { return TWFF_BMP; }
    std::string GetTempDirectory() override;
    void ReportError(int code) override;
    TW_UINT16 GetTransferMechanism() override { return TWSX_MEMORY; }
    BOOL IsCancelRequested() override;

private:
    void ReportScannerError(int code);
    bool ReadPalette(ImagePalette& palette);

    CImageObject* m_pSink = nullptr;
    CProtocolErrorObject* m_pError;
    ImageTransferRequest m_Request;
    ImageStrip m_Strip;
    ImageDescription m_Description;
    unsigned long long m_ImageBytesChecked = 0;
    unsigned long long m_BytesDone = 0;
    int m_bStarted = 0;
    int m_bFirstStrip = 1;
    int m_bTransferring = 0;
};

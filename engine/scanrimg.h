// Sinks that write scanned strips bottom-up into a host image: CRImageObject fills the image, and
// CScannedImageObject, the controller's one sink, reports progress and hands each finished image on
// with its resolution fixed by scanner type.
#pragma once

#include "engine/scanimg.h"

#include "qvxscan/scanlib_types.h"

class CRImageObject : public CImageObject
{
public:
    ~CRImageObject() override;
    BOOL OnNativeImage(HANDLE) override { return TRUE; }
    BOOL CreateImage(const ImageDescription& description, const ImagePalette* palette) override;
    BOOL WriteStrip(const ImageStrip& strip) override;
    BOOL FreeImage() override;
    // Hands the image to DeliverImage and forgets it.
    BOOL FinishImage() override;
    // Takes the finished image (its owner from now on).
    virtual void DeliverImage(_rimage* image) = 0;

    _rimage* GetImage() const { return m_pImage; }
    // Host image type for a description and palette; IMAGE_NONE when there is none.
    static int HostImageType(const ImageDescription& description, const ImagePalette* palette);

protected:
    _rimage* m_pImage = nullptr;

private:
    void CopyPlane(const BYTE* source, TW_UINT32 bytes);
    void CopyChunky(const BYTE* source, TW_UINT32 bytes);
};

// What the scanned-image sink needs from the controller that owns it.
class CScanSinkClient
{
public:
    virtual ~CScanSinkClient() = default;
    // The scanner's own dialog is in use: no progress and no status dialog of ours.
    virtual BOOL IsUsingSourceUI() = 0;
    virtual void SetProgress(int percent, const char* text) = 0;
    virtual void OpenStatusDialog(const char* text) = 0;
    virtual void CloseStatusDialog() = 0;
    // The current scanner setting's "ScannerType".
    virtual int GetScannerType() = 0;
    // Takes a finished image and owns it from then on.
    virtual void OnNewScannedImage(_rimage* image) = 0;
};

class CScannedImageObject : public CRImageObject
{
public:
    explicit CScannedImageObject(CScanSinkClient* client = nullptr) : m_pClient(client) {}
    void SetClient(CScanSinkClient* client) { m_pClient = client; }

    void ReportProgress(int percent, const char* text) override;
    void OnAcquireStart() override;
    void OnAcquireEnd() override;
    void DeliverImage(_rimage* image) override;

    // The delivered resolution (dots per kilometre) by scanner type.
    static void FixResolution(int scannerType, int width, int height, int& xRes, int& yRes);

private:
    bool ShowsOwnProgress();
    CScanSinkClient* m_pClient;
};

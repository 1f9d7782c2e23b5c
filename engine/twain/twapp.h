// The TWAIN application: CTwainSimpleApp opens the manager with the application's identity and holds the
// current source's identity; CHalvoScanner caches what the source supports, keeps the wizard's choices
// (feeder, pixel type, resolution, frame) and sends them just before enabling the source.
#pragma once

#include "engine/twain/twprofiler.h"
#include "engine/twain/twsource.h"

#include <memory>
#include <string>

class CTwainImageAcquire;

// Application error codes given to CTwainSimpleApp::ReportError.
enum AppError : int
{
    APPERR_NO_CONNECTION = 0,
    APPERR_OPEN_DSM = 1,
    APPERR_OPEN_SOURCE = 4,
    APPERR_ENABLE = 5,
    APPERR_FEEDER = 7,
};

// Identities are the same source when every field but the Id agrees (the manager may hand out a new Id at
// every open).
bool SameSource(const TW_IDENTITY& a, const TW_IDENTITY& b);

// The supported resolution nearest to a value: an equal entry, else the next one in the list's direction,
// else the list's last entry. The list must not be empty.
float NearestResolutionIn(const CFloatArray& list, float value);
// The value when the list holds it, else the list's last entry. The list must not be empty.
TW_UINT32 ChoosePixelTypeIn(const CLongArray& list, TW_UINT32 value);

class CTwainSimpleApp
{
public:
    explicit CTwainSimpleApp(int readVersion);
    virtual ~CTwainSimpleApp();
    CTwainSimpleApp(const CTwainSimpleApp&) = delete;
    CTwainSimpleApp& operator=(const CTwainSimpleApp&) = delete;

    virtual HWND GetParentWindow() = 0;
    virtual CTwainImageAcquire* GetImageAcquire() = 0;
    virtual std::string GetManufacturer() { return m_CompanyName; }
    virtual std::string GetProductName() { return m_FileDescription; }
    virtual std::string GetProductFamily() { return m_ProductName; }
    virtual TW_UINT16 GetVersionMajor() { return m_VersionMajor; }
    virtual TW_UINT16 GetVersionMinor() { return m_VersionMinor; }
    virtual void OnTransferDone() {}
    virtual void OnSourceEnabled() {}
    virtual void OnSourceDisabled() {}
    virtual void ReportError(int) {}
    virtual void SetCancelled() {}
    virtual void OnCloseRequestDone() {}
    virtual void OnSourceClosed() {}
    virtual void OnDsmClosed() {}

    BOOL OpenDsm();
    // Offers a message to the source; true when it claimed it.
    BOOL ProcessEvent(MSG* message);
    CTwAppDS* GetDataSource() const { return m_pSource.get(); }
    CTwDsmContainer* GetContainer() const { return m_pContainer.get(); }
    bool HasConnection() const { return m_pDsm != nullptr; }

    // Reads the version texts of the running program's version resource.
    void ReadVersionInfo();

protected:
    std::unique_ptr<CTwAppDS> m_pSource;
    std::unique_ptr<CTwDsmContainer> m_pContainer;
    std::unique_ptr<CTwDsm> m_pDsm;
    TW_IDENTITY m_IdentityBuffer{};
    std::string m_FileDescription;
    std::string m_ProductName;
    std::string m_CompanyName;
    std::string m_ProductVersion;
    TW_UINT16 m_VersionMajor = 0;
    TW_UINT16 m_VersionMinor = 0;
    int m_bOpened = 0;
};

class CHalvoScanner : public CTwainSimpleApp
{
public:
    static constexpr int kResolutionLists = 4;

    explicit CHalvoScanner(int readVersion);
    ~CHalvoScanner() override;

    virtual CTwProfiler* GetProfiler();
    virtual void DestroyProfiler(CTwProfiler* profiler);

    BOOL SetSourceIdentity(const TW_IDENTITY& identity, int force, int needProfile);
    const TW_IDENTITY& GetSourceIdentity() const { return m_Identity; }
    BOOL OpenSource();
    BOOL CloseSource();
    BOOL EnableSource(int showDialog);
    BOOL IsSourceUsable();

    BOOL GetFeederEnabled(int& enabled);
    BOOL GetBedSize(float& width, float& height);
    BOOL GetOpticalResolution(float& x, float& y);
    int GetScanType();
    BOOL GetCurrentResolution(float& resolution);
    BOOL GetResolutionList(CFloatArray& list);
    int GetResolutionCount();
    BOOL GetPixelTypeList(CLongArray& list);
    int GetPixelTypeCount();
    BOOL GetPixelType(TW_UINT32& type);
    BOOL GetFrame(float& left, float& top, float& right, float& bottom);

    BOOL SetFeederEnabled(int enabled);
    BOOL SetPixelType(TW_UINT32 type);
    BOOL SetResolution(float resolution);
    BOOL SetFrame(float left, float top, float right, float bottom);

    // The capability cache is valid for the current identity (querying the source when it is stale).
    BOOL EnsureCapabilities();
    BOOL HasProfileFor();

protected:
    BOOL QueryCapabilities();
    BOOL NegotiateCapabilities();
    TW_UINT32 ChoosePixelType(TW_UINT32 value);
    float NearestResolution(float value);
    // Index of the resolution list in use: by pixel type when resolutions differ by pixel type.
    int ResolutionIndex(TW_UINT32 pixelType) const;
    TW_UINT32& CurrentPixelTypeSlot();
    const CLongArray& CurrentPixelTypes() const;
    // Applies the remembered request again after the feeder mode or the pixel type changed.
    void ApplyRequests();

public:
    int m_bStale = 1;
    CTwProfiler* m_pProfile = nullptr;
    TW_IDENTITY m_Identity{};
    int m_bHoldSourceOpen = 0;
    CFloatArray m_Resolutions[kResolutionLists];
    float m_CurrentResolutions[kResolutionLists]{};
    CLongArray m_PixelTypes[2];
    TW_UINT32 m_CurrentPixelTypes[2]{};
    TW_IMAGELAYOUT m_Layout{};
    int m_bFeederEnabled = 0;
    int m_bIndicatorsOff = 0;
    int m_bShowSourceDialog = 1;
    // What the caller asked for, kept so that a later change of mode or pixel type does not lose it.
    int m_bPixelTypeRequested = 0;
    TW_UINT32 m_RequestedPixelType = 0;
    int m_bResolutionRequested = 0;
    float m_RequestedResolution = 0;
};

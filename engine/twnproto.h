// Scan protocols: CScanProtocol keeps the data sources a scanner interface found, their identities and
// the current source; CTWAINProtocol implements it over TWAIN, CISISProtocol holds the ISIS place and
// fails every operation.
#pragma once

#include "engine/doublearr.h"

#include <twain/twain.h>

#include <classlib/classlib.h>

#include <memory>
#include <vector>

class CImageObject;
class CProtocolErrorObject;
class CTWAINGlueApp;
class CTwDsmContainer;

enum ScanProtocolType : int
{
    PROTOCOL_NONE = 0,
    PROTOCOL_TWAIN = 1,
    PROTOCOL_ISIS = 2,
};

class CScanProtocol
{
public:
    CScanProtocol(int type, CProtocolErrorObject* error);
    virtual ~CScanProtocol();
    CScanProtocol(const CScanProtocol&) = delete;
    CScanProtocol& operator=(const CScanProtocol&) = delete;

    virtual BOOL Acquire(CImageObject* sink, int showDialog) = 0;
    virtual BOOL GetSourceNames(CString& manufacturer, CString& product) = 0;
    virtual BOOL GetBedSize(double&, double&) { return FALSE; }
    virtual BOOL GetOpticalResolution(double&, double&) { return FALSE; }
    virtual BOOL GetScanType(int&) { return FALSE; }
    virtual BOOL GetResolutions(CDoubleArray&, CDoubleArray&) { return FALSE; }
    virtual BOOL GetImageTypes(CDWordArray&) { return FALSE; }
    virtual BOOL GetBitDepths(int, CDWordArray&) { return FALSE; }
    virtual BOOL GetScanModes(CDWordArray&) { return FALSE; }
    virtual BOOL GetFeederEnabled(int&) { return FALSE; }
    virtual BOOL GetResolution(double&, double&) { return FALSE; }
    virtual BOOL GetImageType(int&, int&) { return FALSE; }
    virtual BOOL GetScanMode(int&) { return FALSE; }
    virtual BOOL GetFrame(double&, double&, double&, double&) { return FALSE; }
    virtual BOOL SetFeederEnabled(int) { return FALSE; }
    virtual BOOL SetResolution(double, double) { return FALSE; }
    virtual BOOL SetImageType(int, int) { return FALSE; }
    virtual BOOL Supports(int) { return FALSE; }
    virtual BOOL SetFrame(const double*, const double*, const double*, const double*) { return FALSE; }
    virtual BOOL Open() = 0;
    virtual BOOL Close() = 0;
    virtual void DeleteIdentity(TW_IDENTITY* identity) = 0;
    virtual BOOL OpenSource() = 0;
    virtual BOOL CloseSource() = 0;
    virtual BOOL ProfileCurrentSource() { return FALSE; }

    // A repeated name is listed twice and maps to the later identity.
    void AddSource(const CString& name, TW_IDENTITY* identity);
    TW_IDENTITY* FindSource(const CString& name);
    BOOL OpenProtocol();
    BOOL SelectSource(const CString& name);
    BOOL CloseAll();
    TW_IDENTITY* GetCurrentIdentity();

    int GetType() const { return m_Type; }
    BOOL IsOpen() const { return m_bOpen; }
    const CStringArray& GetSourceList() const { return m_SourceNames; }
    const CString& GetCurrentSource() const { return m_CurrentSource; }
    void SetShowUI(int show) { m_bShowUI = show; }

protected:
    int m_Type;
    CProtocolErrorObject* m_pError;
    int m_bShowUI = 1;
    BOOL m_bOpen = FALSE;
    CStringArray m_SourceNames;
    CMapStringToPtr m_Identities;
    CString m_CurrentSource;
    // Every identity added, so that a name listed twice does not lose the earlier one.
    std::vector<TW_IDENTITY*> m_AllIdentities;
};

class CTWAINProtocol : public CScanProtocol
{
public:
    CTWAINProtocol(CProtocolErrorObject* error, HWND parent, HWND owner);
    ~CTWAINProtocol() override;

    BOOL Acquire(CImageObject* sink, int showDialog) override;
    BOOL GetSourceNames(CString& manufacturer, CString& product) override;
    BOOL GetBedSize(double& width, double& height) override;
    BOOL GetOpticalResolution(double& x, double& y) override;
    BOOL GetScanType(int& type) override;
    BOOL GetResolutions(CDoubleArray& x, CDoubleArray& y) override;
    BOOL GetImageTypes(CDWordArray& types) override;
    BOOL GetBitDepths(int imageType, CDWordArray& depths) override;
    BOOL GetScanModes(CDWordArray& modes) override;
    BOOL GetFeederEnabled(int& enabled) override;
    BOOL GetResolution(double& x, double& y) override;
    BOOL GetImageType(int& imageType, int& bitDepth) override;
    BOOL GetScanMode(int& mode) override;
    BOOL GetFrame(double& left, double& top, double& right, double& bottom) override;
    BOOL SetFeederEnabled(int enabled) override;
    BOOL SetResolution(double x, double y) override;
    BOOL SetImageType(int imageType, int bitDepth) override;
    BOOL Supports(int what) override { return what == 1; }
    BOOL SetFrame(const double* left, const double* top, const double* right, const double* bottom) override;
    BOOL Open() override;
    BOOL Close() override;
    void DeleteIdentity(TW_IDENTITY* identity) override;
    BOOL OpenSource() override;
    BOOL CloseSource() override;
    BOOL ProfileCurrentSource() override;

    CTWAINGlueApp* GetApp() const { return m_pApp.get(); }

    // Pixel types and image kinds at this interface.
    static bool PixelTypeOfImageKind(int kind, int bitDepth, TW_UINT32& pixelType);

private:
    bool Usable();
    // Runs the source's messages until the application says the acquisition is over.
    void RunAcquisitionLoop(CImageObject* sink);

    std::unique_ptr<CTwDsmContainer> m_pContainer;
    std::unique_ptr<CTWAINGlueApp> m_pApp;
    HWND m_hParent;
    HWND m_hOwner;
};

class CISISProtocol : public CScanProtocol
{
public:
    explicit CISISProtocol(CProtocolErrorObject* error) : CScanProtocol(PROTOCOL_ISIS, error) {}
    BOOL Acquire(CImageObject*, int) override { return FALSE; }
    BOOL GetSourceNames(CString&, CString&) override { return FALSE; }
    BOOL Open() override { return FALSE; }
    BOOL Close() override { return FALSE; }
    void DeleteIdentity(TW_IDENTITY* identity) override { delete identity; }
    BOOL OpenSource() override { return FALSE; }
    BOOL CloseSource() override { return FALSE; }
};

CScanProtocol* CreateScanProtocol(int type, CProtocolErrorObject* error, HWND parent, HWND owner);
BOOL CreateAllScanProtocols(CPtrArray& protocols, CProtocolErrorObject* error, HWND parent, HWND owner);
void GetProtocolName(int type, CString& name);

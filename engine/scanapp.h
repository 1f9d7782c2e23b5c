// The engine's front door: the controller enumerates scanners, chooses a scanner setting, opens and
// closes its data source, sets resolution, frame and image type and acquires, all through one
// CScanManager. Failures are reported as scanner error codes to the shared CScannerError.
#pragma once

#include "engine/scancfg.h"

#include <classlib/classlib.h>

class CImageObject;
class CProtocolErrorObject;
class CScanProtocol;

class CScanManager
{
public:
    explicit CScanManager(CProtocolErrorObject* error);
    ~CScanManager();
    CScanManager(const CScanManager&) = delete;
    CScanManager& operator=(const CScanManager&) = delete;

    // Lists the data sources of every protocol and creates a setting for each new one; true when an
    // opened protocol listed at least one source.
    BOOL EnumerateScanners(HWND parent, HWND owner);
    BOOL CloseAll();

    void LoadSettings();
    void FreeSettings();
    BOOL GetSettingNames(CStringArray& names, BOOL baseOnly);
    BOOL SelectSetting(const CString& name);
    BOOL GetCurrentSettingName(CString& name);
    BOOL BuildSettingMaps(const CStringArray& names, CMapStringToString& protocolNames, CMapStringToPtr& scannerTypes);
    BOOL SelectDefaultSetting(BOOL uiOnly);
    CScanProtocol* FindProtocol(int type);

    BOOL GetUIState(int& state);
    BOOL GetScannerType(int& type);
    BOOL GetBedSize(double& width, double& height);
    BOOL GetOpticalResolution(double& x, double& y);
    BOOL GetADFState(int& state);
    BOOL GetCoverColor(int& color);
    BOOL GetColorProfile(CString& name, int& generic);

    BOOL OpenSource();
    BOOL CloseSource();
    BOOL GetImageType(int& imageType, int& bitDepth);
    BOOL SetResolution(double x, double y);
    BOOL SetImageType(int imageType, int bitDepth);
    BOOL GetFrame(double& left, double& top, double& right, double& bottom);
    BOOL SetFrame(const double* left, const double* top, const double* right, const double* bottom);
    BOOL Acquire(CImageObject* sink, int reserved, int suspendFlatLook);

    // The current setting, or null.
    CScanSetting* GetCurrentSetting();

    int m_bEnumerated = 0;
    CProtocolErrorObject* m_pError;
    CPtrArray m_Protocols;
    CString m_CurrentSetting;
    CStringArray m_SettingNames;
    CMapStringToPtr m_Settings;
    int m_bShowSourceUI = 1;
    int m_bSourceOpen = 0;

private:
    CScanSetting* FindSetting(const CString& name);
    // The current setting and its protocol when the source is open and driven without its own dialog.
    CScanProtocol* DrivenProtocol();
    void AddNewSetting(CScanProtocol* protocol, const CString& sourceName);
    BOOL AcquireFromSetting(CImageObject* sink);
};

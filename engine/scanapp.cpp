// The scanner manager.
#include "engine/scanapp.h"

#include "engine/scanerr.h"
#include "engine/scanutil.h"
#include "engine/twnproto.h"
#include "hlvctl/flatlook.h"
#include "resources/resource.h"

#include <vector>

namespace
{

constexpr DWORD kSectionNamesBuffer = 61440;

CScanProtocol* ProtocolAt(const CPtrArray& protocols, INT_PTR index)
{
    return static_cast<CScanProtocol*>(protocols[index]);
}

} // namespace

CScanManager::CScanManager(CProtocolErrorObject* error) : m_pError(error)
{
    m_Settings.InitHashTable(10);
}

CScanManager::~CScanManager()
{
    FreeSettings();
    for (INT_PTR i = 0; i < m_Protocols.GetSize(); ++i)
        delete ProtocolAt(m_Protocols, i);
    m_Protocols.RemoveAll();
}

CScanSetting* CScanManager::FindSetting(const CString& name)
{
    void* setting = nullptr;
    return m_Settings.Lookup(name, setting) ? static_cast<CScanSetting*>(setting) : nullptr;
}

CScanSetting* CScanManager::GetCurrentSetting()
{
    return FindSetting(m_CurrentSetting);
}

CScanProtocol* CScanManager::FindProtocol(int type)
{
    for (INT_PTR i = 0; i < m_Protocols.GetSize(); ++i)
        if (ProtocolAt(m_Protocols, i)->GetType() == type)
            return ProtocolAt(m_Protocols, i);
    return nullptr;
}

void CScanManager::LoadSettings()
{
    const CString path = GetScanConfigPath();
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        return;
    std::vector<char> names(kSectionNamesBuffer, 0);
    GetPrivateProfileSectionNamesA(names.data(), kSectionNamesBuffer, path);
    for (const char* name = names.data(); *name; name += strlen(name) + 1)
    {
        CString section(name);
        if (section == "Protocols" || IsStringInArray(m_SettingNames, section))
            continue;
        auto* setting = new CScanSetting(path, section);
        setting->Load();
        if (setting->m_Section.IsEmpty())
        {
            delete setting;
            continue;
        }
        m_Settings.SetAt(section, setting);
        m_SettingNames.Add(section);
    }
}

void CScanManager::FreeSettings()
{
    for (INT_PTR i = 0; i < m_SettingNames.GetSize(); ++i)
        delete FindSetting(m_SettingNames[i]);
    m_SettingNames.RemoveAll();
    m_Settings.RemoveAll();
}

void CScanManager::AddNewSetting(CScanProtocol* protocol, const CString& sourceName)
{
    CString name;
    name.Format("%s (%s)", static_cast<const char*>(MakeSectionNameSafe(sourceName)),
                static_cast<const char*>(LoadEngineString(IDS_NEW_SETTING_SUFFIX)));
    if (FindSetting(name))
        return;
    auto* setting = new CScanSetting(GetScanConfigPath(), name);
    setting->UIState = 1;
    setting->BaseSetting = 1;
    setting->EntryValid = 0;
    setting->Protocol = protocol->GetType();
    setting->DriverName = sourceName;
    setting->CurrColorPofile = LoadEngineString(IDS_DEFAULT_COLOR_PROFILE);
    setting->ProfileIsGeneric = 0;
    m_Settings.SetAt(name, setting);
    m_SettingNames.Add(name);
    setting->Save();
}

BOOL CScanManager::EnumerateScanners(HWND parent, HWND owner)
{
    if (!IsTwainInstalled())
    {
        if (m_pError)
            m_pError->ReportError(SCANERR_NOT_INSTALLED, 0);
        return FALSE;
    }
    BOOL result = FALSE;
    if (m_Protocols.GetSize() == 0)
    {
        LoadSettings();
        CreateAllScanProtocols(m_Protocols, m_pError, parent, owner);
        for (INT_PTR i = 0; i < m_Protocols.GetSize(); ++i)
        {
            CScanProtocol* protocol = ProtocolAt(m_Protocols, i);
            if (!protocol->OpenProtocol())
                continue;
            m_bEnumerated = 1;
            const CStringArray& sources = protocol->GetSourceList();
            if (sources.GetSize() > 0)
                result = TRUE;
            for (INT_PTR s = 0; s < sources.GetSize(); ++s)
            {
                bool known = false;
                for (INT_PTR n = 0; n < m_SettingNames.GetSize() && !known; ++n)
                {
                    CScanSetting* setting = FindSetting(m_SettingNames[n]);
                    known = setting && setting->DriverName.CompareNoCase(sources[s]) == 0;
                }
                if (!known)
                    AddNewSetting(protocol, sources[s]);
            }
        }
    }
    if (m_Protocols.GetSize() == 0)
    {
        if (m_pError)
            m_pError->ReportError(SCANERR_NO_PROTOCOL, 0);
    }
    else if (m_SettingNames.GetSize() > 0)
    {
        if (!SelectSetting(::GetCurrSetting()))
            SelectDefaultSetting(FALSE);
    }
    return result;
}

BOOL CScanManager::CloseAll()
{
    if (!m_CurrentSetting.IsEmpty())
    {
        if (CScanSetting* setting = GetCurrentSetting())
            ::SetCurrProtocol(setting->Protocol);
        ::SetCurrSetting(m_CurrentSetting);
    }
    const BOOL hadProtocols = m_Protocols.GetSize() > 0;
    for (INT_PTR i = 0; i < m_Protocols.GetSize(); ++i)
    {
        CScanProtocol* protocol = ProtocolAt(m_Protocols, i);
        if (protocol->IsOpen())
            protocol->CloseAll();
        delete protocol;
    }
    m_Protocols.RemoveAll();
    FreeSettings();
    m_bEnumerated = 0;
    m_bSourceOpen = 0;
    return hadProtocols;
}

BOOL CScanManager::GetSettingNames(CStringArray& names, BOOL baseOnly)
{
    for (INT_PTR i = 0; i < m_SettingNames.GetSize(); ++i)
    {
        CScanSetting* setting = FindSetting(m_SettingNames[i]);
        if (!baseOnly || (setting && setting->BaseSetting))
            names.Add(m_SettingNames[i]);
    }
    return names.GetSize() > 0;
}

BOOL CScanManager::SelectSetting(const CString& name)
{
    if (!IsStringInArray(m_SettingNames, name))
        return FALSE;
    m_CurrentSetting = name;
    ::SetCurrSetting(name);
    return TRUE;
}

BOOL CScanManager::GetCurrentSettingName(CString& name)
{
    if (!IsStringInArray(m_SettingNames, m_CurrentSetting))
        return FALSE;
    name = m_CurrentSetting;
    return TRUE;
}

BOOL CScanManager::BuildSettingMaps(const CStringArray& names, CMapStringToString& protocolNames,
                                    CMapStringToPtr& scannerTypes)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
        CScanSetting* setting = FindSetting(names[i]);
        if (!setting)
            continue;
        CString protocol;
        GetProtocolName(setting->Protocol, protocol);
        protocolNames.SetAt(names[i], protocol);
        scannerTypes.SetAt(names[i], reinterpret_cast<void*>(static_cast<INT_PTR>(setting->ScannerType)));
    }
    return names.GetSize() > 0;
}

BOOL CScanManager::SelectDefaultSetting(BOOL uiOnly)
{
    CScanProtocol* protocol = FindProtocol(::GetCurrProtocol());
    if (!protocol && m_Protocols.GetSize() > 0)
        protocol = ProtocolAt(m_Protocols, 0);
    const CString source = protocol ? protocol->GetCurrentSource() : CString();
    if (source.IsEmpty())
        return m_SettingNames.GetSize() > 0 && SelectSetting(m_SettingNames[0]);
    for (INT_PTR i = 0; i < m_SettingNames.GetSize(); ++i)
    {
        CScanSetting* setting = FindSetting(m_SettingNames[i]);
        if (setting && setting->DriverName == source && (!uiOnly || setting->UIState))
            return SelectSetting(m_SettingNames[i]);
    }
    return FALSE;
}

BOOL CScanManager::GetUIState(int& state)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting)
        return FALSE;
    state = setting->UIState;
    return TRUE;
}

BOOL CScanManager::GetScannerType(int& type)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting)
        return FALSE;
    type = setting->ScannerType;
    return TRUE;
}

BOOL CScanManager::GetBedSize(double& width, double& height)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting || setting->UIState)
        return FALSE;
    width = setting->BedWidth;
    height = setting->BedHeight;
    return TRUE;
}

BOOL CScanManager::GetOpticalResolution(double& x, double& y)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting || setting->UIState)
        return FALSE;
    x = y = setting->OpticalRes;
    return TRUE;
}

BOOL CScanManager::GetADFState(int& state)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting || setting->UIState)
        return FALSE;
    state = setting->ADFState;
    return TRUE;
}

BOOL CScanManager::GetCoverColor(int& color)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting || setting->UIState)
        return FALSE;
    color = setting->CoverColor;
    return TRUE;
}

BOOL CScanManager::GetColorProfile(CString& name, int& generic)
{
    CScanSetting* setting = GetCurrentSetting();
    if (!setting)
        return FALSE;
    if (setting->CurrColorPofile.IsEmpty())
    {
        name = LoadEngineString(IDS_DEFAULT_COLOR_PROFILE);
        generic = 0;
        return TRUE;
    }
    name = setting->CurrColorPofile;
    generic = setting->ProfileIsGeneric;
    return TRUE;
}

BOOL CScanManager::OpenSource()
{
    CScanSetting* setting = GetCurrentSetting();
    CScanProtocol* protocol = setting ? FindProtocol(setting->Protocol) : nullptr;
    if (!m_bSourceOpen && protocol)
    {
        protocol->SelectSource(setting->DriverName);
        m_bSourceOpen = protocol->OpenSource() ? 1 : 0;
    }
    return m_bSourceOpen;
}

BOOL CScanManager::CloseSource()
{
    CScanSetting* setting = GetCurrentSetting();
    CScanProtocol* protocol = setting ? FindProtocol(setting->Protocol) : nullptr;
    if (m_bSourceOpen && protocol && protocol->CloseSource())
        m_bSourceOpen = 0;
    return !m_bSourceOpen;
}

CScanProtocol* CScanManager::DrivenProtocol()
{
    CScanSetting* setting = GetCurrentSetting();
    if (!m_bSourceOpen || !setting || setting->UIState)
        return nullptr;
    return FindProtocol(setting->Protocol);
}

BOOL CScanManager::GetImageType(int& imageType, int& bitDepth)
{
    CScanProtocol* protocol = DrivenProtocol();
    return protocol && protocol->GetImageType(imageType, bitDepth);
}

BOOL CScanManager::SetResolution(double x, double y)
{
    CScanProtocol* protocol = DrivenProtocol();
    return protocol && protocol->SetResolution(x, y);
}

BOOL CScanManager::SetImageType(int imageType, int bitDepth)
{
    CScanProtocol* protocol = DrivenProtocol();
    return protocol && protocol->SetImageType(imageType, bitDepth);
}

BOOL CScanManager::GetFrame(double& left, double& top, double& right, double& bottom)
{
    CScanProtocol* protocol = DrivenProtocol();
    return protocol && protocol->GetFrame(left, top, right, bottom);
}

BOOL CScanManager::SetFrame(const double* left, const double* top, const double* right, const double* bottom)
{
    CScanProtocol* protocol = DrivenProtocol();
    return protocol && protocol->SetFrame(left, top, right, bottom);
}

BOOL CScanManager::Acquire(CImageObject* sink, int, int suspendFlatLook)
{
    // The scanner's own dialog is drawn without the flat look of the maker's controls.
    const bool flatLookOff = suspendFlatLook == 1 && IsFlatLookEnabled();
    if (flatLookOff)
        DoFlatLook(0, 0);
    BOOL result = AcquireFromSetting(sink);
    if (flatLookOff)
        DoFlatLook(1, 1);
    return result;
}

BOOL CScanManager::AcquireFromSetting(CImageObject* sink)
{
    auto report = [this](int code) {
        if (m_pError)
            m_pError->ReportError(code, 0);
        return FALSE;
    };
    if (!m_bEnumerated)
        return report(SCANERR_NO_PROTOCOL);
    if (!IsStringInArray(m_SettingNames, m_CurrentSetting))
        return report(m_SettingNames.GetSize() > 0 ? SCANERR_NO_SETTING : SCANERR_NOT_INSTALLED);
    CScanSetting* setting = GetCurrentSetting();
    if (!setting)
        return report(SCANERR_GENERAL);
    CScanProtocol* protocol = FindProtocol(setting->Protocol);
    if (!protocol)
        return FALSE;
    if (!protocol->SelectSource(setting->DriverName))
        return report(SCANERR_NOT_INSTALLED);
    bool openedHere = false;
    if (!m_bSourceOpen)
    {
        if (!OpenSource())
        {
            report(SCANERR_OPEN_SOURCE);
            CloseSource();
            return FALSE;
        }
        openedHere = true;
    }
    protocol->SetShowUI(m_bShowSourceUI);
    BOOL result = FALSE;
    if (setting->UIState)
        result = protocol->Acquire(sink, 1);
    else if (protocol->SetFeederEnabled(setting->ADFState))
        result = protocol->Acquire(sink, 0);
    if (openedHere)
        CloseSource();
    return result;
}

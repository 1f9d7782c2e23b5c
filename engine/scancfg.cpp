// Reading and writing "scancfg.cfg".
#include "engine/scancfg.h"

#include "engine/scanutil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

constexpr char kProtocolsSection[] = "Protocols";
constexpr int kValueChars = 260;
// No scanner bed is larger, and no scanner resolves finer; a value beyond either, or one that is no
// number at all ("nan", "inf"), is damage and reads as absent.
constexpr double kLargestBedInches = 1000.0;
constexpr double kFinestOpticalDpi = 19200.0;
constexpr double kAbsentReal = -1.0;

double SoundReal(double value, double largest)
{
    return std::isfinite(value) && std::fabs(value) <= largest ? value : kAbsentReal;
}

} // namespace

CCfgEntry::CCfgEntry(const CString& path, const CString& section)
    : m_Section(section), m_PreviousSection(section), m_Path(path)
{
}

void CCfgEntry::WriteString(const char* key, const CString& value)
{
    m_CurrentKey = key;
    WritePrivateProfileStringA(m_Section, m_CurrentKey, value, m_Path);
}

void CCfgEntry::WriteInt(const char* key, int value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    WriteString(key, text);
}

void CCfgEntry::WriteDouble(const char* key, double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%f", value);
    WriteString(key, text);
}

CString CCfgEntry::ReadString(const char* key, const CString& fallback)
{
    m_CurrentKey = key;
    char text[kValueChars] = "";
    DWORD copied = GetPrivateProfileStringA(m_Section, m_CurrentKey, "", text, sizeof(text), m_Path);
    return copied > 0 ? CString(text) : fallback;
}

int CCfgEntry::ReadInt(const char* key, int fallback)
{
    CString text = ReadString(key, "");
    return text.IsEmpty() ? fallback : std::atoi(text);
}

double CCfgEntry::ReadDouble(const char* key, double fallback)
{
    CString text = ReadString(key, "");
    return text.IsEmpty() ? fallback : std::atof(text);
}

void CCfgEntry::Save()
{
    Write();
    if (!m_PreviousSection.IsEmpty() && m_PreviousSection != m_Section)
        WritePrivateProfileStringA(m_PreviousSection, nullptr, nullptr, m_Path);
    m_PreviousSection = m_Section;
    m_bDirty = 0;
}

void CCfgEntry::Load()
{
    Read();
    m_bDirty = 0;
}

CScanSetting::CScanSetting(const CString& path, const CString& section) : CCfgEntry(path, section) {}

void CScanSetting::Write()
{
    WriteInt("CoverColor", CoverColor);
    WriteInt("ADFState", ADFState);
    WriteInt("UIState", UIState);
    WriteDouble("BedHeight", BedHeight);
    WriteDouble("BedWidth", BedWidth);
    WriteDouble("OpticalRes", OpticalRes);
    WriteInt("Protocol", Protocol);
    WriteInt("ScannerType", ScannerType);
    WriteString("DriverName", MakeValueSafe(DriverName));
    WriteInt("EntryValid", EntryValid);
    WriteInt("BaseSetting", BaseSetting);
    WriteString("CurrColorPofile", CurrColorPofile);
    WriteInt("ProfileIsGeneric", ProfileIsGeneric);
}

void CScanSetting::Read()
{
    CoverColor = ReadInt("CoverColor", -1);
    ADFState = ReadInt("ADFState", -1);
    UIState = ReadInt("UIState", -1);
    BedHeight = SoundReal(ReadDouble("BedHeight", kAbsentReal), kLargestBedInches);
    BedWidth = SoundReal(ReadDouble("BedWidth", kAbsentReal), kLargestBedInches);
    OpticalRes = SoundReal(ReadDouble("OpticalRes", kAbsentReal), kFinestOpticalDpi);
    Protocol = ReadInt("Protocol", -1);
    ScannerType = ReadInt("ScannerType", -1);
    EntryValid = ReadInt("EntryValid", -1);
    DriverName = ReadString("DriverName", "");
    BaseSetting = ReadInt("BaseSetting", -1);
    CurrColorPofile = ReadString("CurrColorPofile", "");
    ProfileIsGeneric = ReadInt("ProfileIsGeneric", -1);
    m_bDirty = 0;
}

CCurrScannerSetting::CCurrScannerSetting(const CString& path) : CCfgEntry(path, kProtocolsSection) {}

void CCurrScannerSetting::Write()
{
    WriteInt("CurrProtocol", CurrProtocol);
    WriteString("CurrSetting", CurrSetting);
}

void CCurrScannerSetting::Read()
{
    CurrProtocol = ReadInt("CurrProtocol", -1);
    CurrSetting = ReadString("CurrSetting", "");
}

int CCurrScannerSetting::GetCurrProtocol()
{
    Load();
    return CurrProtocol;
}

void CCurrScannerSetting::SetCurrProtocol(int protocol)
{
    CurrProtocol = protocol;
    Save();
}

CString CCurrScannerSetting::GetCurrSetting()
{
    Load();
    return CurrSetting;
}

void CCurrScannerSetting::SetCurrSetting(const CString& setting)
{
    CurrSetting = setting;
    Save();
}

CString GetScanConfigPath()
{
    return GetConfigFilePath("scancfg.cfg");
}

int GetCurrProtocol()
{
    CCurrScannerSetting setting(GetScanConfigPath());
    return setting.GetCurrProtocol();
}

void SetCurrProtocol(int protocol)
{
    CCurrScannerSetting setting(GetScanConfigPath());
    setting.Load();
    setting.SetCurrProtocol(protocol);
}

CString GetCurrSetting()
{
    CCurrScannerSetting setting(GetScanConfigPath());
    return setting.GetCurrSetting();
}

void SetCurrSetting(const CString& setting)
{
    CCurrScannerSetting record(GetScanConfigPath());
    record.Load();
    record.SetCurrSetting(setting);
}

CString MakeSectionNameSafe(const CString& name)
{
    CString safe = MakeValueSafe(name);
    safe.Replace(']', ' ');
    return safe;
}

CString MakeValueSafe(const CString& value)
{
    CString safe = value;
    for (int i = 0; i < safe.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(safe[i]);
        if (c < 0x20 || c == 0x7F)
            safe.SetAt(i, ' ');
    }
    return safe;
}

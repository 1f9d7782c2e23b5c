// The scanner configuration store "scancfg.cfg": one section per configured scanner and the section
// "Protocols" with the current protocol and scanner. Absent or empty values read as -1 (or empty), which
// for the switches means on.
#pragma once

#include <classlib/classlib.h>

// One section of one INI-format file.
class CCfgEntry
{
public:
    CCfgEntry(const CString& path, const CString& section);
    virtual ~CCfgEntry() = default;
    virtual void Write() = 0;
    virtual void Empty() {}
    virtual void Read() = 0;

    void Save();
    void Load();

    void WriteString(const char* key, const CString& value);
    void WriteInt(const char* key, int value);
    void WriteDouble(const char* key, double value);
    CString ReadString(const char* key, const CString& fallback);
    int ReadInt(const char* key, int fallback);
    double ReadDouble(const char* key, double fallback);

    CString m_Section;
    CString m_PreviousSection;
    CString m_Path;
    CString m_CurrentKey;
    int m_bDirty = 1;
};

// One configured scanner.
class CScanSetting : public CCfgEntry
{
public:
    CScanSetting(const CString& path, const CString& section);
    void Write() override;
    void Read() override;

    int CoverColor = 1;
    int ADFState = 0;
    int UIState = 0;
    int EntryValid = 0;
    int BaseSetting = 0;
    double BedHeight = 11.0;
    double BedWidth = 8.5;
    double OpticalRes = 300.0;
    int Protocol = 0;
    int ScannerType = 0;
    CString DriverName;
    // The historic spelling of the key is kept: stored files use it.
    CString CurrColorPofile;
    int ProfileIsGeneric = 0;
};

// The section "Protocols".
class CCurrScannerSetting : public CCfgEntry
{
public:
    explicit CCurrScannerSetting(const CString& path);
    void Write() override;
    void Read() override;

    int GetCurrProtocol();
    void SetCurrProtocol(int protocol);
    CString GetCurrSetting();
    void SetCurrSetting(const CString& setting);

    int CurrProtocol = 1;
    CString CurrSetting;
};

// The path of "scancfg.cfg".
CString GetScanConfigPath();

// Each reads or writes one key of "Protocols" and leaves the other as stored.
int GetCurrProtocol();
void SetCurrProtocol(int protocol);
CString GetCurrSetting();
void SetCurrSetting(const CString& setting);

// A section name made from a source's product name: "]" and control characters would end or break the
// section line, so they become blanks.
CString MakeSectionNameSafe(const CString& name);
// A value for one line of the file: control characters become blanks.
CString MakeValueSafe(const CString& value);

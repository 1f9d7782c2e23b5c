// The wizard's settings file "ScanMgr.ini": CProfile reads and writes keys of one current section of an
// INI file; CScanProfile, embedded in the controller, moves the controller's fields to and from the
// sections "Main Settings", the named settings and "PrescanSection".
#pragma once

#include <classlib/classlib.h>

// Section names the wizard keeps for itself; no saved setting may take one of them.
inline constexpr char kMainSection[] = "Main Settings";
inline constexpr char kPrescanSection[] = "PrescanSection";
inline constexpr char kLastSettingSection[] = "LastSetting";

class CProfile : public CObject
{
public:
    // Each takes a key name and needs a path and a section; with an empty path nothing is read or written
    // (writes 0, GetInt 0, GetString empty).
    BOOL WriteInt(const char* name, int value);
    // A null text deletes the key.
    BOOL WriteString(const char* name, const char* text);
    int GetInt(const char* name, int defaultValue);
    // At most 260 characters.
    CString GetString(const char* name, const char* defaultValue);
    // A null key deletes the whole section.
    BOOL WriteSectionString(const char* section, const char* key, const char* text);
    void Clear();

    void SetSection(const char* section) { m_Section = section; }
    void SetPath(const char* path) { m_Path = path; }
    const CString& GetSection() const { return m_Section; }
    const CString& GetPath() const { return m_Path; }

protected:
    // True when a key of that name is in the current section.
    BOOL HasKey(const char* name);

    CString m_Section;
    CString m_Path;
};

class CScanProfile : public CProfile
{
public:
    void ResetToDefaults();
    // 0 when a write failed; 1 otherwise (also without a setting-name list, when nothing is written).
    int SaveMainSettings();
    int LoadMainSettings();
    int SaveSetting(const char* name);
    int LoadSetting(const char* name);
    void LoadScannerDefault(const char* section);
    int RemoveSetting(const char* name);
    int SaveAll();

    // The default setting's name (string 17862).
    static CString DefaultSettingName();
    // True for names that cannot be a saved setting's section: the wizard's own sections, names with "]"
    // or a line break, and empty ones (case and outer blanks ignored).
    static BOOL IsOwnSectionName(const char* name);
    // The same, and the default setting's name too: the names a user may not save under.
    static BOOL IsReservedSettingName(const char* name);
};

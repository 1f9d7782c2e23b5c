// Stored profiles of data sources ("twntest.cfg"): whether a source has a feeder and a flatbed, their
// sizes and optical resolutions, whether pixel types differ by mode and resolutions by pixel type, and a
// grade that says how far the wizard may drive it. The test sequence measures an open source and writes
// its profile, guarded by a crash key.
#pragma once

#include "engine/twain/twsource.h"

#include <string>

class CTwProfiler;

// Opens the installed source of that product name with its own manager session, runs the test sequence
// on it and closes it again; false when the source cannot be found or opened.
BOOL ProfileInstalledSource(const char* productName, HWND parent, CTwProfiler& profiler);

// Grades of a profile: the wizard drives a source without its own dialog only at 2 or 3.
constexpr TW_UINT16 PROFILE_GRADE_NONE = 0;
constexpr TW_UINT16 PROFILE_GRADE_FAILED = 1;
constexpr TW_UINT16 PROFILE_GRADE_DEFAULTS = 2;
constexpr TW_UINT16 PROFILE_GRADE_FULL = 3;

class CTwProfiler
{
public:
    CTwProfiler();
    virtual ~CTwProfiler();
    CTwProfiler(const CTwProfiler&) = delete;
    CTwProfiler& operator=(const CTwProfiler&) = delete;

    // True when a profile for the identity is in memory or could be loaded.
    BOOL Check(const TW_IDENTITY& identity);
    BOOL LoadProfile();
    void SaveProfile();
    // Measures the open source and stores its profile; the source must be open (state 4).
    BOOL Profile(const TW_IDENTITY& identity);
    void Reset();
    BOOL HasScanTypeOnly(const TW_IDENTITY& identity);

    // The file's full path: the configuration folder and "twntest.cfg".
    static std::string GetProfilePath();
    static std::string SectionName(const TW_IDENTITY& identity);

    int m_BackColor = 1;
    int m_bHasAdf = 0;
    int m_bHasFlatbed = 0;
    int m_bAdfOn = 0;
    int m_ScanType = 0;
    float m_AdfMaxX = 0;
    float m_AdfMaxY = 0;
    float m_FBMaxX = 0;
    float m_FBMaxY = 0;
    float m_AdfOptY = 0;
    float m_AdfOptX = 0;
    float m_FBOptY = 0;
    float m_FBOptX = 0;
    float m_MaxResolution = 0;
    float m_MinResolution = 0;
    CTwAppDS m_Source;
    TW_UINT16 m_Grade = 0;
    TW_IDENTITY m_Identity{};
    int m_bPixAdf = 0;
    int m_bResPix = 0;
    int m_Reserved = 0;
    int m_bTesting = 0;

protected:
    virtual void DefaultNativeResolution(float& x, float& y);
    virtual void DefaultPhysicalSize(float& width, float& height);
    virtual BOOL MayFail(TW_UINT16 msg);
    virtual BOOL RunScanTest() { return FALSE; }
    virtual BOOL ShouldStop() { return FALSE; }
    virtual void BeforeTests() {}
    virtual void OnProgress(int, int) {}
    virtual void AfterTests() {}
    virtual int CrashCheckGate() { return 2; }
    virtual void Validate();
    virtual int ScanTypeToMark() { return 0; }
    virtual BOOL SkipScanTest() { return TRUE; }
    virtual void BeforeStart() {}

private:
    std::string Section() const { return SectionName(m_Identity); }
    std::string CrashSection() const;
    void SetStep(const char* step);
    BOOL SetFeeder(int on);
    int ReadFeeder();
    BOOL MeasureMode(int feeder);
    BOOL TestPixelTypes(CLongArray& types);
    BOOL TestResolutions(const CLongArray& types);
    BOOL TestLayout(int feeder);
    void CopyMissingMode();
};

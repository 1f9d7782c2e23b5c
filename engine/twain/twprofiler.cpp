// Reading, writing and measuring source profiles.
#include "engine/twain/twprofiler.h"

#include "foundation/inifile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Measures what a TWAIN source can do and keeps the result in an INI-style file, one section per
// source identity. Check loads a stored profile, and Profile runs the tests and saves a new one.
// Both work on the same members, so Reset comes before either fills them. While tests run, the
// current step is kept on disk in a second section; if the process dies the entry stays behind,
// and the next Profile can grade the source as failed instead of testing it again.
constexpr char kProfileVersion[] = "Version 8";
// Marks a section whose tests have not finished. Profile writes it before testing and removes it
// with the whole section at the end.
constexpr char kScanTypeOnly[] = "ScanTypeOnly";
constexpr int kLastScanType = 3;
// The values Validate gives a mode that measured nothing.
constexpr float kDefaultWidth = 8.5f;
constexpr float kDefaultHeight = 14;
constexpr float kDefaultOpticalDpi = 200;
// Applies to fresh measurements in Validate; values read from disk are held to kFinestOpticalDpi
// instead.
constexpr float kLargestMeasuredDpi = 600;
// No scanner bed is larger, and no scanner resolves finer: a stored value beyond either, or one that is
// no number, is damage.
constexpr float kLargestBedInches = 1000;
constexpr float kFinestOpticalDpi = 19200;

bool IsWithin(float value, float largest)
{
    // Written so that a value that is no number (NaN) fails too.
    return value > 0 && value <= largest;
}

// A stored mode's sizes and resolutions that no source can report take the defaults of Validate.
void FixDamagedMode(float& width, float& height, float& optX, float& optY)
{
    if (!IsWithin(width, kLargestBedInches))
        width = kDefaultWidth;
    if (!IsWithin(height, kLargestBedInches))
        height = kDefaultHeight;
    if (!IsWithin(optX, kFinestOpticalDpi))
        optX = kDefaultOpticalDpi;
    if (!IsWithin(optY, kFinestOpticalDpi))
        optY = kDefaultOpticalDpi;
}

// Clamps to 0 through 3: -5 becomes 0 and 7 becomes 3.
int ScanTypeInRange(int type)
{
    return type < 0 ? 0 : (type > kLastScanType ? kLastScanType : type);
}

int ReadInt(const std::string& section, const char* key, int fallback, const std::string& path)
{
    // The API returns an unsigned value; the cast turns a fallback of -1 back into -1, which
    // callers test for.
    return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key, fallback, path.c_str()));
}

float ReadReal(const std::string& section, const char* key, const std::string& path)
{
    char text[256] = "";
    GetPrivateProfileStringA(section.c_str(), key, "", text, sizeof(text), path.c_str());
    // A missing key leaves empty text, which atof reads as 0; FixDamagedMode later replaces that
    // with a default.
    return static_cast<float>(std::atof(text));
}

void WriteInt(const std::string& section, const char* key, int value, const std::string& path)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    WritePrivateProfileStringA(section.c_str(), key, text, path.c_str());
}

void WriteReal(const std::string& section, const char* key, float value, const std::string& path)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    WritePrivateProfileStringA(section.c_str(), key, text, path.c_str());
}

bool HasKey(const std::string& section, const char* key, const std::string& path)
{
    // A key that holds -1 counts as missing.
    return ReadInt(section, key, -1, path) != -1;
}

bool Contains(const CLongArray& list, long value)
{
    for (long item : list)
        if (item == value)
            return true;
    return false;
}

} // namespace

CTwProfiler::CTwProfiler()
{
    Reset();
}

CTwProfiler::~CTwProfiler() = default;

std::string CTwProfiler::GetProfilePath()
{
    char dir[MAX_PATH] = "";
    int length = IniGetConfigDir(dir, sizeof(dir));
    std::string path = dir;
    // A root such as "C:\" has 3 characters and already ends in a backslash. The length test also
    // keeps back() away from an empty string.
    if (length > 3 && path.back() != '\\')
        path += '\\';
    return path + "twntest.cfg";
}

std::string CTwProfiler::SectionName(const TW_IDENTITY& identity)
{
    // Works on a copy, so the strings are terminated for "%s" without changing the caller's
    // identity.
    TW_IDENTITY copy = identity;
    TerminateIdentityStrings(copy);
    char name[160];
    // The version is part of the name, so a source updated from 2.0 to 2.1 gets a section of its
    // own and is profiled anew.
    std::snprintf(name, sizeof(name), "%s%s%s,%d.%d", copy.Manufacturer, copy.ProductFamily, copy.ProductName,
                  copy.Version.MajorNum, copy.Version.MinorNum);
    return name;
}

std::string CTwProfiler::CrashSection() const
{
    // Separate from the profile's section, so either can be deleted without the other.
    return "CrashKey" + Section();
}

// Also clears m_bTesting and the identity, so Profile has to set both after calling it.
void CTwProfiler::Reset()
{
    m_BackColor = 1;
    m_bHasAdf = m_bHasFlatbed = m_bAdfOn = 0;
    m_ScanType = 0;
    m_AdfMaxX = m_AdfMaxY = m_FBMaxX = m_FBMaxY = 0;
    m_AdfOptX = m_AdfOptY = m_FBOptX = m_FBOptY = 0;
    m_MaxResolution = m_MinResolution = 0;
    m_Grade = PROFILE_GRADE_NONE;
    std::memset(&m_Identity, 0, sizeof(m_Identity));
    m_bPixAdf = m_bResPix = 0;
    m_Reserved = 0;
    m_bTesting = 0;
}

BOOL CTwProfiler::Check(const TW_IDENTITY& identity)
{
    // A Reset during the tests would wipe the values measured so far.
    if (m_bTesting)
        return TRUE;
    const std::string path = GetProfilePath();
    // The same source needs no second read, unless its section carries the marker of unfinished
    // tests.
    if (std::memcmp(&identity, &m_Identity, sizeof(identity)) == 0 &&
        !HasKey(SectionName(identity), kScanTypeOnly, path))
        return TRUE;
    Reset();
    m_Identity = identity;
    if (LoadProfile())
        return TRUE;
    // Forgets the identity too; otherwise the next call would match it above and return TRUE
    // without a profile.
    Reset();
    return FALSE;
}

// Gives both modes numbers when the source has just one, so that readers need not ask which mode
// exists.
void CTwProfiler::CopyMissingMode()
{
    if (!m_bHasFlatbed)
    {
        m_FBMaxX = m_AdfMaxX;
        m_FBMaxY = m_AdfMaxY;
        m_FBOptX = m_AdfOptX;
        m_FBOptY = m_AdfOptY;
    }
    if (!m_bHasAdf)
    {
        m_AdfMaxX = m_FBMaxX;
        m_AdfMaxY = m_FBMaxY;
        m_AdfOptX = m_FBOptX;
        m_AdfOptY = m_FBOptY;
    }
}

BOOL CTwProfiler::LoadProfile()
{
    const std::string path = GetProfilePath();
    const std::string section = Section();
    int grade = ReadInt(section, "Grade", -1, path);
    char version[64] = "";
    GetPrivateProfileStringA(section.c_str(), "Version", "", version, sizeof(version), path.c_str());
    // A missing grade or a different format version counts as no profile at all.
    if (grade == -1 || std::strcmp(version, kProfileVersion) != 0)
        return FALSE;
    m_Grade = static_cast<TW_UINT16>(grade);
    m_bPixAdf = ReadInt(section, "PixAdf", -1, path);
    m_bResPix = ReadInt(section, "ResPix", -1, path);
    // Missing flags read as -1, which counts as set. The sizes of that mode then read as 0 and end
    // up as 8.5 by 14 inches at 200 dpi.
    m_bHasAdf = ReadInt(section, "HasAdf", -1, path);
    m_bHasFlatbed = ReadInt(section, "HasFB", -1, path);
    m_ScanType = ScanTypeInRange(ReadInt(section, "ScanType", 0, path));
    if (m_bHasFlatbed)
    {
        m_FBMaxX = ReadReal(section, "FBMaxX", path);
        m_FBMaxY = ReadReal(section, "FBMaxY", path);
        m_FBOptX = ReadReal(section, "FBOptX", path);
        m_FBOptY = ReadReal(section, "FBOptY", path);
        m_BackColor = ReadInt(section, "BackColor", -1, path);
    }
    if (m_bHasAdf)
    {
        m_AdfMaxX = ReadReal(section, "AdfMaxX", path);
        m_AdfMaxY = ReadReal(section, "AdfMaxY", path);
        m_AdfOptX = ReadReal(section, "AdfOptX", path);
        m_AdfOptY = ReadReal(section, "AdfOptY", path);
    }
    // Must come before CopyMissingMode, which would otherwise copy damaged values into the other
    // mode.
    if (m_bHasAdf)
        FixDamagedMode(m_AdfMaxX, m_AdfMaxY, m_AdfOptX, m_AdfOptY);
    if (m_bHasFlatbed)
        FixDamagedMode(m_FBMaxX, m_FBMaxY, m_FBOptX, m_FBOptY);
    CopyMissingMode();
    return TRUE;
}

void CTwProfiler::SaveProfile()
{
    const std::string path = GetProfilePath();
    const std::string section = Section();
    WritePrivateProfileStringA(section.c_str(), "Version", kProfileVersion, path.c_str());
    WriteInt(section, "Grade", m_Grade, path);
    WriteInt(section, "ScanType", m_ScanType, path);
    // A failed source keeps just version, grade and scan type, as its measurements mean nothing.
    if (m_Grade == PROFILE_GRADE_FAILED)
        return;
    WriteInt(section, "PixAdf", m_bPixAdf, path);
    WriteInt(section, "ResPix", m_bResPix, path);
    WriteInt(section, "HasAdf", m_bHasAdf, path);
    WriteInt(section, "HasFB", m_bHasFlatbed, path);
    // Just the modes the source has are written; LoadProfile rebuilds the other through
    // CopyMissingMode.
    if (m_bHasAdf)
    {
        WriteReal(section, "AdfMaxX", m_AdfMaxX, path);
        WriteReal(section, "AdfMaxY", m_AdfMaxY, path);
        WriteReal(section, "AdfOptX", m_AdfOptX, path);
        WriteReal(section, "AdfOptY", m_AdfOptY, path);
    }
    if (m_bHasFlatbed)
    {
        WriteReal(section, "FBMaxX", m_FBMaxX, path);
        WriteReal(section, "FBMaxY", m_FBMaxY, path);
        WriteReal(section, "FBOptX", m_FBOptX, path);
        WriteReal(section, "FBOptY", m_FBOptY, path);
        WriteInt(section, "BackColor", m_BackColor, path);
    }
}

// Recovers the scan type of a source whose tests did not finish. On success the identity is
// replaced as well, while the measured values stay as they were.
BOOL CTwProfiler::HasScanTypeOnly(const TW_IDENTITY& identity)
{
    const std::string path = GetProfilePath();
    const std::string section = SectionName(identity);
    if (!HasKey(section, kScanTypeOnly, path))
        return FALSE;
    m_Identity = identity;
    m_ScanType = ScanTypeInRange(ReadInt(section, "ScanType", 0, path));
    return TRUE;
}

void CTwProfiler::DefaultNativeResolution(float& x, float& y)
{
    x = 120;
    y = 120;
}

void CTwProfiler::DefaultPhysicalSize(float& width, float& height)
{
    width = 8.5f;
    height = 14;
}

BOOL CTwProfiler::MayFail(TW_UINT16 msg)
{
    // Sources may refuse these two messages without failing the test that sends them.
    return msg == MSG_GETDEFAULT || msg == MSG_RESET;
}

void CTwProfiler::Validate()
{
    auto fix = [](float& width, float& height, float& optX, float& optY) {
        if (width == 0)
            width = kDefaultWidth;
        if (height == 0)
            height = kDefaultHeight;
        // 0 means nothing was measured. A reported 1200 dpi exceeds 600 and is replaced by 200.
        if (optX == 0 || optX > kLargestMeasuredDpi)
            optX = kDefaultOpticalDpi;
        if (optY == 0 || optY > kLargestMeasuredDpi)
            optY = kDefaultOpticalDpi;
    };
    if (m_bHasAdf)
        fix(m_AdfMaxX, m_AdfMaxY, m_AdfOptX, m_AdfOptY);
    if (m_bHasFlatbed)
        fix(m_FBMaxX, m_FBMaxY, m_FBOptX, m_FBOptY);
}

void CTwProfiler::SetStep(const char* step)
{
    // Written before the test it names, so the entry survives if the source brings the process
    // down.
    WritePrivateProfileStringA(CrashSection().c_str(), "TestNum", step, GetProfilePath().c_str());
}

BOOL CTwProfiler::SetFeeder(int on)
{
    // TRUE says just that the source accepted the value; Profile reads it back to see whether it
    // took effect.
    return m_Source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, on ? 1 : 0);
}

int CTwProfiler::ReadFeeder()
{
    long value = 0;
    // Gives 1 for on, 0 for off and -1 when the source does not answer.
    return m_Source.GetCapLong(CAP_FEEDERENABLED, MSG_GETCURRENT, value) ? (value != 0) : -1;
}

BOOL CTwProfiler::MeasureMode(int feeder)
{
    // The feeder is switched first, because the queries below are meant to answer for that mode.
    SetFeeder(feeder);
    // The references pick the feeder's or the flatbed's members, so one body serves both modes.
    float& optX = feeder ? m_AdfOptX : m_FBOptX;
    float& optY = feeder ? m_AdfOptY : m_FBOptY;
    float& maxX = feeder ? m_AdfMaxX : m_FBMaxX;
    float& maxY = feeder ? m_AdfMaxY : m_FBMaxY;
    auto lower = [this]() {
        // Falls back from full to defaults, but does not raise a grade that is already failed.
        if (m_Grade == PROFILE_GRADE_FULL || m_Grade == PROFILE_GRADE_NONE)
            m_Grade = PROFILE_GRADE_DEFAULTS;
    };
    SetStep(feeder ? "NativeAdf" : "NativeFB");
    // If either axis fails, both are set to 120, even when the first was read.
    if (!m_Source.GetCapFloat(ICAP_XNATIVERESOLUTION, MSG_GET, optX) ||
        !m_Source.GetCapFloat(ICAP_YNATIVERESOLUTION, MSG_GET, optY))
    {
        DefaultNativeResolution(optX, optY);
        lower();
    }
    SetStep(feeder ? "PhysicalAdf" : "PhysicalFB");
    if (!m_Source.GetCapFloat(ICAP_PHYSICALWIDTH, MSG_GET, maxX) ||
        !m_Source.GetCapFloat(ICAP_PHYSICALHEIGHT, MSG_GET, maxY))
    {
        DefaultPhysicalSize(maxX, maxY);
        lower();
    }
    return TRUE;
}

BOOL CTwProfiler::TestPixelTypes(CLongArray& types)
{
    SetStep("PixTypeTest");
    // Comparing the two modes makes sense just when both exist. The flatbed's list is read first
    // and is the one handed back.
    const bool both = m_bHasAdf && m_bHasFlatbed;
    if (both)
        SetFeeder(0);
    long current = 0;
    long ignored = 0;
    if (!m_Source.GetCapLongs(ICAP_PIXELTYPE, MSG_GET, types) || types.empty())
        return FALSE;
    if (!m_Source.GetCapLong(ICAP_PIXELTYPE, MSG_GETDEFAULT, ignored) && !MayFail(MSG_GETDEFAULT))
        return FALSE;
    if (!m_Source.GetCapLong(ICAP_PIXELTYPE, MSG_GETCURRENT, current))
        return FALSE;
    // Sets the current value again, which exercises the set call without changing the setting.
    m_Source.SetCapOne(ICAP_PIXELTYPE, TWTY_UINT16, static_cast<int>(current));
    m_bPixAdf = 0;
    if (both)
    {
        SetFeeder(1);
        CLongArray feederTypes;
        if (!m_Source.GetCapLongs(ICAP_PIXELTYPE, MSG_GET, feederTypes))
            return FALSE;
        // Set when the feeder offers other types than the flatbed. {0, 1} against {0, 1, 2}
        // differs in size; {0, 3} against {0, 1} is caught by the loop.
        m_bPixAdf = feederTypes.size() != types.size();
        for (long type : feederTypes)
            if (!Contains(types, type))
                m_bPixAdf = 1;
        SetFeeder(0);
    }
    return TRUE;
}

BOOL CTwProfiler::TestResolutions(const CLongArray& types)
{
    SetStep("ResTest");
    CFloatArray first;
    float ignored = 0;
    float current = 0;
    if (!m_Source.GetCapFloats(ICAP_XRESOLUTION, MSG_GET, first) || first.empty())
        return FALSE;
    if (!m_Source.GetCapFloat(ICAP_XRESOLUTION, MSG_GETDEFAULT, ignored) && !MayFail(MSG_GETDEFAULT))
        return FALSE;
    if (!m_Source.GetCapFloat(ICAP_XRESOLUTION, MSG_GETCURRENT, current))
        return FALSE;
    m_Source.SetCapFix32(ICAP_XRESOLUTION, current);
    for (float value : first)
    {
        // A minimum of 0 means none found yet, and values of 0 or less are skipped: {0, 100, 300}
        // gives 100 and 300.
        if (value > 0 && (m_MinResolution == 0 || value < m_MinResolution))
            m_MinResolution = value;
        if (value > m_MaxResolution)
            m_MaxResolution = value;
    }
    m_bResPix = 0;
    // Starts at the second type, taking the list already read as the reference, and stops at the
    // first difference.
    for (size_t i = 1; i < types.size() && !m_bResPix; ++i)
    {
        m_Source.SetCapOne(ICAP_PIXELTYPE, TWTY_UINT16, static_cast<int>(types[i]));
        CFloatArray other;
        if (!m_Source.GetCapFloats(ICAP_XRESOLUTION, MSG_GET, other))
            return FALSE;
        m_bResPix = other != first;
    }
    // Leaves the first type selected, because the loop may have stopped on any of them.
    if (!types.empty())
        m_Source.SetCapOne(ICAP_PIXELTYPE, TWTY_UINT16, static_cast<int>(types[0]));
    return TRUE;
}

BOOL CTwProfiler::TestLayout(int feeder)
{
    if (m_bHasAdf && m_bHasFlatbed)
        SetFeeder(feeder);
    float& maxX = feeder ? m_AdfMaxX : m_FBMaxX;
    float& maxY = feeder ? m_AdfMaxY : m_FBMaxY;
    TW_IMAGELAYOUT layout{};
    // Asks for the largest frame measured so far, then reads back what the source granted and
    // keeps that. Asked for 8.5 by 14, a source that answers with a frame 11 high leaves 8.5 by
    // 11.
    layout.Frame = MakeTwFrame(0, 0, maxX, maxY);
    if (!m_Source.SetImageLayout(layout))
        return FALSE;
    TW_IMAGELAYOUT back{};
    if (!m_Source.GetImageLayout(back))
        return FALSE;
    // A difference, since the granted frame need not start at 0.
    maxX = Fix32ToFloat(back.Frame.Right) - Fix32ToFloat(back.Frame.Left);
    maxY = Fix32ToFloat(back.Frame.Bottom) - Fix32ToFloat(back.Frame.Top);
    return TRUE;
}

BOOL CTwProfiler::Profile(const TW_IDENTITY& identity)
{
    Reset();
    m_Grade = PROFILE_GRADE_FULL;
    m_Identity = identity;
    TerminateIdentityStrings(m_Identity);
    // Has to follow Reset, which clears it.
    m_bTesting = 1;
    const std::string path = GetProfilePath();

    char step[64] = "";
    GetPrivateProfileStringA(CrashSection().c_str(), "TestNum", "", step, sizeof(step), path.c_str());
    // Leftover text means an earlier run stopped before its last step. It counts as a crash just
    // when CrashCheckGate also returns 2; otherwise the tests start over.
    if (step[0] && CrashCheckGate() == 2)
    {
        // The last run never finished: the source crashed during a test.
        m_Grade = PROFILE_GRADE_FAILED;
        SaveProfile();
        m_bTesting = 0;
        return FALSE;
    }
    SetStep("Start");
    BeforeStart();
    // The marker and scan type go to disk before the first test, where HasScanTypeOnly finds them
    // if the run breaks off.
    WriteInt(Section(), kScanTypeOnly, 1, path);
    WriteInt(Section(), "ScanType", ScanTypeToMark(), path);
    BeforeTests();

    // Remembered so the user's setting can be restored below; -1 means unknown and skips that.
    const int feederWas = ReadFeeder();
    // Sizes and resolutions are read in inches, the unit of the defaults.
    m_Source.SetCapOne(ICAP_UNITS, TWTY_UINT16, TWUN_INCHES);

    SetStep("AdfTest");
    // A feeder counts just when the source accepts the setting and also reports it as on.
    if (SetFeeder(1) && ReadFeeder() == 1)
        m_bHasAdf = 1;
    else
        SetFeeder(0);
    // The flatbed is ruled out when the source accepts "off" but still reports the feeder as on. A
    // source that refuses the setting, or gives no answer, is taken to have a flatbed.
    if (SetFeeder(0) && ReadFeeder() == 1)
    {
        SetFeeder(0);
        m_bHasFlatbed = 0;
    }
    else
    {
        m_bHasFlatbed = 1;
    }
    if (!m_bHasAdf && !m_bHasFlatbed)
        m_bHasFlatbed = 1;
    OnProgress(10, 1);

    if (m_bHasFlatbed)
        MeasureMode(0);
    if (m_bHasAdf)
        MeasureMode(1);
    CopyMissingMode();
    OnProgress(40, 2);

    CLongArray types;
    // The first test fills the type list that the second walks through, so the second is skipped
    // when the first fails.
    bool ok = TestPixelTypes(types) && TestResolutions(types);
    OnProgress(70, 3);
    SetStep("LayoutTest");
    if (ok && m_bHasFlatbed)
        ok = TestLayout(0);
    if (ok && m_bHasAdf)
        ok = TestLayout(1);
    if (!ok)
        m_Grade = PROFILE_GRADE_FAILED;
    if (feederWas >= 0)
        SetFeeder(feederWas);
    if (m_Grade != PROFILE_GRADE_FAILED && !SkipScanTest())
    {
        SetStep("ScanTest");
        RunScanTest();
    }
    AfterTests();
    OnProgress(100, 4);

    if (HasKey(Section(), kScanTypeOnly, path))
    {
        // Read back from disk, so a value written there during the tests is kept.
        m_ScanType = ReadInt(Section(), "ScanType", 0, path);
        // A null key deletes the whole section, marker included, before SaveProfile writes it
        // anew.
        WritePrivateProfileStringA(Section().c_str(), nullptr, nullptr, path.c_str());
    }
    Validate();
    SaveProfile();
    // Comes after the save: a crash at any earlier point still leaves the step name for the next
    // run.
    WritePrivateProfileStringA(CrashSection().c_str(), nullptr, nullptr, path.c_str());
    m_bTesting = 0;
    return m_Grade != PROFILE_GRADE_FAILED;
}

BOOL ProfileInstalledSource(const char* productName, HWND parent, CTwProfiler& profiler)
{
    CTwDsmContainer container;
    if (!container.OpenDsm(parent))
        return FALSE;
    TW_IDENTITY identity{};
    BOOL found = container.GetFirstSource(&identity);
    // Compares whole names, case included, and stops at the field's size if a name fills it
    // without a terminator.
    while (found && std::strncmp(identity.ProductName, productName, sizeof(identity.ProductName)) != 0)
    {
        identity = TW_IDENTITY{};
        found = container.GetNextSource(&identity);
    }
    BOOL result = FALSE;
    if (found && container.OpenSource(&identity))
    {
        profiler.Profile(identity);
        // Profiles with fallback values count as success too; just a failed or missing grade does
        // not.
        result = profiler.m_Grade == PROFILE_GRADE_DEFAULTS || profiler.m_Grade == PROFILE_GRADE_FULL;
        container.CloseSource();
    }
    container.CloseDsm();
    return result;
}

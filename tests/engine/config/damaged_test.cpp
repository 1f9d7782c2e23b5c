// Damaged copies of "scancfg.cfg" and "twntest.cfg": whatever the damage, the engine reads values a
// scanner can have, or reads the damaged one as absent.
#include "engine/scancfg.h"
#include "engine/twain/twprofiler.h"
#include "support/isolated_test.h"
#include "support/mutator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace qvxtest;

namespace
{
// Saves valid settings and source profiles, then puts damaged copies in their place one at a time
// and loads each through the engine. A value may come back as absent or within fixed bounds, and a
// source profile may also be refused as a whole. Each test ends by requiring that no assertion
// reports were collected on the way.
class DamagedFiles : public IsolatedTest
{
};

// A real read from the file is absent (-1), or a size or resolution a scanner can have.
void ExpectSoundReal(double value, double largest, const char* what)
{
    EXPECT_TRUE(std::isfinite(value)) << what;
    // Absent is exactly -1.0; any other value, NaN included, goes on to the bound.
    if (value != -1.0)
    {
        // The bound is on the magnitude, so with a limit of 1000 a value of -2000 fails just as
        // 2000 does.
        EXPECT_LE(std::fabs(value), largest) << what;
    }
}

TEST_F(DamagedFiles, ScannerSettingsReadAsSoundOrAbsent)
{
    const CString path = GetScanConfigPath();
    DeleteFileA(path);
    for (const char* name : {"Flatbed (default)", "Feeder (default)"})
    {
        CScanSetting setting(path, name);
        setting.ADFState = 1;
        setting.BedWidth = 8.5;
        setting.BedHeight = 14;
        setting.OpticalRes = 600;
        setting.Protocol = 1;
        setting.ScannerType = 2;
        setting.DriverName = "Halvo Virtual Scanner";
        setting.CurrColorPofile = "Scanner - sRGB";
        setting.Save();
    }
    SetCurrProtocol(1);
    SetCurrSetting("Flatbed (default)");
    const std::string valid = ReadBytes(static_cast<const char*>(path));
    // Damaging an almost empty file would prove little, so the test stops here if the saves above
    // did not produce real content.
    ASSERT_GT(valid.size(), 300u);

    for (const MutatedFile& file : MutateFile(valid, 3101, 300))
    {
        // Adds the name of the damaged copy to any failure in this pass, which is the only way to
        // tell which copy caused it.
        SCOPED_TRACE(file.name);
        WriteBytes(static_cast<const char*>(path), file.bytes);
        // As the scanner manager loads them: every section but "Protocols".
        std::vector<char> names(61440, 0);
        // Damage can change section names or their number, so they are read afresh from each copy
        // instead of using the two names saved above.
        GetPrivateProfileSectionNamesA(names.data(), static_cast<DWORD>(names.size()), path);
        // The list is null-terminated names ending in an empty one. "Flatbed (default)" has 17
        // characters, so the step to the next name is 18; the zero-filled buffer ends the loop at
        // once when there are no names.
        for (const char* name = names.data(); *name; name += std::strlen(name) + 1)
        {
            CScanSetting setting(path, name);
            setting.Load();
            ExpectSoundReal(setting.BedWidth, 1000, "BedWidth");
            ExpectSoundReal(setting.BedHeight, 1000, "BedHeight");
            ExpectSoundReal(setting.OpticalRes, 19200, "OpticalRes");
            EXPECT_LT(setting.DriverName.GetLength(), 260);
            EXPECT_LT(setting.CurrColorPofile.GetLength(), 260);
        }
        // The result is not compared, since damage can leave another number there; the call only
        // has to get through the damaged text.
        GetCurrProtocol();
        EXPECT_LT(GetCurrSetting().GetLength(), 260);
    }
    // Taken once after the loop, so a report here may come from any of the copies and carries no
    // copy name.
    EXPECT_TRUE(TakeAssertionReports().empty());
}

// Starts from zeroed fields and gives the same values at each call, so the profile saved under
// this identity is the one Check looks up later.
TW_IDENTITY Identity()
{
    TW_IDENTITY identity{};
    identity.Version.MajorNum = 2;
    identity.Version.MinorNum = 1;
    std::strcpy(identity.Manufacturer, "Halvo");
    std::strcpy(identity.ProductFamily, "Virtual");
    std::strcpy(identity.ProductName, "Scanner");
    return identity;
}

TEST_F(DamagedFiles, SourceProfilesLoadWithSoundSizesOrNotAtAll)
{
    const std::string path = CTwProfiler::GetProfilePath();
    DeleteFileA(path.c_str());
    {
        CTwProfiler profiler;
        profiler.m_Identity = Identity();
        profiler.m_Grade = PROFILE_GRADE_FULL;
        profiler.m_ScanType = 2;
        profiler.m_bHasAdf = 1;
        profiler.m_bHasFlatbed = 1;
        profiler.m_AdfMaxX = 8.5f;
        profiler.m_AdfMaxY = 14;
        profiler.m_AdfOptX = profiler.m_AdfOptY = 300;
        profiler.m_FBMaxX = 8.5f;
        profiler.m_FBMaxY = 11.7f;
        profiler.m_FBOptX = profiler.m_FBOptY = 600;
        profiler.SaveProfile();
    }
    // These bytes are the undamaged source for every copy; the file itself is overwritten in each
    // pass.
    const std::string valid = ReadBytes(path);
    ASSERT_GT(valid.size(), 100u);

    int loaded = 0;
    for (const MutatedFile& file : MutateFile(valid, 3108, 300))
    {
        SCOPED_TRACE(file.name);
        WriteBytes(path, file.bytes);
        // Each copy needs a new profiler, because one that already holds a profile can keep it and
        // not read the file again.
        CTwProfiler profiler;
        // Refusing a damaged profile is a valid outcome, so such a copy is passed over and not
        // counted.
        if (!profiler.Check(Identity()))
            continue;
        ++loaded;
        EXPECT_GE(profiler.m_ScanType, 0);
        EXPECT_LE(profiler.m_ScanType, 3);
        // A profile that names neither mode has no sizes to give.
        if (!profiler.m_bHasAdf && !profiler.m_bHasFlatbed)
            continue;
        // All four sizes are checked even if only one mode is present, since a missing flatbed
        // takes the feeder's values and must not be left at zero.
        for (float size : {profiler.m_AdfMaxX, profiler.m_AdfMaxY, profiler.m_FBMaxX, profiler.m_FBMaxY})
        {
            EXPECT_GT(size, 0) << "a bed of no size gives frames of no size";
            EXPECT_LE(size, 1000);
        }
        for (float dpi : {profiler.m_AdfOptX, profiler.m_AdfOptY, profiler.m_FBOptX, profiler.m_FBOptY})
        {
            EXPECT_GT(dpi, 0);
            EXPECT_LE(dpi, 19200);
        }
    }
    // Without this count the test would also pass if Check refused every copy, with none of the
    // bounds above ever tried.
    EXPECT_GT(loaded, 100) << "most damage leaves a profile to read";
    EXPECT_TRUE(TakeAssertionReports().empty());
}
} // namespace

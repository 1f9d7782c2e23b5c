// Stored source profiles in "twntest.cfg": what counts as a profile and what a loaded one says.
#include "engine/twain/twprofiler.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace qvxtest;

namespace
{

// Checks how stored source profiles are named, accepted, reloaded and saved. An identity gives the
// section name, Check looks that section up and fills the profiler, and SaveProfile writes one
// back. Tests write sections as raw text or change single keys behind the profiler's back, so the
// names they spell out must match what the identity built here yields.
TW_IDENTITY Identity(const char* product)
{
    TW_IDENTITY identity{};
    identity.Version.MajorNum = 2;
    identity.Version.MinorNum = 1;
    std::strcpy(identity.Manufacturer, "Halvo");
    std::strcpy(identity.ProductFamily, "Virtual");
    std::strcpy(identity.ProductName, product);
    return identity;
}

// Deletes the profile file once the isolated folder is set up, so the sections a test finds are
// its own.
class Profiles : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_Path = CTwProfiler::GetProfilePath();
        DeleteFileA(m_Path.c_str());
    }
    void Write(const std::string& text) { WriteBytes(m_Path, text); }

    std::string m_Path;
};

} // namespace

TEST_F(Profiles, SectionNameAndPath)
{
    EXPECT_EQ(m_Path, Isolated().configDir + "twntest.cfg");
    // Manufacturer, family and product are joined with nothing between them, then a comma and the
    // version follow.
    EXPECT_EQ(CTwProfiler::SectionName(Identity("Scanner")), "HalvoVirtualScanner,2.1");
    // A source that fills a text field to its last byte still gives a bounded name.
    TW_IDENTITY full = Identity("x");
    // Overwrites the terminator too. The field has 34 bytes and the name keeps 33 of them, so
    // reading must stop at the end of the field and not at a null.
    std::memset(full.ProductName, 'P', sizeof(full.ProductName));
    EXPECT_EQ(CTwProfiler::SectionName(full), "HalvoVirtual" + std::string(33, 'P') + ",2.1");
}

TEST_F(Profiles, OnlyVersion8WithAGradeCounts)
{
    // A has a grade but the wrong version, B the right version but no grade, and C has both; only
    // C may load.
    Write("[HalvoVirtualA,2.1]\r\nVersion=Version 7\r\nGrade=3\r\n"
          "[HalvoVirtualB,2.1]\r\nVersion=Version 8\r\n"
          "[HalvoVirtualC,2.1]\r\nVersion=Version 8\r\nGrade=3\r\nHasAdf=1\r\nHasFB=0\r\nPixAdf=0\r\nResPix=1\r\n"
          "AdfMaxX=8.5\r\nAdfMaxY=14\r\nAdfOptX=300\r\nAdfOptY=600\r\nScanType=2\r\n");
    CTwProfiler profiler;
    // One profiler serves all three, so a refused check must not keep a later one from loading.
    EXPECT_FALSE(profiler.Check(Identity("A")));
    EXPECT_FALSE(profiler.Check(Identity("B")));
    ASSERT_TRUE(profiler.Check(Identity("C")));
    EXPECT_EQ(profiler.m_Grade, 3);
    EXPECT_EQ(profiler.m_ScanType, 2);
    EXPECT_EQ(profiler.m_bResPix, 1);
    // Without a flatbed the feeder's values stand for it.
    EXPECT_FLOAT_EQ(profiler.m_FBMaxX, 8.5f);
    EXPECT_FLOAT_EQ(profiler.m_FBMaxY, 14);
    EXPECT_FLOAT_EQ(profiler.m_FBOptY, 600);
}

TEST_F(Profiles, ScanTypeOnlyReloadsAtEveryCheck)
{
    Write("[HalvoVirtualD,2.1]\r\nVersion=Version 8\r\nGrade=2\r\nHasAdf=0\r\nHasFB=1\r\nScanTypeOnly=1\r\n");
    CTwProfiler profiler;
    ASSERT_TRUE(profiler.Check(Identity("D")));
    // Changes the file directly, so the profiler can learn of grade 3 only by reading again.
    WritePrivateProfileStringA("HalvoVirtualD,2.1", "Grade", "3", m_Path.c_str());
    ASSERT_TRUE(profiler.Check(Identity("D")));
    EXPECT_EQ(profiler.m_Grade, 3);
    // A null value deletes the key. The profile in memory was loaded while the key was set, yet
    // the next check must not reload, so the key's present state in the file decides.
    WritePrivateProfileStringA("HalvoVirtualD,2.1", "ScanTypeOnly", nullptr, m_Path.c_str());
    WritePrivateProfileStringA("HalvoVirtualD,2.1", "Grade", "2", m_Path.c_str());
    ASSERT_TRUE(profiler.Check(Identity("D")));
    EXPECT_EQ(profiler.m_Grade, 3); // the profile in memory stands
}

TEST_F(Profiles, FailedProfilesAreStoredShort)
{
    CTwProfiler profiler;
    profiler.m_Identity = Identity("E");
    profiler.m_Grade = PROFILE_GRADE_FAILED;
    // Set on purpose, so that the missing HasFB below shows the key was left out and not merely
    // unset.
    profiler.m_bHasFlatbed = 1;
    profiler.SaveProfile();
    char keys[512] = "";
    DWORD length = GetPrivateProfileSectionA("HalvoVirtualE,2.1", keys, sizeof(keys), m_Path.c_str());
    // The entries are parted by null characters, so the length is passed; without it the string
    // would end after the first entry.
    std::string all(keys, length);
    EXPECT_NE(all.find("Version=Version 8"), std::string::npos);
    EXPECT_NE(all.find("Grade=1"), std::string::npos);
    // The scan type was not set above, but a failed profile still stores it, as 0.
    EXPECT_NE(all.find("ScanType=0"), std::string::npos);
    EXPECT_EQ(all.find("HasFB"), std::string::npos);
}

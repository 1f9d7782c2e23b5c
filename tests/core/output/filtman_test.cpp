// The filter manager over the reference host: lists, exports with their palettes, the path questions
// that must never read a dotted folder as an extension, and batch renaming that says when a file stayed.
#include "output_fixture.h"

#include "core/scanlib.h"

namespace
{
TEST_F(OutputTest, LoadsTheHostsListsWithNativeFormatFirst)
{
    ASSERT_EQ(m_pFilters->GetExportFilters().size(), 3u);
    EXPECT_STREQ(m_pFilters->GetExportFilters()[0].defaultExtension, ".zpm");
    EXPECT_STREQ(m_pFilters->GetExportFilters()[2].defaultExtension, ".jpg");
    EXPECT_EQ(m_pFilters->FindFilterIndex(".JPG", 1), 2);
    EXPECT_EQ(m_pFilters->FindFilterIndex(".zpm", 1), 0);
    // An extension no filter has also gives index 0, the same as .zpm, so 0 alone doesn't tell a
    // match from the fallback.
    EXPECT_EQ(m_pFilters->FindFilterIndex(".xyz", 1), 0);
    EXPECT_TRUE(m_pFilters->IsKnownExtension("C:\\a\\b.JPEG", 1));
    EXPECT_FALSE(m_pFilters->IsKnownExtension("C:\\a\\b.jpeg", 0));
    EXPECT_FALSE(m_pFilters->IsKnownExtension("C:\\a.jpg\\b", 1));
}

TEST_F(OutputTest, ExportFormatsStayInsideTheOptionTable)
{
    const FilterOptionList* jpeg = m_pFilters->GetExportFormats(2, FILTER_TYPE_COLOR);
    ASSERT_TRUE(jpeg);
    ASSERT_EQ(jpeg->size(), 2u);
    EXPECT_STREQ((*jpeg)[1].name, "Smaller file");
    EXPECT_EQ((*jpeg)[1].index, 1);
    // Bit 7 of the type byte answers for every mask bit from 7 up.
    EXPECT_TRUE(m_pFilters->GetExportFormats(0, FILTER_TYPE_TRUECOLOR));
    // Three filters have indices 0 to 2, so -1 and 3 are the nearest values outside on either
    // side; each gets null, not a neighbouring row.
    for (int index : {-1, 3, 1000})
        EXPECT_EQ(m_pFilters->GetExportFormats(index, FILTER_TYPE_COLOR), nullptr) << index;
}

struct PathCase
{
    const char* path;
    bool hasExtension;
    const char* extension;
    const char* stripped;
};
// The two calls cut at different dots of the last component. For my.scan.bmp the extension starts
// at the first dot, giving .scan.bmp, but stripping cuts at the last, leaving my.scan, so joining
// both results does not restore the name.
constexpr PathCase PATH_CASES[] = {
    {"my.scan.bmp", true, ".scan.bmp", "my.scan"},
    {"C:\\Users\\j.doe\\a.bmp", true, ".bmp", "C:\\Users\\j.doe\\a"},
    {"C:\\my.scans\\scan", false, "", "C:\\my.scans\\scan"},
    {"C:\\my.scans\\", false, "", "C:\\my.scans\\"},
    {"", false, "", ""},
};

TEST_F(OutputTest, ExtensionsComeOnlyFromTheLastComponent)
{
    for (const PathCase& c : PATH_CASES)
    {
        CString extension, name = c.path;
        EXPECT_EQ(!!CFilterManager::GetExtension(c.path, extension), c.hasExtension) << c.path;
        if (c.hasExtension)
        {
            EXPECT_STREQ(extension, c.extension) << c.path;
        }
        EXPECT_EQ(!!CFilterManager::StripExtension(name), c.hasExtension) << c.path;
        // Checked for the failed cases too: a name without an extension must come back unchanged,
        // even when its folder has a dot.
        EXPECT_STREQ(name, c.stripped) << c.path;
    }
    EXPECT_TRUE(m_pFilters->IsExportable("C:\\Users\\j.doe\\page.tif.jpg", 0) == 0); // ".tif.jpg" is no pattern
    EXPECT_EQ(m_pFilters->IsExportable("C:\\Users\\j.doe\\page.jp", 0), 1);
    EXPECT_EQ(m_pFilters->IsExportable("C:\\Users\\j.bmp\\page", 0), 0);
}

TEST_F(OutputTest, CompactsPathsForMessages)
{
    std::string longName(52, 'n');
    // The result must be shorter than the limit of 40. In the first case keeping Beach, Morning
    // and picture.bmp gives 32 characters; Holiday and its backslash would make exactly 40, so it
    // is dropped. The second path has 28 and stays whole. The last has a file name of 52, too long
    // by itself, so three dots and its last 36 characters make 39.
    struct
    {
        std::string path;
        std::string expected;
    } cases[] = {
        {"C:\\Images\\Scans\\Holiday\\Beach\\Morning\\picture.bmp", "C:\\...\\Beach\\Morning\\picture.bmp"},
        {"C:\\Images\\Scans\\pictures.bmp", "C:\\Images\\Scans\\pictures.bmp"},
        {"C:\\a\\" + longName, "..." + longName.substr(longName.size() - 36)},
    };
    for (const auto& c : cases)
    {
        std::string compact = CFilterManager::CompactPath(c.path.c_str(), 40);
        EXPECT_EQ(compact, c.expected);
        EXPECT_LT(compact.size(), 40u);
    }
}

TEST_F(OutputTest, FileExistsForLongPaths)
{
    std::string folder = m_Folder + std::string(120, 'd') + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string path = folder + "scan.zpm";
    // The subfolder and file name alone come to 129 characters, so the path passes 128 however
    // short the test folder's own path is.
    ASSERT_GE(path.size(), 128u);
    qvxtest::WriteBytes(path, "x");
    EXPECT_TRUE(CFilterManager::FileExists(path.c_str()));
    EXPECT_FALSE(CFilterManager::FileExists((folder + "other.zpm").c_str()));
    EXPECT_FALSE(CFilterManager::FileExists(folder.c_str()));
}

TEST_F(OutputTest, ExportsThroughTheHostAndFreesWhatItMade)
{
    for (int type : {IMAGE_RGB24, IMAGE_GREY8, IMAGE_BW1})
    {
        ImagePtr image = MakeImage(type);
        ASSERT_TRUE(image);
        std::string path = m_Folder + "export" + std::to_string(type) + ".bmp";
        EXPECT_TRUE(m_pFilters->ExportImage(path.c_str(), image.get(), nullptr, nullptr)) << type;
        EXPECT_TRUE(CFilterManager::FileExists(path.c_str()));
        _rimage* back = m_pFilters->ImportFile(path.c_str(), 0, 0, nullptr, nullptr);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 16);
        ScanLib::FreeImage(back);
    }
    EXPECT_EQ(m_pFilters->ExportImage("x.bmp", nullptr, nullptr, nullptr), 0);

    ImagePtr image = MakeImage();
    // The loop above made successful exports, so the record is emptied first; the count below then
    // covers the failed export alone, which must still be ended once.
    ClearRecordedScanLibCalls();
    FailScanLibSlot(ScanLibSlot::ExportFile);
    EXPECT_FALSE(m_pFilters->ExportImage((m_Folder + "failed.bmp").c_str(), image.get(), nullptr, nullptr));
    EXPECT_EQ(CountScanLibCalls(ScanLibSlot::EndExport), 1);
}

TEST_F(OutputTest, RenamingSaysWhenAFileStayed)
{
    WriteFile("a.tif", "A");
    WriteFile("b.tif", "B");
    CStringArray names;
    names.Add("a.tif");
    names.Add("missing.tif");
    names.Add("b.tif");
    // Numbers follow the position in the list, not the count of files moved: missing.tif uses up
    // 01, so b.tif at position 2 becomes page02.tif. A source that isn't there does not make the
    // call fail.
    EXPECT_TRUE(m_pFilters->RenameNumberedFiles(names, (m_Folder + "page.tif").c_str()));
    EXPECT_EQ(ReadFile(m_Folder + "page00.tif"), "A");
    EXPECT_EQ(ReadFile(m_Folder + "page02.tif"), "B");

    // A target that exists cannot be moved onto: the file keeps its name and the caller hears of it.
    WriteFile("c.tif", "C");
    WriteFile("keep00.tif", "K");
    CStringArray blocked;
    blocked.Add("c.tif");
    EXPECT_FALSE(m_pFilters->RenameNumberedFiles(blocked, (m_Folder + "keep.tif").c_str()));
    EXPECT_EQ(ReadFile(m_Folder + "c.tif"), "C");
    EXPECT_EQ(ReadFile(m_Folder + "keep00.tif"), "K");
}
} // namespace

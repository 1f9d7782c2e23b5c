// The naming rules of the file pages and the quick file dialog, without windows.
#include "pages/filtman.h"
#include "pages/output/filenaming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::vector<FilterRecord> kFilters = {
    {"Halvo picture (*.zpm)", ".zpm", 1},
    {"Windows bitmap (*.bmp)", ".bmp", 2},
    {"TIFF picture (*.tif)", ".tif", 3},
};

TEST(FileNaming, ShownNamesTakeTheNewExtensionAtTheirCut)
{
    struct Case
    {
        const char* name;
        const char* extension;
        ExtensionCut cut;
        const char* expected;
    } cases[] = {
        {"page.zpm", ".BMP", ExtensionCut::FIRST_DOT, "page.bmp"},
        {"my.scan.zpm", ".bmp", ExtensionCut::FIRST_DOT, "my.bmp"},
        {"my.scan.zpm", ".bmp", ExtensionCut::LAST_DOT, "my.scan.bmp"},
        {"scan", ".tif", ExtensionCut::FIRST_DOT, "scan.tif"},
        // A path picked in the file list: the folder's dot is no extension.
        {"C:\\my.scans\\in it\\page.zpm", ".bmp", ExtensionCut::FIRST_DOT, "page.bmp"},
        {"C:\\my.scans\\noext", ".bmp", ExtensionCut::LAST_DOT, "noext.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), WithExtension(c.name, c.extension, c.cut)) << c.name;
}

TEST(FileNaming, TheFileListShowsFoldersAndTheChosenType)
{
    auto imports = [](const CString& path) {
        CString extension;
        CFilterManager::GetExtension(path, extension);
        extension.MakeLower();
        return extension == ".bmp" || extension == ".zpm";
    };
    struct Case
    {
        const char* path;
        const char* current;
        BOOL shown;
    } cases[] = {
        {"C:\\out\\folder", ".bmp", TRUE},
        {"C:\\my.folder\\readme", ".bmp", TRUE}, // the folder's dot is not the file's
        {"C:\\out\\Scan.BMP", ".bmp", TRUE},
        {"C:\\out\\scan.zpm", ".bmp", FALSE},
        {"C:\\out\\my.scan.bmp", ".bmp", FALSE}, // its extension runs from the first dot
        {"C:\\out\\scan.zpm", ".*", TRUE},
        {"C:\\out\\notes.txt", ".*", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, IsListedFile(c.path, c.current, imports)) << c.path << " " << c.current;
}

TEST(FileNaming, ATypedNameKeepsAKnownExtensionOrThePreviousOne)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        const char* name;
        int filter;
    } cases[] = {
        {"scan.tif", "page.zpm", "scan.tif", 2}, {"Scan.TIF", "page.zpm", "Scan.tif", 2},
        {"scan.zpm", "page.bmp", "scan.zpm", 0}, {"scan.abc", "page.zpm", "scan.zpm", -1},
        {"scan", "page.bmp", "scan.bmp", -1},
    };
    for (const Case& c : cases)
    {
        const TypedName read = ReadTypedName(c.typed, c.shown, kFilters);
        EXPECT_EQ(CString(c.name), read.name) << c.typed;
        EXPECT_EQ(c.filter, read.filter) << c.typed;
    }
}

TEST(FileNaming, ACommitNeedsAFolderAndANameThatCanBeSaved)
{
    const std::string longFolder = "C:\\" + std::string(240, 'f') + "\\";
    struct Case
    {
        std::string folder;
        const char* name;
        const char* base; // null: the commit fails
    } cases[] = {
        {"C:\\my.scans\\in it\\", "page.bmp", "page"},
        {"C:\\out\\", "my.scan.bmp", "my.scan"},
        {"", "page.bmp", nullptr},
        {"C:\\out\\", ".bmp", nullptr},
        {"C:\\out\\", "", nullptr},
        {"C:\\out\\", "a:b.bmp", nullptr},
        {"C:\\out\\", "a?b.bmp", nullptr},
        {"C:\\out\\", "sub\\b.bmp", nullptr},
        {"C:\\out\\", "tab\there.bmp", nullptr},
        {longFolder, "0123456789a.bmp", "0123456789a"}, // 259 characters
        {longFolder, "0123456789ab.bmp", nullptr},      // 260
    };
    for (const Case& c : cases)
    {
        CString path = "stale", base = "stale";
        const BOOL made = ComposeOutputPath(c.folder.c_str(), c.name, path, base);
        EXPECT_EQ(c.base != nullptr, made) << c.folder << c.name;
        EXPECT_EQ(CString(c.base ? c.base : ""), base) << c.name;
        EXPECT_EQ(made ? CString((c.folder + c.name).c_str()) : CString(), path) << c.name;
    }
}
} // namespace

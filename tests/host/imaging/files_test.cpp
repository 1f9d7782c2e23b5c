// File filters: the lists the wizard reads, round trips in all three formats with their resolution, and
// an export that fails leaving the old file whole. The bitmap and JPEG written last stay in imaging_out
// for the ImageMagick check that runs after this program.
#include "fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Runs the file filters from registration through listing, export and import, using real files.
// Two wrappers fill in the parameter block and keep the begin, work and end calls in order, so the
// tests deal in names and images. One global holds the progress callback for exports. Most files
// go to the temporary folder and are deleted by the test that wrote them.
std::vector<std::string> Texts(const char* list)
{
    std::vector<std::string> texts;
    // Strings lie one after another, each with its terminator, and an empty string ends the list;
    // the + 1 steps over the terminator.
    while (*list)
    {
        texts.emplace_back(list);
        list += texts.back().size() + 1;
    }
    return texts;
}

// Reads raw bytes, so two results can be compared exactly. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every Export call picks this up, so a test that sets it must put it back to null or later
// exports would use it too.
ScanLibFilterProgressProc g_progress = nullptr;

BOOL Export(const std::string& name, _rimage* image, int option = 0)
{
    ScanLibFilterParams params{};
    params.size = FILTER_PARAMS_SIZE;
    params.flags = 0x800024;
    params.exporting = 1;
    params.one16 = 1;
    params.fitMode = 1;
    params.width = image->width;
    params.height = image->height;
    params.bitsPerPixel = BitsPerPixel(*image);
    params.xRes = image->xRes;
    params.yRes = image->yRes;
    params.option = option;
    params.fileName = name.c_str();
    params.imageType = image->type;
    params.exportImage = image;
    params.progress = g_progress;
    const BOOL result = T.ExportFile(&params);
    // The end call runs after a failed export as well.
    T.EndExport(&params);
    return result;
}

// Returns null when either step fails; otherwise the caller frees the image. A nonzero fitWidth
// alone switches to fitting, so fitHeight has no such effect by itself.
_rimage* Import(const std::string& name, int fitWidth = 0, int fitHeight = 0)
{
    ScanLibFilterParams params{};
    params.size = FILTER_PARAMS_SIZE;
    params.flags = fitWidth ? 0x800864 : 0x800024;
    params.one16 = 1;
    params.fitMode = fitWidth ? 16 : 1;
    params.fileName = name.c_str();
    _rimage* image = nullptr;
    if (T.BeginImport(&params))
    {
        // The target size is set between the begin call and the import itself.
        params.target = ScanLibRect{0, 0, fitWidth, fitHeight};
        if (T.ImportFile(&params))
            image = params.importedImage;
    }
    T.EndImport(&params);
    return image;
}

std::string TempName(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA returns a path that ends in a backslash, so the name can follow directly.
    return std::string(folder) + name;
}

Rgb Picture(int x, int y)
{
    // Each channel has its own factor, so swapped channels or axes show up: (2, 3) gives 74, 159,
    // 55.
    return Rgb{(x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256};
}

TEST_F(Imaging, TheFilterListsPutAllFormatsFirstAndStayValid)
{
    ScanLibFilterRegistration registration{};
    registration.size = FILTER_REGISTRATION_SIZE;
    registration.flags = 0x2002;
    EXPECT_NE(T.RegisterFilters(&registration), 0);

    ScanLibFilterList imports{};
    ASSERT_TRUE(T.GetFilterList(0, &imports, FILTER_LIST_IMPORT_MASK, 0));
    const std::vector<std::string> importPairs = Texts(imports.pairs);
    // Eight texts are four pairs of label and pattern: the combined entry and three formats.
    ASSERT_EQ(importPairs.size(), 8u);
    EXPECT_EQ(importPairs[0], "All picture files");
    EXPECT_NE(importPairs[1].find("*.zpm"), std::string::npos);
    EXPECT_NE(importPairs[1].find("*.jpg"), std::string::npos);

    ScanLibFilterList exports{};
    ASSERT_TRUE(T.GetFilterList(0, &exports, FILTER_TYPE_COLOR | FILTER_LIST_EXPORT_BITS, 1));
    const std::vector<std::string> exportPairs = Texts(exports.pairs);
    // The export list has no combined entry, so three pairs remain.
    ASSERT_EQ(exportPairs.size(), 6u);
    EXPECT_EQ(exportPairs[1], "*.zpm");
    EXPECT_EQ(exportPairs[3], "*.bmp;*.dib");
    EXPECT_EQ(exportPairs[5], "*.jpg;*.jpeg");
    // The first group of options: one option, its type bits, a mark, its name.
    EXPECT_EQ(exports.options[0], 1);
    EXPECT_STREQ(exports.options + 3, "Lossless");
    // The first list is read again after the second call and compared with the earlier copy, which
    // would fail if both calls shared a buffer.
    EXPECT_EQ(Texts(imports.pairs), importPairs) << "the import list outlives the export call";

    // Black and white cannot go to JPEG.
    ScanLibFilterList bw{};
    ASSERT_TRUE(T.GetFilterList(0, &bw, FILTER_TYPE_BW | FILTER_LIST_EXPORT_BITS, 1));
    EXPECT_EQ(Texts(bw.pairs).size(), 4u);
    ScanLibFilterInfo info{};
    // Index 2 is the third export filter, JPEG, matching the pair at texts 4 and 5.
    ASSERT_TRUE(T.GetFilterInfo(exports.filterIds[2], &info));
    EXPECT_EQ(info.typeBits & FILTER_TYPE_BW, 0);
    EXPECT_NE(info.typeBits & FILTER_TYPE_COLOR, 0);
    // The filters are released last, after the final use of the lists.
    T.ReleaseFilters();
}

TEST_F(Imaging, FilesRoundTripWithTheirResolution)
{
    struct Format
    {
        const char* extension;
        bool exact;
    };
    for (const Format& format : {Format{".zpm", true}, Format{".bmp", true}, Format{".jpg", false}})
        for (int type : ALL_TYPES)
        {
            SCOPED_TRACE(testing::Message() << format.extension << ", type " << type);
            // A width of 41 is no multiple of 8, so 1-bit rows end inside a byte.
            _rimage* image = Make(type, 41, 23, 240);
            Paint(image, Picture);
            const std::string name = TempName("roundtrip") + format.extension;
            ASSERT_TRUE(Export(name, image));
            _rimage* back = Import(name);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->width, 41);
            EXPECT_EQ(back->height, 23);
            // The factor turns thousandths of a dot per metre into dots per inch. A bitmap stores
            // whole dots per metre, 9449 for 240 dpi, so the value is rounded before comparing.
            EXPECT_EQ(static_cast<int>(back->xRes * 0.0000254 + 0.5), 240);
            EXPECT_EQ(static_cast<int>(back->yRes * 0.0000254 + 0.5), 240);
            const bool wide = type == IMAGE_RGB48 || type == IMAGE_GREY16;
            if (std::strcmp(format.extension, ".zpm") == 0)
            {
                EXPECT_EQ(back->type, type);
                EXPECT_EQ(back->xRes, image->xRes);
                // This format must give back the type and the raw bits; for the others only the
                // colours are compared.
                EXPECT_EQ(std::memcmp(back->bits, image->bits, image->dataSize), 0);
            }
            for (int y = 0; y < 23; y += 5)
                for (int x = 0; x < 41; x += 7)
                {
                    // The wanted colour is read from the painted image, not from Picture, so loss
                    // from painting into a small type does not count.
                    const Rgb want = PixelAt(image, x, y);
                    const Rgb got = PixelAt(back, x, y);
                    // Exact formats allow no difference, or 1 for the 16-bit types; JPEG is lossy
                    // and gets 40.
                    const int tolerance = format.exact ? (wide ? 1 : 0) : 40;
                    EXPECT_NEAR(got.r, want.r, tolerance);
                    EXPECT_NEAR(got.g, want.g, tolerance);
                    EXPECT_NEAR(got.b, want.b, tolerance);
                }
            FreeAll(image);
            FreeAll(back);
            DeleteFileA(name.c_str());
        }
}

TEST_F(Imaging, ImportFitsIntoTheAskedSize)
{
    _rimage* image = Make(IMAGE_RGB24, 100, 50, 300);
    const std::string name = TempName("fit.bmp");
    ASSERT_TRUE(Export(name, image));
    // 40 x 20 has the same 2:1 shape as the source, so the size must be met exactly.
    _rimage* fitted = Import(name, 40, 20);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->width, 40);
    EXPECT_EQ(fitted->height, 20);
    FreeAll(image);
    FreeAll(fitted);
    DeleteFileA(name.c_str());
}

TEST_F(Imaging, AFailedExportLeavesTheOldFileWhole)
{
    _rimage* image = Make(IMAGE_GREY8, 64, 64);
    Paint(image, Picture);
    const std::string name = TempName("keep.bmp");
    ASSERT_TRUE(Export(name, image));
    const std::string before = ReadFile(name);
    ASSERT_FALSE(before.empty());

    _rimage* other = Make(IMAGE_RGB24, 10, 10);
    // Returning 0 from 30 percent on cancels the export after it has started.
    g_progress = [](int percent, void*) { return percent < 30 ? 1 : 0; };
    EXPECT_FALSE(Export(name, other)) << "cancelled";
    g_progress = nullptr;
    EXPECT_EQ(ReadFile(name), before);
    // A cancelled export must not leave its temporary file behind.
    EXPECT_EQ(GetFileAttributesA((name + ".~tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(Export(TempName("keep.xyz"), other)) << "no filter for the extension";
    EXPECT_FALSE(Export(TempName("no such folder\\keep.bmp"), other));
    EXPECT_EQ(Import(TempName("missing.zpm")), nullptr);

    // A damaged container is refused.
    ASSERT_TRUE(Export(TempName("damaged.zpm"), image));
    std::string damaged = ReadFile(TempName("damaged.zpm"));
    // XOR with a nonzero value is certain to change the byte in the middle of the file.
    damaged[damaged.size() / 2] ^= 0x5A;
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // imported.
    std::ofstream(TempName("damaged.zpm"), std::ios::binary) << damaged;
    EXPECT_EQ(Import(TempName("damaged.zpm")), nullptr);
    expectedFaults = 1;
    FreeAll(image);
    FreeAll(other);
    DeleteFileA(name.c_str());
    DeleteFileA(TempName("damaged.zpm").c_str());
}

TEST_F(Imaging, LeavesABitmapAndAJpegForImageMagick)
{
    // The result is ignored because the folder may exist from an earlier run.
    CreateDirectoryA("imaging_out", nullptr);
    _rimage* colour = Make(IMAGE_RGB24, 123, 45, 150);
    Paint(colour, Picture);
    ASSERT_TRUE(Export("imaging_out\\sample.bmp", colour));
    // Size, resolution and type differ from the bitmap's, so the two samples cannot be mistaken
    // for each other.
    _rimage* grey = Make(IMAGE_GREY8, 77, 31, 200);
    Paint(grey, Picture);
    ASSERT_TRUE(Export("imaging_out\\sample.jpg", grey));
    FreeAll(colour);
    FreeAll(grey);
}

} // namespace

// The stored preview: a preview kept by one run is taken up by the next when scanner and paper still
// match, and discarded otherwise; a file the settings name outside the wizard's own temporary previews
// is never opened or deleted.
#include "core/profile.h"
#include "core/scanlib.h"
#include "fixture.h"
#include "pages/expert.h"
#include "qvxscan/hostimage.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
// A stored preview passes from one run to the next through two things on disk: the kPrescanSection
// section of the ini file and the image file it names. Each test plays the runs by hand:
// StartedController begins one, LoadPrescan or StorePrescan works on the stored state, and
// EndController ends it. The tests prepare or inspect that state with WriteIni and ReadIni, where
// "<missing>" is the answer expected once the section has been dropped.
class StoredPreview : public ControllerTest
{
protected:
    // A controller with its engine objects and filters, as start-up leaves it.
    CScanController& StartedController()
    {
        CScanController& c = NewController();
        EXPECT_EQ(c.CreateEngine(IniPath().c_str()), 1);
        c.m_Profile.ResetToDefaults();
        // Scanner and paper are what a stored preview is matched against. The discard test writes
        // "Other" or "7" to differ from these two values.
        c.m_ScannerDefault = "Flatbed A";
        c.m_PaperSize = 3;
        c.m_ScanMode = SCANMODE_PREVIEW; // as the pages set it before they look for a stored preview
        return c;
    }

    void EndController()
    {
        // Shut down first, then destroy. The reference handed out by StartedController dangles
        // after this, so a following run must fetch a new one.
        m_pController->Shutdown();
        m_pController.reset();
    }

    static std::string TempFolder()
    {
        char folder[MAX_PATH] = {};
        GetTempPathA(sizeof(folder), folder);
        std::string path(folder);
        // The callers append file names directly, so the folder has to end in a backslash.
        if (path.back() != '\\')
            path += '\\';
        return path;
    }

    static void WriteBytesFile(const std::string& path) { WriteBytes(path, "not an image"); }

    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(StoredPreview, IsReusedByTheNextRunWithItsCrop)
{
    CScanController& c = StartedController();
    ImagePtr image(ScanLib::CreateImage(IMAGE_RGB24, 120, 80, 3937008, 3937008, IMAGE_CREATE_FILL, nullptr, 0));
    ASSERT_TRUE(image);
    // The controller takes the image over and the local pointer is empty from here on.
    ASSERT_EQ(c.SetExpertImage(std::move(image)), 1);
    c.GetCurrentExpert()->SetCropRect(10, 5, 100, 70);
    ASSERT_EQ(c.StorePrescan(TRUE), 1);
    const std::string file = ReadIni(kPrescanSection, "PrescanFileName");
    EXPECT_TRUE(Exists(file)) << file;
    EndController();

    CScanController& d = StartedController();
    // Written after the store and before the load, which reads it. The saved right edge was 100,
    // so the 120 expected below is the image width and neither the saved nor the written number.
    WriteIni(kPrescanSection, "PrescanCropRight", "5000"); // beyond the image: clamped
    EXPECT_EQ(d.LoadPrescan(), 1);
    EXPECT_EQ(d.m_bStoredPreview, 1);
    EXPECT_EQ(d.m_bBlankPreview, 0);
    CScanExpert* expert = d.GetCurrentExpert();
    ASSERT_TRUE(expert);
    ASSERT_TRUE(expert->m_pScanImage);
    EXPECT_EQ(expert->m_pScanImage->width, 120);
    EXPECT_EQ(expert->m_pScanImage->height, 80);
    const CRect crop = expert->GetCropRect();
    EXPECT_EQ(crop.left, 10);
    EXPECT_EQ(crop.top, 5);
    EXPECT_EQ(crop.right, 120);
    EXPECT_EQ(crop.bottom, 70);

    // Storing again replaces the old file, whichever section the settings were last read from.
    d.m_Profile.SetSection(kMainSection);
    ASSERT_EQ(d.StorePrescan(TRUE), 1);
    // The new preview may get the old name again. The old file counts as left behind only if it
    // exists and the section names another one.
    EXPECT_FALSE(Exists(file) && file != ReadIni(kPrescanSection, "PrescanFileName")) << "the old preview stays";
    const std::string replaced = ReadIni(kPrescanSection, "PrescanFileName");

    // A setting of another scanner drops the stored image: it is no preview of that scanner.
    d.SetScannerDefault("Flatbed A");
    EXPECT_TRUE(expert->m_pScanImage);
    d.SetScannerDefault("Flatbed B");
    // The record itself survives the change of scanner, so this pointer stays valid; only its
    // image is released.
    EXPECT_FALSE(expert->m_pScanImage);
    // With no image there is nothing to store: the call returns 0, and afterwards neither the
    // earlier file nor its section is left for a later run.
    EXPECT_EQ(d.StorePrescan(TRUE), 0);
    EXPECT_FALSE(Exists(replaced));
    EXPECT_EQ(ReadIni(kPrescanSection, "PrescanScanner"), "<missing>");
    EndController();
}

TEST_F(StoredPreview, IsDiscardedWhenScannerOrPaperChanged)
{
    // A name that passes as one of the wizard's own previews, so deleting it is allowed.
    const std::string file = TempFolder() + "scnTEST.zpm";
    for (const char* change : {"scanner", "paper"})
    {
        SCOPED_TRACE(change);
        WriteBytesFile(file);
        WriteIni(kPrescanSection, "PrescanFileName", file.c_str());
        // One value differs per pass: "Other" with paper 3, then "Flatbed A" with paper 7. Either
        // mismatch alone must be enough to discard.
        WriteIni(kPrescanSection, "PrescanScanner", std::string(change) == "scanner" ? "Other" : "Flatbed A");
        WriteIni(kPrescanSection, "PrescanPaperSize", std::string(change) == "paper" ? "7" : "3");
        CScanController& c = StartedController();
        EXPECT_EQ(c.LoadPrescan(), 0);
        EXPECT_EQ(c.m_bBlankPreview, 1);
        EXPECT_EQ(c.m_bStoredPreview, 0);
        EXPECT_FALSE(Exists(file)) << "the stale preview is deleted";
        EXPECT_EQ(ReadIni(kPrescanSection, "PrescanFileName"), "<missing>");
        EndController();
    }
}

TEST_F(StoredPreview, NeverTouchesAFileOutsideItsOwnPreviews)
{
    // A foreign folder and name, a foreign extension, and a path that resolves to the temporary
    // folder but is spelled through "..", which is refused as well.
    const std::string outside[] = {Isolated().configDir + "letter.zpm", TempFolder() + "scnx.bmp",
                                   TempFolder() + "sub\\..\\scnA.zpm"};
    CreateDirectoryA((TempFolder() + "sub").c_str(), nullptr);
    for (const std::string& file : outside)
    {
        SCOPED_TRACE(file);
        WriteBytesFile(file);
        WriteIni(kPrescanSection, "PrescanFileName", file.c_str());
        // Scanner and paper match the controller's, so they give no reason for the refusal.
        WriteIni(kPrescanSection, "PrescanScanner", "Flatbed A");
        WriteIni(kPrescanSection, "PrescanPaperSize", "3");
        CScanController& c = StartedController();
        EXPECT_EQ(c.LoadPrescan(), 0);
        EXPECT_TRUE(Exists(file)) << "a file the wizard did not make is kept";
        EXPECT_EQ(ReadIni(kPrescanSection, "PrescanFileName"), "<missing>") << "only the section goes";

        // The load dropped the section, so the name is put back to make the foreign file look like
        // the old preview that StorePrescan replaces.
        WriteIni(kPrescanSection, "PrescanFileName", file.c_str());
        ImagePtr image(ScanLib::CreateImage(IMAGE_GREY8, 16, 16, 3937008, 3937008, IMAGE_CREATE_FILL, nullptr, 0));
        ASSERT_EQ(c.SetExpertImage(std::move(image)), 1);
        ASSERT_EQ(c.StorePrescan(TRUE), 1);
        EXPECT_TRUE(Exists(file)) << "replacing a stored preview deletes only the wizard's own file";
        // The section now names the preview just stored, which would otherwise stay in the
        // temporary folder.
        DeleteFileA(ReadIni(kPrescanSection, "PrescanFileName").c_str());
        EndController();
        DeleteFileA(file.c_str());
    }
    RemoveDirectoryA((TempFolder() + "sub").c_str());
}
} // namespace

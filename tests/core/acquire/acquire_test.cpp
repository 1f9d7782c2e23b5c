// Acquisition arithmetic and services: frames the scanner rounds to its steps, the preview resolution,
// grey palettes, and a temporary preview name that is free under the extension it is used with.
#include "core/acquireframe.h"
#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "engine/scanrimg.h"
#include "support/hostimaging_test.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
class AcquireTest : public HostImagingTest
{
protected:
    void SetUp() override
    {
        HostImagingTest::SetUp();
        m_pController = std::make_unique<CScanController>(nullptr);
        TakeAssertionReports(); // a controller without an interface object is reported
    }
    void TearDown() override
    {
        m_pController.reset();
        HostImagingTest::TearDown();
    }
    std::unique_ptr<CScanController> m_pController;
};

TEST(AcquireFrames, AFrameWithinOneStepIsKept)
{
    const double asked[4] = {0, 0, 8.5, 11.7};
    struct
    {
        double returned[4];
        bool kept;
    } cases[] = {
        {{0, 0, 8.5, 11.7}, true},           {{0, 0, 8.5, 11.7 - 0.000003}, true}, // rounded to the scanner's step
        {{0, 0, 8.5 - 0.00001, 11.7}, true}, {{0, 0, 8.5, 11.7 - 0.0001}, false},
        {{0.001, 0, 8.5, 11.7}, false},      {{-0.1, -0.1, 9, 12}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFrameKept(asked, c.returned), c.kept) << c.returned[0] << " " << c.returned[3];
    EXPECT_EQ(PreviewResolutionFor(8.5, 11.7), 85);
    EXPECT_EQ(PreviewResolutionFor(0, 11.7), 0);
}

TEST_F(AcquireTest, PreviewTypesAndGreyPalettes)
{
    EXPECT_EQ(m_pController->GetPreviewImageType(2), IMAGE_BW1);
    EXPECT_EQ(m_pController->GetPreviewImageType(3), IMAGE_GREY8);
    EXPECT_EQ(m_pController->GetPreviewImageType(4), IMAGE_RGB24);

    PalettePtr palette(ScanLib::CreatePalette(3, 0));
    ASSERT_TRUE(palette);
    EXPECT_TRUE(m_pController->IsGrayPalette(palette.get()));
    ScanLib::SetPaletteEntry(palette.get(), 7, 10, 20, 10);
    EXPECT_FALSE(m_pController->IsGrayPalette(palette.get()));
    EXPECT_TRUE(m_pController->IsGrayPalette(nullptr));
}

TEST_F(AcquireTest, CancelReachesTheImageSink)
{
    CScannedImageObject sink;
    m_pController->m_pScannedImage = &sink;
    m_pController->SetCancel(1);
    EXPECT_EQ(sink.m_bCancel, 1);
    EXPECT_EQ(m_pController->m_bCancel, 1);
    m_pController->SetCancel(0);
    EXPECT_EQ(sink.m_bCancel, 0);
    m_pController->m_pScannedImage = nullptr;
}

TEST_F(AcquireTest, TemporaryNamesAreFreeAsPreviewFiles)
{
    CString first, second;
    ASSERT_TRUE(m_pController->MakeTempFileName(first));
    EXPECT_EQ(first.Right(4), CString(".zpm"));
    EXPECT_GE(first.Find("scn"), 0);
    // A preview left under the first name must not be handed out again.
    HANDLE file = CreateFileA(first, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    ASSERT_TRUE(m_pController->MakeTempFileName(second));
    EXPECT_STRNE(first, second);
    EXPECT_EQ(GetFileAttributesA(second), INVALID_FILE_ATTRIBUTES);
    CString tmp = second.Left(second.GetLength() - 4) + ".tmp";
    EXPECT_EQ(GetFileAttributesA(tmp), INVALID_FILE_ATTRIBUTES);
    DeleteFileA(first);
}
} // namespace

// The resolution page in the real sheet: the resolution each choice gives, the read-outs (also for images
// without a usable resolution), the custom box, and what Next does before the wizard moves on.
#include "foundation/units.h"
#include "imaging/hostimaging.h"
#include "pages/expert.h"
#include "pages/resamplepg.h"
#include "resource.h"
#include "uilib/numbox/numbox.h"
#include "views/scnimg.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr double kDotsPerKilometrePerInch = 39370.07874015748;

int DotsPerKilometre(double dpi)
{
    return static_cast<int>(dpi * kDotsPerKilometrePerInch + 0.5);
}

// Answers the engine's notice (a system message box of the sheet's) with OK and counts it.
struct NoticeAnswer
{
    static inline int answered = 0;
    static BOOL CALLBACK Find(HWND window, LPARAM)
    {
        char name[16] = {};
        ::GetClassNameA(window, name, sizeof name);
        if (!::IsWindowVisible(window) || std::string(name) != "#32770" || !::GetDlgItem(window, IDOK) ||
            ::GetDlgItem(window, IDC_WIZ_NEXT))
            return TRUE;
        ++answered;
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ::EnumThreadWindows(::GetCurrentThreadId(), Find, 0); }
    static UINT_PTR Arm()
    {
        answered = 0;
        return ::SetTimer(nullptr, 0, 50, Tick);
    }
};

class ResamplePageTest : public WizardTest
{
protected:
    static void SetUpTestSuite()
    {
        WizardTest::SetUpTestSuite();
        UseHostImaging();
    }

    ResamplePageTest()
    {
        m_controller.m_UIState = 1; // images from the scanner's own dialog: welcome, type, destination, here
        m_controller.m_ScanProcess = SCANPROCESS_FAX; // 200 dpi
        m_controller.m_DefaultUnits = UNIT_INCH;
    }

    ~ResamplePageTest() override
    {
        Close();
        m_controller.FreeExperts();
        const HostImagingCounters alive = GetHostImagingCounters();
        EXPECT_EQ(alive.images, 0);
    }

    // A scan image of the run, its stored image width x height pixels at xRes dots per kilometre.
    CScanExpert* AddScan(int width, int height, int xRes)
    {
        CScanExpert* record = m_controller.AddExpert();
        record->m_pSourceImage = CreateImageOfType(IMAGE_RGB24, width, height, xRes, xRes, nullptr, nullptr);
        m_controller.m_ExpertCount = 1;
        m_controller.m_CurrentExpert = 0;
        return record;
    }

    void OpenPage()
    {
        Open();
        WalkTo(PAGE_RESAMPLE);
        m_page = m_sheet->GetPage(PAGE_RESAMPLE)->m_hWnd;
    }

    std::string Text(int id)
    {
        char text[256] = {};
        ::GetDlgItemTextA(m_page, id, text, sizeof text);
        return text;
    }
    void Click(int id)
    {
        ::SendMessageA(::GetDlgItem(m_page, id), BM_CLICK, 0, 0);
        PumpMessages();
    }
    // Types a custom resolution and commits it, as leaving the box does.
    void TypeCustom(const char* text)
    {
        HWND box = ::GetDlgItem(m_page, IDC_RESAMPLE_CUSTOM_BOX);
        ::SetWindowTextA(::GetWindow(box, GW_CHILD), text);
        WNumbox::FromHandle(box)->NotifyParent(NBN_COMMIT);
        PumpMessages();
    }
    std::string Kilobytes(double width, double height)
    {
        char text[64];
        snprintf(text, sizeof text, "%2.1f KB", m_controller.GetImageByteSize(width, height, 0) / 1024);
        return text;
    }

    HWND m_page = nullptr;
};

TEST_F(ResamplePageTest, EachChoiceGivesItsResolutionAndSize)
{
    AddScan(600, 300, DotsPerKilometre(300)); // 2 x 1 inches
    m_controller.m_CustomResolution = ScanResolution{150, 150};
    m_controller.m_ResolutionPreference = RESOLUTION_CUSTOM;
    OpenPage();
    EXPECT_EQ(m_controller.m_OutputResolution.x, 150);
    EXPECT_EQ(Text(IDC_RESAMPLE_WIDTH), "2.00");
    EXPECT_EQ(Text(IDC_RESAMPLE_HEIGHT), "1.00");
    EXPECT_EQ(Text(IDC_RESAMPLE_PIXELS), "300 x 150 pixels");
    EXPECT_EQ(Text(IDC_RESAMPLE_MEMORY), Kilobytes(300, 150));
    EXPECT_EQ(Text(IDC_RESAMPLE_DEVICE), "The &destination's resolution: 200 dpi");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_page, IDC_RESAMPLE_CUSTOM_BOX)));
    Shot("resample.bmp");
    // The destination's resolution, and the box that only the custom choice uses.
    Click(IDC_RESAMPLE_DEVICE);
    EXPECT_EQ(m_controller.m_ResolutionPreference, RESOLUTION_DEVICE);
    EXPECT_EQ(m_controller.m_OutputResolution.x, 200);
    EXPECT_EQ(Text(IDC_RESAMPLE_PIXELS), "400 x 200 pixels");
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_page, IDC_RESAMPLE_CUSTOM_BOX)));
    // A typed fraction counts whole dots; the box keeps 25 to 6000.
    Click(IDC_RESAMPLE_CUSTOM);
    TypeCustom("299.7");
    EXPECT_EQ(m_controller.m_CustomResolution.x, 299);
    EXPECT_EQ(m_controller.m_OutputResolution.x, 299);
    TypeCustom("9000");
    EXPECT_EQ(m_controller.m_OutputResolution.x, 6000);
    // Another unit converts the read-outs and becomes the default unit.
    ::SendMessageA(::GetDlgItem(m_page, IDC_RESAMPLE_UNITS), CB_SETCURSEL, 1, 0); // pixels
    ::SendMessageA(m_page, WM_COMMAND, MAKEWPARAM(IDC_RESAMPLE_UNITS, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(m_page, IDC_RESAMPLE_UNITS)));
    PumpMessages();
    EXPECT_EQ(m_controller.m_DefaultUnits, UNIT_PIXEL);
    EXPECT_EQ(Text(IDC_RESAMPLE_WIDTH), "12000.00");
    // The scanner's own dialog chose its resolution: there is no scanner choice to offer.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_page, IDC_RESAMPLE_SCANNER)));
}

TEST_F(ResamplePageTest, ImagesWithoutAUsableResolution)
{
    // No stored resolution, and one that rounds to 0 dpi: no size, one kilobyte, and no fault reported.
    for (const int xRes : {0, 10})
    {
        m_controller.FreeExperts();
        AddScan(600, 300, xRes);
        OpenPage();
        EXPECT_EQ(Text(IDC_RESAMPLE_WIDTH), "0.00") << xRes;
        EXPECT_EQ(Text(IDC_RESAMPLE_HEIGHT), "0.00") << xRes;
        EXPECT_EQ(Text(IDC_RESAMPLE_PIXELS), "0 x 0 pixels") << xRes;
        EXPECT_EQ(Text(IDC_RESAMPLE_MEMORY), "1.0 KB") << xRes;
        Close();
    }
}

TEST_F(ResamplePageTest, NextWithTheImagesOfTheScannersDialog)
{
    // Delivered already: no scan, the next page, and an earlier Yes-to-all is forgotten.
    AddScan(600, 300, DotsPerKilometre(300));
    OpenPage();
    m_controller.m_bYesToAll = 1;
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_BRIGHT);
    EXPECT_EQ(m_controller.m_bYesToAll, 0);
    EXPECT_EQ(m_sheet->GetPage(PAGE_RESAMPLE)->m_nBusy, 0);
    // Without an image the wizard cannot scan for the scanner's own dialog: the page stays.
    Press(PSBTN_BACK);
    m_controller.FreeExperts();
    Press(PSBTN_NEXT);
    EXPECT_EQ(ActivePageIndex(), PAGE_RESAMPLE);
}

TEST_F(ResamplePageTest, ScanningAgainReplacesTheStoredImage)
{
    // The wizard drives the scanner: after an earlier scan the stored image goes, so the next scan takes
    // its record's place; the preview and the crop rectangle stay. A scan that fails keeps the page.
    m_controller.m_UIState = 0;
    CScanExpert* record = AddScan(600, 300, DotsPerKilometre(300));
    record->m_pImage =
        CreateImageOfType(IMAGE_RGB24, 60, 30, DotsPerKilometre(30), DotsPerKilometre(30), nullptr, nullptr);
    record->m_CropRect = CRect(5, 5, 50, 25);
    OpenPage();
    m_controller.m_bScanDone = 1;
    m_controller.m_ExpertCount = 5;
    const UINT_PTR timer = NoticeAnswer::Arm();
    Press(PSBTN_NEXT);
    ::KillTimer(nullptr, timer);
    EXPECT_EQ(ActivePageIndex(), PAGE_RESAMPLE);
    EXPECT_EQ(record->m_pSourceImage, nullptr);
    EXPECT_NE(record->m_pImage, nullptr);
    EXPECT_EQ(record->m_CropRect, CRect(5, 5, 50, 25));
    EXPECT_EQ(m_controller.m_ExpertCount, 1);
    EXPECT_EQ(m_controller.m_CurrentExpert, 0);
    EXPECT_EQ(m_sheet->GetPage(PAGE_RESAMPLE)->m_nBusy, 0);
    // Without a scanner the wizard said so.
    EXPECT_EQ(NoticeAnswer::answered, 1);
}

TEST(ResampleMath, InchesOfStoredImages)
{
    EXPECT_DOUBLE_EQ(InchesOfPixels(600, DotsPerKilometre(300)), 2.0);
    EXPECT_DOUBLE_EQ(InchesOfPixels(600, 0), 0.0);
    EXPECT_DOUBLE_EQ(InchesOfPixels(600, 19700), 600.0); // 0.5004 dpi rounds to 1
    EXPECT_DOUBLE_EQ(InchesOfPixels(600, 19685), 0.0);   // 0.49999 dpi rounds to 0
    EXPECT_FALSE(HasPixelArea(ExtentAt(2, 1, 0.4)));
    EXPECT_TRUE(HasPixelArea(ExtentAt(2, 1, 1)));
}
} // namespace

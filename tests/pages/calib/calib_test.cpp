// The destination and colour page in the real sheet: the destinations listed, the colours enabled and
// chosen, an unlisted or out-of-range stored value, and what Next writes back.
#include "foundation/loadstr.h"
#include "pages/calibpg.h"
#include "resource.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <classlib/classlib.h>

#include <string>
#include <vector>

namespace
{
class CalibPageTest : public WizardTest
{
protected:
    CalibPageTest() { m_controller.m_SettingName = "My setting"; }

    // Opens the sheet and walks to the destination page; the image type page keeps m_ImageType.
    void OpenAt(int imageType, int scanProcess, int outputColor)
    {
        m_controller.m_ImageType = imageType;
        m_controller.m_ScanProcess = scanProcess;
        m_controller.m_OutputColor = outputColor;
        Open();
        WalkTo(PAGE_CALIBRATION);
        m_page = PageAt<CCalibrationPage>(PAGE_CALIBRATION);
        m_combo = Control(PAGE_CALIBRATION, IDC_CALIB_DESTINATION);
    }

    std::vector<int> Destinations()
    {
        std::vector<int> kinds;
        int count = static_cast<int>(::SendMessageA(m_combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            kinds.push_back(static_cast<int>(::SendMessageA(m_combo, CB_GETITEMDATA, i, 0)));
        return kinds;
    }

    int Selected()
    {
        int item = static_cast<int>(::SendMessageA(m_combo, CB_GETCURSEL, 0, 0));
        return item < 0 ? -1 : static_cast<int>(::SendMessageA(m_combo, CB_GETITEMDATA, item, 0));
    }

    std::vector<int> EnabledColors()
    {
        std::vector<int> colors;
        for (int i = 0; i < 6; ++i)
            if (::IsWindowEnabled(::GetDlgItem(m_page->m_hWnd, IDC_CALIB_COLOR_FIRST + i)))
                colors.push_back(i);
        return colors;
    }

    int CheckedColor()
    {
        for (int i = 0; i < 6; ++i)
            if (::SendMessageA(::GetDlgItem(m_page->m_hWnd, IDC_CALIB_COLOR_FIRST + i), BM_GETCHECK, 0, 0))
                return i;
        return -1;
    }

    // Picks a destination as the user does: selection, then the combo's notification.
    void ChooseDestination(int scanProcess)
    {
        std::vector<int> kinds = Destinations();
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == scanProcess)
                ::SendMessageA(m_combo, CB_SETCURSEL, i, 0);
        ::SendMessageA(m_page->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_CALIB_DESTINATION, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_combo));
        PumpMessages();
    }

    CCalibrationPage* m_page = nullptr;
    HWND m_combo = nullptr;
};

TEST_F(CalibPageTest, ListsAllowedDestinationsAndOffersTheirColours)
{
    OpenAt(7, SCANPROCESS_ARCHIVE, OUTPUT_RGB24);
    EXPECT_EQ(Destinations(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(Selected(), SCANPROCESS_ARCHIVE);
    EXPECT_EQ(EnabledColors(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CheckedColor(), OUTPUT_RGB24);
    Shot("calib.bmp");
    // The colour printer takes 3 to 5 only; a named setting keeps its colour while offered.
    ChooseDestination(SCANPROCESS_PRINT_COLOR);
    EXPECT_EQ(EnabledColors(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(CheckedColor(), OUTPUT_RGB24);
    // The mono printer offers only grey for a colour photo.
    ChooseDestination(SCANPROCESS_PRINT_MONO);
    EXPECT_EQ(EnabledColors(), (std::vector<int>{1}));
    EXPECT_EQ(CheckedColor(), OUTPUT_GREY);
    EXPECT_EQ(m_controller.m_OutputColor, OUTPUT_GREY);
}

TEST_F(CalibPageTest, DefaultSettingFollowsTheImageType)
{
    m_controller.m_SettingName = LoadStringTemp(IDS_DEFAULT_SETTING);
    OpenAt(6, SCANPROCESS_ARCHIVE, OUTPUT_BLACKWHITE);
    EXPECT_EQ(CheckedColor(), OUTPUT_GREY); // the grey photo's default
    ChooseDestination(SCANPROCESS_SCREEN);
    EXPECT_EQ(CheckedColor(), OUTPUT_GREY);
}

// An unlisted destination is replaced by the first listed one before the colours are chosen, so the
// stored colour is one that destination allows (not a forbidden one, 6 or -1).
TEST_F(CalibPageTest, UnlistedOrOutOfRangeStoredValues)
{
    struct Case
    {
        int imageType, scanProcess, outputColor;
        int destination, color, imageTypeAfter;
    } const cases[] = {
        {3, SCANPROCESS_ARCHIVE, OUTPUT_RGB24, SCANPROCESS_PRINT_MONO, OUTPUT_BLACKWHITE, 3}, // 6 not allowed for 3
        {7, SCANPROCESS_TEXT, OUTPUT_RGB24, SCANPROCESS_PRINT_COLOR, OUTPUT_RGB24, 7},
        {7, 39, OUTPUT_RGB24, SCANPROCESS_PRINT_COLOR, OUTPUT_RGB24, 7},
        {7, SCANPROCESS_ARCHIVE, 19, SCANPROCESS_ARCHIVE, OUTPUT_GREY, 7},
    };
    for (const Case& c : cases)
    {
        OpenAt(c.imageType, c.scanProcess, c.outputColor);
        EXPECT_EQ(Selected(), c.destination) << c.imageType << " " << c.scanProcess;
        EXPECT_EQ(m_controller.m_ScanProcess, c.destination) << c.imageType << " " << c.scanProcess;
        EXPECT_EQ(m_controller.m_OutputColor, c.color) << c.imageType << " " << c.scanProcess;
        EXPECT_TRUE(CCalibrationPage::IsColorOffered(m_controller.m_ImageType, c.destination, c.color));
        EXPECT_EQ(m_controller.m_ImageType, c.imageTypeAfter);
        Close();
    }
    // A stored image type past the table, met when the page returns to the path, becomes the default kind.
    OpenAt(7, SCANPROCESS_ARCHIVE, OUTPUT_RGB24);
    m_controller.m_ImageType = 19;
    ::SendMessageA(m_page->m_hWnd, WM_INITDIALOG, 0, 0);
    EXPECT_EQ(m_controller.m_ImageType, 7);
    EXPECT_EQ(Selected(), SCANPROCESS_ARCHIVE);
    EXPECT_EQ(Destinations().size(), 10u);
}

TEST_F(CalibPageTest, NextStoresDestinationAndColour)
{
    OpenAt(7, SCANPROCESS_ARCHIVE, OUTPUT_RGB24);
    ChooseDestination(SCANPROCESS_WEB);
    ::SendMessageA(::GetDlgItem(m_page->m_hWnd, IDC_CALIB_COLOR_FIRST + OUTPUT_PALETTE), BM_CLICK, 0, 0);
    PumpMessages();
    m_sheet->PressButton(PSBTN_NEXT);
    PumpMessages();
    EXPECT_EQ(m_controller.m_ScanProcess, SCANPROCESS_WEB);
    EXPECT_EQ(m_controller.m_OutputColor, OUTPUT_PALETTE);
    EXPECT_NE(m_sheet->GetPageIndex(m_sheet->GetActivePage()), PAGE_CALIBRATION);
}

TEST(ColorChoice, FirstOfferedOrNone)
{
    EXPECT_EQ(CCalibrationPage::ChooseColor(7, SCANPROCESS_PRINT_COLOR, OUTPUT_GREY), OUTPUT_RGB24);
    EXPECT_EQ(CCalibrationPage::ChooseColor(0, SCANPROCESS_PRINT_COLOR, OUTPUT_GREY), 6); // nothing in common
    EXPECT_EQ(CCalibrationPage::ChooseColor(19, SCANPROCESS_ARCHIVE, OUTPUT_GREY), 6);
    EXPECT_EQ(CCalibrationPage::ChooseColor(7, 11, OUTPUT_GREY), 6);
}
} // namespace

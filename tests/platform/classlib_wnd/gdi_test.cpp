// Device contexts and GDI objects on a memory bitmap, and the application's profile in an INI file and
// in the registry.
#include "testapp.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Draws on a 20 by 20 bitmap selected into a memory device context, so that pixels can be read
// back without a visible window, and checks that selected objects and saved states return as they
// were. The application and profile tests work on the shared object from TestApp() instead. The
// profile test points that object at its own INI file and registry key, so it has to put the old
// names back at the end.
class MemoryDCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(pScreen));
        // Made compatible with the screen, not with m_dc: a new memory context holds a monochrome
        // bitmap, and a bitmap compatible with that would lose the colours the tests read back.
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(pScreen, 20, 20));
        ::ReleaseDC(nullptr, pScreen->m_hDC);
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 20, 20, kWhite);
    }
    // Members are destroyed in reverse order, m_bitmap before m_dc, and GDI does not delete a
    // bitmap that is still selected, so the old one goes back first.
    void TearDown() override { m_dc.SelectObject(m_pOldBitmap); }

    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
};

TEST_F(MemoryDCTest, FilledAndBevelledRectanglesTouchOnlyTheirPixels)
{
    m_dc.SetBkColor(RGB(1, 2, 3));
    m_dc.FillSolidRect(CRect(2, 2, 4, 4), RGB(0, 255, 0));
    EXPECT_EQ(m_dc.GetBkColor(), RGB(1, 2, 3)); // the fill leaves the background colour as it was
    EXPECT_EQ(m_dc.GetPixel(2, 2), RGB(0, 255, 0));
    // The right and bottom edges are exclusive: the fill covers columns and rows 2 and 3, so (4,
    // 4) is still white.
    EXPECT_EQ(m_dc.GetPixel(4, 4), kWhite);

    m_dc.Draw3dRect(CRect(5, 5, 15, 15), RGB(255, 0, 0), RGB(0, 0, 255));
    struct Case
    {
        int x;
        int y;
        COLORREF cr;
    };
    // The rectangle covers pixels 5 to 14. The second colour takes the whole of column 14 and row
    // 14, corners (14, 5) and (5, 14) included, so the first colour ends at 13. The inside and
    // (15, 15) stay untouched.
    const Case cases[] = {{5, 5, RGB(255, 0, 0)},   {13, 5, RGB(255, 0, 0)}, {5, 13, RGB(255, 0, 0)},
                          {14, 14, RGB(0, 0, 255)}, {14, 5, RGB(0, 0, 255)}, {5, 14, RGB(0, 0, 255)},
                          {10, 10, kWhite},         {15, 15, kWhite}};
    for (const Case& c : cases)
        EXPECT_EQ(m_dc.GetPixel(c.x, c.y), c.cr) << c.x << "," << c.y;
}

TEST_F(MemoryDCTest, SelectionHandsBackThePreviousObjectAndSavedStatesComeBack)
{
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* pOriginal = m_dc.SelectObject(&red);
    ASSERT_NE(pOriginal, nullptr);
    // Saved while red is selected, so restoring must bring back red, not the original pen, and the
    // default drawing mode.
    int nSaved = m_dc.SaveDC();
    EXPECT_EQ(m_dc.SelectObject(&blue), &red);
    m_dc.SetROP2(R2_NOT);
    EXPECT_TRUE(m_dc.RestoreDC(nSaved));
    EXPECT_EQ(m_dc.GetCurrentPen(), &red);
    EXPECT_EQ(m_dc.GetROP2(), R2_COPYPEN);
    m_dc.MoveTo(0, 10);
    m_dc.LineTo(20, 10);
    EXPECT_EQ(m_dc.GetPixel(10, 10), RGB(255, 0, 0));
    // LineTo leaves out its end point but still moves the position there, one past the last
    // column, 19.
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(20, 10));
    m_dc.SelectObject(pOriginal);

    CFont font;
    // The size is in tenths of a point, 720 to the inch: at 96 pixels per inch, 96 * 80 / 720
    // rounds to 11 and lfHeight is -11.
    ASSERT_TRUE(font.CreatePointFont(80, "MS Shell Dlg", &m_dc));
    LOGFONTA lf = {};
    font.GetLogFont(&lf);
    // Eight points at the screen's resolution, as a character height.
    EXPECT_EQ(lf.lfHeight, -::MulDiv(m_dc.GetDeviceCaps(LOGPIXELSY), 80, 720));
    CFont* pOldFont = m_dc.SelectObject(&font);
    CSize size = m_dc.GetTextExtent(CString("Scan"));
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
    m_dc.SelectObject(pOldFont);
}

TEST(Application, NamesComeFromTheExecutableUnlessGiven)
{
    CTestApp& app = TestApp();
    char szCmdLine[] = "";
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleA(nullptr), nullptr, szCmdLine, SW_SHOWNORMAL));
    EXPECT_STREQ(app.m_pszAppName, "Window tests");
    EXPECT_STREQ(AfxGetAppName(), "Window tests");
    EXPECT_STREQ(app.m_pszExeName, "classlib_wnd_test");
    EXPECT_STREQ(app.m_pszProfileName, "classlib_wnd_test.INI");
    std::string strHelp = app.m_pszHelpFilePath;
    // 22 is the length of the expected ending, backslash included; the folder before it depends on
    // where the program lies.
    EXPECT_EQ(strHelp.substr(strHelp.size() - 22), "\\classlib_wnd_test.HLP");
    EXPECT_EQ(app.m_hInstance, ::GetModuleHandleA(nullptr));
}

TEST(Profile, ValuesRoundTripThroughTheIniFileAndTheRegistry)
{
    CTestApp& app = TestApp();
    char szTemp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, szTemp);
    std::string strIni = std::string(szTemp) + "classlib_wnd_profile.ini";
    ::DeleteFileA(strIni.c_str());
    // The application holds plain pointers here, so strIni has to live until the old name is back.
    LPCSTR pszOldProfile = app.m_pszProfileName;
    app.m_pszProfileName = strIni.c_str();

    EXPECT_EQ(app.GetProfileInt("Scan", "Resolution", 150), 150u);
    EXPECT_STREQ(app.GetProfileString("Scan", "Folder", "C:\\Scans"), "C:\\Scans");
    EXPECT_TRUE(app.WriteProfileInt("Scan", "Resolution", 300));
    EXPECT_TRUE(app.WriteProfileString("Scan", "Folder", "D:\\Pictures"));
    EXPECT_EQ(app.GetProfileInt("Scan", "Resolution", 150), 300u);
    EXPECT_STREQ(app.GetProfileString("Scan", "Folder"), "D:\\Pictures");
    // A value longer than the first buffer comes back whole.
    std::string strLong(700, 'x');
    EXPECT_TRUE(app.WriteProfileString("Scan", "Long", strLong.c_str()));
    EXPECT_EQ(std::string(app.GetProfileString("Scan", "Long")), strLong);
    ::DeleteFileA(strIni.c_str());

    app.SetRegistryKey("Qvx class library test");
    // The default comes back although the INI file was given 300: the same calls now go to the
    // registry.
    EXPECT_EQ(app.GetProfileInt("Scan", "Resolution", 75), 75u);
    EXPECT_TRUE(app.WriteProfileInt("Scan", "Resolution", 600));
    EXPECT_TRUE(app.WriteProfileString("Scan", "Folder", "E:\\Out"));
    EXPECT_EQ(app.GetProfileInt("Scan", "Resolution", 75), 600u);
    EXPECT_STREQ(app.GetProfileString("Scan", "Folder"), "E:\\Out");
    EXPECT_TRUE(app.WriteProfileString("Scan", "Folder", nullptr)); // removes the value
    EXPECT_STREQ(app.GetProfileString("Scan", "Folder", "none"), "none");
    ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Qvx class library test");
    app.m_pszRegistryKey = nullptr;
    app.m_pszProfileName = pszOldProfile;
}
} // namespace

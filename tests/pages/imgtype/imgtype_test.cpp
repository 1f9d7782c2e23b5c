// The image type page in the real sheet: the kinds listed for each scanned image type, the fallback when
// the current kind is not listed, the refill only for a new scanned type, and the choice stored on Next.
#include "core/qvxscan.h"
#include "pages/imgtypepg.h"
#include "pages/scnsheet.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <classlib/classlib.h>

#include <string>
#include <vector>

namespace
{
class CImgTypeTestApp : public CWinApp
{
public:
    CImgTypeTestApp() : CWinApp("Image type page tests") {}
};
CImgTypeTestApp theApp;

// The controller keeps its creator only; these tests never let it be called (m_pInterface is cleared).
WScanInterface* UncalledInterface()
{
    static char placeholder;
    return reinterpret_cast<WScanInterface*>(&placeholder);
}

class ImgTypePageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static BOOL started = FALSE;
        if (!started)
        {
            char commandLine[] = "";
            AfxWinInit(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
            started = TRUE;
        }
        AfxSetResourceHandle(LoadTestResources());
    }

    ImgTypePageTest()
    {
        m_controller.m_pInterface = nullptr;
        m_controller.m_bStandalone = 1;
    }

    // Opens the sheet and walks to the image type page (welcome, crop, image type).
    void Open(int scanImageType, int imageType)
    {
        CScanSheet::ResetFeatureRows();
        m_controller.m_ScanImageType = scanImageType;
        m_controller.m_ImageType = imageType;
        m_sheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0);
        m_controller.m_pSheet = m_sheet;
        ASSERT_TRUE(m_sheet->m_bConstructed);
        m_sheet->ShowWindow(SW_SHOW);
        PumpMessages();
        while (m_sheet->GetPageIndex(m_sheet->GetActivePage()) != PAGE_IMGTYPE)
        {
            int before = m_sheet->GetPageIndex(m_sheet->GetActivePage());
            m_sheet->PressButton(PSBTN_NEXT);
            PumpMessages();
            ASSERT_NE(m_sheet->GetPageIndex(m_sheet->GetActivePage()), before);
        }
        m_page = static_cast<CImgTypePage*>(m_sheet->GetPage(PAGE_IMGTYPE));
        m_tree = ::GetDlgItem(m_page->m_hWnd, IDC_IMGTYPE_TREE);
        ASSERT_NE(m_tree, nullptr);
    }

    void TearDown() override { Close(); }

    void Close()
    {
        if (!m_sheet)
            return;
        if (m_sheet->m_hWnd)
            m_sheet->DestroyWindow();
        m_controller.m_pSheet = nullptr;
        delete m_sheet;
        m_sheet = nullptr;
        PumpMessages();
    }

    // The kinds in the tree, top to bottom, as their item data.
    std::vector<int> Listed()
    {
        std::vector<int> kinds;
        for (HTREEITEM item = TreeView_GetRoot(m_tree); item; item = TreeView_GetNextSibling(m_tree, item))
        {
            TVITEMA data{};
            data.mask = TVIF_PARAM;
            data.hItem = item;
            TreeView_GetItem(m_tree, &data);
            kinds.push_back(static_cast<int>(data.lParam));
        }
        return kinds;
    }

    int Selected()
    {
        HTREEITEM item = TreeView_GetSelection(m_tree);
        if (!item)
            return -1;
        TVITEMA data{};
        data.mask = TVIF_PARAM;
        data.hItem = item;
        TreeView_GetItem(m_tree, &data);
        return static_cast<int>(data.lParam);
    }

    void Shot(const char* name)
    {
        if (const char* folder = getenv("QVX_PAGE_SHOTS"))
            SaveWindowPicture(m_sheet->m_hWnd, (std::string(folder) + name).c_str());
    }

    CScanController m_controller{UncalledInterface()};
    CScanSheet* m_sheet = nullptr;
    CImgTypePage* m_page = nullptr;
    HWND m_tree = nullptr;
};

TEST_F(ImgTypePageTest, ListsTheKindsOfferedAndFallsBack)
{
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const std::vector<int> grey{0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13};
    const std::vector<int> blackWhite{0, 2, 3, 4, 5, 8, 9, 10, 11, 13};
    struct Case
    {
        int scanImageType, imageType;
        std::vector<int> listed;
        int selected;
    } const cases[] = {
        {1, 7, all, 7},        {5, 7, grey, 6},        {6, 7, blackWhite, 9}, {5, 1, grey, 0},
        {6, 6, blackWhite, 9}, {5, 12, grey, 11},      {6, 14, blackWhite, 13}, {5, 3, grey, 3},
        {3, 0, all, 0},
    };
    for (const Case& c : cases)
    {
        Open(c.scanImageType, c.imageType);
        EXPECT_EQ(Listed(), c.listed) << c.scanImageType << " " << c.imageType;
        EXPECT_EQ(Selected(), c.selected) << c.scanImageType << " " << c.imageType;
        if (c.scanImageType == 1 && c.imageType == 7)
            Shot("imgtype.bmp");
        Close();
    }
}

TEST_F(ImgTypePageTest, RefillsOnlyForANewScannedType)
{
    Open(1, 7);
    HTREEITEM first = TreeView_GetRoot(m_tree);
    ::SendMessageA(m_page->m_hWnd, g_msgAllScansDone, 0, 0);
    EXPECT_EQ(TreeView_GetRoot(m_tree), first);
    EXPECT_EQ(Listed().size(), 15u);
    m_controller.m_ScanImageType = 6;
    ::SendMessageA(m_page->m_hWnd, g_msgAllScansDone, 0, 0);
    EXPECT_EQ(Listed().size(), 10u);
    EXPECT_EQ(Selected(), 9);
}

TEST_F(ImgTypePageTest, NextStoresTheChosenKind)
{
    Open(1, 7);
    TreeView_SelectItem(m_tree, m_page->m_TypeItems[12]);
    PumpMessages();
    m_sheet->PressButton(PSBTN_NEXT);
    PumpMessages();
    EXPECT_EQ(m_controller.m_ImageType, 12);
    EXPECT_NE(m_sheet->GetPageIndex(m_sheet->GetActivePage()), PAGE_IMGTYPE);
}
} // namespace

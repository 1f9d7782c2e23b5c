// The image type page in the real sheet: the kinds listed for each scanned image type, the fallback when
// the current kind is not listed, the refill only for a new scanned type, and the choice stored on Next.
#include "pages/imgtypepg.h"
#include "qvxscan/messages.h"
#include "resource.h"
#include "wizardfixture.h"

#include <gtest/gtest.h>

#include <classlib/classlib.h>

#include <string>
#include <vector>

namespace
{
class ImgTypePageTest : public WizardTest
{
protected:
    // Opens the sheet and walks to the image type page (welcome, crop, image type).
    void OpenAt(int scanImageType, int imageType)
    {
        m_controller.m_ScanImageType = scanImageType;
        m_controller.m_ImageType = imageType;
        Open();
        WalkTo(PAGE_IMGTYPE);
        m_page = PageAt<CImgTypePage>(PAGE_IMGTYPE);
        m_tree = Control(PAGE_IMGTYPE, IDC_IMGTYPE_TREE);
        ASSERT_NE(m_tree, nullptr);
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
        {1, 7, all, 7},    {5, 7, grey, 6},         {6, 7, blackWhite, 9}, {5, 1, grey, 0}, {6, 6, blackWhite, 9},
        {5, 12, grey, 11}, {6, 14, blackWhite, 13}, {5, 3, grey, 3},       {3, 0, all, 0},
    };
    for (const Case& c : cases)
    {
        OpenAt(c.scanImageType, c.imageType);
        EXPECT_EQ(Listed(), c.listed) << c.scanImageType << " " << c.imageType;
        EXPECT_EQ(Selected(), c.selected) << c.scanImageType << " " << c.imageType;
        if (c.scanImageType == 1 && c.imageType == 7)
            Shot("imgtype.bmp");
        Close();
    }
}

TEST_F(ImgTypePageTest, RefillsOnlyForANewScannedType)
{
    OpenAt(1, 7);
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
    OpenAt(1, 7);
    TreeView_SelectItem(m_tree, m_page->m_TypeItems[12]);
    PumpMessages();
    m_sheet->PressButton(PSBTN_NEXT);
    PumpMessages();
    EXPECT_EQ(m_controller.m_ImageType, 12);
    EXPECT_NE(m_sheet->GetPageIndex(m_sheet->GetActivePage()), PAGE_IMGTYPE);
}
} // namespace

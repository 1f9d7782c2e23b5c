// The image type page: a tree of the kinds of original offered for the scanned image, with the example
// picture of the selected kind beside it.
#include "pages/imgtypepg.h"

#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"
#include "pages/pagepicture.h"
#include "qvxscan/messages.h"

namespace
{
constexpr int kIconSize = 16;
constexpr COLORREF kIconMask = RGB(255, 255, 255);
} // namespace

IMPLEMENT_DYNCREATE(CImgTypePage, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CImgTypePage, CScanPropertyPage)
    ON_WM_DESTROY()
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_IMGTYPE_TREE, OnTypeSelChanged)
    ON_WM_PAINT()
    ON_REGISTERED_MESSAGE(g_msgAllScansDone, OnAllScansDone)
END_MESSAGE_MAP()

CImgTypePage::CImgTypePage() : CScanPropertyPage(IDD_PAGE_IMGTYPE) {}

CImgTypePage::~CImgTypePage()
{
    delete m_pImageList;
}

BOOL CImgTypePage::OnInitDialog()
{
    // Cleared before the base class runs, so that a save during initialisation returns early in
    // DoDataExchange instead of reading a tree that is not yet filled.
    m_bTreeFilled = 0;
    CScanPropertyPage::OnInitDialog();
    if (!m_pImageList)
    {
        m_pImageList = new CImageList;
        m_pImageList->Create(kIconSize, kIconSize, ILC_COLOR8 | ILC_MASK, IMAGE_KIND_COUNT, 0);
        // The icon of kind i sits at position IMAGE_KIND_COUNT - 1 - i.
        for (int kind = IMAGE_KIND_COUNT - 1; kind >= 0; --kind)
        {
            CBitmap bitmap;
            HBITMAP loaded = LoadBitmapA(GetResourceInstance(), MAKEINTRESOURCEA(ImageKindTable[kind].iconId));
            // The CBitmap owns the loaded handle from here and deletes it at the end of each pass;
            // the image list keeps its own copy of the pixels.
            bitmap.Attach(loaded);
            m_pImageList->Add(&bitmap, kIconMask);
        }
    }
    m_TypeTree.SubclassDlgItem(IDC_IMGTYPE_TREE, this);
    m_TypeTree.SetImageList(m_pImageList, TVSIL_NORMAL);
    // No scan type equals -1, so the fill below cannot take its early return and leave a newly
    // created tree control empty.
    m_LastScanImageType = -1;
    if (FillTypeTree())
    {
        m_bTreeFilled = 1;
        UpdateData(FALSE);
    }
    return TRUE;
}

void CImgTypePage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || !m_bTreeFilled || !m_TypeTree.GetSafeHwnd())
        return;
    HTREEITEM selected = m_TypeTree.GetSelectedItem();
    CScanController* controller = CScanController::Get();
    // The choice is read from the item data rather than the item's position, because kinds that
    // are not offered leave gaps in the tree.
    if (selected && controller)
        controller->m_ImageType = static_cast<int>(m_TypeTree.GetItemData(selected));
}

HTREEITEM CImgTypePage::InsertTypeItem(int kind)
{
    CString name = LoadStringTemp(IDS_IMGTYPE_NAME_FIRST + kind);
    // Mirrors the order in which OnInitDialog adds the icons: with 15 kinds, kind 0 uses image 14
    // and kind 14 uses image 0.
    int image = IMAGE_KIND_COUNT - 1 - kind;
    HTREEITEM item = m_TypeTree.InsertItem(name, image, image, TVI_ROOT, TVI_FIRST);
    if (item)
        m_TypeTree.SetItemData(item, static_cast<DWORD_PTR>(kind));
    return item;
}

bool CImgTypePage::FillTypeTree()
{
    CScanController* controller = CScanController::Get();
    if (!controller || !m_TypeTree.GetSafeHwnd())
        return false;
    const int scanType = controller->m_ScanImageType;
    // An unchanged scan type keeps the tree as it is, and with it the selection the user has made
    // but not yet stored.
    if (scanType == m_LastScanImageType)
        return true;
    ::LockWindowUpdate(m_hWnd);
    m_TypeTree.DeleteAllItems();
    HTREEITEM selected = nullptr;
    // Inserted at the top from the last kind down, so the tree lists them in ascending order.
    for (int kind = IMAGE_KIND_COUNT - 1; kind >= 0; --kind)
    {
        // DeleteAllItems has made the old handles invalid, so each is cleared even when its kind
        // is not inserted again.
        m_TypeItems[kind] = nullptr;
        if (!IsImageKindOffered(kind, scanType))
            continue;
        m_TypeItems[kind] = InsertTypeItem(kind);
        if (kind == controller->m_ImageType)
            selected = m_TypeItems[kind];
    }
    // The current kind may be barred for the new scan: with kind 7 and a black and white scan,
    // item 9 is selected. Selecting it does not change m_ImageType; that waits for the next saving
    // data exchange.
    if (!selected)
    {
        int fallback = FallbackImageKind(controller->m_ImageType, scanType);
        if (fallback >= 0)
            selected = m_TypeItems[fallback];
    }
    if (selected)
        m_TypeTree.SelectItem(selected);
    ::LockWindowUpdate(nullptr);
    UpdateWindow();
    m_LastScanImageType = scanType;
    return true;
}

void CImgTypePage::OnTypeSelChanged(NMHDR*, LRESULT* pResult)
{
    InvalidatePagePicture(this, IDC_IMGTYPE_PICTURE);
    *pResult = 0;
}

void CImgTypePage::OnPaint()
{
    // Constructed before the early returns, because it validates the update region; without it
    // Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_TypeTree.GetSafeHwnd())
        return;
    HTREEITEM selected = m_TypeTree.GetSelectedItem();
    if (!selected)
        return;
    const int kind = static_cast<int>(m_TypeTree.GetItemData(selected));
    if (kind < 0 || kind >= IMAGE_KIND_COUNT)
        return;
    const ImageKindInfo& info = ImageKindTable[kind];
    DrawPagePicture(this, dc, IDC_IMGTYPE_PICTURE, GetDisplayColorCount() >= 256 ? info.pictureId : info.pictureFewId);
}

LRESULT CImgTypePage::OnAllScansDone(WPARAM, LPARAM)
{
    // A new scan may have another scanned image type.
    FillTypeTree();
    return 0;
}

void CImgTypePage::OnDestroy()
{
    // The tree control goes first because it still refers to the image list, which it does not
    // own.
    if (m_TypeTree.GetSafeHwnd())
        m_TypeTree.DestroyWindow();
    delete m_pImageList;
    // Null keeps the destructor from deleting the list twice and makes OnInitDialog build a new
    // one if the page is created again.
    m_pImageList = nullptr;
    CScanPropertyPage::OnDestroy();
}

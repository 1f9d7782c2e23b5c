// The toolbar manager.
#include "hlvui/manager.h"

#include "hlvui/init.h"

namespace
{
// The colour of the strips that stands for "no paint".
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// The caller owns the returned bitmap: MakeGlyphs deletes it after cutting, while the icon strip
// is kept until FreeBitmaps.
HBITMAP LoadStrip(UINT nId)
{
    if (nId == 0)
        return nullptr;
    LPCSTR name = MAKEINTRESOURCEA(nId);
    HINSTANCE module = GetHlvUiData()->GetResourceHandle();
    // The module given to HLVUIInit is tried first; without one, or when it lacks this bitmap, the
    // class library's search decides.
    if (!module || !FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_BITMAP)))
        module = AfxFindResourceHandle(name, reinterpret_cast<LPCSTR>(RT_BITMAP));
    return static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Cuts a strip into cells of the given size (0: square cells as high as the strip).
HIMAGELIST MakeGlyphs(UINT nId, int cx, int cy, CSize& cell)
{
    HBITMAP strip = LoadStrip(nId);
    if (!strip)
        return nullptr;
    BITMAP info{};
    GetObject(strip, sizeof info, &info);
    // With both sizes 0, a strip 160 wide and 16 high gives cells of 16 by 16 and a count of 10. A
    // strip that fails to load returns earlier and leaves the caller's cell size unchanged.
    cell.cy = cy > 0 ? cy : info.bmHeight;
    cell.cx = cx > 0 ? cx : cell.cy;
    HIMAGELIST list = nullptr;
    if (cell.cx > 0 && cell.cy > 0)
    {
        const int count = info.bmWidth / cell.cx;
        list = ImageList_Create(cell.cx, cell.cy, ILC_COLOR24 | ILC_MASK, count > 0 ? count : 1, 0);
        if (list && ImageList_AddMasked(list, strip, kTransparent) < 0)
        {
            ImageList_Destroy(list);
            list = nullptr;
        }
    }
    // The image list holds its own copy of the pixels, so the strip is released whether or not the
    // list was made.
    DeleteObject(strip);
    return list;
}
} // namespace

WHalvoToolBarManager::WHalvoToolBarManager()
    : m_bInitialized(FALSE), m_hGlyphs(nullptr), m_hHotGlyphs(nullptr), m_hIconStrip(nullptr), m_sizeGlyph(16, 16),
      m_bFlat(TRUE)
{
}

WHalvoToolBarManager::~WHalvoToolBarManager()
{
    FreeBitmaps();
}

void WHalvoToolBarManager::FreeBitmaps()
{
    if (m_hGlyphs)
        ImageList_Destroy(m_hGlyphs);
    if (m_hHotGlyphs)
        ImageList_Destroy(m_hHotGlyphs);
    if (m_hIconStrip)
        DeleteObject(m_hIconStrip);
    // Cleared because Initialize can run again and the destructor frees once more; a stale handle
    // would be released twice.
    m_hGlyphs = nullptr;
    m_hHotGlyphs = nullptr;
    m_hIconStrip = nullptr;
}

BOOL WHalvoToolBarManager::RegisterPropertyBarModes(const UINT* pModes, int nModes)
{
    if (nModes < 0 || (nModes > 0 && !pModes))
        return FALSE;
    m_Modes.assign(pModes, pModes + nModes);
    return TRUE;
}

BOOL WHalvoToolBarManager::Initialize(const THalvoToolBarItemDef* pItems, int nItems, LPCSTR, UINT, UINT nGlyphBitmapId,
                                      UINT nIconBitmapId, int cxGlyph, int cyGlyph, UINT nHotGlyphBitmapId, BOOL bFlat)
{
    if (!pItems || nItems <= 0)
        return FALSE;
    m_Items.assign(pItems, pItems + nItems);
    FreeBitmaps();
    m_hGlyphs = MakeGlyphs(nGlyphBitmapId, cxGlyph, cyGlyph, m_sizeGlyph);
    // A copy takes the hot strip's cell size, so m_sizeGlyph keeps the value settled by the normal
    // glyphs. The normal strip must therefore be cut first.
    CSize hot = m_sizeGlyph;
    m_hHotGlyphs = MakeGlyphs(nHotGlyphBitmapId, m_sizeGlyph.cx, m_sizeGlyph.cy, hot);
    m_hIconStrip = LoadStrip(nIconBitmapId);
    m_bFlat = bFlat;
    // Bitmaps that failed to load do not fail the call; their handles are simply null.
    m_bInitialized = TRUE;
    return TRUE;
}

BOOL WHalvoToolBarManager::AddDefaultToolBar(UINT nNameId, UINT nToolBarId, const int* pItems, int nItems,
                                             DWORD dwFlags, LPCRECT pFloatRect, int nMaxLength)
{
    // The toolbar id must be nonzero and not yet known; an empty item list is accepted.
    if (nToolBarId == 0 || nItems < 0 || (nItems > 0 && !pItems) || FindToolBarDef(nToolBarId))
        return FALSE;
    ToolBarDef bar;
    bar.nNameId = nNameId;
    bar.nToolBarId = nToolBarId;
    bar.items.assign(pItems, pItems + nItems);
    bar.dwFlags = dwFlags;
    bar.rectFloat = pFloatRect ? CRect(*pFloatRect) : CRect(0, 0, 0, 0);
    bar.nMaxLength = nMaxLength;
    m_ToolBars.push_back(bar);
    return TRUE;
}

UINT WHalvoToolBarManager::GetPropertyBarMode()
{
    return 0;
}

// The result points into m_Items and is valid only until the next Initialize replaces the
// catalogue. With duplicate ids the first row wins.
const THalvoToolBarItemDef* WHalvoToolBarManager::FindItemDef(UINT nID) const
{
    for (const THalvoToolBarItemDef& item : m_Items)
        if (item.nID == nID)
            return &item;
    return nullptr;
}

int WHalvoToolBarManager::GetModeIndex(UINT nMode) const
{
    for (size_t i = 0; i < m_Modes.size(); ++i)
        if (m_Modes[i] == nMode)
            return static_cast<int>(i);
    return -1;
}

// The result points into m_ToolBars, so a later AddDefaultToolBar may move the entry and leave the
// pointer dangling.
const WHalvoToolBarManager::ToolBarDef* WHalvoToolBarManager::FindToolBarDef(UINT nToolBarId) const
{
    for (const ToolBarDef& bar : m_ToolBars)
        if (bar.nToolBarId == nToolBarId)
            return &bar;
    return nullptr;
}

std::vector<UINT> WHalvoToolBarManager::GetItemsForMode(const ToolBarDef& bar, UINT nMode) const
{
    std::vector<UINT> ids;
    const bool propertyBar = (bar.dwFlags & HTB_PROPERTYBAR) != 0;
    // An unregistered mode gives -1 and an empty result. For other bars both wanted and group stay
    // 0, so every id passes and only the closing marks are dropped.
    const int wanted = propertyBar ? GetModeIndex(nMode) : 0;
    if (wanted < 0)
        return ids;
    int group = 0;
    for (int id : bar.items)
    {
        if (id == HTB_GROUP_END)
        {
            if (propertyBar)
                ++group;
            continue;
        }
        // With modes 10 and 20 and the list 5, 0, -1, 7, mode 10 yields 5 and 0, and mode 20
        // yields 7.
        if (group == wanted)
            ids.push_back(static_cast<UINT>(id));
    }
    return ids;
}

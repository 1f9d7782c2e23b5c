// The toolbar manager: the item catalogue, the property-bar modes, the default toolbars, and the bitmaps
// the bars draw with. One manager serves every frame that loads its bars; a derived manager tells which
// property-bar mode is current, and a property bar shows only that mode's items.
//
// Bitmaps, all from the resource library through the class library's resource search:
// - the glyph strip: one glyph per cell, cells as wide as the strip is high unless a width is given, the
//   colour RGB(255, 0, 255) transparent; a button's catalogue sub-index is its cell;
// - the hot glyph strip (optional): the same cells, drawn while the mouse rests on a button;
// - the icon strip: the small pictures drawn left of sliders and spins (each item names its cell), with
//   the same transparent colour.
#pragma once
#include <classlib/classlib.h>

#include <climits>
#include <vector>

#include "hlvui/item.h"

// One row of the item catalogue.
struct THalvoToolBarItemDef
{
    UINT nID;                        // command id; 0 for the spacer
    UINT nReserved1;                 // 0
    PFN_CREATE_HALVO_ITEM pfnCreate; // makes the item
    UINT nFlags;                     // HTBI_TEXT for a button that may show its text
    UINT nSubIndex;                  // the button's cell in the glyph strip
    UINT nReserved2;                 // 0
};
#if !defined(_WIN64)
static_assert(sizeof(THalvoToolBarItemDef) == 24);
#endif

// An item list of a default toolbar: command ids, 0 for a spacer, and HTB_GROUP_END closing the group of
// one property-bar mode (groups follow the order of the registered modes; the last needs no closing mark).
constexpr int HTB_GROUP_END = -1;

// Flags of a default toolbar.
constexpr DWORD HTB_VISIBLE = 0x0001;     // shown as soon as a frame loads it
constexpr DWORD HTB_ALIGN_TOP = 0x0002;   // along the frame's top edge (else the bottom)
constexpr DWORD HTB_STRETCH = 0x0100;     // as wide as the frame
constexpr DWORD HTB_PROPERTYBAR = 0x1000; // shows the current mode's group of items only

class HLVUI_API WHalvoToolBarManager
{
public:
    // A toolbar the manager knows, as AddDefaultToolBar gave it.
    struct ToolBarDef
    {
        UINT nNameId;
        UINT nToolBarId;
        std::vector<int> items;
        DWORD dwFlags;
        CRect rectFloat;
        int nMaxLength;
    };

    WHalvoToolBarManager();
    virtual ~WHalvoToolBarManager();
    WHalvoToolBarManager(const WHalvoToolBarManager&) = delete;
    WHalvoToolBarManager& operator=(const WHalvoToolBarManager&) = delete;

    // The command ids of the property-bar modes, in the order of the item lists' groups.
    BOOL RegisterPropertyBarModes(const UINT* pModes, int nModes);
    // The catalogue (copied) and the bitmaps. pszProfile and nReserved are kept for saved layouts, which
    // this library does not write; a glyph width or height of 0 takes the strip's height; bFlat draws
    // buttons without an edge until the mouse is over them.
    BOOL Initialize(const THalvoToolBarItemDef* pItems, int nItems, LPCSTR pszProfile, UINT nReserved,
                    UINT nGlyphBitmapId, UINT nIconBitmapId, int cxGlyph, int cyGlyph, UINT nHotGlyphBitmapId,
                    BOOL bFlat);
    // A toolbar every frame gets from LoadHalvoToolBars. nNameId is the string of its title; pFloatRect
    // (may be null) where it floats; nMaxLength the longest it may grow, in pixels (INT_MAX: no limit).
    BOOL AddDefaultToolBar(UINT nNameId, UINT nToolBarId, const int* pItems, int nItems, DWORD dwFlags,
                           LPCRECT pFloatRect = nullptr, int nMaxLength = INT_MAX);

    // The current property-bar mode; the base answers 0, for which property bars show nothing.
    virtual UINT GetPropertyBarMode();

    BOOL IsInitialized() const { return m_bInitialized; }
    const THalvoToolBarItemDef* FindItemDef(UINT nID) const;
    // The position of a mode among the registered ones, -1 when it is not one of them.
    int GetModeIndex(UINT nMode) const;
    const std::vector<UINT>& GetPropertyBarModes() const { return m_Modes; }
    const std::vector<ToolBarDef>& GetToolBarDefs() const { return m_ToolBars; }
    const ToolBarDef* FindToolBarDef(UINT nToolBarId) const;
    // The ids (0 for a spacer) that a toolbar shows in a mode; every id of the list for a bar that is not
    // a property bar.
    std::vector<UINT> GetItemsForMode(const ToolBarDef& bar, UINT nMode) const;

    HIMAGELIST GetGlyphs() const { return m_hGlyphs; }
    HIMAGELIST GetHotGlyphs() const { return m_hHotGlyphs ? m_hHotGlyphs : m_hGlyphs; }
    HBITMAP GetIconStrip() const { return m_hIconStrip; }
    CSize GetGlyphSize() const { return m_sizeGlyph; }
    BOOL IsFlat() const { return m_bFlat; }

private:
    void FreeBitmaps();

    BOOL m_bInitialized;
    std::vector<UINT> m_Modes;
    std::vector<THalvoToolBarItemDef> m_Items;
    std::vector<ToolBarDef> m_ToolBars;
    HIMAGELIST m_hGlyphs;
    HIMAGELIST m_hHotGlyphs;
    HBITMAP m_hIconStrip;
    CSize m_sizeGlyph;
    BOOL m_bFlat;
};

// The items of a toolbar: the common base the bar drives, the base of items that are windows, and the
// spacer. A bar makes its items through the catalogue's factories, calls CreateHalvoToolBarItem, then
// InitItem, and later UpdateItem whenever the bar is brought up to date; the item's enabled and checked
// states come from the target frame's update handlers. Items belong to their bar, which deletes them.
#pragma once
#include <classlib/classlib.h>

#include <new>

#include "hlvui/export.h"

class WHalvoToolBar;
class CFrameWnd;

// Where and as what an item is made: its rectangle in the bar's client area and its command id.
struct ItemCreationData
{
    CRect rect;
    UINT nID;
};

class HLVUI_API WHalvoToolBarItem
{
public:
    WHalvoToolBarItem();
    virtual ~WHalvoToolBarItem();
    WHalvoToolBarItem(const WHalvoToolBarItem&) = delete;
    WHalvoToolBarItem& operator=(const WHalvoToolBarItem&) = delete;

    // Records the bar, the rectangle and the command id. A window item makes its window first, then calls
    // its base's; the result is FALSE when the item has no window although it should have one.
    virtual BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data);
    // Called once, after creation.
    virtual void InitItem();
    // Brings the item up to date with the application; nothing in the base.
    virtual void UpdateItem();
    // In customising mode an item may show its name; nothing in the base.
    virtual void ShowCustomizeText(BOOL bShow);

    // Notifications the bar passes on; each answers whether it handled the event.
    virtual BOOL OnTBLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point);
    // A slider's change is complete (mouse released or key let go).
    virtual BOOL OnTBEndTrack();
    // A list's selection changed.
    virtual BOOL OnCBNSelChange();
    // The user accepts what was typed (Enter, or a spin that loses the focus after an edit).
    virtual BOOL Ok();

    // The enabled and checked states; the target frame's update handlers set them through the bar.
    virtual void EnableItem();
    virtual void DisableItem();
    BOOL IsItemEnabled() const { return m_bEnabled; }
    // 0 clear, 1 checked, 2 indeterminate.
    virtual void SetItemCheck(int nCheck);
    int GetItemCheck() const { return m_nCheck; }

    // The window of a window item, null for items the bar draws.
    virtual CWnd* GetItemWnd();
    // Draws an item that has no window into its rectangle; nothing in the base.
    virtual void DrawItem(CDC* pDC, const CRect& rect);
    // Moves the item to a new rectangle in the bar.
    virtual void MoveItem(const CRect& rect);
    // Destroys the item's window, if any, before the bar deletes the item.
    virtual void DestroyItem();

    // The size the item asks for on a horizontal and on a vertical bar.
    void SetDefaultSizes(CSize horizontal, CSize vertical);
    CSize GetDefaultSize(BOOL bHorz) const { return bHorz ? m_sizeHorz : m_sizeVert; }
    // A cell of the manager's icon strip that the bar draws left of the item; empty for none.
    void SetIconCell(const CRect& cell) { m_rectIcon = cell; }
    const CRect& GetIconCell() const { return m_rectIcon; }

    UINT GetID() const { return m_nID; }
    WHalvoToolBar* GetToolBar() const { return m_pToolBar; }
    const CRect& GetItemRect() const { return m_rect; }
    // The catalogue row's flag and sub-index (the image of a button in the glyph strip).
    UINT GetItemFlags() const { return m_nFlags; }
    int GetSubIndex() const { return m_nSubIndex; }
    // Another cell of the glyph strip for a button, for one that changes its picture with its state.
    void SetSubIndex(int nSubIndex);
    void SetCatalogueData(UINT nFlags, int nSubIndex);

    // The tip shown over the item: the command string's part after its first newline, set by the bar.
    void SetToolTipText(LPCSTR pszTip) { m_strTip = pszTip ? pszTip : ""; }
    const CString& GetToolTipText() const { return m_strTip; }

    // Set by the bar while the mouse holds a drawn item down or rests over it.
    void SetPressed(BOOL bPressed);
    BOOL IsPressed() const { return m_bPressed; }
    void SetHot(BOOL bHot);
    BOOL IsHot() const { return m_bHot; }

    // Sends the item's command to the bar's target frame; FALSE without one.
    BOOL SendCommand();
    // Redraws the item's place in the bar (a drawn item) or its window.
    void InvalidateItem();

protected:
    UINT m_nID;
    WHalvoToolBar* m_pToolBar;
    CRect m_rect;
    CSize m_sizeHorz;
    CSize m_sizeVert;
    CRect m_rectIcon;
    UINT m_nFlags;
    int m_nSubIndex;
    BOOL m_bEnabled;
    int m_nCheck;
    CString m_strTip;
    BOOL m_bPressed;
    BOOL m_bHot;
};

// The base of every item that is a window; the window is the concrete class's first base.
class HLVUI_API WHalvoToolBarWindowItem : public WHalvoToolBarItem
{
public:
    WHalvoToolBarWindowItem();
    // Gives the window the library's dialog font; FALSE when the window does not exist.
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override = 0;
    void EnableItem() override;
    void DisableItem() override;
    void MoveItem(const CRect& rect) override;
    void DestroyItem() override;
};

// Empty room between two items.
class HLVUI_API WHalvoToolBarSpacer : public WHalvoToolBarItem
{
public:
    WHalvoToolBarSpacer();
};

// The catalogue's factories: each allocates and constructs one item, null when memory runs out.
typedef WHalvoToolBarItem* (*PFN_CREATE_HALVO_ITEM)();

template <class T>
WHalvoToolBarItem* HlvCreateItem()
{
    return new (std::nothrow) T;
}

HLVUI_API WHalvoToolBarItem* HlvCreateSpacerItem();
HLVUI_API WHalvoToolBarItem* HlvCreateButtonItem();

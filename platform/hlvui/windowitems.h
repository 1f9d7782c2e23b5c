// Items that are windows: slider, progress bar, label, plain window, drop-down list and edit. Each base
// makes a standard window of its kind when the derived item has not made one before calling it; the
// window is a child of the bar whose control id is the command id.
#pragma once
#include <hlvctl/hlvctl.h>

#include "hlvui/item.h"

class HLVUI_API WHalvoToolBarSlider : public CSliderCtrl, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarSlider)
public:
    WHalvoToolBarSlider();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }
};

class HLVUI_API WHalvoToolBarProgress : public CProgressCtrl, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarProgress)
public:
    WHalvoToolBarProgress();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }
};

class HLVUI_API WHalvoToolBarStatic : public CStatic, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarStatic)
public:
    WHalvoToolBarStatic();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }
};

// A window the derived item paints itself.
class HLVUI_API WHalvoToolBarWnd : public CWnd, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarWnd)
public:
    WHalvoToolBarWnd();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }
};

// A drop-down list; the bar passes its selection changes to OnCBNSelChange.
class HLVUI_API WHalvoToolBarCombo : public WAutoSizeCombo, public WWndPlugInClient, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarCombo)
public:
    WHalvoToolBarCombo();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }
    // Only the list's own height goes into the bar; the drop-down part may be taller.
    void MoveItem(const CRect& rect) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// An edit: Enter calls Ok, Escape gives the item back its own text through UpdateItem.
class HLVUI_API WHalvoToolBarEdit : public WHalvoEdit, public WHalvoToolBarWindowItem
{
    DECLARE_DYNAMIC(WHalvoToolBarEdit)
public:
    WHalvoToolBarEdit();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    CWnd* GetItemWnd() override { return this; }

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

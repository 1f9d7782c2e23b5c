// WMruDropDn: the popup of a drop-down grid control. It holds the grid picker of all items and,
// optionally, a more button below it; it closes on a choice, on Escape and other keys, and when it
// loses the activation. Its destruction tells the opening control, which then deletes it.
#pragma once
#include <classlib/classlib.h>

#include "uilib/grid/gridinfo.h"

#include <memory>

class WDropDnGrid;
class WGridDropDn;
class WGridPicker;

// Room below the grid for the more button, in pixels.
constexpr int kMoreButtonSpace = 22;
constexpr UINT kDropDownPickerId = 154;
constexpr UINT kDropDownMoreId = 177;

// The more button: Tab and the arrows move the focus, any other key closes the popup.
class WGridButton : public CButton
{
    DECLARE_DYNAMIC(WGridButton)
public:
    WGridButton() = default;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class WMruDropDn : public CWnd
{
    DECLARE_DYNCREATE(WMruDropDn)
public:
    WMruDropDn();
    ~WMruDropDn() override;

    // The opener's description, the picker's style, the popup rectangle in screen coordinates and the
    // opening control; the id and the last argument are not used.
    virtual BOOL Create(const GridInfo* pInfo, DWORD dwPickerStyle, const RECT& screenRect, WDropDnGrid* pOpener,
                        UINT nID, int unused);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    WDropDnGrid* GetOpener() const { return m_pOpener; }
    // The opening control is going (or has closed the popup): the popup no longer reaches it.
    void DetachOpener();
    WGridPicker* GetPicker() const;
    WGridButton* GetMoreButton() { return m_Button.m_hWnd ? &m_Button : nullptr; }
    void SetCloseOnDeactivate(BOOL bClose) { m_bCloseOnDeactivate = bClose; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    // The picker's magnifier, when its style asks for one: on, at the picker's own 100 per cent.
    BOOL m_bMagnify;
    int m_nMagnifyPercent;
    DWORD m_dwPickerStyle;
    WDropDnGrid* m_pOpener;
    BOOL m_bCloseOnDeactivate;
    std::unique_ptr<WGridDropDn> m_pPicker;
    WGridButton m_Button;
    std::unique_ptr<GridInfo> m_pInfo;
};

// A numeric spin item: a window that holds the spin's edit (control id 1) with a pair of arrows beside
// it. The edit tells its parent about focus loss, spinning and a changed value as WM_COMMAND with the
// code (SPIN_KILLFOCUS, SPIN_SPINNING, SPIN_CHANGE) in the high word and its id in the low word; the
// item passes each to its virtual.
#pragma once
#include <hlvctl/hlvctl.h>

#include "hlvui/windowitems.h"

class HLVUI_API WTBUnitSpin : public WUnitSpinBase
{
    DECLARE_DYNAMIC(WTBUnitSpin)
public:
    WTBUnitSpin();
    // Forwards the notification to the parent window (nothing without one).
    void OnSpinNotify(int code) override;

protected:
    // Enter accepts the typed value as a change.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class HLVUI_API WTBStackedSpinCtrl : public WHalvoToolBarWnd
{
    DECLARE_DYNAMIC(WTBStackedSpinCtrl)
public:
    // Control id of the spin's edit and of its arrows inside the item's window.
    static constexpr UINT kSpinId = 1;
    static constexpr UINT kArrowsId = 2;

    WTBStackedSpinCtrl();
    ~WTBStackedSpinCtrl() override;

    // Makes the item's window, the spin (CreateSpin (1)) with its arrows, then calls Initialize.
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    void DestroyItem() override;
    void EnableItem() override;
    void DisableItem() override;

    // Makes the spin object of the given number; the item owns it. The base makes a WTBUnitSpin.
    virtual WTBUnitSpin* CreateSpin(int nSpin);
    // Sets range, unit and value once the spin's window exists; nothing in the base.
    virtual void Initialize();
    virtual void OnSpinKillFocus(int nSpin);
    virtual void OnSpinSpinning(int nSpin);
    virtual void OnSpinChange(int nSpin);

    WTBUnitSpin* GetSpin() const { return m_pSpin; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    void LayOut(int cx, int cy);
    WTBUnitSpin* m_pSpin;
    CSpinButtonCtrl m_Arrows;
};

// The parts of a numeric box: the edits that check every typed character against the box's unit and
// range (its inner edit, the larger popup editor, the properties dialog's value edit) and the unit combo.
#pragma once
#include "uilib/numbox/numbox.h"

// An edit tied to a box: refuses a character that would make its text unparseable in the box's unit.
class WNbxBaseEdit : public CEdit
{
    DECLARE_DYNAMIC(WNbxBaseEdit)
public:
    WNbxBaseEdit();
    BOOL SetBox(WNumbox* box);
    // The edit's text in internal units; the box's last value when the text does not parse.
    double ReadInternal();

protected:
    WNumbox* m_pBox;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// The box's inner edit, control id 1.
class WNumboxEdit : public WNbxBaseEdit
{
    DECLARE_DYNAMIC(WNumboxEdit)
public:
    WNumboxEdit();

protected:
    void PostNcDestroy() override;
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void Commit(BOOL always);
};

// The larger popup editor: its own borderless popup frame, closed by Escape, Enter or focus loss.
class WFullEdit : public WNbxBaseEdit
{
    DECLARE_DYNAMIC(WFullEdit)
public:
    WFullEdit();
    ~WFullEdit() override;
    BOOL Open(const RECT& screenRect, CWnd* owner);
    HWND GetFrame() const { return m_hFrame; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void Commit();
    HWND m_hFrame;
    BOOL m_bCommit;
};

// The unit combo: a combo box of the box's dialog; choosing a unit there sets the box's unit.
class WNumboxCombo : public CComboBox
{
    DECLARE_DYNAMIC(WNumboxCombo)
public:
    WNumboxCombo();
    BOOL SetBox(WNumbox* box);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    WNumbox* m_pBox;
};

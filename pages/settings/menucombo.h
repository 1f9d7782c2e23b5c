// The drop-down list of saved settings: a combo box whose right-click menu deletes the selected setting or
// shows its properties. The welcome page's combo makes the first entry current after a delete; a combo in
// the save-setting dialog keeps the pending scan's values instead (SetKeepCurrentOnDelete).
#pragma once

#include <classlib/classlib.h>

class CMenuComboBox;

// The edit field of a drop-down combo: a right click on it opens the combo's menu in place of the edit's
// own, so the menu is there wherever the user clicks.
class CMenuComboEdit : public CWnd
{
public:
    CMenuComboBox* m_pCombo = nullptr;

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CMenuComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CMenuComboBox)
public:
    CMenuComboBox() = default;
    ~CMenuComboBox() override;

    // TRUE: deleting a setting only removes it and its entry; the controller's current values and its
    // setting name stay (the default name when the deleted setting was the current one).
    void SetKeepCurrentOnDelete(BOOL keep) { m_bKeepCurrent = keep; }

    // The text of the selected entry, or empty.
    CString GetSelectedText() const;
    // Opens the menu at the point (screen coordinates); its commands come to the combo.
    void ShowSettingMenu(CPoint screen);

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

protected:
    afx_msg void OnHelpCommand();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDeleteSetting();
    afx_msg void OnUpdateDeleteSetting(CCmdUI* pCmdUI);
    afx_msg void OnSettingProperties();
    DECLARE_MESSAGE_MAP()

    void PreSubclassWindow() override;
    // Asks the update handlers of the menu's items before it opens.
    void UpdateMenuItems(CMenu* pMenu);
    void HookEditField();

    BOOL m_bKeepCurrent = FALSE;
    CMenuComboEdit m_Edit;
};

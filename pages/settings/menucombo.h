// The drop-down list of saved settings: a combo box whose right-click menu deletes the selected setting or
// shows its properties. The welcome page's combo makes the first entry current after a delete; a combo in
// the save-setting dialog keeps the pending scan's values instead (SetKeepCurrentOnDelete).
#pragma once

#include <classlib/classlib.h>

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

protected:
    afx_msg void OnHelpCommand();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDeleteSetting();
    afx_msg void OnUpdateDeleteSetting(CCmdUI* pCmdUI);
    afx_msg void OnSettingProperties();
    DECLARE_MESSAGE_MAP()

    // Asks the update handlers of the menu's items before it opens.
    void UpdateMenuItems(CMenu* pMenu);

    BOOL m_bKeepCurrent = FALSE;
};

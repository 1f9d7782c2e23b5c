// The welcome page, first of every run: the configured scanner is picked in a tree (protocols as parents,
// scanner settings below), a saved setting in a combo, and the quick path or the full wizard with a check
// box. Its set-up button runs the scanner configuration program and reloads the scanners afterwards.
// Leaving it makes the chosen scanner current and, for a scanner with its own dialog, acquires at once.
#pragma once

#include "pages/scnprpg.h"

#include "pages/settings/menucombo.h"

#include <classlib/classlib.h>

class CWelcomePage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CWelcomePage)
public:
    CWelcomePage();
    ~CWelcomePage() override;

    // Fills the scanner tree from the scan manager's settings, the current one selected. The launch calls
    // it once the engine has listed the scanners, and the set-up button after the configuration program.
    void FillSourceTree();
    // Lists the saved settings and makes the controller's m_SettingName current (its values reloaded).
    void FillSettingsCombo();
    // Makes the set-up button the active window with the focus (the sheet's answer to a finished set-up).
    void FocusSetupButton();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    int m_bSetupDone;      // OnInitDialog has finished (cleared while it runs)
    int m_bSettingsFilled; // the settings combo was filled once
    CImageList m_TreeImages;
    CString m_ScannerName;                  // the scanner setting chosen in the tree
    CMapStringToString m_ProtocolOfScanner; // scanner setting name -> its protocol's display name
    CMapStringToPtr m_TypeOfScanner;        // scanner setting name -> its scanner type
    CTreeCtrl m_ScannerTree;
    CMenuComboBox m_SettingsCombo;
    int m_bQuick; // the check box: 1 for the quick path; the controller's m_WizardMode is its opposite

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void RecordSheetSize();
    // Empties both maps and the tree.
    void ClearSourceTree();
    // The scan manager reads "scancfg.cfg" again after the configuration program changed it.
    void ReloadScanners();

    afx_msg void OnPaint();
    afx_msg void OnSettingChanged();
    afx_msg void OnTreeSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRunScannerSetup();
    DECLARE_MESSAGE_MAP()
};

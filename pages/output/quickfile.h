// The quick file dialog: the file destination of the file pages in a modal dialog, opened from the quick
// page's summary and when delivery needs another name for a file. OK (IDOK) means the controller's output
// path, folder, recent folders and default name were set.
#pragma once

#include "pages/output/filedestination.h"

class CQuickFile : public CDialog
{
public:
    // typeMask 0 stands for the output colours' mask; defaultExtension selects the file type (".zpm" when
    // empty).
    CQuickFile(int typeMask, const CString& defaultExtension, CWnd* pParent);

    BOOL OnInitDialog() override;

    CFileDestination m_Destination;
    CString m_DefaultExtension;
    int m_TypeMask;
    int m_bInitialised = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnFileTypeChanged();
    afx_msg LRESULT OnFileSelected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFileDeselected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// The base of the two file pages: the file destination (filedestination.h) on a wizard page, with the
// switches for delivering all images as one numbered batch and for also saving the unprocessed scan.
// Leaving the page commits the destination; Next stays on the page while the destination cannot be used.
// It is never itself a page of the sheet.
#pragma once

#include "pages/output/filedestination.h"
#include "pages/scnprpg.h"

class CFileSave : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CFileSave)
public:
    CFileSave();
    CFileSave(UINT nIDTemplate, UINT nIDCaption);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    // TRUE when a folder is chosen, the name can be saved and the controller's fields were written.
    BOOL CommitDestination() { return m_Destination.Commit(*this); }
    // Tells the user that the destination cannot be used (string IDS_FILE_NO_FOLDER).
    void ExplainFailedCommit();

    CFileDestination m_Destination;
    int m_bInitialised = 0; // 0 while the page initialises: the controller is then neither read nor written
    int m_AllImages = 0;    // IDC_FILE_ALL_IMAGES
    int m_RawData = 0;      // IDC_FILE_RAW_DATA

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Hides and clears the all-images switch unless the run holds several scanned images.
    void ShowAllImagesSwitch();

    afx_msg void OnDestroy();
    afx_msg LRESULT OnFileSelected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFileDeselected(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFileTypeChanged();
    afx_msg void OnNameEdited();
    DECLARE_MESSAGE_MAP()
};

// The final page of the full path: a read-only summary of the settings and a button that saves them under
// a name. Its Next delivers the scanned image (all remaining ones of a multi-image scan when asked), then
// asks how to go on: scan again with the same settings, scan again through the setting pages, start over,
// or finish. The answer sends the wizard back into its path through the sheet's rules for this page.
#pragma once

#include "pages/scnprpg.h"

#include <classlib/classlib.h>

class CSummaryCtrl;

class CScanProgressPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CScanProgressPage)
public:
    CScanProgressPage();
    ~CScanProgressPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Delivers and asks; never lets the property sheet move by itself.
    LRESULT OnWizardNext() override;

    // Gives the sheet its saved size again around the same centre.
    void RestoreSheetSize();

    CString m_Message;        // control 147, at most 256 characters
    CSummaryCtrl* m_pSummary; // made with the page window and destroyed with it

protected:
    // Holds the page busy while a delivery or a question runs (both dispatch messages), and gives the
    // count back before the page lets the sheet move or close.
    using CBusyHold = CPageBusy;

    LRESULT AskDeliverRemaining(CBusyHold& busy);
    LRESULT RunFinishLoop(CBusyHold& busy);
    // The finish question; FALSE unless it was answered with OK (the choice is then m_RemainingSetting).
    BOOL AskHowToGoOn();
    // The scan-again answer decides whether the next images go with the same settings and where the new
    // cycle starts; a question asked again replaces both.
    void TakeContinueChoice();
    void FinishWizard(CBusyHold& busy);
    void ReplacePlaceholderBySummary();

    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSaveSetting();
    afx_msg LRESULT OnAllScansDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWizardNextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWizardFinishMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

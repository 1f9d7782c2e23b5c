// The quick page: the whole quick path on one page. It shows the preview frame, the summary list of the
// scan's settings (changed through the property bar above the preview) and the saved settings. Next scans
// with the summary's choices, delivers the images as they arrive and asks whether to scan again; the
// summary's choices hold for that scan only, so the controller gets its own values back afterwards.
//
// The page is driven by the controller's scan mode and by registered messages: "AllScansDone" when a
// preview or the final images arrived, "WizardNext" and "WizardFinish" that the page posts to itself to
// go on after a question. Sources: quickpg.cpp (windows, settings, crop and summary calls) and
// quickpg_cycle.cpp (scan, delivery and the scan-again cycle).
#pragma once

#include "pages/quicksettings.h"
#include "pages/scnprpg.h"

#include <classlib/classlib.h>

class CScanFrame;
class CScanView;
class CSummaryCtrl;
class CXorView;
class WScanMainFrame;

class CQuickPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CQuickPage)
public:
    CQuickPage();
    ~CQuickPage() override;

    BOOL OnInitDialog() override;
    // Starts the final scan, or delivers images that are already here; the page always stays (-1) and
    // moves on through "AllScansDone" and the messages it posts to itself.
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    // Called by the summary list when its paper size changes (inches).
    void SetPreviewArea(double* width, double* height);
    void RedrawPreview();
    // Keeps the current scan image's crop inside m_PageRect, which the summary has just written.
    void ClampCropToPage();

    // The preview frame's view, and that view as a scan view; null when there is none.
    CXorView* GetView() const;
    CScanView* GetScanView() const;

    // Left, top, right, bottom in inches of the area the crop may lie in; the fifth is not read.
    double m_PageRect[5] = {};
    CScanFrame* m_pFrame = nullptr;         // a child window; deletes itself when its window goes
    WScanMainFrame* m_pToolFrame = nullptr; // the property bars' frame; a child window, likewise
    CSummaryCtrl* m_pSummary = nullptr;     // the summary list, a child window of the page; owned
    int m_bPreviewReady = 0;                // the last attempt to get a preview succeeded
    QuickSavedSettings m_Saved;             // the controller's values from before the quick scan
    CString m_ScannerName;                  // the scanner the page started with
    CComboBox m_SettingCombo;               // control IDC_QUICK_SETTINGS
    int m_bEffectsInImage = 0;              // the chosen effects are shown pasted into the preview image

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The preview frame, summary and toolbar frame objects, without their windows.
    BOOL MakeChildObjects();
    // Puts a child window where a placeholder of the template is, and hides the placeholder.
    BOOL PlaceOverPlaceholder(CWnd* child, int placeholderId);
    BOOL CreateToolBars();
    // The values the summary list shows; the defaults without a summary.
    QuickShownSettings ShownSettings() const;
    void TakeSummarySettings();
    void RestoreSettings();
    // Asks for a preview: the stored one, else a blank one.
    void LoadPreview();
    void ShowNextImage();
    LRESULT DeliverAndAskNext();
    LRESULT AskQuickFinish();
    void DestroyChildren();
    // Shows either the preview frame or the note that the scanner's own dialog scans.
    void ShowSourceUINote(BOOL show);
    void SetViewCropFromRecord();
    // The current scan image's crop, as in the view, in bed inches into m_PreviewRect.
    void StoreCropAsPreviewRect();
    void EnableImageDrawing(BOOL enable);

    afx_msg void OnSettingChanged();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnAllScansDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnProceedWithNextScan(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWizardFinishMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWizardNextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnUpdateCrop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateAngle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPreviewScan();
    afx_msg void OnToggleCropTracker();
    afx_msg void OnToggleDeskewAxis();
    afx_msg void OnSaveSetting();
    DECLARE_MESSAGE_MAP()

    // The preview arrived (scan mode preview): show it with its crop.
    LRESULT ShowArrivedPreview();
    // The final images arrived: deliver and ask how to go on.
    LRESULT DeliverArrivedImages();
    // Scan again after the finish question: empties the records and starts the next preview.
    void PrepareScanAgain();
};

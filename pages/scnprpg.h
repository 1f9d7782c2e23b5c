// The base of every wizard page. Back and Next go through the sheet's sequencing and the controller's image
// pipeline; a busy count refuses moves, cancel and close while the page works (long operations pump
// messages, so a second click can arrive in the middle); the page carries its help context id; effect pages
// are narrowed to the left third beside the preview pane and override the two Apply functions.
//
// A page class of the wizard:
//   class CMyPage : public CScanPropertyPage
//   {
//       DECLARE_DYNCREATE(CMyPage)
//   public:
//       CMyPage() : CScanPropertyPage(IDD_PAGE_MY) {}   // its dialog template id; the help id follows it
//       ...
//   };
// and IMPLEMENT_DYNCREATE(CMyPage, CScanPropertyPage) in its source. The sheet creates it (scnsheet.h tells
// where each page class is declared).
#pragma once

#include "qvxscan/scanlib_types.h"

#include <classlib/classlib.h>

class CScanSheet;

class CScanPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CScanPropertyPage)
public:
    CScanPropertyPage();
    explicit CScanPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CScanPropertyPage() override;

    // The page's sheet: its parent window when that is a CScanSheet, else null.
    CScanSheet* GetScanSheet() const;
    // The sheet shows the preview pane beside this effect page (and previews are wanted).
    BOOL IsPreviewPaneActive() const;

    // The on cell of this page's effect for the current image type; 1 outside a sheet.
    virtual int IsEffectOn();
    // Apply this page's effect to a preview (values shown on the page) or to the final image (values stored
    // in the controller). The result is a new image owned by the caller, or the given image itself when the
    // page changes nothing; the base changes nothing.
    virtual _rimage* ApplyPreviewEffect(_rimage* image);
    virtual _rimage* ApplyFinalEffect(_rimage* image);
    virtual void UpdatePreviewIfShown();
    virtual void UpdatePreview();
    virtual void SetHelpId(int id);
    virtual int IsBusy();
    // Adds 1 when busy is nonzero, else subtracts 1; returns the step.
    virtual int SetBusy(int busy);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

    int m_bShowEffect;     // the pane's second view shows this page's effect
    int m_bPreviewPending; // a value that changes the preview has changed since the last update
    int m_nHelpId;         // help context id; the dialog template id unless SetHelpId replaced it
    int m_nBusy;           // busy while above 0
    int m_bFirstInit;      // 1 until the derived page's first OnInitDialog clears it

protected:
    // Narrows an effect page beside the shown preview pane, and sets the tools of the page.
    void PrepareEffectLayout(CScanSheet* sheet);

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()
};

// Holds a page busy for a scope: every exit path gives the count back. Release gives it back early, before
// the page hands a move to its base, which refuses to move a busy page.
class CPageBusy
{
public:
    explicit CPageBusy(CScanPropertyPage* page) : m_pPage(page) { m_pPage->SetBusy(TRUE); }
    ~CPageBusy() { Release(); }
    void Release()
    {
        if (m_pPage)
            m_pPage->SetBusy(FALSE);
        m_pPage = nullptr;
    }
    CPageBusy(const CPageBusy&) = delete;
    CPageBusy& operator=(const CPageBusy&) = delete;

private:
    CScanPropertyPage* m_pPage;
};

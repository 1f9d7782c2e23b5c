// The wizard sheet: a modeless property sheet in wizard mode that owns the 18 pages, decides which page
// follows which, keeps the path walked so far (the property sheet's page array never holds more), lays out
// its own buttons, shows the before-and-after pane beside effect pages, and runs the launch's modal loop.
//
// Page classes and where they are declared (the sheet creates one object of each in its constructor):
//   0  CWelcomePage        pages/welcpg.h        template IDD_PAGE_WELCOME      17667
//   1  CQuickPage          pages/quickpg.h       template IDD_PAGE_QUICK        17704
//   2  CImgTypePage        pages/imgtypepg.h     template IDD_PAGE_IMGTYPE      17690
//   3  CIndexedPage        pages/indexedpg.h     template IDD_PAGE_INDEXED      17695
//   4  CCropPage           pages/croppg.h        template IDD_PAGE_CROP         17691
//   5  CCalibrationPage    pages/calibpg.h       template IDD_PAGE_CALIBRATION  17671
//   6  CColorManPage       pages/calibpg.h       template IDD_PAGE_COLORMAN     17672
//   7  CPrintPage          pages/output/printpage.h template IDD_PAGE_PRINT        17678
//   8  CResamplePage       pages/resamplepg.h    template IDD_PAGE_RESAMPLE     17710
//   9  CBkgndRemovalPage   pages/corrections/correctionpages.h   template IDD_PAGE_BKGND        17682
//  10  CMoirePage          pages/corrections/correctionpages.h   template IDD_PAGE_MOIRE        17703
//  11  CDustPage           pages/corrections/correctionpages.h   template IDD_PAGE_DUST         17687
//  12  CNoiseRemovalPage   pages/corrections/correctionpages.h   template IDD_PAGE_NOISE        17684
//  13  CBrightPage         pages/corrections/correctionpages.h   template IDD_PAGE_BRIGHT       17680
//  14  CRedEyeRemovalPage  pages/redeye/redeyepg.h template IDD_PAGE_REDEYE       17688
//  15  CRawPage            pages/output/rawpage.h template IDD_PAGE_RAW          17701
//  16  CFileSavePage       pages/output/filesavepage.h template IDD_PAGE_FILESAVE 17702
//  17  CScanProgressPage   pages/progresspg.h    template IDD_PAGE_SCANPROGRESS 17692
// Each is a CScanPropertyPage (pages/scnprpg.h) with a default constructor; the six effect pages take the
// sheet instead (explicit CBrightPage(CScanSheet* sheet)).
#pragma once

#include "pages/pageorder.h"
#include "pages/scnprpg.h"
#include "pages/sheettables.h"

#include <classlib/classlib.h>

class CSplitFrame;

class CScanSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CScanSheet)
public:
    // Creates the pages, the modeless window and the system-menu items; m_bConstructed tells whether all
    // of it succeeded.
    CScanSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CScanSheet() override;

    // Pages.
    CScanPropertyPage* GetPage(int index) const;       // null outside 0..17
    int GetPageIndex(const CPropertyPage* page) const; // 0 for an object of no page class
    int GetCurrentPageIndex() const;
    BOOL IsEffectPage(const CPropertyPage* page) const;
    int GetRemainingScanCount() const;

    // Tables, by the current m_ImageType row unless an image type is given. The feature rows returned are
    // the sheet's run-time copy (on cells switched); null for an image type outside 0..14.
    static ImageTypeFeature* GetCurrentFeatureRow();
    static ImageTypeFeature* GetFeatureRow(int imageType);
    // Sets every run-time cell back to the constant table (on cells 0).
    static void ResetFeatureRows();
    static int FindEffectSlot(int pageIndex);
    static int GetEffectIdOfPage(int pageIndex);
    static int GetEffectPageIndex(int slot);
    static int GetEffectPass(int slot);
    static BOOL IsEffectApplicable(int slot, int imageClass);
    static BOOL IsEffectInputClass(int slot, int imageClass);
    static BOOL IsEffectPageIndex(int index);
    static int GetImageTypeClass(int typeCode);
    static int GetImageTypeCode(int outputColor);
    int IsEffectOn(const CPropertyPage* page) const;
    static int IsEffectOnByIndex(int pageIndex);
    static int IsEffectChosenByIndex(int pageIndex);
    void SetEffectOn(const CPropertyPage* page, int on);
    static void SetEffectOnByIndex(int pageIndex, int on);
    void ToggleEffectOn(const CPropertyPage* page);
    static BOOL IsScanProcessAllowed(int imageType, int scanProcess);
    static const ScanProcessInfo* GetScanProcessInfo(int scanProcess); // null outside 0..10
    static const char* GetDefaultExtension(int scanProcess);           // "" outside 0..10
    CScanPropertyPage* GetFirstEffectPage() const;
    CScanPropertyPage* GetLastEffectPage() const;
    CScanPropertyPage* GetNextEffectPage(const CPropertyPage* page) const;
    CScanPropertyPage* GetFirstChosenEffectPage() const;
    CScanPropertyPage* GetPreviousEffectPage(const CPropertyPage* page) const;
    int GetPreviousEffectPageIndex(int index) const;

    // Sequencing.
    int GetNextPageIndex(int index) const;
    int GetNextEffectPageIndex(int index) const;
    int Navigate(int kind); // NAV_BACK or NAV_NEXT; returns 1
    void GoForward();
    void SetButtonsForPage(int index);
    void ArrangeButtons(int mask); // 0: the current m_nButtonMask
    void NavigateForward(int index);
    void NavigateBack();
    void ReturnToPrevious(int index);
    void StepBackTo(int index);
    // Shows the page of m_nCurrentIndex once the sheet has moved, and answers -1, which a page's Back or
    // Next returns so that the property sheet does not step through its page array on its own: the sheet
    // alone decides which page is shown, so the page array, the path and the active page always agree.
    // When the page shown refuses to be left, the move is undone and the path ends at that page again.
    LRESULT ShowCurrentPage();
    // The controller's fields and the sheet's own, as the page-order rules take them.
    WizardRunState GetRunState() const;
    enum
    {
        NAV_BACK = 1,
        NAV_NEXT = 4
    };

    // Window, pane and loop.
    void UpdatePreviewPane();
    void ShowPreviewPane();
    void HidePreviewPane();
    // The pane while its window lives, else null.
    CSplitFrame* LivePreviewFrame() const;
    // The pane's first view shows the page's before image; the second stays still meanwhile.
    void RenderFirstPane(CScanPropertyPage* page);
    void PumpMessages();
    // MLF_NOIDLEMSG, MLF_NOKICKIDLE, MLF_SHOWONIDLE. Returns the modal result, or -1 on the quit message
    // (posted again). The sheet may be deleted inside the loop; the loop then runs on until the quit message.
    int RunModalLoop(DWORD dwFlags);
    void EndModalLoop(int nResult) override;
    void CloseWizard();
    void ConfirmCancel();
    void DrawSizeGrip(CDC* pDC);
    // The active page's busy count (a page in the middle of a long operation).
    BOOL IsActivePageBusy() const;

    BOOL DestroyWindow() override;
    BOOL OnInitDialog() override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;

    CSplitFrame* m_pPreviewFrame; // the before-and-after pane beside effect pages; null until first shown
    HWND m_hPreviewFrame = nullptr; // its window, to tell whether the frame (which deletes itself) still lives
    int m_nSavedWidth;            // the window's size in pixels, recorded at creation and at the first move
    int m_nSavedHeight;
    int m_nPaneDivisor; // the pane starts at 1/divisor of the client width; 0 keeps the pane off
    int m_nButtonMask;  // the mask last applied
    int m_nDividerInset;
    int m_nButtonStripHeight;
    CList<int, int> m_History; // the visited path of page indices; its head is always PAGE_WELCOME
    int m_nCurrentIndex;       // the page index current in the history
    int m_bSizeRecorded;
    int m_bInCycle; // a further scan of a scan-again cycle or a multi-image scan is in progress
    int m_bConstructed;
    HICON m_hIcon;
    int m_nCycleStartPage; // first page of the current cycle; Back is disabled on it while in a cycle
    int m_bRevisitEffects; // 0 while the final page's loop moves on without the effect pages
    int m_bPaneShown;
    CButton m_CancelButton; // the sheet's own cancel-and-close button, in place of Finish
    CScanPropertyPage* m_pWelcomePage;
    CScanPropertyPage* m_pQuickPage;
    CScanPropertyPage* m_pImgTypePage;
    CScanPropertyPage* m_pIndexedPage;
    CScanPropertyPage* m_pCalibrationPage;
    CScanPropertyPage* m_pColorManPage;
    CScanPropertyPage* m_pPrintPage;
    CScanPropertyPage* m_pResamplePage;
    CScanPropertyPage* m_pCropPage;
    CScanPropertyPage* m_pBrightPage;
    CScanPropertyPage* m_pBkgndPage;
    CScanPropertyPage* m_pNoisePage;
    CScanPropertyPage* m_pDustPage;
    CScanPropertyPage* m_pRedEyePage;
    CScanPropertyPage* m_pMoirePage;
    CScanPropertyPage* m_pRawPage;
    CScanPropertyPage* m_pFileSavePage;
    CScanPropertyPage* m_pScanProgressPage;

protected:
    struct ModalLoopState;
    ModalLoopState* m_pModalLoop = nullptr; // the running modal loop's state, which outlives the sheet
    void ForgetModalLoop();

    BOOL CreatePages();
    void DeletePages();
    BOOL CreateSheetWindow(CWnd* pParentWnd);
    BOOL AddSystemMenuItems();
    // The page array slot of a page index on the path (-1 when it is not in the array).
    int GetArrayIndexOf(int pageIndex) const;
    // What the move in progress changed, so that a refused move can be undone.
    struct PendingMove
    {
        int appendedPage = -1; // the page the move added to the path
    };
    PendingMove m_PendingMove;
    void RedrawSizeGripCorner();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnHelpButton();
    afx_msg LRESULT OnCreateStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDestroyStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNewScan(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAllScansDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScannerConfigurationDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHostMessageA(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHostMessageB(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

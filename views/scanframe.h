// CScanFrame: the small frame that the crop page and the quick page embed as their preview. In ruler mode
// it holds a scan view with a ruler above, a ruler at the left and the corner between them; in image mode
// an image view alone. It lays out the scan view's page with the aspect of the preview area (see
// views/pagefit.h), routes the preview commands of the property bars to its page and its view, and answers
// the bars' update queries for the correction tools.
#pragma once

#include "views/ruler.h"
#include "views/xorview.h"

#include <classlib/classlib.h>
#include <hlvui/hlvui.h>

#include <memory>

class CCropPage;
class CQuickPage;

// m_ViewMode.
enum ScanFrameViewMode : int
{
    SCANFRAME_IMAGE = 0,  // an image view, no rulers
    SCANFRAME_RULERS = 1, // a scan view with rulers
};

// Bits of m_StyleFlags.
constexpr int SCANFRAME_CAPTIONED = 0x1; // a captioned tool window

class CScanFrame : public WHalvoMDIFrameWnd, public CXorViewHolder
{
    DECLARE_DYNCREATE(CScanFrame)
public:
    // The page is not owned; a toolbar id of 0 gives no toolbar.
    CScanFrame(CObject* pPage, int flag, int styleFlags, int viewMode, int toolBarId);
    ~CScanFrame() override;

    // Lays out the scan view's page for the current preview area and the part of its image the page
    // shows, and sets the rulers' scale; nothing in image mode, without rulers or view, or when the
    // preview area is unusable.
    void FitViewToPage();

    // CXorViewHolder
    void SetXorView(CXorView* pView) override { m_pView = pView; }
    CRuler* GetTopRuler() override;
    CRuler* GetLeftRuler() override;

    BOOL DestroyWindow() override;

    CToolBar m_ToolBar;
    std::unique_ptr<CRulerTop> m_pTopRuler;
    std::unique_ptr<CRulerLeft> m_pLeftRuler;
    std::unique_ptr<CRulerCorner> m_pCornerRuler;
    CXorView* m_pView = nullptr; // the view records itself when it is created; a child window
    RECT m_PageRect{0, 0, 8, 11};
    RECT m_PageRect2{0, 0, 0, 0};
    CObject* m_pPage; // the owner page
    int m_ToolBarId;
    int m_StyleFlags;
    int m_ViewMode;
    int m_Flag; // kept for the owner

protected:
    CScanFrame();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The rulers' windows; false when one cannot be made.
    BOOL CreateRulers();
    void DeleteRulers();
    // Docks the bar one pixel right of the reference bar, in the reference bar's dock bar.
    void DockControlBarBeside(CControlBar* pBar, CControlBar* pReference);
    // The owner page as the crop page, when it is one.
    CCropPage* GetCropPage() const;
    // The crop page's view tool for the toolbar's two toggles.
    void ToggleCropPageTool(int tool);
    // An effect's correction tools are usable: its page is in use and its automatic setting is off.
    static BOOL IsEffectToolUsable(int pageIndex, int autoSetting);
    // The sheet's current page as the quick page, when it is that page and the view can show effects.
    CQuickPage* GetCurrentQuickPage() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPrescan();
    afx_msg void OnToggleCropTracker();
    afx_msg void OnToggleDeskewAxis();
    afx_msg void OnUpdateCropTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBciTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNoiseTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDustTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateMoireTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBkgndTools(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    afx_msg void OnShowEffects();
    afx_msg void OnHideEffects();
    afx_msg void OnChangeDestination();
    afx_msg void OnUpdateShowEffects(CCmdUI* pCmdUI);
    afx_msg void OnUpdateHideEffects(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

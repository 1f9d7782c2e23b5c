// The crop page: the preview of the scanner bed in the preview frame, with the crop rectangle and the
// deskew axis to drag, boxes to type the rectangle and the angle in, a paper size that fits the bed and
// automatic straightening. It keeps the rectangle in the controller's fields (inches of the preview area)
// and in the current scan record (pixels of its preview), gets the preview scan, and in a scan-again cycle
// starts the final scan itself. The boxes hold inches internally as 0.1 micrometre units.
#pragma once

#include "pages/cropgeom.h"
#include "pages/scnprpg.h"
#include "resource.h"

#include <classlib/classlib.h>

class CScanFrame;
class CScanView;
class WScanMainFrame;

class CCropPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CCropPage)
public:
    CCropPage();
    ~CCropPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    // Called by the preview frame's commands.
    void RequestPrescan();
    void ToggleAutoDeskew();
    void UpdateControlStates();
    // The frame's scan view; null without frame or view.
    CScanView* GetScanView() const;

    CScanFrame* m_pFrame = nullptr; // made with the page window, a child window that deletes itself
    int m_bPreviewReady = 0;        // the last attempt to get a preview for the page succeeded
    int m_bLeaving = 0;             // Next was pressed here: final scans arriving were started here
    int m_bInitialised = 0;
    int m_bAutoDeskew = 1;
    double m_AxisAngle = 0; // degrees on the axis side; the angle box shows its complement
    int m_bRedrawAxis = 1;
    CropInches m_PageRect; // where the crop may lie: the preview area, or the paper chosen
    CComboBox m_PaperCombo;
    WScanMainFrame* m_pToolFrame = nullptr; // carries the property bars; a child window that deletes itself

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // A placeholder's rectangle in the page's client coordinates; the placeholder is disabled and hidden.
    CRect TakePlaceholder(int id);
    BOOL CreatePreviewFrame();
    BOOL CreateToolFrame();
    void DestroyToolFrame();
    void InitBoxes();
    void FillPaperCombo();
    void ResetPaperSize();
    // The typed rectangle held on the page, back into the boxes and onto the view.
    void ApplyCropEdits();
    void ShowDetectedAngle();
    // The check box follows whether the axis is shown and straightening is automatic.
    void UpdateAutoDeskewBox(BOOL axisShown);
    // The current record's image, when a view shows the page.
    BOOL HasPreviewImage() const;
    // The record's crop from the view, and the controller's rectangle from it in inches of the bed.
    void TakeCropFromView();
    // The record's crop from the controller's rectangle, or the whole image when that gives nothing.
    void CropFromPreviewRect();
    // Drops what the repeated final scan replaces, the record's scanned image with it.
    void PrepareForFinalScan();
    LRESULT StayOnPage();

    double BoxValue(int id);
    void SetBox(int id, double inches);

    afx_msg void OnDestroy();
    afx_msg LRESULT OnAllScansDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWizardFinishMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUnitChanged();
    afx_msg void OnPaperSizeChanged();
    afx_msg LRESULT OnUpdateCrop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateAngle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCropEdit();
    afx_msg void OnAngleEdit();
    afx_msg void OnAutoDeskewClicked();
    DECLARE_MESSAGE_MAP()
};

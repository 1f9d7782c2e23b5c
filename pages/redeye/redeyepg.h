// The red-eye page, the last correction page. The user marks red pupils on the before image of the preview
// pane (the pane's image view makes, selects and deletes the areas), sets how far a click's colour may
// stray, and gives the selected area the colour its pupil takes through the host's colour picker, which sits
// in a small child dialog of the page. The effect corrects the areas one by one.
#pragma once

#include "pages/scnprpg.h"
#include "views/redeyepicker.h"

#include <memory>

class CColorPicker;
class CEffectEye;
class CImageView;
class CScanExpert;
struct RedEyeArea;

class CRedEyeRemovalPage : public CScanPropertyPage, public CRedEyeColorSource
{
    DECLARE_DYNCREATE(CRedEyeRemovalPage)
public:
    explicit CRedEyeRemovalPage(CScanSheet* sheet = nullptr);
    ~CRedEyeRemovalPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    // The areas of the current scan corrected in a new image; the preview follows the page's controls.
    _rimage* ApplyPreviewEffect(_rimage* image) override;
    // With the effect on and no area marked, an unchanged copy: nothing to correct is not a failure.
    _rimage* ApplyFinalEffect(_rimage* image) override;
    // New areas take the picker's colour; black while there is no picker.
    ScanLibColor GetPickerColor() override;

    CScanSheet* m_pSheet;
    std::unique_ptr<CEffectEye> m_pEffect; // made on first use
    int m_bReady = 0;                      // values are exchanged only once a scan image was there at start
    std::unique_ptr<CColorPicker> m_pPicker;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    static CScanExpert* CurrentRecord();
    BOOL HasRedEyeAreas();
    // The view of the preview pane's first pane, where the areas are marked; null without it.
    CImageView* FirstView() const;
    // The record's area under the view's selection; null when nothing valid is selected.
    RedEyeArea* SelectedArea() const;
    void ShowAreas(BOOL show);
    void SetDrawMode(BOOL draw);
    void CreateColorPicker();
    void UpdateControlStates();
    // Copies of areas fitted to an image, freed with their list.
    struct ClippedAreasFree
    {
        void operator()(CPtrArray* list) const;
    };
    using ClippedAreas = std::unique_ptr<CPtrArray, ClippedAreasFree>;
    // The areas an image is corrected with: the record's own, or (rescale) copies fitted to the image by the
    // first view, which land in copies. Null when there is nothing to fit them with.
    const CPtrArray* GetAreasForImage(BOOL rescale, _rimage* image, ClippedAreas& copies);
    // The effect run over the current scan's areas; null without areas or when the effect gives nothing.
    _rimage* CorrectAreas(_rimage* image, BOOL final);

    afx_msg void OnEffectOn();
    afx_msg LRESULT OnColorPickerDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNewRedEyeArea(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// The destination and colour page, where the user chooses where the scan goes (m_ScanProcess) and in which
// colour depth (m_OutputColor), offered as the image type and the destination allow; and the colour
// management page, which has no controls of its own.
#pragma once

#include "pages/scnprpg.h"
#include "resource.h"

#include <classlib/classlib.h>

class CScanSheet;

class CCalibrationPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CCalibrationPage)
public:
    CCalibrationPage();
    ~CCalibrationPage() override;

    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;

    // Whether output colour i may be chosen for a destination under an image type.
    static BOOL IsColorOffered(int imageType, int scanProcess, int color);
    // The colour the page chooses: the wanted one when offered, else the first offered, else 6 (none).
    static int ChooseColor(int imageType, int scanProcess, int wanted);

    int m_FirstColorRadio = IDC_CALIB_COLOR_FIRST;
    int m_LastColorRadio = IDC_CALIB_COLOR_LAST;
    CScanSheet* m_pSheet = nullptr; // the parent sheet; null outside one
    int m_ColorChoice = -1;         // radio IDC_CALIB_COLOR_FIRST + i stands for output colour i
    CComboBox m_DestinationCombo;   // item data: the destination kind

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enables the colours the current destination offers and chooses one of them.
    void UpdateColorRadios();
    void SelectDestination(int scanProcess);
    int SelectedDestination();

    afx_msg void OnDestinationChanged();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CColorManPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CColorManPage)
public:
    CColorManPage() : CScanPropertyPage(IDD_PAGE_COLORMAN) {}
};

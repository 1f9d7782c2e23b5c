// The resolution page: which resolution the output image gets (the destination device's, a custom one or
// the scanner's) and the size that gives, in a chosen unit, in pixels and in memory. Leaving it with Next
// starts the final scan, unless the images are already there, and waits for it.
#pragma once

#include "pages/scnprpg.h"
#include "resource.h"

#include <classlib/classlib.h>

// Choices of the resolution radios (m_ResolutionPreference).
enum ResolutionChoice : int
{
    RESOLUTION_DEVICE = 0,
    RESOLUTION_CUSTOM = 1,
    RESOLUTION_SCANNER = 2,
};

// What the page shows for an output size; plain arithmetic, apart from the window.
struct ResampleExtent
{
    double widthInches = 0;
    double heightInches = 0;
    double pixelWidth = 0;
    double pixelHeight = 0;
};
// Inches of a stored image: pixels over its resolution in whole dots per inch (from dots per kilometre);
// 0 when that resolution rounds to 0.
double InchesOfPixels(int pixels, int dotsPerKilometre);
// The pixel size of an extent at r dots per inch.
ResampleExtent ExtentAt(double widthInches, double heightInches, double r);
// Kilobytes shown for a pixel size: below one pixel in either direction (or no memory) shows as 1.0.
BOOL HasPixelArea(const ResampleExtent& extent);

class CResamplePage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CResamplePage)
public:
    CResamplePage();

    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;

    CComboBox m_UnitCombo;
    CString m_MemoryText;
    CString m_HeightText;
    CString m_WidthText;
    int m_ResolutionChoice = -1; // radio group at IDC_RESAMPLE_DEVICE, a ResolutionChoice
    CString m_PixelText;
    int m_bInitialising = 0;
    int m_UnitList[14] = {1, 6, 2, 5, 9, 10, 3, 4, 12, 13, 7, 16, 8, -1};
    int m_Unit = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The chosen radio and the custom box into the controller's resolution fields.
    void ApplyResolutionChoice();
    void UpdateReadouts();
    // The extent of the current scan image in inches: its stored image, else its crop rectangle on the bed.
    BOOL GetExtentInches(double& width, double& height);
    // Drops what the next scan replaces; with the wizard scanning, the stored image too.
    void PrepareForNewScan();
    // The scan of the run or the feeder's next sheet; FALSE when it failed or was cancelled.
    BOOL ScanAgain();
    void EnableCustomBox();
    LRESULT StayAfterCancel();

    afx_msg void OnUnitChanged();
    afx_msg void OnResolutionChanged();
    DECLARE_MESSAGE_MAP()
};

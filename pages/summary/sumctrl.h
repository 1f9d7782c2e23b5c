// The settings summary: a two-column, owner-drawn list of the coming scan's settings, a label and its
// value per row. Active (quick page) it keeps working copies of the values, takes changes from the
// property bar and from its command range, and recomputes every row that depends on a change; inactive
// (final page) it is a read-only picture of the controller's settings.
#pragma once

#include "pages/sheettables.h"
#include "pages/summary/summarymath.h"

#include <classlib/classlib.h>

// One row: what it shows and whether its value is drawn as changeable.
struct SummaryRow
{
    CString label;
    CString value;
    int editable = 0;
    int filled = 0; // set by the row's refresh
};

// A rectangle in inches: left, top, right, bottom.
struct SummaryRectInches
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class CSummaryCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(CSummaryCtrl)
public:
    enum Row : int
    {
        ROW_SCANNER_SETTING = 0,
        ROW_SCANNER_DIALOG = 1,
        ROW_COLOR_PROFILE = 2,
        ROW_PAPER = 3,
        ROW_IMAGE_TYPE = 4,
        ROW_IMAGE_COUNT = 5,
        ROW_SCAN_PROCESS = 6,
        ROW_DESTINATION = 7,
        ROW_OUTPUT_COLOR = 8,
        ROW_RESOLUTION = 9,
        ROW_FILE_SIZE = 10,
        ROW_FIRST_EFFECT = 11,
        ROW_LAST_EFFECT = 14,
        ROW_COUNT = 15,
    };
    static constexpr int EFFECT_ROW_COUNT = ROW_LAST_EFFECT - ROW_FIRST_EFFECT + 1;

    // active: 1 on the quick page (values can be changed), 0 for a plain summary.
    explicit CSummaryCtrl(int active);
    ~CSummaryCtrl() override;

    // Created by the page as a child list (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP); it fills itself
    // from the controller when its window is created.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void InitFromController();
    void RefreshRows();
    // (Re)inserts the rows into the list and fits the columns; FALSE when an insertion failed.
    BOOL FillList();
    void FitColumns();
    // Every row becomes read-only (the final page's summary).
    void MakeReadOnly();

    // A new scan area (inches), from the crop views and after a scan.
    void OnCropChanged(double left, double top, double right, double bottom);
    // Puts the chosen paper size onto the crop rectangle or the preview area.
    void ApplyPaperSize();

    // Changes from the property bar and the command range. Values outside their tables are ignored.
    void SelectImageType(int type);
    void SelectScanProcess(int kind);
    void SelectOutputColor(int color);
    void SetPaperSize(int index);
    void SetResolution(double dotsPerInch);
    void SetFileName(const CString& name);
    void EditDestination();
    // The quick print dialog, for a printer destination.
    void EditPrinter();
    // The quick file dialog for a file destination; FALSE when the destination kind has no file type.
    BOOL EditFile();
    // Switches the k-th listed effect (row ROW_FIRST_EFFECT + k) on or off.
    void SwitchListedEffect(int k, BOOL on);
    // Called with the tool of a clicked row: the property bar shows that tool's items.
    virtual void SetCurrentTool(int tool);

    // The property-bar tool a click on the row selects.
    int GetRowTool(int row) const;
    // The effect-table slot shown in effect row k (0..3), or -1.
    int GetListedEffectSlot(int k) const;
    const SummaryRow& GetRow(int row) const { return m_Rows[row]; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Fields; the quick page reads the working values when the scan starts.
    SummaryRectInches m_PageRect; // the page on the scanner bed; set by the paper size
    SummaryRow m_Rows[ROW_COUNT];
    CString m_ScannerSettingText;
    CString m_DestinationText;
    CString m_SizeText;
    CString m_EffectText;
    CString m_PaperName;
    int m_PaperIndex = 0;
    SummaryRectInches m_AreaRect; // the scan area the file size is estimated for
    double m_Rotation = 0;        // degrees, from the quick page's deskew axis; not shown
    int m_ImageType = DEFAULT_IMAGE_TYPE;
    int m_ScanProcess = DEFAULT_SCAN_PROCESS;
    int m_CalibrateDisplay = 1;
    int m_OutputColor = DEFAULT_OUTPUT_COLOR;
    int m_ImageCount = 0;
    double m_Resolution = 0; // dots per inch
    CString m_ColorProfileText;
    int m_EffectOn[FX_COUNT] = {}; // by effect id
    int m_LabelWidth = 0;
    int m_ValueWidth = 0;
    int m_bActive;

protected:
    // Row refreshes, each from the working values.
    void RefreshRow(int row);
    void RefreshEffectRows();
    void RefreshSizeRows(); // resolution, output colour, file size and effects
    void RefreshColorProfile();
    void RefreshDestination();
    void RefreshFileSize();
    // The shown list takes the rows' texts again.
    void UpdateShownRows();
    void ComputeAreaRect();
    void TakeDeviceResolution();
    // A file destination whose extension the export filters refuse for the output colour gets the
    // destination's default extension, in the shown name and in the name the scan is saved under.
    void CheckFileExtension();
    void OnCommandRange(UINT nID);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEditKillFocus();
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_ScrollPos = 0;
};

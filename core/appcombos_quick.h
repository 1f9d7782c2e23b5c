// The quick page's choice lists on the property bar: kind of original, destination, paper size and
// colours. They show the controller's settings and hand a choice to the quick page's summary list,
// which applies it with its consequences; without that summary a choice changes nothing.
#pragma once

#include "core/appcombos.h"

#include <vector>

class CSummaryCtrl;

// The summary list of the sheet's quick page, null unless sheet, page and list all exist.
CSummaryCtrl* GetQuickSummary();

// The paper sizes a bed of this size takes, in table order: index 0 when it fits, the others when both
// their sides are known and fit. Bed and paper are compared in inches rounded to two decimals.
std::vector<int> ListPapersForBed(BOOL haveBed, double bedWidth, double bedHeight);
// Inches rounded half away from zero to two decimals.
double RoundToHundredths(double inches);
// The output colours offered for a destination kind and kind of original.
std::vector<int> ListOutputColors(int scanProcess, int imageType);

class WQuickComboCtrl : public WScanComboCtrl
{
public:
    WQuickComboCtrl();
};

class WImageSourceComboCtrl final : public WQuickComboCtrl
{
public:
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
};

class WImageDestComboCtrl final : public WQuickComboCtrl
{
public:
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
};

class WPaperSizeComboCtrl final : public WQuickComboCtrl
{
public:
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
};

class WColorDepthComboCtrl final : public WQuickComboCtrl
{
public:
    void Refresh() override;
    void OnSelected(const CString& text, int index) override;
};

// The property bar's read-only items: the label of a running correction, the progress bar beside it,
// and the text that names the printer (or, hosted, the application) the scan goes to.
#pragma once

#include "core/qvxscan.h"
#include "resources/resource.h"

#include <hlvui/hlvui.h>

// A label whose text comes from GetLabelText when the item is created.
class WScanStaticCtrl : public WHalvoToolBarStatic
{
public:
    WScanStaticCtrl();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    virtual CString GetLabelText();
};

// A label showing the string whose number is its command id.
template <UINT Id>
class WScanLabelOf : public WScanStaticCtrl
{
public:
    CString GetLabelText() override
    {
        CString text;
        LoadResString(text, Id);
        return text;
    }
};

class WBCIStaticCtrl final : public WScanLabelOf<ID_TB_BCI_LABEL>
{
};
class WNoiseStaticCtrl final : public WScanLabelOf<ID_TB_NOISE_LABEL>
{
};
class WDustStaticCtrl final : public WScanLabelOf<ID_TB_DUST_LABEL>
{
};
class WMoireStaticCtrl final : public WScanLabelOf<ID_TB_MOIRE_LABEL>
{
};
class WBkgndStaticCtrl final : public WScanLabelOf<ID_TB_BKGND_LABEL>
{
};
class WRedeyeStaticCtrl final : public WScanLabelOf<ID_TB_REDEYE_LABEL>
{
};

// The progress bar the controller drives while a correction runs: it is the controller's
// m_pProgressCtrl from its creation to its destruction.
class WScanProgressCtrl final : public WHalvoToolBarProgress
{
public:
    WScanProgressCtrl();
    ~WScanProgressCtrl() override;
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
};

// Names the destination that is not a file: standalone the chosen printer, hosted the application.
class WFileDestTextCtrl final : public WHalvoToolBarWnd
{
public:
    WFileDestTextCtrl();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    void UpdateItem() override;
    // The text the item should show now.
    static CString WantedText();

    CString m_Text;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

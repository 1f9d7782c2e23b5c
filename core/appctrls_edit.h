// The property bar's text edits: a base that keeps the item's text apart from what is typed, and the
// quick page's destination edit, which shows the printer, the output file or the hosted destination
// and takes a typed file name as the new output path.
#pragma once

#include "core/qvxscan.h"
#include "resources/resource.h"

#include <hlvui/hlvui.h>

class WScanEditCtrl : public WHalvoToolBarEdit
{
public:
    WScanEditCtrl();
    BOOL CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data) override;
    void UpdateItem() override;
    // Takes the typed text as the item's text.
    BOOL Ok() override;
    // Sets the item's text after creation; nothing in the base.
    virtual void FillText() {}
    // Applies a text the user accepted; nothing in the base.
    virtual void ApplyText(const CString&) {}

    CString m_Text;

protected:
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// What the destination edit shows, and whether the user may change it.
struct DestinationText
{
    CString text;
    BOOL readOnly;
};

class WDestEditCtrl final : public WScanEditCtrl
{
public:
    void FillText() override;
    void UpdateItem() override;
    void ApplyText(const CString& name) override;
    // Printer destinations show the printer, standalone runs the output file, hosted runs the
    // destination the host named (or the hosted destination's string).
    static DestinationText WantedText();

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

// The about box of the suite's programs: caption and product texts, a bitmap with a text scrolling over
// it, and buttons to the system information and to the notices and agreement of the product file. The
// program describes its box in a record that stays its own.
#pragma once
#include "uilib/about/textscroll.h"

#include <classlib/classlib.h>

#include <memory>

class WBoxID;

struct WAboutBoxInfo
{
    UINT nCaptionId = 0;                 // put into the caption's "%s"
    UINT nProductId = 0;                 // put into the product line's "%s"
    UINT nExtraId = 0;                   // the extra line's text; 0 hides the line
    const char* pszScrollText = nullptr; // scrolled over the bitmap; null for none
    COLORREF crText = RGB(0, 0, 0);
    UINT nBitmapId = 0;
    int bCreditsAllowed = 0;           // the credits may be toggled in
    const char* pszCredits = nullptr;  // the credits to toggle in; null: those of the product file
    const RECT* pToggleRect = nullptr; // where in the scroller a double click toggles; null: nowhere
};

class WAboutBox : public CDialog
{
    DECLARE_DYNAMIC(WAboutBox)
public:
    explicit WAboutBox(const WAboutBoxInfo* info, CWnd* parent = nullptr);
    ~WAboutBox() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void ShowSystemInfo();
    virtual void ShowCopyrights();
    virtual void ShowAgreement();
    // The credits of the product file; null when it was not read or has none.
    virtual const char* GetCreditsText();
    // Between the record's text and the credits, when the toggle is enabled.
    virtual void ToggleScrollText();

    WTextScrollCtrl& Scroller() { return m_Scroller; }
    // The product file's reading; one that is already read before the box opens is not read again.
    WBoxID& GetBoxID() { return *m_pBoxID; }
    BOOL IsShowingCredits() const { return m_bShowingCredits; }
    BOOL IsToggleEnabled() const { return m_bToggleEnabled; }

protected:
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Hides the extra line and answers how far the lines below it moved up.
    int HideExtraLine();
    void FormatItemText(int itemId, UINT stringId);
    void ShowTextDialog(const CString& text, const char* caption);

    const WAboutBoxInfo* m_pInfo;
    WTextScrollCtrl m_Scroller;
    BOOL m_bShowingCredits = FALSE;
    CString m_strVersion;
    BOOL m_bToggleEnabled = FALSE;
    BOOL m_bCreditsAllowed = FALSE;
    std::unique_ptr<WBoxID> m_pBoxID;
    CStatic m_VersionText;
};

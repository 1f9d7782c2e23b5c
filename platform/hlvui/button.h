// Buttons the bar draws itself: a glyph from the manager's strip, optionally a text beside it (the
// command string's part before the first newline), and a tip (the part after it). A click sends the command to the
// target frame; a check button also turns its check over first.
#pragma once
#include "hlvui/item.h"

// Catalogue flag: the button shows its text (the command string's part before the first newline) beside
// its glyph.
constexpr UINT HTBI_TEXT = 0x0001;

class HLVUI_API WHalvoToolBarButton : public WHalvoToolBarItem
{
public:
    WHalvoToolBarButton();

    // Text mode follows the catalogue's text flag; the text is the command string's first part.
    void InitItem() override;
    // Sends the command.
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    // A double click counts as a second click.
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;
    void DrawItem(CDC* pDC, const CRect& rect) override;

    // In text mode the button shows its text beside the glyph and grows to fit it.
    void SetTextMode(BOOL bText);
    BOOL IsTextMode() const { return m_bTextMode; }
    BOOL HasTextFlag() const { return (m_nFlags & HTBI_TEXT) != 0; }
    void SetText(LPCSTR pszText);
    const CString& GetText() const { return m_strText; }

protected:
    // The width the button needs on a horizontal bar for its glyph and, in text mode, its text.
    int MeasureWidth() const;

    BOOL m_bTextMode;
    CString m_strText;
};

class HLVUI_API WHalvoToolBarAutoCheck : public WHalvoToolBarButton
{
public:
    WHalvoToolBarAutoCheck();
    // Turns the check over, then sends the command.
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;
};

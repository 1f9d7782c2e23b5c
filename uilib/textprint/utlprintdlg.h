// The text print dialog: the system's print dialog, and on OK a plain text laid out over as many pages as
// it needs between a header and a footer, either of which may show the page number ("#p"). A job without
// a body prints user pages, which a subclass draws.
#pragma once
#include <classlib/classlib.h>
#include <classlib/printdlg.h>

class WUtlPrintDialog : public CPrintDialog
{
    DECLARE_DYNAMIC(WUtlPrintDialog)
public:
    WUtlPrintDialog();

    // The dialog, then on IDOK the printing (the pending messages drained first, under the wait cursor).
    int DoModal() override;

    // Prints the job on m_pd.hDC, which it deletes. Nothing is printed without a DC, when the document
    // cannot be started, or when a body text is given but the page cannot hold one line of it.
    virtual void PrintDocument();
    // Draws user page m_nUserPage; answers whether more pages follow. The base draws nothing.
    virtual BOOL PrintUserPage();
    // Draws page m_nPage of the body; answers whether more pages follow.
    virtual BOOL PrintTextPage();
    virtual void PrintHeader();
    virtual void PrintFooter();
    virtual void NextPage();

    // The job, set by the caller before DoModal. Texts and fonts are the caller's.
    const char* m_pszBody = nullptr;
    const char* m_pszHeader = nullptr;
    const char* m_pszFooter = nullptr;
    HFONT m_hBodyFont = nullptr; // null: the printer DC's font
    HFONT m_hHeaderFont = nullptr;
    HFONT m_hFooterFont = nullptr;
    UINT m_nFormat = 0; // DrawText flags added to every text
    int m_nReserved1 = 1;
    int m_nReserved2 = 2;
    int m_nLeftMargin = 5; // average character widths
    int m_nRightMargin = 5;
    int m_nTopMargin = 5; // text lines
    int m_nBottomMargin = 5;
    int m_nHeaderGap = 5; // text lines
    int m_nFooterGap = 5;
    const char* m_pszDocName = "";
    const char* m_pszOutput = nullptr;

    // The state of one printing.
    HDC m_hPrinterDC = nullptr;
    unsigned m_nPage = 0;
    int m_nUserPage = 0;
    int m_nHeaderHeight = 0;
    int m_nFooterHeight = 0;
    int m_nBodyHeight = 0;
    int m_nLinesPerPage = 0;
    int m_nTotalHeight = 0;
    CRect m_rcHeader;
    CRect m_rcFooter;
    CRect m_rcBody;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;

private:
    // The height of a text drawn with these flags at the width of the page between the margins.
    int MeasureText(const char* text, HFONT font, UINT flags) const;
    void DrawPageText(const char* text, HFONT font, const CRect& rect, UINT flags);
    // Margins, header, footer and body rectangles; FALSE when a body cannot get one line a page.
    BOOL LayoutPages();
};

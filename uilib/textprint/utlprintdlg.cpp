// The text print dialog: layout of the job on the chosen printer and the page loop.
#include "uilib/textprint/utlprintdlg.h"

#include "foundation/waitcursor.h"
#include "uilib/textprint/printlayout.h"

IMPLEMENT_DYNAMIC(WUtlPrintDialog, CPrintDialog)

namespace
{
constexpr DWORD kPrintFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
// Every body text is drawn (and so measured) with these.
constexpr UINT kBodyFlags = DT_WORDBREAK | DT_NOPREFIX;

// Selects a font into a DC for one scope; a null font leaves the DC's own.
class ScopedFont
{
public:
    ScopedFont(HDC dc, HFONT font) : m_dc(dc), m_old(font ? ::SelectObject(dc, font) : nullptr) {}
    ~ScopedFont()
    {
        if (m_old)
            ::SelectObject(m_dc, m_old);
    }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

int LineHeight(HDC dc, HFONT font)
{
    ScopedFont selected(dc, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}
} // namespace

WUtlPrintDialog::WUtlPrintDialog() : CPrintDialog(FALSE, kPrintFlags, nullptr) {}

int WUtlPrintDialog::DoModal()
{
    const int result = CPrintDialog::DoModal();
    if (result != IDOK)
        return result;
    // Let the windows under the dialog repaint before the printing holds the thread.
    // A quit message stays in the queue for the loop that ends with it.
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
    {
        if (!AfxPumpMessage())
            break;
    }
    UtilWaitCursor wait;
    PrintDocument();
    return result;
}

int WUtlPrintDialog::MeasureText(const char* text, HFONT font, UINT flags) const
{
    ScopedFont selected(m_hPrinterDC, font);
    CRect rect(0, 0, m_rcBody.Width(), 0);
    ::DrawTextA(m_hPrinterDC, text, -1, &rect, flags | DT_CALCRECT | m_nFormat);
    return rect.Height();
}

BOOL WUtlPrintDialog::LayoutPages()
{
    m_nPageWidth = ::GetDeviceCaps(m_hPrinterDC, HORZRES);
    m_nPageHeight = ::GetDeviceCaps(m_hPrinterDC, VERTRES);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(m_hPrinterDC, &metrics);
    const int charWidth = metrics.tmAveCharWidth;
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    const int left = m_nLeftMargin * charWidth;
    const int right = m_nRightMargin * charWidth;
    const int top = m_nTopMargin * lineHeight;
    const int bottom = m_nBottomMargin * lineHeight;
    const int headerGap = m_nHeaderGap * lineHeight;
    const int footerGap = m_nFooterGap * lineHeight;
    // The text width comes from the body rectangle's sides.
    m_rcBody.SetRect(left, 0, m_nPageWidth - right, 0);

    m_nHeaderHeight = 0;
    if (m_pszHeader)
    {
        m_nHeaderHeight = MeasureText(m_pszHeader, m_hHeaderFont, DT_WORDBREAK);
        m_rcHeader.SetRect(left, top, m_nPageWidth - right, top + m_nHeaderHeight);
    }
    m_nFooterHeight = 0;
    if (m_pszFooter)
    {
        m_nFooterHeight = MeasureText(m_pszFooter, m_hFooterFont, DT_WORDBREAK);
        m_rcFooter.SetRect(left, m_nPageHeight - bottom - m_nFooterHeight, m_nPageWidth - right,
                           m_nPageHeight - bottom);
    }

    const PrintBodyLayout body = LayoutPrintBody(m_nPageHeight, m_nHeaderHeight, m_nFooterHeight, top, bottom,
                                                 headerGap, footerGap, LineHeight(m_hPrinterDC, m_hBodyFont));
    m_nLinesPerPage = body.linesPerPage;
    m_nBodyHeight = body.bodyHeight;
    m_nTotalHeight = m_pszBody ? MeasureText(m_pszBody, m_hBodyFont, kBodyFlags) : 0;
    const int bodyTop = top + m_nHeaderHeight + headerGap;
    m_rcBody.SetRect(left, bodyTop, m_nPageWidth - right, bodyTop + m_nBodyHeight);
    // A page that cannot hold one line of the body would print it nowhere, page after page.
    return !m_pszBody || m_nLinesPerPage >= 1;
}

void WUtlPrintDialog::PrintDocument()
{
    // The dialog's DC is ours from here and goes with this scope; m_hPrinterDC names it while printing.
    CDC printer;
    if (!printer.Attach(m_pd.hDC))
        return;
    m_pd.hDC = nullptr;
    m_hPrinterDC = printer.GetSafeHdc();
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = m_pszDocName;
    info.lpszOutput = m_pszOutput;
    if (::StartDocA(m_hPrinterDC, &info) > 0)
    {
        m_nPage = 0;
        m_nUserPage = 0;
        if (!LayoutPages())
        {
            ::AbortDoc(m_hPrinterDC);
        }
        else
        {
            BOOL more = TRUE;
            while (more && ::StartPage(m_hPrinterDC) > 0)
            {
                NextPage();
                PrintHeader();
                if (m_pszBody)
                {
                    more = PrintTextPage();
                }
                else
                {
                    ++m_nUserPage;
                    more = PrintUserPage();
                }
                PrintFooter();
                if (::EndPage(m_hPrinterDC) <= 0)
                    break;
            }
            ::EndDoc(m_hPrinterDC);
        }
    }
    m_hPrinterDC = nullptr;
}

BOOL WUtlPrintDialog::PrintUserPage()
{
    return FALSE;
}

BOOL WUtlPrintDialog::PrintTextPage()
{
    const int saved = ::SaveDC(m_hPrinterDC);
    ::IntersectClipRect(m_hPrinterDC, m_rcBody.left, m_rcBody.top, m_rcBody.right, m_rcBody.bottom);
    // The slice of the text that belongs to this page lands at the body's top.
    ::SetWindowOrgEx(m_hPrinterDC, 0, static_cast<int>(m_nPage - 1) * m_nBodyHeight, nullptr);
    {
        ScopedFont selected(m_hPrinterDC, m_hBodyFont);
        CRect rect(m_rcBody.left, m_rcBody.top, m_rcBody.right, m_rcBody.top + m_nTotalHeight);
        ::SetBkMode(m_hPrinterDC, TRANSPARENT);
        ::DrawTextA(m_hPrinterDC, m_pszBody, -1, &rect, kBodyFlags | m_nFormat);
    }
    ::RestoreDC(m_hPrinterDC, saved);
    return static_cast<int>(m_nPage) < PrintPageCount(m_nTotalHeight, m_nBodyHeight);
}

void WUtlPrintDialog::DrawPageText(const char* text, HFONT font, const CRect& rect, UINT flags)
{
    if (!text)
        return;
    const CString expanded = ExpandPageNumber(text, m_nPage);
    ScopedFont selected(m_hPrinterDC, font);
    CRect place = rect;
    ::SetBkMode(m_hPrinterDC, TRANSPARENT);
    ::DrawTextA(m_hPrinterDC, expanded, -1, &place, flags | m_nFormat);
}

void WUtlPrintDialog::PrintHeader()
{
    DrawPageText(m_pszHeader, m_hHeaderFont, m_rcHeader, DT_WORDBREAK);
}

void WUtlPrintDialog::PrintFooter()
{
    DrawPageText(m_pszFooter, m_hFooterFont, m_rcFooter, DT_WORDBREAK);
}

void WUtlPrintDialog::NextPage()
{
    ++m_nPage;
}

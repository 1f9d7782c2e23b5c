// The notices and agreement dialog, and its printout.
#include "uilib/about/copyrightsdlg.h"

#include "foundation/helputl.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "resource.h"
#include "uilib/textprint/utlprintdlg.h"

#include <cstring>

// Shows a text in an edit control with a font derived from the dialog's, and prints it on request.
// The text reaches the edit through the data exchange that CDialog::OnInitDialog runs, and OnPrint
// hands the same string to the print dialog. Caption and print strings travel as bare pointers, so
// their owners must outlive the modal calls.
IMPLEMENT_DYNAMIC(WCopyrightsDlg, CDialog)

BEGIN_MESSAGE_MAP(WCopyrightsDlg, CDialog)
    ON_COMMAND(IDC_COPYRIGHTS_PRINT, OnPrint)
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
constexpr int kPrintMargin = 5;

const char* HelpFile()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszHelpFilePath : nullptr;
}
} // namespace

// The text is copied but the caption is not: the caller keeps it alive until the dialog has
// opened.
WCopyrightsDlg::WCopyrightsDlg(const CString& text, const char* caption, CWnd* parent)
    : CDialog(IDD_COPYRIGHTS, parent), m_strText(text), m_pszCaption(caption)
{
}

void WCopyrightsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COPYRIGHTS_TEXT, m_strText);
}

BOOL WCopyrightsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONTA font{};
    CFont* dialogFont = GetFont();
    // Normally just the face name is replaced, so size and weight follow the dialog. The fixed
    // values below serve when its font cannot be read, and start from a cleared record.
    if (!dialogFont || !dialogFont->GetLogFont(&font))
    {
        font = LOGFONTA{};
        font.lfHeight = 14;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = static_cast<BYTE>(::GetACP() == 1252 ? ANSI_CHARSET : DEFAULT_CHARSET);
        font.lfOutPrecision = OUT_DEFAULT_PRECIS;
        font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        font.lfQuality = DEFAULT_QUALITY;
        font.lfPitchAndFamily = 0x20;
    }
    ::lstrcpynA(font.lfFaceName, LoadStringTemp(IDS_COPYRIGHTS_FONT), LF_FACESIZE);
    // The edit does not own the font it is given, hence a member that lives as long as the dialog.
    // If creation fails, the edit keeps its font.
    if (m_Font.CreateFontIndirect(&font))
        GetDlgItem(IDC_COPYRIGHTS_TEXT)->SetFont(&m_Font);
    if (m_pszCaption)
        SetWindowText(m_pszCaption);
    // The text is for reading: the focus starts on Close, so that nothing shows selected.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose the
    // control itself.
    return FALSE;
}

void WCopyrightsDlg::OnPrint()
{
    // Copied into strings because several resource texts are needed at once and the print dialog
    // receives pointers to them.
    const CString header = LoadStringTemp(IDS_COPYRIGHTS_HEADER);
    const CString footer = LoadStringTemp(IDS_COPYRIGHTS_FOOTER);
    CWinApp* app = AfxGetApp();
    CString docName;
    docName.Format(LoadStringTemp(IDS_COPYRIGHTS_DOCNAME), app && app->m_pszAppName ? app->m_pszAppName : "",
                   static_cast<const char*>(header));
    WUtlPrintDialog print;
    print.m_pszBody = m_strText;
    print.m_pszHeader = header;
    print.m_pszFooter = footer;
    print.m_pszDocName = docName;
    print.m_nLeftMargin = print.m_nRightMargin = kPrintMargin;
    print.m_nTopMargin = print.m_nBottomMargin = kPrintMargin;
    print.m_nHeaderGap = print.m_nFooterGap = kPrintMargin;
    print.m_nFormat = 0;
    print.DoModal();
}

BOOL WCopyrightsDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    return HelpOnWmHelp(GetResourceInstance(), HelpFile(), 0, pHelpInfo, IDD_COPYRIGHTS);
}

void WCopyrightsDlg::OnContextMenu(CWnd*, CPoint point)
{
    HelpOnContextMenu(GetResourceInstance(), HelpFile(), m_hWnd, MAKELPARAM(point.x, point.y), IDD_COPYRIGHTS);
}

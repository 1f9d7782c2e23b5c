// The about box: layout around the grown scroller, texts of the record and of the product file, and the
// dialogs it opens.
#include "uilib/about/aboutbox.h"

#include "foundation/boxid.h"
#include "foundation/helputl.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"
#include "resource.h"
#include "uilib/about/copyrightsdlg.h"
#include "uilib/about/scrollstep.h"
#include "uilib/sysinfo/sysinfo.h"

#include <windowsx.h>

// Builds the about box at run time from the caller's record and the product file. OnInitDialog
// lets the scroller grow to its bitmap, moves the other controls by that growth, and then resizes
// and centres the window. A double click in the toggle area swaps the scrolled text for the
// credits, and the buttons open further dialogs while the scroll timer is stopped. The record is
// kept by pointer and read again on each toggle, so it must outlive the box.
IMPLEMENT_DYNAMIC(WAboutBox, CDialog)

BEGIN_MESSAGE_MAP(WAboutBox, CDialog)
    ON_COMMAND(IDC_ABOUT_SYSINFO, ShowSystemInfo)
    ON_COMMAND(IDC_ABOUT_COPYRIGHTS, ShowCopyrights)
    ON_COMMAND(IDC_ABOUT_AGREEMENT, ShowAgreement)
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kScrollInterval = 55;
// The system information's font mode when opened from the about box.
constexpr int kSysInfoModeFromAbout = 1;

const char* HelpFile()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszHelpFilePath : nullptr;
}

CWnd* ParentOrMain(CWnd* parent)
{
    return parent ? parent : AfxGetMainWnd();
}
} // namespace

// The reader object exists from construction on, so a caller can fill it through GetBoxID before
// the box opens.
WAboutBox::WAboutBox(const WAboutBoxInfo* info, CWnd* parent)
    : CDialog(IDD_ABOUT_BOX, ParentOrMain(parent)), m_pInfo(info), m_pBoxID(std::make_unique<WBoxID>())
{
}

// Defaulted here because the header only forward-declares WBoxID, and unique_ptr needs the
// complete type to delete it.
WAboutBox::~WAboutBox() = default;

// The item's present text serves as the format, so a second call would format the finished text
// instead of the template's. Item 0 stands for the window's own caption.
void WAboutBox::FormatItemText(int itemId, UINT stringId)
{
    CString format;
    if (itemId)
        GetDlgItemText(itemId, format);
    else
        GetWindowText(format);
    CString text;
    text.Format(format, LoadStringTemp(stringId));
    if (itemId)
        SetDlgItemText(itemId, text);
    else
        SetWindowText(text);
}

int WAboutBox::HideExtraLine()
{
    RECT extra{};
    RECT below{};
    if (!GetCtrlRectInParent(m_hWnd, IDC_ABOUT_EXTRA, &extra) ||
        !GetCtrlRectInParent(m_hWnd, IDC_ABOUT_VERSION, &below))
        return 0;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_ABOUT_EXTRA), SW_HIDE);
    // Height of the line plus the gap below it. With the line at 40 to 52 and the version at 56
    // this is 12 + 4 = 16.
    const int shift = (extra.bottom - extra.top) + (below.top - extra.bottom);
    DlgShiftSiblings(m_hWnd, IDC_ABOUT_EXTRA, 0, -shift, nullptr);
    return shift;
}

BOOL WAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a record there is nothing to show: the dialog ends before any control is touched.
    if (!m_pInfo)
    {
        EndDialog(0);
        return TRUE;
    }
    m_bCreditsAllowed = m_pInfo->bCreditsAllowed;
    if (m_bCreditsAllowed && m_pInfo->pszCredits)
        m_bCreditsAllowed = FALSE;

    // The siblings move by what the scroller grew from its place in the template.
    RECT scrollerPlace{};
    // Must be read before Create, which resizes the control.
    GetCtrlRectInParent(m_hWnd, IDC_ABOUT_SCROLLER, &scrollerPlace);
    const CSize growth =
        m_Scroller.Create(this, IDC_ABOUT_SCROLLER, m_pInfo->pszScrollText, kScrollInterval, m_pInfo->crText, GetFont(),
                          TRUE, m_pInfo->nBitmapId, kScrollSpeedMin, SCROLL_UPWARD);
    DlgShiftSiblings(m_hWnd, IDC_ABOUT_SCROLLER, growth.cx, growth.cy, &scrollerPlace);

    int shift = 0;
    if (m_pInfo->nExtraId)
        SetDlgItemText(IDC_ABOUT_EXTRA, LoadStringTemp(m_pInfo->nExtraId));
    else
        shift = HideExtraLine();

    CRect window;
    GetWindowRect(&window);
    // The window takes the scroller's growth less the hidden line: growth (40, 30) and a shift of
    // 16 add 40 to the width and 14 to the height. Centring has to wait for this final size.
    SetWindowPos(nullptr, 0, 0, window.Width() + growth.cx, window.Height() + growth.cy - shift,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindowOnParent(m_hWnd);

    FormatItemText(0, m_pInfo->nCaptionId);
    FormatItemText(IDC_ABOUT_PRODUCT, m_pInfo->nProductId);
    m_VersionText.SubclassDlgItem(IDC_ABOUT_VERSION, this);
    m_VersionText.GetWindowText(m_strVersion);

    if (!m_pBoxID->m_bRead)
        m_pBoxID->Read();
    // Enabling does not promise a text: ToggleScrollText still leaves the scroller alone when no
    // credits are found.
    m_bToggleEnabled =
        m_bCreditsAllowed || m_pInfo->pszCredits || (m_pBoxID->m_bRead && !m_pBoxID->m_strCredits.IsEmpty());

    // Trimmed before the tests below, so that a text of nothing but white space also disables its
    // button.
    m_pBoxID->m_strNotices.TrimLeft();
    m_pBoxID->m_strNotices.TrimRight();
    m_pBoxID->m_strAgreement.TrimLeft();
    m_pBoxID->m_strAgreement.TrimRight();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ABOUT_COPYRIGHTS), !m_pBoxID->m_strNotices.IsEmpty());
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ABOUT_AGREEMENT), !m_pBoxID->m_strAgreement.IsEmpty());
    return TRUE;
}

// Sees the messages before the child controls get them, so the double click on the scroller and
// the speed keys work whichever control has the focus.
BOOL WAboutBox::PreTranslateMessage(MSG* pMsg)
{
    if (m_pInfo && pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == m_Scroller.GetSafeHwnd() && m_pInfo->pToggleRect)
    {
        // The message was meant for the scroller, so the point and the toggle rectangle are both
        // in the scroller's client coordinates.
        const POINT point{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        if (::PtInRect(m_pInfo->pToggleRect, point))
        {
            ToggleScrollText();
            return TRUE;
        }
    }
    if (pMsg->message == WM_CHAR && (pMsg->wParam == '+' || pMsg->wParam == '-'))
    {
        m_Scroller.SetSpeed(ScrollChangeSpeed(m_Scroller.GetSpeed(), pMsg->wParam == '+' ? 1 : -1));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

const char* WAboutBox::GetCreditsText()
{
    if (!m_pBoxID->m_bRead || m_pBoxID->m_strCredits.IsEmpty())
        return nullptr;
    return m_pBoxID->m_strCredits;
}

void WAboutBox::ToggleScrollText()
{
    if (!m_bToggleEnabled || !m_pInfo)
        return;
    if (m_bShowingCredits)
    {
        // SetText keeps its text for null: going back to no text needs an empty one.
        m_Scroller.SetText(m_pInfo->pszScrollText ? m_pInfo->pszScrollText : "");
        m_bShowingCredits = FALSE;
        return;
    }
    // The record's own credits take precedence over those of the product file.
    const char* credits = m_pInfo->pszCredits ? m_pInfo->pszCredits : GetCreditsText();
    if (!credits)
        return;
    m_Scroller.SetText(credits);
    m_bShowingCredits = TRUE;
}

void WAboutBox::ShowSystemInfo()
{
    m_Scroller.StopTimer();
    SysInfoShowDialog(m_hWnd, kSysInfoModeFromAbout, 0);
    m_Scroller.StartTimer();
}

void WAboutBox::ShowTextDialog(const CString& text, const char* caption)
{
    // The timer rests while the modal dialog runs. The offset is kept, so the text goes on from
    // where it stood.
    m_Scroller.StopTimer();
    WCopyrightsDlg dialog(text, caption, this);
    dialog.DoModal();
    m_Scroller.StartTimer();
}

void WAboutBox::ShowCopyrights()
{
    if (m_pBoxID->m_bRead)
        ShowTextDialog(m_pBoxID->m_strNotices, nullptr);
}

void WAboutBox::ShowAgreement()
{
    if (m_pBoxID->m_bRead)
    {
        // Held in a local string because the dialog stores just the pointer, which must stay valid
        // until DoModal returns.
        const CString caption = LoadStringTemp(IDS_AGREEMENT_CAPTION);
        ShowTextDialog(m_pBoxID->m_strAgreement, caption);
    }
}

BOOL WAboutBox::OnQueryNewPalette()
{
    // Windows sends the palette messages to top-level windows, so the dialog has to pass them on
    // to the scroller.
    return m_Scroller.RealizeOwnPalette(FALSE);
}

void WAboutBox::OnPaletteChanged(CWnd* pFocusWnd)
{
    // A change caused by the dialog or the scroller itself is not passed on, as answering it could
    // set off another one.
    if (pFocusWnd != this && pFocusWnd != &m_Scroller)
        m_Scroller.SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(pFocusWnd->GetSafeHwnd()));
}

BOOL WAboutBox::OnHelpInfo(HELPINFO* pHelpInfo)
{
    return HelpOnWmHelp(GetResourceInstance(), HelpFile(), 0, pHelpInfo, IDD_ABOUT_BOX);
}

void WAboutBox::OnContextMenu(CWnd*, CPoint point)
{
    HelpOnContextMenu(GetResourceInstance(), HelpFile(), m_hWnd, MAKELPARAM(point.x, point.y), IDD_ABOUT_BOX);
}

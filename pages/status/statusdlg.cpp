// The busy dialog: its animation, its two lines of text and the Cancel button that raises the
// controller's cancel flag.
#include "pages/status/statusdlg.h"

#include "core/qvxscan.h"
#include "resources/resource.h"

namespace
{
// DoDataExchange cuts both texts to this length before it hands them to the controls, so a text of
// 300 characters is shown as its first 256.
constexpr int kMaxText = 256;
constexpr UINT kRepeatForever = 0xFFFF;
// An end frame of -1 tells Play to run to the clip's last frame, so no frame count is needed here.
constexpr UINT kLastFrame = static_cast<UINT>(-1);

// Centres the window on the owner's window, or on the screen's work area without one.
void CentreOn(HWND window, CWnd* owner)
{
    RECT area;
    if (owner != nullptr && owner->GetSafeHwnd() != nullptr)
        ::GetWindowRect(owner->GetSafeHwnd(), &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT rect;
    ::GetWindowRect(window, &rect);
    // With the owner from 100 to 900 and a dialog 300 wide, the new left is (100 + 900 - 300) / 2
    // = 350, which leaves 250 on either side.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    ::SetWindowPos(window, nullptr, (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

BEGIN_MESSAGE_MAP(CStatusDialog, CDialog)
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStatusDialog::CStatusDialog(CWnd* pParent)
    : CDialog(IDD_STATUS, pParent), m_hCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_APPSTARTING))),
      m_bCancelled(0)
{
}

void CStatusDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_ANIMATION, m_Animation);
    m_Status = m_Status.Left(kMaxText);
    m_Detail = m_Detail.Left(kMaxText);
    DDX_Text(pDX, IDC_STATUS_TEXT, m_Status);
    DDX_Text(pDX, IDC_STATUS_DETAIL, m_Detail);
}

BOOL CStatusDialog::OnInitDialog()
{
    // Must come first: the base class runs DoDataExchange, which attaches m_Animation to its
    // control, and the calls below need that window.
    CDialog::OnInitDialog();
    m_Animation.ModifyStyle(0, WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT);
    m_Animation.Open(IDR_STATUS_ANIMATION);
    m_Animation.Invalidate();
    m_Animation.Play(0, kLastFrame, kRepeatForever);

    if (CWnd* cancel = GetDlgItem(IDCANCEL))
    {
        cancel->ShowWindow(SW_SHOW);
        cancel->SetFocus();
    }
    CScanController* controller = CScanController::Get();
    CentreOn(m_hWnd, controller != nullptr ? controller->m_pMainWnd : nullptr);
    // Lets the dialog paint before the caller starts its long work.
    PumpMessages();
    if (m_SetCancel)
        m_SetCancel(0);
    // FALSE keeps the focus on Cancel; TRUE would let Windows move it to the first control in tab
    // order.
    return FALSE;
}

void CStatusDialog::ShowCount(int n)
{
    CString unit;
    LoadResString(unit, IDS_STATUS_COUNT);
    // m_Status changes even without a window, so a dialog opened later shows the text through its
    // first data exchange.
    m_Status.Format("%d %s", n, static_cast<LPCSTR>(unit));
    if (m_hWnd != nullptr)
    {
        SetDlgItemText(IDC_STATUS_TEXT, m_Status);
        if (CWnd* status = GetDlgItem(IDC_STATUS_TEXT))
            status->UpdateWindow();
    }
    PumpMessages();
}

void CStatusDialog::PumpMessages()
{
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    MSG msg;
    // The filter takes messages for this window and its children only; the rest of the thread's
    // queue stays untouched.
    while (::PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE))
    {
        if (!::IsDialogMessageA(m_hWnd, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

// The base OnCancel is not called, so the dialog stays up with its cancelling text. Escape arrives
// here too, through IsDialogMessage.
void CStatusDialog::OnCancel()
{
    // Long operations see the flag when they next pump messages; the owner then closes the dialog.
    m_bCancelled = 1;
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(SW_HIDE);
    LoadResString(m_Status, IDS_STATUS_CANCELLING);
    if (m_SetCancel)
        m_SetCancel(1);
    UpdateData(FALSE);
}

BOOL CStatusDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hCursor == nullptr)
        return CDialog::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(m_hCursor);
    return TRUE;
}

void CStatusDialog::OnDestroy()
{
    // The parent gets WM_DESTROY before its children are destroyed, so the animation control can
    // still be closed here.
    if (m_Animation.m_hWnd != nullptr)
        m_Animation.Close();
    CDialog::OnDestroy();
}

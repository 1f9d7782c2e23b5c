// Page sequencing: the visited path, the moves along it, and the wizard buttons each page shows.
#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "pages/scnsheet.h"
#include "resource.h"

int CScanSheet::GetNextPageIndex(int index) const
{
    return NextPageIndexFor(GetRunState(), index);
}

int CScanSheet::GetNextEffectPageIndex(int index) const
{
    return NextEffectPageIndexFor(GetRunState(), index);
}

int CScanSheet::GetArrayIndexOf(int pageIndex) const
{
    const CScanPropertyPage* page = GetPage(pageIndex);
    for (int i = 0; i < m_pages.GetSize(); ++i)
        if (m_pages[i] == page)
            return i;
    return -1;
}

int CScanSheet::Navigate(int kind)
{
    const int current = GetCurrentPageIndex();
    if (!m_bSizeRecorded && m_hWnd)
    {
        CRect rect;
        GetWindowRect(&rect);
        m_nSavedWidth = rect.Width();
        m_nSavedHeight = rect.Height();
        m_bSizeRecorded = 1;
    }
    m_PendingMove = PendingMove{};
    if (kind == NAV_BACK)
        NavigateBack();
    else if (kind == NAV_NEXT)
    {
        const PageInfo* info = GetPageInfo(current);
        if (info && (info->buttonMask & WB_NEXT_RETURN))
            ReturnToPrevious(current);
        else
            NavigateForward(current);
    }
    UpdatePreviewPane();
    return 1;
}

void CScanSheet::NavigateForward(int index)
{
    // Cut the path back to the current page: what lay ahead of it was left by Back. The head (the welcome
    // page) always stays.
    while (m_History.GetCount() > 1 && m_nCurrentIndex >= 0 && m_History.GetTail() != m_nCurrentIndex)
    {
        const int dropped = m_History.RemoveTail();
        const int slot = GetArrayIndexOf(dropped);
        if (slot >= 0)
            RemovePage(slot);
    }
    const int next = GetNextPageIndex(index);
    if (m_History.Find(next))
        StepBackTo(next);
    else if (CScanPropertyPage* page = GetPage(next))
    {
        AddPage(page);
        // The path holds only pages the property sheet took.
        if (GetArrayIndexOf(next) < 0)
            return;
        m_History.AddTail(next);
        m_PendingMove.appendedPage = next;
    }
    m_nCurrentIndex = next;
    SetButtonsForPage(next);
}

void CScanSheet::NavigateBack()
{
    POSITION pos = m_History.Find(m_nCurrentIndex);
    if (!pos)
        pos = m_History.GetTailPosition();
    m_History.GetPrev(pos);
    if (pos)
        m_nCurrentIndex = m_History.GetAt(pos);
    SetButtonsForPage(m_nCurrentIndex);
}

void CScanSheet::ReturnToPrevious(int)
{
    // One page back along the path; the page is shown once the move is complete.
    NavigateBack();
}

void CScanSheet::StepBackTo(int index)
{
    // Back along the path without showing the pages in between: a page that is activated runs its own
    // start-up (a preview scan, a refill), which must happen only for the page the user lands on.
    while (m_nCurrentIndex != index && m_nCurrentIndex > 0)
    {
        const int before = m_nCurrentIndex;
        ReturnToPrevious(m_nCurrentIndex);
        if (m_nCurrentIndex == before)
            break;
    }
}

LRESULT CScanSheet::ShowCurrentPage()
{
    const int slot = GetArrayIndexOf(m_nCurrentIndex);
    if (!m_hWnd || slot < 0)
        return -1;
    // A page that follows itself (the quick page's next scan) is activated again, as any page landed on.
    if (SetActivePage(slot) && GetActiveIndex() == slot)
        return -1;
    // The page shown refused to be left: the path returns to it, without the page just appended.
    const int shown = GetPageIndex(GetActivePage());
    if (m_PendingMove.appendedPage >= 0 && m_PendingMove.appendedPage != shown &&
        m_History.GetTail() == m_PendingMove.appendedPage)
    {
        m_History.RemoveTail();
        RemovePage(GetArrayIndexOf(m_PendingMove.appendedPage));
    }
    m_PendingMove = PendingMove{};
    m_nCurrentIndex = shown;
    SetButtonsForPage(shown);
    UpdatePreviewPane();
    return -1;
}

void CScanSheet::GoForward()
{
    CScanController* controller = CScanController::Get();
    if (controller && controller->IsCancelled())
        return;
    Navigate(NAV_NEXT);
    ShowCurrentPage();
}

void CScanSheet::SetButtonsForPage(int index)
{
    const BOOL backExists = m_hWnd && ::GetDlgItem(m_hWnd, IDC_WIZ_BACK);
    ArrangeButtons(ButtonMaskFor(GetRunState(), index, backExists));
}

namespace
{
// The caption a Next bit asks for; 0 for bits that are not Next.
UINT NextCaptionOf(int bit)
{
    switch (bit)
    {
    case WB_NEXT:
        return IDS_WIZ_NEXT;
    case WB_NEXT_RETURN:
        return IDS_WIZ_NEXT_RETURN;
    case WB_NEXT_FINISH: {
        CScanController* controller = CScanController::Get();
        return controller && controller->HasCurrentImage() ? IDS_WIZ_FINISH : IDS_WIZ_SCAN;
    }
    case WB_NEXT_DONE:
        return IDS_WIZ_FINISH;
    default:
        return 0;
    }
}

void SetCaption(HWND button, UINT id)
{
    const char* text = LoadStringTemp(id);
    char current[128] = {};
    ::GetWindowTextA(button, current, sizeof(current));
    if (lstrcmpA(current, text) != 0)
        ::SetWindowTextA(button, text);
}
} // namespace

void CScanSheet::ArrangeButtons(int mask)
{
    if (mask == 0)
        mask = m_nButtonMask;
    if (!m_hWnd)
    {
        m_nButtonMask = mask;
        return;
    }
    // Which of the four buttons each mask shows.
    BOOL shown[4] = {};
    for (int bit = 7; bit >= 0; --bit)
        if (mask & (1 << bit))
            shown[WizardButtonTable[bit].slot] = TRUE;
    for (int slot = 0; slot < 4; ++slot)
    {
        HWND button = ::GetDlgItem(m_hWnd, WizardButtonControls[slot]);
        if (!button)
            continue;
        const BOOL visible = ::IsWindowVisible(button);
        if (shown[slot] && !visible)
            ::ShowWindow(button, SW_SHOW);
        else if (!shown[slot] && visible)
            ::ShowWindow(button, SW_HIDE);
        ::EnableWindow(button, shown[slot]);
    }

    const LONG units = GetDialogBaseUnits();
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    const int w = 10 * baseX;
    const int h = 12 * baseY / 8;
    const int m = baseX;
    CRect client;
    GetClientRect(&client);

    if (m_bPaneShown)
        if (HWND divider = ::GetDlgItem(m_hWnd, IDC_WIZ_DIVIDER))
        {
            CRect window;
            CRect line;
            GetWindowRect(&window);
            ::GetWindowRect(divider, &line);
            ::SetWindowPos(divider, nullptr, m_nDividerInset,
                           GetSystemMetrics(SM_CYFRAME) + client.bottom - m_nButtonStripHeight,
                           window.Width() - 2 * m_nDividerInset, line.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            ::ShowWindow(divider, SW_SHOW);
            ::InvalidateRect(divider, nullptr, TRUE);
        }

    int x = client.right - m - w - client.left;
    const int y = client.bottom - m - h - client.top;
    for (int bit = 6; bit >= 0; --bit)
    {
        const int flag = 1 << bit;
        HWND button = ::GetDlgItem(m_hWnd, WizardButtonTable[bit].controlId);
        if (!(mask & flag) || !button)
            continue;
        if (flag == WB_CLOSE)
            SetCaption(button, IDS_WIZ_CLOSE);
        else if (const UINT caption = NextCaptionOf(flag))
            SetCaption(button, caption);
        if (flag == WB_BACK_DISABLED)
            ::EnableWindow(button, FALSE);
        CRect place;
        ::GetWindowRect(button, &place);
        ScreenToClient(&place);
        if ((place.left != x || place.top != y || place.Width() != w || place.Height() != h) &&
            ::IsWindowVisible(button))
        {
            ::MoveWindow(button, x, y, w, h, TRUE);
            ::ShowWindow(button, SW_SHOW);
            ::InvalidateRect(button, nullptr, TRUE);
        }
        x -= (flag & WB_NEXT_ANY) ? w : w + m;
    }
    if (mask & WB_HELP)
        if (HWND help = ::GetDlgItem(m_hWnd, IDC_WIZ_HELP))
        {
            ::MoveWindow(help, m, client.bottom - m - h - client.top, w, h, TRUE);
            ::InvalidateRect(help, nullptr, TRUE);
            ::ShowWindow(help, SW_SHOW);
            ::EnableWindow(help, TRUE);
            SetCaption(help, IDS_WIZ_HELP);
        }
    m_nButtonMask = mask;
}

// The property bar's labels, progress bar and destination text.
#include "core/appctrls_labels.h"

#include "qvxscan/messages.h"
#include "resources/resource.h"

#include <commctrl.h>

namespace
{
const CSize kLabelSize{140, 22};
const CSize kLabelSizeVertical{22, 140};
const CSize kProgressSize{100, 10};
const CSize kDestTextSize{300, 22};
const CSize kDestTextSizeVertical{22, 140};
} // namespace

// ---- Labels ----

WScanStaticCtrl::WScanStaticCtrl()
{
    SetDefaultSizes(kLabelSize, kLabelSizeVertical);
}

BOOL WScanStaticCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    // The text is fetched at creation through the virtual GetLabelText, so a derived label only
    // has to supply its string. SS_CENTERIMAGE centres the line vertically.
    if (!Create(GetLabelText(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, data.rect, pToolBar, data.nID))
        return FALSE;
    return WHalvoToolBarStatic::CreateHalvoToolBarItem(pToolBar, data);
}

CString WScanStaticCtrl::GetLabelText()
{
    return CString();
}

// ---- Progress ----

WScanProgressCtrl::WScanProgressCtrl()
{
    SetDefaultSizes(kProgressSize, kProgressSize);
}

WScanProgressCtrl::~WScanProgressCtrl()
{
    // A newer bar may have taken the controller's place already: only this one's own entry is cleared.
    if (CScanController* controller = CScanController::Get(); controller && controller->m_pProgressCtrl == this)
        controller->m_pProgressCtrl = nullptr;
}

BOOL WScanProgressCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!Create(WS_CHILD | WS_VISIBLE | WS_BORDER, data.rect, pToolBar, data.nID))
        return FALSE;
    if (!WHalvoToolBarProgress::CreateHalvoToolBarItem(pToolBar, data))
        return FALSE;
    // Registered only after both creation steps succeed, so a failed item does not become the
    // controller's bar. The destructor takes this raw pointer back.
    if (CScanController* controller = CScanController::Get())
        controller->m_pProgressCtrl = this;
    return TRUE;
}

// ---- Destination text ----

BEGIN_MESSAGE_MAP(WFileDestTextCtrl, WHalvoToolBarWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

WFileDestTextCtrl::WFileDestTextCtrl()
{
    SetDefaultSizes(kDestTextSize, kDestTextSizeVertical);
}

BOOL WFileDestTextCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, data.rect, pToolBar, data.nID))
        return FALSE;
    return WHalvoToolBarWnd::CreateHalvoToolBarItem(pToolBar, data);
}

CString WFileDestTextCtrl::WantedText()
{
    CScanController* controller = CScanController::Get();
    // A hosted run and a missing controller both end at the hosted string below.
    if (controller && controller->m_bStandalone)
        return controller->m_Printer;
    CString text;
    LoadResString(text, IDS_HOSTED_DESTINATION);
    return text;
}

void WFileDestTextCtrl::UpdateItem()
{
    const CString text = WantedText();
    // OnPaint draws m_Text and does not work the text out itself, so the copy is kept even before
    // a window exists, and a repaint is requested only on a change.
    if (text == m_Text)
        return;
    m_Text = text;
    if (GetSafeHwnd())
        Invalidate();
}

BOOL WFileDestTextCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The text is drawn transparently, so this fill is what removes the previous one. Returning
    // TRUE tells Windows that the background needs no further erasing.
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void WFileDestTextCtrl::OnPaint()
{
    // Needed even when there is no text: its BeginPaint validates the update region, without which
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    HFONT font = GetHlvUiData()->GetDialogFont();
    // Without a dialog font the DC keeps its own, and oldFont stays null so that nothing is
    // restored below.
    HGDIOBJ oldFont = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    CRect text = client;
    // With borders one pixel wide the text starts at 2 across and 3 down.
    text.left += GetSystemMetrics(SM_CXBORDER) + 1;
    text.top += GetSystemMetrics(SM_CYBORDER) + 2;
    // DT_NOPREFIX keeps an ampersand in a printer name as a plain character; text too wide for the
    // item ends in an ellipsis.
    dc.DrawText(m_Text, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (oldFont)
        dc.SelectObject(oldFont);
}

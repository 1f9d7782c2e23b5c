// The property bar's edits.
#include "core/appctrls_edit.h"

#include "core/appcombos_quick.h"
#include "pages/filtman.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/messages.h"
#include "resources/resource.h"

namespace
{
const CSize kEditSize{300, 22};
} // namespace

// ---- Edit base ----

BEGIN_MESSAGE_MAP(WScanEditCtrl, WHalvoToolBarEdit)
    ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

WScanEditCtrl::WScanEditCtrl()
{
    SetDefaultSizes(kEditSize, GetDefaultSize(FALSE));
}

BOOL WScanEditCtrl::CreateHalvoToolBarItem(WHalvoToolBar* pToolBar, const ItemCreationData& data)
{
    if (!Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, data.rect, pToolBar, data.nID))
        return FALSE;
    if (!WHalvoToolBarEdit::CreateHalvoToolBarItem(pToolBar, data))
        return FALSE;
    // FillText is virtual, and the version in WDestEditCtrl writes to the window, so it comes
    // after both creation steps.
    FillText();
    return TRUE;
}

void WScanEditCtrl::UpdateItem()
{
    if (!GetSafeHwnd())
        return;
    CString shown;
    GetWindowText(shown);
    // Text typed but not taken by Ok is replaced with m_Text here. Equal text is not set again,
    // since SetWindowText would move the caret back to the start.
    if (shown != m_Text)
        SetWindowText(m_Text);
}

BOOL WScanEditCtrl::Ok()
{
    // m_Text is updated first, so that a later UpdateItem of the base finds window and item text
    // equal and leaves the typed text alone.
    GetWindowText(m_Text);
    ApplyText(m_Text);
    return TRUE;
}

void WScanEditCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN)
    {
        MessageBox("Combo Box Properties\n", nullptr, MB_OK);
        return;
    }
    WHalvoToolBarEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

// ---- Destination ----

BEGIN_MESSAGE_MAP(WDestEditCtrl, WScanEditCtrl)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

DestinationText WDestEditCtrl::WantedText()
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return {CString(), TRUE};
    // The first matching case wins: a printer destination shows the printer even in a standalone
    // run. The standalone file name is the only text the user may edit.
    if (IsPrinterProcess(controller->m_ScanProcess))
        return {controller->m_Printer, TRUE};
    if (controller->m_bStandalone)
    {
        CString name;
        controller->BuildOutputFileName(name, FALSE);
        return {name, FALSE};
    }
    if (controller->m_pszDestName && *controller->m_pszDestName)
        return {CString(controller->m_pszDestName), TRUE};
    CString hosted;
    LoadResString(hosted, IDS_HOSTED_DESTINATION);
    return {hosted, TRUE};
}

void WDestEditCtrl::FillText()
{
    const DestinationText wanted = WantedText();
    m_Text = wanted.text;
    SetReadOnly(wanted.readOnly);
    SetWindowText(m_Text);
}

void WDestEditCtrl::UpdateItem()
{
    if (!GetSafeHwnd())
        return;
    const DestinationText wanted = WantedText();
    CString shown;
    GetWindowText(shown);
    if (shown == wanted.text)
        return;
    m_Text = wanted.text;
    SetReadOnly(wanted.readOnly);
    SetWindowText(m_Text);
}

void WDestEditCtrl::ApplyText(const CString& name)
{
    CScanController* controller = CScanController::Get();
    CSummaryCtrl* summary = GetQuickSummary();
    CString folder;
    CString file;
    // The checks come before the first write, so a name that SplitPath refuses leaves path, folder
    // and default name as they were.
    if (!controller || !summary || !CFilterManager::SplitPath(name, folder, file))
        return;
    controller->m_OutputPath = name;
    controller->m_SavePath = folder;
    CFilterManager::StripExtension(file);
    // Allocated on first use; later names overwrite the same string.
    if (!controller->m_pDefaultFileName)
        controller->m_pDefaultFileName = new CString;
    *controller->m_pDefaultFileName = file;
    summary->SetFileName(name);
}

void WDestEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CScanController* controller = CScanController::Get();
    // These are the conditions under which WantedText gives an editable file name; in the other
    // cases the text is read-only and there is nothing to take over.
    if (controller && controller->m_bStandalone && !IsPrinterProcess(controller->m_ScanProcess))
    {
        CString typed;
        GetWindowText(typed);
        CString output;
        controller->BuildOutputFileName(output, FALSE);
        if (typed.IsEmpty())
        {
            // A cleared edit is not taken as an empty file name: the controller's current output
            // name is put back and nothing is applied.
            m_Text = output;
            SetReadOnly(FALSE);
            SetWindowText(m_Text);
        }
        else if (typed != output)
        {
            m_Text = typed;
            ApplyText(typed);
        }
    }
    WScanEditCtrl::OnKillFocus(pNewWnd);
}

// Saving the current values under a name.
#include "pages/savesetting.h"

#include "core/profile.h"
#include "core/qvxscan.h"
#include "foundation/helputl.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "pages/questions/questions.h"
#include "resource.h"

namespace
{
// Used bare for the first proposal and with a number appended for the later ones.
constexpr char kProposedNameBase[] = "Setting";
} // namespace

BEGIN_MESSAGE_MAP(CSaveSettingDlg, CDialog)
    ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

CSaveSettingDlg::CSaveSettingDlg(CWnd* pParent) : CDialog(IDD_SAVE_SETTING, pParent) {}

// Only the combo is attached here. m_Name is not exchanged, so OnInitDialog and OnOK move the name
// themselves.
void CSaveSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVE_NAME, m_NameCombo);
}

// The combo must be filled first. FindString matches beginnings and ignores case, so an entry
// "Setting12" rules out both "Setting" and "Setting1", and "Setting2" is proposed if nothing
// starts with that.
CString CSaveSettingDlg::ProposeName()
{
    CString name(kProposedNameBase);
    for (int number = 1; m_NameCombo.FindString(-1, name) != CB_ERR; ++number)
        name.Format("%s%d", kProposedNameBase, number);
    return name;
}

BOOL CSaveSettingDlg::OnInitDialog()
{
    // Attaches m_NameCombo through DoDataExchange; the combo cannot be used before this.
    CDialog::OnInitDialog();
    // Deleting a setting here must not load another over the values about to be saved.
    m_NameCombo.SetKeepCurrentOnDelete(TRUE);
    CScanController* controller = CScanController::Get();
    const CString defaultName = CScanProfile::DefaultSettingName();
    if (controller && controller->m_pSettingNames)
        for (POSITION pos = controller->m_pSettingNames->GetHeadPosition(); pos;)
        {
            const CString& name = controller->m_pSettingNames->GetNext(pos);
            if (name != defaultName)
                m_NameCombo.AddString(name);
        }
    // A named setting in use is offered again, so that OK saves under the same name; otherwise a
    // new name is proposed.
    if (controller && controller->m_SettingName != defaultName && !controller->m_SettingName.IsEmpty())
    {
        m_Name = controller->m_SettingName;
        // An exact match is needed, as a prefix search could select a longer name. A name missing
        // from the list is put in the edit field.
        const int found = m_NameCombo.FindStringExact(-1, m_Name);
        if (found >= 0)
            m_NameCombo.SetCurSel(found);
        else
            m_NameCombo.SetWindowText(m_Name);
    }
    else
    {
        m_Name = ProposeName();
        // Selects by the index AddString returns, which holds in a sorted list too.
        m_NameCombo.SetCurSel(m_NameCombo.AddString(m_Name));
    }
    UpdateData(FALSE);
    m_NameCombo.SetFocus();
    // FALSE tells the dialog manager that the focus is already set.
    return FALSE;
}

// Ends with IDOK without saving when the name is blank or there is no controller.
void CSaveSettingDlg::OnOK()
{
    m_NameCombo.GetWindowText(m_Name);
    CString trimmed(m_Name);
    trimmed.TrimLeft();
    trimmed.TrimRight();
    CScanController* controller = CScanController::Get();
    if (!trimmed.IsEmpty() && controller)
    {
        // The wizard's own sections and the default setting would be overwritten or deleted later, and
        // a "]" would end the section header early: such a name is refused and the dialog stays.
        if (CScanProfile::IsReservedSettingName(trimmed))
        {
            CQuestionOK refusal(LoadStringTemp(IDS_SETTING_NAME_RESERVED), this);
            refusal.DoModal();
            m_NameCombo.SetFocus();
            return;
        }
        // The trimmed name is the one stored, while m_Name keeps the text as typed.
        controller->SaveSettingAs(trimmed);
        controller->SaveSettings();
    }
    EndDialog(IDOK);
}

LRESULT CSaveSettingDlg::OnHelp(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    HelpOnWmHelp(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr, 0,
                 reinterpret_cast<const HELPINFO*>(lParam), IDD_SAVE_SETTING);
    return TRUE;
}

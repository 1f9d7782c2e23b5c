// The quick file dialog.
#include "pages/output/quickfile.h"

#include "core/qvxscan.h"
#include "foundation/helputl.h"
#include "foundation/loadstr.h"
#include "foundation/rdlutils.h"
#include "pages/output/explcbx.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CQuickFile, CDialog)
    ON_CBN_SELCHANGE(IDC_FILE_TYPE, OnFileTypeChanged)
    ON_MESSAGE(WM_EXPLORE_FILESELECTED, OnFileSelected)
    ON_MESSAGE(WM_EXPLORE_FILEDESELECTED, OnFileDeselected)
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuickFile::CQuickFile(int typeMask, const CString& defaultExtension, CWnd* pParent)
    : CDialog(IDD_QUICK_FILE, pParent), m_Destination(ExtensionCut::LAST_DOT, FALSE),
      m_DefaultExtension(defaultExtension), m_TypeMask(typeMask)
{
}

void CQuickFile::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    m_Destination.Exchange(pDX);
}

BOOL CQuickFile::OnInitDialog()
{
    // The flag stays 0 until the controls are filled, and also when the dialog opens without a
    // controller or filter manager.
    m_bInitialised = 0;
    CDialog::OnInitDialog();
    if (!CScanController::Get() || !CScanController::Get()->m_pFilterManager)
        return TRUE;
    // Options and default name depend on the file type list, so both are skipped when it could not
    // be set up.
    if (m_Destination.Initialise(*this, m_TypeMask, m_DefaultExtension))
    {
        m_Destination.FillOptions(*this);
        m_Destination.ShowDefaultName(*this);
    }
    UpdateData(FALSE);
    m_bInitialised = 1;
    return TRUE;
}

void CQuickFile::OnFileTypeChanged()
{
    m_Destination.FileTypeChanged(*this);
}

LRESULT CQuickFile::OnFileSelected(WPARAM, LPARAM lParam)
{
    // The message carries a pointer to the path's CString; a null pointer is ignored and the
    // present name stays.
    if (const CString* path = reinterpret_cast<const CString*>(lParam))
        m_Destination.TakeListName(*this, *path);
    return 0;
}

LRESULT CQuickFile::OnFileDeselected(WPARAM, LPARAM)
{
    // Losing the selection changes nothing, so a name taken from the list or typed remains in
    // place.
    return 0;
}

void CQuickFile::OnOK()
{
    // The type is read once more, as a typed name may have been left without a type change; the user's
    // option stays chosen.
    m_Destination.FileTypeChanged(*this, m_Destination.GetSelectedOption());
    // Commit decides whether the dialog may close. When it fails, the user gets the message and
    // the dialog stays open with the entries as they are.
    if (!m_Destination.Commit(*this))
    {
        ::MessageBoxA(m_hWnd, LoadStringTemp(IDS_FILE_NO_FOLDER), CString(LoadStringTemp(IDS_WIZARD_CAPTION)),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The dialog is ended directly; the base class's OnOK, with its own data exchange, is not
    // called.
    EndDialog(IDOK);
}

LRESULT CQuickFile::OnHelp(WPARAM, LPARAM lParam)
{
    CScanController* controller = CScanController::Get();
    // Without a controller the help call gets a null file name. The TRUE below marks the message
    // as handled in either case.
    HelpOnWmHelp(GetResourceInstance(), controller ? controller->m_pszHelpFile : nullptr, 0,
                 reinterpret_cast<const HELPINFO*>(lParam), IDD_QUICK_FILE);
    return TRUE;
}

void CQuickFile::OnDestroy()
{
    // The destination's controls are taken down first, while the dialog's window still exists, and
    // only then does the base class do its part.
    m_Destination.DestroyControls();
    CDialog::OnDestroy();
}

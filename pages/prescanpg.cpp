// The preview-scan choice.
#include "pages/prescanpg.h"

#include "core/qvxscan.h"
#include "resource.h"

// Keeps the page's two radio buttons and the controller's m_PrescanImage in step: ShowChoice sets
// the buttons from the flag, and a saving data exchange writes the answer back.
IMPLEMENT_DYNCREATE(CPrescanPage, CScanPropertyPage)

CPrescanPage::CPrescanPage() : CScanPropertyPage(IDD_PAGE_PRESCAN)
{
    EnableAutomation();
}

void CPrescanPage::ShowChoice()
{
    CScanController* controller = CScanController::Get();
    // Without a controller the page shows No.
    const BOOL prescan = controller && controller->m_PrescanImage;
    CheckDlgButton(IDC_PRESCAN_YES, prescan ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PRESCAN_NO, prescan ? BST_UNCHECKED : BST_CHECKED);
}

BOOL CPrescanPage::OnInitDialog()
{
    CScanPropertyPage::OnInitDialog();
    ShowChoice();
    return TRUE;
}

void CPrescanPage::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    // Loading ends here, so only a saving exchange changes the flag.
    if (!pDX->m_bSaveAndValidate)
    {
        ShowChoice();
        return;
    }
    if (CScanController* controller = CScanController::Get())
        controller->m_PrescanImage = IsDlgButtonChecked(IDC_PRESCAN_YES) == BST_CHECKED;
}

// The file page of a scan that goes through the wizard's corrections.
#include "pages/output/filesavepage.h"

#include "core/qvxscan.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFileSavePage, CFileSave)

BEGIN_MESSAGE_MAP(CFileSavePage, CFileSave)
    ON_BN_CLICKED(IDC_FILE_ALL_IMAGES, OnAllImages)
END_MESSAGE_MAP()

CFileSavePage::CFileSavePage() : CFileSave(IDD_PAGE_FILESAVE, 0) {}

void CFileSavePage::DoDataExchange(CDataExchange* pDX)
{
    CFileSave::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FILE_ALL_IMAGES, m_AllImagesCopy);
}

BOOL CFileSavePage::OnInitDialog()
{
    CFileSave::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (controller && controller->m_ExpertCount > 1)
        m_AllImagesCopy = 1;
    else
        ShowAllImagesSwitch();
    UpdateData(FALSE);
    return TRUE;
}

void CFileSavePage::OnAllImages()
{
    UpdateData(TRUE);
    if (CScanController* controller = CScanController::Get())
        controller->m_bDeliveringAll = m_AllImagesCopy;
}

// The base of the two file pages.
#include "pages/output/filesave.h"

#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "pages/output/explcbx.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"

IMPLEMENT_DYNCREATE(CFileSave, CScanPropertyPage)

BEGIN_MESSAGE_MAP(CFileSave, CScanPropertyPage)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_EXPLORE_FILESELECTED, OnFileSelected)
    ON_MESSAGE(WM_EXPLORE_FILEDESELECTED, OnFileDeselected)
    ON_CBN_SELCHANGE(IDC_FILE_TYPE, OnFileTypeChanged)
    ON_EN_KILLFOCUS(IDC_FILE_NAME, OnNameEdited)
END_MESSAGE_MAP()

CFileSave::CFileSave() : m_Destination(ExtensionCut::FIRST_DOT, TRUE) {}

CFileSave::CFileSave(UINT nIDTemplate, UINT nIDCaption)
    : CScanPropertyPage(nIDTemplate, nIDCaption), m_Destination(ExtensionCut::FIRST_DOT, TRUE)
{
}

void CFileSave::DoDataExchange(CDataExchange* pDX)
{
    CScanPropertyPage::DoDataExchange(pDX);
    m_Destination.Exchange(pDX);
    CScanController* controller = m_bInitialised ? CScanController::Get() : nullptr;
    if (controller && !pDX->m_bSaveAndValidate)
        m_RawData = controller->m_SaveRawData;
    DDX_Check(pDX, IDC_FILE_ALL_IMAGES, m_AllImages);
    DDX_Check(pDX, IDC_FILE_RAW_DATA, m_RawData);
    if (controller && pDX->m_bSaveAndValidate)
    {
        controller->m_SaveRawData = m_RawData;
        controller->m_bDeliveringAll = m_AllImages;
    }
}

BOOL CFileSave::OnInitDialog()
{
    m_bInitialised = 0;
    CScanPropertyPage::OnInitDialog();
    CScanController* controller = CScanController::Get();
    if (!controller || !controller->m_pFilterManager)
        return TRUE;
    if (m_Destination.Initialise(*this, 0, CScanSheet::GetDefaultExtension(controller->m_ScanProcess)))
    {
        m_Destination.FileTypeChanged(*this);
        m_Destination.ShowDefaultName(*this);
    }
    ShowAllImagesSwitch();
    // The saved switch shows from the start, so that leaving the page does not clear it.
    m_RawData = controller->m_SaveRawData;
    UpdateData(FALSE);
    m_bInitialised = 1;
    return TRUE;
}

void CFileSave::ShowAllImagesSwitch()
{
    CScanController* controller = CScanController::Get();
    const BOOL several = controller && controller->m_ExpertCount > 1;
    m_AllImages = several ? 1 : 0;
    if (CWnd* box = GetDlgItem(IDC_FILE_ALL_IMAGES))
    {
        box->EnableWindow(several);
        box->ShowWindow(several ? SW_SHOW : SW_HIDE);
    }
}

void CFileSave::OnDestroy()
{
    m_Destination.DestroyControls();
    CScanPropertyPage::OnDestroy();
}

LRESULT CFileSave::OnFileSelected(WPARAM, LPARAM lParam)
{
    if (const CString* path = reinterpret_cast<const CString*>(lParam))
        m_Destination.TakeListName(*this, *path);
    return 0;
}

LRESULT CFileSave::OnFileDeselected(WPARAM, LPARAM)
{
    return 0;
}

void CFileSave::OnFileTypeChanged()
{
    m_Destination.FileTypeChanged(*this);
}

void CFileSave::OnNameEdited()
{
    m_Destination.NameEdited(*this);
}

BOOL CFileSave::OnKillActive()
{
    CommitDestination();
    return CScanPropertyPage::OnKillActive();
}

void CFileSave::ExplainFailedCommit()
{
    CWnd* owner = GetScanSheet();
    CQuestionOK question(LoadStringTemp(IDS_FILE_NO_FOLDER), owner ? owner : this);
    question.DoModal();
}

LRESULT CFileSave::OnWizardNext()
{
    if (!CommitDestination())
    {
        ExplainFailedCommit();
        return -1;
    }
    return CScanPropertyPage::OnWizardNext();
}

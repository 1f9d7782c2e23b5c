// The file page of a scan that goes straight to a file.
#include "pages/output/rawpage.h"

#include "core/qvxscan.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CRawPage, CFileSave)

CRawPage::CRawPage() : CFileSave(IDD_PAGE_RAW, 0) {}

LRESULT CRawPage::OnWizardNext()
{
    if (!CommitDestination())
    {
        ExplainFailedCommit();
        return -1;
    }
    CScanController* controller = CScanController::Get();
    if (controller)
    {
        // Images of a batch that all go to one unnumbered name would replace each other: the batch's
        // numbered names are not theirs, so each image asks before it replaces a file.
        if (controller->m_ExpertCount > 1 && !controller->m_bDeliveringAll)
            controller->m_bAskOverwrite = 1;
        else if (!controller->SaveAllImages())
            return -1;
    }
    return CFileSave::OnWizardNext();
}

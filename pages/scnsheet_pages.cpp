// The sheet's 18 page objects.
#include "pages/calibpg.h"
#include "pages/corrections/correctionpages.h"
#include "pages/croppg.h"
#include "pages/imgtypepg.h"
#include "pages/indexedpg.h"
#include "pages/output/filesavepage.h"
#include "pages/output/printpage.h"
#include "pages/output/rawpage.h"
#include "pages/progresspg.h"
#include "pages/quickpg.h"
#include "pages/redeye/redeyepg.h"
#include "pages/resamplepg.h"
#include "pages/scnsheet.h"
#include "pages/welcpg.h"
#include "resource.h"

// Fills the page fields in one pass, and DeletePages is its counterpart. On FALSE the pages
// already made stay in their fields, so the two can be paired even after a failure, provided the
// fields held null beforehand.
BOOL CScanSheet::CreatePages()
{
    // In the order of the fields; a page that cannot be made leaves the rest unmade.
    try
    {
        m_pWelcomePage = new CWelcomePage;
        m_pQuickPage = new CQuickPage;
        m_pImgTypePage = new CImgTypePage;
        m_pIndexedPage = new CIndexedPage;
        m_pCalibrationPage = new CCalibrationPage;
        m_pColorManPage = new CColorManPage;
        m_pPrintPage = new CPrintPage;
        m_pResamplePage = new CResamplePage;
        m_pCropPage = new CCropPage;
        m_pBrightPage = new CBrightPage(this);
        m_pBkgndPage = new CBkgndRemovalPage(this);
        m_pNoisePage = new CNoiseRemovalPage(this);
        m_pDustPage = new CDustPage(this);
        m_pRedEyePage = new CRedEyeRemovalPage(this);
        m_pMoirePage = new CMoirePage(this);
        m_pRawPage = new CRawPage;
        m_pFileSavePage = new CFileSavePage;
        m_pScanProgressPage = new CScanProgressPage;
    }
    catch (...)
    {
        // The field whose allocation threw keeps its earlier value, since the assignment never
        // ran.
        return FALSE;
    }
    return TRUE;
}

void CScanSheet::DeletePages()
{
    // Addresses rather than pointers, so that the loop can empty the fields themselves. A page
    // added to CreatePages needs an entry here too, or this method leaves it undeleted.
    CScanPropertyPage** pages[] = {
        &m_pWelcomePage, &m_pQuickPage,    &m_pImgTypePage, &m_pIndexedPage, &m_pCalibrationPage, &m_pColorManPage,
        &m_pPrintPage,   &m_pResamplePage, &m_pCropPage,    &m_pBrightPage,  &m_pBkgndPage,       &m_pNoisePage,
        &m_pDustPage,    &m_pRedEyePage,   &m_pMoirePage,   &m_pRawPage,     &m_pFileSavePage,    &m_pScanProgressPage,
    };
    for (CScanPropertyPage** page : pages)
    {
        // The field is emptied before the delete: code that a page's destructor reaches finds null
        // there, and a second call deletes only null pointers.
        CScanPropertyPage* doomed = *page;
        *page = nullptr;
        delete doomed;
    }
}

// The sheet's 18 page objects. A page whose header is not there yet is stood in for by a bare page with the
// pending template, so that the path can still be walked.
#include "pages/placeholders/laterpages.h"
#include "pages/scnsheet.h"
#include "resource.h"

#if __has_include("pages/welcpg.h")
#include "pages/welcpg.h"
#define QVX_NEW_WELCOME_PAGE new CWelcomePage
#else
#define QVX_NEW_WELCOME_PAGE new CScanPropertyPage(IDD_PAGE_PENDING)
#endif
#include "pages/imgtypepg.h"
#include "pages/indexedpg.h"
#define QVX_NEW_IMGTYPE_PAGE new CImgTypePage
#define QVX_NEW_INDEXED_PAGE new CIndexedPage
#include "pages/calibpg.h"
#define QVX_NEW_CALIBRATION_PAGE new CCalibrationPage
#define QVX_NEW_COLORMAN_PAGE new CColorManPage
#include "pages/resamplepg.h"
#define QVX_NEW_RESAMPLE_PAGE new CResamplePage
#if __has_include("pages/progresspg.h")
#include "pages/progresspg.h"
#define QVX_NEW_PROGRESS_PAGE new CScanProgressPage
#else
#define QVX_NEW_PROGRESS_PAGE new CScanPropertyPage(IDD_PAGE_PENDING)
#endif

BOOL CScanSheet::CreatePages()
{
    // In the order of the fields; a page that cannot be made leaves the rest unmade.
    try
    {
        m_pWelcomePage = QVX_NEW_WELCOME_PAGE;
        m_pQuickPage = new CQuickPage;
        m_pImgTypePage = QVX_NEW_IMGTYPE_PAGE;
        m_pIndexedPage = QVX_NEW_INDEXED_PAGE;
        m_pCalibrationPage = QVX_NEW_CALIBRATION_PAGE;
        m_pColorManPage = QVX_NEW_COLORMAN_PAGE;
        m_pPrintPage = new CPrintPage;
        m_pResamplePage = QVX_NEW_RESAMPLE_PAGE;
        m_pCropPage = new CCropPage;
        m_pBrightPage = new CBrightPage(this);
        m_pBkgndPage = new CBkgndRemovalPage(this);
        m_pNoisePage = new CNoiseRemovalPage(this);
        m_pDustPage = new CDustPage(this);
        m_pRedEyePage = new CRedEyeRemovalPage(this);
        m_pMoirePage = new CMoirePage(this);
        m_pRawPage = new CRawPage;
        m_pFileSavePage = new CFileSavePage;
        m_pScanProgressPage = QVX_NEW_PROGRESS_PAGE;
    }
    catch (...)
    {
        return FALSE;
    }
    return TRUE;
}

void CScanSheet::DeletePages()
{
    CScanPropertyPage** pages[] = {
        &m_pWelcomePage, &m_pQuickPage,    &m_pImgTypePage, &m_pIndexedPage, &m_pCalibrationPage, &m_pColorManPage,
        &m_pPrintPage,   &m_pResamplePage, &m_pCropPage,    &m_pBrightPage,  &m_pBkgndPage,       &m_pNoisePage,
        &m_pDustPage,    &m_pRedEyePage,   &m_pMoirePage,   &m_pRawPage,     &m_pFileSavePage,    &m_pScanProgressPage,
    };
    for (CScanPropertyPage** page : pages)
    {
        CScanPropertyPage* doomed = *page;
        *page = nullptr;
        delete doomed;
    }
}

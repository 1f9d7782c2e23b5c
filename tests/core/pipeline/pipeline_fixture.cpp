/*
 * Builds surroundings in which correction effects can run without a scanner or a visible window.
 * Setup wraps the host's image library, creates a hidden sheet under a controller and swaps six of
 * its pages for scripted ones that write to one shared log; teardown puts the original pages back
 * before the sheet is deleted. The helpers add scan records and make images whose content a test
 * can recognise.
 */
#include "pipeline_fixture.h"

#include "core/imagegeom.h"
#include "core/scanlib.h"
#include "engine/scanapp.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"
#include "imaging/table_wrap.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <cmath>

namespace qvxtest
{
namespace
{
class CPipelineTestApp : public CWinApp
{
public:
    CPipelineTestApp() : CWinApp("Pipeline tests") {}
};
// MFC expects an application object to exist before AfxWinInit runs, and constructing it at
// namespace scope registers it in time.
CPipelineTestApp theApp;
} // namespace

_rimage* ScriptedEffectPage::ApplyFinalEffect(_rimage* image)
{
    m_pLog->push_back("page " + std::to_string(m_nPageIndex));
    m_InputTypes.push_back(image ? image->type : 0);
    switch (m_Answer)
    {
    case ANSWER_NEW: {
        ImagePtr result = DuplicateImageAndPalette(image);
        if (result && result->bits)
            result->bits[0] = static_cast<BYTE>(result->bits[0] + 1);
        return result.release();
    }
    case ANSWER_INPUT:
        return image;
    default:
        return nullptr;
    }
}

void PipelineTest::SetUp()
{
    ControllerTest::SetUp();
    // The same library again, wrapped, so that tests see the calls and can make one slot fail.
    ScanLibTable table{};
    FillHostImagingTable(&table);
    WrapScanLibTable(&table);
    ASSERT_EQ(InitScanLibTable(&table), 1);
    ClearRecordedScanLibCalls();
    static BOOL started = FALSE;
    if (!started)
    {
        char commandLine[] = "";
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        started = TRUE;
    }
    // AfxWinInit points MFC at the test program's own resources, so this must come after it for
    // the sheet to find the wizard's.
    AfxSetResourceHandle(GetResourceInstance());
    CScanController& controller = NewController();
    controller.m_pHostApp = m_pHostApp;
    // A scanner engine with no scanner chosen: the sheet closes the engine when its window goes.
    controller.m_pScanManager = new CScanManager(nullptr);
    CScanSheet::ResetFeatureRows();
    // The sheet stays hidden: the box watcher would answer a shown dialog window.
    m_pSheet = new CScanSheet(IDS_WIZARD_CAPTION, nullptr, 0);
    ASSERT_TRUE(m_pSheet->m_bConstructed);
    controller.m_pSheet = m_pSheet;
    // These are addresses of the sheet's members, so the swap happens in place. The order must
    // match indices here and the list in TearDown, which pairs the saved pages with slots by
    // position.
    CScanPropertyPage** slots[] = {&m_pSheet->m_pBkgndPage, &m_pSheet->m_pMoirePage,  &m_pSheet->m_pDustPage,
                                   &m_pSheet->m_pNoisePage, &m_pSheet->m_pBrightPage, &m_pSheet->m_pRedEyePage};
    const int indices[] = {PAGE_BKGND, PAGE_MOIRE, PAGE_DUST, PAGE_NOISE, PAGE_BRIGHT, PAGE_REDEYE};
    for (int i = 0; i < 6; ++i)
    {
        m_OriginalPages.push_back(*slots[i]);
        *slots[i] = new ScriptedEffectPage(indices[i], &m_Log);
    }
    // RGB scans of photos (image type 7: dust, brightness and red eye chosen), delivered as RGB.
    controller.m_ImageType = 7;
    controller.m_ScanImageType = IMAGE_RGB24;
    controller.SetOutputColor(OUTPUT_RGB24);
    controller.m_OutputResolution = ScanResolution{300, 300};
}

void PipelineTest::TearDown()
{
    if (m_pSheet)
    {
        CScanPropertyPage** slots[] = {&m_pSheet->m_pBkgndPage, &m_pSheet->m_pMoirePage,  &m_pSheet->m_pDustPage,
                                       &m_pSheet->m_pNoisePage, &m_pSheet->m_pBrightPage, &m_pSheet->m_pRedEyePage};
        // TearDown also runs when SetUp stopped at a failed assertion. The count of saved pages
        // then limits the loop to slots that were really swapped, so no original page is deleted.
        for (size_t i = 0; i < m_OriginalPages.size(); ++i)
        {
            delete *slots[i];
            *slots[i] = m_OriginalPages[i];
        }
        if (m_pSheet->m_hWnd)
            m_pSheet->DestroyWindow();
        delete m_pSheet;
        m_pSheet = nullptr;
    }
    if (m_pController)
    {
        m_pController->m_pSheet = nullptr;
        m_pController->FreeExperts();
    }
    CScanSheet::ResetFeatureRows();
    StopFailingScanLibSlot();
    ControllerTest::TearDown();
}

ScriptedEffectPage& PipelineTest::Page(int pageIndex)
{
    // The cast holds only for the six replaced pages; another index would reach a page of a
    // different class.
    return *static_cast<ScriptedEffectPage*>(m_pSheet->GetPage(pageIndex));
}

void PipelineTest::SwitchOn(int pageIndex)
{
    CScanSheet::SetEffectOnByIndex(pageIndex, 1);
}

CScanExpert& PipelineTest::AddRecord(int width, int height, int dpi)
{
    CScanExpert* record = Controller().AddExpert();
    record->m_ScanInfo = ScanInfo{double(width), double(height), DpiToHost(dpi)};
    record->m_ScanInfoWizard = record->m_ScanInfo;
    record->m_ScanType = IMAGE_RGB24;
    Controller().m_CurrentExpert = Controller().GetExpertList()->GetCount() - 1;
    return *record;
}

ImagePtr PipelineTest::MakeImage(int type, int width, int height, int dpi, BYTE value)
{
    const int resolution = static_cast<int>(std::lround(DpiToHost(dpi)));
    ImagePtr image(ScanLib::CreateImage(type, width, height, resolution, resolution, IMAGE_CREATE_CLEAR, nullptr, 0));
    // The fill works on bytes, not pixels: an RGB pixel gets the value in all three channels,
    // while in a 1-bit image each byte covers eight pixels.
    if (image && image->bits)
        memset(image->bits, value, image->dataSize);
    return image;
}

ImagePtr PipelineTest::QuadrantImage(int width, int height)
{
    ImagePtr image = MakeImage(IMAGE_RGB24, width, height, 100);
    for (int row = 0; row < height; ++row)
    {
        const int fromTop = height - 1 - row; // rows are stored bottom-up
        for (int x = 0; x < width; ++x)
        {
            // The lower half adds 2 and the right half adds 1. In a 4 by 4 image row 0 has fromTop
            // 3, so x = 3 gives index 3, yellow. With odd sizes the middle row and column go to
            // the lower and right halves.
            const COLORREF c = kQuadrants[(fromTop >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            BYTE* pixel = image->bits + row * image->rowBytes + 3 * x;
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
    }
    return image;
}

int PipelineTest::Dpi(const _rimage& image)
{
    return HostToWholeDpi(image.xRes);
}
} // namespace qvxtest

// The controller's scan images and the geometry the pages, views and output
// share.
#include "core/imagegeom.h"
#include "core/qvxscan.h"
#include "engine/scanapp.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "qvxscan/wscaninterface.h"
#include "qvxscan/wscanwizard.h"
#include "views/scnimg.h"

namespace
{
// Keeps the list of scan records and works out the sizes and resolutions that follow from them. A
// scan enters through SetExpertImage or AddScannedImage, which store its image and note its
// extent; the size queries then start from that noted extent in GetImageExtent, not from the
// pixels. GetTargetResolution picks and remembers the output resolution, and GetOutputSize scales
// the extent to it. m_UIState switches the source of several figures: when set they come from the
// stored image, otherwise from the scan manager.
constexpr int EXPERT_LIST_BLOCK = 10;

// The record's derived images depend on its stored image: a new one makes them
// stale.
void DropDerivedImages(CScanExpert& record)
{
    record.m_pPreview.reset();
    record.m_pDerivedA.reset();
    record.m_pDerivedB.reset();
}

// Must run while the caller still holds the image, before it is moved into the record. Only xRes
// is noted, so the later size arithmetic has one resolution for both axes.
void TakeScanInfo(CScanExpert& record, const _rimage& image)
{
    record.m_ScanInfo =
        ScanInfo{static_cast<double>(image.width), static_cast<double>(image.height), static_cast<double>(image.xRes)};
    record.m_ScanInfoWizard = record.m_ScanInfo;
    record.m_ScanType = image.type;
}

// The current scan image's horizontal resolution, dots per kilometre; 0 without one.
double ScanImageResolution(CScanController& controller)
{
    double width = 0;
    double height = 0;
    double resolution = 0;
    controller.GetImageExtent(width, height, resolution);
    return resolution;
}
} // namespace

// Creates the list on first use. Code that only wants to look tests m_pExperts first, so that a
// query does not create an empty list.
CPtrList* CScanController::GetExpertList()
{
    if (!m_pExperts)
        m_pExperts = new CPtrList(EXPERT_LIST_BLOCK);
    QVX_ASSERT(m_pExperts);
    return m_pExperts;
}

// An index of -1 stands for the current record. An index at or past the end gives null without an
// assertion: with two records and m_CurrentExpert at 2 the answer is null, and callers have to
// expect that.
CScanExpert* CScanController::GetExpert(int index)
{
    if (index == -1)
        index = m_CurrentExpert;
    if (!QVX_CHECK(index >= 0))
        return nullptr;
    CPtrList* list = GetExpertList();
    if (!list || index >= list->GetCount())
        return nullptr;
    POSITION position = list->FindIndex(index);
    auto* record = position ? static_cast<CScanExpert*>(list->GetAt(position)) : nullptr;
    QVX_ASSERT(record);
    return record;
}

CScanExpert* CScanController::GetCurrentExpert()
{
    return GetExpert(-1);
}

// Appends an empty record but leaves m_ExpertCount alone; the caller raises the count, as both
// image setters below do.
CScanExpert* CScanController::AddExpert()
{
    CPtrList* list = GetExpertList();
    if (!QVX_CHECK(list))
        return nullptr;
    auto* record = new CScanExpert;
    list->AddTail(record);
    return record;
}

// Stores the image as the current record's scan image and creates that record if there is none.
// The source image is not touched, so HasCurrentImage does not become true through this call.
int CScanController::SetExpertImage(ImagePtr image)
{
    if (!QVX_CHECK(image))
        return 0;
    CScanExpert* record = GetCurrentExpert();
    if (!record)
    {
        record = AddExpert();
        if (!record)
            return 0;
        ++m_ExpertCount;
    }
    // Reads the image before the next line moves it away; after the move the pointer is empty.
    TakeScanInfo(*record, *image);
    record->m_pScanImage = std::move(image);
    DropDerivedImages(*record);
    return 1;
}

// Takes over a full scan as the record's source image; a null record means that a new one is
// appended. With makePreview a reduced image becomes the scan image as well. Returns 0 when the
// record, the image or the preview is lacking.
int CScanController::AddScannedImage(ImagePtr image, CScanExpert* record, BOOL makePreview)
{
    const bool appended = record == nullptr;
    if (!record)
        record = AddExpert();
    int result = record && image ? 1 : 0;
    if (result)
    {
        if (makePreview)
        {
            // The preview is an image of its own, converted or duplicated, so the scan image and
            // the source image never share one owner's data.
            ImagePtr preview = MakePreviewImage(image.get(), image->width, image->height, image->xRes);
            if (preview)
                record->m_pScanImage = std::move(preview);
            else
                result = 0;
            DropDerivedImages(*record);
        }
        TakeScanInfo(*record, *image);
        // Comes last because the preview and the scan info above still read from the image.
        record->m_pSourceImage = std::move(image);
    }
    if (appended && record)
        ++m_ExpertCount;
    // Reached on success and failure alike, so the status dialog does not outlast the scan.
    CloseStatusDialog();
    return result;
}

void CScanController::ReplaceCachedOutputImage(ImagePtr image, BOOL freeOld)
{
    CScanExpert* record = GetCurrentExpert();
    if (!record)
        return;
    // The record owns its cached image, so an old one is always freed; freeOld
    // says that the caller expects it.
    (void)freeOld;
    record->m_pPreview = std::move(image);
}

void CScanController::NotifyExperts()
{
    if (!m_pExperts)
        return;
    // GetNext returns the record at the position and moves the position on, so the loop needs no
    // step of its own. The records stay in the list; only ClearImages is called on them.
    for (POSITION position = m_pExperts->GetHeadPosition(); position;)
        static_cast<CScanExpert*>(m_pExperts->GetNext(position))->ClearImages();
}

// With m_UIState set this counts the records; otherwise it reports whether the scan manager gives
// a nonzero feeder state, whatever has been scanned so far.
BOOL CScanController::HasMultipleImages()
{
    if (m_UIState)
        return m_ExpertCount >= 2;
    if (!QVX_CHECK(m_pScanManager))
        return FALSE;
    int state = 0;
    m_pScanManager->GetADFState(state);
    return state != 0;
}

// Makes the record's spare image from its working image. RebuildCurrentImage and RefreshPage call
// it after replacing the working image, so that the two stay in step. On failure the earlier spare
// image is kept.
int CScanController::MakeThumbnail()
{
    CScanExpert* record = GetCurrentExpert();
    if (!record || !QVX_CHECK(record->m_pWorking))
        return 0;
    _rimage* working = record->m_pWorking.get();
    int width = 0;
    int height = 0;
    ImagePtr thumbnail;
    // Without a thumbnail size the working image is duplicated as it is, in its own type; only the
    // resized one is converted to the output colour.
    if (!ThumbnailSizeOf(working->width, working->height, width, height))
        thumbnail = DuplicateImageAndPalette(working);
    else
    {
        const int type = GetImageTypeForOutputColor();
        PalettePtr palette = GetPaletteForType(working, type);
        thumbnail =
            ConvertImageToType(working, type, working->xRes, working->yRes, width, height, palette.get(), m_DitherType);
    }
    if (!thumbnail)
        return 0;
    record->m_pSpareImage = std::move(thumbnail);
    return 1;
}

void CScanController::GetImageExtent(double& width, double& height, double& xResolution)
{
    width = height = xResolution = 0;
    // Tests the list before asking for the record, so the query neither creates a list nor fails
    // on an empty one; the three results are then 0.
    CScanExpert* record = m_pExperts && m_pExperts->GetCount() ? GetCurrentExpert() : nullptr;
    if (!record)
        return;
    width = *record->GetScanWidth();
    height = *record->GetScanHeight();
    xResolution = *record->GetScanResolution();
}

void CScanController::GetRotatedExtent(int& width, int& height)
{
    double w = 0;
    double h = 0;
    double resolution = 0;
    GetImageExtent(w, h, resolution);
    RotatedExtentOf(w, h, m_RotationAngle, width, height);
}

// Scales the extent by target over scan resolution: 3000 pixels scanned at 300 dpi for a 600 dpi
// target give 600 * 3000 / 300 = 6000. The horizontal target serves both axes. Without a scan
// resolution both sizes are 0 and outResolution is not written.
void CScanController::GetOutputSize(double& outWidth, double& outHeight, int* outResolution)
{
    outWidth = outHeight = 0;
    double width = 0;
    double height = 0;
    double resolution = 0;
    GetImageExtent(width, height, resolution);
    if (resolution == 0)
        return;
    const int dpi = HostToWholeDpi(resolution);
    // A resolution that is not 0 may still come out as 0 whole dpi, which must not reach the
    // divisions below.
    if (!QVX_CHECK(dpi != 0))
        return;
    // Same condition as in RebuildCurrentImage, so the computed size matches an image that really
    // gets rotated.
    if (!m_UIState && m_RotationAngle != 0)
    {
        int rotatedWidth = 0;
        int rotatedHeight = 0;
        GetRotatedExtent(rotatedWidth, rotatedHeight);
        width = rotatedWidth;
        height = rotatedHeight;
    }
    const int target = GetTargetResolution().x;
    outWidth = target * width / dpi;
    outHeight = target * height / dpi;
    if (outResolution)
        *outResolution = target;
}

// Passing 0 bits means the depth of the chosen output colour. A side below one pixel truncates to
// 0 and gives a size of 0.
double CScanController::GetImageByteSize(double width, double height, int bitsPerPixel)
{
    if (!QVX_CHECK(static_cast<int>(width) != 0 && static_cast<int>(height) != 0))
        return 0;
    if (bitsPerPixel == 0)
        bitsPerPixel = GetBitsPerPixel(GetImageTypeForOutputColor());
    return ImageByteSize(width, height, bitsPerPixel);
}

double CScanController::ComputePreviewSize(double width, double height, double resolution, int type, double& outWidth,
                                           double& outHeight, int megabytes)
{
    // Returns before the output sizes are written, so the caller has to set them beforehand, as
    // MakePreviewImage does.
    if (type <= 0)
        return resolution;
    return PreviewSizeFor(width, height, resolution, GetBitsPerPixel(type), outWidth, outHeight, megabytes);
}

ImagePtr CScanController::MakePreviewImage(_rimage* image, double width, double height, double resolution)
{
    if (!QVX_CHECK(image))
        return nullptr;
    int type = image->type;
    if (!IsImageTypeSupported(type))
    {
        type = GetImageTypeCodeOf(m_OutputColor);
        if (type <= 0)
            type = IMAGE_RGB24;
    }
    double newWidth = width;
    double newHeight = height;
    const double newResolution = ComputePreviewSize(width, height, resolution, type, newWidth, newHeight, 1);
    const int bits = GetBitsPerPixel(type);
    const double newBytes = ImageByteSize(newWidth, newHeight, bits);
    // A duplicate is enough when the computed size saves nothing and fits in 1048576 bytes. An
    // image of 500 by 400 pixels at 24 bits, about 600,000 bytes, qualifies if its size was left
    // unchanged.
    if (newBytes >= ImageByteSize(width, height, bits) && newBytes <= 1048576)
        return DuplicateImageAndPalette(image);
    const int outputType = GetImageTypeForOutputColor();
    PalettePtr palette = GetPaletteForType(image, outputType);
    const int whole = static_cast<int>(newResolution);
    // Null when the host has no memory for it; the caller refuses the scan then.
    return ConvertImageToType(image, type, whole, whole, newWidth, newHeight, palette.get(), m_DitherType);
}

ScanResolution CScanController::GetOutputResolution()
{
    if (m_UIState)
    {
        // The stored figure is in dots per kilometre: about 11,811,024 stands for 300 dpi. Without
        // an image the two members keep their earlier values and are returned as they are.
        const double resolution = ScanImageResolution(*this);
        if (resolution != 0)
            m_HorizontalResolution = m_VerticalResolution = HostToWholeDpi(resolution);
        return ScanResolution{m_HorizontalResolution, m_VerticalResolution};
    }
    QVX_ASSERT(m_pSheet);
    if (!QVX_CHECK(m_pScanManager))
        return ScanResolution{m_HorizontalResolution, m_VerticalResolution};
    int scannerType = 0;
    m_pScanManager->GetScannerType(scannerType);
    const ScanResolution target = GetTargetResolution();
    ScanResolutionInputs inputs{};
    inputs.imageType = m_ImageType;
    inputs.type2 = scannerType == 2;
    inputs.moireOn = CScanSheet::IsEffectOnByIndex(PAGE_MOIRE) != 0;
    inputs.targetX = target.x;
    inputs.targetY = target.y;
    // Device and scan resolution are looked up only for image types above 14; for the others these
    // inputs stay 0 from the initialisation above.
    if (m_ImageType > 14)
    {
        const ScanResolution device = GetDeviceResolution();
        const ScanResolution scan = GetScanResolution();
        inputs.deviceDpi = device.x;
        inputs.scanX = scan.x;
        inputs.scanY = scan.y;
    }
    FinalScanResolution(inputs, m_HorizontalResolution, m_VerticalResolution);
    return ScanResolution{m_HorizontalResolution, m_VerticalResolution};
}

// The choice is made once and kept in m_OutputResolution. A later change of preference or custom
// value takes effect only after both parts have been set back to 0.
ScanResolution CScanController::GetTargetResolution()
{
    if (m_OutputResolution.x == 0 && m_OutputResolution.y == 0)
    {
        switch (m_ResolutionPreference)
        {
        case 0:
            m_OutputResolution = GetDeviceResolution();
            break;
        case 1:
            m_OutputResolution = m_CustomResolution;
            break;
        case 2:
            m_OutputResolution = GetScanResolution();
            break;
        default:
            QVX_ASSERT(false);
            break;
        }
    }
    return m_OutputResolution;
}

ScanResolution CScanController::GetScanResolution()
{
    if (m_UIState)
    {
        const int dpi = HostToWholeDpi(ScanImageResolution(*this));
        return ScanResolution{dpi, dpi};
    }
    // Both stay 0 if the optical resolution cannot be had, so the result is then 0 by 0. Fractions
    // are cut off by the casts.
    double x = 0;
    double y = 0;
    GetOpticalResolution(x, y);
    return ScanResolution{static_cast<int>(x), static_cast<int>(y)};
}

ScanResolution CScanController::GetDeviceResolution()
{
    switch (m_ScanProcess)
    {
    case SCANPROCESS_PRINT_COLOR:
    case SCANPROCESS_PRINT_MONO: {
        int dpi = 0;
        if (QVX_CHECK(m_bStandalone && m_pInterface && m_pInterface->m_pWizard))
            m_pInterface->m_pWizard->GetPrinterResolution(&dpi);
        return ScanResolution{dpi, dpi};
    }
    // The braces are required: the case declares an initialised variable, and a jump to a later
    // label may not pass over it.
    case SCANPROCESS_SCREEN: {
        HDC screen = GetDC(nullptr);
        if (!screen)
            return ScanResolution{};
        const ScanResolution dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
        // A screen context from GetDC has to be given back, which is why both values are read into
        // dpi first.
        ReleaseDC(nullptr, screen);
        return dpi;
    }
    case SCANPROCESS_ARCHIVE: {
        // The order decides: image types 9 and 10 get 260 whatever the scanner is, then scanner
        // type 2 gets 600, and only the rest use the scan resolution.
        if (m_ImageType == 9 || m_ImageType == 10)
            return ScanResolution{260, 260};
        int scannerType = 0;
        if (m_pScanManager)
            m_pScanManager->GetScannerType(scannerType);
        if (scannerType == 2)
            return ScanResolution{600, 600};
        return GetScanResolution();
    }
    default: {
        const int dpi = FixedDeviceDpi(m_ScanProcess);
        QVX_ASSERT(dpi != 0);
        return ScanResolution{dpi, dpi};
    }
    }
}

BOOL CScanController::GetOpticalResolution(double& x, double& y)
{
    x = y = 0;
    if (m_UIState)
        return FALSE;
    if (!QVX_CHECK(m_pScanManager))
        return FALSE;
    const BOOL ok = m_pScanManager->GetOpticalResolution(x, y);
    QVX_ASSERT(ok);
    return ok;
}

BOOL CScanController::GetBedSize(double& width, double& height)
{
    width = height = 0;
    if (!QVX_CHECK(m_pScanManager))
        return FALSE;
    return m_pScanManager->GetBedSize(width, height);
}

int CScanController::GetPreviewArea(double& width, double& height)
{
    width = m_PreviewArea.width;
    height = m_PreviewArea.height;
    return 1;
}

int CScanController::SetPreviewArea(double width, double height)
{
    m_PreviewArea = AreaInches{width, height};
    return 1;
}

CString CScanController::GetScannerDefault()
{
    return m_ScannerDefault;
}

// A type counts as supported when at least one effect chosen in the current feature row accepts
// its class as input. With no row or no chosen effect the answer is FALSE, and MakePreviewImage
// then falls back to the output colour's type.
BOOL CScanController::IsImageTypeSupported(int type)
{
    const ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
    if (!row)
        return FALSE;
    const int imageClass = GetImageTypeClassOf(type);
    for (int slot = 0; slot < FX_COUNT; ++slot)
    {
        if (row->effects[EffectTable[slot].effectId].chosen && IsEffectInputClassOf(slot, imageClass))
            return TRUE;
    }
    return FALSE;
}

int CScanController::GetBitsPerPixel(int type)
{
    const int bits = BitsPerPixelOfType(type);
    QVX_ASSERT(bits != 0);
    return bits;
}

void CScanController::SetScannerDefault(const CString& name)
{
    // Choosing the same scanner again must not throw away its stored image.
    if (name == m_ScannerDefault)
        return;
    m_ScannerDefault = name;
    // The stored image came from the other scanner: it must not be shown, cut or kept as this one's preview.
    if (CScanExpert* record = m_pExperts && m_pExperts->GetCount() ? GetCurrentExpert() : nullptr)
    {
        record->m_pScanImage.reset();
        DropDerivedImages(*record);
    }
}

void CScanController::SetLoadPaths(const CStringList* paths)
{
    delete m_pLoadPaths;
    m_pLoadPaths = nullptr;
    if (!paths)
        return;
    m_pLoadPaths = new CStringList;
    // AddTail appends copies of the strings, so the caller keeps its own list. The cast is needed
    // because the MFC parameter is not const.
    m_pLoadPaths->AddTail(const_cast<CStringList*>(paths));
}

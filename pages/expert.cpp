// Scan image records: the images of one scan, its crop rectangle and red-eye
// areas, and its coordinates.
#include "pages/expert.h"

#include "core/imagegeom.h"
#include "core/qvxscan.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"
#include "views/imgview.h"
#include "views/pagefit.h"
#include "views/scnimg.h"
#include "views/splitfrm.h"

#include <algorithm>
#include <cmath>

namespace
{
bool FileExists(const CString& path)
{
    return !path.IsEmpty() && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The path is emptied whether or not the deletion succeeds, so a second call on the same member
// finds an empty path and deletes nothing.
void DeleteFileIfThere(CString& path)
{
    if (FileExists(path))
        DeleteFileA(path);
    path.Empty();
}

// The conversions read the preview area from the controller; without one the
// area is a unit square.
void PreviewAreaOf(double& width, double& height)
{
    width = height = 1.0;
    if (CScanController* controller = CScanController::Get())
        controller->GetPreviewArea(width, height);
}

// Without a controller the run counts as archiving, so ClearAll still has a process to test.
int ScanProcessOfRun()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->m_ScanProcess : SCANPROCESS_ARCHIVE;
}

// False without a controller, which makes CurrentInfo pick the wizard's copy of the scan size.
bool UsingSourceUI()
{
    CScanController* controller = CScanController::Get();
    return controller && controller->m_UIState;
}

// The areas are about to go: the preview pane's view must not keep editing or selecting any of them.
void ResetPaneAreaEditing()
{
    // A missing controller, sheet, frame or view carries through the chain as null, and then
    // nothing is reset.
    CScanController* controller = CScanController::Get();
    CScanSheet* sheet = controller ? controller->m_pSheet : nullptr;
    CSplitFrame* frame = sheet ? sheet->LivePreviewFrame() : nullptr;
    if (CImageView* view = frame ? frame->GetFirstView() : nullptr)
        view->ResetAreaEditing();
}
} // namespace

void FreeRedEyeArea(RedEyeArea* area)
{
    if (!area)
        return;
    if (area->pPoints)
    {
        // The list holds bare pointers, and deleting it frees its nodes but not the points, so the
        // points go first. GetNext moves the position on before it hands back the point.
        for (POSITION position = area->pPoints->GetHeadPosition(); position;)
            delete static_cast<CPoint*>(area->pPoints->GetNext(position));
        delete area->pPoints;
        area->pPoints = nullptr;
    }
    area->image.reset();
    delete area;
}

// The images free themselves through ImagePtr, but the red-eye areas hang on a raw array and have
// to be freed by hand.
CExpertObject::~CExpertObject()
{
    ClearRedEyeAreas();
}

// Covers the image slots and the palette of the base record. The state words, the red-eye areas
// and CScanExpert's m_pImage are not touched here.
void CExpertObject::FreeAllImages()
{
    for (ImagePtr* slot :
         {&m_pScanImage, &m_pSourceImage, &m_pWorking, &m_pWorkingNext, &m_pBeforePass0, &m_pBeforePass1,
          &m_pSpareImage, &m_pPreviewSource, &m_pPreview, &m_pDerivedC, &m_pDerivedA, &m_pDerivedB})
        slot->reset();
    ClearEffectImages();
    m_pPalette.reset();
}

void CExpertObject::ClearAll()
{
    FreeAllImages();
    m_State = StateWords{};
    // A printed image's file is the wizard's own; a delivered file stays where
    // the user put it.
    if (IsPrinterProcess(ScanProcessOfRun()))
        m_TempFile.Empty();
    ResetPaneAreaEditing();
    ClearRedEyeAreas();
}

// A smaller reset than ClearAll: the source, working, spare and effect images and the palette
// stay. With m_pScanImage gone, GetPreviewImage returns null until a new scan image is stored.
void CExpertObject::ClearImages()
{
    for (ImagePtr* slot : {&m_pScanImage, &m_pPreviewSource, &m_pPreview, &m_pDerivedC, &m_pDerivedA, &m_pDerivedB})
        slot->reset();
    m_State = StateWords{};
    ResetPaneAreaEditing();
    ClearRedEyeAreas();
}

void CExpertObject::DeleteTempFile()
{
    DeleteFileIfThere(m_TempFile);
}

// One chosen effect that accepts the class of m_ScanType is enough to keep the image's type, and
// the result is then a plain duplicate. If none accepts it, the image is converted to the type of
// the output colour. Either way the caller owns a new image and the argument stays as it was.
ImagePtr CExpertObject::ConvertForEffects(_rimage* image)
{
    if (!image)
        return nullptr;
    const ImageTypeFeature* row = CScanSheet::GetCurrentFeatureRow();
    const int imageClass = GetImageTypeClassOf(m_ScanType);
    for (int slot = 0; row && slot < FX_COUNT; ++slot)
    {
        if (row->effects[EffectTable[slot].effectId].chosen && IsEffectInputClassOf(slot, imageClass))
            return DuplicateImageAndPalette(image);
    }
    CScanController* controller = CScanController::Get();
    int type = controller ? GetImageTypeCodeOf(controller->m_OutputColor) : IMAGE_RGB24;
    // A type the controller does not support, or no controller at all, falls back to 24-bit
    // colour.
    if (!controller || !controller->IsImageTypeSupported(type))
        type = IMAGE_RGB24;
    return ConvertImageToType(image, type, image->xRes, image->xRes, image->width, image->height, nullptr,
                              controller ? controller->m_DitherType : 0);
}

void CExpertObject::ClearEffectImages()
{
    for (ImagePtr& image : m_pEffectImages)
        image.reset();
}

// Compares addresses, not contents. The scan, source, preview, spare and derived slots are not
// searched, so an image held in one of those gives FALSE.
BOOL CExpertObject::OwnsImage(const _rimage* image) const
{
    if (!image)
        return FALSE;
    for (const ImagePtr* slot : {&m_pWorking, &m_pWorkingNext, &m_pBeforePass0, &m_pBeforePass1})
        if (slot->get() == image)
            return TRUE;
    for (const ImagePtr& effect : m_pEffectImages)
        if (effect.get() == image)
            return TRUE;
    return FALSE;
}

int CExpertObject::GetRedEyeAreaCount() const
{
    return m_pRedEyeAreas ? static_cast<int>(m_pRedEyeAreas->GetSize()) : 0;
}

// An index outside the array, or no array yet, gives null. RemoveRedEyeArea relies on this as its
// range check.
RedEyeArea* CExpertObject::GetRedEyeArea(int index) const
{
    if (!m_pRedEyeAreas || index < 0 || index >= m_pRedEyeAreas->GetSize())
        return nullptr;
    return static_cast<RedEyeArea*>(m_pRedEyeAreas->GetAt(index));
}

void CExpertObject::AddRedEyeArea(RedEyeArea* area)
{
    // The array is made with the first area, so a record without areas has a null m_pRedEyeAreas,
    // which the other methods read as a count of 0.
    if (!m_pRedEyeAreas)
        m_pRedEyeAreas = new CPtrArray;
    m_pRedEyeAreas->Add(area);
}

int CExpertObject::RemoveRedEyeArea(int index)
{
    RedEyeArea* area = GetRedEyeArea(index);
    if (!area)
        return 0;
    // The entry leaves the array before the area is freed, so the array holds no dangling pointer.
    // Later areas move down by one: after removing index 1 of three, the former index 2 is index
    // 1.
    m_pRedEyeAreas->RemoveAt(index);
    FreeRedEyeArea(area);
    return 1;
}

void CExpertObject::ClearRedEyeAreas()
{
    if (!m_pRedEyeAreas)
        return;
    for (int i = 0; i < m_pRedEyeAreas->GetSize(); ++i)
        FreeRedEyeArea(static_cast<RedEyeArea*>(m_pRedEyeAreas->GetAt(i)));
    delete m_pRedEyeAreas;
    // Back to null, so the count reads 0 and the next AddRedEyeArea makes a new array.
    m_pRedEyeAreas = nullptr;
}

CScanExpert::~CScanExpert()
{
    DeleteScanTempFile();
}

// The choice is made anew on each call, so a size written in one mode is not seen after a switch
// to the other.
ScanInfo& CScanExpert::CurrentInfo()
{
    return UsingSourceUI() ? m_ScanInfo : m_ScanInfoWizard;
}

// The pointer leads into the copy that is current now. Kept across a change of mode, it would
// still read and write the old mode's copy.
double* CScanExpert::GetScanWidth()
{
    return &CurrentInfo().width;
}

void CScanExpert::SetScanWidth(double width)
{
    CurrentInfo().width = width;
}

double* CScanExpert::GetScanHeight()
{
    return &CurrentInfo().height;
}

void CScanExpert::SetScanHeight(double height)
{
    CurrentInfo().height = height;
}

double* CScanExpert::GetScanResolution()
{
    return &CurrentInfo().resolution;
}

void CScanExpert::SetScanResolution(double resolution)
{
    CurrentInfo().resolution = resolution;
}

void CScanExpert::DeleteScanTempFile()
{
    DeleteFileIfThere(m_ScanTempFile);
}

void CScanExpert::ClearAll()
{
    DeleteScanTempFile();
    CExpertObject::ClearAll();
}

void CScanExpert::ClearImages()
{
    DeleteScanTempFile();
    CExpertObject::ClearImages();
}

_rimage* CScanExpert::GetPreviewImage(CScanPropertyPage* page)
{
    CScanController* controller = CScanController::Get();
    // A preview that exists is returned whatever page is passed. Without one, the scan image, the
    // source image and the controller are all needed, and the result is null if any is missing.
    if (m_pPreview || !m_pScanImage || !m_pSourceImage || !controller)
        return m_pPreview.get();
    const ScanResolution target = controller->GetTargetResolution();
    const int type = controller->GetImageTypeForOutputColor();
    double width = m_pSourceImage->width;
    double height = m_pSourceImage->height;
    controller->ComputePreviewSize(m_pSourceImage->width, m_pSourceImage->height, target.x, type, width, height, 1);
    // The unscaled top-left part of the source, of the preview's size; a new
    // image even when it is all of it.
    ImagePtr cut = CopyImageRect(m_pSourceImage.get(), CRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
    if (!cut)
        return nullptr;
    // The cut is converted before the colour pass and the corrections, so these work on the type
    // the effects or the output will use.
    ImagePtr preview = ConvertForEffects(cut.get());
    if (!preview)
        return nullptr;
    // The flag is 0 just while the colour pass runs and is set back to 1 straight after it.
    m_State.bColorPassDone = 0;
    controller->ApplyColorPassReverse(preview.get());
    m_State.bColorPassDone = 1;
    // Turning applies to the wizard's own mode; with the scanner's dialog the preview keeps the
    // direction of the scan.
    if (!controller->m_UIState && controller->m_RotationAngle != 0)
    {
        // A rotation that fails leaves the preview unturned.
        if (ImagePtr rotated = controller->RotateImage(preview.get(), controller->m_RotationAngle))
            preview = std::move(rotated);
    }
    // The page's preview shows what the corrections before it have made of the scan.
    m_pPreview = controller->ApplyPagesUpTo(std::move(preview), page);
    return m_pPreview.get();
}

int CScanExpert::MoveRedEyeAreas(const _rimage* oldImage, const _rimage* newImage)
{
    if (!newImage)
        return 0;
    // Without an old image, without areas or with equal sizes there is nothing to scale, and that
    // counts as success.
    if (!oldImage || GetRedEyeAreaCount() == 0 ||
        (oldImage->width == newImage->width && oldImage->height == newImage->height))
        return 1;
    for (int i = 0; i < GetRedEyeAreaCount(); ++i)
    {
        RedEyeArea* area = GetRedEyeArea(i);
        if (!area || !area->pPoints)
            return 0;
        for (POSITION position = area->pPoints->GetHeadPosition(); position;)
        {
            auto* point = static_cast<CPoint*>(area->pPoints->GetNext(position));
            if (!point)
                return 0;
            // The point is changed in place through its pointer, so the list itself stays as it
            // is.
            ScalePoint(*point, oldImage->width, oldImage->height, newImage->width, newImage->height);
        }
    }
    return 1;
}

void CScanExpert::ScalePoint(CPoint& point, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    if (oldWidth == 0 || oldHeight == 0)
        return;
    // Scaling about the centre.
    auto scale = [](int value, int oldSize, int newSize) {
        // For a width going from 200 to 100, the factor is 0.5, the old centre 100 and the new
        // centre 50; the value 150 becomes 0.5 * 50 + 50 + 0.5 = 75.5, cut to 75.
        const double factor = static_cast<double>(newSize) / oldSize;
        const int centre = static_cast<int>(oldSize * 0.5);
        const double newCentre = std::trunc(factor * centre + 0.5);
        return static_cast<int>(factor * (value - centre) + newCentre + 0.5);
    };
    point.x = scale(point.x, oldWidth, newWidth);
    point.y = scale(point.y, oldHeight, newHeight);
}

_rimage* CScanExpert::GetImage()
{
    return m_pImage.get();
}

void CScanExpert::SetImage(ImagePtr image)
{
    // Null over null leaves the crop rectangle and the covered area as they are.
    if (!image && !m_pImage)
        return;
    m_pImage = std::move(image);
    // A crop rectangle counts in pixels of one image, so a new image starts with all of itself
    // selected and no image gives an empty rectangle.
    m_CropRect = m_pImage ? CRect(0, 0, m_pImage->width, m_pImage->height) : CRect(0, 0, 0, 0);
    // A preview covers the preview area it was scanned with, whatever that area becomes later.
    m_CoveredArea = CoveredArea{};
    if (m_pImage)
        PreviewAreaOf(m_CoveredArea.width, m_CoveredArea.height);
}

// Falls back to the controller's present preview area when the recorded lengths are not usable,
// and through PreviewAreaOf to a unit square without a controller.
void CScanExpert::GetCoveredArea(double& width, double& height)
{
    width = m_CoveredArea.width;
    height = m_CoveredArea.height;
    if (!IsUsableLength(width) || !IsUsableLength(height))
        PreviewAreaOf(width, height);
}

CRect CScanExpert::GetCropRect()
{
    return m_CropRect;
}

// Stored as given, neither ordered nor limited to the image; GetCroppedImage does the limiting
// when it cuts.
void CScanExpert::SetCropRect(int left, int top, int right, int bottom)
{
    m_CropRect.SetRect(left, top, right, bottom);
}

// The result is cut to whole inches. On an image 600 pixels wide that covers 8.5 inches, x = 300
// is 4.25 inches and becomes 4; PreviewToBed keeps the fraction. On failure the point is
// unchanged.
int CScanExpert::PreviewToBedPoint(CPoint& point)
{
    double x = 0;
    double y = 0;
    if (!PreviewToBed(point.x, point.y, x, y))
        return 0;
    point.x = static_cast<int>(x);
    point.y = static_cast<int>(y);
    return 1;
}

// Scales by the covered area and not by the image's resolution, which PixelsToInches uses. The
// size tests come first because width and height are divisors.
int CScanExpert::PreviewToBed(int x, int y, double& bedX, double& bedY)
{
    if (!m_pImage || m_pImage->width == 0 || m_pImage->height == 0)
        return 0;
    double areaWidth = 0;
    double areaHeight = 0;
    GetCoveredArea(areaWidth, areaHeight);
    if (!IsUsableLength(areaWidth) || !IsUsableLength(areaHeight))
        return 0;
    bedX = x * areaWidth / m_pImage->width;
    bedY = y * areaHeight / m_pImage->height;
    return 1;
}

int CScanExpert::PreviewRectToBed(int left, int top, int right, int bottom, double& bedLeft, double& bedTop,
                                  double& bedRight, double& bedBottom)
{
    // Both corners are tested on the same image and area, so a failure shows at the first corner,
    // before any output is written. The swaps afterwards put a rectangle drawn backwards in order.
    if (!PreviewToBed(left, top, bedLeft, bedTop) || !PreviewToBed(right, bottom, bedRight, bedBottom))
        return 0;
    if (bedLeft > bedRight)
        std::swap(bedLeft, bedRight);
    if (bedTop > bedBottom)
        std::swap(bedTop, bedBottom);
    return 1;
}

int CScanExpert::BedToPreviewPoint(CPoint& point)
{
    if (!m_pImage)
        return 0;
    double areaWidth = 0;
    double areaHeight = 0;
    GetCoveredArea(areaWidth, areaHeight);
    if (!IsUsableLength(areaWidth) || !IsUsableLength(areaHeight))
        return 0;
    // Takes whole inches and cuts to whole pixels: 4 inches on 600 pixels covering 8.5 inches
    // gives 282.35, so 282.
    point.x = static_cast<int>(m_pImage->width * point.x / areaWidth);
    point.y = static_cast<int>(m_pImage->height * point.y / areaHeight);
    return 1;
}

int CScanExpert::PixelsToInches(double& x, double& y)
{
    if (!m_pImage)
        return 0;
    const int dpiX = HostToWholeDpi(m_pImage->xRes);
    const int dpiY = HostToWholeDpi(m_pImage->yRes);
    // A resolution that comes out as 0 dots per inch is refused before it can be a divisor, and x
    // and y stay unchanged.
    if (dpiX == 0 || dpiY == 0)
        return 0;
    x /= dpiX;
    y /= dpiY;
    return 1;
}

int CScanExpert::InchesToPixels(double& x, double& y)
{
    if (!m_pImage)
        return 0;
    x *= HostToWholeDpi(m_pImage->xRes);
    y *= HostToWholeDpi(m_pImage->yRes);
    return 1;
}

// The corners are passed by value and scaled in place, so the caller's rect is written just on
// success. At 300 dots per inch, an edge at 1.5 inches lands on pixel 450.
int CScanExpert::InchRectToPixels(double left, double top, double right, double bottom, CRect& rect)
{
    if (!InchesToPixels(left, top) || !InchesToPixels(right, bottom))
        return 0;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    rect.SetRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
    return 1;
}

int CScanExpert::AutoCrop()
{
    if (!m_pImage)
        return 0;
    // Declared outside the conversion block because image may point into it until the detection
    // has ended.
    ImagePtr grey;
    _rimage* image = m_pImage.get();
    if (image->type != IMAGE_GREY8)
    {
        // The grey copy keeps the width and height, so the rectangle found in it counts in the
        // pixels of m_pImage as well.
        grey =
            ConvertImageToType(image, IMAGE_GREY8, image->xRes, image->yRes, image->width, image->height, nullptr, 0);
        if (!grey)
            return 0;
        image = grey.get();
    }
    if (!DetectCropRect(image, m_CropRect))
    {
        CString text;
        LoadResString(text, IDS_AUTOCROP_FAILED);
        CScanController* controller = CScanController::Get();
        CQuestionOK question(text, controller ? controller->m_pMainWnd : nullptr);
        question.DoModal();
        return 0;
    }
    return 1;
}

ImagePtr CScanExpert::GetCroppedImage()
{
    // The rectangle may come from a settings file or the host: only its part
    // inside the image is cut.
    return CopyImageRect(m_pImage.get(), m_CropRect);
}

// The page image pipeline: the working image of the current scan record as the user walks the correction
// pages (pass 0 changes it page by page), the cached before-and-after images of the pass-1 previews, and
// the images the preview views ask for. Every slot of the record owns its own image, so a move between
// slots is a move of ownership and a slot that needs another's picture gets a copy.
#include "core/qvxscan.h"

#include "core/scanlib.h"
#include "engine/colorprof.h"
#include "engine/scanapp.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double MICRODEGREES = 1000000.0;
constexpr int ROTATE_OPTION = 0;
constexpr int COLOR_MANAGER_DISPLAY = 1;

// Cache slots of the pass-1 previews: the before and after images of the current, previous and next page.
enum EffectImageSlot : int
{
    CURRENT_BEFORE = 0,
    CURRENT_AFTER = 1,
    PREVIOUS_BEFORE = 2,
    PREVIOUS_AFTER = 3, // also what enters the current page's after image
    NEXT_BEFORE = 4,
    NEXT_AFTER = 5,
};

// The controller's wait cursor for a scope.
class ControllerWait
{
public:
    explicit ControllerWait(CScanController& controller) : m_Controller(controller) { m_Controller.BeginWaitCursor(); }
    ~ControllerWait() { m_Controller.EndWaitCursor(); }
    ControllerWait(const ControllerWait&) = delete;
    ControllerWait& operator=(const ControllerWait&) = delete;

private:
    CScanController& m_Controller;
};

// The status dialog for a scope: closed on every way out.
class StatusScope
{
public:
    StatusScope(CScanController& controller, const CString& text) : m_Controller(controller)
    {
        m_Controller.OpenStatusDialog(text);
    }
    ~StatusScope() { m_Controller.CloseStatusDialog(); }
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;

private:
    CScanController& m_Controller;
};

// The image cut to the margins (pixels; top and bottom in the host's y-up sense), always a new image with
// its own palette: a caller never gets its input back, even for zero margins.
ImagePtr CropImage(_rimage& image, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::max(right, 0);
    bottom = std::max(bottom, 0);
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        return CopyImage(&image);
    if (!QVX_CHECK(image.width - left - right > 0) || !QVX_CHECK(image.height - top - bottom > 0))
        return nullptr;
    // The copy counts rows from the top.
    return CopyImageRect(&image, CRect(left, top, image.width - right, image.height - bottom));
}

ImagePtr CropToRegion(_rimage& image, const CRect& region)
{
    // Regions count y upwards: their top lies above their bottom.
    return CropImage(image, region.left, image.height - region.top, image.width - region.right, region.bottom);
}

// The page's answer as an image of the caller's: null when the effect gave nothing, a copy when it gave back
// its input (which stays its holder's).
ImagePtr FinalEffectOf(CScanController& controller, CScanPropertyPage& page, _rimage* input)
{
    ControllerWait wait(controller);
    return CopyIfSame(page.ApplyFinalEffect(input), input);
}

// A preview image as the views show it: in the output colour, or the target's when that has fewer bits,
// and calibrated for the display when that is on.
ImagePtr ForView(CScanController& controller, ImagePtr image, int targetType)
{
    if (!image)
        return nullptr;
    int type = controller.GetImageTypeForOutputColor();
    if (controller.GetBitsPerPixel(targetType) < controller.GetBitsPerPixel(type))
        type = targetType;
    if (image->type != type)
    {
        PalettePtr palette = controller.GetPaletteForType(image.get(), type);
        image = ConvertImageToType(image.get(), type, image->xRes, image->yRes, image->width, image->height,
                                   palette.get(), controller.m_DitherType);
    }
    if (image)
        controller.ApplyColorPass(image.get());
    return image;
}

// Applies the page to the image in place: a new image replaces it, an unchanged answer keeps it. False when
// the effect gave nothing.
bool ApplyInPlace(CScanController& controller, CScanPropertyPage& page, ImagePtr& image)
{
    _rimage* result = nullptr;
    {
        ControllerWait wait(controller);
        result = page.ApplyFinalEffect(image.get());
    }
    if (!result)
        return false;
    if (result != image.get())
        image.reset(result);
    return true;
}
} // namespace

int CScanController::RebuildCurrentImage()
{
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record))
        return 0;
    // The host may have no memory for the copy, the rotation or the thumbnail: the step fails then, which is
    // the user's to see and no fault of the wizard.
    ImagePtr image = CopyImage(record->m_pSourceImage.get());
    if (!image)
        return 0;
    ApplyColorPassReverse(image.get());
    if (m_RotationAngle != 0 && !m_UIState)
    {
        CString text;
        LoadResString(text, IDS_ROTATING);
        StatusScope status(*this, text);
        SetProgress(0, text);
        if (IsCancelled())
            return 0;
        ImagePtr rotated = RotateImage(image.get(), m_RotationAngle);
        if (IsCancelled() || !rotated)
            return 0;
        image = std::move(rotated);
        SetProgress(100, "");
    }
    record->m_pWorking = std::move(image);
    return MakeThumbnail();
}

ImagePtr CScanController::RotateImage(_rimage* image, double degrees)
{
    if (!QVX_CHECK(image))
        return nullptr;
    ContextPtr context = CreateContext(OnHostProgress, nullptr);
    if (!context)
        return nullptr;
    ScanLib::SetContextMode(context.get(), CONTEXT_MODE_RESAMPLE);
    const ScanLibColor white = MakeRgbColor(255, 255, 255);
    if (IsCancelled())
        return nullptr;
    const int microDegrees = static_cast<int>(std::lround(-degrees * MICRODEGREES));
    ImagePtr rotated(ScanLib::RotateImage(context.get(), image, microDegrees, ROTATE_OPTION, &white));
    if (IsCancelled() || !rotated)
        return nullptr;
    // The host's rotated image only refers to the source's palette: it gets a copy of its own.
    if (image->palette && !QVX_CHECK(TakeOwnPalette(*rotated, *image)))
        return nullptr;
    return rotated;
}

namespace
{
// One pass over the rows of an RGB image through a host row correction, with one row buffer and progress
// per row (silent while the preview pane is shown). False when the host refuses a row or the user cancels.
template <typename CorrectRow>
BOOL CorrectImageRows(CScanController& controller, _rimage& image, CorrectRow correct)
{
    std::vector<BYTE> row(static_cast<size_t>(image.rowBytes));
    CString text;
    LoadResString(text, IDS_CORRECTING_COLORS);
    const bool quiet = controller.m_pSheet && controller.m_pSheet->m_bPaneShown;
    for (int y = 0; y < image.height; ++y)
    {
        if (!quiet)
            controller.SetProgress(y * 100 / image.height, text);
        if (!ScanLib::GetImageRows(&image, 0, y, image.width, 1, row.data()))
            return FALSE;
        if (!correct(row.data(), image.width))
            return FALSE;
        ScanLib::PutImageRows(&image, 0, y, image.width, 1, image.rowBytes, row.data(), 0);
        if (controller.IsCancelled())
            return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL CScanController::ApplyColorPassReverse(_rimage* image)
{
    if (!image || image->type != IMAGE_RGB24 || IsCancelled() || !m_pScanManager)
        return FALSE;
    CColorProfileList profiles;
    CString hostProfile;
    int hostNoProfile = 0;
    int hostGeneric = 0;
    const BOOL remembered = profiles.GetCurrentProfile(hostProfile, hostNoProfile, hostGeneric);
    CString name;
    int generic = 0;
    CString none;
    LoadResString(none, IDS_NO_COLOR_PROFILE);
    BOOL result = FALSE;
    if (m_pScanManager->GetColorProfile(name, generic) && name != none && profiles.SelectProfile(name, 0, generic))
        result = CorrectImageRows(*this, *image, [](BYTE* row, int pixels) {
            return ScanLib::ScannerCorrectRow(0, row, row, pixels, 1) != 0;
        });
    // The host's own choice comes back whatever happened.
    if (remembered)
        profiles.SelectProfile(hostProfile, hostNoProfile, hostGeneric);
    return result;
}

BOOL CScanController::ApplyColorPass(_rimage* image)
{
    if (!QVX_CHECK(image))
        return FALSE;
    if (!ScanLib::ColorManagerAvailable(COLOR_MANAGER_DISPLAY) || !m_CalibrateDisplay || image->type != IMAGE_RGB24 ||
        IsCancelled())
        return FALSE;
    return CorrectImageRows(
        *this, *image, [](BYTE* row, int pixels) { return ScanLib::DisplayCorrectRow(0, row, row, pixels, 1) != 0; });
}

int CScanController::RefreshPage(int pageIndex)
{
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record))
        return 0;
    if (!record->m_pWorking)
    {
        if (!RefreshCurrentPageImage(pageIndex)) // cancelled, or no memory for it
            return 0;
        return record->m_pWorking != nullptr;
    }
    CScanPropertyPage* page = m_pSheet ? m_pSheet->GetPage(pageIndex) : nullptr;
    if (page && CScanSheet::IsEffectPageIndex(pageIndex) && CScanSheet::IsEffectOnByIndex(pageIndex) &&
        CScanSheet::GetEffectPass(CScanSheet::FindEffectSlot(pageIndex)) == 0)
    {
        ImagePtr converted = record->ConvertForEffects(record->m_pWorking.get());
        if (!converted) // the host has no memory for it
            return 0;
        if (!ApplyInPlace(*this, *page, converted))
        {
            QVX_ASSERT(false);
            return 0;
        }
        record->m_pWorking = std::move(converted);
        if (!MakeThumbnail())
            return 0;
    }
    return record->m_pWorking != nullptr;
}

int CScanController::RefreshCurrentPageImage(int pageIndex)
{
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record))
        return 0;
    ControllerWait wait(*this);
    if (!RebuildCurrentImage()) // cancelled, or no memory for it
        return 0;
    if (!QVX_CHECK(ApplyPageRange(record->m_pWorking, pageIndex, 0, FALSE, nullptr)))
        return 0;
    return 1;
}

int CScanController::ApplyPageRange(ImagePtr& image, int pageIndex, int pass, BOOL stop, ImagePtr* imageOut)
{
    if (!QVX_CHECK(m_pSheet) || !QVX_CHECK(image))
        return 0;
    const int lastSlot = CScanSheet::FindEffectSlot(pageIndex);
    for (CScanPropertyPage* page = m_pSheet->GetFirstEffectPage(); page; page = m_pSheet->GetNextEffectPage(page))
    {
        const int index = m_pSheet->GetPageIndex(page);
        const int slot = CScanSheet::FindEffectSlot(index);
        if (slot > lastSlot)
            break;
        if (CScanSheet::GetEffectPass(slot) != pass)
            continue;
        // The image entering the page is handed out as a copy of its own; the chain still applies the page.
        if (stop && pass == 1 && index == pageIndex && imageOut)
            *imageOut = CopyImage(image.get());
        ApplyInPlace(*this, *page, image);
    }
    QVX_ASSERT(image);
    return 1;
}

ImagePtr CScanController::ApplyPagesUpTo(ImagePtr image, CScanPropertyPage* page)
{
    if (!m_pSheet || !image)
        return image;
    if (!page)
        page = static_cast<CScanPropertyPage*>(m_pSheet->GetActivePage());
    const int pageIndex = m_pSheet->GetPageIndex(page);
    if (pageIndex > PAGE_LAST_EFFECT)
        return ApplyEffectPages(std::move(image));
    if (!CScanSheet::IsEffectPageIndex(pageIndex))
        return image;
    for (CScanPropertyPage* effect = m_pSheet->GetFirstChosenEffectPage(); effect && effect != page;
         effect = m_pSheet->GetNextEffectPage(effect))
        ApplyInPlace(*this, *effect, image);
    return image;
}

ImagePtr CScanController::BuildPageImage(const CRect& region, int targetType, CScanPropertyPage* page, BOOL after)
{
    ControllerWait wait(*this);
    ResetQuickPageFlag();
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record) || !QVX_CHECK(record->m_pWorking) || !QVX_CHECK(m_pSheet))
        return nullptr;
    _rimage* input = record->m_pWorking.get();
    const int pageIndex = m_pSheet->GetPageIndex(page);
    const bool effectPage = page && CScanSheet::IsEffectPageIndex(pageIndex);
    const int pass = CScanSheet::GetEffectPass(CScanSheet::FindEffectSlot(pageIndex));
    ImagePtr* cache = record->m_pEffectImages;

    // Pass 0: the after image is the working image of the next page, kept until the page changes.
    if (after && effectPage && pass == 0 && m_pSheet->IsEffectOn(page) && page->m_bShowEffect)
    {
        if (page->m_bPreviewPending || !record->m_pWorkingNext)
        {
            ImagePtr converted = record->ConvertForEffects(input);
            if (!QVX_CHECK(converted))
                return nullptr;
            ImagePtr result = FinalEffectOf(*this, *page, converted.get());
            if (result)
                record->ClearEffectImages();
            else
                result = std::move(converted);
            record->m_pWorkingNext = std::move(result);
            page->m_bPreviewPending = 0;
        }
        input = record->m_pWorkingNext.get();
    }

    // Pass 1: the cached image when the walk has one, else what the chain must build.
    _rimage* cached = nullptr;
    CScanPropertyPage* previous = effectPage ? m_pSheet->GetPreviousEffectPage(page) : nullptr;
    if (effectPage && pass == 1)
    {
        if (after)
        {
            if (!page->m_bShowEffect)
                cached = cache[PREVIOUS_AFTER].get();
            else if (!page->m_bPreviewPending && cache[CURRENT_AFTER])
                cached = cache[CURRENT_AFTER].get();
            else if (cache[PREVIOUS_AFTER])
            {
                ImagePtr result = FinalEffectOf(*this, *page, cache[PREVIOUS_AFTER].get());
                cache[CURRENT_AFTER] = result ? std::move(result) : CopyImage(cache[PREVIOUS_AFTER].get());
                cached = cache[CURRENT_AFTER].get();
            }
        }
        else if (cache[CURRENT_BEFORE])
            cached = cache[CURRENT_BEFORE].get();
        else if (cache[PREVIOUS_BEFORE])
        {
            ImagePtr result;
            if (previous && m_pSheet->IsEffectOn(previous))
                result = FinalEffectOf(*this, *previous, cache[PREVIOUS_BEFORE].get());
            cache[CURRENT_BEFORE] = result ? std::move(result) : CopyImage(cache[PREVIOUS_BEFORE].get());
            cached = cache[CURRENT_BEFORE].get();
        }
    }

    ImagePtr built;
    if (!cached)
    {
        built = CropToRegion(*input, region);
        if (!built)
            return nullptr;
        if (effectPage && pass == 1)
        {
            const bool ownChain = after && page->m_bShowEffect;
            const bool previousChain =
                !ownChain && previous && previous != page &&
                CScanSheet::GetEffectPass(CScanSheet::FindEffectSlot(m_pSheet->GetPageIndex(previous))) == 1;
            if (ownChain || previousChain)
            {
                const int target = ownChain ? pageIndex : m_pSheet->GetPageIndex(previous);
                ImagePtr chain = record->ConvertForEffects(built.get());
                if (!QVX_CHECK(chain))
                    return nullptr;
                ImagePtr entering;
                ApplyPageRange(chain, target, 1, TRUE, &entering);
                if (!after)
                {
                    cache[PREVIOUS_BEFORE] = std::move(entering);
                    cache[CURRENT_BEFORE] = CopyImage(chain.get());
                }
                else if (ownChain)
                {
                    cache[PREVIOUS_AFTER] = std::move(entering);
                    cache[CURRENT_AFTER] = CopyImage(chain.get());
                }
                else
                    cache[PREVIOUS_AFTER] = CopyImage(chain.get()); // what enters this page
                built = std::move(chain);
            }
            else if (!after)
                cache[CURRENT_BEFORE] = CopyImage(built.get());
        }
    }

    // A cached image stays with the record: the view gets a copy.
    if (cached)
        built = CopyImage(cached);
    return ForView(*this, std::move(built), targetType);
}

ImagePtr CScanController::ApplyPage(const CRect& region, int targetType, CScanPropertyPage* page)
{
    return BuildPageImage(region, targetType, page, FALSE);
}

ImagePtr CScanController::ReapplyPage(const CRect& region, int targetType, CScanPropertyPage* page)
{
    return BuildPageImage(region, targetType, page, TRUE);
}

ImagePtr CScanController::ApplyPageWithCrop(const CRect& region, int targetType, BOOL apply)
{
    CScanExpert* record = GetCurrentExpert();
    if (!QVX_CHECK(record) || !QVX_CHECK(record->m_pWorking))
        return nullptr;
    CScanPropertyPage* last = apply && m_pSheet ? m_pSheet->GetLastEffectPage() : nullptr;
    const int lastIndex = last ? m_pSheet->GetPageIndex(last) : 0;
    ImagePtr passZero;
    _rimage* input = record->m_pWorking.get();
    if (last)
    {
        passZero = record->ConvertForEffects(input);
        if (!QVX_CHECK(passZero))
            return nullptr;
        ApplyPageRange(passZero, lastIndex, 0, FALSE, nullptr);
        input = passZero.get();
    }
    ImagePtr image = m_UIState ? CropToRegion(*input, region) : CopyImage(input);
    passZero.reset();
    if (!image)
        return nullptr;
    if (last)
    {
        ImagePtr converted = record->ConvertForEffects(image.get());
        if (!QVX_CHECK(converted))
            return nullptr;
        image = std::move(converted);
        ApplyPageRange(image, lastIndex, 1, FALSE, nullptr);
    }
    return ForView(*this, std::move(image), targetType);
}

namespace
{
int PassOfPage(const CScanSheet& sheet, const CScanPropertyPage* page)
{
    return CScanSheet::GetEffectPass(CScanSheet::FindEffectSlot(sheet.GetPageIndex(page)));
}
} // namespace

int CScanController::OnPageForward(CScanPropertyPage* from, CScanPropertyPage* to)
{
    CScanExpert* record = GetCurrentExpert();
    if (!record || !QVX_CHECK(m_pSheet))
        return 0;
    const int fromPass = PassOfPage(*m_pSheet, from);
    const int toPass = PassOfPage(*m_pSheet, to);
    const int fromIndex = m_pSheet->GetPageIndex(from);
    const bool changed = from && from->m_bPreviewPending;
    ImagePtr* cache = record->m_pEffectImages;

    if (fromPass == 0)
    {
        // Back restores the working image as it was before this step.
        ImagePtr& before = toPass == 0 ? record->m_pBeforePass0 : record->m_pBeforePass1;
        before = std::move(record->m_pWorking);
        if (changed || !record->m_pWorkingNext)
        {
            record->m_pWorking = CopyImage(before.get());
            RefreshPage(fromIndex);
            record->ClearEffectImages();
            if (from)
                from->m_bPreviewPending = 0;
            record->m_pWorkingNext.reset();
        }
        else
            record->m_pWorking = std::move(record->m_pWorkingNext);
        // Into pass 1 the corrected image also stays as the pass-0 page's after image, for a step back.
        if (toPass == 1 && record->m_pWorking)
            record->m_pWorkingNext = CopyImage(record->m_pWorking.get());
        return 1;
    }
    if (toPass == 0)
    {
        QVX_ASSERT(false);
        return 0;
    }
    // Both pass 1. A changed page makes its after image and all that follows from it stale; the previews
    // build them again.
    if (changed)
    {
        cache[CURRENT_AFTER].reset();
        cache[NEXT_BEFORE].reset();
        cache[NEXT_AFTER].reset();
    }
    cache[PREVIOUS_BEFORE] = std::move(cache[CURRENT_BEFORE]);
    cache[CURRENT_BEFORE] = std::move(cache[NEXT_BEFORE]);
    cache[PREVIOUS_AFTER] = std::move(cache[CURRENT_AFTER]);
    cache[CURRENT_AFTER] = std::move(cache[NEXT_AFTER]);
    return 1;
}

int CScanController::OnPageBack(CScanPropertyPage* from, CScanPropertyPage* to)
{
    CScanExpert* record = GetCurrentExpert();
    if (!record || !QVX_CHECK(m_pSheet))
        return 0;
    const int fromPass = PassOfPage(*m_pSheet, from);
    const int toPass = PassOfPage(*m_pSheet, to);
    ImagePtr* cache = record->m_pEffectImages;

    // Without a recorded step forward (the pane was not shown on the way here) the working image is
    // rebuilt up to the page before the target.
    auto rebuildBefore = [&] {
        const int target = m_pSheet->GetPageIndex(to);
        const int before = m_pSheet->GetPreviousEffectPageIndex(target);
        if (before != target)
            RefreshPage(before);
        else
            RebuildCurrentImage();
    };
    if (fromPass == 0 && toPass == 0)
    {
        // The image now shown becomes the target page's after image again.
        record->m_pWorkingNext = std::move(record->m_pWorking);
        if (record->m_pBeforePass0)
            record->m_pWorking = std::move(record->m_pBeforePass0);
        else
            rebuildBefore();
        return 1;
    }
    if (fromPass == 1 && toPass == 0)
    {
        if (record->m_pBeforePass1)
            record->m_pWorking = std::move(record->m_pBeforePass1);
        else
            rebuildBefore();
        return 1;
    }
    if (fromPass == 1 && toPass == 1)
    {
        cache[NEXT_BEFORE] = std::move(cache[CURRENT_BEFORE]);
        cache[CURRENT_BEFORE] = std::move(cache[PREVIOUS_BEFORE]);
        cache[NEXT_AFTER] = std::move(cache[CURRENT_AFTER]);
        cache[CURRENT_AFTER] = std::move(cache[PREVIOUS_AFTER]);
        return 1;
    }
    QVX_ASSERT(false);
    return 0;
}

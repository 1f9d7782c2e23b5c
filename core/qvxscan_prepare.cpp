// The delivered image: the chain of chosen corrections, the conversion to the output colour with its
// palette, and the final resampling to the destination's resolution and size.
#include "core/qvxscan.h"

#include "core/imagegeom.h"
#include "core/scanlib.h"
#include "foundation/inifile.h"
#include "foundation/memman.h"
#include "foundation/rdlutils.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"
#include "views/scnimg.h"

#include <cmath>
#include <cstdlib>

namespace
{
// A delivered image within this many dots per inch and pixels of its target is not resampled again.
constexpr int OUTPUT_TOLERANCE = 10;
constexpr int WEB_PALETTE_SIZE = 256;
constexpr int OPTIMIZE_METHOD_PRECISE = 0;
constexpr int OPTIMIZE_METHOD_FAST = 1;

// These values are matched against m_PaletteType in CreateOutputPalette; a value outside the four
// falls to its default branch, which builds a fast optimized palette.
enum OutputPaletteKind : int
{
    OUTPUT_PALETTE_UNIFORM = 0,
    OUTPUT_PALETTE_OPTIMIZED = 1,
    OUTPUT_PALETTE_WEB_NETSCAPE = 2,
    OUTPUT_PALETTE_WEB_EXPLORER = 3,
};

// The order is fixed by the callers: CreateOutputPalette passes 0 for the Netscape kind and 1 for
// the Explorer kind, and the number indexes this array directly.
const char* const WEB_PALETTE_FILES[] = {"netscape.cpl", "explorer.cpl"};

// The failure text each correction page shows when its effect gives no image during delivery.
UINT EffectFailureString(int pageIndex)
{
    switch (pageIndex)
    {
    case PAGE_BKGND:
        return IDS_EFFECT_FAILED_BKGND;
    case PAGE_MOIRE:
        return IDS_EFFECT_FAILED_MOIRE;
    case PAGE_DUST:
        return IDS_EFFECT_FAILED_DUST;
    case PAGE_NOISE:
        return IDS_EFFECT_FAILED_NOISE;
    case PAGE_BRIGHT:
        return IDS_EFFECT_FAILED_BCI;
    case PAGE_REDEYE:
        return IDS_EFFECT_FAILED_REDEYE;
    default:
        QVX_ASSERT(false);
        return IDS_EFFECT_FAILED;
    }
}

// The lowest class a correction is ever converted down to is grey.
int AcceptedTypeBelow(int slot, int imageClass)
{
    for (int lower = imageClass - 1; lower >= IMGCLASS_GREY; --lower)
        if (CScanSheet::IsEffectInputClass(slot, lower))
            return CScanSheet::GetImageTypeCode(lower);
    return IMAGE_NONE;
}

// A host palette record whose two memory blocks are the wizard's own copies, freed with it.
class PaletteRecordCopy
{
public:
    // The record is first copied member by member, which leaves both pointers aimed at the host's
    // blocks. They must then be replaced by duplicates, or the destructor would free memory that
    // the host still holds.
    explicit PaletteRecordCopy(const ScanLibPaletteRecord& original) : m_Record(original)
    {
        m_Record.colors = Duplicate(original.colors);
        m_Record.name = Duplicate(original.name);
    }
    ~PaletteRecordCopy()
    {
        MemFree(reinterpret_cast<MemHandle*>(m_Record.colors), __FILE__, __LINE__);
        MemFree(reinterpret_cast<MemHandle*>(m_Record.name), __FILE__, __LINE__);
    }
    // A copied object would hold the same two blocks and free them a second time.
    PaletteRecordCopy(const PaletteRecordCopy&) = delete;
    PaletteRecordCopy& operator=(const PaletteRecordCopy&) = delete;

    // Gives null when there is no colour block, so callers must test it before use; a missing name
    // block is tolerated.
    ScanLibPaletteRecord* Get() { return m_Record.colors ? &m_Record : nullptr; }

private:
    static ScanLibMemBlock* Duplicate(const ScanLibMemBlock* block)
    {
        // The host's blocks have the layout of the wizard's memory handles.
        if (!block)
            return nullptr;
        return reinterpret_cast<ScanLibMemBlock*>(
            MemDuplicate(reinterpret_cast<const MemHandle*>(block), __FILE__, __LINE__));
    }

    ScanLibPaletteRecord m_Record;
};

// Fills the palette from a loaded palette record; a palette of another size is replaced by a custom one
// of the record's size.
void CopyPaletteRecord(ScanLibPaletteRecord* record, PalettePtr& palette)
{
    if (!QVX_CHECK(record))
        return;
    int count = ScanLib::GetPaletteRecordSize(record, COLOR_MODEL_RGB);
    if (count > SCANLIB_MAX_PALETTE)
        count = SCANLIB_MAX_PALETTE;
    // An empty record leaves the caller's palette as it was.
    if (count <= 0)
        return;
    // With a palette of 256 entries and a record of 216, for example, the palette is released and
    // a custom one of 216 takes its place, so no entries are left over beyond the record's.
    if (!palette || ScanLib::GetPaletteSize(palette.get()) != count)
    {
        palette.reset(ScanLib::CreatePalette(PALETTE_CUSTOM, count));
        if (!QVX_CHECK(palette))
            return;
    }
    for (int i = 0; i < count; ++i)
    {
        ScanLibColor entry{};
        ScanLib::GetPaletteRecordEntry(record, COLOR_MODEL_RGB, i, &entry, 0);
        ScanLibColor rgb{};
        ScanLib::ConvertColor(&entry, COLOR_MODEL_RGB, &rgb);
        ScanLib::SetPaletteEntry(palette.get(), i, rgb.rgb.red, rgb.rgb.green, rgb.rgb.blue);
    }
}
} // namespace

PalettePtr CScanController::LoadWebPalette(int which)
{
    // The range test has to come before the array is indexed with this value further down.
    if (!QVX_CHECK(which == 0 || which == 1) || !QVX_CHECK(m_pHostApp))
        return nullptr;
    PalettePtr palette(ScanLib::CreatePalette(PALETTE_CUSTOM, WEB_PALETTE_SIZE));
    if (!palette)
        return nullptr;
    char folder[MAX_PATH] = {};
    IniGetDataDir(folder, sizeof(folder));
    CString path = folder;
    // Nothing is inserted between the two parts, so the folder must already end in a separator.
    path += WEB_PALETTE_FILES[which];
    // The file is loaded into a private copy, so the host's own palette blocks are not the ones
    // handed to the loader.
    PaletteRecordCopy record(m_pHostApp->paletteRecord);
    if (!record.Get())
        return nullptr;
    ScanLib::LoadPaletteFile(record.Get(), path, 0);
    // Success is read from the record's status after the call. On failure the null result lets
    // CreateOutputPalette fall back to its uniform palette.
    if (record.Get()->loadStatus != PALETTE_RECORD_LOADED)
        return nullptr;
    // The entries are copied out one by one, so the palette stays valid after the record copy is
    // destroyed on return.
    CopyPaletteRecord(record.Get(), palette);
    return palette;
}

// Only the optimized kinds look at the image. They also switch the uniform fallback off, so they
// can return null, while the uniform kind creates nothing in the switch and relies on that
// fallback for its palette.
PalettePtr CScanController::CreateOutputPalette(_rimage* image)
{
    PalettePtr palette;
    BOOL uniformWhenMissing = TRUE;
    switch (m_PaletteType)
    {
    case OUTPUT_PALETTE_UNIFORM:
        break;
    case OUTPUT_PALETTE_OPTIMIZED:
        uniformWhenMissing = FALSE;
        if (QVX_CHECK(image))
            palette.reset(ScanLib::CreateOptimizedPalette(image, OPTIMIZE_METHOD_PRECISE, m_IndexedColors));
        break;
    case OUTPUT_PALETTE_WEB_NETSCAPE:
        palette = LoadWebPalette(0);
        break;
    case OUTPUT_PALETTE_WEB_EXPLORER:
        palette = LoadWebPalette(1);
        break;
    default:
        uniformWhenMissing = FALSE;
        if (QVX_CHECK(image))
            palette.reset(ScanLib::CreateOptimizedPalette(image, OPTIMIZE_METHOD_FAST, m_IndexedColors));
        break;
    }
    // A web palette file that cannot be loaded gives the uniform palette of 256.
    if (!palette && uniformWhenMissing)
        palette.reset(ScanLib::CreatePalette(PALETTE_UNIFORM256, 256));
    if (palette)
        ScanLib::SetPaletteFlag(palette.get(), 1);
    return palette;
}

// For any type other than IMAGE_PALETTED the result is null, and the conversion is then called
// without a palette.
PalettePtr CScanController::GetPaletteForType(_rimage* image, int type)
{
    return type == IMAGE_PALETTED ? CreateOutputPalette(image) : nullptr;
}

// Changes the type only, keeping resolution and size. The source is taken by reference and
// released only on success, so after a failure the caller still owns its image.
ImagePtr CScanController::ConvertToOutputType(ImagePtr& image, int type)
{
    if (!QVX_CHECK(image))
        return nullptr;
    PalettePtr palette = GetPaletteForType(image.get(), type);
    ImagePtr converted = ConvertImageToType(image.get(), type, image->xRes, image->yRes, image->width, image->height,
                                            palette.get(), m_DitherType);
    if (converted)
        image.reset();
    return converted;
}

// Used to decide whether the correction pass is needed at all. TRUE does not promise a change,
// because ApplyEffectPages puts further conditions on red eye.
BOOL CScanController::HasChosenEffects()
{
    if (!m_pSheet)
        return FALSE;
    const int scanClass = CScanSheet::GetImageTypeClass(m_ScanImageType);
    for (int slot = 0; slot < FX_COUNT; ++slot)
    {
        const int pageIndex = EffectTable[slot].pageIndex;
        if (m_pSheet->GetPage(pageIndex) && CScanSheet::IsEffectChosenByIndex(pageIndex) &&
            CScanSheet::IsEffectOnByIndex(pageIndex) && CScanSheet::IsEffectApplicable(slot, scanClass))
            return TRUE;
    }
    return FALSE;
}

// Runs the corrections in table order, each working on the result of the one before. Null means
// that an image could not be converted to a type the correction takes; a correction that fails
// yields the image as it stood before it, after a message and a cancel.
ImagePtr CScanController::ApplyEffectPages(ImagePtr image)
{
    if (!QVX_CHECK(image) || !QVX_CHECK(m_pSheet))
        return image;
    // Applicability is judged by the type that was scanned, and stays the same for the whole loop
    // even if a correction needs the image converted on the way.
    const int scanClass = CScanSheet::GetImageTypeClass(m_ScanImageType);
    for (int slot = 0; slot < FX_COUNT; ++slot)
    {
        const int pageIndex = EffectTable[slot].pageIndex;
        CScanPropertyPage* page = m_pSheet->GetPage(pageIndex);
        if (!page || !CScanSheet::IsEffectChosenByIndex(pageIndex) || !CScanSheet::IsEffectApplicable(slot, scanClass))
            continue;
        m_CurrentEffectPage = slot;
        if (!CScanSheet::IsEffectOnByIndex(pageIndex))
            continue;
        // Red eye is corrected on the last image of a run only, and only on the full path.
        if (pageIndex == PAGE_REDEYE && !(m_pSheet->GetRemainingScanCount() == 0 &&
                                          (!m_pSheet->m_bInCycle || m_RemainingSetting != 0) && m_WizardMode == 1))
            continue;

        // Read anew for each slot, since an earlier conversion or correction may have changed the
        // image's type.
        const int imageClass = CScanSheet::GetImageTypeClass(image->type);
        if (!CScanSheet::IsEffectInputClass(slot, imageClass))
        {
            // One conversion, to the nearest class below that the correction takes: converting on down to
            // the lowest would turn a colour scan grey.
            const int type = AcceptedTypeBelow(slot, imageClass);
            if (type == IMAGE_NONE)
                return nullptr;
            ImagePtr converted = ConvertImageToType(image.get(), type, image->xRes, image->yRes, image->width,
                                                    image->height, nullptr, m_DitherType);
            if (!converted)
                return nullptr;
            image = std::move(converted);
        }

        BeginWaitCursor();
        _rimage* result = page->ApplyFinalEffect(image.get());
        EndWaitCursor();
        if (!result)
        {
            CloseStatusDialog();
            CString text;
            LoadResString(text, EffectFailureString(pageIndex));
            CQuestionOK(text, m_pMainWnd).DoModal();
            SetCancel(1);
            return image;
        }
        // A page may return the same image it was given; resetting the pointer to that address
        // would free the image still in use. A different one is taken over and replaces the old.
        if (result != image.get())
            image.reset(result);
    }
    return image;
}

// Corrections come first and resampling last, so they work on the image before it is brought to
// the delivered size. Cancelling returns the image as far as it has got, so a non-null result need
// not have the output type.
ImagePtr CScanController::PrepareOutputImage(ImagePtr image)
{
    if (!image || !m_pSheet)
        return image;
    const int outputType = GetImageTypeForOutputColor();
    const ScanResolution target = GetTargetResolution();
    const BOOL effects = HasChosenEffects();
    if (image->type == outputType && IsImageTypeSupported(outputType) && HostToWholeDpi(image->xRes) == target.x &&
        !effects)
        return image;
    if (m_bCancel || IsCancelled())
        return image;
    double outWidth = 0;
    double outHeight = 0;
    GetOutputSize(outWidth, outHeight);

    if (effects)
    {
        // The type to correct in is the output type if that is supported. Otherwise the image
        // keeps its own type when that is supported, and goes to 24-bit RGB when neither is.
        int effectType = image->type;
        if (IsImageTypeSupported(outputType) && outputType != image->type)
            effectType = outputType;
        else if (!IsImageTypeSupported(image->type) && !IsImageTypeSupported(outputType))
            effectType = IMAGE_RGB24;
        if (effectType != image->type)
        {
            ImagePtr converted = ConvertToOutputType(image, effectType);
            if (!QVX_CHECK(converted))
                return nullptr;
            image = std::move(converted);
        }
        if (!m_bCancel && !IsCancelled())
        {
            image = ApplyEffectPages(std::move(image));
            if (!image)
                return nullptr;
        }
    }
    // Tested again because the corrections ran in between, and a failed one calls SetCancel.
    if (m_bCancel || IsCancelled())
        return image;

    // Compared only now, because a correction may have left the image in another type than the one
    // chosen above.
    const BOOL typeDiffers = image->type != outputType;
    // The limit itself still passes: for a target of 300, an image at 310 is left alone and one at
    // 311 is resampled.
    const BOOL resolutionDiffers = std::abs(HostToWholeDpi(image->xRes) - target.x) > OUTPUT_TOLERANCE;
    const BOOL sizeDiffers =
        std::abs(image->width - outWidth) > OUTPUT_TOLERANCE || std::abs(image->height - outHeight) > OUTPUT_TOLERANCE;
    if (!typeDiffers && !resolutionDiffers && !sizeDiffers)
        return image;

    // Whatever is within tolerance keeps the image's own value. If only the type differs, an image
    // 1005 wide with a target of 1000 stays 1005 wide and is not scaled by a few pixels.
    const double width = sizeDiffers ? outWidth : image->width;
    const double height = sizeDiffers ? outHeight : image->height;
    // Images carry their resolution in host units, so the target in dots per inch is converted
    // back before it is passed on.
    const int xRes = resolutionDiffers ? static_cast<int>(std::lround(DpiToHost(target.x))) : image->xRes;
    const int yRes = resolutionDiffers ? static_cast<int>(std::lround(DpiToHost(target.y))) : image->yRes;
    // Built after the corrections, so an optimized palette is computed from the corrected colours.
    PalettePtr palette = GetPaletteForType(image.get(), outputType);
    ImagePtr output =
        ConvertImageToType(image.get(), outputType, xRes, yRes, width, height, palette.get(), m_DitherType);
    QVX_ASSERT(output);
    return output;
}

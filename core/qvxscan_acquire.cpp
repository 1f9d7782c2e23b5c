// Acquisition services of the controller that stand apart from the status dialog and the scan images:
// the preview image type, grey palettes and the name of the temporary preview file.
#include "core/qvxscan.h"

#include "core/scanlib.h"
#include "engine/scanrimg.h"
#include "pages/filtman.h"

#include <vector>

namespace
{
const char TEMP_PREFIX[] = "scn";
const char TEMP_EXTENSION[] = ".zpm";
// Enough tries to pass any number of stale previews left in the folder.
constexpr int MAX_TEMP_TRIES = 64;
} // namespace

int CScanController::GetPreviewImageType(int scannerImageKind)
{
    switch (scannerImageKind)
    {
    case 2:
        return IMAGE_BW1;
    case 3:
        return IMAGE_GREY8;
    default:
        return IMAGE_RGB24;
    }
}

BOOL CScanController::IsGrayPalette(ScanLibPalette* palette)
{
    if (!palette)
        return TRUE;
    int count = ScanLib::GetPaletteSize(palette);
    for (int i = 0; i < count; ++i)
    {
        BYTE red = 0, green = 0, blue = 0;
        if (!ScanLib::GetPaletteEntry(palette, &red, &green, &blue, i) || red != green || green != blue)
            return FALSE;
    }
    return TRUE;
}

BOOL CScanController::MakeTempFileName(CString& name)
{
    char folder[MAX_PATH] = {};
    DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    // The system makes the name unique as ".tmp"; it is used as ".zpm", so that one must be free too.
    // The ".tmp" files are kept until a name is found, so that the system cannot hand one out again.
    std::vector<CString> taken;
    BOOL found = FALSE;
    for (int attempt = 0; attempt < MAX_TEMP_TRIES && !found; ++attempt)
    {
        char file[MAX_PATH] = {};
        if (!GetTempFileNameA(folder, TEMP_PREFIX, 0, file))
            break;
        taken.push_back(file);
        CString candidate = file;
        CFilterManager::StripExtension(candidate);
        candidate += TEMP_EXTENSION;
        if (!CFilterManager::FileExists(candidate))
        {
            name = candidate;
            found = TRUE;
        }
    }
    for (const CString& file : taken)
        DeleteFileA(file);
    return found;
}

void CScanController::SetCancel(int cancel)
{
    // The sink reads its own flag between strips, so both must change together.
    m_bCancel = cancel;
    if (m_pScannedImage)
        m_pScannedImage->m_bCancel = cancel;
}

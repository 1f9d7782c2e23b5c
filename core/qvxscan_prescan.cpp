// The stored preview: the last preview scan kept in the temporary folder and named in "PrescanSection",
// so that a later run with the same scanner and paper can start from it.
#include "core/qvxscan.h"

#include "core/diskspace.h"
#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "pages/filtman.h"
#include "pages/scnsheet.h"
#include "qvxscan/hostimage.h"
#include "qvxscan/messages.h"

#include <algorithm>

namespace
{
constexpr int kMaxPath = 260;

// The stored preview's file is one the wizard made: a scn*.zpm directly in the temporary folder. Any
// other name in the settings file is never opened or deleted.
bool IsStoredPreviewFile(const CString& path)
{
    char folder[kMaxPath + 1] = {};
    const DWORD length = GetTempPathA(sizeof(folder), folder);
    if (length == 0 || length > kMaxPath)
        return false;
    CString temp(folder);
    if (temp.Right(1) != "\\")
        temp += '\\';
    if (path.GetLength() <= temp.GetLength() || path.Left(temp.GetLength()).CompareNoCase(temp) != 0)
        return false;
    CString name = path.Mid(temp.GetLength());
    if (name.FindOneOf("\\/:") >= 0 || name.GetLength() < 8)
        return false;
    return name.Left(3).CompareNoCase("scn") == 0 && name.Right(4).CompareNoCase(".zpm") == 0;
}

// The preview is kept only when its drive has room for it, without asking: it is a convenience.
bool HasRoomFor(const CString& path, const _rimage& image)
{
    const double free = GetFreeDiskSpace(path);
    return free == 0 || free >= static_cast<double>(image.dataSize);
}

// A crop rectangle from the settings file, kept inside the image and in order.
void ClampCrop(CRect& crop, const _rimage& image)
{
    crop.left = std::clamp<LONG>(crop.left, 0, image.width);
    crop.right = std::clamp<LONG>(crop.right, 0, image.width);
    crop.top = std::clamp<LONG>(crop.top, 0, image.height);
    crop.bottom = std::clamp<LONG>(crop.bottom, 0, image.height);
    if (crop.right < crop.left)
        std::swap(crop.left, crop.right);
    if (crop.bottom < crop.top)
        std::swap(crop.top, crop.bottom);
}

void DeleteStoredPreviewFile(const CString& path)
{
    // A file-system error here is of no consequence: the section that names the file goes anyway.
    if (IsStoredPreviewFile(path) && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        DeleteFileA(path);
}
} // namespace

int CScanController::LoadPrescan()
{
    int result = 0;
    if (QVX_CHECK(!m_UIState) && QVX_CHECK(m_pScanManager) && m_pFilterManager)
    {
        m_Profile.SetSection(kPrescanSection);
        const CString scanner = m_Profile.GetString("PrescanScanner", "");
        const int paperSize = m_Profile.GetInt("PrescanPaperSize", 0);
        const CString file = m_Profile.GetString("PrescanFileName", "");
        const bool sameScanner = !scanner.IsEmpty() && scanner == m_ScannerDefault;
        const bool samePaper = paperSize == m_PaperSize;
        const bool usable = IsStoredPreviewFile(file);

        if (sameScanner && samePaper && usable && m_pFilterManager->FileExists(file))
        {
            ImagePtr image(m_pFilterManager->ImportFile(file, 0, 0, nullptr, nullptr));
            if (image)
                result = OnNewScannedImage(std::move(image));
        }
        if (result)
        {
            m_Profile.SetSection(kPrescanSection);
            CRect crop(m_Profile.GetInt("PrescanCropLeft", 0), m_Profile.GetInt("PrescanCropTop", 0),
                       m_Profile.GetInt("PrescanCropRight", 0), m_Profile.GetInt("PrescanCropBottom", 0));
            CScanExpert* expert = GetCurrentExpert();
            if (expert && expert->m_pScanImage)
            {
                ClampCrop(crop, *expert->m_pScanImage);
                expert->SetCropRect(crop.left, crop.top, crop.right, crop.bottom);
            }
            if (m_pSheet && m_pSheet->GetSafeHwnd())
                m_pSheet->PostMessage(g_msgAllScansDone, 0, 0);
        }
        else if (!scanner.IsEmpty() || !file.IsEmpty() || samePaper)
        {
            m_Profile.RemoveSetting(kPrescanSection);
            DeleteStoredPreviewFile(file);
        }
    }
    m_bBlankPreview = !result;
    m_bSavePrescan = result;
    m_bStoredPreview = result;
    return result;
}

int CScanController::StorePrescan(BOOL replace)
{
    int success = 0;
    CScanExpert* expert = GetCurrentExpert();
    if (QVX_CHECK(expert) && m_pFilterManager)
    {
        m_bSavePrescan = 1;
        m_Profile.SetSection(kPrescanSection);
        const CString old = m_Profile.GetString("PrescanFileName", "");
        bool cleared = true;
        if (replace)
        {
            DeleteStoredPreviewFile(old);
            cleared = m_Profile.RemoveSetting(kPrescanSection) != 0;
        }
        CString name;
        if (cleared && MakeTempFileName(name) && expert->m_pScanImage && HasRoomFor(name, *expert->m_pScanImage) &&
            m_pFilterManager->ExportImage(name, expert->m_pScanImage.get(), nullptr, nullptr))
        {
            m_Profile.SetSection(kPrescanSection);
            success = m_Profile.WriteString("PrescanFileName", name) &&
                      m_Profile.WriteString("PrescanScanner", m_ScannerDefault) && SavePrescan();
        }
    }
    if (!success)
    {
        m_Profile.SetSection(kPrescanSection);
        DeleteStoredPreviewFile(m_Profile.GetString("PrescanFileName", ""));
        m_Profile.RemoveSetting(kPrescanSection);
    }
    m_bSavePrescan = success;
    return success;
}

int CScanController::SavePrescan()
{
    CScanExpert* expert = GetCurrentExpert();
    if (!QVX_CHECK(expert))
        return 0;
    const CRect crop = expert->GetCropRect();
    m_Profile.SetSection(kPrescanSection);
    return m_Profile.WriteInt("PrescanPaperSize", m_PaperSize) && m_Profile.WriteInt("PrescanCropTop", crop.top) &&
           m_Profile.WriteInt("PrescanCropBottom", crop.bottom) && m_Profile.WriteInt("PrescanCropLeft", crop.left) &&
           m_Profile.WriteInt("PrescanCropRight", crop.right);
}

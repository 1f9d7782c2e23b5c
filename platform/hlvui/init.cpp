// Start-up of the library and its shared data.
#include "hlvui/init.h"

namespace
{
// Keeps one file-level object that HLVUIInit fills and GetHlvUiData hands out. Its dialog font is
// made on the first request and does not depend on HLVUIInit having run.
WHlvUiData g_data;
} // namespace

WHlvUiData::WHlvUiData() : m_bInitialized(FALSE), m_hResources(nullptr), m_nCustomizeId(0), m_hDialogFont(nullptr) {}

WHlvUiData::~WHlvUiData()
{
    if (m_hDialogFont)
        DeleteObject(m_hDialogFont);
}

HFONT WHlvUiData::GetDialogFont()
{
    if (!m_hDialogFont)
    {
        // 8 points at the screen's resolution, as dialogs of the resource library show their texts.
        const HDC screen = GetDC(nullptr);
        // Negative asks for character height instead of cell height. At 96 dpi, 8 * 96 / 72 is
        // 10.67, which MulDiv rounds to 11, giving -11.
        const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
        LOGFONTA font{};
        font.lfHeight = height;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(font.lfFaceName, "MS Shell Dlg", LF_FACESIZE);
        m_hDialogFont = CreateFontIndirectA(&font);
    }
    // After a failed creation the member is still null, so the next call tries again.
    return m_hDialogFont;
}

WHlvUiData* GetHlvUiData()
{
    return &g_data;
}

void WHlvUiData::Initialize(const THlvUiInitData& data)
{
    m_strIniFile = data.pszIniFile ? data.pszIniFile : "";
    m_hResources = data.hResources;
    m_nCustomizeId = data.nCustomizeId;
    m_bInitialized = TRUE;
}

BOOL HLVUIInit(const THlvUiInitData* pData)
{
    if (!pData)
        return FALSE;
    g_data.Initialize(*pData);
    return TRUE;
}

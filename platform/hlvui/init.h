// Start-up of the toolbar library and the data it shares with its callers (the dialog font).
#pragma once
#include <classlib/classlib.h>

#include <cstddef>

#include "hlvui/export.h"

// What an application tells the library once, before it customises toolbars. Zero every field it does not set.
struct THlvUiInitData
{
    LPSTR pszIniFile;     // the application's settings file; the library keeps its own copy
    HINSTANCE hResources; // where the library's bitmaps and strings are; null: the class library's search
    HWND hMainWnd;        // reserved, null
    DWORD dwFlags;        // reserved, 0
    DWORD dwReserved[2];
    UINT nCustomizeId; // resource id of the customisation texts, as given to WCustomizeMgr::Initialize
    DWORD dwReserved2;
};
#if !defined(_WIN64)
static_assert(sizeof(THlvUiInitData) == 32);
static_assert(offsetof(THlvUiInitData, nCustomizeId) == 24);
#endif

// Copies what it needs from the record; the record and its path stay the caller's. FALSE without a record.
HLVUI_API BOOL HLVUIInit(const THlvUiInitData* pData);

class HLVUI_API WHlvUiData
{
public:
    WHlvUiData();
    ~WHlvUiData();
    WHlvUiData(const WHlvUiData&) = delete;
    WHlvUiData& operator=(const WHlvUiData&) = delete;

    // The font of the library's bars and items ("MS Shell Dlg" 8 pt), made on first use and owned by the
    // library; null when it cannot be made.
    HFONT GetDialogFont();
    BOOL IsInitialized() const { return m_bInitialized; }
    // The settings file given to HLVUIInit, empty before.
    const CString& GetIniFile() const { return m_strIniFile; }
    // The module to load the library's resources from: the one given to HLVUIInit, else null.
    HINSTANCE GetResourceHandle() const { return m_hResources; }

    // What HLVUIInit records.
    void Initialize(const THlvUiInitData& data);

private:
    BOOL m_bInitialized;
    CString m_strIniFile;
    HINSTANCE m_hResources;
    UINT m_nCustomizeId;
    HFONT m_hDialogFont;
};

// The library's one shared data object; never null.
HLVUI_API WHlvUiData* GetHlvUiData();

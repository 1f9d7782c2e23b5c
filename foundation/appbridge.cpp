// Bridges to the class library.
#include "foundation/appbridge.h"

#include "foundation/gdisys.h"
#include "foundation/rdlutils.h"

int HelpGetFilePath(char* buffer, int size)
{
    if (!QVX_CHECK(buffer != nullptr) || !QVX_CHECK(size > 0))
        return 0;
    CWinApp* app = AfxGetApp();
    const char* path = app && app->m_pszHelpFilePath ? app->m_pszHelpFilePath : "";
    // The buffer may be shorter than the path: cut it, and always terminate.
    lstrcpynA(buffer, path, size);
    return lstrlenA(buffer);
}

CGdiObject* GdiGetSysObjectWnd(int code)
{
    HGDIOBJ object = GdiGetSysObject(code);
    return object ? CGdiObject::FromHandle(object) : nullptr;
}

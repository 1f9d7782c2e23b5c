// The start every library window test makes: the class library's application state for the test program,
// and the resource library "scnintl.dll" as the resources that dialogs, strings and pictures come from.
#pragma once
#include <classlib/classlib.h>

#include "foundation/rdlutils.h"

namespace uilibtest
{
// The resource library, loaded once for the program; null when it cannot be loaded.
inline HINSTANCE UseLibraryResources()
{
    static HINSTANCE resources = LoadLibraryA("scnintl.dll");
    if (!resources)
        return nullptr;
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOW);
    AfxSetResourceHandle(resources);
    SetResourceInstance(resources);
    return resources;
}
} // namespace uilibtest

// The controller's life cycle: construction with the initial values, start-up of the engine objects
// and the settings, and the orderly shut-down of everything the run owns.
#include "core/qvxscan.h"

#include "foundation/rdlutils.h"

namespace
{
CScanController* g_pController = nullptr;
} // namespace

CScanController* CScanController::Get()
{
    return g_pController;
}

void LoadResString(CString& text, UINT id)
{
    char buffer[1024];
    int length = LoadStringA(GetResourceInstance(), id, buffer, sizeof(buffer));
    if (length > 0)
        text = CString(buffer, length);
    else
        text.Format("ResId = %ld", static_cast<long>(id));
}

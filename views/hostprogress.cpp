// The progress of host operations, shown on the controller's status dialog.
#include "core/qvxscan.h"
#include "resources/resource.h"
#include "views/scnimg.h"

BOOL __cdecl OnHostProgress(int done, int total, void*)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return TRUE;
    const int percent = total ? static_cast<int>(static_cast<long long>(done) * 100 / total) : 0;
    CString text;
    if (controller->IsCancelled())
        LoadResString(text, IDS_HOST_CANCELLED);
    controller->SetProgress(percent, text);
    return TRUE;
}

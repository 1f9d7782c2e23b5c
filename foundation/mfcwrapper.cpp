// The main window's look flags.
#include "foundation/mfcwrapper.h"

#include "foundation/rdlutils.h"

#include <classlib/classlib.h>

int GetMainWndLookFlags()
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr)
    {
        if (ReportAssertion("mfcwrapper", 45) == 1)
            DebugBreak();
        return 0;
    }
    return static_cast<int>(main->SendMessage(WM_QUERY_LOOK_FLAGS, 0, 0));
}

// The wait cursor's level and the cursor it replaced.
#include "foundation/waitcursor.h"

namespace
{
// Counts nested requests for the wait cursor, so that the cursor is swapped on the outermost Begin
// and restored on its End.
HCURSOR g_wait = nullptr;
HCURSOR g_saved = nullptr;
int g_level = 0;
int g_users = 0;
} // namespace

void WaitCursorLoad()
{
    g_wait = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    g_level = 0;
    ++g_users;
}

void WaitCursorFree()
{
    if (g_users > 0)
        --g_users;
}

void WaitCursorBegin()
{
    bool first = g_level <= 0;
    g_level = first ? 1 : g_level + 1;
    if (!g_wait)
        g_wait = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    HCURSOR previous = SetCursor(g_wait);
    // Saved at the first level alone, since a nested Begin would normally get the wait cursor
    // itself back as the previous one.
    if (first)
        g_saved = previous;
}

void WaitCursorEnd()
{
    if (g_level <= 0)
    {
        g_level = 0;
        return;
    }
    if (--g_level == 0)
        SetCursor(g_saved);
}

void WaitCursorStep() {}

int WaitCursorLevel()
{
    return g_level;
}

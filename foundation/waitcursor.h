// The nested wait cursor of long operations: the first Begin saves the current cursor, the matching last
// End puts it back. UtilWaitCursor holds one level for the life of a scope.
#pragma once

#include <windows.h>

void WaitCursorLoad();
void WaitCursorFree();
void WaitCursorBegin();
void WaitCursorEnd();
void WaitCursorStep(); // the cursor is not animated
int WaitCursorLevel();

class UtilWaitCursor
{
public:
    UtilWaitCursor() { WaitCursorBegin(); }
    ~UtilWaitCursor() { WaitCursorEnd(); }
    UtilWaitCursor(const UtilWaitCursor&) = delete;
    UtilWaitCursor& operator=(const UtilWaitCursor&) = delete;
};

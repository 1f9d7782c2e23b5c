// The test program's application object and small helpers shared by the window tests.
#pragma once

#include <classlib/classlib.h>

#include <string>
#include <vector>

// Message boxes are recorded, never shown, so a box a test provokes cannot block it.
class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("Window tests") {}
    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;
    std::vector<std::string> m_boxes;
};

CTestApp& TestApp();

// Dispatches every waiting message of this thread, the way the application's loop would.
void PumpPending();

// Pumps until pred() holds or about two seconds pass.
template <class Pred>
bool PumpUntil(Pred pred)
{
    for (int i = 0; i < 200 && !pred(); i++)
    {
        PumpPending();
        ::Sleep(10);
    }
    return pred();
}

// A plain top-level window of the library's own class.
LPCSTR TestWindowClass();

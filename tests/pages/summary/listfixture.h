// A started controller (engine objects, the host's file filters, "ScanMgr.ini" in the isolated
// configuration folder) and a plain top-level window to put the wizard's lists in.
#pragma once
#include "../../core/controller/fixture.h"

#include <classlib/classlib.h>

#include <string>

namespace qvxtest
{
class ListTest : public ControllerTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Ends the controller and starts a new one on the same settings file, for a table's next case.
    void RestartController();
    // Sets the fields each case starts from.
    virtual void PrepareController() {}

    // The window lists are created in; made on first use.
    CWnd& HostWindow();
    // Lets the windows draw, then saves the host window as NAME.bmp where QVX_SHOT_DIR points.
    void Shot(const char* name);
    static std::string Text(UINT id);

    CScanController* m_c = nullptr;
    CWnd m_window;
};
} // namespace qvxtest

// Scans through the controller against the virtual scanner: a started controller with its engine on the
// isolated configuration, a hidden sheet (the box answerer would press a shown one), a record of the
// questions and status dialogs that came up, and the user's hand on the status dialog's Cancel and on
// the scanner's own dialog.
#pragma once

#include "core/qvxscan.h"
#include "fixture.h"
#include "harness.h"
#include "qvxscan/wscaninterface.h"

#include <memory>
#include <string>
#include <vector>

namespace acquiretest
{

// What the wizard's own dialogs said as they came up: "question: <text>" or "status: <detail line>".
class DialogLog
{
public:
    DialogLog();
    ~DialogLog();
    DialogLog(const DialogLog&) = delete;
    DialogLog& operator=(const DialogLog&) = delete;
    std::vector<std::string> Take();

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
    HHOOK m_hook;
};

// Records every position the property bar's progress control is given.
class ProgressBar
{
public:
    ProgressBar();
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    CWnd* Window() { return &m_Window; }
    std::vector<int> positions;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    CWnd m_Window;
};

class AcquireTest : public enginetest::EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A controller as a run starts it, with the scanner configured for its own dialog (1) or driven (0),
    // from its flatbed (0) or its feeder (1).
    CScanController& StartController(int uiState, int adfState = 0);
    void EndController();
    CScanController& Controller() { return *m_pController; }
    CScanExpert* Current() { return m_pController->GetCurrentExpert(); }

    // Whether "AllScansDone" waits for the sheet; the message is taken.
    bool TakeAllScansDone();
    // Message boxes shown since the last call, without the wizard's own dialogs and the scanner's, which
    // the box answerer meets too.
    std::vector<qvxtest::SeenBox> TakeMessageBoxes();
    static std::string StringOf(UINT id);

public:
    // The text with its line breaks and runs of blanks as single blanks, as a question wraps it.
    static std::string Flat(const std::string& text);

protected:
    // The user presses Cancel on the status dialog once it has shown a first progress; with
    // QVX_ACQUIRE_SHOTS naming a folder the dialog is pictured there first.
    void CancelOnceTheScanRuns();
    // The user scans once in the scanner's own dialog and then closes it; or closes it at once.
    void ScanInTheScannerDialog(bool scan);
    void StopUser();
    // The flat look as the scanner's dialog found it (-1: not seen).
    static int s_FlatLookDuringDialog;

    qvxtest::RecordingHost m_host;
    DialogLog m_Dialogs;

private:
    static void CALLBACK PressCancel(HWND, UINT, UINT_PTR id, DWORD);
    static void CALLBACK UseScannerDialog(HWND, UINT, UINT_PTR id, DWORD);
    UINT_PTR m_UserTimer = 0;
    ScanAppInfo m_info{};
    ScanLibHostApp* m_pHostApp = nullptr;
    std::unique_ptr<WScanInterface> m_pInterface;
    std::unique_ptr<CScanController> m_pController;
};

} // namespace acquiretest

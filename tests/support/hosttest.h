// Fixture of end-to-end tests: the real wizard DLL in the reference host, halvoscan.exe, in a folder and
// configuration of its own (see isolated.h), started fresh for each test. The test presses the wizard's
// controls and answers its questions; a dialog that it did not wait for, an assertion report, a crash or a
// host image object still alive when the host has ended fails it.
#pragma once
#include "support/hostprocess.h"
#include "support/hostwindows.h"
#include "support/isolated_test.h"

#include <memory>
#include <string>
#include <vector>

namespace qvxtest
{
// The virtual scanner's own dialog: its caption, and its button that starts the scan.
inline constexpr char kScannerCaption[] = "Virtual Scanner";
inline constexpr int kScannerScanButton = IDOK;
inline constexpr int kScannerFeederButton = 1003;
// Control ids of the property sheet's wizard buttons and of the sheet's own close button.
inline constexpr int kBackButton = 12323;
inline constexpr int kNextButton = 12324;
inline constexpr int kCloseButton = 57267;

class HostTest : public IsolatedTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the host with these arguments; the configuration folder keeps what earlier runs of this
    // test left in it. Wine loads none of the `disabled` libraries (e.g. "sane.ds", the scanner) into it.
    void StartHost(const std::vector<std::string>& arguments, const std::vector<std::string>& disabled = {});
    HostProcess& Host() { return *m_host; }
    bool HasHost() const { return m_host != nullptr; }
    // Chooses the host's File > Scan, as the standalone host's user starts a run.
    void ChooseScan();
    // Closes the host's main window and waits for the host to end, which traces the objects still alive.
    void CloseHost();

    // The host's main window, the wizard sheet and the sheet's current page; null when not shown.
    HWND HostWindow();
    HWND Sheet();
    HWND CurrentPage(HWND sheet);
    // Waits for the sheet to show; fails the test when it does not.
    HWND WaitForSheet(DWORD milliseconds = 30000);
    // Waits for a dialog (not the sheet) showing `text`, and takes it as expected.
    HWND WaitForDialog(const std::string& text, DWORD milliseconds = 30000);
    // Waits for a dialog (not the sheet) that has a control of that id, and takes it as expected.
    HWND WaitForDialogWithControl(int id, DWORD milliseconds = 30000);
    // Waits for the virtual scanner's own dialog.
    HWND WaitForScannerDialog(DWORD milliseconds = 30000);
    // The scanner's own dialog when it shows, else null.
    HWND ScannerDialog();
    // Presses a button of a window and fails the test when it cannot be pressed.
    void Click(HWND window, int id);
    // Waits until the sheet shows a page other than `page` (or the sheet closes); answers the new page.
    HWND WaitForPageChange(HWND sheet, HWND page, DWORD milliseconds = 30000);
    // Waits for `condition`, failing the test on timeout; dialogs that nobody waits for are caught meanwhile.
    void WaitFor(const std::function<bool()>& condition, const char* what, DWORD milliseconds = 30000);
    // Presses Next and waits for the next page; the scanner's own dialog, when it comes, is answered by
    // `scan` (by default its Scan button). Null when the sheet closed; Next that brings a question is for
    // the test.
    HWND NextPage(HWND sheet, const std::function<void(HWND scanner)>& scan = {});
    // Waits for the page after `page`, answering the scanner's own dialog when the wizard opens it itself.
    HWND PageAfter(HWND sheet, HWND page, const std::function<void(HWND scanner)>& scan = {});
    // Closes the wizard with its close button, answering Yes to the close question.
    void CloseWizard(HWND sheet);
    // From `page` on with Next to the final page, which it answers (null when it was not reached). Each
    // page is pictured as SHOTS-STEP first; the resample page keeps the scanner's resolution. `visit`,
    // when given, fills in each page before its Next; when it moves on itself it answers the new page,
    // else null.
    HWND WalkToFinalPage(HWND sheet, HWND page, const std::string& shots,
                         const std::function<HWND(HWND page)>& visit = {});
    // The frontmost enabled dialog of the host other than the sheet and the status dialog (a question, a
    // message box, the scanner's own dialog), taken as expected; null when none shows.
    HWND TakeDialog();

    // The scanner set-up program measures the virtual scanner, so that the wizard drives it itself
    // instead of showing its dialog.
    void SetUpScannerWithoutDialog();

    // A string of the wizard's resource library.
    static std::string Resource(UINT id);
    // A folder of this test for its output files, with a final backslash; empty at the start of each test.
    std::string OutputFolder() const { return Isolated().root + "out\\"; }
    // The virtual scanner's settings file for the next start (its [Scanner] and other sections).
    void SetScannerSettings(const std::string& text);
    // Saves a picture of a window into the build's "e2e-shots" folder as NAME.bmp.
    void SaveShot(HWND window, const std::string& name);

    // The host's windows and their texts, for failure messages.
    std::string DescribeWindows();
    // Everything traced under an event since the host started.
    std::vector<std::string> Traces(const std::string& event) const { return m_host->Traces(event); }

private:
    // Fails the test for every visible dialog of the host that no one waits for, and closes it.
    void CatchStrayDialogs();
    bool IsExpected(HWND window) const;
    HWND WaitForDialogWhere(const std::function<bool(HWND)>& wanted, const std::string& what, DWORD milliseconds);
    void CheckEndedHost();
    // Wine's own overrides of one program, by its file name: the libraries it must not load.
    std::string ProgramWithout(const std::vector<std::string>& disabled);
    void ForgetOverrides();

    std::unique_ptr<HostProcess> m_host;
    std::vector<HWND> m_expected;
    std::string m_program;
    std::string m_overridesKey;
    std::string m_scannerSettings;
};
} // namespace qvxtest

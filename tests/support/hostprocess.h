// The reference host, halvoscan.exe, run by an end-to-end test as a program of its own. The test is its
// debugger: a thread of this object starts it, keeps every line of its debugger output (the host's trace
// lines and the wizard's assertion reports) and ends it when it crashes, while the test's own thread
// presses its controls.
#pragma once
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qvxtest
{
struct HostLaunch
{
    std::string program;                // the host's full path
    std::vector<std::string> arguments; // each one quoted on the command line
    std::string scannerSettings;        // the virtual scanner's settings file (VSCANNER_INI), or ""
};

class HostProcess
{
public:
    explicit HostProcess(const HostLaunch& launch);
    // Ends the host when it still runs.
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // The process id once started, 0 when it could not be started.
    DWORD Id() const { return m_processId; }
    bool Running() const;
    // Waits for the host to end; false on timeout.
    bool WaitForExit(DWORD milliseconds);
    DWORD ExitCode() const { return m_exitCode; }
    // Set when the host ended by an exception that it did not handle.
    bool Crashed() const { return m_crashed; }
    void Kill();
    // Waits until the host waits for input with nothing left in its queue; false on timeout.
    bool WaitUntilIdle(DWORD milliseconds) const;

    // Every debugger-output line so far, in order.
    std::vector<std::string> Output() const;
    // The host's trace lines of one event ("halvoscan: EVENT DETAIL"): their details, in order.
    std::vector<std::string> Traces(const std::string& event) const;
    // The wizard's assertion reports so far.
    std::vector<std::string> AssertionReports() const;

private:
    void Debug(HostLaunch launch);
    void AddOutput(const std::string& text);

    std::thread m_thread;
    HANDLE m_started;
    HANDLE m_ended;
    DWORD m_processId = 0;
    HANDLE m_process = nullptr;
    DWORD m_exitCode = 0;
    bool m_crashed = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::string m_partial;
};

// The host's trace line prefix.
inline constexpr char kHostTracePrefix[] = "halvoscan: ";
} // namespace qvxtest

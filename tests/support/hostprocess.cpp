// Starting the host under this process as its debugger, and the debugger loop.
#include "support/hostprocess.h"

#include "support/debugloop.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace qvxtest
{
namespace
{
std::string Quoted(const std::string& word)
{
    return "\"" + word + "\"";
}

// This process's environment with some variables replaced (an empty value removes one).
std::string EnvironmentWith(const std::map<std::string, std::string>& changes)
{
    // Entries lie back to back, each ended by a null, and an empty one ends the block.
    std::string block;
    char* all = GetEnvironmentStringsA();
    for (const char* entry = all; *entry; entry += std::strlen(entry) + 1)
    {
        std::string text = entry;
        // The search starts at 1 because Windows keeps entries such as "=C:=C:\dir", whose name
        // itself begins with the equals sign.
        std::string name = text.substr(0, text.find('=', 1));
        bool replaced = false;
        for (const auto& [changed, value] : changes)
            replaced = replaced || lstrcmpiA(changed.c_str(), name.c_str()) == 0;
        if (!replaced)
            block += text + '\0';
    }
    FreeEnvironmentStringsA(all);
    for (const auto& [name, value] : changes)
    {
        if (!value.empty())
            block += name + "=" + value + '\0';
    }
    return block + '\0';
}

} // namespace

HostProcess::HostProcess(const HostLaunch& launch)
    : m_started(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_ended(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    // A debuggee's events go to the thread that started it: the loop runs where the process is made.
    m_thread = std::thread([this, launch] { Debug(launch); });
    // Debug sets this event whether or not the start succeeded, so afterwards the process id and
    // handle no longer change.
    WaitForSingleObject(m_started, INFINITE);
}

HostProcess::~HostProcess()
{
    // Kill lets the debugger loop finish, which the join needs; the handles are closed last
    // because the thread uses them.
    Kill();
    m_thread.join();
    if (m_process)
        CloseHandle(m_process);
    CloseHandle(m_started);
    CloseHandle(m_ended);
}

bool HostProcess::Running() const
{
    return m_processId && WaitForSingleObject(m_ended, 0) == WAIT_TIMEOUT;
}

bool HostProcess::WaitForExit(DWORD milliseconds)
{
    return WaitForSingleObject(m_ended, milliseconds) == WAIT_OBJECT_0;
}

void HostProcess::Kill()
{
    if (Running() && m_process)
        TerminateProcess(m_process, 9);
    // Termination is only a request: the debugger thread must still take the exit event and store
    // the exit code.
    WaitForExit(10000);
}

bool HostProcess::WaitUntilIdle(DWORD milliseconds) const
{
    return Running() && WaitForInputIdle(m_process, milliseconds) == 0;
}

std::vector<std::string> HostProcess::Output() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> HostProcess::Traces(const std::string& event) const
{
    // The event must be a whole word. For "open", the line "halvoscan: open" gives an empty
    // detail, "halvoscan: open a.bmp" gives "a.bmp", and "halvoscan: opened" is passed over.
    const std::string start = kHostTracePrefix + event;
    std::vector<std::string> details;
    for (const std::string& line : Output())
    {
        if (line.rfind(start, 0) != 0)
            continue;
        if (line.size() == start.size())
            details.emplace_back();
        else if (line[start.size()] == ' ')
            details.push_back(line.substr(start.size() + 1));
    }
    return details;
}

std::vector<std::string> HostProcess::AssertionReports() const
{
    std::vector<std::string> reports;
    for (const std::string& line : Output())
    {
        if (line.rfind("Assertion Failed:", 0) == 0)
            reports.push_back(line);
    }
    return reports;
}

void HostProcess::AddOutput(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    // A string may hold part of a line or several: "ab\r\ncd" adds "ab" and keeps "cd" until a
    // later string brings its line end.
    m_partial += text;
    for (size_t end; (end = m_partial.find('\n')) != std::string::npos;)
    {
        std::string line = m_partial.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(line);
        m_partial.erase(0, end + 1);
    }
}

void HostProcess::Debug(HostLaunch launch)
{
    // An empty settings path removes the variable, so the host does not inherit this process's
    // own.
    std::string environment = EnvironmentWith({{"VSCANNER_INI", launch.scannerSettings}});
    std::string line = Quoted(launch.program);
    for (const std::string& argument : launch.arguments)
        line += " " + Quoted(argument);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    std::string folder = launch.program.substr(0, launch.program.find_last_of('\\') + 1);
    // With no program name given, Windows takes it from the first quoted word of the line, whose
    // buffer must be writable.
    BOOL created = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS,
                                  environment.data(), folder.c_str(), &startup, &child);
    if (!created)
    {
        std::fprintf(stderr, "cannot start %s (%lu)\n", launch.program.c_str(), GetLastError());
        // Ended is set first, so that WaitForExit already succeeds when the constructor returns.
        SetEvent(m_ended);
        SetEvent(m_started);
        return;
    }
    m_processId = child.dwProcessId;
    m_process = child.hProcess;
    SetEvent(m_started);

    DebugHandlers handlers;
    handlers.output = [this](const std::string& text) { AddOutput(text); };
    handlers.crashed = [this](DWORD code) {
        char text[96];
        // The line end makes AddOutput store the message at once.
        std::snprintf(text, sizeof text, "the host crashed (exception 0x%08lx)\n", code);
        AddOutput(text);
        m_crashed = true;
    };
    m_exitCode = RunDebugLoop(child.hProcess, handlers);
    CloseHandle(child.hThread);
    // Set last, so that whoever sees the host as ended reads the final exit code and crash flag.
    SetEvent(m_ended);
}
} // namespace qvxtest

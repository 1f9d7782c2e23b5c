// Starting the configuration program and the message loop that waits for it.
#include "pages/setupprogram.h"

#include <vector>

namespace
{
// Owns the two handles of a started process.
struct ProcessHandles
{
    PROCESS_INFORMATION info{};
    ProcessHandles() = default;
    ProcessHandles(const ProcessHandles&) = delete;
    ProcessHandles& operator=(const ProcessHandles&) = delete;
    ~ProcessHandles()
    {
        if (info.hThread)
            CloseHandle(info.hThread);
        if (info.hProcess)
            CloseHandle(info.hProcess);
    }
};

// Dispatches every queued message; FALSE when the quit message was among them (its code in quitCode).
BOOL DispatchQueued(WPARAM& quitCode)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            quitCode = msg.wParam;
            return FALSE;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return TRUE;
}
} // namespace

CString JoinProgramPath(const CString& directory, const char* file)
{
    CString path(directory);
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    path += file;
    return path;
}

ProgramRun RunProgramAndWait(const CString& directory, const char* file, const char* commandLine)
{
    const CString path = JoinProgramPath(directory, file);
    // The command line must be writable for CreateProcess.
    std::vector<char> line(commandLine, commandLine + lstrlenA(commandLine) + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoA(&startup);
    ProcessHandles process;
    if (!CreateProcessA(path, line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr, directory, &startup,
                        &process.info))
        return ProgramRun::NotStarted;
    if (WaitForInputIdle(process.info.hProcess, INFINITE) != 0)
        return ProgramRun::NotIdle;
    // Sleep until the program ends or a message arrives; the messages are dispatched so that the
    // disabled sheet still paints.
    for (;;)
    {
        WPARAM quitCode = 0;
        if (!DispatchQueued(quitCode))
        {
            PostQuitMessage(static_cast<int>(quitCode));
            return ProgramRun::Quit;
        }
        const DWORD woken = MsgWaitForMultipleObjects(1, &process.info.hProcess, FALSE, INFINITE, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0)
            return ProgramRun::Ended;
        if (woken != WAIT_OBJECT_0 + 1)
            return ProgramRun::NotIdle;
    }
}

/*
 * Pumps the debug events of a child process until its exit event arrives, and turns them into
 * calls of the handlers that are set. The debuggee stands still from each event until it is
 * continued, so its memory is read and the handlers run while it is stopped.
 */
#include "support/debugloop.h"

namespace qvxtest
{
namespace
{
constexpr DWORD kQuietMilliseconds = 50;

std::string ReadDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info)
{
    std::string text(info.nDebugStringLength, '\0');
    SIZE_T read = 0;
    if (info.fUnicode || !ReadProcessMemory(process, info.lpDebugStringData, text.data(), text.size(), &read))
        return "";
    // Keeps only the bytes really read; the reported length can count the terminator, which the
    // loop below strips.
    text.resize(read);
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}
} // namespace

DWORD RunDebugLoop(HANDLE process, const DebugHandlers& handlers)
{
    DWORD exitCode = 2;
    for (bool running = true; running;)
    {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, kQuietMilliseconds))
        {
            if (handlers.quiet)
                handlers.quiet();
            continue;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode)
        {
        case OUTPUT_DEBUG_STRING_EVENT:
            if (handlers.output)
                handlers.output(ReadDebugString(process, event.u.DebugString));
            break;
        case EXCEPTION_DEBUG_EVENT:
            // Windows raises a breakpoint when a debuggee starts, which must count as handled;
            // other exceptions go to the debuggee's own handlers.
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                status = DBG_EXCEPTION_NOT_HANDLED;
            // A second chance means that none of them took it. The loop still runs on to the exit
            // event.
            if (!event.u.Exception.dwFirstChance)
            {
                if (handlers.crashed)
                    handlers.crashed(event.u.Exception.ExceptionRecord.ExceptionCode);
                TerminateProcess(process, 3);
            }
            break;
        case CREATE_PROCESS_DEBUG_EVENT:
            // The event hands over this file handle, which would leak if left open.
            if (event.u.CreateProcessInfo.hFile)
                CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (event.u.LoadDll.hFile)
                CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            exitCode = event.u.ExitProcess.dwExitCode;
            running = false;
            break;
        default:
            break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    }
    return exitCode;
}
} // namespace qvxtest

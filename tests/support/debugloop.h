// The debugger loop of a test program that runs another program as its debuggee: its debugger output is
// handed on, an exception it does not handle ends it, and quiet spells give the caller a turn.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace qvxtest
{
struct DebugHandlers
{
    std::function<void(const std::string& text)> output; // each debugger-output string
    std::function<void(DWORD code)> crashed;             // before the debuggee is ended with exit code 3
    std::function<void()> quiet;                         // every 50 ms without an event
};

// Runs until the debuggee (started with DEBUG_ONLY_THIS_PROCESS by this thread) ends; answers its exit code.
DWORD RunDebugLoop(HANDLE process, const DebugHandlers& handlers);
} // namespace qvxtest

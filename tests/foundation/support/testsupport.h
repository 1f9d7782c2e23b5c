// Test support of the foundation suites. Hooks replace an import of the test program itself (the code
// under test is linked into it), so that assertion reports, message boxes and WinHelp calls are recorded
// instead of shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Replaces the test program's import of `function` (from any DLL) while it lives.
class ImportHook
{
public:
    ImportHook(const char* function, const void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

    bool Installed() const { return m_slot != nullptr; }
    void* Original() const { return m_original; }

private:
    void** m_slot = nullptr;
    void* m_original = nullptr;
};

// Records the assertion reports ("Assertion Failed: ..." debugger lines) and answers every message box
// with Ignore, recording its caption and text.
class AssertionRecorder
{
public:
    AssertionRecorder();
    ~AssertionRecorder();

    std::vector<std::string> reports;
    std::vector<std::string> boxes; // "caption|text"

private:
    ImportHook m_debugOutput;
    ImportHook m_messageBox;
};

// Loads scnintl.dll beside the test program once and makes it the resource instance.
HINSTANCE LoadTestResources();

// Runs the thread's pending messages.
void PumpMessages();

// Copies what the screen shows of a window into a .bmp file (for looking at it), answering success.
bool SaveWindowPicture(HWND window, const char* path);

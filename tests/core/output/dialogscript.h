// Answers the wizard's question dialogs that come up while a test runs: each one is recorded with its
// message and closed through the next scripted button, so the code under test goes through the real
// dialogs and their answers. The answer is posted as the dialog is made, so it is taken before the
// dialog's loop first shows it: the dialog never appears, and the message-box watcher of isolated tests
// never sees it. A question beyond the script fails the test and is closed with No, OK or Cancel.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

class DialogScript
{
public:
    explicit DialogScript(std::vector<int> buttons = {});
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The messages of the questions answered so far, in order.
    std::vector<std::string> messages;
    // The buttons not pressed yet.
    std::vector<int> buttons;

private:
    static LRESULT CALLBACK OnCreate(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND dialog);
    HHOOK m_CreateHook = nullptr;
    HHOOK m_MessageHook = nullptr;
};

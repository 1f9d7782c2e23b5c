/*
 * Two hooks on the current thread answer question dialogs while the code under test runs. The
 * creation hook posts a private registered message to each new window of the dialog class, and the
 * message hook hands that window to the running script once the message leaves the queue. Hook
 * procedures carry no object pointer, so both reach the script through one global, which leaves
 * room for one script at a time.
 */
#include "dialogscript.h"

#include "resources/resource.h"

#include <gtest/gtest.h>

namespace
{
DialogScript* g_script = nullptr;
const UINT g_answerMessage = RegisterWindowMessageA("DialogScriptAnswer");

bool IsDialog(HWND window)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof(name));
    return lstrcmpA(name, "#32770") == 0;
}
} // namespace

DialogScript::DialogScript(std::vector<int> script) : buttons(std::move(script))
{
    g_script = this;
    m_CreateHook = SetWindowsHookExA(WH_CBT, OnCreate, nullptr, GetCurrentThreadId());
    m_MessageHook = SetWindowsHookExA(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId());
}

DialogScript::~DialogScript()
{
    UnhookWindowsHookEx(m_MessageHook);
    UnhookWindowsHookEx(m_CreateHook);
    g_script = nullptr;
    EXPECT_TRUE(buttons.empty()) << buttons.size() << " scripted answers were not asked for";
}

LRESULT CALLBACK DialogScript::OnCreate(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    // The dialog has no controls yet at this point, so it can't be answered here; the posted
    // message waits until the thread next pumps its queue.
    if (code == HCBT_CREATEWND && g_script && IsDialog(window))
        PostMessageA(window, g_answerMessage, 0, 0);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK DialogScript::OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* message = reinterpret_cast<MSG*>(lParam);
    // A peek that leaves the message queued would show it again later, and answering both times
    // would use up two buttons.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == g_answerMessage)
    {
        if (g_script && IsWindow(message->hwnd))
            g_script->Answer(message->hwnd);
        message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void DialogScript::Answer(HWND dialog)
{
    // The status dialog is a dialog too; only the questions carry a message control.
    if (!GetDlgItem(dialog, IDC_QUESTION_TEXT))
        return;
    char text[1024] = {};
    GetDlgItemTextA(dialog, IDC_QUESTION_TEXT, text, sizeof(text));
    messages.push_back(text);
    int button = 0;
    if (!buttons.empty())
    {
        button = buttons.front();
        buttons.erase(buttons.begin());
    }
    else
    {
        ADD_FAILURE() << "an unexpected question: " << text;
        for (int way_out : {IDNO, IDOK, IDCANCEL})
            if (GetDlgItem(dialog, way_out))
            {
                button = way_out;
                break;
            }
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

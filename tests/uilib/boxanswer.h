// Answers the message boxes of this test program (dialogs that hold a message text) with OK and keeps
// their captions and texts; every other dialog is left to the test that opened it.
#pragma once
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace uilibtest
{
struct AnsweredBox
{
    std::string caption;
    std::string text;
};

// Polls from its own thread, because a message box blocks the thread that opened it until it is
// answered.
class MessageBoxAnswer
{
public:
    MessageBoxAnswer() : m_thread([this] { Watch(); }) {}
    ~MessageBoxAnswer()
    {
        // The flag must be set before the join, as Watch leaves its loop only when it sees it; the
        // join can last one sleep and scan.
        m_stop = true;
        m_thread.join();
    }
    MessageBoxAnswer(const MessageBoxAnswer&) = delete;
    MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

    // Swapping empties the list, so a second call returns only boxes answered since the first.
    std::vector<AnsweredBox> Take()
    {
        std::lock_guard lock(m_mutex);
        std::vector<AnsweredBox> boxes;
        boxes.swap(m_boxes);
        return boxes;
    }

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM data)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char name[32] = {};
        GetClassNameA(window, name, sizeof name);
        // "#32770" is the window class of system dialogs; control 0xFFFF is the one Watch reads
        // the message from.
        if (process == GetCurrentProcessId() && IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0 &&
            GetDlgItem(window, 0xFFFF))
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
    }
    void Watch()
    {
        std::vector<HWND> answered;
        while (!m_stop)
        {
            Sleep(50);
            std::vector<HWND> found;
            EnumWindows(Collect, reinterpret_cast<LPARAM>(&found));
            for (HWND window : found)
            {
                // A box can still be visible in the next scan, and without this check it would be
                // recorded twice.
                bool seen = false;
                for (HWND old : answered)
                    seen = seen || old == window;
                if (seen)
                    continue;
                char caption[256] = {};
                char text[1024] = {};
                GetWindowTextA(window, caption, sizeof caption);
                GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
                {
                    std::lock_guard lock(m_mutex);
                    // Recorded before OK is posted, so the entry is already there when the message
                    // box call returns.
                    m_boxes.push_back({caption, text});
                }
                PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                answered.push_back(window);
            }
            // Windows reuses handle values, so a stale one could make a new box look answered.
            std::erase_if(answered, [](HWND window) { return !IsWindow(window); });
        }
    }

    std::mutex m_mutex;
    std::vector<AnsweredBox> m_boxes;
    volatile bool m_stop = false;
    // Declared last: members initialize in order, and Watch uses the others at once.
    std::thread m_thread;
};

// The folder of the uilib tests' window pictures, beside the build's programs; made when missing.
inline std::string ShotFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    folder = folder.substr(0, folder.find_last_of("\\/") + 1) + "..\\uilib-shots\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}
} // namespace uilibtest

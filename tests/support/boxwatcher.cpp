// Finds this process's dialog-class windows (message boxes are "#32770") and answers them.
#include "support/boxwatcher.h"

#include <algorithm>
#include <utility>

namespace qvxtest
{
namespace
{
struct Found
{
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM data)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0)
        reinterpret_cast<Found*>(data)->windows.push_back(window);
    return TRUE;
}
} // namespace

// The thread is the last member declared, so the event, the mutex and the list exist before Watch
// can touch them.
BoxWatcher::BoxWatcher() : m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_thread([this] { Watch(); }) {}

BoxWatcher::~BoxWatcher()
{
    SetEvent(m_stop);
    // Watch waits on the event, so its handle may be closed only once the thread has ended.
    m_thread.join();
    CloseHandle(m_stop);
}

std::vector<SeenBox> BoxWatcher::Take()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_boxes, {});
}

void BoxWatcher::Watch()
{
    std::vector<HWND> answered;
    // The wait is also the pause between two scans, and setting the event ends it at once.
    while (WaitForSingleObject(m_stop, 50) == WAIT_TIMEOUT)
    {
        Found found;
        EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&found));
        for (HWND window : found.windows)
        {
            if (std::find(answered.begin(), answered.end(), window) != answered.end() && IsWindow(window))
                continue;
            SeenBox box;
            char text[1024] = {};
            GetWindowTextA(window, text, sizeof text);
            box.caption = text;
            // The buffer still holds the caption, which must not pass for the text when the box
            // has none.
            text[0] = '\0';
            GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
            box.text = text;
            {
                // Recorded before the button is posted, so a test finds the box in Take once its
                // message box call has returned.
                std::lock_guard lock(m_mutex);
                m_boxes.push_back(box);
            }
            int button = GetDlgItem(window, IDIGNORE) ? IDIGNORE : IDOK;
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            answered.push_back(window);
        }
    }
}
} // namespace qvxtest

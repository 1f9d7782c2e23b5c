// Watches for message boxes of this process, records their caption and text, and closes each with Ignore
// (or OK), so that a test can check the boxes it provoked and a stray box cannot hang it. Boxes shown by a
// library entry, under the loader lock, can stall this thread: isolated tests use BoxRecord instead.
#pragma once
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qvxtest
{
struct SeenBox
{
    std::string caption;
    std::string text;
};

class BoxWatcher
{
public:
    BoxWatcher();
    ~BoxWatcher();
    std::vector<SeenBox> Take();

private:
    void Watch();
    std::vector<SeenBox> m_boxes;
    std::mutex m_mutex;
    HANDLE m_stop;
    std::thread m_thread;
};
} // namespace qvxtest

// The message boxes of an isolated test program: the original process finds each box of the copy, records
// its caption and text and closes it with Ignore (or OK); the copy reads the record back. So a test can
// check the boxes it provoked, even those shown while a library entry holds the loader lock, and a stray
// box cannot hang it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace qvxtest
{
struct SeenBox
{
    std::string caption;
    std::string text;
};

// In the original process: answers the boxes of the process `processId` that are not answered yet and
// appends them to the record file.
void AnswerBoxesOf(DWORD processId, const std::string& recordPath, std::vector<HWND>& answered);

// In the copy: the boxes recorded since the watcher was made or last asked.
class BoxWatcher
{
public:
    BoxWatcher() { Take(); }
    std::vector<SeenBox> Take();

private:
    size_t m_offset = 0;
};
} // namespace qvxtest

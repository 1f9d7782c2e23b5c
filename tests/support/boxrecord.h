// The message boxes of an isolated test program: the original process finds each box of the copy, records
// its caption and text and closes it with Ignore (or OK); the copy reads the record back. Unlike a watcher
// thread inside the copy, this also answers boxes shown while a library entry holds the loader lock.
#pragma once
#include "support/boxwatcher.h"

#include <windows.h>

#include <string>
#include <vector>

namespace qvxtest
{
// In the original process: answers the boxes of the process `processId` that are not answered yet and
// appends them to the record file.
void AnswerBoxesOf(DWORD processId, const std::string& recordPath, std::vector<HWND>& answered);

// In the copy: the boxes recorded since this object was made or last asked.
class BoxRecord
{
public:
    BoxRecord() { Take(); }
    std::vector<SeenBox> Take();

private:
    size_t m_offset = 0;
};
} // namespace qvxtest

// Message boxes are dialog-class windows ("#32770") whose text is the static control 0xFFFF. Their texts
// are read without sending messages, so a box whose thread is busy cannot stall the reader.
#include "support/boxrecord.h"

#include "support/hostwindows.h"
#include "support/isolated.h"

#include <algorithm>
#include <fstream>

namespace qvxtest
{
namespace
{
// Fields and records of the record file; message texts hold line ends of their own.
constexpr char kFieldEnd = '\x1f';
constexpr char kRecordEnd = '\x1e';
} // namespace

void AnswerBoxesOf(DWORD processId, const std::string& recordPath, std::vector<HWND>& answered)
{
    for (HWND window : TopWindowsOf(processId))
    {
        if (!IsDialogWindow(window) || std::find(answered.begin(), answered.end(), window) != answered.end())
            continue;
        std::ofstream record(recordPath, std::ios::binary | std::ios::app);
        record << WindowText(window) << kFieldEnd << WindowText(GetDlgItem(window, 0xFFFF)) << kRecordEnd;
        record.close();
        int button = GetDlgItem(window, IDIGNORE) ? IDIGNORE : IDOK;
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        answered.push_back(window);
    }
    // Forget windows that are gone, so that a new box with a reused handle is answered too.
    std::erase_if(answered, [](HWND window) { return !IsWindow(window); });
}

std::vector<SeenBox> BoxRecord::Take()
{
    std::ifstream record(Isolated().root + "boxes.log", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    std::vector<SeenBox> boxes;
    size_t position = m_offset;
    for (size_t end; (end = all.find(kRecordEnd, position)) != std::string::npos; position = end + 1)
    {
        std::string entry = all.substr(position, end - position);
        size_t field = entry.find(kFieldEnd);
        boxes.push_back({entry.substr(0, field), field == std::string::npos ? "" : entry.substr(field + 1)});
    }
    m_offset = position;
    return boxes;
}
} // namespace qvxtest

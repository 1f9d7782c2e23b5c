// Message boxes are dialog-class windows ("#32770") whose text is the static control 0xFFFF. Their texts
// are read without sending messages, so a box whose thread is busy cannot stall the reader.
#include "support/boxrecord.h"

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

struct Search
{
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == search->processId && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0)
        search->windows.push_back(window);
    return TRUE;
}

std::string TextOf(HWND window)
{
    wchar_t wide[1024] = {};
    int length = window ? InternalGetWindowText(window, wide, 1024) : 0;
    char text[2048] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, length, text, sizeof text - 1, nullptr, nullptr);
    return text;
}
} // namespace

void AnswerBoxesOf(DWORD processId, const std::string& recordPath, std::vector<HWND>& answered)
{
    Search search{processId, {}};
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows)
    {
        if (std::find(answered.begin(), answered.end(), window) != answered.end())
            continue;
        std::ofstream record(recordPath, std::ios::binary | std::ios::app);
        record << TextOf(window) << kFieldEnd << TextOf(GetDlgItem(window, 0xFFFF)) << kRecordEnd;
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

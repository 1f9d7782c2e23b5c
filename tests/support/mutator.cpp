// The damage of MutateFile, and the guard page of GuardedBytes.
#include "support/mutator.h"

#include <windows.h>

#include <algorithm>
#include <random>

namespace qvxtest
{
namespace
{
// Values no sound file holds: past every integer, negative, not a number, of the wrong type, huge and
// without end, or control bytes.
const std::vector<std::string>& HostileValues()
{
    static const std::vector<std::string> values = {
        "",
        "-1",
        "-2147483648",
        "2147483647",
        "4294967296",
        "99999999999999999999999",
        "1e309",
        "-1e308",
        "nan",
        "inf",
        "0.000001",
        "abc",
        std::string(5000, '7'),
        std::string(3000, 'x'),
        std::string("\x01\x02\xff\x00\x7f", 5),
    };
    return values;
}

struct Line
{
    size_t start;
    size_t end; // the line's text ends here, before its line end
    size_t next;
};

std::vector<Line> SplitLines(const std::string& text)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
        {
            lines.push_back({start, text.size(), text.size()});
            break;
        }
        size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        lines.push_back({start, end, next});
        start = next;
    }
    return lines;
}

// Where a line's value starts (see MutateFile).
size_t ValueStart(const std::string& text, const Line& line)
{
    const std::string body = text.substr(line.start, line.end - line.start);
    size_t at = body.find('=');
    if (at == std::string::npos)
        at = body.rfind(' ');
    return at == std::string::npos ? line.start : line.start + at + 1;
}

std::string RandomBytes(std::mt19937& random, size_t count)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(random));
    return bytes;
}

// One random change of a file.
void ChangeAtRandom(std::string& bytes, std::mt19937& random)
{
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count ? count - 1 : 0)(random); };
    switch (pick(7))
    {
    case 0: // flip a bit
        if (!bytes.empty())
            bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
        break;
    case 1: // a byte of any value
        if (!bytes.empty())
            bytes[pick(bytes.size())] = static_cast<char>(pick(256));
        break;
    case 2: // a stretch removed
        if (!bytes.empty())
        {
            size_t at = pick(bytes.size());
            bytes.erase(at, pick(64) + 1);
        }
        break;
    case 3: // random bytes inserted
        bytes.insert(pick(bytes.size() + 1), RandomBytes(random, pick(32) + 1));
        break;
    case 4: { // a line doubled
        std::vector<Line> lines = SplitLines(bytes);
        if (!lines.empty())
        {
            const Line& line = lines[pick(lines.size())];
            bytes.insert(line.next, bytes.substr(line.start, line.next - line.start));
        }
        break;
    }
    case 5: { // a value replaced
        std::vector<Line> lines = SplitLines(bytes);
        if (!lines.empty())
        {
            const Line& line = lines[pick(lines.size())];
            size_t start = ValueStart(bytes, line);
            bytes.replace(start, line.end - start, HostileValues()[pick(HostileValues().size())]);
        }
        break;
    }
    default: // line ends removed, so that lines run together
        for (size_t at = bytes.find('\n'); at != std::string::npos && pick(3) == 0; at = bytes.find('\n', at))
            bytes.erase(at, 1);
        break;
    }
}
} // namespace

std::vector<MutatedFile> MutateFile(const std::string& valid, unsigned seed, int randomCount)
{
    std::vector<MutatedFile> files;
    files.push_back({"empty", ""});
    // Cut after every byte of short files, at about two hundred points of long ones.
    const size_t step = valid.size() / 200 + 1;
    for (size_t length = 1; length < valid.size(); length += step)
        files.push_back({"cut at " + std::to_string(length), valid.substr(0, length)});

    const std::vector<Line> lines = SplitLines(valid);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const Line& line = lines[i];
        std::string dropped = valid;
        dropped.erase(line.start, line.next - line.start);
        files.push_back({"line " + std::to_string(i + 1) + " dropped", dropped});
        const size_t start = ValueStart(valid, line);
        for (size_t v = 0; v < HostileValues().size(); ++v)
        {
            std::string changed = valid;
            changed.replace(start, line.end - start, HostileValues()[v]);
            files.push_back({"line " + std::to_string(i + 1) + " value " + std::to_string(v), changed});
        }
    }
    // The last line without its line end: a text that runs to the end of the file.
    if (!lines.empty() && lines.back().next > lines.back().end)
        files.push_back({"no final line end", valid.substr(0, lines.back().end)});

    std::mt19937 random(seed);
    files.push_back({"random bytes", RandomBytes(random, valid.size())});
    for (int n = 0; n < randomCount; ++n)
    {
        std::string bytes = valid;
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int c = 0; c < changes; ++c)
            ChangeAtRandom(bytes, random);
        files.push_back({"random " + std::to_string(seed) + "/" + std::to_string(n), bytes});
    }
    return files;
}

GuardedBytes::GuardedBytes(const std::string& bytes) : m_size(static_cast<int>(bytes.size()))
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const size_t page = system.dwPageSize;
    const size_t pages = (bytes.size() + page - 1) / page + 1;
    m_block = VirtualAlloc(nullptr, pages * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!m_block)
        return;
    char* guard = static_cast<char*>(m_block) + (pages - 1) * page;
    DWORD old = 0;
    VirtualProtect(guard, page, PAGE_NOACCESS, &old);
    m_data = guard - bytes.size();
    std::copy(bytes.begin(), bytes.end(), m_data);
}

GuardedBytes::~GuardedBytes()
{
    if (m_block)
        VirtualFree(m_block, 0, MEM_RELEASE);
}
} // namespace qvxtest

// Damaged copies of a valid file, for tests that feed a reader every kind of damage a file on disk can
// suffer: cut short at many points, emptied, lines dropped or doubled, values replaced by hostile ones
// (huge numbers and lengths, negative, not a number, wrong types, texts without end), bytes flipped and
// random bytes. The same seed gives the same files, so a failing case can be run again by its name.
#pragma once
#include <string>
#include <vector>

namespace qvxtest
{
struct MutatedFile
{
    std::string name; // what was done, for failure messages
    std::string bytes;
};

// Every cut, every line dropped, every line's value replaced by every hostile value, and `randomCount`
// files of several random changes each. A line's value is the text after its first "=", else after its
// last blank, else the whole line.
std::vector<MutatedFile> MutateFile(const std::string& valid, unsigned seed, int randomCount);

// Bytes that end exactly where a page the process may not read begins, so that a reader that goes past
// the end crashes at once instead of reading a neighbour's memory.
class GuardedBytes
{
public:
    explicit GuardedBytes(const std::string& bytes);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    char* data() const { return m_data; }
    int size() const { return m_size; }

private:
    void* m_block = nullptr;
    char* m_data = nullptr;
    int m_size = 0;
};
} // namespace qvxtest

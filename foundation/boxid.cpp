// Reading the product file "box.id". The layout: a header "BOXID-n" (n from 0 to 3), the product name, the
// registry subkey, a reserved line, then the blocks "CW", "CRT" and "LCN", each a line of word and length
// followed directly by that many scrambled bytes. The last two blocks are optional.
#include "foundation/boxid.h"

#include "foundation/pathutils.h"
#include "foundation/rdlutils.h"
#include "resource.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Belongs to the file format: the tool that writes box files scrambles with the same five characters.
constexpr char kBoxTextKey[] = "QvXbx";
constexpr int kPlainMode = 1;
constexpr char kDefaultSubkey[] = "HalvoSKETCH\\8.0";
constexpr char kConfigValueName[] = "ConfigDir";
// Box files are a few kilobytes; anything far larger is not one.
constexpr DWORD kLargestBoxFile = 1 << 20;
constexpr int kLongestWord = 15;

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A block line: a word, blanks and a decimal length, as "%s %d" reads it, with the word bounded.
bool ScanBlockLine(const char* line, char (&word)[kLongestWord + 1], long long* length)
{
    const char* p = line;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    while (*p && *p != ' ' && *p != '\t')
        ++p;
    size_t wordLength = static_cast<size_t>(p - start);
    if (wordLength == 0 || wordLength > kLongestWord)
        return false;
    std::memcpy(word, start, wordLength);
    word[wordLength] = '\0';
    char* end = nullptr;
    errno = 0;
    *length = std::strtoll(p, &end, 10);
    return end != p && errno == 0;
}

void CopyCut(char* buffer, int size, const char* text)
{
    if (!buffer || size <= 0)
        return;
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(size - 1))
        length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// The product name the running program carries as a string of its own.
CString ExpectedProductName()
{
    char name[256] = {};
    LoadStringA(AfxGetInstanceHandle(), IDS_PRODUCT_NAME, name, sizeof name);
    size_t length = std::strlen(name);
    while (length > 0 && name[length - 1] == ' ')
        name[--length] = '\0';
    return name;
}
} // namespace

BoxTextKey::BoxTextKey() : m_strKey(kBoxTextKey), m_nMode(kPlainMode) {}

void BoxTextKey::Unscramble(char* buffer, int length, int start) const
{
    const int keyLength = m_strKey.GetLength();
    for (int i = 0; i < length; ++i)
    {
        unsigned char key = static_cast<unsigned char>(m_strKey.GetAt((start + i) % keyLength));
        buffer[i] = static_cast<char>(static_cast<unsigned char>(buffer[i]) - key);
    }
}

IMPLEMENT_DYNAMIC(WBoxID, CObject)

WBoxID::WBoxID()
{
    Reset();
}

void WBoxID::Reset()
{
    m_nVersion = 3;
    m_strProduct.Empty();
    m_strSubkey.Empty();
    m_strReserved.Empty();
    m_strNotices.Empty();
    m_strCredits.Empty();
    m_strAgreement.Empty();
    m_bRead = 0;
}

char* WBoxID::ReadLine(char* buffer, int length, int* position)
{
    int start = *position;
    int end = start;
    while (end < length && !IsLineEnd(buffer[end]))
        ++end;
    if (end >= length)
        return nullptr;
    // One further CR or LF belongs to the same line end.
    int next = end + 1;
    if (next < length && IsLineEnd(buffer[next]))
        ++next;
    buffer[end] = '\0';
    *position = next;
    return buffer + start;
}

bool WBoxID::ReadBlock(char* data, int length, int* position, const char* word, CString& text, bool* ended)
{
    char* line = ReadLine(data, length, position);
    *ended = line == nullptr;
    if (!line)
        return false;
    char found[kLongestWord + 1];
    long long size = 0;
    if (!ScanBlockLine(line, found, &size) || std::strcmp(found, word) != 0)
        return false;
    if (size <= 0)
    {
        text.Empty();
        return true;
    }
    if (size > length - *position)
        return false;
    char* bytes = data + *position;
    BoxTextKey().Unscramble(bytes, static_cast<int>(size), 0);
    text = CString(bytes, static_cast<int>(size));
    *position += static_cast<int>(size);
    return true;
}

BOOL WBoxID::Parse(char* data, int length)
{
    Reset();
    int position = 0;
    const char* header = ReadLine(data, length, &position);
    if (!header || std::strncmp(header, "BOXID", 5) != 0 || header[5] != '-')
        return FALSE;
    int version = std::atoi(header + 6);
    if (version < 0 || version > 3)
        return FALSE;
    const char* product = ReadLine(data, length, &position);
    const char* subkey = product ? ReadLine(data, length, &position) : nullptr;
    const char* reserved = subkey ? ReadLine(data, length, &position) : nullptr;
    if (!reserved)
        return FALSE;
    CString notices, credits, agreement;
    bool ended = false;
    if (!ReadBlock(data, length, &position, "CW", notices, &ended))
        return FALSE;
    if (!ReadBlock(data, length, &position, "CRT", credits, &ended) && !ended)
        return FALSE;
    if (!ended && !ReadBlock(data, length, &position, "LCN", agreement, &ended) && !ended)
        return FALSE;
    m_nVersion = version;
    m_strProduct = product;
    m_strSubkey = subkey;
    m_strReserved = reserved;
    m_strNotices = notices;
    m_strCredits = credits;
    m_strAgreement = agreement;
    m_bRead = 1;
    return TRUE;
}

WBoxID::FileResult WBoxID::ParseFileResult(const char* path)
{
    Reset();
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FileResult::Unreadable;
    DWORD size = GetFileSize(file, nullptr);
    FileResult result = FileResult::Rejected;
    if (size != INVALID_FILE_SIZE && size <= kLargestBoxFile)
    {
        std::string bytes(size, '\0');
        DWORD read = 0;
        if (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size)
            result = FileResult::Unreadable;
        else if (Parse(bytes.data(), static_cast<int>(size)))
            result = FileResult::Parsed;
    }
    CloseHandle(file);
    return result;
}

BOOL WBoxID::ParseFile(const char* path)
{
    return ParseFileResult(path) == FileResult::Parsed;
}

int WBoxID::Read()
{
    const CString expected = ExpectedProductName();
    char folder[MAX_PATH];
    char path[MAX_PATH];
    if (!GetModuleFolder(nullptr, folder, sizeof folder))
        return 0;
    std::string fallback;
    if (PathJoin(folder, "box.id", path, sizeof path) && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
    {
        FileResult result = ParseFileResult(path);
        if (result == FileResult::Unreadable)
            return 0;
        if (result == FileResult::Parsed)
        {
            if (m_strProduct.CompareNoCase(expected) == 0)
                return 1;
            fallback = path;
        }
    }
    char pattern[MAX_PATH];
    WIN32_FIND_DATAA found;
    HANDLE search =
        PathJoin(folder, "box*.id", pattern, sizeof pattern) ? FindFirstFileA(pattern, &found) : INVALID_HANDLE_VALUE;
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
                !PathJoin(folder, found.cFileName, path, sizeof path))
                continue;
            FileResult result = ParseFileResult(path);
            if (result == FileResult::Unreadable)
            {
                FindClose(search);
                Reset();
                return 0;
            }
            if (result != FileResult::Parsed)
                continue;
            if (m_strProduct.CompareNoCase(expected) == 0)
            {
                FindClose(search);
                return 1;
            }
            if (fallback.empty())
                fallback = path;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    if (fallback.empty())
    {
        Reset();
        return 0;
    }
    return ParseFileResult(fallback.c_str()) == FileResult::Parsed ? 2 : 0;
}

int WBoxID::GetConfigDir(char* value, char* keyName) const
{
    value[0] = '\0';
    CString key = "SOFTWARE\\Halvo\\";
    key += m_strSubkey.IsEmpty() ? CString(kDefaultSubkey) : m_strSubkey;
    CopyCut(keyName, MAX_PATH, key);
    if (key.GetLength() >= MAX_PATH)
        return 0;
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return 0;
    // The value need not end with a zero byte; one more byte keeps room for it.
    char data[MAX_PATH + 1] = {};
    DWORD type = 0;
    DWORD size = MAX_PATH;
    LONG status = RegQueryValueExA(handle, kConfigValueName, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return 0;
    data[size <= MAX_PATH ? size : MAX_PATH] = '\0';
    size_t length = std::strlen(data);
    if (length == 0 || length >= MAX_PATH)
        return 0;
    std::memcpy(value, data, length + 1);
    return 1;
}

int BoxGetConfigDir(char* value, int valueSize, char* keyName, int keySize)
{
    WBoxID box;
    box.Read();
    char found[MAX_PATH];
    char key[MAX_PATH];
    int result = box.GetConfigDir(found, key);
    CopyCut(keyName, keySize, key);
    if (result && std::strlen(found) >= static_cast<size_t>(valueSize))
        result = 0;
    CopyCut(value, valueSize, result ? found : "");
    return result;
}

int BoxGetProductName(char* buffer, int size)
{
    WBoxID box;
    if (box.Read() != 1)
        return 0;
    CopyCut(buffer, size, box.m_strProduct);
    return 1;
}

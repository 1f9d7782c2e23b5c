// The shell browser's arithmetic: item-id lists built by hand, the size texts, the chain of a folder and
// the drive entry it must find.
#include "pages/output/shellitems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// An item-id list of records with the given payloads, in memory of the test's own.
std::vector<BYTE> MakePidl(const std::vector<std::string>& payloads)
{
    std::vector<BYTE> bytes;
    for (const std::string& payload : payloads)
    {
        // The size counts its own two bytes: "abc" becomes 5, stored low byte first as 05 00, and
        // then the three letters.
        USHORT size = static_cast<USHORT>(sizeof(USHORT) + payload.size());
        bytes.push_back(static_cast<BYTE>(size & 0xff));
        bytes.push_back(static_cast<BYTE>(size >> 8));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
    // A record of size zero ends the list. An empty list is just these two bytes.
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// Only a view into the vector: it must not be freed, and it holds only while the vector lives
// unchanged.
LPCITEMIDLIST AsPidl(const std::vector<BYTE>& bytes)
{
    return reinterpret_cast<LPCITEMIDLIST>(bytes.data());
}

// Copies the list with its closing zero, so it can be compared directly with what MakePidl builds.
std::vector<BYTE> Bytes(LPCITEMIDLIST pidl)
{
    const BYTE* begin = reinterpret_cast<const BYTE*>(pidl);
    return std::vector<BYTE>(begin, begin + PidlSize(pidl));
}

std::vector<std::string> Names(const CStringList& list)
{
    std::vector<std::string> names;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.emplace_back(static_cast<LPCSTR>(list.GetNext(pos)));
    return names;
}
} // namespace

TEST(ItemIdLists, SizeNextCopyAndConcat)
{
    std::vector<BYTE> two = MakePidl({"abc", "de"});
    std::vector<BYTE> one = MakePidl({"xyz1"});
    std::vector<BYTE> empty = MakePidl({});
    EXPECT_EQ(0u, PidlSize(nullptr));
    EXPECT_EQ(2u, PidlSize(AsPidl(empty)));
    // Here 5 + 4 + 2 = 11 bytes: both records and the end mark.
    EXPECT_EQ(two.size(), PidlSize(AsPidl(two)));

    LPITEMIDLIST second = PidlNext(AsPidl(two));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(MakePidl({"de"}), Bytes(second));
    // After the last record the answer is null and not a pointer to the end mark, so a loop can
    // stop on null.
    EXPECT_EQ(nullptr, PidlNext(second));
    EXPECT_EQ(nullptr, PidlNext(AsPidl(empty)));

    LPITEMIDLIST first = PidlCopyFirst(AsPidl(two));
    EXPECT_EQ(MakePidl({"abc"}), Bytes(first));
    LPITEMIDLIST joined = PidlConcat(AsPidl(two), AsPidl(one));
    EXPECT_EQ(MakePidl({"abc", "de", "xyz1"}), Bytes(joined));
    // A null first list counts as empty, so a chain can be started without a special case.
    LPITEMIDLIST alone = PidlConcat(nullptr, AsPidl(one));
    EXPECT_EQ(one, Bytes(alone));
    LPITEMIDLIST copy = PidlCopy(AsPidl(empty));
    EXPECT_EQ(empty, Bytes(copy));
    // These four are new lists that the caller must free. second is left out because it was not
    // allocated.
    for (LPITEMIDLIST made : {first, joined, alone, copy})
        ShellFree(made);
}

TEST(ShellText, FileSizes)
{
    struct Case
    {
        ULONGLONG bytes;
        const char* text;
    };
    // The units are powers of ten, and 1.0KB is the least ever shown, even for 0 bytes. The unit
    // is chosen before rounding: 999999 is still below a million, so 999.999 is rounded to
    // 1000.0KB and does not become 1.0MB.
    const Case cases[] = {
        {2500000, "2.5MB"}, {999, "1.0KB"}, {1500, "1.5KB"}, {0, "1.0KB"}, {1000000, "1.0MB"}, {999999, "1000.0KB"},
        {12345678901ULL, "12345.7MB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.text), FormatFileSize(c.bytes)) << c.bytes;
}

TEST(ShellText, FolderChains)
{
    struct Case
    {
        const char* folder;
        BOOL ok;
        std::vector<std::string> names;
    };
    // The drive comes as a blank and its letter in brackets, in the case it was given. A closing
    // backslash adds no name, while a doubled one inside the path, a network path or a relative
    // path is refused.
    const Case cases[] = {
        {"C:\\Scans.2026\\Week 1", TRUE, {" (C:)", "Scans.2026", "Week 1"}},
        {"d:\\Scans\\", TRUE, {" (d:)", "Scans"}},
        {"C:\\", TRUE, {" (C:)"}},
        {"C:", TRUE, {" (C:)"}},
        {"\\\\server\\share\\scans", FALSE, {}},
        {"scans\\week", FALSE, {}},
        {"C:\\a\\\\b", FALSE, {}},
        {"", FALSE, {}},
    };
    for (const Case& c : cases)
    {
        CStringList names;
        EXPECT_EQ(c.ok, SplitFolderChain(c.folder, names)) << c.folder;
        // After a refusal the content of names is left open, so it is not compared.
        if (c.ok)
        {
            EXPECT_EQ(c.names, Names(names)) << c.folder;
        }
    }
}

TEST(ShellText, DriveEntryMatchesByItsEnding)
{
    struct Case
    {
        const char* entry;
        BOOL match;
    };
    // The blank before the bracket is part of the ending, so "(C:)" alone does not match. Case is
    // ignored, and the drive must stand at the very end.
    const Case cases[] = {
        {" (C:)", TRUE},          {"System (C:)", TRUE}, {"Scans disk (c:)", TRUE}, {"(C:)", FALSE},
        {"System (D:)", FALSE},   {"C:", FALSE},         {"", FALSE},               {"My (C:) disk", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, EntryNamesDrive(c.entry, " (C:)")) << c.entry;
    EXPECT_FALSE(EntryNamesDrive("anything", ""));
}

TEST(ShellText, CompareOrder)
{
    EXPECT_EQ(0, ShellCompareOrder(E_FAIL));
    // A failed comparison counts as equal. Otherwise the order is the low 16 bits read as a signed
    // number: 0xFFFF gives -1 and 0xFFFE gives -2, whatever facility stands above them.
    EXPECT_EQ(0, ShellCompareOrder(MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0)));
    EXPECT_EQ(1, ShellCompareOrder(MAKE_HRESULT(SEVERITY_SUCCESS, 0, 1)));
    EXPECT_EQ(-1, ShellCompareOrder(MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0xFFFF)));
    EXPECT_EQ(-2, ShellCompareOrder(MAKE_HRESULT(SEVERITY_SUCCESS, 0x12, 0xFFFE)));
}

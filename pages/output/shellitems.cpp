// The item-id list, name and path helpers of the shell folder browser.
#include "pages/output/shellitems.h"

#include <cstring>

namespace
{
// The shell's allocator, asked once per call: it is the process's task allocator, so cheap to get.
class ShellMalloc
{
public:
    ShellMalloc()
    {
        // On failure the pointer is reset to null, which the bool test reports; callers make that
        // test before using the arrow.
        if (FAILED(SHGetMalloc(&m_pMalloc)))
            m_pMalloc = nullptr;
    }
    ~ShellMalloc()
    {
        if (m_pMalloc)
            m_pMalloc->Release();
    }
    // Copying is ruled out because each object releases the allocator once; a copy would release
    // it a second time.
    ShellMalloc(const ShellMalloc&) = delete;
    ShellMalloc& operator=(const ShellMalloc&) = delete;
    IMalloc* operator->() const { return m_pMalloc; }
    explicit operator bool() const { return m_pMalloc != nullptr; }

private:
    IMalloc* m_pMalloc = nullptr;
};

USHORT RecordSize(LPCITEMIDLIST pidl)
{
    // The count is copied out byte by byte because records follow each other without padding and
    // may start at an odd address.
    USHORT size = 0;
    std::memcpy(&size, pidl, sizeof(size));
    return size;
}
} // namespace

UINT PidlSize(LPCITEMIDLIST pidl)
{
    if (!pidl)
        return 0;
    // Starts with the terminator's 2 bytes and adds each record's count: records of 20 and 30
    // bytes give 52, a list of the terminator alone gives 2.
    UINT size = sizeof(USHORT);
    for (LPCITEMIDLIST record = pidl; RecordSize(record) != 0;)
    {
        size += RecordSize(record);
        record = reinterpret_cast<LPCITEMIDLIST>(reinterpret_cast<const BYTE*>(record) + RecordSize(record));
    }
    return size;
}

LPITEMIDLIST PidlNext(LPCITEMIDLIST pidl)
{
    if (!pidl || RecordSize(pidl) == 0)
        return nullptr;
    // The result points into the given list and owns nothing, so it must not be passed to
    // ShellFree and lasts only as long as that list.
    auto next = reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(pidl)) +
                                               RecordSize(pidl));
    return RecordSize(next) == 0 ? nullptr : next;
}

void* ShellAllocZeroed(UINT bytes)
{
    ShellMalloc malloc;
    if (!malloc)
        return nullptr;
    void* memory = malloc->Alloc(bytes);
    // The zero fill matters to the list functions: they copy records only and rely on the zero
    // bytes behind them as the terminator.
    if (memory)
        std::memset(memory, 0, bytes);
    return memory;
}

void ShellFree(void* memory)
{
    if (!memory)
        return;
    ShellMalloc malloc;
    if (malloc)
        malloc->Free(memory);
}

LPITEMIDLIST PidlCopyFirst(LPCITEMIDLIST pidl)
{
    if (!pidl)
        return nullptr;
    UINT first = RecordSize(pidl);
    // A first record of 20 bytes gets 22, the last two staying zero to close the list. An empty
    // list gives just the terminator.
    auto copy = static_cast<BYTE*>(ShellAllocZeroed(first + sizeof(USHORT)));
    if (copy)
        std::memcpy(copy, pidl, first);
    return reinterpret_cast<LPITEMIDLIST>(copy);
}

LPITEMIDLIST PidlCopy(LPCITEMIDLIST pidl)
{
    // Joining with nothing makes the copy. A null list therefore gives an empty list of 2 zero
    // bytes, not null.
    return PidlConcat(pidl, nullptr);
}

LPITEMIDLIST PidlConcat(LPCITEMIDLIST first, LPCITEMIDLIST second)
{
    // Both sizes leave out the terminator, so that the first list's zero count does not end the
    // joined one early. Lists of 52 and 22 bytes give 50 + 20 + 2 = 72.
    UINT firstBytes = first ? PidlSize(first) - sizeof(USHORT) : 0;
    UINT secondBytes = second ? PidlSize(second) - sizeof(USHORT) : 0;
    auto joined = static_cast<BYTE*>(ShellAllocZeroed(firstBytes + secondBytes + sizeof(USHORT)));
    if (!joined)
        return nullptr;
    if (firstBytes)
        std::memcpy(joined, first, firstBytes);
    if (secondBytes)
        std::memcpy(joined + firstBytes, second, secondBytes);
    return reinterpret_cast<LPITEMIDLIST>(joined);
}

BOOL GetShellDisplayName(IShellFolder* folder, LPCITEMIDLIST pidl, DWORD flags, LPSTR name)
{
    // Emptied first, so that a refusal by the folder leaves an empty text. The buffer must hold
    // MAX_PATH characters, the limit used in each case below.
    name[0] = '\0';
    if (!folder)
        return FALSE;
    STRRET answer{};
    if (FAILED(folder->GetDisplayNameOf(pidl, flags, &answer)))
        return FALSE;
    switch (answer.uType)
    {
    case STRRET_CSTR:
        lstrcpynA(name, answer.cStr, MAX_PATH);
        return TRUE;
    case STRRET_OFFSET:
        // In this form the name lies inside the item itself, at an offset counted from the start
        // of pidl.
        lstrcpynA(name, reinterpret_cast<const char*>(pidl) + answer.uOffset, MAX_PATH);
        return TRUE;
    case STRRET_WSTR:
    {
        int written = WideCharToMultiByte(CP_ACP, 0, answer.pOleStr, -1, name, MAX_PATH, nullptr, nullptr);
        // The shell allocated this string and the receiver has to free it, so that is done before
        // the result is looked at.
        ShellFree(answer.pOleStr);
        if (written == 0)
        {
            // A conversion that fails for lack of room may leave the buffer without an end, so one
            // is set before returning.
            name[MAX_PATH - 1] = '\0';
            return FALSE;
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

HICON GetShellIcon(LPCITEMIDLIST absolute, UINT flags)
{
    SHFILEINFOA info{};
    if (!SHGetFileInfoA(reinterpret_cast<LPCSTR>(absolute), 0, &info, sizeof(info), SHGFI_PIDL | SHGFI_ICON | flags))
        return nullptr;
    return info.hIcon;
}

LPITEMIDLIST GetAbsolutePidl(IShellFolder* folder, LPCITEMIDLIST pidl)
{
    char parsing[MAX_PATH];
    // The parsing name is the one the desktop folder can read back; an item without one has no
    // absolute list here.
    if (!GetShellDisplayName(folder, pidl, SHGDN_FORPARSING, parsing))
        return nullptr;
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)))
        return nullptr;
    WCHAR wide[MAX_PATH];
    LPITEMIDLIST absolute = nullptr;
    if (MultiByteToWideChar(CP_ACP, 0, parsing, -1, wide, MAX_PATH) != 0)
    {
        ULONG eaten = 0;
        // A failed parse sets the result to null again, so the caller gets either a complete list
        // to free or null.
        if (FAILED(desktop->ParseDisplayName(nullptr, nullptr, wide, &eaten, &absolute, nullptr)))
            absolute = nullptr;
    }
    desktop->Release();
    return absolute;
}

BOOL GetItemPath(IShellFolder* folder, LPCITEMIDLIST pidl, CString& path)
{
    path.Empty();
    LPITEMIDLIST absolute = GetAbsolutePidl(folder, pidl);
    if (!absolute)
        return FALSE;
    char buffer[MAX_PATH] = "";
    // The path must also be non-empty to count. The list is freed before the answer is used,
    // whether or not a path was found.
    BOOL found = SHGetPathFromIDListA(absolute, buffer) && buffer[0] != '\0';
    ShellFree(absolute);
    if (found)
        path = buffer;
    return found;
}

CString FormatFileSize(ULONGLONG bytes)
{
    // Steps of 1000, not 1024: 1500000 bytes give "1.5MB" and 200 bytes are raised to "1.0KB". The
    // unit is picked before rounding, so 999999 bytes show as "1000.0KB".
    double kilobytes = static_cast<double>(bytes) / 1000.0;
    double megabytes = kilobytes / 1000.0;
    CString text;
    if (megabytes >= 1.0)
        text.Format("%2.1fMB", megabytes);
    else
        text.Format("%2.1fKB", kilobytes < 1.0 ? 1.0 : kilobytes);
    return text;
}

BOOL SplitFolderChain(const CString& folder, CStringList& names)
{
    names.RemoveAll();
    CString rest = folder;
    // Closing backslashes are dropped, so "C:\Scans\" splits like "C:\Scans", and "C:\" becomes
    // "C:" and yields the drive element alone.
    while (rest.GetLength() > 0 && rest[rest.GetLength() - 1] == '\\')
        rest = rest.Left(rest.GetLength() - 1);
    for (int slash = rest.ReverseFind('\\'); slash >= 0; slash = rest.ReverseFind('\\'))
    {
        CString name = rest.Mid(slash + 1);
        if (name.IsEmpty())
            return FALSE; // a doubled backslash or a network path names no folder of a drive
        // The path is read from its end, so each name goes to the head of the list to come out in
        // order from the drive down. After FALSE the list may hold some names already and is not
        // to be used.
        names.AddHead(name);
        rest = rest.Left(slash);
    }
    // What remains must be two characters ending in a colon; a relative path such as "Scans" fails
    // here.
    if (rest.GetLength() != 2 || rest[1] != ':')
        return FALSE;
    CString drive;
    // The blank and the brackets are needed by EntryNamesDrive, which compares this element with
    // the end of an entry's text.
    drive.Format(" (%s)", static_cast<LPCSTR>(rest));
    names.AddHead(drive);
    return TRUE;
}

BOOL EntryNamesDrive(const CString& entryText, const CString& driveElement)
{
    // An empty element would match the end of any text, so it is refused.
    if (driveElement.IsEmpty() || entryText.GetLength() < driveElement.GetLength())
        return FALSE;
    return entryText.Right(driveElement.GetLength()).CompareNoCase(driveElement) == 0;
}

int ShellCompareOrder(HRESULT result)
{
    if (FAILED(result))
        return 0;
    // The order is a signed number in the low 16 bits: 0xFFFF must become -1, and without the cast
    // it would count as 65535 and reverse the order.
    return static_cast<short>(HRESULT_CODE(result));
}

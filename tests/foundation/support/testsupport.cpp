// Import hooks on the test program, and the recorder built on them.
#include "testsupport.h"

#include "foundation/rdlutils.h"

#include <cstring>

namespace
{
// Redirects imported functions of the running program by overwriting their slots in its import
// table, and adds small window and resource helpers for tests. An ImportHook finds the slot by
// name, saves the old address and puts it back when destroyed. AssertionRecorder owns two such
// hooks, whose replacement functions have no user argument and so reach the recorder through this
// pointer. It holds one recorder at a time, so recorders must not overlap.
AssertionRecorder* g_recorder = nullptr;

// Walks the import descriptors of the main executable and answers the first slot whose import name
// matches exactly, or null. Other loaded modules have import tables of their own, which are not
// searched.
void** FindImportSlot(const char* function)
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return nullptr;
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name; ++desc)
    {
        // Two parallel tables: this one keeps the names, while the loader has overwritten the
        // other with the functions' addresses. Both advance together, so a match here locates the
        // slot to patch.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots)
        {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void WriteSlot(void** slot, void* value)
{
    DWORD old = 0;
    // Import slots may lie in read-only pages, where a plain write would fault. The old protection
    // is restored afterwards.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
}

// Must match the real function's signature and calling convention, since callers jump here through
// the patched slot.
void WINAPI RecordDebugOutput(LPCSTR text)
{
    if (g_recorder && text && std::strncmp(text, "Assertion Failed", 16) == 0)
        g_recorder->reports.emplace_back(text);
}

int WINAPI RecordMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    if (g_recorder)
        g_recorder->boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return IDIGNORE;
}
} // namespace

ImportHook::ImportHook(const char* function, const void* replacement)
{
    m_slot = FindImportSlot(function);
    if (m_slot)
    {
        m_original = *m_slot;
        WriteSlot(m_slot, const_cast<void*>(replacement));
    }
}

// Puts back whatever the constructor found, so hooks on the same function have to end in reverse
// order.
ImportHook::~ImportHook()
{
    if (m_slot)
        WriteSlot(m_slot, m_original);
}

AssertionRecorder::AssertionRecorder()
    : m_debugOutput("OutputDebugStringA", reinterpret_cast<const void*>(&RecordDebugOutput)),
      m_messageBox("MessageBoxA", reinterpret_cast<const void*>(&RecordMessageBox))
{
    // The hooks are already active here, as members are built before the body runs; the
    // replacements therefore check for null.
    g_recorder = this;
}

AssertionRecorder::~AssertionRecorder()
{
    g_recorder = nullptr;
}

HINSTANCE LoadTestResources()
{
    // The static loads the library on the first call only; the instance is set again on every
    // call.
    static HINSTANCE instance = LoadLibraryA("scnintl.dll");
    SetResourceInstance(instance);
    return instance;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool SaveWindowPicture(HWND window, const char* path)
{
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return false;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFOHEADER header{sizeof header, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may batch drawing calls, so the copy has to be flushed before the bits are read
    // directly.
    GdiFlush();
    // Bitmap rows are padded to 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3) & ~3 = 16.
    DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    DWORD size = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof header + size), 0, 0,
                          static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof header)};
    bool written = false;
    HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE)
    {
        DWORD done = 0;
        written = WriteFile(out, &file, sizeof file, &done, nullptr) &&
                  WriteFile(out, &header, sizeof header, &done, nullptr) && WriteFile(out, bits, size, &done, nullptr);
        CloseHandle(out);
    }
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}

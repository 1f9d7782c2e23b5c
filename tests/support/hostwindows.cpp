// Window search, texts, presses and pictures across processes.
#include "support/hostwindows.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace qvxtest
{
namespace
{
// The pause between two polls, and so roughly the longest delay before a change is noticed when
// the checks themselves are quick.
constexpr DWORD kPollMilliseconds = 50;
// A window that does not answer a message within this time is busy; the caller polls again.
constexpr UINT kSendMilliseconds = 5000;

struct TopSearch
{
    DWORD processId;
    std::vector<HWND> windows;
};

// EnumWindows goes from the top of the z-order down, so the list has the frontmost window first,
// which TakeDialog relies on. Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectTop(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<TopSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->processId && IsWindowVisible(window))
        search->windows.push_back(window);
    return TRUE;
}

struct ChildSearch
{
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM data)
{
    reinterpret_cast<ChildSearch*>(data)->windows.push_back(window);
    return TRUE;
}

// EnumChildWindows goes down through all levels, so the controls of a page inside the wizard's
// sheet are found from the sheet too.
std::vector<HWND> ChildrenOf(HWND parent)
{
    ChildSearch search;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

// A text as it reads, whatever lines it was wrapped into: without mnemonic marks and blanks.
std::string Letters(const std::string& text)
{
    // "&Save\r\nthe file" becomes "Savethefile". A real ampersand is lost as well, so both sides
    // of a comparison have to go through here.
    std::string plain;
    for (char c : text)
    {
        if (c != '&' && c != ' ' && c != '\r' && c != '\n' && c != '\t')
            plain += c;
    }
    return plain;
}

// Texts cross the process boundary as Unicode: Wine hands an ANSI caller the wide text of a Unicode control.
bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr)
{
    // Starts at 0, so a caller that ignores the return value still reads 0 when the window did not
    // answer.
    DWORD_PTR answer = 0;
    bool sent = SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendMilliseconds, &answer);
    if (result)
        *result = answer;
    return sent;
}

// Low byte first, as the BMP format wants it: 0x1234 is written as 34 12.
void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, unsigned value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
} // namespace

std::vector<HWND> DescendantsOf(HWND parent)
{
    return ChildrenOf(parent);
}

std::vector<HWND> TopWindowsOf(DWORD processId)
{
    TopSearch search{processId, {}};
    EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

std::string WindowText(HWND window)
{
    // InternalGetWindowText sends no message to the window, so a busy or hung host cannot block
    // the test here. Texts are cut at 2047 characters.
    wchar_t wide[2048] = {};
    int length = window ? InternalGetWindowText(window, wide, 2048) : 0;
    char text[4096] = {};
    // The length given leaves out the terminator, so none is converted. The zeroed buffer and the
    // byte held back supply it.
    WideCharToMultiByte(CP_ACP, 0, wide, length, text, sizeof text - 1, nullptr, nullptr);
    return text;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsDialogWindow(HWND window)
{
    // This is the system's class for dialog boxes. Message boxes and property sheets have it too,
    // so callers that do not want the sheet must exclude it.
    return ClassOf(window) == "#32770";
}

std::string ChildTexts(HWND window)
{
    std::string texts;
    for (HWND child : ChildrenOf(window))
    {
        std::string text = WindowText(child);
        if (IsWindowVisible(child) && !text.empty())
            texts += text + "\n";
    }
    return texts;
}

HWND ChildWithText(HWND parent, const std::string& text)
{
    // An empty text is found in any string, so it matches the first visible child.
    const std::string wanted = Letters(text);
    for (HWND child : ChildrenOf(parent))
    {
        if (IsWindowVisible(child) && Letters(WindowText(child)).find(wanted) != std::string::npos)
            return child;
    }
    return nullptr;
}

// Unlike GetDlgItem this searches all levels and passes over hidden controls, so a hidden page
// that uses the same id does not get in the way.
HWND VisibleChild(HWND parent, int id)
{
    for (HWND child : ChildrenOf(parent))
    {
        if (GetDlgCtrlID(child) == id && IsWindowVisible(child))
            return child;
    }
    return nullptr;
}

// `find` is asked before the time is checked, so it runs at least once, even with 0 milliseconds.
// `between` runs after each failed try, the last one included. A slow `find` can stretch the wait
// beyond the limit.
HWND WaitForWindow(const std::function<HWND()>& find, DWORD milliseconds, const std::function<void()>& between)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;)
    {
        if (HWND found = find())
            return found;
        if (between)
            between();
        if (GetTickCount64() >= end)
            return nullptr;
        Sleep(kPollMilliseconds);
    }
}

bool WaitUntil(const std::function<bool()>& done, DWORD milliseconds, const std::function<void()>& between)
{
    static char marker;
    return WaitForWindow([&] { return done() ? reinterpret_cast<HWND>(&marker) : nullptr; }, milliseconds, between) !=
           nullptr;
}

bool Press(HWND button)
{
    if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button))
        return false;
    // Posted, so that a modal question that the press opens does not hold this thread.
    return PostMessageA(button, BM_CLICK, 0, 0);
}

bool PressId(HWND dialog, int id)
{
    return Press(VisibleChild(dialog, id));
}

// False also when the control is missing, hidden or does not answer, and for the third state of a
// three-state box.
bool IsChecked(HWND dialog, int id)
{
    DWORD_PTR state = 0;
    HWND control = VisibleChild(dialog, id);
    return control && Send(control, BM_GETCHECK, 0, 0, &state) && state == BST_CHECKED;
}

std::vector<std::string> ListItems(HWND dialog, int id)
{
    std::vector<std::string> items;
    HWND control = VisibleChild(dialog, id);
    if (!control)
        return items;
    // Whatever is not a ComboBox is addressed with list box messages.
    const bool combo = ClassOf(control) == "ComboBox";
    DWORD_PTR count = 0;
    if (!Send(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0, &count))
        return items;
    for (DWORD_PTR i = 0; i < count; ++i)
    {
        wchar_t item[512] = {};
        DWORD_PTR length = 0;
        // The length excludes the terminator, so it must stay below 512 for the text to fit. An
        // item that is too long or gives an error, which reads as a huge unsigned number, stays
        // empty but keeps its place, so positions still match the control's.
        if (Send(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0, &length) && length < std::size(item))
            Send(control, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(item));
        char text[1024] = {};
        WideCharToMultiByte(CP_ACP, 0, item, -1, text, sizeof text, nullptr, nullptr);
        items.push_back(text);
    }
    return items;
}

// The whole text has to match exactly; among equal items the first is taken.
bool SelectListItem(HWND dialog, int id, const std::string& text)
{
    HWND control = VisibleChild(dialog, id);
    if (!control || !IsWindowEnabled(control))
        return false;
    const std::vector<std::string> items = ListItems(dialog, id);
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (items[i] != text)
            continue;
        const bool combo = ClassOf(control) == "ComboBox";
        Send(control, combo ? CB_SETCURSEL : LB_SETCURSEL, i, 0);
        const WORD code = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
        // Setting the selection by message does not notify the owner, so the notification of a
        // user's choice is posted by hand. Without it the dialog would not react to the new
        // selection.
        return PostMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
    }
    return false;
}

bool TypeText(HWND dialog, int id, const std::string& text)
{
    HWND control = VisibleChild(dialog, id);
    if (!control || !IsWindowEnabled(control))
        return false;
    // Room for 1023 characters and the terminator. The text replaces what the control held.
    wchar_t wide[1024] = {};
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, static_cast<int>(std::size(wide)));
    // A single-line edit tells its owner of the change itself.
    return Send(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide));
}

// `at` is in client coordinates. `buttons` takes further MOUSEEVENTF flags, such as a button going
// down or up; 0 only moves.
void MoveMouse(HWND window, POINT at, DWORD buttons)
{
    ClientToScreen(window, &at);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen. On a screen 1920 wide,
    // x = 960 becomes 960 * 65535 / 1919, rounded to 32785, and the last pixel, 1919, becomes
    // 65535.
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
    // Input is handled asynchronously, so the target gets a moment before the next step.
    Sleep(30);
}

COLORREF ClientPixel(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return c;
}

bool SaveWindowPicture(HWND window, const std::string& path)
{
    RECT area{};
    if (!window || !GetWindowRect(window, &area))
        return false;
    // The picture is copied from the screen, so anything covering the window would be in it. The
    // calls below neither move nor resize the window, so `area` stays right.
    SetForegroundWindow(window);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    // Time for the repainted content to reach the screen before it is copied.
    Sleep(300);
    return SaveScreenPicture(area, path);
}

bool SaveScreenPicture(const RECT& area, const std::string& path)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height means rows from bottom to top, the usual order in a BMP file, so the
    // pixels can be written as they come.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 + 3) & ~3
    // gives 16.
    const unsigned stride = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
    std::string pixels(static_cast<size_t>(stride) * height, '\0');
    // The plain header can stand for a BITMAPINFO because 24-bit pixels have no colour table.
    int rows =
        GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;

    std::string file = "BM";
    // The file header takes 14 bytes: "BM", the file size, a reserved zero and the offset of the
    // pixels. With the 40-byte info header the pixels start at 54. It is written field by field
    // because a struct might get padding.
    Put32(file, static_cast<unsigned>(14 + sizeof header + pixels.size()));
    Put32(file, 0);
    Put32(file, static_cast<unsigned>(14 + sizeof header));
    header.biSizeImage = static_cast<DWORD>(pixels.size());
    file.append(reinterpret_cast<const char*>(&header), sizeof header);
    file += pixels;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // A path that could not be opened has left the stream in a failed state, which shows here as
    // false.
    return out.good();
}
} // namespace qvxtest

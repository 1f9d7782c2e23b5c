// The modal dialog driver of the question and status dialog tests.
#include "dialogdriver.h"

#include "foundation/rdlutils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace dialogtest
{
namespace
{
// A repeating thread timer is set before DoModal, and the dialog's modal loop dispatches its ticks
// to OnTick, which looks for a visible dialog of this thread and runs the stored step on it once.
// The step and its progress live in g_pending, because the timer callback carries no context of
// its own, so only one RunModal can be under way at a time. The other helpers send messages to the
// dialog, read its controls, or copy its pixels from the screen.
CWinApp theApp("Question tests");

struct Pending
{
    DWORD thread = 0;
    std::function<void(HWND)> step;
    int ticks = 0;
    bool done = false;
};
Pending g_pending;

BOOL CALLBACK TakeVisibleDialog(HWND hWnd, LPARAM lParam)
{
    char cls[16] = {};
    GetClassNameA(hWnd, cls, sizeof(cls));
    // "#32770" is the system's window class for dialogs. The visibility test holds the step back
    // until the dialog is shown.
    if (IsWindowVisible(hWnd) && std::string(cls) == "#32770")
    {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindThreadDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindThreadDialog();
    if (!g_pending.done && dialog != nullptr)
    {
        // Set before the step runs: a step that calls Pump lets further ticks in here while it is
        // still working, and they must not start it again.
        g_pending.done = true;
        g_pending.step(dialog);
        return;
    }
    // Ticks count while no dialog shows and after the step was started. At 50 ms each, the 101st
    // comes after about five seconds.
    if (++g_pending.ticks > 100)
    {
        KillTimer(nullptr, id);
        ADD_FAILURE() << "the dialog did not end";
        if (dialog != nullptr)
            EndDialog(dialog, -2);
    }
}
} // namespace

void UseWizardResources()
{
    static HINSTANCE instance = LoadLibraryA("scnintl.dll");
    ASSERT_NE(instance, nullptr);
    AfxSetResourceHandle(instance);
    SetResourceInstance(instance);
}

int RunModal(CDialog& dlg, const std::function<void(HWND)>& step)
{
    g_pending = Pending{GetCurrentThreadId(), step, 0, false};
    // Without a window the system picks the timer's id, which OnTick receives and can kill.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, OnTick);
    int result = static_cast<int>(dlg.DoModal());
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_pending.done) << "the dialog never showed";
    return result;
}

void Click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void Command(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

RECT ControlRect(HWND dialog, int id)
{
    RECT rect{};
    HWND control = GetDlgItem(dialog, id);
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string ControlText(HWND dialog, int id)
{
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

void SaveShot(HWND dialog, const char* name)
{
    const char* dir = getenv("QVX_SHOT_DIR");
    if (dir == nullptr || *dir == 0)
        return;
    // The pixels come from the screen, so the dialog must have painted before the copy.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    Pump();
    Sleep(150);
    Pump();
    RECT rect;
    GetWindowRect(dialog, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may still hold the copy in its batch, and the bits are read directly below.
    GdiFlush();
    // Bitmap rows are padded to four bytes: a width of 101 gives 303 bytes, stored as 304.
    const DWORD stride = ((width * 3 + 3) / 4) * 4;
    const DWORD size = stride * height;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + size;
    std::string path = std::string(dir) + "\\" + name + ".bmp";
    if (FILE* out = fopen(path.c_str(), "wb"))
    {
        fwrite(&file, sizeof(file), 1, out);
        fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out);
        fwrite(bits, size, 1, out);
        fclose(out);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
} // namespace dialogtest

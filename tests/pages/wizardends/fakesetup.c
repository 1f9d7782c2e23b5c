/* Stands in for the scanner set-up program: shows a window (so that its starter sees it wait for input),
   notes its command line and current folder, adds a scanner to the configuration file it is told of and
   ends a moment later. */
#include <windows.h>

static void Append(const char* path, const char* text)
{
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE)
        return;
    WriteFile(file, text, (DWORD)lstrlenA(text), &written, NULL);
    WriteFile(file, "\n", 1, &written, NULL);
    CloseHandle(file);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    char value[MAX_PATH] = "";
    char folder[MAX_PATH] = "";
    MSG msg;
    DWORD end;
    HWND window;
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    window = CreateWindowA("STATIC", "set-up", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
    if (GetEnvironmentVariableA("QVX_FAKE_SETUP_LOG", value, sizeof(value)))
    {
        GetCurrentDirectoryA(sizeof(folder), folder);
        Append(value, GetCommandLineA());
        Append(value, folder);
    }
    if (GetEnvironmentVariableA("QVX_FAKE_SETUP_CFG", value, sizeof(value)))
    {
        WritePrivateProfileStringA("Feeder C", "UIState", "0", value);
        WritePrivateProfileStringA("Feeder C", "Protocol", "1", value);
        WritePrivateProfileStringA("Feeder C", "ScannerType", "2", value);
        WritePrivateProfileStringA("Feeder C", "BaseSetting", "1", value);
        WritePrivateProfileStringA("Feeder C", "EntryValid", "1", value);
        WritePrivateProfileStringA("Feeder C", "DriverName", "Feeder C", value);
        WritePrivateProfileStringA("Protocols", "CurrSetting", "Feeder C", value);
    }
    end = GetTickCount() + 300;
    while (GetTickCount() < end)
    {
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
    DestroyWindow(window);
    return 0;
}

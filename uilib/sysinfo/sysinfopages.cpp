// The lines of the system information's pages.
#include "uilib/sysinfo/sysinfopages.h"

#include "foundation/boxid.h"
#include "foundation/inifile.h"
#include "foundation/loadstr.h"
#include "foundation/pathdrive.h"
#include "resource.h"
#include "uilib/sysinfo/sysinfodecode.h"

#include <winspool.h>

#include <cstdarg>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

const SysInfoPageInfo kSysInfoPages[SYSINFO_PAGE_COUNT] = {
    {IDS_SYSINFO_PAGE_SYSTEM, SysInfoFillSystem, 2, {100, 160}},
    {IDS_SYSINFO_PAGE_DISPLAY, SysInfoFillDisplay, 1, {100}},
    {IDS_SYSINFO_PAGE_PRINTERS, SysInfoFillPrinters, 5, {110, 150, 180, 220, 260}},
    {IDS_SYSINFO_PAGE_MODULES, SysInfoFillModules, 3, {80, 120, 160}},
    {IDS_SYSINFO_PAGE_SYSDLLS, SysInfoFillSystemDlls, 3, {80, 140, 180}},
};

CString SysInfoFormat(UINT id, ...)
{
    CString format = LoadStringTemp(id);
    CString text;
    va_list args;
    va_start(args, id);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

namespace
{
constexpr char kFloatingPointKey[] = "HARDWARE\\DESCRIPTION\\System\\FloatingPointProcessor";
constexpr char kNtEnumRoot[] = "System\\CurrentControlSet\\Enum\\Root";
constexpr char kNtServices[] = "System\\CurrentControlSet\\Services\\";
constexpr char kWin95EnumKey[] = "Config Manager\\Enum";
constexpr char kWin95Class[] = "System\\CurrentControlSet\\Services\\Class\\";

// An open registry key, closed with its scope.
class RegKey
{
public:
    RegKey(HKEY parent, const char* path)
    {
        if (::RegOpenKeyExA(parent, path, 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~RegKey()
    {
        if (m_key)
            ::RegCloseKey(m_key);
    }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    explicit operator bool() const { return m_key != nullptr; }
    HKEY get() const { return m_key; }
    std::string Value(const char* name) const
    {
        char buffer[MAX_PATH] = {};
        DWORD size = sizeof buffer - 1;
        DWORD type = 0;
        if (!m_key ||
            ::RegQueryValueExA(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return {};
        return buffer;
    }
    bool HasValue(const char* name) const
    {
        return m_key && ::RegQueryValueExA(m_key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    }
    std::string SubkeyName(DWORD index) const
    {
        char name[MAX_PATH] = {};
        if (!m_key || ::RegEnumKeyA(m_key, index, name, sizeof name) != ERROR_SUCCESS)
            return {};
        return name;
    }

private:
    HKEY m_key = nullptr;
};

// A file's size and last write time, when it can be opened.
struct FileFacts
{
    bool known = false;
    unsigned long long size = 0;
    SYSTEMTIME written{};
    time_t writtenTime = 0;
};

FileFacts FactsOf(const char* path)
{
    FileFacts facts;
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return facts;
    LARGE_INTEGER size{};
    FILETIME written{};
    if (::GetFileSizeEx(file, &size) && ::GetFileTime(file, nullptr, nullptr, &written))
    {
        facts.known = true;
        facts.size = static_cast<unsigned long long>(size.QuadPart);
        FILETIME local{};
        ::FileTimeToLocalFileTime(&written, &local);
        ::FileTimeToSystemTime(&local, &facts.written);
        ULARGE_INTEGER ticks{};
        ticks.LowPart = written.dwLowDateTime;
        ticks.HighPart = written.dwHighDateTime;
        // 100-ns ticks since 1601 to seconds since 1970.
        facts.writtenTime = static_cast<time_t>(ticks.QuadPart / 10000000ULL - 11644473600ULL);
    }
    ::CloseHandle(file);
    return facts;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutExtension(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string WindowsDir()
{
    char folder[MAX_PATH] = {};
    ::GetWindowsDirectoryA(folder, sizeof folder);
    return folder;
}

std::string SystemDir()
{
    char folder[MAX_PATH] = {};
    ::GetSystemDirectoryA(folder, sizeof folder);
    return folder;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder;
}

void AddProcessorLine(SysInfoList& list)
{
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const UINT fixed = SysInfoProcessorStringId(system.dwProcessorType);
    if (fixed)
    {
        list.Add(SysInfoFormat(fixed));
        return;
    }
    const SysInfoCpuLine line = SysInfoCpuModelLine(GetCpuType(), GetCpuSignature());
    CString model = LoadStringTemp(line.modelId);
    if (line.compatible)
        model = SysInfoFormat(IDS_SYSINFO_CPU_COMPATIBLE, static_cast<const char*>(model));
    CString text = line.prefixId ? CString(LoadStringTemp(line.prefixId)) : CString();
    text += model;
    list.Add(text);
}
} // namespace

void SysInfoFillSystem(SysInfoList& list)
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    ::GetVersionExA(&version);
    list.Add(SysInfoFormat(SysInfoPlatformStringId(version.dwPlatformId)));
    list.Add(SysInfoFormat(IDS_SYSINFO_VERSION, static_cast<int>(version.dwMajorVersion),
                           static_cast<int>(version.dwMinorVersion)));
    list.Add(SysInfoFormat(IDS_SYSINFO_BUILD, static_cast<int>(version.dwBuildNumber & 0xFFFF)));
    if (version.szCSDVersion[0])
        list.Add(SysInfoFormat(IDS_SYSINFO_SERVICE_PACK, version.szCSDVersion));

    AddProcessorLine(list);
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    list.Add(SysInfoFormat(IDS_SYSINFO_PROCESSORS, static_cast<int>(system.dwNumberOfProcessors)));
    {
        RegKey fpu(HKEY_LOCAL_MACHINE, kFloatingPointKey);
        const bool present = fpu && !fpu.SubkeyName(0).empty();
        list.Add(SysInfoFormat(present ? IDS_SYSINFO_COPROCESSOR : IDS_SYSINFO_NO_COPROCESSOR));
    }

    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    ::GlobalMemoryStatusEx(&memory);
    list.Add(SysInfoFormat(IDS_SYSINFO_MEMORY_TOTAL, memory.ullTotalPhys / 1024));
    list.Add(SysInfoFormat(IDS_SYSINFO_MEMORY_FREE, memory.ullAvailPhys / 1024));
    list.Add(SysInfoFormat(IDS_SYSINFO_PAGEFILE_TOTAL, memory.ullTotalPageFile / 1024));
    list.Add(SysInfoFormat(IDS_SYSINFO_PAGEFILE_FREE, memory.ullAvailPageFile / 1024));

    for (int drive = 0; drive < 26; ++drive)
    {
        const int type = GetDriveTypeCode(drive);
        if (!SysInfoIsListedDrive(type))
            continue;
        const char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
        DWORD sectors = 0;
        DWORD bytes = 0;
        DWORD freeClusters = 0;
        DWORD clusters = 0;
        if (!::GetDiskFreeSpaceA(root, &sectors, &bytes, &freeClusters, &clusters))
            continue;
        const UINT typeText = SysInfoDriveTypeStringId(type);
        const CString kind = typeText ? CString(LoadStringTemp(typeText)) : CString();
        list.Add(SysInfoFormat(IDS_SYSINFO_DRIVE, 'A' + drive, SysInfoFreeKilobytes(freeClusters, sectors, bytes),
                               static_cast<const char*>(kind)));
    }

    list.Add(SysInfoFormat(IDS_SYSINFO_WINDOWS_DIR, WindowsDir().c_str()));
    char temp[MAX_PATH] = {};
    ::GetTempPathA(sizeof temp, temp);
    list.Add(SysInfoFormat(IDS_SYSINFO_TEMP_DIR, temp));
    char product[MAX_PATH] = {};
    if (BoxGetProductName(product, sizeof product))
        list.Add(SysInfoFormat(IDS_SYSINFO_PRODUCT, product));
}

namespace
{
struct DisplayDriver
{
    std::string description;
    std::string driver;
    FileFacts file;
};

// The display of the Windows 95 family: the last one the configuration manager lists.
void FindWin95Display(DisplayDriver& display)
{
    RegKey devices(HKEY_DYN_DATA, kWin95EnumKey);
    for (DWORD i = 0; devices; ++i)
    {
        const std::string name = devices.SubkeyName(i);
        if (name.empty())
            break;
        RegKey device(devices.get(), name.c_str());
        const std::string hardware = device.Value("HardWareKey");
        if (hardware.empty())
            continue;
        RegKey entry(HKEY_LOCAL_MACHINE, ("Enum\\" + hardware).c_str());
        if (lstrcmpiA(entry.Value("Class").c_str(), "Display") != 0 || !entry.HasValue("Driver"))
            continue;
        const std::string classKey = kWin95Class + entry.Value("Driver");
        RegKey driverClass(HKEY_LOCAL_MACHINE, classKey.c_str());
        RegKey defaults(HKEY_LOCAL_MACHINE, (classKey + "\\DEFAULT").c_str());
        display.description = driverClass.Value("DriverDesc");
        display.driver = defaults.Value("Drv");
    }
}

// The driver file of Windows NT: a path under "System32\" is in the Windows folder, others in the system
// folder.
FileFacts SysInfoStatDriver(const std::string& imagePath)
{
    const bool underSystem32 = imagePath.size() > 9 && _strnicmp(imagePath.c_str(), "System32\\", 9) == 0;
    const std::string full = WithSlash(underSystem32 ? WindowsDir() : SystemDir()) + imagePath;
    return FactsOf(full.c_str());
}

std::string DisplayClassOf(const RegKey& key)
{
    return key.Value("Class");
}

// The first display that the enumerator lists under its root, on Windows NT.
void FindNtDisplay(DisplayDriver& display)
{
    RegKey root(HKEY_LOCAL_MACHINE, kNtEnumRoot);
    for (DWORD i = 0; root; ++i)
    {
        const std::string name = root.SubkeyName(i);
        if (name.empty())
            break;
        RegKey device(root.get(), name.c_str());
        // The device's values sit in its instances, or in the device key itself.
        for (DWORD j = 0; device; ++j)
        {
            const std::string instanceName = device.SubkeyName(j);
            RegKey instance(device.get(), instanceName.c_str());
            const RegKey& holder = instanceName.empty() ? device : instance;
            if (lstrcmpiA(DisplayClassOf(holder).c_str(), "display") == 0)
            {
                display.description = holder.Value("DeviceDesc");
                RegKey service(HKEY_LOCAL_MACHINE, (kNtServices + holder.Value("Service")).c_str());
                const std::string image = service.Value("ImagePath");
                display.driver = FileNameOf(image);
                if (!image.empty())
                    display.file = SysInfoStatDriver(image);
                return;
            }
            if (instanceName.empty())
                break;
        }
    }
}
} // namespace

void SysInfoFillDisplay(SysInfoList& list)
{
    DisplayDriver display;
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    ::GetVersionExA(&version);
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
        FindWin95Display(display);
    else if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
        FindNtDisplay(display);
    const std::string unknown = LoadStringTemp(IDS_SYSINFO_UNKNOWN);
    const char* description = (display.description.empty() ? unknown : display.description).c_str();
    const char* driver = (display.driver.empty() ? unknown : display.driver).c_str();

    CDC screen;
    if (!screen.CreateDC("DISPLAY", nullptr, nullptr, nullptr))
        return;
    list.Add(SysInfoFormat(IDS_SYSINFO_DISPLAY_NAME, description));
    list.Add(SysInfoFormat(IDS_SYSINFO_DISPLAY_DRIVER, driver));
    const SysInfoDriverVersion driverVersion = SysInfoDecodeDriverVersion(::GetDeviceCaps(screen, DRIVERVERSION));
    list.Add(
        SysInfoFormat(driverVersion.stringId, driverVersion.parts[0], driverVersion.parts[1], driverVersion.parts[2]));
    if (display.file.known)
    {
        list.Add(SysInfoFormat(IDS_SYSINFO_DRIVER_SIZE, display.file.size));
        std::string when = std::asctime(std::localtime(&display.file.writtenTime));
        if (!when.empty() && when.back() == '\n')
            when.pop_back();
        list.Add(SysInfoFormat(IDS_SYSINFO_DRIVER_TIME, when.c_str()));
    }
    list.Add(SysInfoFormat(IDS_SYSINFO_WIDTH, ::GetDeviceCaps(screen, HORZRES)));
    list.Add(SysInfoFormat(IDS_SYSINFO_HEIGHT, ::GetDeviceCaps(screen, VERTRES)));
    const int bits = ::GetDeviceCaps(screen, BITSPIXEL) * ::GetDeviceCaps(screen, PLANES);
    list.Add(SysInfoFormat(SysInfoColorsStringId(bits), bits));
}

namespace
{
// An open printer, closed with its scope.
class PrinterHandle
{
public:
    explicit PrinterHandle(const char* name)
    {
        if (!::OpenPrinterA(const_cast<char*>(name), &m_handle, nullptr))
            m_handle = nullptr;
    }
    ~PrinterHandle()
    {
        if (m_handle)
            ::ClosePrinter(m_handle);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle = nullptr;
};

std::vector<BYTE> EnumPrinterRecords(DWORD flags, DWORD* count)
{
    DWORD needed = 0;
    *count = 0;
    ::EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, count);
    std::vector<BYTE> records(needed);
    if (!needed || !::EnumPrintersA(flags, nullptr, 2, records.data(), needed, &needed, count))
    {
        *count = 0;
        records.clear();
    }
    return records;
}

void AddPrinterLine(SysInfoList& list, const PRINTER_INFO_2A& printer)
{
    PrinterHandle handle(printer.pPrinterName);
    // One printer that cannot be opened costs only its own line.
    if (!handle.get())
        return;
    DWORD needed = 0;
    ::GetPrinterDriverA(handle.get(), nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> storage(needed);
    if (!needed || !::GetPrinterDriverA(handle.get(), nullptr, 2, storage.data(), needed, &needed))
        return;
    const auto* driver = reinterpret_cast<const DRIVER_INFO_2A*>(storage.data());
    if (!driver->pDriverPath)
        return;
    const FileFacts file = FactsOf(driver->pDriverPath);
    if (!file.known)
        return;
    const int version = printer.pDevMode ? printer.pDevMode->dmDriverVersion : 0;
    const std::string fileName = WithoutExtension(FileNameOf(driver->pDriverPath));
    list.Add(SysInfoFormat(IDS_SYSINFO_PRINTER_LINE, driver->pName ? driver->pName : "", fileName.c_str(),
                           (version >> 8) & 0xFF, version & 0xFF, file.written.wMonth, file.written.wDay,
                           file.written.wYear, file.size, printer.pPortName ? printer.pPortName : ""),
             kSysInfoSorted);
}
} // namespace

void SysInfoFillPrinters(SysInfoList& list)
{
    for (DWORD flags : {static_cast<DWORD>(PRINTER_ENUM_LOCAL), static_cast<DWORD>(PRINTER_ENUM_CONNECTIONS)})
    {
        DWORD count = 0;
        const std::vector<BYTE> records = EnumPrinterRecords(flags, &count);
        const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(records.data());
        for (DWORD i = 0; i < count; ++i)
            AddPrinterLine(list, printers[i]);
    }
    list.Add(SysInfoFormat(IDS_SYSINFO_PRINTERS_HEADER), 0);
}

namespace
{
std::string VersionTextOf(const char* path)
{
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path, &ignored);
    if (!size)
        return " ";
    std::vector<BYTE> info(size);
    if (!::GetFileVersionInfoA(path, 0, size, info.data()))
        return " ";
    const WORD* translation = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                          reinterpret_cast<void**>(const_cast<WORD**>(&translation)), &length) ||
        length < 2 * sizeof(WORD))
        return " ";
    char query[64];
    wsprintfA(query, "\\StringFileInfo\\%04x%04x\\FileVersion", translation[0], translation[1]);
    const char* text = nullptr;
    if (!::VerQueryValueA(info.data(), query, reinterpret_cast<void**>(const_cast<char**>(&text)), &length) || !text ||
        !*text)
        return " ";
    return text;
}
} // namespace

void SysInfoAddFiles(SysInfoList& list, const char* folder, const char* pattern)
{
    const std::string base = WithSlash(folder);
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((base + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    constexpr DWORD kPlain = FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;
    do
    {
        if (found.dwFileAttributes & ~kPlain)
            continue;
        const std::string path = base + found.cFileName;
        FILETIME local{};
        SYSTEMTIME written{};
        ::FileTimeToLocalFileTime(&found.ftLastWriteTime, &local);
        ::FileTimeToSystemTime(&local, &written);
        const unsigned long long size =
            (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        list.Add(SysInfoFormat(IDS_SYSINFO_FILE_LINE, found.cFileName, VersionTextOf(path.c_str()).c_str(),
                               written.wMonth, written.wDay, written.wYear, size),
                 kSysInfoSorted);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

void SysInfoFillModules(SysInfoList& list)
{
    char folder[MAX_PATH] = {};
    if (IniGetProgramsDir(folder, sizeof folder))
    {
        SysInfoAddFiles(list, folder, "*.exe");
        SysInfoAddFiles(list, folder, "*.dll");
    }
    list.Add(SysInfoFormat(IDS_SYSINFO_FILES_HEADER), 0);
}

void SysInfoFillSystemDlls(SysInfoList& list)
{
    SysInfoAddFiles(list, SystemDir().c_str(), "*.dll");
    list.Add(SysInfoFormat(IDS_SYSINFO_FILES_HEADER), 0);
}

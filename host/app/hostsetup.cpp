/*
 * Finds the suite's data folder through a chain of lookups and writes the web palettes there. The
 * product file gives a registry subkey, the registry gives the configuration folder, and the INI
 * file in that folder gives the data folder. A missing product file falls back to a default
 * subkey, while a missing configuration folder ends the search with false.
 */
#include "hostsetup.h"

#include "host/imaging/hostimaging.h"

#include <windows.h>

#include <fstream>
#include <string>

namespace
{
std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means that the path was cut short, so it is treated as a failure.
    if (length == 0 || length >= MAX_PATH)
        return {};
    std::string folder(path, length);
    // The backslash is kept, so a file name can be appended directly.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// The third line of the product file beside the program: the registry subkey below "SOFTWARE\Halvo".
std::string ProductSubkey()
{
    std::ifstream box(ProgramFolder() + "box.id", std::ios::binary);
    std::string line;
    for (int i = 0; i < 3 && std::getline(box, line); ++i)
    {
    }
    // The file is opened in binary mode, so a carriage return stays at the end of the line and
    // would spoil the registry key.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line.empty() ? "HalvoSKETCH\\8.0" : line;
}

std::string ConfigFolder()
{
    std::string key = "SOFTWARE\\Halvo\\" + ProductSubkey();
    char value[MAX_PATH] = {};
    DWORD size = sizeof value - 1;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), "ConfigDir", RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return {};
    std::string folder = value;
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

bool InstallWebPalettes()
{
    std::string config = ConfigFolder();
    if (config.empty())
        return false;
    char data[MAX_PATH] = {};
    // The configuration folder is passed as the default and becomes the data folder when the INI
    // file has no DataDir entry.
    GetPrivateProfileStringA("Config", "DataDir", config.c_str(), data, MAX_PATH, (config + "halvoapp.ini").c_str());
    std::string folder = data;
    // Only an absolute folder is used: a relative one would land wherever the host was started.
    if (folder.size() < 3 || folder[1] != ':')
        return false;
    if (folder.back() != '\\')
        folder += '\\';
    if (FileExists(folder + WEB_PALETTE_NETSCAPE) && FileExists(folder + WEB_PALETTE_EXPLORER))
        return true;
    // The result is not tested because the call also fails when the folder already exists; the
    // write below decides the answer.
    CreateDirectoryA(folder.c_str(), nullptr);
    return WriteWebPaletteFiles(folder.c_str()) != FALSE;
}

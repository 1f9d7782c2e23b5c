// The isolated run: set-up, the debugger loop of the original process and the helpers of the copy.
#include "support/isolated.h"

#include "support/boxrecord.h"
#include "support/debugloop.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qvxtest
{
namespace
{
// The original process sets these three variables before it starts the copy, which inherits them.
// The first one also tells the two roles apart: RunIsolated takes itself for the copy as soon as
// it is not empty.
constexpr char kRootVariable[] = "QVX_ISOLATED_ROOT";
constexpr char kSubkeyVariable[] = "QVX_ISOLATED_SUBKEY";
constexpr char kBuildBinVariable[] = "QVX_ISOLATED_BUILDBIN";
// The key of the box file format (the product's box-file writer uses the same five characters).
constexpr char kBoxKey[] = "QvXbx";

// An unset variable and a value that does not fit both come out as an empty string. The call
// answers 0 for the first and the size it would need, which is not below the buffer's, for the
// second.
std::string Environment(const char* name)
{
    char value[MAX_PATH * 2] = {};
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length && length < sizeof value ? value : "";
}

// Keeps the last separator, so that a file name can be appended directly: "C:\a\b.exe" gives
// "C:\a\". Without a separator, npos + 1 wraps to 0 and the answer is empty.
std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.find_last_of("\\/") + 1);
}

std::string ProgramPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// Both processes build their setup here, so they agree on every path while only three strings are
// handed over. `root` must end with a backslash, because names are appended to it as they are.
IsolatedSetup MakeSetup(const std::string& root, const std::string& subkey, const std::string& buildBin)
{
    IsolatedSetup setup;
    setup.root = root;
    setup.binDir = root + "bin\\";
    setup.configDir = root + "config\\";
    setup.iniPath = setup.configDir + "halvoapp.ini";
    setup.subkey = subkey;
    setup.keyName = "SOFTWARE\\Halvo\\" + subkey;
    setup.buildBin = buildBin;
    return setup;
}

// Deletes depth first, since RemoveDirectoryA takes only an empty folder. `folder` must end with a
// backslash, and the search is closed before the removal because an open search keeps the folder
// in use.
void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = found.cFileName;
            // These two entries lead to the folder itself and its parent; following them would
            // recurse without end or delete outside the tree.
            if (name == "." || name == "..")
                continue;
            std::string path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path + "\\");
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// The command line after the program's own name.
std::string ArgumentsOfThisProcess()
{
    // A blank inside quotes belongs to the program's name. The answer keeps the blank before the
    // first argument, so it can follow the copy's quoted path directly: "C:\my tests\t.exe" --x
    // leaves " --x".
    const char* line = GetCommandLineA();
    bool quoted = false;
    while (*line && (quoted || (*line != ' ' && *line != '\t')))
    {
        if (*line == '"')
            quoted = !quoted;
        ++line;
    }
    return line;
}

// Runs the copy under this process as its debugger; answers its exit code.
int RunAndWatch(const std::string& command, const std::string& logPath, const std::string& boxesPath)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    std::string line = command;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr,
                        &startup, &child))
    {
        std::fprintf(stderr, "cannot start the isolated copy (%lu)\n", GetLastError());
        return 2;
    }
    // Sharing is needed because TakeDebugOutput, in the copy, reads the log while this handle is
    // still open for writing.
    HANDLE log = CreateFileA(logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    std::vector<HWND> answered;
    DebugHandlers handlers;
    handlers.output = [&](const std::string& text) {
        DWORD written = 0;
        WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        std::fprintf(stderr, "[debug output] %s", text.c_str());
    };
    handlers.crashed = [](DWORD code) {
        std::fprintf(stderr, "the isolated copy crashed (exception 0x%08lx)\n", code);
    };
    // The copy is quiet: answer its message boxes.
    handlers.quiet = [&] { AnswerBoxesOf(child.dwProcessId, boxesPath, answered); };
    // The handlers refer to `log`, `child` and `answered` by reference, so these must stay alive,
    // and the handles open, until the loop returns.
    DWORD exitCode = RunDebugLoop(child.hProcess, handlers);
    CloseHandle(log);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return static_cast<int>(exitCode);
}

// How many bytes of the log TakeDebugOutput has already handed out.
size_t g_logOffset = 0;
} // namespace

int RunIsolated(int, char**)
{
    if (!Environment(kRootVariable).empty())
        return -1;
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    // Process id and tick count keep runs at the same time apart, both in the folder's name and in
    // the registry key.
    std::string tag = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    std::string root = std::string(temp) + "qvxiso-" + tag + "\\";
    const std::string program = ProgramPath();
    IsolatedSetup setup = MakeSetup(root, "HalvoSCAN\\Test-" + tag, FolderOf(program));
    CreateDirectoryA(setup.root.c_str(), nullptr);
    CreateDirectoryA(setup.binDir.c_str(), nullptr);
    CreateDirectoryA(setup.configDir.c_str(), nullptr);
    std::string copy = setup.binDir + program.substr(program.find_last_of("\\/") + 1);
    CopyFileA(program.c_str(), copy.c_str(), FALSE);
    WriteBytes(setup.binDir + "box.id",
               BoxFile("HalvoSCAN", setup.subkey, BoxBlock("CW", "Notices") + BoxBlock("CRT", "Credits")));
    WriteBytes(setup.iniPath, "[Config]\r\n[Debug]\r\nAssert=0\r\n");
    SetEnvironmentVariableA(kRootVariable, setup.root.c_str());
    SetEnvironmentVariableA(kSubkeyVariable, setup.subkey.c_str());
    SetEnvironmentVariableA(kBuildBinVariable, setup.buildBin.c_str());
    // The copy finds the build's DLLs along the path.
    SetEnvironmentVariableA("PATH", (setup.buildBin + ";" + Environment("PATH")).c_str());
    // Must come after the variables are set: this call reaches Isolated(), which reads them once
    // and keeps the result for the life of the process.
    SetConfigDirValue(setup.configDir.c_str());

    int code =
        RunAndWatch("\"" + copy + "\"" + ArgumentsOfThisProcess(), setup.root + "debug.log", setup.root + "boxes.log");

    // Cleaning up has to wait for RunAndWatch: neither the file of a running program nor the log
    // it holds open could be deleted before.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, setup.keyName.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, setup.keyName.c_str());
    RemoveTree(setup.root);
    return code;
}

const IsolatedSetup& Isolated()
{
    static const IsolatedSetup setup =
        MakeSetup(Environment(kRootVariable), Environment(kSubkeyVariable), Environment(kBuildBinVariable));
    return setup;
}

// Reads the whole log each time and splits only what lies past g_logOffset: with 120 bytes taken
// before and 150 there now, the last 30. Binary mode makes the offset count real bytes. A log that
// cannot be read gives no lines.
std::vector<std::string> TakeDebugOutput()
{
    std::ifstream log(Isolated().root + "debug.log", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    if (all.size() <= g_logOffset)
        return lines;
    std::istringstream fresh(all.substr(g_logOffset));
    g_logOffset = all.size();
    for (std::string line; std::getline(fresh, line);)
        lines.push_back(line);
    return lines;
}

// Takes the other new lines out of the log as well, so a later TakeDebugOutput does not see them.
// The rfind at position 0 is a test for the prefix only.
std::vector<std::string> TakeAssertionReports()
{
    std::vector<std::string> reports;
    for (const std::string& line : TakeDebugOutput())
    {
        if (line.rfind("Assertion Failed:", 0) == 0)
            reports.push_back(line);
    }
    return reports;
}

// Adds the key to the text byte by byte, starting over with the key after five bytes, and keeps
// the low eight bits: 'N' (78) plus 'Q' (81) gives 159, while 200 plus 'v' (118) is 318 and
// becomes 62. The length does not change.
std::string Scramble(const std::string& text)
{
    std::string bytes = text;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) + kBoxKey[i % 5]);
    return bytes;
}

// "Notices" gets the head "CW 7". Nothing marks the end of the scrambled bytes, so the count alone
// tells where the next block begins; each block starts at the key's first character.
std::string BoxBlock(const std::string& word, const std::string& text)
{
    return word + " " + std::to_string(text.size()) + "\r\n" + Scramble(text);
}

std::string BoxFile(const std::string& product, const std::string& subkey, const std::string& blocks)
{
    return "BOXID-3\r\n" + product + "\r\n" + subkey + "\r\nreserved\r\n" + blocks;
}

// Binary, so that "\r\n" is not written as "\r\r\n" and scrambled bytes stay as they are.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the key when it is not there yet, even for a deletion. The stored size includes the
// closing null, as a REG_SZ value needs.
void SetConfigDirValue(const char* value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, Isolated().keyName.empty() ? nullptr : Isolated().keyName.c_str(), 0,
                        nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExA(key, "ConfigDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(std::strlen(value) + 1));
    else
        RegDeleteValueA(key, "ConfigDir");
    RegCloseKey(key);
}
} // namespace qvxtest

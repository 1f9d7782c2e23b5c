// Runs a test program as a copy of itself in a throw-away folder, with a product file, a registry key and
// a configuration folder ("halvoapp.ini" with Assert=0) of its own, so that tests may change all three
// and provoke assertion reports without touching the build's Wine prefix. The original process acts as
// the copy's debugger: it keeps every debugger-output line in a log the copy reads back, and ends the
// copy when it crashes.
#pragma once
#include <string>
#include <vector>

namespace qvxtest
{
struct IsolatedSetup
{
    std::string root;      // the throw-away folder, with a final backslash
    std::string binDir;    // where the copy of the program and its "box.id" lie
    std::string configDir; // the configuration folder, with a final backslash
    std::string iniPath;   // configDir + "halvoapp.ini"
    std::string subkey;    // the box file's subkey below SOFTWARE\Halvo
    std::string keyName;   // "SOFTWARE\Halvo\" + subkey, under HKEY_LOCAL_MACHINE
    std::string buildBin;  // the build's bin folder, where the wizard's DLLs lie
};

// In the original process: sets up, runs the copy, cleans up and answers its exit code. In the copy:
// answers -1, and the tests run.
int RunIsolated(int argc, char** argv);
const IsolatedSetup& Isolated();

// Debugger-output lines written since the last call.
std::vector<std::string> TakeDebugOutput();
// Only the lines that are assertion reports.
std::vector<std::string> TakeAssertionReports();

// The box file layout as the product's writer makes it; blocks are scrambled with the file format's key.
std::string Scramble(const std::string& text);
std::string BoxBlock(const std::string& word, const std::string& text);
std::string BoxFile(const std::string& product, const std::string& subkey, const std::string& blocks);

void WriteBytes(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Sets (or, with null, deletes) the value "ConfigDir" of the isolated key.
void SetConfigDirValue(const char* value);
} // namespace qvxtest

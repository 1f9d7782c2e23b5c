// The reference host's command line: standalone by default, "--hosted PATH" to run as another
// application would, with that output path and this window as the wizard's owner (a modal run);
// "--modeless" with it passes no owner, so that the wizard runs beside the host's own message loop;
// "--scan" opens the wizard at start, as the Scan command would (hosted runs always do). Test switches:
// "--fail image:N", "--fail write:N" and "--fail print:N" make the Nth image creation, file write or
// print of the host (counted from 1) fail once.
#pragma once

#include <string>

struct HostOptions
{
    bool hosted = false;
    bool modeless = false; // hosted without an owner window
    bool scanAtStart = false;
    std::string outputPath; // the path handed to the wizard in hosted mode
    int failImage = 0;      // the image creation that fails, 0: none
    int failWrite = 0;      // the file write that fails, 0: none
    int failPrint = 0;      // the print that fails, 0: none
    bool valid = true;      // false when an option was not understood
};

HostOptions ParseHostOptions(const char* commandLine);

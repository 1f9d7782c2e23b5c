// The reference host's command line: standalone by default, "--hosted PATH" to run as another
// application would, with that output path and this window as the wizard's owner (a modal run);
// "--modeless" with it passes no owner, so that the wizard runs beside the host's own message loop;
// "--scan" opens the wizard at start, as the Scan command would (hosted runs always do).
#pragma once

#include <string>

struct HostOptions
{
    bool hosted = false;
    bool modeless = false; // hosted without an owner window
    bool scanAtStart = false;
    std::string outputPath; // the path handed to the wizard in hosted mode
    bool valid = true;      // false when an option was not understood
};

HostOptions ParseHostOptions(const char* commandLine);

// The reference host's command line: standalone by default, "--hosted PATH" to run as another
// application would, with an owner window and that output path.
#pragma once

#include <string>

struct HostOptions
{
    bool hosted = false;
    std::string outputPath; // the path handed to the wizard in hosted mode
    bool valid = true;      // false when an option was not understood
};

HostOptions ParseHostOptions(const char* commandLine);

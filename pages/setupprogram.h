// Runs the scanner configuration program and waits for it to end while the wizard's thread goes on
// dispatching its messages (the sheet stays painted, and a quit message is not lost).
#pragma once

#include <classlib/classlib.h>

enum class ProgramRun
{
    NotStarted, // the program could not be started
    NotIdle,    // it started but never waited for input (a console program, or it failed early)
    Ended,      // it ran and has ended
    Quit,       // the thread's quit message arrived while waiting; it has been posted again
};

// The program `file` in `directory` (with or without its closing backslash), started with that directory
// as its current one and `commandLine` as its whole command line. Both handles are closed on every path.
ProgramRun RunProgramAndWait(const CString& directory, const char* file, const char* commandLine);

// The directory joined with the file name, with one backslash between them.
CString JoinProgramPath(const CString& directory, const char* file);

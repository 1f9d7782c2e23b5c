// What the benchmark programs share: a clock, medians, the figures file, waiting until a window has
// painted, and counts of the process's GDI objects, windows and host objects.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench
{

// Seconds since some fixed moment, from the performance counter.
double Now();
double Median(std::vector<double> values);
// Repetitions of each figure: QVX_BENCH_REPS, else the given default.
int Repetitions(int fallback);
// Appends "name value" to the file that QVX_BENCH_RESULTS names, and says it on the debugger output.
void Record(const char* name, double value);
// Dispatches messages until the queue is empty and nothing waits to be painted (at most ten seconds):
// every window shown so far has painted. False on the time limit.
bool PumpUntilPainted();

struct ProcessHandles
{
    long gdiObjects;  // GetGuiResources, or counted by probing when Wine answers 0
    long windows;     // top-level windows of this thread and all their descendants
    long hostObjects; // the reference host's live images, palettes, contexts and other objects
};
ProcessHandles CountHandles();

} // namespace bench

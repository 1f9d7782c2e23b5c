// The host's trace: one debugger-output line per event of a wizard run ("halvoscan: EVENT DETAIL"), so
// that whoever watches the host (a debugger, an end-to-end test) can follow the run without its windows.
#pragma once

// Writes "halvoscan: " event, and " " detail when there is one.
void HostTrace(const char* event, const char* detail = nullptr);
// The image library's objects alive now, traced as the event's detail.
void HostTraceObjects(const char* event);

/*
 * Builds one line of text per event and sends it to the debugger; the object counts go out as the
 * detail of such an event.
 */
#include "hosttrace.h"

#include "host/imaging/hostimaging.h"

#include <windows.h>

#include <cstdio>
#include <string>

void HostTrace(const char* event, const char* detail)
{
    std::string line = std::string("halvoscan: ") + event;
    if (detail)
        line += std::string(" ") + detail;
    line += "\n";
    ::OutputDebugStringA(line.c_str());
}

void HostTraceObjects(const char* event)
{
    const HostImagingCounters alive = GetHostImagingCounters();
    char detail[256];
    // Eight counts with their labels fit the buffer even at full int width, and snprintf would cut
    // a longer text.
    std::snprintf(detail, sizeof detail,
                  "images=%d palettes=%d contexts=%d displays=%d colorranges=%d masks=%d profilelists=%d faults=%d",
                  alive.images, alive.palettes, alive.contexts, alive.displays, alive.colorRanges, alive.masks,
                  alive.profileLists, alive.faults);
    HostTrace(event, detail);
}

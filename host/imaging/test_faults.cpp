// The image library's test switches: a chosen call of a kind fails once, as it would when memory or the
// disk runs out, so that end-to-end tests see how the wizard copes. A struck call is traced, and is not
// one of the faults the library refuses.
#include <windows.h>

#include <array>
#include <string>

#include "imaging_internal.h"

namespace hostimaging
{
namespace
{
struct Schedule
{
    int nth = 0;   // the call that fails, counted from 1; 0: none
    int calls = 0; // calls of the kind so far
};

std::array<Schedule, 2>& Schedules()
{
    static std::array<Schedule, 2> schedules;
    return schedules;
}

const char* KindName(HostFault kind)
{
    return kind == HostFault::ImageCreation ? "image" : "write";
}
} // namespace

bool HostFaultStrikes(HostFault kind)
{
    Schedule& schedule = Schedules()[static_cast<size_t>(kind)];
    if (schedule.nth <= 0 || ++schedule.calls != schedule.nth)
        return false;
    OutputDebugStringA((std::string("halvoscan: fault ") + KindName(kind) + "\n").c_str());
    return true;
}
} // namespace hostimaging

void ScheduleHostFault(HostFault kind, int nth)
{
    hostimaging::Schedules()[static_cast<size_t>(kind)] = hostimaging::Schedule{nth, 0};
}

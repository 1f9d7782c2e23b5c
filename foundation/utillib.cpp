// The utility library's start and end. Each step has a start and an end; the end also undoes a step of a
// start that failed further on, so that a retry begins from a clean state.
#include "foundation/utillib.h"

#include "foundation/controls/circle.h"
#include "foundation/controls/morebtn.h"
#include "foundation/controls/slider.h"
#include "foundation/rdlutils.h"
#include "foundation/utilparts.h"

#include <commctrl.h>

namespace
{
// A window class of the utility library: its name and the functions that register it for an instance
// (and for the resource instance, which dialogs may be created with) and unregister it again.
struct UtilWindowClass
{
    const char* name;
    BOOL (*registerClass)(HINSTANCE instance);
    void (*unregisterClass)(HINSTANCE instance);
};

constexpr UtilWindowClass kWindowClasses[] = {
    {kMoreBtnClassName, MoreBtnRegisterClass, MoreBtnUnregisterClass},
    {kSliderClassName, SliderRegisterClass, SliderUnregisterClass},
    {kCircleClassName, CircleRegisterClass, CircleUnregisterClass},
    {nullptr, nullptr, nullptr},
};
constexpr int kWindowClassCount = static_cast<int>(sizeof kWindowClasses / sizeof kWindowClasses[0]) - 1;

BOOL StartCommonControls()
{
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    return TRUE;
}

BOOL StartWindowClasses()
{
    return UtilRegisterClasses();
}

struct UtilLibStep
{
    BOOL (*start)();
    void (*end)(); // null: what the step made lives until the module is unloaded
};

// In start order; the ends run in reverse.
constexpr UtilLibStep kSteps[] = {
    {UtilStartSharedObjects, nullptr},
    {UtilStartErrorBox, nullptr},
    {UtilStartBmpBtnContext, UtilEndBmpBtnContext},
    {StartWindowClasses, UtilUnregisterClasses},
    {UtilStartWaitCursor, UtilEndWaitCursor},
    {UtilStartMenuBitmaps, UtilEndMenuBitmaps},
    {StartCommonControls, nullptr},
};
constexpr int kStepCount = static_cast<int>(sizeof kSteps / sizeof kSteps[0]);

int g_refCount = 0;

void EndSteps(int count)
{
    for (int i = count - 1; i >= 0; --i)
    {
        if (kSteps[i].end)
            kSteps[i].end();
    }
}
} // namespace

int UtilLibInit()
{
    if (g_refCount == 0)
    {
        for (int i = 0; i < kStepCount; ++i)
        {
            if (!kSteps[i].start())
            {
                EndSteps(i);
                return 0;
            }
        }
    }
    ++g_refCount;
    return 1;
}

void UtilLibTerm()
{
    if (!QVX_CHECK(g_refCount > 0))
        return;
    if (--g_refCount == 0)
        EndSteps(kStepCount);
}

int UtilRegisterClasses()
{
    HINSTANCE instance = GetModuleInstance();
    for (int i = 0; i < kWindowClassCount; ++i)
    {
        if (!kWindowClasses[i].registerClass(instance))
        {
            while (--i >= 0)
                kWindowClasses[i].unregisterClass(instance);
            return 0;
        }
    }
    return 1;
}

void UtilUnregisterClasses()
{
    HINSTANCE instance = GetModuleInstance();
    for (int i = 0; i < kWindowClassCount; ++i)
        kWindowClasses[i].unregisterClass(instance);
}

const char* UtilWindowClassName(int index)
{
    return index >= 0 && index < kWindowClassCount ? kWindowClasses[index].name : nullptr;
}

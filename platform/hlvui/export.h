// Export macro of HLVUI80.dll.
#pragma once

#ifdef HLVUI_BUILD
#define HLVUI_API __declspec(dllexport)
#else
#define HLVUI_API __declspec(dllimport)
#endif

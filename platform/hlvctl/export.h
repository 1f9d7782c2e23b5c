// Export macro of HLVCTL80.dll.
#pragma once

#ifdef HLVCTL_BUILD
#define HLVCTL_API __declspec(dllexport)
#else
#define HLVCTL_API __declspec(dllimport)
#endif

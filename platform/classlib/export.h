// The export macro of classlib.dll: its own sources export, every other module imports.
#pragma once

#ifdef CLASSLIB_BUILD
#define CLASSLIB_API __declspec(dllexport)
#else
#define CLASSLIB_API __declspec(dllimport)
#endif

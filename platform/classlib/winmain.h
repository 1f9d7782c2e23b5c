// Gives an executable its WinMain: include this header in exactly one source file of the program, beside
// its one global CWinApp object. The class library's AfxWinMain then runs that object.
#pragma once

#include <classlib/winapp.h>

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}

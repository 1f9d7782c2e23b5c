// The utility-layer services the custom controls draw and report through.
#pragma once
#include <windows.h>

#include "foundation/ctlclass.h"
#include "foundation/rdlutils.h"
#include "foundation/winutils.h"

int GetMainWndLookFlags();

void BmpBtnDrawFace(HDC dc, const RECT* rect, RECT* inner, int flags);
void BmpBtnDrawButton(HDC dc, const RECT* rect, int flags);
void BmpBtnDrawTextButton(HDC dc, const RECT* rect, int flags, const char* text);
void BmpBtnDrawBitmapEx(HANDLE context, HDC dc, const RECT* rect, int bitmapId, int sourceX, int sourceY, int width,
                        int height, int flags);
HANDLE BmpBtnCreateContext(HINSTANCE instance);
int BmpBtnDestroyContext(HANDLE context);

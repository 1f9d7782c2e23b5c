// The utility layer's bridges to the class library: the application's help file and system objects as
// class-library GDI objects.
#pragma once

#include <classlib/classlib.h>

// The help file of the application object, cut to size - 1 characters; answers the length copied.
int HelpGetFilePath(char* buffer, int size);
// A temporary class-library object around GdiGetSysObject (code); null for codes without an object.
CGdiObject* GdiGetSysObjectWnd(int code);

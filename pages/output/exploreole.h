// The folder combo and the file list as OLE classes: their program and class ids, and a class factory for
// each that makes the object through its run-time class. The factories exist from the library's load to
// its unload; clients reach them through the library's DllGetClassObject (core/entry/oleserver.cpp). Each
// object holds the library's OLE lock while it exists, so that the library is not unloaded under it.
#pragma once

#include <classlib/classlib.h>

#include <objbase.h>

struct ExploreOleClass
{
    const char* progId;
    const char* classId; // registry form, with braces
};
inline constexpr ExploreOleClass ExploreComboOleClass{"QVXSCAN.EXPLORECOMBO", "{63B6C2DD-E0F1-48C0-88F4-294EA6FC1AFA}"};
inline constexpr ExploreOleClass ExploreListOleClass{"QVXSCAN.EXPLORELIST", "{BB39CD9A-2344-4789-9E1D-89076A6AAC7B}"};

// The factory of a class id with a reference for the caller, or null for another id and after unload.
// CreateInstance hands out the object's IUnknown; its last Release deletes the object.
IClassFactory* GetExploreClassFactory(REFCLSID clsid);

// The library's OLE lock: held by every live object and by IClassFactory::LockServer.
LONG ExploreOleLockCount();
class ExploreOleLock
{
public:
    ExploreOleLock();
    ~ExploreOleLock();
    ExploreOleLock(const ExploreOleLock&) = delete;
    ExploreOleLock& operator=(const ExploreOleLock&) = delete;
};

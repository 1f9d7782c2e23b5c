// The library as an in-process OLE server of its two shell-browsing classes, the folder combo and the file
// list: a client reaches their class factories through DllGetClassObject, the library may be unloaded when
// no object and no server lock holds it, and DllRegisterServer enters both classes, by program id and by
// class id, in the system's class registry.
#include "pages/output/exploreole.h"

#include <objbase.h>
#include <olectl.h>

#include <array>
#include <string>

namespace
{
constexpr std::array<const ExploreOleClass*, 2> kClasses{&ExploreComboOleClass, &ExploreListOleClass};

// This module's own file, found through the address of one of its functions.
std::string ModulePath()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&ModulePath), &module))
        return {};
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}

bool SetKeyValue(const std::string& key, const char* name, const std::string& value)
{
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

bool RegisterClassEntries(const ExploreOleClass& oleClass, const std::string& modulePath)
{
    const std::string classKey = std::string("CLSID\\") + oleClass.classId;
    return SetKeyValue(oleClass.progId, nullptr, oleClass.progId) &&
           SetKeyValue(std::string(oleClass.progId) + "\\CLSID", nullptr, oleClass.classId) &&
           SetKeyValue(classKey, nullptr, oleClass.progId) &&
           SetKeyValue(classKey + "\\ProgID", nullptr, oleClass.progId) &&
           SetKeyValue(classKey + "\\InprocServer32", nullptr, modulePath) &&
           SetKeyValue(classKey + "\\InprocServer32", "ThreadingModel", "Apartment");
}

// A key that is already gone counts as removed.
bool DeleteKeyTree(const std::string& key)
{
    const LONG result = RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}
} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    IClassFactory* factory = GetExploreClassFactory(clsid);
    if (!factory)
        return CLASS_E_CLASSNOTAVAILABLE;
    const HRESULT result = factory->QueryInterface(riid, out);
    factory->Release();
    return result;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return ExploreOleLockCount() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    const std::string modulePath = ModulePath();
    if (modulePath.empty())
        return SELFREG_E_CLASS;
    for (const ExploreOleClass* oleClass : kClasses)
        if (!RegisterClassEntries(*oleClass, modulePath))
            return SELFREG_E_CLASS;
    return S_OK;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    bool removed = true;
    for (const ExploreOleClass* oleClass : kClasses)
    {
        removed = DeleteKeyTree(oleClass->progId) && removed;
        removed = DeleteKeyTree(std::string("CLSID\\") + oleClass->classId) && removed;
    }
    return removed ? S_OK : SELFREG_E_CLASS;
}

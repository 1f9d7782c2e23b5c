// The class factories of the folder combo and the file list, and the library's OLE lock.
#include "pages/output/exploreole.h"

#include "pages/output/explcbx.h"
#include "pages/output/explorelist.h"

#include <memory>

namespace
{
LONG g_oleLocks = 0;

// An object made by a factory: its IUnknown owns the class-library object, and the last Release
// deletes it.
class ExploreObjectUnknown final : public IUnknown
{
public:
    explicit ExploreObjectUnknown(CObject* object) : m_object(object) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown))
            return E_NOINTERFACE;
        *out = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_refs)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        LONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return static_cast<ULONG>(refs);
    }

private:
    ~ExploreObjectUnknown() = default;
    LONG m_refs = 1;
    std::unique_ptr<CObject> m_object;
};

// One factory per class, alive from the library's load to its unload.
class ExploreClassFactory final : public IClassFactory
{
public:
    ExploreClassFactory(const ExploreOleClass& oleClass, CRuntimeClass* runtimeClass)
        : m_runtimeClass(runtimeClass)
    {
        WCHAR wide[64];
        m_bValid = MultiByteToWideChar(CP_ACP, 0, oleClass.classId, -1, wide, 64) != 0 &&
                   SUCCEEDED(CLSIDFromString(wide, &m_clsid));
    }
    ~ExploreClassFactory() { m_bValid = false; }

    bool Serves(REFCLSID clsid) const { return m_bValid && IsEqualCLSID(clsid, m_clsid); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory))
            return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // The factory is a static object: references are counted but never free it.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_refs)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&m_refs)); }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        if (!m_bValid)
            return E_UNEXPECTED;
        CObject* object = m_runtimeClass->CreateObject();
        if (!object)
            return E_OUTOFMEMORY;
        auto* unknown = new ExploreObjectUnknown(object);
        HRESULT result = unknown->QueryInterface(riid, out);
        unknown->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        if (lock)
            InterlockedIncrement(&g_oleLocks);
        else
            InterlockedDecrement(&g_oleLocks);
        return S_OK;
    }

private:
    CRuntimeClass* m_runtimeClass;
    CLSID m_clsid{};
    bool m_bValid = false;
    LONG m_refs = 0;
};

ExploreClassFactory g_comboFactory(ExploreComboOleClass, RUNTIME_CLASS(CExploreCombo));
ExploreClassFactory g_listFactory(ExploreListOleClass, RUNTIME_CLASS(CExploreList));
} // namespace

IClassFactory* GetExploreClassFactory(REFCLSID clsid)
{
    for (ExploreClassFactory* factory : {&g_comboFactory, &g_listFactory})
    {
        if (factory->Serves(clsid))
        {
            factory->AddRef();
            return factory;
        }
    }
    return nullptr;
}

LONG ExploreOleLockCount()
{
    return InterlockedCompareExchange(&g_oleLocks, 0, 0);
}

ExploreOleLock::ExploreOleLock()
{
    InterlockedIncrement(&g_oleLocks);
}

ExploreOleLock::~ExploreOleLock()
{
    InterlockedDecrement(&g_oleLocks);
}

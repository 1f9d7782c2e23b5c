// A small extension library: one serializable class and a few resources, joined to the process on
// request so that a test sees the state before and after.
#include <classlib/classlib.h>

static AFX_EXTENSION_MODULE s_extensionModule;

class CExtensionShape : public CObject
{
    DECLARE_SERIAL(CExtensionShape)
public:
    LONG m_nCorners = 5;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nCorners;
        else
            ar >> m_nCorners;
    }
};
IMPLEMENT_SERIAL(CExtensionShape, CObject, 1)

extern "C" __declspec(dllexport) void JoinTestExtension()
{
    new CDynLinkLibrary(s_extensionModule);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        return AfxInitExtensionModule(s_extensionModule, hInstance);
    if (dwReason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(s_extensionModule);
    return TRUE;
}

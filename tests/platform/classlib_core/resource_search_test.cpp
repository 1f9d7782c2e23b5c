// Module state and extension libraries: a library's classes and resources stay aside until its
// CDynLinkLibrary joins them to the process, and leave again when the library unloads.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

#include "test_ids.h"

namespace
{
CString Load(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}

struct Strings
{
    CString both, extension, program, missing;
};

Strings LoadAll()
{
    return {Load(IDS_TEST_BOTH), Load(IDS_TEST_EXTENSION), Load(IDS_TEST_PROGRAM), Load(IDS_TEST_MISSING)};
}
} // namespace

TEST(ResourceSearch, ProgramStringsAndMissingIds)
{
    CString s("preset");
    EXPECT_FALSE(s.LoadString(IDS_TEST_MISSING));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(CString(MAKEINTRESOURCE(IDS_TEST_PROGRAM)), "from the program");

    char sz[8];
    EXPECT_EQ(AfxLoadString(IDS_TEST_PROGRAM, sz, sizeof sz), 7); // cut to the buffer
    EXPECT_STREQ(sz, "from th");
    EXPECT_EQ(AfxLoadString(IDS_TEST_MISSING, sz, sizeof sz), 0);
    EXPECT_STREQ(sz, "");
}

TEST(ResourceSearch, ExtensionJoinsAndLeaves)
{
    HMODULE hExtension = ::LoadLibraryA("classlib_test_extension.dll");
    ASSERT_NE(hExtension, nullptr);
    auto join = (void (*)())::GetProcAddress(hExtension, "JoinTestExtension");
    ASSERT_NE(join, nullptr);

    // Loaded but not joined: its class and resources are not found.
    EXPECT_EQ(CRuntimeClass::FromName("CExtensionShape"), nullptr);
    Strings before = LoadAll();
    EXPECT_STREQ(before.extension, "");

    join();
    CRuntimeClass* pClass = CRuntimeClass::FromName("CExtensionShape");
    ASSERT_NE(pClass, nullptr);
    Strings joined = LoadAll();
    EXPECT_STREQ(joined.both, "the program's"); // the resource handle comes first
    EXPECT_STREQ(joined.extension, "from the extension");
    EXPECT_STREQ(joined.program, "from the program");
    EXPECT_STREQ(joined.missing, "");
    LPCTSTR lpszData = MAKEINTRESOURCE(IDR_TEST_EXTENSION_DATA);
    EXPECT_EQ(AfxFindResourceHandle(lpszData, RT_RCDATA), hExtension);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(9999), RT_RCDATA), AfxGetResourceHandle());

    // Archives find the extension's class by name.
    CMemFile file;
    {
        CObject* pShape = pClass->CreateObject();
        CArchive ar(&file, CArchive::store);
        ar << pShape;
        ar.Close();
        delete pShape;
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CObject* pRead = nullptr;
        ar >> pRead;
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(pRead->GetRuntimeClass(), pClass);
        delete pRead;
    }

    HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(hExtension);
    EXPECT_STREQ(Load(IDS_TEST_BOTH), "the extension's");
    EXPECT_STREQ(Load(IDS_TEST_PROGRAM), ""); // the program is not in the chain
    AfxSetResourceHandle(hOld);

    ASSERT_TRUE(::FreeLibrary(hExtension));
    EXPECT_EQ(CRuntimeClass::FromName("CExtensionShape"), nullptr);
    EXPECT_EQ(AfxGetModuleState()->m_pFirstLibrary, nullptr);
    EXPECT_STREQ(Load(IDS_TEST_EXTENSION), "");
}

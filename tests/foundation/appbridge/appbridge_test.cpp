// The bridges to the class library: the help file path and system objects.
#include "foundation/appbridge.h"
#include "foundation/gdisys.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Each test gets an application object of its own, so a help path set in one test is gone in the
// next.
class WithApp : public ::testing::Test
{
protected:
    CWinApp m_app{"Foundation test"};
};

TEST_F(WithApp, HelpFilePathIsCutToTheBuffer)
{
    m_app.m_pszHelpFilePath = "C:\\Halvo\\Programs\\qvxscan.hlp";
    char buffer[64];
    EXPECT_EQ(29, HelpGetFilePath(buffer, sizeof buffer));
    EXPECT_STREQ("C:\\Halvo\\Programs\\qvxscan.hlp", buffer);
    char small[10];
    std::memset(small, 'x', sizeof small);
    // Nine of the 29 characters fit into ten bytes because the last byte holds the terminator; the
    // returned length does not count it.
    EXPECT_EQ(9, HelpGetFilePath(small, sizeof small));
    EXPECT_STREQ("C:\\Halvo\\", small);
    m_app.m_pszHelpFilePath = nullptr;
    EXPECT_EQ(0, HelpGetFilePath(buffer, sizeof buffer));

    AssertionRecorder recorder;
    // A null buffer and a zero size each return 0 and raise one assertion.
    EXPECT_EQ(0, HelpGetFilePath(nullptr, 10));
    EXPECT_EQ(0, HelpGetFilePath(buffer, 0));
    EXPECT_EQ(2u, recorder.reports.size());
}

TEST(ClassLibBridges, SystemObjects)
{
    LoadTestResources();
    CGdiObject* face = GdiGetSysObjectWnd(GDI_SYS_BRUSH_FACE);
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(GdiGetSysObject(GDI_SYS_BRUSH_FACE), face->m_hObject);
    EXPECT_EQ(nullptr, GdiGetSysObjectWnd(GDI_SYS_NONE));
}
} // namespace

// The utility library's reference-counted start: classes stay while any start is open, and a start that
// fails leaves nothing behind, so that the next one succeeds.
#include "foundation/rdlutils.h"
#include "foundation/utillib.h"

#include <gtest/gtest.h>

namespace
{
bool IsRegistered(const char* name)
{
    WNDCLASSEXA info{sizeof info};
    return GetClassInfoExA(GetModuleInstance(), name, &info) != 0;
}

int ClassCount()
{
    int count = 0;
    while (UtilWindowClassName(count))
        ++count;
    return count;
}

TEST(UtilLib, ClassesStayUntilTheLastEnd)
{
    ASSERT_EQ(UtilLibInit(), 1);
    ASSERT_EQ(UtilLibInit(), 1);
    UtilLibTerm();
    for (int i = 0; i < ClassCount(); ++i)
        EXPECT_TRUE(IsRegistered(UtilWindowClassName(i))) << UtilWindowClassName(i);
    UtilLibTerm();
    for (int i = 0; i < ClassCount(); ++i)
        EXPECT_FALSE(IsRegistered(UtilWindowClassName(i))) << UtilWindowClassName(i);
}

TEST(UtilLib, AFailedStartIsUndone)
{
    if (ClassCount() == 0)
        GTEST_SKIP() << "no utility window class is registered yet";
    // A class of the same name, registered first, makes the last registration fail.
    const char* last = UtilWindowClassName(ClassCount() - 1);
    WNDCLASSA blocker{};
    blocker.lpfnWndProc = DefWindowProcA;
    blocker.hInstance = GetModuleInstance();
    blocker.lpszClassName = last;
    ASSERT_NE(RegisterClassA(&blocker), 0);
    EXPECT_EQ(UtilLibInit(), 0);
    for (int i = 0; i < ClassCount() - 1; ++i)
        EXPECT_FALSE(IsRegistered(UtilWindowClassName(i))) << UtilWindowClassName(i);
    UnregisterClassA(last, GetModuleInstance());

    ASSERT_EQ(UtilLibInit(), 1);
    for (int i = 0; i < ClassCount(); ++i)
        EXPECT_TRUE(IsRegistered(UtilWindowClassName(i))) << UtilWindowClassName(i);
    UtilLibTerm();
}
} // namespace

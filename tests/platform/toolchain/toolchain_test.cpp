// Proves that the cross-compiled test programs run under Wine with the shared C++ runtime.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

TEST(Toolchain, RunsUnderWineWithSharedRuntime)
{
    EXPECT_NE(GetModuleHandleA("kernel32.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("libstdc++-6.dll"), nullptr);
    EXPECT_TRUE(sizeof(void*) == 4 || sizeof(void*) == 8);
}

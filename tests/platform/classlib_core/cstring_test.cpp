// CString behaviours that callers lean on: formatting, searching and cutting at the edges, the
// buffer round trip, and string resources.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

TEST(CStringTest, FormatsWithTheRuntimeConversions)
{
    CString s;
    s.Format("%d-%s-%c-%I64d-%5.2f", 42, "a", 'b', (__int64)1 << 40, 3.14159);
    EXPECT_STREQ(s, "42-a-b-1099511627776- 3.14");
    CString big;
    big.Format("%s%s", (LPCTSTR)CString('x', 3000), "!");
    EXPECT_EQ(big.GetLength(), 3001);
    s.Format("[%s]", (LPCTSTR)s); // formatting from itself
    EXPECT_STREQ(s, "[42-a-b-1099511627776- 3.14]");
}

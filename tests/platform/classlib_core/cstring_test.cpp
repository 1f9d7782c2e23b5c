// CString behaviours that callers lean on: formatting, searching and cutting at the edges, the
// buffer round trip, and string resources.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

TEST(CStringTest, FormatsWithTheRuntimeConversions)
{
    CString s;
    // %5.2f pads 3.14 to five characters, hence the space after the last dash; 1 << 40 needs the
    // 64-bit conversion.
    s.Format("%d-%s-%c-%I64d-%5.2f", 42, "a", 'b', (__int64)1 << 40, 3.14159);
    EXPECT_STREQ(s, "42-a-b-1099511627776- 3.14");
    CString big;
    big.Format("%s%s", (LPCTSTR)CString('x', 3000), "!");
    EXPECT_EQ(big.GetLength(), 3001);
    // The argument points into the text being replaced, so the result must be complete before the
    // old characters are given up.
    s.Format("[%s]", (LPCTSTR)s); // formatting from itself
    EXPECT_STREQ(s, "[42-a-b-1099511627776- 3.14]");
}

TEST(CStringTest, CutsAndSearchesClampAtTheEdges)
{
    const CString s("abcabc");
    struct Case
    {
        // Mid moves a negative start to 0 without shortening the count, so Mid(-3, 2) is "ab". A
        // negative count gives an empty text, and one that is too large stops at the end.
        CString actual;
        LPCTSTR expected;
    } cases[] = {
        {s.Mid(2), "cabc"},           {s.Mid(2, 2), "ca"},     {s.Mid(-3, 2), "ab"},
        {s.Mid(4, 10), "bc"},         {s.Mid(6), ""},          {s.Mid(9), ""},
        {s.Mid(1, -1), ""},           {s.Left(-1), ""},        {s.Left(10), "abcabc"},
        {s.Right(2), "bc"},           {s.Right(99), "abcabc"}, {s.SpanIncluding("ab"), "ab"},
        {s.SpanExcluding("c"), "ab"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.actual, c.expected);

    struct Find
    {
        // A start equal to the length is still valid, so the empty text is found at 6, while a
        // start of 7 yields -1. The terminator does not count as a character to be found.
        int actual;
        int expected;
    } finds[] = {
        {s.Find('c'), 2},          {s.Find('c', 3), 5},  {s.Find('c', 6), -1},    {s.Find('c', -5), 2},
        {s.Find('z'), -1},         {s.Find('\0'), -1},   {s.Find("ca"), 2},       {s.Find("bc", 2), 4},
        {s.Find("", 6), 6},        {s.Find("a", 7), -1}, {s.ReverseFind('a'), 3}, {s.FindOneOf("xc"), 2},
        {CString().Find('a'), -1},
    };
    for (const Find& f : finds)
        EXPECT_EQ(f.actual, f.expected);
}

TEST(CStringTest, EditsInPlace)
{
    CString s("  Hello, World \t\n");
    s.TrimRight();
    s.TrimLeft();
    EXPECT_STREQ(s, "Hello, World");
    s.TrimLeft('H');
    // The argument is a set of characters, not a suffix: first the d and then the l of "World" go,
    // and the r stops it.
    s.TrimRight("dl");
    EXPECT_STREQ(s, "ello, Wor");
    // Replace and Remove return the number of changes, whereas Insert and Delete further down
    // return the new length.
    EXPECT_EQ(s.Replace("o", "00"), 2);
    EXPECT_STREQ(s, "ell00, W00r");
    EXPECT_EQ(s.Replace('0', 'o'), 4);
    EXPECT_EQ(s.Remove('o'), 4);
    EXPECT_STREQ(s, "ell, Wr");
    EXPECT_EQ(s.Insert(0, 'H'), 8);
    // An index past the end appends, giving "Hell, Wr!". Delete(4, 3) then takes out ", W".
    EXPECT_EQ(s.Insert(99, "!"), 9);
    EXPECT_EQ(s.Delete(4, 3), 6);
    EXPECT_STREQ(s, "Hellr!");
    // A negative index removes nothing and returns the unchanged length.
    EXPECT_EQ(s.Delete(-1, 3), 6);
    s.MakeUpper();
    EXPECT_STREQ(s, "HELLR!");
    s.MakeReverse();
    EXPECT_STREQ(s, "!RLLEH");
    s.MakeLower();
    EXPECT_STREQ(s, "!rlleh");
    EXPECT_EQ(s.Replace("", "x"), 0);

    CString field;
    // Fields count from 0 and are split at newlines by default. The trailing newline opens a
    // third, empty field, so index 2 succeeds here but fails for "a;bc", which has only two.
    EXPECT_TRUE(AfxExtractSubString(field, "a\nbc\n", 1));
    EXPECT_STREQ(field, "bc");
    EXPECT_TRUE(AfxExtractSubString(field, "a\nbc\n", 2));
    EXPECT_STREQ(field, "");
    EXPECT_FALSE(AfxExtractSubString(field, "a;bc", 2, ';'));

    CString t = CString("a") + 'b' + "c" + CString("d");
    t += t; // appending itself
    EXPECT_STREQ(t, "abcdabcd");
    EXPECT_TRUE(t == "abcdabcd" && "abcdabcd" == t && t != "x" && CString("a") < "b");
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_EQ(t[1], 'b');
    EXPECT_EQ(t.GetAt(99), '\0'); // out of range reads as the terminator, after a debugger report
}

TEST(CStringTest, BufferRoundTrip)
{
    CString s("keep");
    LPTSTR p = s.GetBuffer(64);
    EXPECT_STREQ(p, "keep");
    EXPECT_GE(s.GetAllocLength(), 64);
    lstrcpyA(p, "written through the buffer");
    // Without an argument the length is measured up to the terminator, here 26. The pointer must
    // not be used after this call.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 26);

    p = s.GetBufferSetLength(3);
    EXPECT_EQ(s.GetLength(), 3);
    // An explicit length cuts the text there: "wri" becomes "wr".
    s.ReleaseBuffer(2);
    EXPECT_STREQ(s, "wr");

    CString empty;
    ::GetModuleFileNameA(nullptr, empty.GetBuffer(MAX_PATH), MAX_PATH);
    empty.ReleaseBuffer();
    EXPECT_GT(empty.Find(".exe"), 0);

    CString wide(L"wide \u00e9");
    EXPECT_EQ(wide.GetLength(), 6); // one byte a character in the ANSI code page
    EXPECT_EQ(CString(L"abc", 2), "ab");

    CString copy = s;
    copy.SetAt(0, 'W');
    EXPECT_STREQ(s, "wr"); // copies never share characters
    EXPECT_STREQ(copy, "Wr");
}

// Collections: positions stay valid while neighbours come and go, arrays grow and shrink, maps find
// and iterate every entry once.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

#include <set>

namespace
{
// The elements in a row, walked from the head, or from the tail with bBackwards.
template <class LIST>
CString Joined(const LIST& list, bool bBackwards = false)
{
    CString s;
    for (POSITION pos = bBackwards ? list.GetTailPosition() : list.GetHeadPosition(); pos != nullptr;)
        s += CString(bBackwards ? list.GetPrev(pos) : list.GetNext(pos));
    return s;
}
} // namespace

TEST(Collections, ListPositionsSurviveInsertAndRemove)
{
    CStringList list;
    POSITION posB = list.AddTail("b");
    list.AddHead("a");
    POSITION posD = list.AddTail("d");
    list.InsertAfter(posB, "c");
    list.InsertBefore(nullptr, "0"); // at the head
    list.InsertAfter(nullptr, "e");  // at the tail
    EXPECT_STREQ(Joined(list), "0abcde");
    EXPECT_STREQ(Joined(list, true), "edcba0");

    list.RemoveAt(posB);
    EXPECT_STREQ(list.GetAt(posD), "d");
    EXPECT_STREQ(list.RemoveHead(), "0");
    EXPECT_STREQ(list.RemoveTail(), "e");
    EXPECT_STREQ(Joined(list), "acd");
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Find("d"), posD);
    EXPECT_EQ(list.Find("a", list.FindIndex(0)), nullptr); // searches after the start
    EXPECT_EQ(list.FindIndex(2), posD);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    list.SetAt(posD, "D");
    EXPECT_STREQ(list.GetTail(), "D");

    CStringList other;
    other.AddTail("x");
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_STREQ(Joined(list), "xacDx");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(Collections, ArraysGrowInsertAndRemove)
{
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_EQ(a[0] + a[1] + a[2], 0); // new elements are zero
    a.SetAtGrow(5, 9);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetUpperBound(), 5);
    a.InsertAt(1, 7, 2);
    a.RemoveAt(0);
    EXPECT_EQ(a.Add(4), 7);
    a.RemoveAt(7, 2); // runs past the end: refused
    int expected[] = {7, 7, 0, 0, 0, 0, 9, 4};
    ASSERT_EQ(a.GetSize(), 8);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(a.GetData()[i], expected[i]) << i;

    CStringArray strings;
    strings.Add("one");
    strings.Add(CString("two"));
    strings.Add(strings[0]); // an element of itself while it grows
    strings.InsertAt(0, "zero");
    CStringArray copy;
    copy.Copy(strings);
    copy.Append(strings);
    EXPECT_EQ(copy.GetSize(), 8);
    EXPECT_STREQ(copy[7], "one");
    EXPECT_STREQ(copy.GetAt(4), "zero");

    CTypedPtrArray<CObArray, CFile*> files;
    CMemFile memFile;
    files.Add(&memFile);
    EXPECT_EQ(files[0], &memFile);
    EXPECT_EQ(files.GetAt(0)->GetLength(), 0u);
}

TEST(Collections, MapsLookUpAndVisitEachEntryOnce)
{
    CMapStringToString map;
    map.InitHashTable(3); // small, so that chains and the growth path are exercised
    for (int i = 0; i < 100; i++)
    {
        CString key, value;
        key.Format("key%d", i);
        value.Format("value%d", i);
        map.SetAt(key, value);
    }
    map["key7"] = "seven";
    EXPECT_EQ(map.GetCount(), 100);
    CString value;
    EXPECT_TRUE(map.Lookup("key7", value));
    EXPECT_STREQ(value, "seven");
    EXPECT_FALSE(map.Lookup("key100", value));
    EXPECT_TRUE(map.RemoveKey("key8"));
    EXPECT_FALSE(map.RemoveKey("key8"));

    std::set<CString> seen;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;)
    {
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.insert(key).second) << key;
    }
    EXPECT_EQ(seen.size(), 99u);

    CMap<int, int, CString, LPCTSTR> byNumber;
    byNumber[-5] = "minus five";
    byNumber.SetAt(16, "sixteen");
    EXPECT_TRUE(byNumber.Lookup(-5, value));
    EXPECT_STREQ(value, "minus five");

    CTypedPtrMap<CMapPtrToPtr, CFile*, CString*> typed;
    CString name("name");
    CMemFile memFile;
    typed.SetAt(&memFile, &name);
    CString* pName = nullptr;
    EXPECT_TRUE(typed.Lookup(&memFile, pName));
    EXPECT_EQ(pName, &name);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(Collections, ElementTypesBeyondTheBuiltIns)
{
    // Reference argument types and records with texts compile; serializing such records needs a
    // SerializeElements of their own and is refused without one.
    struct Record
    {
        CString strName;
        int nValue = 0;
        bool operator==(const Record& other) const { return strName == other.strName; }
    };
    CList<Record, const Record&> records;
    records.AddTail(Record{"a", 1});
    POSITION pos = records.AddTail(Record{"b", 2});
    EXPECT_EQ(records.Find(Record{"b", 0}), pos);

    CArray<Record, const Record&> array;
    array.Add(Record{"c", 3});
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_THROW(array.Serialize(ar), CNotSupportedException*);

    CDWordArray numbers;
    numbers.Add(0x01020304);
    numbers.Serialize(ar);
    ar.Close();
    BYTE expected[] = {0x01, 0x00, 0x01, 0x00, 0x04, 0x03, 0x02, 0x01}; // the record's count, then ours
    BYTE actual[sizeof expected] = {};
    file.SeekToBegin();
    EXPECT_EQ(file.Read(actual, sizeof actual), sizeof expected);
    EXPECT_EQ(memcmp(actual, expected, sizeof expected), 0);
}

// Archives: primitives, texts and object graphs round-trip; the bytes are fixed (the same in the 32-
// and the 64-bit build); damaged input raises CArchiveException with the matching cause.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A node with a number, a text and a pointer to another node, enough to build shared references
// and cycles. The class has no destructor of its own and does not own its peer, so whoever reads a
// graph deletes each node once.
class CGraphNode : public CObject
{
    // Supplies the runtime class and the typed operator>> for CGraphNode pointers, which both
    // Serialize and the tests read with.
    DECLARE_SERIAL(CGraphNode)
public:
    LONG m_nValue = 0;
    CString m_strName;
    CGraphNode* m_pPeer = nullptr;

    void Serialize(CArchive& ar) override
    {
        // The stream holds no field names, so both branches must handle the same fields in the
        // same order. Storing a peer not yet stored calls this method again for that peer, while a
        // null or already stored peer costs only a two-byte tag.
        if (ar.IsStoring())
            ar << m_nValue << m_strName << m_pPeer;
        else
            ar >> m_nValue >> m_strName >> m_pPeer;
    }
};
// The 1 is written in front of the class name. Without VERSIONABLE_SCHEMA another number is
// refused, which the "other schema" case below relies on.
IMPLEMENT_SERIAL(CGraphNode, CObject, 1)

// Reads older versions too: its Serialize asks the archive which version it is reading.
class CVersioned : public CObject
{
    DECLARE_SERIAL(CVersioned)
public:
    // Stays 0 until an object is loaded. It is not stored itself, so a stored CVersioned is
    // nothing but its class header.
    UINT m_nSchemaRead = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            m_nSchemaRead = ar.GetObjectSchema();
    }
};
// The flag lets versions other than 2 reach Serialize instead of raising badSchema.
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 2)

std::vector<BYTE> Contents(CMemFile& file)
{
    // After storing, the position is at the end of the file, so it must be rewound before the
    // read.
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    return bytes;
}

// Stores with a small buffer, so that values straddle buffer boundaries.
template <class STORE>
std::vector<BYTE> Stored(STORE store)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, 128);
    store(ar);
    // Flushes what is still in the archive's buffer. Without it Contents would miss the tail,
    // since the archive's destructor runs only after the return value is made.
    ar.Close();
    return Contents(file);
}

template <class LOAD>
void Loaded(const std::vector<BYTE>& bytes, LOAD load)
{
    // The file is declared before the archive, so the archive is destroyed first, while its file
    // still exists.
    CMemFile file;
    file.Write(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    load(ar);
}
} // namespace

TEST(Archive, PrimitivesAndTextsHaveFixedBytes)
{
    CGraphNode node;
    node.m_nValue = 3;
    node.m_strName = "n";
    CGraphNode second;
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) {
        // The casts choose the overload and so the width: BYTE takes one byte, WORD and short two,
        // LONG, DWORD and int four.
        ar << (BYTE)1 << (WORD)0x0203 << (LONG)-2 << (DWORD)0x04050607 << 8 << (short)-9 << 'c' << 1.5f << 2.25;
        ar << CString("hi") << CPoint(1, -1);
        // Covers the three ways an object is written. The class takes index 1 and node index 2, so
        // the second &node is just the tag 0x0002, and second refers to the known class as 0x8001.
        ar << &node << &node << &second;
        ar.WriteCount(5);
        // 70000 does not fit in a WORD, so 0xFFFF is written as an escape, then the count as a
        // DWORD: 0x00011170, low byte first.
        ar.WriteCount(70000);
    });
    const std::vector<BYTE> expected = {
        0x01, 0x03, 0x02, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x06, 0x05, 0x04, 0x08, 0x00, 0x00, 0x00,      // BYTE..int
        0xF7, 0xFF, 0x63, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40,      // short..double
        0x02, 'h',  'i',                                                                               // CString
        0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,                                                // CPoint
        0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C',  'G',  'r',  'a',  'p',  'h',  'N',  'o',  'd',  'e', // new class
        0x03, 0x00, 0x00, 0x00, 0x01, 'n',  0x00, 0x00,       // node, null peer
        0x02, 0x00,                                           // node again
        0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // known class
        0x05, 0x00, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00,       // counts
    };
    EXPECT_EQ(bytes, expected);

    Loaded(bytes, [](CArchive& ar) {
        BYTE by;
        WORD w;
        LONG l;
        DWORD dw;
        int i;
        short sh;
        char ch;
        float f;
        double d;
        CString s;
        CPoint pt;
        ar >> by >> w >> l >> dw >> i >> sh >> ch >> f >> d >> s >> pt;
        EXPECT_EQ(by, 1);
        EXPECT_EQ(w, 0x0203);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(dw, 0x04050607u);
        EXPECT_EQ(i, 8);
        EXPECT_EQ(sh, -9);
        EXPECT_EQ(ch, 'c');
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(d, 2.25);
        EXPECT_STREQ(s, "hi");
        EXPECT_EQ(pt, CPoint(1, -1));
        CGraphNode* pFirst = nullptr;
        CGraphNode* pAgain = nullptr;
        CGraphNode* pSecond = nullptr;
        ar >> pFirst >> pAgain >> pSecond;
        ASSERT_NE(pFirst, nullptr);
        // The repeated tag resolves to the object already read, not to a copy. That is why only
        // pFirst and pSecond are deleted at the end.
        EXPECT_EQ(pAgain, pFirst);
        EXPECT_STREQ(pFirst->m_strName, "n");
        EXPECT_NE(pSecond, pFirst);
        EXPECT_EQ(ar.ReadCount(), 5u);
        EXPECT_EQ(ar.ReadCount(), 70000u);
        delete pFirst;
        delete pSecond;
    });
}

TEST(Archive, TextLengthsAcrossTheirPrefixForms)
{
    // The lengths lie on both sides of each change of form: 254 is the last with a one-byte
    // prefix, 255 the first with 0xFF and a WORD, 0xFFFE the first with 0xFF, 0xFFFF and a DWORD.
    // 0xFFFE cannot be a WORD length because it marks UTF-16 text.
    for (int nLength : {0, 254, 255, 0xFFFD, 0xFFFE, 70000})
    {
        CString text('a' + nLength % 26, nLength);
        std::vector<BYTE> bytes = Stored([&](CArchive& ar) { ar << text; });
        size_t nPrefix = nLength < 255 ? 1 : nLength < 0xFFFE ? 3 : 7;
        EXPECT_EQ(bytes.size(), nPrefix + nLength) << nLength;
        Loaded(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, text) << nLength;
        });
    }
    // A UTF-16 text (0xFF 0xFFFE, then its own length) reads as ANSI.
    std::vector<BYTE> wide = {0xFF, 0xFE, 0xFF, 0x02, 'o', 0, 'k', 0};
    // The length 0x02 counts characters, not bytes, so four bytes follow it.
    Loaded(wide, [](CArchive& ar) {
        CString back;
        ar >> back;
        EXPECT_STREQ(back, "ok");
    });
}

TEST(Archive, ObjectGraphsKeepTheirShape)
{
    CGraphNode a, b;
    a.m_strName = "a";
    b.m_strName = "b";
    a.m_pPeer = &b;
    // Storing a stores b inside it, and b's peer is then written as the index of a, which ends the
    // recursion.
    b.m_pPeer = &a; // a cycle
    CObArray array;
    array.Add(&a);
    array.Add(&b);
    array.Add(nullptr);
    CMapStringToOb byName;
    byName.SetAt("first", &a);
    // Both collections go through one archive and so share its table of objects. The map's entry
    // for a is written as a reference to the node the array already stored.
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) {
        array.Serialize(ar);
        byName.Serialize(ar);
    });

    Loaded(bytes, [](CArchive& ar) {
        CObArray back;
        back.Serialize(ar);
        CMapStringToOb backByName;
        backByName.Serialize(ar);
        ASSERT_EQ(back.GetSize(), 3);
        auto* pA = STATIC_DOWNCAST(CGraphNode, back[0]);
        auto* pB = STATIC_DOWNCAST(CGraphNode, back[1]);
        EXPECT_EQ(back[2], nullptr);
        EXPECT_STREQ(pA->m_strName, "a");
        EXPECT_EQ(pA->m_pPeer, pB);
        EXPECT_EQ(pB->m_pPeer, pA);
        CObject* pFirst = nullptr;
        EXPECT_TRUE(backByName.Lookup("first", pFirst));
        // The map must yield the very node the array holds, so the two deletes below free
        // everything that was read.
        EXPECT_EQ(pFirst, pA);
        delete pA;
        delete pB;
    });
}

TEST(Archive, VersionableClassesReadOlderSchemas)
{
    for (WORD wSchema : {1, 2})
    {
        // A hand-made class header: the new-class tag 0xFFFF, the schema as a WORD, the name
        // length 10 as a WORD, then the name.
        std::vector<BYTE> bytes = {0xFF, 0xFF, (BYTE)wSchema, 0x00, 0x0A, 0x00};
        bytes.insert(bytes.end(), {'C', 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd'});
        Loaded(bytes, [&](CArchive& ar) {
            CVersioned* pRead = nullptr;
            ar >> pRead;
            ASSERT_NE(pRead, nullptr);
            EXPECT_EQ(pRead->m_nSchemaRead, wSchema);
            delete pRead;
        });
    }
    CVersioned current;
    // Byte 2 is the low byte of the schema, after the two-byte new-class tag.
    EXPECT_EQ(Stored([&](CArchive& ar) { ar << &current; })[2], 2); // stores its own version
}

TEST(Archive, DamagedInputRaisesTheMatchingCause)
{
    // Each input is read as an object of the class asked for, or as a text where none is asked for.
    CRuntimeClass* pNode = RUNTIME_CLASS(CGraphNode);
    // Every class derives from CObject, so cases asking for it cannot fail on the type and must
    // fail on the tag or the class name.
    CRuntimeClass* pAny = RUNTIME_CLASS(CObject);
    struct Case
    {
        LPCTSTR what;
        CRuntimeClass* pRequest;
        std::vector<BYTE> bytes;
        // The cause follows from how far reading gets. "truncated" ends inside the schema WORD;
        // 0x0005 and 0x8005 name an object and a class that were never read; "not a node" names a
        // known class that is not derived from CGraphNode.
        int cause;
    } cases[] = {
        {"truncated", pNode, {0xFF, 0xFF, 0x01}, CArchiveException::endOfFile},
        {"name cut short", pNode, {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'G'}, CArchiveException::badClass},
        {"unknown class", pAny, {0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00, 'C', 'N', 'o'}, CArchiveException::badClass},
        {"other schema",
         pNode,
         {0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00, 'C', 'G', 'r', 'a', 'p', 'h', 'N', 'o', 'd', 'e'},
         CArchiveException::badSchema},
        {"unread object", pAny, {0x05, 0x00}, CArchiveException::badIndex},
        {"unread class", pAny, {0x05, 0x80}, CArchiveException::badIndex},
        {"not a node",
         pNode,
         {0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00, 'C', 'O', 'b', 'A', 'r', 'r', 'a', 'y', 0, 0},
         CArchiveException::badClass},
        {"class that cannot be stored",
         pAny,
         {0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 'C', 'F', 'i', 'l', 'e'},
         CArchiveException::badClass},
        {"text too short", nullptr, {0x05, 'a', 'b'}, CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        // Reset for each case, so input that is wrongly accepted shows up as none.
        int nCause = CArchiveException::none;
        Loaded(c.bytes, [&](CArchive& ar) {
            try
            {
                CString s;
                if (c.pRequest == nullptr)
                    ar >> s;
                else
                    delete ar.ReadObject(c.pRequest);
            }
            catch (CArchiveException* e)
            {
                // The cause is copied out first, because Delete may destroy the exception.
                nCause = e->m_cause;
                e->Delete();
            }
        });
        EXPECT_EQ(nCause, c.cause) << c.what;
    }

    // The wrong direction is refused too.
    Loaded({1}, [](CArchive& ar) { EXPECT_THROW(ar << (BYTE)1, CArchiveException*); });
}

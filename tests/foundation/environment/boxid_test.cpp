// The box file: its layout, checked on bytes, and the search among the box files beside the program.
#include "foundation/boxid.h"
#include "support/isolated_test.h"
#include "support/mutator.h"

#include <gtest/gtest.h>

using namespace qvxtest;

namespace
{
const std::string kHead = "BOXID-3\r\nHalvoSCAN\r\nHalvoSCAN\\8.0\r\nreserved\r\n";

struct ParseCase
{
    const char* name;
    std::string bytes;
    bool accepted;
    int version;
    const char* notices;
    const char* credits;
    const char* agreement;
};

class BoxParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(BoxParse, FollowsTheLayout)
{
    const ParseCase& c = GetParam();
    WBoxID box;
    std::string bytes = c.bytes;
    ASSERT_EQ(box.Parse(bytes.data(), static_cast<int>(bytes.size())) != FALSE, c.accepted);
    EXPECT_EQ(box.m_bRead, c.accepted ? 1 : 0);
    EXPECT_EQ(box.m_nVersion, c.version);
    if (!c.accepted)
    {
        EXPECT_STREQ(box.m_strProduct, "");
        EXPECT_STREQ(box.m_strSubkey, "");
        return;
    }
    EXPECT_STREQ(box.m_strProduct, "HalvoSCAN");
    EXPECT_STREQ(box.m_strSubkey, "HalvoSCAN\\8.0");
    EXPECT_STREQ(box.m_strReserved, "reserved");
    EXPECT_STREQ(box.m_strNotices, c.notices);
    EXPECT_STREQ(box.m_strCredits, c.credits);
    EXPECT_STREQ(box.m_strAgreement, c.agreement);
}

const std::string kThreeBlocks = BoxBlock("CW", "Notices") + BoxBlock("CRT", "Credits") + BoxBlock("LCN", "Terms");

INSTANTIATE_TEST_SUITE_P(
    Files, BoxParse,
    testing::Values(
        ParseCase{"ThreeBlocks", kHead + kThreeBlocks, true, 3, "Notices", "Credits", "Terms"},
        ParseCase{"NoticesOnly", kHead + BoxBlock("CW", "Notices"), true, 3, "Notices", "", ""},
        ParseCase{"NoticesAndCredits", kHead + BoxBlock("CW", "N") + BoxBlock("CRT", "C"), true, 3, "N", "C", ""},
        ParseCase{"LineEndsOfAnyKind", "BOXID-0\nHalvoSCAN\n\rHalvoSCAN\\8.0\rreserved\n" + BoxBlock("CW", "x"), true,
                  0, "x", "", ""},
        ParseCase{"NumberZero", "BOXID-0" + kHead.substr(7) + BoxBlock("CW", "a"), true, 0, "a", "", ""},
        ParseCase{"NoticesOfLengthZero", kHead + "CW 0\r\n", true, 3, "", "", ""},
        ParseCase{"NegativeLengthIsEmpty", kHead + "CW -5\r\n", true, 3, "", "", ""},
        ParseCase{"TextWithoutLineEndAfterBlocks", kHead + BoxBlock("CW", "a") + "trailing", true, 3, "a", "", ""},
        ParseCase{"HeaderNumberFour", "BOXID-4" + kHead.substr(7) + BoxBlock("CW", "a"), false, 3},
        ParseCase{"HeaderWithoutHyphen", "BOXID3" + kHead.substr(7) + BoxBlock("CW", "a"), false, 3},
        ParseCase{"HeaderInLowerCase", "boxid-3" + kHead.substr(7) + BoxBlock("CW", "a"), false, 3},
        ParseCase{"NoReservedLine", "BOXID-3\r\nHalvoSCAN\r\nHalvoSCAN\\8.0\r\n", false, 3},
        ParseCase{"NoNoticesBlock", kHead, false, 3},
        ParseCase{"WrongFirstWord", kHead + BoxBlock("CRT", "a"), false, 3},
        ParseCase{"WrongSecondWord", kHead + BoxBlock("CW", "a") + BoxBlock("LCN", "b"), false, 3},
        ParseCase{"NoLength", kHead + "CW\r\nabc", false, 3},
        ParseCase{"LengthPastTheEnd", kHead + "CW 8\r\nshort", false, 3},
        ParseCase{"HugeLength", kHead + "CW 99999999999999\r\nshort", false, 3},
        ParseCase{"LongWord", kHead + std::string(300, 'W') + " 1\r\nx", false, 3},
        ParseCase{"LongWordEndingInCW", kHead + std::string(20, 'W') + "CW 1\r\nx", false, 3}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Damaged box files are rejected, or read within their own bytes: the parser never reads past the end.
TEST(BoxParse, DamagedFilesAreRejectedOrReadWithinTheirBytes)
{
    const std::string valid = kHead + kThreeBlocks;
    for (const MutatedFile& file : MutateFile(valid, 20261230, 3000))
    {
        SCOPED_TRACE(file.name);
        GuardedBytes bytes(file.bytes);
        ASSERT_TRUE(bytes.data() || file.bytes.empty());
        WBoxID box;
        const BOOL accepted = box.Parse(bytes.data(), bytes.size());
        EXPECT_EQ(box.m_bRead, accepted ? 1 : 0);
        if (!accepted)
        {
            EXPECT_STREQ(box.m_strProduct, "");
            continue;
        }
        EXPECT_GE(box.m_nVersion, 0);
        EXPECT_LE(box.m_nVersion, 3);
        const int texts = box.m_strProduct.GetLength() + box.m_strSubkey.GetLength() + box.m_strReserved.GetLength() +
                          box.m_strNotices.GetLength() + box.m_strCredits.GetLength() + box.m_strAgreement.GetLength();
        EXPECT_LE(texts, bytes.size());
    }
}

TEST(BoxTextKey, UndoesTheWritersScrambling)
{
    std::string text = Scramble("Any text \xE9\xFF at all");
    BoxTextKey().Unscramble(text.data(), static_cast<int>(text.size()), 0);
    EXPECT_EQ(text, "Any text \xE9\xFF at all");
}

TEST(BoxReadLine, StopsAtAStretchWithoutLineEnd)
{
    std::string bytes = "one\r\ntwo\n\nthree";
    int position = 0;
    EXPECT_STREQ(WBoxID::ReadLine(bytes.data(), static_cast<int>(bytes.size()), &position), "one");
    EXPECT_STREQ(WBoxID::ReadLine(bytes.data(), static_cast<int>(bytes.size()), &position), "two");
    EXPECT_EQ(WBoxID::ReadLine(bytes.data(), static_cast<int>(bytes.size()), &position), nullptr);
    EXPECT_EQ(position, 10);
}

// Box files beside the program: the isolated copy's own box.id names product "HalvoSCAN", while the program
// carries the product name "HalvoSCAN Test".
class BoxSearch : public IsolatedTest
{
protected:
    void TearDown() override
    {
        for (const char* name : {"boxa.id", "boxz.id"})
            DeleteFileA((Isolated().binDir + name).c_str());
        WriteBytes(Isolated().binDir + "box.id", BoxFile("HalvoSCAN", Isolated().subkey, BoxBlock("CW", "x")));
        IsolatedTest::TearDown();
    }
};

TEST_F(BoxSearch, FallsBackToBoxIdWhenNoFileNamesTheProduct)
{
    WBoxID box;
    EXPECT_EQ(box.Read(), 2);
    EXPECT_STREQ(box.m_strSubkey, Isolated().subkey.c_str());
    char name[64] = "unchanged";
    EXPECT_EQ(BoxGetProductName(name, sizeof name), 0);
}

TEST_F(BoxSearch, TakesTheFileThatNamesTheProduct)
{
    WriteBytes(Isolated().binDir + "boxz.id", BoxFile("halvoscan test", "Other\\1.0", BoxBlock("CW", "z")));
    WBoxID box;
    EXPECT_EQ(box.Read(), 1);
    EXPECT_STREQ(box.m_strSubkey, "Other\\1.0");
    char name[8];
    EXPECT_EQ(BoxGetProductName(name, sizeof name), 1);
    EXPECT_STREQ(name, "halvosc");
}

TEST_F(BoxSearch, AnUnreadableBoxIdIsNoFallback)
{
    WriteBytes(Isolated().binDir + "box.id", "BOXID-9\r\n");
    WriteBytes(Isolated().binDir + "boxa.id", BoxFile("Another", "Another\\2.0", BoxBlock("CW", "a")));
    WBoxID box;
    EXPECT_EQ(box.Read(), 2);
    EXPECT_STREQ(box.m_strSubkey, "Another\\2.0");
    WriteBytes(Isolated().binDir + "boxa.id", "not a box file\r\n");
    EXPECT_EQ(box.Read(), 0);
    EXPECT_EQ(box.m_bRead, 0);
}

TEST_F(BoxSearch, AnEmptySubkeyMeansTheDefaultKey)
{
    WriteBytes(Isolated().binDir + "box.id", BoxFile("HalvoSCAN", "", BoxBlock("CW", "x")));
    WBoxID box;
    ASSERT_EQ(box.Read(), 2);
    char value[MAX_PATH];
    char key[MAX_PATH];
    box.GetConfigDir(value, key);
    EXPECT_STREQ(key, "SOFTWARE\\Halvo\\HalvoSKETCH\\8.0");
}

TEST_F(BoxSearch, ADamagedBoxIdIsSkippedAndTheSearchGoesOn)
{
    const std::string valid = BoxFile("HalvoSCAN", Isolated().subkey, kThreeBlocks);
    std::vector<MutatedFile> files = MutateFile(valid, 7, 40);
    // Far larger than any box file: not read at all.
    files.push_back({"huge", valid + std::string(3 << 20, 'x')});
    WriteBytes(Isolated().binDir + "boxz.id", BoxFile("Other", "Other\\1.0", BoxBlock("CW", "z")));
    for (size_t i = 0; i<files.size(); i += files.size()> 200 ? 7 : 1)
    {
        SCOPED_TRACE(files[i].name);
        const std::string path = Isolated().binDir + "box.id";
        WriteBytes(path, files[i].bytes);
        const bool readable = WBoxID().ParseFile(path.c_str()) != FALSE;
        WBoxID box;
        ASSERT_EQ(box.Read(), 2) << "a readable box file is always found";
        if (!readable)
        {
            EXPECT_STREQ(box.m_strSubkey, "Other\\1.0");
        }
    }
}
} // namespace

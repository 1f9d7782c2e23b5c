// The questions of delivery, answered by a script: a file the user did not agree to overwrite stays as
// it was, a new name that exists is asked about again, and a batch keeps asking wherever a file could
// still be replaced unasked.
#include "output_fixture.h"

#include "core/delivery.h"

#include <deque>

namespace
{
class ScriptedPrompts : public CDeliveryPrompts
{
public:
    std::deque<int> answers;     // overwrite and batch answers, in order
    std::deque<CString> names;   // answers of the name questions; an empty one cancels
    std::vector<CString> asked;  // the paths of the overwrite questions
    std::vector<int> batchSizes; // the number of files each batch question listed
    std::vector<BOOL> firstTimes;

    int AskOverwrite(const CString& path, BOOL) override
    {
        asked.push_back(path);
        return Next();
    }
    BOOL AskOtherName(CString& path) override { return TakeName(path); }
    int AskBatchOverwrite(const CStringArray& files, BOOL firstTime) override
    {
        batchSizes.push_back(static_cast<int>(files.GetSize()));
        firstTimes.push_back(firstTime);
        return Next();
    }
    BOOL AskNewBase(CString& base) override { return TakeName(base); }

private:
    int Next()
    {
        EXPECT_FALSE(answers.empty()) << "a question was not expected";
        int answer = answers.empty() ? BATCH_CANCEL : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    BOOL TakeName(CString& name)
    {
        EXPECT_FALSE(names.empty()) << "a name question was not expected";
        if (names.empty() || names.front().IsEmpty())
            return FALSE;
        name = names.front();
        names.pop_front();
        return TRUE;
    }
};

TEST_F(OutputTest, NoThenCancelLeavesTheFileAlone)
{
    std::string old = WriteFile("scan.zpm", "old");
    ScriptedPrompts prompts;
    prompts.answers = {CDeliveryPrompts::OVERWRITE_NO};
    prompts.names = {""};
    CString path = old.c_str();
    int yesToAll = 0;
    EXPECT_FALSE(SettleOutputName(path, yesToAll, TRUE, TRUE, prompts));
    EXPECT_EQ(ReadFile(old), "old");
}

TEST_F(OutputTest, ANewNameThatExistsIsAskedAboutAgain)
{
    std::string first = WriteFile("scan.zpm", "1");
    std::string second = WriteFile("other.zpm", "2");
    ScriptedPrompts prompts;
    prompts.answers = {CDeliveryPrompts::OVERWRITE_NO, CDeliveryPrompts::OVERWRITE_NO};
    prompts.names = {second.c_str(), (m_Folder + "fresh.zpm").c_str()};
    CString path = first.c_str();
    int yesToAll = 0;
    ASSERT_TRUE(SettleOutputName(path, yesToAll, TRUE, FALSE, prompts));
    EXPECT_STREQ(path, (m_Folder + "fresh.zpm").c_str());
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_STREQ(prompts.asked[1], second.c_str());

    // Yes to all is remembered, and an unarmed question is not asked.
    prompts.answers = {CDeliveryPrompts::OVERWRITE_ALL};
    path = first.c_str();
    EXPECT_TRUE(SettleOutputName(path, yesToAll, TRUE, TRUE, prompts));
    EXPECT_EQ(yesToAll, 1);
    EXPECT_TRUE(SettleOutputName(path, yesToAll, TRUE, TRUE, prompts));
    yesToAll = 0;
    EXPECT_TRUE(SettleOutputName(path, yesToAll, FALSE, TRUE, prompts));
    EXPECT_EQ(prompts.asked.size(), 3u);
}

TEST_F(OutputTest, BatchNamesAreCollectedWhileFilesExist)
{
    WriteFile("page00.tif", "0");
    WriteFile("page01.tif", "1");
    WriteFile("page04.tif", "4");
    CStringArray existing;
    ASSERT_TRUE(CollectExistingBatchFiles((m_Folder + "page.tif").c_str(), 3, existing));
    ASSERT_EQ(existing.GetSize(), 2);
    EXPECT_STREQ(existing[1], "page01.tif");
    EXPECT_FALSE(CollectExistingBatchFiles((m_Folder + "page").c_str(), 3, existing));
}

TEST_F(OutputTest, ABatchKeepsAskingWhereAFileCouldStillBeReplaced)
{
    CScanController& c = *m_pController;
    c.m_ExpertCount = 2;
    c.m_OutputPath = (m_Folder + "page.zpm").c_str();
    m_pFilters->SetExtension(".zpm");
    WriteFile("page00.zpm", "old0");
    // A folder stands where the held file would move: no file name is taken, yet the move fails.
    CreateDirectoryA((m_Folder + "keep00.zpm").c_str(), nullptr);

    ScriptedPrompts prompts;
    prompts.answers = {CDeliveryPrompts::BATCH_RENAME};
    prompts.names = {"keep"};
    ASSERT_TRUE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 1);
    EXPECT_EQ(ReadFile(m_Folder + "page00.zpm"), "old0");
    EXPECT_EQ(prompts.firstTimes, std::vector<BOOL>{TRUE});

    // Once the way is clear the renamed files move and the batch no longer asks.
    RemoveDirectoryA((m_Folder + "keep00.zpm").c_str());
    prompts.answers = {CDeliveryPrompts::BATCH_RENAME};
    prompts.names = {"keep"};
    ASSERT_TRUE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 0);
    EXPECT_EQ(ReadFile(m_Folder + "keep00.zpm"), "old0");

    // Overwriting all is agreed for numbered names only; one unnumbered name keeps asking.
    WriteFile("page01.zpm", "old1");
    c.m_bDeliveringAll = 0;
    prompts.answers = {CDeliveryPrompts::BATCH_OVERWRITE};
    ASSERT_TRUE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 1);

    prompts.answers = {CDeliveryPrompts::BATCH_CANCEL};
    c.m_bAskOverwrite = 0;
    EXPECT_FALSE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 1);
}

TEST_F(OutputTest, OneImageAsksOnceAndRefusesOnNo)
{
    CScanController& c = *m_pController;
    c.m_ExpertCount = 1;
    std::string old = WriteFile("scan.zpm", "old");
    ScriptedPrompts prompts;
    prompts.answers = {CDeliveryPrompts::OVERWRITE_NO};
    EXPECT_FALSE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 1);
    prompts.answers = {CDeliveryPrompts::OVERWRITE_YES};
    c.m_OutputPath.Empty();
    EXPECT_TRUE(SaveAllImagesWith(c, prompts));
    EXPECT_EQ(c.m_bAskOverwrite, 0);
    EXPECT_EQ(ReadFile(old), "old");
}
} // namespace

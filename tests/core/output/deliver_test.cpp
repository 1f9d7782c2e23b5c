// One delivery with the host made to fail at each step: the right message, no false success, the old
// file intact, and (by the fixture) no host object alive afterwards.
#include "output_fixture.h"

#include "core/delivery.h"
#include "resources/resource.h"

#include <deque>

namespace
{
// Answers each question of a delivery from values set by the test, and counts or records what the
// delivery asked and reported. Export is the exception: it goes through the real filter manager,
// so files are really written and a failing host call has its true effect.
class TestSteps : public CDeliverySteps
{
public:
    explicit TestSteps(CFilterManager& filters) : m_Filters(filters) {}
    std::deque<int> answers;
    std::deque<BOOL> space; // answers of the space check; TRUE once empty
    BOOL folderChosen = FALSE;
    CString folder;
    BOOL cancelled = FALSE;
    BOOL prepareFails = FALSE;
    BOOL rotateFails = FALSE;
    std::vector<UINT> messages;
    int folderQuestions = 0;
    CString delivered;

    int AskOverwrite(const CString&, BOOL) override
    {
        // A question the test did not expect fails it here. The answer then falls back to No, as
        // front() on an empty deque is undefined and No leaves the file alone.
        EXPECT_FALSE(answers.empty());
        int answer = answers.empty() ? OVERWRITE_NO : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    BOOL AskOtherName(CString&) override { return FALSE; }
    int AskBatchOverwrite(const CStringArray&, BOOL) override { return BATCH_CANCEL; }
    BOOL AskNewBase(CString&) override { return FALSE; }
    BOOL IsCancelled() override { return cancelled; }
    BOOL CheckSpace() override
    {
        BOOL enough = space.empty() ? TRUE : space.front();
        if (!space.empty())
            space.pop_front();
        return enough;
    }
    BOOL ChooseFolder(CString& path) override
    {
        ++folderQuestions;
        // Mid from the last backslash keeps that backslash with the file name, so the folder must
        // be given without one at its end: "C:\new" and "C:\old\scan.zpm" make "C:\new\scan.zpm".
        if (folderChosen)
            path = folder + path.Mid(path.ReverseFind('\\'));
        return folderChosen;
    }
    BOOL SaveRawCopy(_rimage*) override { return TRUE; }
    void ApplyColorPassReverse(_rimage*) override {}
    // The caller keeps its own image and becomes the owner of the answer, so this has to be a
    // copy; returning the input would give it two owners.
    ImagePtr Rotate(_rimage* image) override { return rotateFails ? nullptr : CopyImage(image); }
    // The image is passed by value, so in the failing case it is freed with the parameter and
    // nothing leaks.
    ImagePtr PrepareOutput(ImagePtr image) override { return prepareFails ? nullptr : std::move(image); }
    int RemainingScans() override { return 0; }
    void SetDeliveredFile(const CString& path) override { delivered = path; }
    BOOL Export(const CString& path, _rimage* image) override
    {
        return m_Filters.ExportImage(path, image, nullptr, nullptr);
    }
    BOOL Print(_rimage*) override { return TRUE; }
    void AnnounceFile(const CString&) override {}
    void ShowMessage(UINT id) override { messages.push_back(id); }

private:
    CFilterManager& m_Filters;
};

class DeliverTest : public OutputTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it provides the folder and the controller used below.
        OutputTest::SetUp();
        m_Old = WriteFile("scan.zpm", "old");
        m_pController->m_ScanProcess = SCANPROCESS_ARCHIVE;
    }
    // Each call makes a new image, because a delivery takes its image over. One test can therefore
    // deliver several times.
    BOOL Deliver(TestSteps& steps) { return DeliverImageWith(*m_pController, MakeImage(), steps); }
    std::string m_Old;
};

TEST_F(DeliverTest, AnAgreedOverwriteReplacesTheFile)
{
    TestSteps steps(*m_pFilters);
    steps.answers = {CDeliveryPrompts::OVERWRITE_YES};
    EXPECT_TRUE(Deliver(steps));
    EXPECT_NE(ReadFile(m_Old), "old");
    // The delivery reports its path in lower case, so the expected path is lowered before the
    // comparison.
    CString expected = m_Old.c_str();
    expected.MakeLower();
    EXPECT_STREQ(steps.delivered, expected);
}

TEST_F(DeliverTest, AFailedExportIsReportedAndLeavesTheOldFile)
{
    TestSteps steps(*m_pFilters);
    steps.answers = {CDeliveryPrompts::OVERWRITE_YES};
    // The user has agreed to the overwrite, so the old file can survive just because the export
    // leaves it in place until the new one has been written.
    FailScanLibSlot(ScanLibSlot::ExportFile);
    EXPECT_FALSE(Deliver(steps));
    EXPECT_EQ(steps.messages, std::vector<UINT>{IDS_EXPORT_FAILED});
    EXPECT_EQ(ReadFile(m_Old), "old");
}

TEST_F(DeliverTest, AFailedPreparationIsAFailedDelivery)
{
    // No answers are set, so an overwrite question would fail the test: the image is prepared
    // before the user is asked about the file.
    TestSteps steps(*m_pFilters);
    steps.prepareFails = TRUE;
    EXPECT_FALSE(Deliver(steps));
    EXPECT_EQ(steps.messages, std::vector<UINT>{IDS_EXPORT_FAILED});
    EXPECT_EQ(ReadFile(m_Old), "old");
}

TEST_F(DeliverTest, NoSpaceEndsWhenTheFolderChoiceOrTheScanIsCancelled)
{
    TestSteps refused(*m_pFilters);
    // One failed check leads to one folder question; refusing it ends the delivery without asking
    // again.
    refused.space = {FALSE};
    EXPECT_FALSE(Deliver(refused));
    EXPECT_EQ(refused.folderQuestions, 1);

    // A cancellation makes the space check fail too; it must not open the folder choice again and again.
    TestSteps cancelled(*m_pFilters);
    // Two failures are queued so that a second check could not pass by the default TRUE. The
    // cancellation has to be looked at after a failed check and before the folder question.
    cancelled.space = {FALSE, FALSE};
    cancelled.cancelled = TRUE;
    EXPECT_FALSE(Deliver(cancelled));
    EXPECT_EQ(cancelled.folderQuestions, 0);
    EXPECT_EQ(ReadFile(m_Old), "old");

    // A chosen folder is kept for the file.
    std::string other = m_Folder + "other";
    CreateDirectoryA(other.c_str(), nullptr);
    TestSteps moved(*m_pFilters);
    // The single FALSE is used up by the first check. After the folder is chosen the empty queue
    // answers TRUE, so the loop ends. The new folder has no scan.zpm, so no overwrite answer is
    // needed.
    moved.space = {FALSE};
    moved.folderChosen = TRUE;
    moved.folder = other.c_str();
    EXPECT_TRUE(Deliver(moved));
    EXPECT_EQ(ReadFile(m_Old), "old");
    EXPECT_TRUE(CFilterManager::FileExists((other + "\\scan.zpm").c_str()));
}

TEST_F(DeliverTest, AFailedConversionOrARefusedOverwriteWritesNothing)
{
    // An angle other than 0 is what makes the delivery call Rotate; it is set back below so that
    // the second delivery gets past that step.
    m_pController->m_RotationAngle = 2.5;
    TestSteps rotation(*m_pFilters);
    rotation.rotateFails = TRUE;
    EXPECT_FALSE(Deliver(rotation));
    qvxtest::TakeAssertionReports(); // the failed rotation is a reported precondition
    m_pController->m_RotationAngle = 0;

    TestSteps refused(*m_pFilters);
    refused.answers = {CDeliveryPrompts::OVERWRITE_NO};
    EXPECT_FALSE(Deliver(refused));
    EXPECT_EQ(ReadFile(m_Old), "old");
    // A refusal is the user's own choice, so the delivery fails without an error message, unlike a
    // failed export.
    EXPECT_TRUE(refused.messages.empty());
}
} // namespace

// Closing the wizard from any page of its path ends the run cleanly: the question is asked, the host is
// told once, its window is usable again and no image of the run is left.
#include "resources/resource.h"
#include "support/hosttest.h"

#include <algorithm>

namespace qvxtest
{
namespace
{
// The final page's button that saves the settings under a name: the path ends there.
constexpr int kSaveSettingButton = 179;
constexpr int kLongestPath = 20;

class CancelTest : public HostTest
{
protected:
    void StartHostedRun() { StartHost({"--hosted", OutputFolder() + "scan.zpm"}); }

    // Walks the path with Next up to the final page (or until it comes round again), and answers how many
    // pages it has.
    int PathLength()
    {
        StartHostedRun();
        HWND sheet = WaitForSheet();
        std::vector<HWND> seen{CurrentPage(sheet)};
        while (seen.size() < kLongestPath && !VisibleChild(seen.back(), kSaveSettingButton))
        {
            HWND page = NextPage(sheet);
            if (!page || std::find(seen.begin(), seen.end(), page) != seen.end())
                break;
            seen.push_back(page);
        }
        CloseWizard(sheet);
        CloseHost();
        return static_cast<int>(seen.size());
    }
};

TEST_F(CancelTest, ClosingOnEachPageEndsTheRunCleanly)
{
    const int pages = PathLength();
    ASSERT_GT(pages, 1);
    for (int stop = 0; stop < pages; ++stop)
    {
        SCOPED_TRACE("closed on page " + std::to_string(stop));
        StartHostedRun();
        HWND sheet = WaitForSheet();
        ASSERT_TRUE(sheet);
        for (int i = 0; i < stop; ++i)
            ASSERT_TRUE(NextPage(sheet));
        SaveShot(sheet, "path-page-" + std::to_string(stop));

        // No to the question keeps the wizard as it was.
        HWND page = CurrentPage(sheet);
        Click(sheet, kCloseButton);
        HWND question = WaitForDialog(Resource(IDS_ASK_CLOSE_WIZARD));
        ASSERT_TRUE(question);
        if (stop == 0)
            SaveShot(question, "close-question");
        Click(question, IDNO);
        WaitFor([&] { return !IsWindow(question); }, "the question to close");
        EXPECT_EQ(CurrentPage(sheet), page);
        EXPECT_TRUE(Traces("TerminateHalvoSCAN").empty());

        CloseWizard(sheet);
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        EXPECT_EQ(Traces("TerminateHalvoSCAN").size(), 1u);
        EXPECT_TRUE(Traces("OnNewFile").empty());
        EXPECT_TRUE(IsWindowEnabled(HostWindow()));
        CloseHost();
    }
}
} // namespace
} // namespace qvxtest

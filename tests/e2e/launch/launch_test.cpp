// Starting and ending wizard runs in the reference host, in each of its modes: who is disabled while the
// wizard runs, what the host is told, and that a run without a scanner ends cleanly.
#include "resources/resource.h"
#include "support/hosttest.h"

namespace qvxtest
{
namespace
{
class LaunchTest : public HostTest
{
};

struct Mode
{
    const char* name;
    std::vector<std::string> arguments;
    bool ownerDisabled;
};

TEST_F(LaunchTest, EachModeShowsTheWelcomePageAndEndsWithOneTerminate)
{
    const std::string path = OutputFolder() + "scan.zpm";
    const Mode modes[] = {
        {"hosted-modal", {"--hosted", path}, true},
        {"hosted-modeless", {"--hosted", path, "--modeless"}, false},
        {"standalone", {}, false},
    };
    for (const Mode& mode : modes)
    {
        SCOPED_TRACE(mode.name);
        StartHost(mode.arguments);
        if (mode.arguments.empty())
            ChooseScan();
        HWND sheet = WaitForSheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(Traces("launch"), std::vector<std::string>{mode.name});
        EXPECT_EQ(IsWindowEnabled(HostWindow()) == FALSE, mode.ownerDisabled);
        EXPECT_TRUE(CurrentPage(sheet));
        SaveShot(sheet, std::string("launch-") + mode.name);

        CloseWizard(sheet);
        WaitFor([&] { return Traces("TerminateHalvoSCAN").size() == 1; }, "the host to be told");
        WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
        EXPECT_TRUE(IsWindowEnabled(HostWindow()));
        EXPECT_TRUE(Traces("OnNewFile").empty());
        CloseHost();
        EXPECT_EQ(Traces("TerminateHalvoSCAN").size(), 1u);
    }
}

TEST_F(LaunchTest, WithoutAScannerTheWizardSaysSoAndTheHostGoesOn)
{
    // Wine's TWAIN manager then finds no source.
    StartHost({"--hosted", OutputFolder() + "scan.zpm"}, {"sane.ds"});
    HWND notice = WaitForDialog(Resource(IDS_ENGINE_START_FAILED));
    ASSERT_TRUE(notice);
    SaveShot(notice, "no-scanner");
    Click(notice, IDOK);
    WaitFor([&] { return !Traces("run-ended").empty(); }, "the run to end");
    EXPECT_EQ(Traces("launched"), std::vector<std::string>{"0"});
    EXPECT_TRUE(Traces("TerminateHalvoSCAN").empty());
    EXPECT_TRUE(IsWindowEnabled(HostWindow()));
    EXPECT_FALSE(Sheet());
    CloseHost();
}
} // namespace
} // namespace qvxtest

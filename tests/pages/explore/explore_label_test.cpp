// The default folder on a drive with a label. The system reads drive labels when its services start, so
// labelled-drive.sh gives drive C: the label (through this program's --set-label) and lets the services
// end before it runs the tests, and takes the label away afterwards.
#include "explorefixture.h"

#include <cstring>

namespace
{
constexpr char kLabel[] = "Scans disk";

constexpr char kSetLabel[] = "--set-label";
TEST_F(ExploreTest, FindsTheDriveByItsLabel)
{
    char label[MAX_PATH] = {};
    ASSERT_TRUE(::GetVolumeInformationA("C:\\", label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0));
    ASSERT_STREQ(kLabel, label);
    CExploreTestDialog& dialog = OpenDialog();
    const BOOL walked = dialog.m_combo.NavigateToFolder(m_deep.c_str());
    std::vector<std::string> entries = Entries(dialog.m_combo);
    ASSERT_TRUE(walked);
    ASSERT_EQ(DeepChain(dialog.m_combo), entries);
    EXPECT_EQ(std::string(kLabel) + " (C:)", entries[2]);
    CString path;
    EXPECT_TRUE(dialog.m_combo.GetSelectedPath(path));
    EXPECT_EQ(CString((m_deep + "\\").c_str()), path);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kSetLabel) == 0)
        return ::SetVolumeLabelA("C:\\", argv[2]) ? 0 : 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

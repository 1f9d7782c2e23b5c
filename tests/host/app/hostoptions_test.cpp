// The reference host's command line decides its mode and the hosted output path.
#include <gtest/gtest.h>

#include "hostoptions.h"

TEST(HostOptions, ReadsTheModeAndTheHostedPath)
{
    struct Case
    {
        const char* line;
        bool hosted;
        const char* path;
        bool valid;
    };
    const Case cases[] = {
        {"", false, "", true},
        {nullptr, false, "", true},
        {"--hosted C:\\out\\scan.zpm", true, "C:\\out\\scan.zpm", true},
        {"--hosted \"C:\\My Scans\\page one.bmp\"", true, "C:\\My Scans\\page one.bmp", true},
        {"  --hosted   C:\\a.jpg  ", true, "C:\\a.jpg", true},
        {"--hosted", false, "", false}, // the path is missing
        {"--standalone", false, "", false},
    };
    for (const Case& c : cases)
    {
        HostOptions options = ParseHostOptions(c.line);
        SCOPED_TRACE(c.line ? c.line : "(null)");
        EXPECT_EQ(options.hosted, c.hosted);
        EXPECT_EQ(options.outputPath, c.path);
        EXPECT_EQ(options.valid, c.valid);
    }
}

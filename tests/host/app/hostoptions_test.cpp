// The reference host's command line decides its mode and the hosted output path.
#include <gtest/gtest.h>

#include "hostoptions.h"

// Feeds whole command lines to the parser and compares the resulting fields, for rejected lines as
// well as accepted ones. One table covers mode, path and start options, the other the numbered
// fault switches. No state is carried from one line to the next.
TEST(HostOptions, ReadsTheModeAndTheHostedPath)
{
    struct Case
    {
        const char* line;
        bool hosted;
        bool modeless;
        bool scan;
        const char* path;
        bool valid;
    };
    // A null line counts as an empty one, switch order does not matter, and quotes are stripped
    // from a path with spaces. Rejected lines still have fixed fields: a lone --modeless sets its
    // flag, while --hosted without a path leaves hosted false.
    const Case cases[] = {
        {"", false, false, false, "", true},
        {nullptr, false, false, false, "", true},
        {"--hosted C:\\out\\scan.zpm", true, false, false, "C:\\out\\scan.zpm", true},
        {"--hosted \"C:\\My Scans\\page one.bmp\"", true, false, false, "C:\\My Scans\\page one.bmp", true},
        {"  --hosted   C:\\a.jpg  ", true, false, false, "C:\\a.jpg", true},
        {"--hosted C:\\a.bmp --modeless", true, true, false, "C:\\a.bmp", true},
        {"--modeless --hosted C:\\a.bmp", true, true, false, "C:\\a.bmp", true},
        {"--modeless", false, true, false, "", false}, // only a hosted run can be told to pass no owner
        {"--hosted", false, false, false, "", false},  // the path is missing
        {"--standalone", false, false, false, "", false},
        {"--scan", false, false, true, "", true}, // standalone, with the wizard opened at start
    };
    for (const Case& c : cases)
    {
        HostOptions options = ParseHostOptions(c.line);
        SCOPED_TRACE(c.line ? c.line : "(null)");
        EXPECT_EQ(options.hosted, c.hosted);
        EXPECT_EQ(options.modeless, c.modeless);
        EXPECT_EQ(options.scanAtStart, c.scan);
        EXPECT_EQ(options.outputPath, c.path);
        EXPECT_EQ(options.valid, c.valid);
    }
}

TEST(HostOptions, ReadsTheFaultSwitches)
{
    struct Case
    {
        const char* line;
        int image;
        int write;
        int print;
        bool valid;
    };
    // Counts start at one. Zero, a negative or missing number and an unknown name make the line
    // invalid and leave the counts at 0. The switch may be repeated, so write:1 and print:2 can
    // stand on one line.
    const Case cases[] = {
        {"--fail image:3", 3, 0, 0, true},   {"--hosted C:\a.zpm --fail write:1 --fail print:2", 0, 1, 2, true},
        {"--fail image:0", 0, 0, 0, false},  {"--fail image:", 0, 0, 0, false},
        {"--fail image:-2", 0, 0, 0, false}, {"--fail disk:1", 0, 0, 0, false},
        {"--fail", 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        HostOptions options = ParseHostOptions(c.line);
        EXPECT_EQ(options.failImage, c.image);
        EXPECT_EQ(options.failWrite, c.write);
        EXPECT_EQ(options.failPrint, c.print);
        EXPECT_EQ(options.valid, c.valid);
    }
}

// The message wrapping as a plain function: a font whose characters are all 6 pixels wide and 13 high.
#include "pages/questions/textwrap.h"

#include <gtest/gtest.h>

namespace
{
SIZE Fixed(const std::string& line)
{
    return SIZE{static_cast<LONG>(line.size() * 6), 13};
}

struct WrapCase
{
    const char* text;
    int width;
    const char* lines; // joined by "|"
    int height;
};

TEST(WrapText, BreaksAtTheLastSpaceAtLineBreaksAndInsideOverlongWords)
{
    const WrapCase cases[] = {
        {"short", 60, "short", 13},
        {"", 60, "", 13},
        {"aaa bbb ccc", 42, "aaa bbb|ccc", 26},          // 7 characters fit
        {"aaa bbb ccc ddd", 48, "aaa bbb|ccc ddd", 26},  // 8 fit: the space after bbb stays behind
        {"abcdefghij", 30, "abcde|fghij", 26},           // no space: cut where it overflows
        {"one\r\ntwo\nthree", 600, "one|two|three", 39}, // CR LF counts once
        {"one\n\ntwo", 600, "one||two", 39},             // an empty line still takes a line's height
        {"first line\n", 600, "first line|", 26},
    };
    for (const WrapCase& c : cases)
    {
        WrappedText wrapped = WrapText(c.text, c.width, Fixed);
        std::string lines = wrapped.text;
        for (size_t at; (at = lines.find("\r\n")) != std::string::npos;)
            lines.replace(at, 2, "|");
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(wrapped.height, c.height) << c.text;
    }
}
} // namespace

// The text print dialog: page layout and page numbers as plain arithmetic, and real jobs on the prefix's
// PostScript printer, chosen in the system's print dialog, whose pages are read back from the output.
#include "support/hostwindows.h"
#include "uilib/boxanswer.h"
#include "uilib/textprint/printlayout.h"
#include "uilib/textprint/utlprintdlg.h"

#include "../libresources.h"
#include "foundation/rdlutils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

using namespace qvxtest;
using namespace uilibtest;

namespace
{
// Layout arithmetic is checked with tables, and then real jobs print to a PostScript file that is
// read back. Prepare points a job at the test's own file. A job starts either through DoModal,
// where PrintDialogAnswer presses a button from a second thread, or through PrintDocument with a
// printer context placed in m_pd.hDC. CountingPrint counts the pages as they are drawn, and
// ReadPrinted splits the file at its page marks and decodes the glyphs, so the pages drawn,
// printed and calculated can be compared. A printer of the name below must be installed.
constexpr char kPrinter[] = "Colour Printer";

TEST(PrintLayout, BodyInWholeLines)
{
    // The body gets what header, footer, margins and gaps leave, cut down to whole lines: 1000
    // less 500 leaves 500, and ten lines of 47 make 470. If no whole line fits, the remainder is
    // negative or the line height is zero, both results are 0.
    struct Case
    {
        const char* name;
        int page, header, footer, top, bottom, gapHeader, gapFooter, line;
        PrintBodyLayout expected;
    } cases[] = {
        {"room for 10 and a half lines keeps 10", 1000, 50, 50, 100, 100, 100, 100, 47, {10, 470}},
        {"exactly three lines", 300, 0, 0, 0, 0, 0, 0, 100, {3, 300}},
        {"less than a line", 300, 100, 100, 50, 0, 0, 0, 60, {0, 0}},
        {"margins larger than the page", 300, 0, 0, 500, 500, 0, 0, 20, {0, 0}},
        {"no line height", 300, 0, 0, 0, 0, 0, 0, 0, {0, 0}},
    };
    for (const Case& c : cases)
    {
        const PrintBodyLayout got =
            LayoutPrintBody(c.page, c.header, c.footer, c.top, c.bottom, c.gapHeader, c.gapFooter, c.line);
        EXPECT_EQ(got.linesPerPage, c.expected.linesPerPage) << c.name;
        EXPECT_EQ(got.bodyHeight, c.expected.bodyHeight) << c.name;
    }
}

TEST(PrintLayout, PagesOfABody)
{
    // Pages round up, so 201 over 100 takes three, but there is always at least one: an empty text
    // and a body height of 0, which cannot be divided by, both give 1.
    struct Case
    {
        int total, body, pages;
    } cases[] = {
        {0, 100, 1}, {99, 100, 1}, {100, 100, 1}, {200, 100, 2}, {201, 100, 3}, {220, 100, 3}, {500, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintPageCount(c.total, c.body), c.pages) << c.total << " over " << c.body;
}

TEST(PrintLayout, PageNumberInTexts)
{
    // The first "#p" is replaced and a second one stays, so "#p/#p" on page 12 becomes "12/#p". A
    // "#" without the "p" is ordinary text.
    struct Case
    {
        const char* text;
        unsigned page;
        const char* expected;
    } cases[] = {
        {"Page #p", 3, "Page 3"}, {"#p/#p", 12, "12/#p"}, {"no number", 2, "no number"}, {"#", 1, "#"}, {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(static_cast<const char*>(ExpandPageNumber(c.text, c.page)), c.expected) << c.text;
    EXPECT_STREQ(static_cast<const char*>(ExpandPageNumber(nullptr, 1)), "");
}

// The text of a PostScript file, and its pages: what each page's text shows, as glyph names are read back.
struct PrintedPages
{
    // Tells a file that was never created from one that is empty, since both read as an empty
    // string.
    bool exists = false;
    std::string postscript;
    std::vector<std::string> texts; // one a page
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Wine's PostScript driver shows the printer's own fonts glyph by glyph ("/P glyphshow") and fonts it
// embeds as hexadecimal glyph strings; both are decoded for letters, digits and blanks.
std::string DecodeGlyphs(const std::string& page)
{
    // Letters have one-letter glyph names and are taken as they are; digits, the blank and "#"
    // have word names and need this table. Other names, such as those of punctuation, are left out
    // of the text.
    static const std::map<std::string, char> names = {
        {"space", ' '}, {"zero", '0'}, {"one", '1'},   {"two", '2'},   {"three", '3'}, {"four", '4'},
        {"five", '5'},  {"six", '6'},  {"seven", '7'}, {"eight", '8'}, {"nine", '9'},  {"numbersign", '#'},
    };
    std::string text;
    // Group 1 is a glyph name and group 2 the content of a string that is shown whole; which of
    // them matched decides how the text is added.
    const std::regex glyph(R"(/([A-Za-z0-9]+) glyphshow|\(([^)]*)\) show)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), glyph); it != std::sregex_iterator(); ++it)
    {
        if ((*it)[1].matched)
        {
            const std::string name = (*it)[1];
            if (name.size() == 1)
                text += name;
            else if (auto found = names.find(name); found != names.end())
                text += found->second;
        }
        else
        {
            text += (*it)[2];
        }
        text += "";
    }
    return text;
}

PrintedPages ReadPrinted(const std::string& path)
{
    PrintedPages printed;
    printed.postscript = ReadFile(path);
    printed.exists = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    const std::string& ps = printed.postscript;
    // The colon matters: it keeps the "%%Pages:" comment, which gives the page count, from being
    // taken for a page.
    size_t at = ps.find("%%Page:");
    while (at != std::string::npos)
    {
        // The 7 is the length of the mark, so the search moves past the current one. The last page
        // runs to the end of the file.
        const size_t next = ps.find("%%Page:", at + 7);
        printed.texts.push_back(DecodeGlyphs(ps.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        at = next;
    }
    return printed;
}

// A job that counts the pages it drew.
class CountingPrint : public WUtlPrintDialog
{
public:
    int textPages = 0;
    int userPages = 0;
    // Counts and then draws through the base class, so the output stays that of a real job.
    BOOL PrintTextPage() override
    {
        ++textPages;
        return WUtlPrintDialog::PrintTextPage();
    }
    BOOL PrintUserPage() override
    {
        ++userPages;
        return WUtlPrintDialog::PrintUserPage();
    }
};

class TextPrintTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const HINSTANCE resources = uilibtest::UseLibraryResources();
        ASSERT_NE(resources, nullptr);
        char temp[MAX_PATH] = {};
        GetTempPathA(sizeof temp, temp);
        // Process id and run number keep test programs that run side by side, and the tests within
        // one of them, off each other's files.
        m_output = std::string(temp) + "textprint-" + std::to_string(GetCurrentProcessId()) + "-" +
                   std::to_string(++m_run) + ".ps";
        DeleteFileA(m_output.c_str());
    }
    void TearDown() override { DeleteFileA(m_output.c_str()); }

    // A job on the printer, its output into this test's file.
    void Prepare(WUtlPrintDialog& job)
    {
        // m_output does not change after SetUp, so this pointer stays good for the whole job.
        job.m_pszOutput = m_output.c_str();
        job.m_pszDocName = "Text print test";
    }
    // Gives null when no printer of that name can be opened. A context handed to a job through
    // m_pd.hDC is released by the job; one used directly is deleted by the test.
    static HDC PrinterDC() { return CreateDCA(nullptr, kPrinter, nullptr, nullptr); }

    std::string m_output;
    // Static because each test gets a new fixture object, and the number has to go on counting
    // across them.
    static inline int m_run = 0;
};

// A long text: numbered lines, many more than one page holds.
std::string LongText(int lines)
{
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += "Line " + std::to_string(i) + " of the long text that is printed over several pages.\r\n";
    return text;
}

// Answers the system's print dialog of this process with OK (or Cancel) once it shows.
class PrintDialogAnswer
{
public:
    // DoModal blocks the test's thread, so the dialog is found and answered from another one. The
    // object must exist before DoModal is called.
    explicit PrintDialogAnswer(int button)
        : m_thread([this, button] {
              HWND dialog = WaitForWindow(
                  [] {
                      for (HWND window : TopWindowsOf(GetCurrentProcessId()))
                      {
                          if (IsDialogWindow(window) && VisibleChild(window, IDOK) && WindowText(window) == "Print")
                              return window;
                      }
                      return static_cast<HWND>(nullptr);
                  },
                  20000);
              if (dialog)
              {
                  // Texts and picture are taken before the button is pressed, because the press
                  // closes the dialog.
                  m_printer = ChildTexts(dialog);
                  SaveWindowPicture(dialog, ShotFolder() + "print-dialog.bmp");
                  m_answered = PressId(dialog, button);
              }
          })
    {
    }
    ~PrintDialogAnswer()
    {
        // Answered may have joined the thread already, and joining twice throws.
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Answered()
    {
        // Waiting for the thread makes m_printer ready to read as well. Call this once for each
        // object, since a second join throws.
        m_thread.join();
        return m_answered;
    }
    std::string m_printer;

private:
    std::atomic<bool> m_answered{false};
    // Declared last so that m_printer and m_answered are constructed before the thread that writes
    // to them starts.
    std::thread m_thread;
};

TEST_F(TextPrintTest, LongTextPrintsWithPageNumbers)
{
    const std::string body = LongText(150);
    CountingPrint job;
    Prepare(job);
    job.m_pszBody = body.c_str();
    job.m_pszHeader = "Header #p";
    job.m_pszFooter = "Page #p";
    int result = 0;
    {
        PrintDialogAnswer answer(IDOK);
        result = job.DoModal();
        ASSERT_TRUE(answer.Answered());
        EXPECT_NE(answer.m_printer.find(kPrinter), std::string::npos) << answer.m_printer;
    }
    ASSERT_EQ(result, IDOK);
    ASSERT_GT(job.m_nLinesPerPage, 0);
    // Worked out from the heights the job measured itself, so the test does not depend on the
    // printer's font or paper size.
    const int expectedPages = PrintPageCount(job.m_nTotalHeight, job.m_nBodyHeight);
    // Three pages give at least one between the first and the last, where a wrong starting offset
    // would show.
    ASSERT_GE(expectedPages, 3);
    EXPECT_EQ(job.textPages, expectedPages);

    const PrintedPages printed = ReadPrinted(m_output);
    ASSERT_EQ(static_cast<int>(printed.texts.size()), expectedPages) << printed.postscript.substr(0, 2000);
    for (int page = 1; page <= expectedPages; ++page)
    {
        const std::string& text = printed.texts[page - 1];
        const std::string number = std::to_string(page);
        // The decoded text is searched without the blank: "Header #p" on page 2 must appear as
        // "Header2".
        EXPECT_NE(text.find("Header" + number), std::string::npos) << "page " << page << ": " << text.substr(0, 200);
        EXPECT_NE(text.find("Page" + number), std::string::npos) << "page " << page;
        EXPECT_EQ(text.find("#p"), std::string::npos) << "page " << page;
    }
    // Each page starts where the one before it stopped: the last line is on the last page.
    EXPECT_NE(printed.texts.back().find("Line150"), std::string::npos);
    EXPECT_NE(printed.texts.front().find("Line1of"), std::string::npos);
}

TEST_F(TextPrintTest, CancelPrintsNothing)
{
    CountingPrint job;
    Prepare(job);
    job.m_pszBody = "A text";
    int result = 0;
    {
        PrintDialogAnswer answer(IDCANCEL);
        result = job.DoModal();
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(job.textPages, 0);
    // Cancelling must not even create the output file.
    EXPECT_FALSE(ReadPrinted(m_output).exists);
}

TEST_F(TextPrintTest, WithoutABodyOneUserPage)
{
    CountingPrint job;
    Prepare(job);
    job.m_pszHeader = "Only a header on page #p";
    // PrintDocument is called directly here, without the system's dialog, so the test supplies the
    // context the dialog would have returned.
    job.m_pd.hDC = PrinterDC();
    ASSERT_NE(job.m_pd.hDC, nullptr);
    job.PrintDocument();
    EXPECT_EQ(job.userPages, 1);
    EXPECT_EQ(job.textPages, 0);
    const PrintedPages printed = ReadPrinted(m_output);
    ASSERT_EQ(printed.texts.size(), 1u);
    EXPECT_NE(printed.texts[0].find("page1"), std::string::npos) << printed.texts[0];
}

TEST_F(TextPrintTest, PaperTooSmallForALinePrintsNothing)
{
    CountingPrint job;
    Prepare(job);
    job.m_pszBody = "A body that has no room";
    job.m_pszHeader = "Header";
    job.m_nTopMargin = 1000; // lines: far more than the page holds
    job.m_pd.hDC = PrinterDC();
    ASSERT_NE(job.m_pd.hDC, nullptr);
    job.PrintDocument();
    EXPECT_EQ(job.textPages, 0);
    // Even when nothing is printed the job has to let go of its contexts, including the one the
    // test handed in.
    EXPECT_EQ(job.m_hPrinterDC, nullptr);
    EXPECT_EQ(job.m_pd.hDC, nullptr);
    EXPECT_TRUE(ReadPrinted(m_output).texts.empty());
}

// A body that the prefix rule would shorten ("&&" shows one "&") is measured as it is drawn, so its last
// line is not cut off.
TEST_F(TextPrintTest, AmpersandsAreMeasuredAsDrawn)
{
    std::string body;
    for (int i = 0; i < 400; ++i)
        body += "&&&&&&&& ";
    body += "END";
    CountingPrint job;
    Prepare(job);
    job.m_pszBody = body.c_str();
    job.m_pd.hDC = PrinterDC();
    ASSERT_NE(job.m_pd.hDC, nullptr);

    HDC dc = PrinterDC();
    // This must be the width the job wraps at. The margins count average character widths, so they
    // are scaled by the metrics of the same printer's context.
    const int width = GetDeviceCaps(dc, HORZRES) - (job.m_nLeftMargin + job.m_nRightMargin) * [&] {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        return static_cast<int>(metrics.tmAveCharWidth);
    }();
    RECT drawn{0, 0, width, 0};
    RECT prefixed{0, 0, width, 0};
    // DT_CALCRECT draws nothing and sets the rectangle's bottom to the height of the wrapped text.
    // With DT_NOPREFIX all eight "&" of a group count; without it they show as four, so more
    // groups fit on a line and the height is smaller.
    DrawTextA(dc, body.c_str(), -1, &drawn, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    DrawTextA(dc, body.c_str(), -1, &prefixed, DT_CALCRECT | DT_WORDBREAK);
    DeleteDC(dc);
    // If both ways gave the same height, the comparison below would pass whichever rule the job
    // used.
    ASSERT_GT(drawn.bottom, prefixed.bottom) << "the fixture must wrap differently with the prefix rule";

    job.PrintDocument();
    EXPECT_EQ(job.m_nTotalHeight, drawn.bottom);
    const PrintedPages printed = ReadPrinted(m_output);
    ASSERT_FALSE(printed.texts.empty());
    EXPECT_EQ(static_cast<int>(printed.texts.size()), PrintPageCount(drawn.bottom, job.m_nBodyHeight));
}
} // namespace

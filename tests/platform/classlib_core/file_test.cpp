// Files: failures raise CFileException with the cause that matches, text lines round-trip, memory
// files grow, and the folder walk reports each entry.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

namespace
{
// A scratch folder of its own beside the test program, emptied at the end.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, szTemp);
        // The temporary path already ends in a backslash. The process id keeps test programs
        // running at the same time out of each other's folder.
        m_strFolder.Format("%sclasslib_file_test_%lu", szTemp, ::GetCurrentProcessId());
        ::CreateDirectoryA(m_strFolder, nullptr);
    }
    void TearDown() override
    {
        CFileFind finder;
        // FindFile only starts the search; each entry becomes readable after FindNextFile, whose
        // result says whether another follows. The last entry is therefore handled with bMore
        // already FALSE.
        for (BOOL bMore = finder.FindFile(m_strFolder + "\\*.*"); bMore;)
        {
            bMore = finder.FindNextFile();
            // Only files are deleted here, so a test that makes a subfolder must remove it itself
            // or the scratch folder stays behind.
            if (!finder.IsDots())
                ::DeleteFileA(finder.GetFilePath());
        }
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        finder.Close();
        ::RemoveDirectoryA(m_strFolder);
    }
    CString Path(LPCTSTR lpszName) const { return m_strFolder + "\\" + lpszName; }

    CString m_strFolder;
};

// Runs the action and returns the cause it raised, or none. It takes a plain function pointer, so
// the lambdas in the table can capture nothing and get their path as an argument.
int CauseOf(void (*action)(const CString&), const CString& strPath)
{
    try
    {
        action(strPath);
    }
    catch (CFileException* e)
    {
        int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    return CFileException::none;
}
} // namespace

TEST_F(FileTest, FailuresRaiseTheMatchingCause)
{
    {
        // Held open with no sharing until the block ends, which makes the "locked.bin" case fail.
        // Closing it there lets TearDown delete the file.
        CFile locked(Path("locked.bin"), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        struct Case
        {
            void (*action)(const CString&);
            CString path;
            int cause;
        } cases[] = {
            {[](const CString& p) { CFile f(p, CFile::modeRead); }, Path("missing.bin"), CFileException::fileNotFound},
            {[](const CString& p) { CFile f(p, CFile::modeRead); }, Path("no\\such\\x.bin"), CFileException::badPath},
            {[](const CString& p) { CFile f(p, CFile::modeRead); }, Path("locked.bin"),
             CFileException::sharingViolation},
            {[](const CString& p) { CFile::Remove(p); }, Path("missing.bin"), CFileException::fileNotFound},
            {[](const CString& p) { CFile::Rename(p, p + ".new"); }, Path("missing.bin"), CFileException::fileNotFound},
            {[](const CString& p) {
                 CFile f(p, CFile::modeCreate | CFile::modeReadWrite);
                 // One byte before the start of the file is not a valid position.
                 f.Seek(-1, CFile::begin);
             },
             Path("seek.bin"), CFileException::badSeek},
        };
        for (const Case& c : cases)
            EXPECT_EQ(CauseOf(c.action, c.path), c.cause) << c.path;
    }

    // Open reports through its record instead of throwing.
    CFile file;
    CFileException error;
    // With a record passed in, failure comes back as FALSE, with the cause, the system error and
    // the path filled in.
    EXPECT_FALSE(file.Open(Path("missing.bin"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, (LONG)ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(error.m_strFileName, Path("missing.bin"));
    char szMessage[256];
    EXPECT_TRUE(error.GetErrorMessage(szMessage, sizeof szMessage));
    EXPECT_NE(strstr(szMessage, "missing.bin"), nullptr) << szMessage;
}

TEST_F(FileTest, ReadsWritesSeeksAndReportsStatus)
{
    CFile file(Path("data.bin"), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_STREQ(file.GetFileName(), "data.bin");
    EXPECT_STREQ(file.GetFileTitle(), "data");
    EXPECT_STREQ(file.GetFilePath(), Path("data.bin"));
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    // Four bytes before the end of ten is position 6, so the read of 8 below gets only the 4 bytes
    // left. The zeroed array supplies the terminator.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6);
    char sz[8] = {};
    EXPECT_EQ(file.Read(sz, 8), 4u);
    EXPECT_STREQ(sz, "6789");
    // Cuts the file from 10 bytes to 3, the size that GetStatus reports after the close.
    file.SetLength(3);
    EXPECT_EQ(file.SeekToEnd(), 3u);
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(Path("data.bin"), status));
    EXPECT_EQ(status.m_size, 3);
    EXPECT_GT(status.m_mtime.GetYear(), 2000);
    EXPECT_FALSE(CFile::GetStatus(Path("missing.bin"), status));

    CFile::Rename(Path("data.bin"), Path("renamed.bin"));
    CFile::Remove(Path("renamed.bin"));
    EXPECT_FALSE(CFile::GetStatus(Path("renamed.bin"), status));
}

TEST_F(FileTest, TextLinesRoundTrip)
{
    {
        // The inner block closes the file, so all its text is on disk before the length is
        // checked.
        CStdioFile out(Path("lines.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        out.WriteString("first\nsecond line\n");
        out.WriteString(CString('x', 600) + "\nlast without end");
    }
    // Opened without typeText to count the bytes really stored, where each "\n" has become two.
    CFile raw(Path("lines.txt"), CFile::modeRead);
    EXPECT_EQ(raw.GetLength(), 5u + 11 + 600 + 16 + 3 * 2); // three "\r\n" line ends
    raw.Close();

    CStdioFile in(Path("lines.txt"), CFile::modeRead | CFile::typeText);
    CString line;
    CString lines[4];
    for (CString& expected : lines)
    {
        ASSERT_TRUE(in.ReadString(line));
        expected = line;
    }
    // Text after the last newline still counts as a line, so the fourth read succeeds and only the
    // fifth reports the end.
    EXPECT_FALSE(in.ReadString(line));
    EXPECT_STREQ(lines[0], "first");
    EXPECT_STREQ(lines[1], "second line");
    EXPECT_EQ(lines[2], CString('x', 600));
    EXPECT_STREQ(lines[3], "last without end");
}

TEST_F(FileTest, MemoryFilesGrowAndFixedOnesDoNot)
{
    // Growing in steps of 16 bytes, the file has to enlarge its block repeatedly to hold 300
    // bytes, and the content must survive each time.
    CMemFile grow(16);
    for (int i = 0; i < 100; i++)
        grow.Write("abc", 3);
    EXPECT_EQ(grow.GetLength(), 300u);
    grow.Seek(3, CFile::begin);
    char sz[4] = {};
    EXPECT_EQ(grow.Read(sz, 3), 3u);
    EXPECT_STREQ(sz, "abc");
    // Detach hands the block to the caller, who must free it, and leaves the file empty.
    BYTE* pBuffer = grow.Detach();
    EXPECT_EQ(memcmp(pBuffer, "abcabc", 6), 0);
    free(pBuffer);
    EXPECT_EQ(grow.GetLength(), 0u);

    BYTE fixed[4] = {1, 2, 3, 4};
    // Without a growth step the file is limited to the array it was given. Three bytes from
    // position 2 would need five, so the write raises an exception.
    CMemFile file(fixed, sizeof fixed);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Seek(2, CFile::begin);
    EXPECT_THROW(file.Write("xyz", 3), CMemoryException*);
}

TEST_F(FileTest, FolderWalkVisitsEachEntry)
{
    // Each temporary CFile creates an empty file and closes it at the end of the statement.
    for (LPCTSTR lpszName : {"a.txt", "b.txt", "c.dat"})
        CFile(Path(lpszName), CFile::modeCreate | CFile::modeWrite);
    ::CreateDirectoryA(Path("sub"), nullptr);

    CFileFind finder;
    CString names;
    for (BOOL bMore = finder.FindFile(Path("*.txt")); bMore;)
    {
        bMore = finder.FindNextFile();
        EXPECT_FALSE(finder.IsDirectory());
        EXPECT_STREQ(finder.GetFilePath(), Path(finder.GetFileName()));
        names += finder.GetFileTitle();
    }
    // The order of the entries is up to the file system, so both are accepted.
    EXPECT_TRUE(names == "ab" || names == "ba") << names;

    int nDirs = 0, nDots = 0;
    for (BOOL bMore = finder.FindFile(m_strFolder + "\\*"); bMore;)
    {
        bMore = finder.FindNextFile();
        nDirs += finder.IsDirectory();
        nDots += finder.IsDots();
    }
    EXPECT_EQ(nDirs, 3); // ".", ".." and "sub"
    EXPECT_EQ(nDots, 2);
    // A pattern without a match makes FindFile itself fail, so the loops above would not run at
    // all.
    EXPECT_FALSE(finder.FindFile(Path("*.none")));
    ::RemoveDirectoryA(Path("sub"));
}

TEST(Times, CalendarFieldsAndFormatting)
{
    CTime time(2024, 2, 29, 13, 5, 9);
    int fields[] = {time.GetYear(),   time.GetMonth(),  time.GetDay(),      time.GetHour(),
                    time.GetMinute(), time.GetSecond(), time.GetDayOfWeek()};
    // Days of the week count from 1 for Sunday, which makes Thursday 5.
    int expected[] = {2024, 2, 29, 13, 5, 9, 5}; // a Thursday
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(fields[i], expected[i]) << i;
    EXPECT_STREQ(time.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:05:09");
    // 2024 is a leap year, so one day after 29 February is 1 March; the difference below checks
    // the same step in reverse.
    EXPECT_EQ((time + CTimeSpan(1, 0, 0, 0)).GetDay(), 1);
    EXPECT_EQ((CTime(2024, 3, 1, 13, 5, 9) - time).GetDays(), 1);

    SYSTEMTIME st;
    ASSERT_TRUE(time.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), time);
    EXPECT_GT(CTime::GetCurrentTime(), time);
}

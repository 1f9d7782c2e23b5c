// Exceptions: the TRY/CATCH macros delete what they caught unless it is thrown on, and a failed
// allocation anywhere raises CMemoryException.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

#include "support/boxwatcher.h"

#include <new>

namespace
{
// Counts the live objects, so a test sees whether a handler deleted its exception.
class CCountedException : public CException
{
public:
    CCountedException() { s_nLive++; }
    ~CCountedException() override { s_nLive--; }
    // Must return to 0 once each exception has been deleted; a higher count means a leak.
    static inline int s_nLive = 0;
};
} // namespace

TEST(Exceptions, HandlersDeleteUnlessThrownOn)
{
    TRY
    {
        throw new CCountedException;
    }
    // CCountedException does not derive from CFileException, so control has to pass on to the
    // AND_CATCH.
    CATCH(CFileException, e)
    {
        ADD_FAILURE() << "wrong handler";
    }
    AND_CATCH(CCountedException, e)
    {
        EXPECT_EQ(CCountedException::s_nLive, 1);
    }
    // Leaving the handler normally deletes the exception, which the count of 0 on the next line
    // confirms.
    END_CATCH
    EXPECT_EQ(CCountedException::s_nLive, 0);

    CException* pOuter = nullptr;
    try
    {
        TRY
        {
            throw new CCountedException;
        }
        CATCH_ALL(e)
        {
            // Throws the same object on, so the cleanup at the end of this handler must not delete
            // it.
            THROW_LAST();
        }
        END_CATCH_ALL
    }
    catch (CException* e)
    {
        pOuter = e;
    }
    EXPECT_EQ(CCountedException::s_nLive, 1); // survived the inner handler
    // The outer handler is a plain C++ catch, which deletes nothing, so the test has to do it.
    pOuter->Delete();

    try
    {
        TRY
        {
            AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "x.bin");
        }
        CATCH(CFileException, e)
        {
            // The object must also survive a throw by name, since the outer catch reads its cause
            // and file name.
            THROW(e);
        }
        END_CATCH
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        EXPECT_STREQ(e->m_strFileName, "x.bin");
        e->Delete();
    }
    EXPECT_EQ(CCountedException::s_nLive, 0);
}

TEST(Exceptions, FailedAllocationRaisesMemoryException)
{
    CMemoryException* pCaught = nullptr;
    try
    {
        // Half the address space is more than can be allocated, so this fails without using up
        // memory.
        void* p = ::operator new((size_t)-1 / 2);
        ::operator delete(p);
    }
    catch (CMemoryException* e)
    {
        // Kept beyond Delete on purpose: with m_bAutoDelete false the object stays alive and can
        // be examined below.
        pCaught = e;
        e->Delete(); // a shared object: Delete leaves it
    }
    ASSERT_NE(pCaught, nullptr);
    EXPECT_FALSE(pCaught->m_bAutoDelete);
    char szMessage[128];
    EXPECT_TRUE(pCaught->GetErrorMessage(szMessage, sizeof szMessage));

    // The nothrow form reports failure by returning null and must not raise the exception.
    EXPECT_EQ(::operator new((size_t)-1 / 4, std::nothrow), nullptr);
}

TEST(Exceptions, ReportErrorShowsTheMessageUnderTheApplicationsName)
{
    qvxtest::BoxWatcher watcher;
    // The name given here becomes the caption of the boxes.
    AfxSetCurrentApp(nullptr, "Class library test");
    CFileException fileError(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "C:\\scans\\page.zpm");
    EXPECT_EQ(fileError.ReportError(), IDOK);
    CUserException userError; // no text of its own: the fallback text
    EXPECT_EQ(userError.ReportError(MB_OKCANCEL), IDOK);
    // Cleared before the checks, so a failing ASSERT cannot leave the name set for later tests.
    AfxSetCurrentApp(nullptr, nullptr);

    std::vector<qvxtest::SeenBox> boxes = watcher.Take();
    // Has to stop the test on a mismatch, because the lines below index both boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Class library test");
    EXPECT_EQ(boxes[0].text, "The file C:\\scans\\page.zpm was not found.");
    EXPECT_EQ(boxes[1].text, "The operation failed, and no further explanation is available.");
}

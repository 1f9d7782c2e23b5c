// Handle maps and window life: temporary and permanent objects, attaching before WM_CREATE, subclassing
// and giving the window back, self-deleting windows, pre-translation up the parents, modal loops.
#include "testapp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Follows the link between window handles and C++ objects through a window's life. Windows are
// created through an object, or made directly with Windows and then taken over by Attach or
// SubclassDlgItem; FromHandlePermanent shows which object owns a handle at each stage. Small
// window classes record the messages, characters, keys and idle kicks that reach them, and the
// tests compare those records after sending messages or pumping the queue. Most window objects are
// locals whose windows are destroyed before they go out of scope, while the self-deleting one must
// be on the heap.
TEST(HandleMaps, TemporaryObjectsStandInForWindowsWithoutOne)
{
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(pTemp->m_hWnd, hWnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), pTemp); // the same object until idle time
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd); // a permanent object comes before the temporary one
    // Detach gives up the handle without destroying the window, so the calls on hWnd further down
    // still work.
    EXPECT_EQ(wnd.Detach(), hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    // GDI objects and device contexts map the same way.
    CBrush brush(RGB(1, 2, 3));
    EXPECT_EQ(CGdiObject::FromHandle(brush.m_hObject), &brush);
    HDC hDC = ::GetDC(hWnd);
    CDC* pDC = CDC::FromHandle(hDC);
    EXPECT_EQ(pDC->m_hDC, hDC);
    // A new context holds a stock brush that no CBrush here created, so what comes back is a
    // temporary object standing in for it.
    CBrush* pOld = pDC->SelectObject(&brush);
    EXPECT_NE(pOld, nullptr);
    EXPECT_EQ(pDC->SelectObject(pOld), &brush); // selecting back hands out the permanent object
    ::ReleaseDC(hWnd, hDC);

    // From here on pTemp, pDC and pOld must not be used.
    AfxGetThread()->OnIdle(1); // frees the temporary objects
    ::DestroyWindow(hWnd);
}

// Records the messages it sees and whether the object was attached by then.
class CRecordingWnd : public CWnd
{
public:
    std::vector<UINT> m_messages;
    BOOL m_bAttachedAtCreate = FALSE;
    BOOL m_bDeleteInPostNcDestroy = FALSE;
    // Points to a flag outside the object, which can still be read after the object has deleted
    // itself.
    BOOL* m_pbDeleted = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Recorded before the base call, because handling WM_NCDESTROY may delete this object and
        // m_messages with it. It also keeps messages sent from within a handler in their order of
        // arrival.
        m_messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        m_bAttachedAtCreate = FromHandlePermanent(m_hWnd) == this;
        return CWnd::OnCreate(lpCreateStruct);
    }
    void PostNcDestroy() override
    {
        if (m_pbDeleted != nullptr)
            *m_pbDeleted = TRUE;
        // Off by default, since a window object on the stack must not be deleted. The flag above
        // is written first because no member may be touched after the delete.
        if (m_bDeleteInPostNcDestroy)
            delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowLife, CreationAttachesTheObjectBeforeItsFirstMessage)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestWindowClass(), "Created", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    EXPECT_TRUE(wnd.m_bAttachedAtCreate);
    ASSERT_FALSE(wnd.m_messages.empty());
    // WM_NCCREATE and the sizing query before it all went through the object.
    auto itNcCreate = std::find(wnd.m_messages.begin(), wnd.m_messages.end(), static_cast<UINT>(WM_NCCREATE));
    auto itCreate = std::find(wnd.m_messages.begin(), wnd.m_messages.end(), static_cast<UINT>(WM_CREATE));
    EXPECT_NE(itNcCreate, wnd.m_messages.end());
    EXPECT_LT(itNcCreate, itCreate);
    // Kept aside because DestroyWindow sets m_hWnd back to null, and the map still has to be asked
    // about the old handle.
    HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    // WM_NCDESTROY is the last message a window gets, so the object stayed attached to the very
    // end.
    EXPECT_EQ(wnd.m_messages.back(), static_cast<UINT>(WM_NCDESTROY));
}

TEST(WindowLife, SelfDeletingWindowGoesAtNcDestroy)
{
    BOOL bDeleted = FALSE;
    // Once the window is destroyed pWnd dangles, so the checks at the end use the copied handle
    // and the outside flag.
    CRecordingWnd* pWnd = new CRecordingWnd;
    pWnd->m_bDeleteInPostNcDestroy = TRUE;
    pWnd->m_pbDeleted = &bDeleted;
    ASSERT_TRUE(pWnd->CreateEx(0, TestWindowClass(), "Self", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HWND hWnd = pWnd->m_hWnd;
    ::DestroyWindow(hWnd);
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// An edit control that counts characters and passes them on.
class CCountingEdit : public CEdit
{
public:
    int m_nChars = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_nChars++;
        // Hands the character on to the edit control; without this call it would be counted but
        // never appear in the text.
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(WindowLife, SubclassingRoutesMessagesAndUnsubclassingGivesTheWindowBack)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWindowClass(), "Parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    // Created directly with Windows, so no object is attached yet. For a child window the menu
    // argument carries the control id, 77, by which SubclassDlgItem finds it.
    HWND hEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)), nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    // Read before subclassing, as the procedure that must be in place again afterwards.
    LONG_PTR pfnOriginal = ::GetWindowLongPtrA(hEdit, GWLP_WNDPROC);

    CCountingEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(77, &parent));
    EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), &edit);
    edit.SendMessage(WM_CHAR, 'a', 1);
    edit.SendMessage(WM_CHAR, 'b', 1);
    EXPECT_EQ(edit.m_nChars, 2);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "ab"); // the control's own procedure still ran

    EXPECT_EQ(edit.UnsubclassWindow(), hEdit);
    EXPECT_EQ(::GetWindowLongPtrA(hEdit, GWLP_WNDPROC), pfnOriginal);
    EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), nullptr);
    ::SendMessageA(hEdit, WM_CHAR, 'c', 1);
    // The 'c' went straight to the control's own procedure, so the count stays at the two
    // characters sent while subclassed.
    EXPECT_EQ(edit.m_nChars, 2);
    parent.DestroyWindow();
}

// Eats key presses meant for any of its children.
class CKeyEatingWnd : public CWnd
{
public:
    int m_nEaten = 0;
    // TRUE means the message is used up and will not be dispatched; FALSE lets it go on to its
    // target.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5)
        {
            m_nEaten++;
            return TRUE;
        }
        return FALSE;
    }
};

// Counts the key presses that reach it.
class CKeyCountingWnd : public CWnd
{
public:
    int m_nKeyDowns = 0;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_nKeyDowns++;
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyCountingWnd, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(WindowLife, PreTranslationWalksFromTheTargetUpThroughItsParents)
{
    CKeyEatingWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWindowClass(), "Parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    CKeyCountingWnd child;
    ASSERT_TRUE(child.Create(TestWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 5));
    PumpPending();
    ::PostMessageA(child.m_hWnd, WM_KEYDOWN, VK_F5, 1);
    ::PostMessageA(child.m_hWnd, WM_KEYDOWN, 'X', 1);
    // The keys are posted, not sent, because pre-translation belongs to the message pump and a
    // sent message would bypass it. F5 passes the child and is eaten by the parent; 'X' is refused
    // by the parent too and so is dispatched to the child. Each count ends at 1.
    PumpPending();
    EXPECT_EQ(parent.m_nEaten, 1);
    EXPECT_EQ(child.m_nKeyDowns, 1);
    parent.DestroyWindow();
}

// Runs out of memory in one of its handlers.
class CThrowingWnd : public CWnd
{
protected:
    // Needs no return statement, as the throw does not come back.
    afx_msg LRESULT OnThrow(WPARAM, LPARAM) { AfxThrowMemoryException(); }
    afx_msg LRESULT OnAnswer(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_MESSAGE(WM_APP + 40, OnThrow)
    ON_MESSAGE(WM_APP + 41, OnAnswer)
END_MESSAGE_MAP()

TEST(WindowLife, AnExceptionInAHandlerEndsOnlyThatMessageAndIsReported)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestWindowClass(), "Throwing", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // The list of boxes belongs to the shared application object, so boxes from earlier tests are
    // dropped before counting.
    TestApp().m_boxes.clear();
    // The exception does not reach this test: the sender gets 0 and one recorded box takes the
    // place of a displayed one.
    EXPECT_EQ(wnd.SendMessage(WM_APP + 40), 0);
    EXPECT_EQ(TestApp().m_boxes.size(), 1u);
    // The window still answers after the exception, giving back the 9 it was sent.
    EXPECT_EQ(wnd.SendMessage(WM_APP + 41, 9), 9);
    wnd.DestroyWindow();
}

// Ends its own modal loop at its timer, and counts the idle kicks it received meanwhile.
class CModalWnd : public CWnd
{
public:
    int m_nKicks = 0;

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        m_nKicks++;
        // FALSE says that no further idle work is wanted for now.
        return FALSE;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        // A window timer repeats until it is killed. Its id is passed on as the result of the
        // loop, which is why RunModalLoop returns 7.
        KillTimer(nIDEvent);
        EndModalLoop(static_cast<int>(nIDEvent));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalWnd, CWnd)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(WindowLife, ModalLoopRunsUntilEndModalLoopAndShowsTheWindowWhenIdle)
{
    struct Case
    {
        DWORD dwFlags;
        bool bKicks;
    };
    // Both cases must show the window, which is created without WS_VISIBLE; they differ in whether
    // idle kicks are sent to it.
    for (const Case& c : {Case{MLF_SHOWONIDLE, true}, Case{MLF_SHOWONIDLE | MLF_NOKICKIDLE, false}})
    {
        CModalWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, TestWindowClass(), "Modal", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
        PumpPending();
        wnd.SetTimer(7, 30);
        EXPECT_EQ(wnd.RunModalLoop(c.dwFlags), 7);
        EXPECT_TRUE(wnd.IsWindowVisible());
        // Checks whether there were kicks, not how many, since the number depends on timing.
        EXPECT_EQ(wnd.m_nKicks > 0, c.bKicks);
        // Neither loop flag may stay set once the loop has ended.
        EXPECT_FALSE(wnd.m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL));
        wnd.DestroyWindow();
    }
}
} // namespace

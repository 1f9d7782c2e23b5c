// The bitmap push button: its two faces and the mouse presses it passes on to its target.
#include "pages/controls/pushbtn.h"

#include "foundation/rdlutils.h"

#include <cstdlib>

namespace
{
// Paints a button from one half of a bitmap and relays the left button's press, drag and release
// to a target window. m_bPressed joins the two jobs: it selects the face to draw and lets moves
// and the release through to the target. The bitmap stays loaded from creation or first paint
// until the window is destroyed.
constexpr int kFace = 24; // each face is kFace x kFace pixels
} // namespace

BEGIN_MESSAGE_MAP(CPushButton, CButton)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPushButton::CPushButton(CWnd* pTarget, int bitmapId) : m_bPressed(0), m_pTarget(pTarget), m_nBitmapId(bitmapId) {}

CPushButton::~CPushButton() = default;

int CPushButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadFaces();
    return 0;
}

void CPushButton::LoadFaces()
{
    // DrawItem calls this at each paint, so a loaded bitmap is left alone. A failed load leaves
    // the handle null, and the next paint tries again.
    if (m_nBitmapId == 0 || m_Faces.GetSafeHandle() != nullptr)
        return;
    m_Faces.Attach(::LoadBitmapA(GetResourceInstance(), MAKEINTRESOURCEA(m_nBitmapId)));
    SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_Faces.GetSafeHandle()));
}

void CPushButton::DeleteFaces()
{
    if (m_Faces.GetSafeHandle() == nullptr)
        return;
    // The button's image slot is emptied before the bitmap it names is deleted.
    SendMessage(BM_SETIMAGE, IMAGE_BITMAP, 0);
    m_Faces.DeleteObject();
}

BOOL CPushButton::DestroyWindow()
{
    // The faces go while the window can still take messages. A parent's destruction reaches the
    // button through OnDestroy without this method; when both run, the second DeleteFaces finds no
    // handle and returns.
    if (m_hWnd != nullptr)
        DeleteFaces();
    return CButton::DestroyWindow();
}

void CPushButton::OnDestroy()
{
    DeleteFaces();
    CButton::OnDestroy();
}

void CPushButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    LoadFaces();
    if (m_Faces.GetSafeHandle() == nullptr)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return;
    CBitmap* old = memory.SelectObject(&m_Faces);
    const RECT& rect = lpDrawItemStruct->rcItem;
    dc->StretchBlt(rect.left, rect.top, rect.right - rect.left, std::abs(rect.bottom - rect.top), &memory,
                   m_bPressed ? 0 : kFace, 0, kFace, kFace, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back.
    memory.SelectObject(old);
}

void CPushButton::Forward(UINT message, UINT nFlags, CPoint point)
{
    if (m_pTarget == nullptr || m_pTarget->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // In a 24 x 24 button the point (5, 7) is sent as (-19, -17). The target has to read the
    // packed coordinates as signed 16-bit values.
    const int x = point.x + client.left - client.right;
    const int y = point.y + client.top - client.bottom;
    m_pTarget->SendMessage(message, nFlags, MAKELPARAM(x, y));
}

void CPushButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bPressed)
    {
        m_bPressed = 1;
        // The capture brings the release here even when the mouse has left the button, so
        // m_bPressed is cleared again.
        SetCapture();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (m_pTarget != nullptr && m_pTarget->GetSafeHwnd() != nullptr)
        {
            // The target hears of the state before the press, and on release gets the mouse
            // message before the state, so the mouse messages lie between the two state changes.
            m_pTarget->SendMessage(WM_PUSHBUTTONSTATE, 1, 0);
            Forward(WM_LBUTTONDOWN, nFlags, point);
        }
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CPushButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPressed)
        Forward(WM_MOUSEMOVE, nFlags, point);
    CButton::OnMouseMove(nFlags, point);
}

void CPushButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bPressed)
    {
        m_bPressed = 0;
        ReleaseCapture();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (m_pTarget != nullptr && m_pTarget->GetSafeHwnd() != nullptr)
        {
            Forward(WM_LBUTTONUP, nFlags, point);
            m_pTarget->SendMessage(WM_PUSHBUTTONSTATE, 0, 0);
        }
    }
    CButton::OnLButtonUp(nFlags, point);
}

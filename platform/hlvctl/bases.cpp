// The control bases.
#include "hlvctl/bases.h"

#include <cstdio>
#include <cstdlib>

IMPLEMENT_DYNAMIC(WHalvoComboBox, CComboBox)
IMPLEMENT_DYNAMIC(WAutoSizeCombo, WHalvoComboBox)
IMPLEMENT_DYNAMIC(WHalvoEdit, CEdit)
IMPLEMENT_DYNAMIC(WSpinBase, WHalvoEdit)
IMPLEMENT_DYNAMIC(WUnitSpinBase, WSpinBase)

WHalvoComboBox::WHalvoComboBox() = default;
WAutoSizeCombo::WAutoSizeCombo() = default;
WHalvoEdit::WHalvoEdit() = default;

int WAutoSizeCombo::WidestItem()
{
    CClientDC dc(this);
    const HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0)));
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        CString text;
        GetLBText(i, text);
        SIZE size{};
        ::GetTextExtentPoint32A(dc.GetSafeHdc(), text, text.GetLength(), &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    ::SelectObject(dc.GetSafeHdc(), old);
    return widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + 4;
}

BOOL WAutoSizeCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN)
    {
        RECT r;
        GetWindowRect(&r);
        const int width = WidestItem();
        SendMessage(CB_SETDROPPEDWIDTH, width > r.right - r.left ? width : r.right - r.left, 0);
    }
    return WHalvoComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

// clang-format off
BEGIN_MESSAGE_MAP(WSpinBase, WHalvoEdit)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()
// clang-format on

WSpinBase::WSpinBase() = default;

void WSpinBase::OnSpinNotify(int) {}

void WSpinBase::Step(int) {}

void WSpinBase::Spin(int direction)
{
    Step(direction);
    OnSpinNotify(SPIN_SPINNING);
    OnSpinNotify(SPIN_CHANGE);
}

void WSpinBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_UP || nChar == VK_DOWN)
    {
        Spin(nChar == VK_UP ? 1 : -1);
        return;
    }
    WHalvoEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WSpinBase::OnKillFocus(CWnd* pNewWnd)
{
    WHalvoEdit::OnKillFocus(pNewWnd);
    OnSpinNotify(SPIN_KILLFOCUS);
}

WUnitSpinBase::WUnitSpinBase() : m_dMin(0), m_dMax(0), m_dValue(0), m_dStep(1), m_nDecimals(0), m_bAmbiguous(FALSE) {}

void WUnitSpinBase::Initialize(double minimum, double maximum, double value, int, int decimals, double step, int,
                               double, double, void*)
{
    m_dMin = minimum;
    m_dMax = maximum;
    m_dStep = step;
    m_nDecimals = decimals;
    SetValue(value);
}

double WUnitSpinBase::GetValue(int)
{
    if (GetSafeHwnd() && !m_bAmbiguous)
    {
        CString text;
        GetWindowText(text);
        char* end = nullptr;
        const double typed = std::strtod(text, &end);
        if (end && end != static_cast<LPCSTR>(text))
            m_dValue = typed < m_dMin ? m_dMin : (typed > m_dMax ? m_dMax : typed);
    }
    return m_dValue;
}

void WUnitSpinBase::SetValue(double value, int)
{
    m_dValue = value < m_dMin ? m_dMin : (value > m_dMax ? m_dMax : value);
    m_bAmbiguous = FALSE;
    Show();
}

void WUnitSpinBase::SetNumDecimalPlaces(int decimals)
{
    m_nDecimals = decimals;
    Show();
}

void WUnitSpinBase::SetAmbiguous(BOOL ambiguous)
{
    m_bAmbiguous = ambiguous;
    Show();
}

void WUnitSpinBase::Step(int direction)
{
    SetValue(GetValue() + direction * m_dStep);
}

void WUnitSpinBase::Show()
{
    if (!GetSafeHwnd())
        return;
    char text[64] = {};
    if (!m_bAmbiguous)
        std::snprintf(text, sizeof text, "%.*f", m_nDecimals, m_dValue);
    SetWindowText(text);
}

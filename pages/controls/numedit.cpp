// CNumEdit: the character filter of the numeric edit.
#include "pages/controls/numedit.h"

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CNumEdit::~CNumEdit() = default;

void CNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    bool pass = !m_bFilter || (nChar >= '0' && nChar <= '9') || nChar == VK_BACK;
    if (!pass && nChar == '.' && m_bAllowDecimal)
    {
        CString text;
        GetWindowText(text);
        pass = text.Find('.') < 0;
    }
    // Anything else is dropped without a beep.
    if (pass)
        CEdit::OnChar(nChar, nRepCnt, nFlags);
}

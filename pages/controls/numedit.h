// CNumEdit: an edit control that can keep typing to a number: with its filter on only digits, backspace
// and (when decimals are allowed) one decimal point get through. Editing keys arrive as key presses and
// are never filtered. The owner sets both switches directly.
#pragma once

#include <classlib/classlib.h>

class CNumEdit : public CEdit
{
public:
    CNumEdit() = default;
    ~CNumEdit() override;

    int m_bFilter = 0;       // typed characters are filtered
    int m_bAllowDecimal = 0; // one decimal point may be typed

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

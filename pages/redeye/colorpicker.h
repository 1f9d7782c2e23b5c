// The page's colour picker: a small modeless child dialog around the host's colour swatch. It keeps the
// colour shown, gives the host each click on the swatch, and tells its owner page with "ColorPickerDone"
// when the host reports that the choice is done.
#pragma once

#include "qvxscan/scanlib_types.h"

#include <classlib/classlib.h>

class CColorPicker : public CDialog
{
public:
    // Without a colour the picker starts at RGB black.
    explicit CColorPicker(CWnd* owner, const ScanLibColor* color = nullptr);

    BOOL OnInitDialog() override;

    CWnd* m_pOwner;       // the page that owns the picker; not owned
    ScanLibColor m_Color; // the colour shown in the swatch

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

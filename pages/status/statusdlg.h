// The modeless busy dialog shown while the wizard scans, processes or delivers images: an animation, a
// status line, a detail line and Cancel, which sets the cancel flag that long operations poll. The
// controller creates and destroys it (OpenStatusDialog, CloseStatusDialog); it never closes itself.
// The dialog raises and clears the run's cancel flag through m_SetCancel, which its creator sets (the
// controller passes the flag on to the scanner's image object); it centres on the controller's window.
#pragma once

#include <classlib/classlib.h>

#include <functional>

class CStatusDialog : public CDialog
{
public:
    explicit CStatusDialog(CWnd* pParent = nullptr);

    // Shows "n % complete" at once, then runs the dialog's pending messages.
    void ShowCount(int n);
    BOOL IsCancelled() const { return m_bCancelled; }
    // Removes and dispatches every pending message of the dialog window, when it exists.
    void PumpMessages();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CAnimateCtrl m_Animation; // control 323
    CString m_Status;         // control 322, at most 256 characters
    CString m_Detail;         // control 361, at most 256 characters
    HCURSOR m_hCursor;        // the application-starting cursor, shown over the dialog
    int m_bCancelled;
    // Called with 0 when the dialog opens and with 1 on Cancel; may be empty.
    std::function<void(int cancel)> m_SetCancel;

protected:
    // The dialog has no OK: Enter must not hide it while the work goes on.
    void OnOK() override {}
    void OnCancel() override;
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// CPrintDialog: the system's print dialog (PrintDlg) with its PRINTDLG record, and the printer device
// context it hands back. The chosen printer's DEVMODE and DEVNAMES are owned by the object.
#pragma once

#include <classlib/dialog.h>

#include <commdlg.h>

class CLASSLIB_API CPrintDialog : public CDialog
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when the user chose a printer (and, unless set up only, its DC is in m_pd.hDC), else IDCANCEL.
    int DoModal() override;
    // The DC that the dialog made; the caller deletes it.
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // A DC of the chosen printer made from its DEVNAMES and DEVMODE; null without a choice.
    HDC CreatePrinterDC();
    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;

    PRINTDLGA m_pd;
};

// CPrintDialog: PrintDlg run modally over the owner, with the printer choice kept between runs.
#include <classlib/printdlg.h>
#include <classlib/winapp.h>

// Runs the system print dialog on one PRINTDLGA record kept in the object and reads the chosen
// printer back from it. The constructor fills the record, DoModal hands it to PrintDlgA, and the
// hDevNames and hDevMode handles that come back feed the name getters and CreatePrinterDC. Both
// handles stay in the record, so a later run starts from the earlier choice, and the destructor
// frees them: code that takes one over must null the field.
IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    ZeroMemory(&m_pd, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDevMode)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames)
        ::GlobalFree(m_pd.hDevNames);
}

int CPrintDialog::DoModal()
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : CWnd::GetActiveWindow();
    if (!owner)
        owner = AfxGetMainWnd();
    m_pd.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    // A DC left from an earlier run belongs to whoever took it.
    m_pd.hDC = nullptr;
    // PrintDlgA also returns zero when it fails, so IDCANCEL covers errors as well as the user's
    // Cancel.
    return ::PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

namespace
{
const char* DevNamesText(HGLOBAL names, WORD DEVNAMES::*offset, CString& out)
{
    // Cleared first, so the getters return an empty string when no printer was chosen.
    out.Empty();
    if (!names)
        return nullptr;
    auto* locked = static_cast<DEVNAMES*>(::GlobalLock(names));
    if (!locked)
        return nullptr;
    // The offsets count from the start of the DEVNAMES block. The text is copied before the
    // unlock, after which the address may no longer hold.
    out = reinterpret_cast<const char*>(locked) + (locked->*offset);
    ::GlobalUnlock(names);
    return out;
}
} // namespace

CString CPrintDialog::GetDeviceName() const
{
    CString text;
    DevNamesText(m_pd.hDevNames, &DEVNAMES::wDeviceOffset, text);
    return text;
}

CString CPrintDialog::GetDriverName() const
{
    CString text;
    DevNamesText(m_pd.hDevNames, &DEVNAMES::wDriverOffset, text);
    return text;
}

CString CPrintDialog::GetPortName() const
{
    CString text;
    DevNamesText(m_pd.hDevNames, &DEVNAMES::wOutputOffset, text);
    return text;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (!m_pd.hDevNames)
        return nullptr;
    const CString driver = GetDriverName();
    const CString device = GetDeviceName();
    const CString port = GetPortName();
    // Without a DEVMODE the pointer stays null and CreateDCA uses the driver's default settings.
    DEVMODEA* mode = m_pd.hDevMode ? static_cast<DEVMODEA*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
    m_pd.hDC = ::CreateDCA(driver, device, port, mode);
    if (mode)
        ::GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}

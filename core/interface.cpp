// The host's interface to one wizard run: what it stores of the host, and the calls it passes on to
// the host's callback window. The launch and the shut-down are in interface_launch.cpp.
#include "qvxscan/wscaninterface.h"

#include "foundation/rdlutils.h"
#include "qvxscan/messages.h"
#include "qvxscan/scanlib_types.h"

IMPLEMENT_DYNAMIC(WScanInterface, CObject)

WScanInterface::WScanInterface(WScanWizard* wizard, ScanAppInfo* info)
{
    QVX_ASSERT(wizard && info && info->hostApp && info->hostApp->display);
    m_pWizard = wizard;
    if (info)
    {
        m_hwndOwner = info->hwndOwner;
        m_Reserved = info->reserved;
        m_pHostApp = info->hostApp;
    }
}

WScanInterface::~WScanInterface()
{
    m_pWizard = nullptr;
    m_pSheetWnd = nullptr;
    m_hwndOwner = nullptr;
    m_Reserved = 0;
    m_pHostApp = nullptr;
}

void WScanInterface::TerminateWizard()
{
    if (QVX_CHECK(m_pWizard) && m_pWizard->GetSafeHwnd())
        m_pWizard->PostMessage(g_msgTerminateHalvoSCAN, 0, 0);
}

void WScanInterface::OnNewImage(_rimage* image)
{
    if (QVX_CHECK(m_pWizard))
        m_pWizard->OnNewImage(image);
}

void WScanInterface::OnNewFile(CString path)
{
    if (QVX_CHECK(m_pWizard))
        m_pWizard->OnNewFile(path);
}

void WScanInterface::OnWizardExit()
{
    if (QVX_CHECK(m_pWizard))
        m_pWizard->OnWizardExit();
}

void WScanInterface::GetFullPathFilename(CString* path)
{
    if (QVX_CHECK(m_pWizard))
        m_pWizard->GetFullPathFilename(path);
}

void WScanInterface::SetAppPathFull(int full)
{
    m_bAppPathFull = full;
}

int WScanInterface::IsAppPathFull()
{
    return m_bAppPathFull;
}

CWnd* WScanInterface::GetQvxScanWnd()
{
    return m_pSheetWnd;
}

/*
 * Builds a host application and an interface for each test, and leaves the controller to
 * NewController, so a test can seed the ini file first. The ini helpers and the controller's
 * profile share one path.
 */
#include "fixture.h"

#include "core/scanlib.h"
#include "foundation/rdlutils.h"
#include "imaging/hostimaging.h"

namespace qvxtest
{
void ControllerTest::SetUp()
{
    HostImagingTest::SetUp();
    // The wizard's strings, cursors and templates, as the library entry would give them.
    static HINSTANCE resources = LoadLibraryA((Isolated().buildBin + "scnintl.dll").c_str());
    // The handle is static, so the library loads once per process and stays loaded between tests.
    ASSERT_TRUE(resources);
    SetResourceInstance(resources);
    m_pHostApp = CreateHostApp();
    m_info = ScanAppInfo{nullptr, 0, m_pHostApp};
    m_pInterface = std::make_unique<WScanInterface>(&m_host, &m_info);
    // Values left by an earlier test must not reach this one.
    DeleteFileA(IniPath().c_str());
}

void ControllerTest::TearDown()
{
    // Reverse order of creation: the controller was built on the interface, and the interface on
    // m_info, which carries the host application.
    m_pController.reset();
    m_pInterface.reset();
    FreeHostApp(m_pHostApp);
    m_pHostApp = nullptr;
    HostImagingTest::TearDown();
}

CScanController& ControllerTest::NewController()
{
    // Without this reset, make_unique would construct the new controller while the old one still
    // lives.
    m_pController.reset();
    m_pController = std::make_unique<CScanController>(m_pInterface.get());
    m_pController->m_Profile.SetPath(IniPath().c_str());
    return *m_pController;
}

std::string ControllerTest::IniPath() const
{
    return Isolated().configDir + "ScanMgr.ini";
}

std::string ControllerTest::ReadIni(const char* section, const char* key)
{
    char text[512] = {};
    // An absent key reads as "<missing>", a key present without a value as "".
    GetPrivateProfileStringA(section, key, "<missing>", text, sizeof(text), IniPath().c_str());
    return text;
}

void ControllerTest::WriteIni(const char* section, const char* key, const char* value)
{
    // A null value deletes the key.
    WritePrivateProfileStringA(section, key, value, IniPath().c_str());
}

} // namespace qvxtest

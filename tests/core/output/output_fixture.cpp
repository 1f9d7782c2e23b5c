#include "output_fixture.h"

#include "core/scanlib.h"
#include "foundation/rdlutils.h"

#include <fstream>
#include <sstream>

void OutputTest::SetUp()
{
    HostImagingTest::SetUp();
    // The same library again, wrapped, so that tests can make one of its slots fail.
    FillHostImagingTable(&m_Table);
    WrapScanLibTable(&m_Table);
    ASSERT_EQ(InitScanLibTable(&m_Table), 1);
    ClearRecordedScanLibCalls();
    // The wizard's strings (the default file name) come from its resource library.
    std::string bin = qvxtest::Isolated().buildBin;
    if (!bin.empty() && bin.back() != '\\')
        bin += '\\';
    if (!m_Resources)
        m_Resources = LoadLibraryA((bin + "scnintl.dll").c_str());
    SetResourceInstance(m_Resources);
    // A standalone run has no interface object; the constructor reports its absence.
    m_pController = std::make_unique<CScanController>(nullptr);
    qvxtest::TakeAssertionReports();
    m_pController->m_bStandalone = 1;
    // Each test writes into a folder of its own.
    m_Folder = qvxtest::Isolated().root + testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
    CreateDirectoryA(m_Folder.c_str(), nullptr);
    m_pController->m_SavePath = m_Folder.substr(0, m_Folder.size() - 1).c_str();
    m_pController->m_pszIniPath = _strdup((qvxtest::Isolated().configDir + "ScanMgr.ini").c_str());
    m_pController->m_pDefaultFileName = new CString("scan");
    m_pController->m_OutputColor = OUTPUT_COLOR24; // every reference filter writes it
    m_pController->m_pFilterManager = m_pFilters = new CFilterManager;
    ASSERT_TRUE(m_pFilters->RegisterWithHost());
    ASSERT_TRUE(m_pFilters->LoadFilters());
}

void OutputTest::TearDown()
{
    StopFailingScanLibSlot();
    delete m_pFilters;
    m_pController->m_pFilterManager = nullptr;
    delete m_pController->m_pDefaultFileName;
    m_pController->m_pDefaultFileName = nullptr;
    free(m_pController->m_pszIniPath);
    m_pController->m_pszIniPath = nullptr;
    m_pController.reset();
    HostImagingTest::TearDown();
}

std::string OutputTest::WriteFile(const std::string& name, const std::string& bytes)
{
    std::string path = m_Folder + name;
    qvxtest::WriteBytes(path, bytes);
    return path;
}

std::string OutputTest::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ImagePtr OutputTest::MakeImage(int type)
{
    ScanLibColor white{};
    return ImagePtr(ScanLib::CreateImage(type, 16, 8, 3937, 3937, 1, &white, 0));
}

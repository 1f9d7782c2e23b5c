// A controller over the reference host's filters, in a throw-away folder: every test ends with no host
// object alive and no fault reported by the host.
#pragma once

#include "core/qvxscan.h"
#include "imaging/hostimaging.h"
#include "imaging/table_wrap.h"
#include "pages/filtman.h"
#include "support/hostimaging_test.h"

#include <memory>
#include <string>

class OutputTest : public qvxtest::HostImagingTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A file of the given bytes in the test's folder; its full path.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    std::string ReadFile(const std::string& path);
    // A small RGB picture the host owns until the test frees it.
    ImagePtr MakeImage(int type = 1);

    ScanLibTable m_Table{};
    std::unique_ptr<CScanController> m_pController;
    CFilterManager* m_pFilters = nullptr;
    std::string m_Folder; // with its final backslash
    static inline HMODULE m_Resources = nullptr;
};

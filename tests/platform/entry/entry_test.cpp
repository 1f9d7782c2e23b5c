// A host loads qvxscan.dll and hands it its function table: a full table is accepted, one without a required
// slot refused; a missing resource library, registry value or "halvoapp.ini" each give their message and a
// clean failure. The library is also the in-process server of its two OLE classes.
#include "qvxscan/scanlib_table.h"
#include "qvxscan/scanwizard.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <string>

using namespace qvxtest;

namespace
{
// One function that does nothing can stand in every slot, so whether a table is accepted depends
// on which slots are null. Being __cdecl, it leaves the argument cleanup to its caller.
void __cdecl HostNothing() {}

ScanLibTable FullTable()
{
    ScanLibTable table{};
    for (int slot = 0; slot < SCANLIB_SLOT_COUNT; ++slot)
        SetScanLibSlot(table, slot, HostNothing);
    return table;
}

// Starts from a full table and clears the listed slots, so each table differs from an accepted one
// only where the test says so. Slots count from 0, as in FullTable.
ScanLibTable TableWithout(std::initializer_list<int> slots)
{
    ScanLibTable table = FullTable();
    for (int slot : slots)
        SetScanLibSlot(table, slot, nullptr);
    return table;
}

// The wizard library as a host loads it; unloading it forgets everything it located.
class WizardLibrary
{
public:
    // A failed load leaves m_module null instead of throwing, so a test has to check Loaded()
    // before it calls Initialize or Export.
    explicit WizardLibrary(const std::string& path) : m_module(LoadLibraryA(path.c_str())) {}
    ~WizardLibrary()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    bool Loaded() const { return m_module != nullptr; }
    // Looks both entry points up by their plain names and calls shutdown after initialize whatever
    // the result was. This pairing lets a test call it repeatedly on one loaded library, each time
    // with another table.
    BOOL Initialize(const ScanLibTable* table) const
    {
        auto initialize = reinterpret_cast<SCANWizardInitializeProc>(GetProcAddress(m_module, "SCANWizardInitialize"));
        auto shutdown = reinterpret_cast<SCANWizardShutdownProc>(GetProcAddress(m_module, "SCANWizardShutdown"));
        if (!initialize || !shutdown)
        {
            // ADD_FAILURE is used because the ASSERT macros return without a value and so do not
            // compile in a function that returns BOOL.
            ADD_FAILURE() << "the exports are missing or decorated";
            return FALSE;
        }
        BOOL result = initialize(table);
        shutdown();
        return result;
    }

    // The cast is unchecked: Proc has to match the export's signature and calling convention. A
    // name that is not exported gives null, which the caller tests.
    template <typename Proc> Proc Export(const char* name) const
    {
        return reinterpret_cast<Proc>(GetProcAddress(m_module, name));
    }

private:
    HMODULE m_module;
};

class Entry : public IsolatedTest
{
protected:
    std::string BuildDll() const { return Isolated().buildBin + "qvxscan.dll"; }
    // One report of the failed initialisation, from the library entry's unit.
    void ExpectOneEntryReport()
    {
        // The reports are taken, not just read, so a loop that provokes one failure per pass finds
        // exactly one each time.
        auto reports = TakeAssertionReports();
        // The fatal check protects reports[0] below. It leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind("Assertion Failed: File scandll, Line ", 0), 0u) << reports[0];
    }
};

TEST_F(Entry, AcceptsAFullTableAndRefusesOneWithoutARequiredSlot)
{
    WizardLibrary wizard(BuildDll());
    ASSERT_TRUE(wizard.Loaded());
    ScanLibTable full = FullTable();
    EXPECT_TRUE(wizard.Initialize(&full));

    // Only slot 102 and slots 161-175 may be empty.
    ScanLibTable optional =
        TableWithout({102, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175});
    EXPECT_TRUE(wizard.Initialize(&optional));
    EXPECT_TRUE(TakeAssertionReports().empty());

    // The slots sit at the edges of the optional ones: 101 and 103 enclose 102, while 160 and 176
    // enclose 161-175. A check that is off by one at either end would accept one of these tables.
    // One slot is cleared at a time, so each refusal has a single cause.
    for (int slot : {0, 14, 101, 103, 160, 176, 186})
    {
        ScanLibTable missing = TableWithout({slot});
        EXPECT_FALSE(wizard.Initialize(&missing)) << "slot " << slot;
        ExpectOneEntryReport();
    }
    // A null table is refused in the same way as an incomplete one, with a single report.
    EXPECT_FALSE(wizard.Initialize(nullptr));
    ExpectOneEntryReport();
}

TEST_F(Entry, RefusesToLoadWithoutTheResourceLibrary)
{
    // Neither the library's folder nor this program's holds scnintl.dll.
    std::string lonely = Isolated().root + "lonely\\";
    // If the folder already exists this call fails without harm; if it could not be made, the
    // asserted copy below fails. The FALSE there lets the copy overwrite an existing file.
    CreateDirectoryA(lonely.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(BuildDll().c_str(), (lonely + "qvxscan.dll").c_str(), FALSE));
    WizardLibrary wizard(lonely + "qvxscan.dll");
    // Here the load itself fails, so there is no Initialize to call. In the two tests that follow,
    // the library loads and Initialize is what fails.
    EXPECT_FALSE(wizard.Loaded());
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Initialization Error");
    EXPECT_EQ(boxes[0].text, "Unable to load resource DLL \nscnintl.dll!");
    ExpectOneEntryReport();
}

// Without a configuration the Assert switch cannot be read and is on, so the failed initialisation also asks
// Abort, Retry or Ignore (the watcher answers Ignore).
void ExpectMessageThenAssertionBox(const std::vector<SeenBox>& boxes, const std::string& caption)
{
    // This ends only the helper when the count is wrong, so the callers still test for an empty
    // list before they read boxes[0].
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_EQ(boxes[1].caption, "Assertion Failed!");
    EXPECT_EQ(boxes[1].text.rfind("File scandll, Line ", 0), 0u) << boxes[1].text;
}

TEST_F(Entry, FailsCleanlyWithoutTheRegistryValue)
{
    SetConfigDirValue(nullptr);
    {
        WizardLibrary wizard(BuildDll());
        ASSERT_TRUE(wizard.Loaded());
        ScanLibTable full = FullTable();
        // EXPECT and not ASSERT: when the result is wrong, the test still goes on to put the
        // configuration value back.
        EXPECT_FALSE(wizard.Initialize(&full));
    }
    // Put back only after the inner block has unloaded the library, and before the checks, so that
    // a failed check cannot leave later tests without the value.
    SetConfigDirValue(Isolated().configDir.c_str());
    auto boxes = TakeBoxes();
    ExpectMessageThenAssertionBox(boxes, "Halvo");
    if (!boxes.empty())
    {
        EXPECT_EQ(boxes[0].text, "Key: \"HKEY_LOCAL_MACHINE\\" + Isolated().keyName +
                                     "\"  Value: \"ConfigDir\"  not found in the Registry.");
    }
    ExpectOneEntryReport();
}

TEST_F(Entry, FailsCleanlyWithoutTheIniFile)
{
    // The file is renamed within the test's own root, so its contents survive and the second move
    // restores it under the old path.
    std::string moved = Isolated().root + "halvoapp.moved";
    ASSERT_TRUE(MoveFileA(Isolated().iniPath.c_str(), moved.c_str()));
    {
        WizardLibrary wizard(BuildDll());
        ASSERT_TRUE(wizard.Loaded());
        ScanLibTable full = FullTable();
        EXPECT_FALSE(wizard.Initialize(&full));
    }
    MoveFileA(moved.c_str(), Isolated().iniPath.c_str());
    auto boxes = TakeBoxes();
    ExpectMessageThenAssertionBox(boxes, "Settings file missing");
    if (!boxes.empty())
    {
        // The message has to name both the file that was looked for and the registry value that
        // led there. The rest of its wording is left open.
        EXPECT_NE(boxes[0].text.find(Isolated().iniPath), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(Isolated().keyName + "\\ConfigDir"), std::string::npos) << boxes[0].text;
    }
    ExpectOneEntryReport();
}
using ServerProc = HRESULT(STDAPICALLTYPE*)();
using GetClassObjectProc = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

TEST_F(Entry, ServesItsTwoOleClassesOnceRegistered)
{
    WizardLibrary wizard(BuildDll());
    ASSERT_TRUE(wizard.Loaded());
    auto registerServer = wizard.Export<ServerProc>("DllRegisterServer");
    auto unregisterServer = wizard.Export<ServerProc>("DllUnregisterServer");
    auto canUnload = wizard.Export<ServerProc>("DllCanUnloadNow");
    auto getClassObject = wizard.Export<GetClassObjectProc>("DllGetClassObject");
    ASSERT_TRUE(registerServer && unregisterServer && canUnload && getClassObject)
        << "the server's exports are missing or decorated";
    // SUCCEEDED also accepts S_FALSE, which CoInitialize returns when COM is already initialised
    // on this thread. Either way the call is paired with CoUninitialize below.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));

    ASSERT_EQ(registerServer(), S_OK);
    for (const wchar_t* progId : {L"QVXSCAN.EXPLORECOMBO", L"QVXSCAN.EXPLORELIST"})
    {
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        // Through the class registry, as any client makes one.
        IUnknown* object = nullptr;
        // COM finds the library through what registerServer has just written, so this checks the
        // registration as well as the class factory.
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                   reinterpret_cast<void**>(&object)),
                  S_OK);
        ASSERT_NE(object, nullptr);
        // The count of live objects is read through the export of the module loaded above, so
        // S_FALSE also shows that COM made the object in that same module.
        EXPECT_EQ(canUnload(), S_FALSE) << "a live object must keep the library loaded";
        object->Release();
        EXPECT_EQ(canUnload(), S_OK);
    }

    void* factory = nullptr;
    // IID_IUnknown serves here as a class id the library does not offer. The out pointer has to be
    // null after the refusal.
    EXPECT_EQ(getClassObject(IID_IUnknown, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);

    ASSERT_EQ(unregisterServer(), S_OK);
    CLSID gone{};
    EXPECT_NE(CLSIDFromProgID(L"QVXSCAN.EXPLORECOMBO", &gone), S_OK);
    EXPECT_EQ(unregisterServer(), S_OK) << "removing what is already gone succeeds";
    // COM lets go of the library here, while the wizard object still holds its own reference. The
    // code therefore stays mapped until the test's end.
    CoFreeUnusedLibraries();
    CoUninitialize();
    EXPECT_TRUE(TakeAssertionReports().empty());
}
} // namespace

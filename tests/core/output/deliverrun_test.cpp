// Deliveries through the controller, with the wizard's real question dialogs answered by a script: a file
// is replaced only after Yes, a failed or cancelled delivery writes nothing and reports no success, a
// hosted run writes the host's path unasked and announces only files it wrote, and (by the fixture) no
// host object outlives a test.
#include "output_fixture.h"

#include "core/questionprompts.h"
#include "dialogscript.h"
#include "engine/scanapp.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"
#include "pages/status/statusdlg.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"

namespace
{
constexpr int DOTS_PER_KM_100_DPI = 3937008;

// A host whose callbacks record what the wizard hands it.
class RecordingHost : public WScanWizard
{
public:
    void OnNewImage(_rimage*) override {}
    void OnNewFile(CString path) override { files.push_back(path); }
    void OnWizardExit() override {}
    void GetFullPathFilename(CString* out) override { *out = path; }
    int IsStandalone() override { return 1; }
    void PrinterSetup(CWnd*) override {}
    void SetPrinter(CString name) override { printer = name; }
    void SetCopies(int) override {}
    int GetCopies() override { return 1; }
    void PrintImage(_rimage* image, int index, ScanLibHostApp*, HWND) override
    {
        printedWidths.push_back(image ? image->width : 0);
        printedIndexes.push_back(index);
    }
    void GetPrinterResolution(int* dotsPerInch) override { *dotsPerInch = 300; }

    CString path;
    CString printer;
    std::vector<CString> files;
    std::vector<int> printedWidths;
    std::vector<int> printedIndexes;
};

class DeliveryRunTest : public OutputTest
{
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        AfxSetResourceHandle(m_Resources);
        m_pController->m_ScanProcess = SCANPROCESS_ARCHIVE;
        AddRecords(1);
        m_Target = Lower(m_Folder + "scan.zpm");
    }
    void TearDown() override
    {
        if (CStatusDialog* status = m_pController->m_pStatusDialog)
        {
            status->DestroyWindow();
            delete status;
            m_pController->m_pStatusDialog = nullptr;
        }
        m_pController->FreeExperts();
        m_pController->m_pInterface = nullptr;
        OutputTest::TearDown();
    }
    // Scanned images in new records, then a fresh status dialog for the delivery.
    void AddRecords(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            ScanLibColor white{};
            ImagePtr scan(
                ScanLib::CreateImage(IMAGE_RGB24, 16, 8, DOTS_PER_KM_100_DPI, DOTS_PER_KM_100_DPI, 1, &white, 0));
            ASSERT_TRUE(m_pController->AddScannedImage(std::move(scan), nullptr, FALSE));
        }
        // A delivery runs under the status dialog its caller opened (a new image closes it); hidden
        // here, as nobody watches it and the box watcher would answer it.
        auto* status = new CStatusDialog;
        status->m_SetCancel = [this](int cancel) { m_pController->SetCancel(cancel); };
        ASSERT_TRUE(status->Create(IDD_STATUS, nullptr));
        m_pController->m_pStatusDialog = status;
    }
    // Makes the run a hosted one, with the host's callbacks recorded.
    void Host()
    {
        m_pInterface = std::make_unique<WScanInterface>(nullptr, nullptr);
        qvxtest::TakeAssertionReports(); // made without a host window
        m_pInterface->m_pWizard = &m_Host;
        m_pController->m_pInterface = m_pInterface.get();
    }
    static std::string Lower(std::string text)
    {
        CharLowerA(text.data());
        return text;
    }
    // The string's words: the question dialog wraps a message into lines of its own.
    static std::string Words(const std::string& text)
    {
        std::string words;
        for (char c : text)
            if (!isspace(static_cast<unsigned char>(c)))
                words += c;
        return words;
    }
    static std::string Text(UINT id)
    {
        CString text;
        LoadResString(text, id);
        return Words(static_cast<const char*>(text));
    }
    CString DeliveredFile() { return m_pController->GetExpert(0)->m_TempFile; }

    RecordingHost m_Host;
    std::unique_ptr<WScanInterface> m_pInterface;
    std::string m_Target;
};

TEST_F(DeliveryRunTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    struct
    {
        int button;
        BOOL delivered;
    } cases[] = {{IDNO, FALSE}, {IDYES, TRUE}};
    for (const auto& c : cases)
    {
        WriteFile("scan.zpm", "old");
        DialogScript script({c.button});
        EXPECT_EQ(m_pController->DeliverCurrentImage(), c.delivered) << c.button;
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_NE(script.messages[0].find("scan.zpm"), std::string::npos) << script.messages[0];
        EXPECT_EQ(ReadFile(m_Target) == "old", !c.delivered) << c.button;
        EXPECT_STREQ(DeliveredFile(), c.delivered ? m_Target.c_str() : "") << c.button;
    }

    // Once the batch's names were agreed to, the file is replaced without a question.
    WriteFile("scan.zpm", "old");
    m_pController->m_bAskOverwrite = 0;
    DialogScript none;
    EXPECT_TRUE(m_pController->DeliverCurrentImage());
    EXPECT_NE(ReadFile(m_Target), "old");
}

TEST_F(DeliveryRunTest, AFailedExportIsToldAndLeavesTheOldFile)
{
    WriteFile("scan.zpm", "old");
    FailScanLibSlot(ScanLibSlot::ExportFile);
    DialogScript script({IDYES, IDOK});
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(Words(script.messages[1]), Text(IDS_EXPORT_FAILED));
    EXPECT_EQ(ReadFile(m_Target), "old");
    EXPECT_STREQ(DeliveredFile(), "");

    // A host without memory for the full-size copy is told too, and is no fault of the wizard.
    StopFailingScanLibSlot();
    FailScanLibSlot(ScanLibSlot::DuplicateImage);
    script.buttons.push_back(IDOK);
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(Words(script.messages[2]), Text(IDS_EXPORT_FAILED));
    EXPECT_TRUE(qvxtest::TakeAssertionReports().empty());
    EXPECT_EQ(ReadFile(m_Target), "old");
}

TEST_F(DeliveryRunTest, AFailedConversionToTheOutputColourIsAFailedDelivery)
{
    // The output is prepared for the sheet's choices only while a sheet is there; the sheet closes the
    // scanner engine when its window goes, so it gets one with no scanner chosen.
    m_pController->m_pScanManager = new CScanManager(nullptr);
    CScanSheet sheet(IDS_WIZARD_CAPTION, nullptr, 0);
    ASSERT_TRUE(sheet.m_bConstructed);
    m_pController->m_pSheet = &sheet;
    m_pController->m_OutputColor = OUTPUT_GREY;
    WriteFile("scan.zpm", "old");
    FailScanLibSlot(ScanLibSlot::StretchImageRect);
    DialogScript script({IDOK}); // the image fails before its file is asked about
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    qvxtest::TakeAssertionReports(); // the failed conversion is reported where it happens
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(Words(script.messages[0]), Text(IDS_EXPORT_FAILED));
    EXPECT_EQ(ReadFile(m_Target), "old");
    m_pController->m_pSheet = nullptr;
    if (sheet.GetSafeHwnd())
        sheet.DestroyWindow();
}

TEST_F(DeliveryRunTest, ACancelledRunWritesNothing)
{
    // Cancel of the status dialog, as the user presses it.
    m_pController->m_pStatusDialog->SendMessage(WM_COMMAND, IDCANCEL);
    ASSERT_TRUE(m_pController->m_bCancel);
    DialogScript none;
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    EXPECT_FALSE(m_pController->DeliverAll());
    EXPECT_EQ(m_pController->m_CurrentExpert, 0);
    EXPECT_FALSE(CFilterManager::FileExists(m_Target.c_str()));
}

TEST_F(DeliveryRunTest, HostedRunsWriteTheHostsPathUnaskedAndAnnounceOnlyWrittenFiles)
{
    Host();
    m_pController->m_bStandalone = 0;
    std::string hostPath = WriteFile("page.zpm", "old");
    m_Host.path = hostPath.c_str();
    DialogScript script({IDOK});
    ASSERT_TRUE(m_pController->DeliverCurrentImage());
    EXPECT_NE(ReadFile(hostPath), "old");
    ASSERT_EQ(m_Host.files.size(), 1u);
    EXPECT_STREQ(m_Host.files[0], Lower(hostPath).c_str());

    WriteFile("page.zpm", "old");
    FailScanLibSlot(ScanLibSlot::ExportFile);
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(Words(script.messages[0]), Text(IDS_EXPORT_FAILED));
    EXPECT_EQ(m_Host.files.size(), 1u);
    EXPECT_EQ(ReadFile(hostPath), "old");
}

TEST_F(DeliveryRunTest, DeliverAllNumbersTheBatchAndStopsAtTheFirstFailure)
{
    AddRecords(2);
    m_pController->m_bAskOverwrite = 0;
    ASSERT_TRUE(m_pController->DeliverAll());
    EXPECT_EQ(m_pController->m_CurrentExpert, 3);
    for (const char* name : {"scan00.zpm", "scan01.zpm", "scan02.zpm"})
    {
        EXPECT_TRUE(CFilterManager::FileExists((m_Folder + name).c_str())) << name;
        DeleteFileA((m_Folder + name).c_str());
    }

    m_pController->m_CurrentExpert = 0;
    FailScanLibSlot(ScanLibSlot::ExportFile, 1);
    DialogScript script({IDOK});
    EXPECT_FALSE(m_pController->DeliverAll());
    EXPECT_EQ(m_pController->m_CurrentExpert, 1);
    EXPECT_TRUE(CFilterManager::FileExists((m_Folder + "scan00.zpm").c_str()));
    EXPECT_FALSE(CFilterManager::FileExists((m_Folder + "scan02.zpm").c_str()));
}

TEST_F(DeliveryRunTest, TheUnprocessedCopyIsAskedAboutOnItsOwn)
{
    m_pController->m_SaveRawData = 1;
    std::string raw = WriteFile("scan_raw.zpm", "old raw");
    {
        DialogScript script({IDNO});
        EXPECT_FALSE(m_pController->DeliverCurrentImage());
        EXPECT_EQ(ReadFile(raw), "old raw");
        EXPECT_FALSE(CFilterManager::FileExists(m_Target.c_str()));
    }
    DialogScript script({IDYES});
    EXPECT_TRUE(m_pController->DeliverCurrentImage());
    EXPECT_NE(ReadFile(raw), "old raw");
    EXPECT_TRUE(CFilterManager::FileExists(m_Target.c_str()));
}

TEST_F(DeliveryRunTest, PrintingGoesToTheHostsPrinterInStandaloneRunsOnly)
{
    Host();
    m_pController->m_ScanProcess = SCANPROCESS_PRINT_COLOR;
    m_pController->m_Printer = "Office,winspool,FILE:";
    ASSERT_TRUE(m_pController->DeliverCurrentImage());
    EXPECT_STREQ(m_Host.printer, "Office,winspool,FILE:");
    EXPECT_EQ(m_Host.printedWidths, std::vector<int>{16});
    EXPECT_EQ(m_Host.printedIndexes, std::vector<int>{0});

    m_pController->m_bStandalone = 0;
    EXPECT_FALSE(m_pController->DeliverCurrentImage());
    EXPECT_EQ(qvxtest::TakeAssertionReports().size(), 1u);
    EXPECT_EQ(m_Host.printedWidths.size(), 1u);
}

TEST_F(DeliveryRunTest, TooLittleSpaceIsToldWithTheMegabytes)
{
    CQuestionPrompts prompts(nullptr);
    {
        DialogScript none;
        EXPECT_TRUE(prompts.ConfirmDiskSpace(DiskSpaceVerdict::Enough, 100, 50, 0));
    }
    DialogScript script({IDOK, IDYES});
    EXPECT_FALSE(prompts.ConfirmDiskSpace(DiskSpaceVerdict::TooSmall, 100, 150, 0));
    EXPECT_FALSE(prompts.ConfirmDiskSpace(DiskSpaceVerdict::TooSmallWithRawCopy, 100, 60, 50));
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_NE(script.messages[0].find("100.0 MB are free"), std::string::npos) << script.messages[0];
    EXPECT_NE(script.messages[0].find("150.0 MB"), std::string::npos) << script.messages[0];
    EXPECT_NE(script.messages[1].find("110.0 MB"), std::string::npos) << script.messages[1];
}

TEST_F(DeliveryRunTest, ResettingTheCurrentImageEmptiesTheRun)
{
    EXPECT_TRUE(m_pController->HasCurrentImage());
    m_pController->ResetCurrentImage();
    EXPECT_FALSE(m_pController->HasCurrentImage());
    EXPECT_EQ(m_pController->m_ExpertCount, 0);
    EXPECT_EQ(m_pController->GetExpertList()->GetCount(), 1);

    // The scanner's own dialog makes a record per image: they all go.
    AddRecords(2);
    m_pController->m_CurrentExpert = 1;
    m_pController->m_UIState = 1;
    m_pController->ResetCurrentImage();
    EXPECT_EQ(m_pController->m_CurrentExpert, 0);
    EXPECT_EQ(m_pController->GetExpertList()->GetCount(), 0);
}
} // namespace

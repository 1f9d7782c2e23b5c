// The settings summary in a real window: its rows for the states a scan can be in, the commands of its
// range (values past their tables ignored), the resolution floor, crop changes, and the destination's
// extension when the output colour changes.
#include "listfixture.h"
#include "pages/filtman.h"
#include "pages/scnsheet.h"
#include "pages/summary/sumctrl.h"
#include "qvxscan/scanlib_types.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qvxtest;

namespace
{
using Row = CSummaryCtrl::Row;

// Holds one summary list at a time on the fixture's controller. A test first puts the controller
// in the wanted state, then calls MakeList, then reads the rows through Value and Shown or sends a
// command. Value, Shown and Command use m_list without a check, so MakeList must have run.
class SummaryList : public ListTest
{
protected:
    void PrepareController() override
    {
        // The starting point of each case: image type 7, an archive scan in true colour, 300 dpi
        // and a letter page of 8.5 x 11 inches. The expected sizes and the "unchanged" checks
        // below depend on these values.
        m_c->m_ImageType = 7;
        m_c->m_ScanProcess = SCANPROCESS_ARCHIVE;
        m_c->SetOutputColor(OUTPUT_RGB24);
        m_c->m_ScanImageType = IMAGE_RGB24;
        m_c->m_OutputResolution = ScanResolution{300, 300};
        m_c->m_PreviewArea = AreaInches{8.5, 11.0};
    }
    void TearDown() override
    {
        // The list is a child of the host window and works on the controller, and the base class
        // ends both, so the list has to go first.
        DropList();
        ListTest::TearDown();
    }
    void DropList()
    {
        // Also fine with no list yet, or with one whose Create failed and which so has no window
        // to destroy.
        if (m_list && m_list->GetSafeHwnd())
            m_list->DestroyWindow();
        m_list.reset();
    }

    // The returned reference is good until the next MakeList, DropList or Restart, each of which
    // deletes the list.
    CSummaryCtrl& MakeList(int active)
    {
        DropList();
        m_list = std::make_unique<CSummaryCtrl>(active);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(10, 10, 440, 290),
                                   &HostWindow(), 100));
        return *m_list;
    }
    // A fresh list on a fresh controller.
    void Restart()
    {
        // The old list goes while its controller is still running. The host window stays and takes
        // the next list.
        DropList();
        RestartController();
    }
    // Reads the list's own row data, which can also be asked for rows that have no line in the
    // window.
    std::string Value(int row) const { return static_cast<const char*>(m_list->GetRow(row).value); }
    // The value text the list shows in the window.
    std::string Shown(int row) const { return static_cast<const char*>(m_list->GetItemText(row, 1)); }
    // SendMessage returns after the handler has run, so the results can be checked on the next
    // line. The zero high word and lParam make it look like a menu command.
    void Command(int id) { m_list->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    std::unique_ptr<CSummaryCtrl> m_list;
};

// One state of the scan and what the list must show for it. Rows that are not named in `rows` are
// not checked.
struct RowState
{
    const char* name;
    int active;
    // Runs on the new controller before the list is made. It gets the controller as an argument
    // because each case has another one.
    std::function<void(CScanController&)> setup;
    std::vector<std::pair<int, std::string>> rows; // expected values
    // Lines in the window: 12 when one effect or the "none" text is expected, 13 when two effects
    // are.
    int shownRows;
};

TEST_F(SummaryList, ShowsTheRowsOfEachState)
{
    const std::string none = Text(IDS_SUM_NONE);
    const std::string unknown = Text(IDS_SUM_SIZE_UNKNOWN);
    // The first size: 8.5 x 11 inches at 300 dpi are 2550 x 3300 pixels. At one byte a pixel a row
    // is padded to 2552 bytes, and 2552 * 3300 / 1024 gives 8224.2 KB.
    const RowState states[] = {
        {"a palette letter page at 300 dpi",
         0,
         [](CScanController& c) { c.SetOutputColor(OUTPUT_PALETTE); },
         {{Row::ROW_FILE_SIZE, "8224.2 KB"},
          {Row::ROW_RESOLUTION, "300.0 dpi"},
          {Row::ROW_OUTPUT_COLOR, Text(IDS_OUTPUT_COLOR_NAME_FIRST + 2)},
          {Row::ROW_IMAGE_TYPE, Text(IDS_IMGTYPE_NAME_FIRST + 7)},
          {Row::ROW_SCAN_PROCESS, Text(IDS_CALIB_DESTINATION_FIRST + 6)},
          {Row::ROW_SCANNER_SETTING, Text(IDS_SUM_NO_SCANNER_SETTING)},
          {Row::ROW_SCANNER_DIALOG, Text(IDS_SUM_NO)},
          {Row::ROW_COLOR_PROFILE, none},
          {Row::ROW_IMAGE_COUNT, "1"}},
         12},
        {"black and white, one inch at 50 dpi",
         0,
         [](CScanController& c) {
             // 50 pixels at one bit each need 7 bytes, padded to 8. Over 50 rows that is 400
             // bytes, shown as 0.4 KB.
             c.m_ImageType = 0;
             c.SetOutputColor(OUTPUT_BLACKWHITE);
             c.m_OutputResolution = ScanResolution{50, 50};
             c.m_PreviewArea = AreaInches{1.0, 1.0};
         },
         {{Row::ROW_FILE_SIZE, "0.4 KB"}, {Row::ROW_RESOLUTION, "50.0 dpi"}},
         12},
        {"an empty area",
         0,
         [](CScanController& c) {
             // With no area the size is expected as 1.0 KB, not as zero.
             c.m_PreviewArea = AreaInches{0, 0};
         },
         {{Row::ROW_FILE_SIZE, "1.0 KB"}},
         12},
        {"a colour printer",
         0,
         [](CScanController& c) {
             // For a printer the destination row holds the printer's name, and no file size is
             // known.
             c.m_ScanProcess = SCANPROCESS_PRINT_COLOR;
             c.m_Printer = "Office laser";
         },
         {{Row::ROW_DESTINATION, "Office laser"}, {Row::ROW_FILE_SIZE, unknown}},
         12},
        {"hosted",
         0,
         [](CScanController& c) { c.m_bStandalone = 0; },
         {{Row::ROW_DESTINATION, Text(IDS_HOSTED_DESTINATION)}},
         12},
        {"the scanner's own dialog before a scan",
         0,
         [](CScanController& c) { c.m_UIState = 1; },
         {{Row::ROW_SCANNER_DIALOG, Text(IDS_SUM_YES)}, {Row::ROW_FILE_SIZE, unknown}},
         12},
        {"a photo with dust removal on",
         0,
         [](CScanController&) { CScanSheet::SetEffectOnByIndex(PAGE_DUST, 1); },
         {{Row::ROW_FIRST_EFFECT, Text(IDS_EFFECT_NAME_DUST)}, {Row::ROW_FIRST_EFFECT + 1, ""}},
         12},
        {"the quick page's photo: every effect chosen but red eye",
         1,
         [](CScanController&) {},
         {{Row::ROW_FIRST_EFFECT, Text(IDS_EFFECT_NAME_BCI)},
          {Row::ROW_FIRST_EFFECT + 1, Text(IDS_EFFECT_NAME_DUST)},
          {Row::ROW_FIRST_EFFECT + 2, ""}},
         13},
        {"a black-and-white scan offers no effect",
         1,
         [](CScanController& c) {
             // Same active list as the case before, which showed two effects; here the first
             // effect row must hold the "none" text instead.
             c.m_ImageType = 0;
             c.SetOutputColor(OUTPUT_BLACKWHITE);
             c.m_ScanImageType = IMAGE_BW1;
         },
         {{Row::ROW_FIRST_EFFECT, none}},
         12},
        {"stored values past their tables",
         0,
         [](CScanController& c) {
             // 40, 25 and 9 lie past their tables, so the rows fall back to entries 7, 6 and 3.
             // For paper 77 just the number of lines is checked.
             c.m_ImageType = 40;
             c.m_ScanProcess = 25;
             c.SetOutputColor(9);
             c.m_PaperSize = 77;
         },
         {{Row::ROW_IMAGE_TYPE, Text(IDS_IMGTYPE_NAME_FIRST + 7)},
          {Row::ROW_SCAN_PROCESS, Text(IDS_CALIB_DESTINATION_FIRST + 6)},
          {Row::ROW_OUTPUT_COLOR, Text(IDS_OUTPUT_COLOR_NAME_FIRST + 3)}},
         12},
    };
    for (const RowState& state : states)
    {
        SCOPED_TRACE(state.name);
        // The order matters: Restart brings back the prepared values and resets the effects, the
        // case's setup changes them, and only then is the list built from the result.
        Restart();
        state.setup(*m_c);
        MakeList(state.active);
        for (const auto& [row, value] : state.rows)
        {
            EXPECT_EQ(Value(row), value) << "row " << row;
            // An unused effect row can lie past the last line of the window; its empty value is
            // then checked in the row data alone.
            if (row < m_list->GetItemCount())
            {
                EXPECT_EQ(Shown(row), value) << "shown row " << row;
            }
        }
        EXPECT_EQ(m_list->GetItemCount(), state.shownRows);
    }
}

TEST_F(SummaryList, FileDestinationsShowTheOutputNameAndOnlyActiveRowsOfTheTableAreEditable)
{
    CSummaryCtrl& list = MakeList(1);
    EXPECT_NE(Value(Row::ROW_DESTINATION).find("scan.zpm"), std::string::npos) << Value(Row::ROW_DESTINATION);
    // By row number: 0, 1, 2, 5 and 10 stay fixed even in an active list.
    const int editable[CSummaryCtrl::ROW_COUNT] = {0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    for (int row = 0; row < CSummaryCtrl::ROW_COUNT; row++)
        EXPECT_EQ(list.GetRow(row).editable, editable[row]) << "row " << row;
    // Without this style the list view offers no label editing of its own.
    EXPECT_EQ(list.GetStyle() & LVS_EDITLABELS, 0u);
    Shot("summary_active");

    // Works on the existing list: after it no row is editable, including those that were a moment
    // ago.
    list.MakeReadOnly();
    for (int row = 0; row < CSummaryCtrl::ROW_COUNT; row++)
        EXPECT_EQ(list.GetRow(row).editable, 0) << "row " << row;
    Shot("summary_readonly");
}

// One command sent to a new list, and the check run on the list and its controller afterwards.
struct CommandCase
{
    const char* name;
    int command;
    std::function<void(CSummaryCtrl&, CScanController&)> check;
};

TEST_F(SummaryList, CommandsChangeTheirValueAndIgnoreIndicesPastTheTables)
{
    // For an index past its table. The prepared type, destination kind and colour must survive in
    // the list's copy and in the controller alike; other values are not looked at.
    auto unchanged = [](CSummaryCtrl& list, CScanController& c) {
        EXPECT_EQ(list.m_ImageType, 7);
        EXPECT_EQ(list.m_ScanProcess, SCANPROCESS_ARCHIVE);
        EXPECT_EQ(list.m_OutputColor, OUTPUT_RGB24);
        EXPECT_EQ(c.m_ImageType, 7);
        EXPECT_EQ(c.m_ScanProcess, SCANPROCESS_ARCHIVE);
        EXPECT_EQ(c.m_OutputColor, OUTPUT_RGB24);
    };
    // A command is the first id of its range plus an index, so `+ 15` in the image type range asks
    // for entry 15.
    const CommandCase cases[] = {
        {"image type 2 moves an archive scan to the first kind it allows", ID_SUMMARY_IMAGE_TYPE + 2,
         [](CSummaryCtrl& list, CScanController& c) {
             // The archive kind does not go with image type 2, so the destination kind has to move
             // as well, in the list and in the controller.
             EXPECT_EQ(list.m_ImageType, 2);
             EXPECT_EQ(c.m_ImageType, 2);
             EXPECT_EQ(list.m_ScanProcess, SCANPROCESS_SCREEN);
             EXPECT_EQ(c.m_ScanProcess, SCANPROCESS_SCREEN);
         }},
        {"image type 15", ID_SUMMARY_IMAGE_TYPE + 15, unchanged},
        {"image type 19", ID_SUMMARY_IMAGE_TYPE + 19, unchanged},
        {"the web takes 72 dpi", ID_SUMMARY_SCAN_PROCESS + SCANPROCESS_WEB,
         [](CSummaryCtrl& list, CScanController& c) {
             // Choosing the web also replaces the prepared 300 dpi.
             EXPECT_EQ(c.m_ScanProcess, SCANPROCESS_WEB);
             EXPECT_EQ(list.m_Resolution, 72);
             EXPECT_EQ(c.m_OutputResolution.x, 72);
             EXPECT_EQ(list.GetRow(CSummaryCtrl::ROW_RESOLUTION).value, "72.0 dpi");
         }},
        {"destination kind 11", ID_SUMMARY_SCAN_PROCESS + 11, unchanged},
        {"destination kind 39", ID_SUMMARY_SCAN_PROCESS + 39, unchanged},
        {"grey", ID_SUMMARY_OUTPUT_COLOR + OUTPUT_GREY,
         [](CSummaryCtrl& list, CScanController& c) {
             EXPECT_EQ(list.m_OutputColor, OUTPUT_GREY);
             EXPECT_EQ(c.m_OutputColor, OUTPUT_GREY);
             // The type to scan in follows the output colour.
             EXPECT_EQ(c.m_ScanImageType, IMAGE_GREY8);
         }},
        {"colour 6", ID_SUMMARY_OUTPUT_COLOR + 6, unchanged},
        {"colour 19", ID_SUMMARY_OUTPUT_COLOR_LAST, unchanged},
        {"first effect on", ID_SUMMARY_EFFECT,
         [](CSummaryCtrl&, CScanController&) { EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_BRIGHT), 1); }},
        {"second effect on, the first stays off", ID_SUMMARY_EFFECT + 2,
         [](CSummaryCtrl&, CScanController&) {
             // Effect commands come in pairs, on then off, for each listed effect. Offset 2 is
             // thus "on" for the second one, which is dust removal.
             EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_DUST), 1);
             EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_BRIGHT), 0);
             EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_REDEYE), 0);
         }},
        {"a fourth effect that is not listed", ID_SUMMARY_EFFECT + 6,
         [](CSummaryCtrl& list, CScanController&) {
             // Offset 6 would be "on" for a fourth effect; no flag may change.
             for (int on : list.m_EffectOn)
                 EXPECT_EQ(on, 0);
         }},
        {"one image", ID_SUMMARY_IMAGE_COUNT,
         [](CSummaryCtrl& list, CScanController&) { EXPECT_EQ(list.m_ImageCount, 1); }},
        {"every image", ID_SUMMARY_IMAGE_COUNT + 1,
         [](CSummaryCtrl& list, CScanController&) { EXPECT_EQ(list.m_ImageCount, 4); }},
        {"paper 5", ID_SUMMARY_PAPER + 5,
         [](CSummaryCtrl& list, CScanController& c) {
             EXPECT_EQ(c.m_PaperSize, 5);
             EXPECT_EQ(list.m_PaperIndex, 5);
             EXPECT_EQ(list.GetRow(CSummaryCtrl::ROW_PAPER).value, list.m_PaperName);
         }},
        {"the last paper", ID_SUMMARY_LAST, [](CSummaryCtrl&, CScanController& c) { EXPECT_EQ(c.m_PaperSize, 39); }},
    };
    for (const CommandCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Restart();
        // Set after Restart, which makes a new controller, and before the list exists. "Every
        // image" must then give 4.
        m_c->m_ExpertCount = 4;
        CSummaryCtrl& list = MakeList(1);
        Command(test.command);
        test.check(list, *m_c);
    }
}

TEST_F(SummaryList, EffectSwitchesGoOnAndOffAndRedEyeStaysOff)
{
    // Red eye is switched on before the list is made, yet the list must hold it as off. After the
    // dust command the sheet's own flag must be off too.
    CScanSheet::SetEffectOnByIndex(PAGE_REDEYE, 1);
    MakeList(1);
    EXPECT_EQ(m_list->m_EffectOn[FX_REDEYE], 0);
    Command(ID_SUMMARY_EFFECT + 2);
    EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_DUST), 1);
    EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_REDEYE), 0);
    // Offset 3 is the "off" half of the pair whose "on" is offset 2.
    Command(ID_SUMMARY_EFFECT + 3);
    EXPECT_EQ(CScanSheet::IsEffectOnByIndex(PAGE_DUST), 0);
}

TEST_F(SummaryList, ResolutionHasAFloorOf50)
{
    MakeList(1);
    // 20 is raised to 50 for both axes, and the line in the window must show the raised value.
    m_list->SetResolution(20);
    EXPECT_EQ(m_list->m_Resolution, 50);
    EXPECT_EQ(m_c->m_OutputResolution.x, 50);
    EXPECT_EQ(m_c->m_OutputResolution.y, 50);
    EXPECT_EQ(Shown(CSummaryCtrl::ROW_RESOLUTION), "50.0 dpi");
}

TEST_F(SummaryList, ACropOfTheSameSizeChangesNothingAndAnotherSizeDropsThePaper)
{
    m_c->m_PaperSize = 3;
    MakeList(1);
    const std::string size = Value(CSummaryCtrl::ROW_FILE_SIZE);
    // 9.5 - 1.0 by 13.0 - 2.0 is again 8.5 x 11 inches. Only the position differs, so the paper,
    // the size and the stored rectangle stay.
    m_list->OnCropChanged(1.0, 2.0, 9.5, 13.0);
    EXPECT_EQ(m_c->m_PaperSize, 3);
    EXPECT_EQ(Value(CSummaryCtrl::ROW_FILE_SIZE), size);
    EXPECT_EQ(m_list->m_AreaRect.left, 0);

    // One square inch no longer matches the paper, which drops to 0. At 300 dpi it has 300 rows of
    // 900 bytes: 270000 / 1024 gives 263.7 KB.
    m_list->OnCropChanged(0, 0, 1.0, 1.0);
    EXPECT_EQ(m_c->m_PaperSize, 0);
    EXPECT_EQ(m_list->m_PaperIndex, 0);
    EXPECT_EQ(Value(CSummaryCtrl::ROW_FILE_SIZE), "263.7 KB");
}

TEST_F(SummaryList, AnExtensionTheColourCannotBeSavedInIsReplacedInTheNameTheScanIsSavedUnder)
{
    // The export list is the one for true colour, which JPEG files can hold.
    m_c->m_ScanProcess = SCANPROCESS_SCREEN;
    m_c->SetOutputColor(OUTPUT_COLOR24);
    // The filters are loaded before the list is made and the colour command is sent, as the new
    // extension is chosen from them.
    ASSERT_TRUE(m_c->GetFilterManager()->LoadExportFilters(0));
    m_c->m_OutputPath = "C:\\my.scans\\photo.jpg";
    MakeList(1);
    ASSERT_EQ(Value(CSummaryCtrl::ROW_DESTINATION), "c:\\my.scans\\photo.jpg");

    // Grey asks for the filters' 256-colour type, which the JPEG filter does not write.
    Command(ID_SUMMARY_OUTPUT_COLOR + OUTPUT_GREY);
    // Only the part after the last dot of the file name changes; the dot in the folder "my.scans"
    // is left alone.
    EXPECT_EQ(Value(CSummaryCtrl::ROW_DESTINATION), "c:\\my.scans\\photo.bmp");
    EXPECT_EQ(Shown(CSummaryCtrl::ROW_DESTINATION), "c:\\my.scans\\photo.bmp");
    EXPECT_EQ(m_c->GetFilterManager()->GetCurrentExtension(), ".bmp");
    CString saved;
    // The name built for saving has to agree with the one the row shows.
    m_c->BuildOutputFileName(saved, FALSE);
    EXPECT_EQ(saved, "c:\\my.scans\\photo.bmp");
}

TEST_F(SummaryList, ANameWithoutExtensionInADottedFolderKeepsItsFolder)
{
    m_c->m_ScanProcess = SCANPROCESS_SCREEN;
    MakeList(1);
    // The name gets an extension, whichever it is: rfind with position 0 tests only that the path
    // starts with the folder, the name and a dot.
    m_list->SetFileName("C:\\my.scans\\photo");
    EXPECT_EQ(Value(CSummaryCtrl::ROW_DESTINATION).rfind("c:\\my.scans\\photo.", 0), 0u)
        << Value(CSummaryCtrl::ROW_DESTINATION);
    // A colour change picks the extension anew and must not cut the path at the folder's dot.
    Command(ID_SUMMARY_OUTPUT_COLOR + OUTPUT_GREY);
    EXPECT_EQ(Value(CSummaryCtrl::ROW_DESTINATION).rfind("c:\\my.scans\\photo.", 0), 0u)
        << Value(CSummaryCtrl::ROW_DESTINATION);
}

TEST_F(SummaryList, RowsSelectTheirPropertyBarTool)
{
    CSummaryCtrl& list = MakeList(1);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_SCANNER_SETTING), ID_TOOL_NONE);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_PAPER), ID_TOOL_PAPER);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_DESTINATION), ID_TOOL_FILE_NAME);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_FIRST_EFFECT), EffectTable[0].toolCommand);
    // The second effect row belongs to entry 4 of the table, so a row's place among the effects is
    // not its table index. The third effect row is empty and has no tool.
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_FIRST_EFFECT + 1), EffectTable[4].toolCommand);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_FIRST_EFFECT + 2), ID_TOOL_NONE);
    list.SelectScanProcess(SCANPROCESS_PRINT_MONO);
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_DESTINATION), ID_TOOL_PRINTER);
    // The list is not told of this change, so the tool is worked out at each call. Being hosted
    // wins over the printer that is still selected.
    m_c->m_bStandalone = 0;
    EXPECT_EQ(list.GetRowTool(CSummaryCtrl::ROW_DESTINATION), ID_TOOL_HOST_DESTINATION);
}
} // namespace

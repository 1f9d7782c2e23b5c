// Reading and writing "ScanMgr.ini": the key access of CProfile and the controller's fields in the
// sections "Main Settings" and the named settings. Every value read from the file is checked against
// the range its field can hold, because several of them index fixed tables.
#include "core/profile.h"

#include "core/qvxscan.h"
#include "core/scanlib.h"
#include "foundation/papertyp.h"
#include "foundation/rdlutils.h"
#include "foundation/units.h"
#include "pages/indexedpg.h"
#include "pages/scnsheet.h"
#include "resources/resource.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kMaxPath = 260;
// A load takes at most 100 names while a save clears up to 200 keys, so a save also removes list
// keys numbered higher than a load would read.
constexpr int kMaxSettingKeys = 200; // list keys deleted before a save
constexpr int kMaxSettingNames = 100;
constexpr int kIndexedColorsMin = 2;
constexpr int kIndexedColorsMax = 500;
constexpr int kResolutionPreferenceMax = 2;
// Image types run from 0 to this value; LoadSetting checks the stored type against it before the
// type is used to look up a feature row.
constexpr int kLastImageType = IMAGE_TYPE_COUNT - 1;
constexpr int kLastRemainingSetting = 3;
// The largest resolution a user may type; a file asking for more would only make huge images.
constexpr int kLargestResolution = 6000;
// No scanner bed is larger; a preview edge beyond it is damage.
constexpr double kLargestPreviewInches = 1000.0;

// The ranges the correction pages' sliders offer; a stored level outside its range is damage, and would
// reach the host's filters as it stands.
struct LevelRange
{
    const char* key;
    // A pointer to member, so that one loop can fill different controller fields through
    // c.*level.field. The field's present value also serves as the fallback for a stored level
    // that is refused.
    int CScanController::*field;
    int low;
    int high;
};

constexpr LevelRange kDustLevels[] = {
    {"DustLevel", &CScanController::m_DustLevel, 0, 255},
    {"DustRadius", &CScanController::m_DustRadius, 1, 20},
};
constexpr LevelRange kNoiseLevels[] = {
    {"NoiseIntensity", &CScanController::m_NoiseIntensity, 0, 9},
    {"NoiseLevel", &CScanController::m_NoiseLevel, 0, 100},
};
constexpr LevelRange kBackgroundLevels[] = {
    {"BackgroundLevel", &CScanController::m_BackgroundLevel, 0, 100},
};
constexpr LevelRange kMoireLevels[] = {
    {"MoireLevel", &CScanController::m_MoireLevel, 0, 10},
};
// Sharpness is stored at five times its slider's scale of 0 to 100.
constexpr LevelRange kBrightnessLevels[] = {
    {"bciB", &CScanController::m_Brightness, -100, 100},
    {"bciC", &CScanController::m_Contrast, -100, 100},
    {"bciI", &CScanController::m_Intensity, -100, 100},
    {"Sharpness", &CScanController::m_Sharpness, 0, 500},
};
constexpr int kRedEyeToleranceMax = 10;

// Numbering starts at 0, so the first list key is "Setting0". The plain key "Setting" in the same
// section is a separate one and holds the wizard mode.
CString SettingKey(int number)
{
    CString key;
    key.Format("Setting%d", number);
    return key;
}

// The value when it lies in [low, high], else the fallback.
int InRange(int value, int low, int high, int fallback)
{
    // Both ends belong to the range, and a value outside it is replaced, not clamped: a DustLevel
    // of 300 against 0 to 255 with a fallback of 127 gives 127, not 255.
    return value >= low && value <= high ? value : fallback;
}

// Needs a live controller: Get returns the pointer that the controller's constructor sets and its
// destructor clears, and it is dereferenced here.
CScanController& Controller()
{
    CScanController* controller = CScanController::Get();
    QVX_ASSERT(controller);
    return *controller;
}

bool IsOfferedUnit(const CScanController& c, int code)
{
    for (int unit : c.m_UnitList)
    {
        // The end mark is tested before the comparison, so a stored code equal to the mark itself
        // is refused too.
        if (unit == UNIT_LIST_END)
            break;
        if (unit == code)
            return true;
    }
    return false;
}

// The destination kinds a setting may hold: printers only in the standalone application.
bool IsAllowedScanProcess(const CScanController& c, int process)
{
    // Printer kinds are decided here and do not reach the file test. A printer destination saved
    // by the standalone application is therefore refused when the file is read outside it, and the
    // field keeps its value.
    if (IsPrinterProcess(process))
        return c.m_bStandalone != 0;
    return IsFileProcess(process);
}
} // namespace

// ---- CProfile ----

BOOL CProfile::WriteInt(const char* name, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteString(name, text);
}

BOOL CProfile::WriteString(const char* name, const char* text)
{
    if (!QVX_CHECK(name && !m_Section.IsEmpty()) || m_Path.IsEmpty())
        return FALSE;
    // The name must not be null by this point: the system call takes a null key as an order to
    // delete the whole section, whereas a null text deletes just the one key.
    return WritePrivateProfileStringA(m_Section, name, text, m_Path);
}

int CProfile::GetInt(const char* name, int defaultValue)
{
    // Read as text: the system's integer read turns negative values (brightness, contrast) into 0.
    if (!QVX_CHECK(name && !m_Section.IsEmpty()) || m_Path.IsEmpty())
        return 0;
    char text[64] = {};
    // The empty default makes a missing key look like an empty value; strtol then finds no digits,
    // leaves end at text, and the caller's default is returned. A number followed by other text
    // still counts: "12abc" gives 12.
    GetPrivateProfileStringA(m_Section, name, "", text, sizeof(text), m_Path);
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

CString CProfile::GetString(const char* name, const char* defaultValue)
{
    if (!QVX_CHECK(name && !m_Section.IsEmpty()) || m_Path.IsEmpty())
        return CString();
    // One byte more than the longest text, for the terminating null; the system call cuts a longer
    // value to fit.
    char text[kMaxPath + 1] = {};
    GetPrivateProfileStringA(m_Section, name, defaultValue ? defaultValue : "", text, sizeof(text), m_Path);
    return CString(text);
}

BOOL CProfile::WriteSectionString(const char* section, const char* key, const char* text)
{
    if (!QVX_CHECK(section && *section) || m_Path.IsEmpty())
        return FALSE;
    // Works on the section passed in and leaves m_Section alone, so another section can be written
    // or deleted without disturbing the current one.
    return WritePrivateProfileStringA(section, key, text, m_Path);
}

void CProfile::Clear()
{
    // With both empty, the key reads and writes return early until SetSection and SetPath have
    // been called again.
    m_Section.Empty();
    m_Path.Empty();
}

BOOL CProfile::HasKey(const char* name)
{
    if (m_Path.IsEmpty() || m_Section.IsEmpty())
        return FALSE;
    // A default no stored value can have (a lone control character) tells a missing key from an empty one.
    char text[8] = {};
    // Eight bytes are enough, as only the first two are compared. A line "Setting3=" gives an
    // empty text and counts as present; a missing key gives the control character and does not.
    GetPrivateProfileStringA(m_Section, name, "\x01", text, sizeof(text), m_Path);
    return !(text[0] == '\x01' && text[1] == 0);
}

// ---- CScanProfile ----

CString CScanProfile::DefaultSettingName()
{
    // The result is not empty even when the string cannot be loaded, because LoadResString then
    // puts a "ResId = " text in its place.
    CString name;
    LoadResString(name, IDS_DEFAULT_SETTING);
    return name;
}

BOOL CScanProfile::IsOwnSectionName(const char* name)
{
    if (!name)
        return TRUE;
    CString text(name);
    text.TrimLeft();
    text.TrimRight();
    // A "]" would end the section header early and a line break would split it, so the section
    // could not be found again under its name.
    if (text.IsEmpty() || text.FindOneOf("]\r\n") >= 0)
        return TRUE;
    // The system looks up section names without regard to case, so "main settings" would reach the
    // wizard's own section; the comparison has to ignore case as well.
    return text.CompareNoCase(kMainSection) == 0 || text.CompareNoCase(kPrescanSection) == 0 ||
           text.CompareNoCase(kLastSettingSection) == 0;
}

BOOL CScanProfile::IsReservedSettingName(const char* name)
{
    // Null and blank names return here, so the copy below is made from a real string.
    if (IsOwnSectionName(name))
        return TRUE;
    CString text(name);
    text.TrimLeft();
    text.TrimRight();
    CString defaultName = DefaultSettingName();
    defaultName.TrimLeft();
    defaultName.TrimRight();
    return text.CompareNoCase(defaultName) == 0;
}

// Assigns the fields a named setting holds, but not the setting's name, save path, units or
// scanner default. SaveAll depends on the name staying as it is, since it passes it to SaveSetting
// afterwards.
void CScanProfile::ResetToDefaults()
{
    CScanController& c = Controller();
    // Created only when absent, so a file name already read by LoadMainSettings survives a reset.
    // The name list below is treated the same way.
    if (!c.m_pDefaultFileName)
    {
        c.m_pDefaultFileName = new CString;
        LoadResString(*c.m_pDefaultFileName, IDS_DEFAULT_FILE_NAME);
    }
    if (!c.m_pSettingNames)
        c.m_pSettingNames = new CStringList(10);

    c.m_CurrentExpert = 0;
    c.m_ExpertCount = 0;
    c.m_CalibrateDisplay = 0;
    c.m_PrescanImage = 1;
    c.m_SkipPreview = 0;
    c.m_Effects = 0;
    c.m_PaletteType = 0;
    c.m_DitherType = 0;
    c.m_PrintProof = 1;
    c.m_RemainingSetting = 0;
    c.m_ResolutionPreference = 0;
    c.m_IndexedColors = 256;
    c.m_HorizontalResolution = 150;
    c.m_VerticalResolution = 150;
    c.m_RegenerateProfile = 0;
    c.m_ScanProcess = SCANPROCESS_ARCHIVE;
    c.SetOutputColor(OUTPUT_RGB24);
    c.m_ImageType = 7;
    c.m_DeskewAngle = 0;
    c.m_DeskewDirection = 1;
    c.m_DeskewAuto = 1;
    c.m_KeepPaperSize = 0;
    c.m_PaperColor = PaperColor{};
    c.m_BackgroundLevel = 25;
    c.m_OcrMode = 1;
    c.m_AutoBackground = 1;
    // Marks the effects in the quick page's preview as out of date if that page is active. Without
    // a sheet window it returns at once, so the defaults can be set before the sheet exists.
    c.ResetQuickPageFlag();
    c.m_MoireLevel = 6;
    c.m_MoireAuto = 1;
    c.ResetQuickPageFlag();
    c.m_DustLevel = 127;
    c.m_DustRadius = 1;
    c.m_DustAuto = 1;
    c.ResetQuickPageFlag();
    c.m_NoiseIntensity = 5;
    c.m_NoiseLevel = 100;
    c.m_NoiseAuto = 1;
    c.ResetQuickPageFlag();
    c.m_ToneR = 100;
    c.m_ToneG = 100;
    c.m_ToneB = 100;
    c.m_ToneAuto = 1;
    c.ResetQuickPageFlag();
    c.m_Brightness = 0;
    c.m_Contrast = 0;
    c.m_Intensity = 0;
    c.m_BciAuto = 1;
    // In stored units, five to one slider step: 10 here is 2 on the slider.
    c.m_Sharpness = 10;
    c.ResetQuickPageFlag();
    c.m_RedEyeOn = 1;
    c.m_RedEyeTolerance = 5;
    c.m_RedEyeAddToMask = 1;
    c.ResetQuickPageFlag();
    c.m_SaveRawData = 0;
    c.m_ScanFrame = BedFrame{};
    c.m_PreviewRect = PreviewRectInches{};
    c.m_PaperSize = 0;
}

int CScanProfile::SaveMainSettings()
{
    CScanController& c = Controller();
    if (!c.m_pSettingNames)
        return 1;
    SetSection(kMainSection);
    // Old list keys go first, because a shorter list would otherwise leave names behind: with
    // Setting0 to Setting4 in the file and two names to save, Setting2 to Setting4 would come back
    // at the next load. The loop ends at the first missing number, where a load ends too.
    for (int number = 0; number < kMaxSettingKeys && HasKey(SettingKey(number)); ++number)
        WriteString(SettingKey(number), nullptr);

    // The chosen setting takes number 0, so that LoadMainSettings, starting with an empty list,
    // finds it at the head and selects it again.
    if (!WriteString(SettingKey(0), c.m_SettingName))
        return 0;
    int number = 1;
    for (POSITION pos = c.m_pSettingNames->GetHeadPosition(); pos;)
    {
        const CString& name = c.m_pSettingNames->GetNext(pos);
        // The number advances only when a name is written, since && skips the second operand for
        // the chosen setting. With A, B, C in the list and B chosen, the keys become Setting0=B,
        // Setting1=A, Setting2=C. A gap in the numbers would end the next load early.
        if (name != c.m_SettingName && !WriteString(SettingKey(number++), name))
            return 0;
    }

    // A semicolon follows each path, the last one included; LoadMainSettings takes a path only
    // when it finds the semicolon after it.
    CString loadPaths;
    if (c.m_pLoadPaths)
    {
        for (POSITION pos = c.m_pLoadPaths->GetHeadPosition(); pos;)
            loadPaths += c.m_pLoadPaths->GetNext(pos) + ";";
    }
    const int calibrate = ScanLib::ColorManagerAvailable(1) ? c.m_CalibrateDisplay : 0;
    // The chain stops at the first failed write; keys written before it stay in the file, so a
    // result of 0 can leave the section partly updated.
    bool written = WriteInt("Setting", c.m_WizardMode) && WriteString("ExplorePathLoading", loadPaths) &&
                   WriteString("ExplorePathSaving", c.m_SavePath) &&
                   WriteString("FileDefault", c.m_pDefaultFileName ? *c.m_pDefaultFileName : CString()) &&
                   WriteInt("ScanProcess", c.m_ScanProcess) && WriteInt("CalibrateDisplay", calibrate) &&
                   WriteInt("DefaultUnits", c.m_DefaultUnits);
    return written ? 1 : 0;
}

int CScanProfile::LoadMainSettings()
{
    CScanController& c = Controller();
    if (!c.m_pSettingNames)
        c.m_pSettingNames = new CStringList(10);
    SetSection(kMainSection);
    for (int number = 0; number < kMaxSettingNames; ++number)
    {
        CString name = GetString(SettingKey(number), "");
        if (name.IsEmpty())
            break;
        // A damaged file may name a setting twice, or name one of the wizard's own sections.
        if (!c.m_pSettingNames->Find(name) && !IsOwnSectionName(name))
            c.m_pSettingNames->AddTail(name);
    }
    // The default's name is added here and is not filtered out above, because IsOwnSectionName,
    // unlike IsReservedSettingName, lets it pass. The list therefore holds at least one name,
    // which GetHead below requires.
    const CString defaultName = DefaultSettingName();
    if (!c.m_pSettingNames->Find(defaultName))
        c.m_pSettingNames->AddTail(defaultName);

    c.m_WizardMode = InRange(GetInt("Setting", c.m_WizardMode), 0, 1, c.m_WizardMode);

    CString loadPaths = GetString("ExplorePathLoading", "");
    if (loadPaths.IsEmpty())
    {
        c.SetLoadPaths(nullptr);
    }
    else
    {
        CStringList paths;
        int start = 0;
        // For "a;b;" the semicolon at 1 yields "a" and moves start to 2, the one at 3 yields "b"
        // and moves start to 4, and the next search finds nothing.
        for (int end = loadPaths.Find(';'); end >= 0; end = loadPaths.Find(';', start))
        {
            paths.AddTail(loadPaths.Mid(start, end - start));
            start = end + 1;
        }
        c.SetLoadPaths(&paths);
    }

    c.m_SavePath = GetString("ExplorePathSaving", c.m_SavePath);
    if (!c.m_pDefaultFileName)
        c.m_pDefaultFileName = new CString;
    *c.m_pDefaultFileName = GetString("FileDefault", *c.m_pDefaultFileName);
    // A first value from the main section; LoadSetting reads the same key from the named section,
    // and an allowed value there replaces this one.
    int process = GetInt("ScanProcess", c.m_ScanProcess);
    if (IsAllowedScanProcess(c, process))
        c.m_ScanProcess = process;
    const BOOL colorManaged = ScanLib::ColorManagerAvailable(1);
    c.m_CalibrateDisplay = GetInt("CalibrateDisplay", colorManaged ? c.m_CalibrateDisplay : 0);
    int units = GetInt("DefaultUnits", c.m_DefaultUnits);
    if (IsOfferedUnit(c, units))
        c.m_DefaultUnits = units;

    // The main section's keys must all be read before this point, because the chosen setting's
    // name now becomes the current section.
    CString first = c.m_pSettingNames->GetHead();
    SetSection(first);
    c.SelectSetting(first);
    return 1;
}

// Stores the controller's present fields in the section of that name and leaves it as the current
// section. The name list is not touched; SaveMainSettings writes that.
int CScanProfile::SaveSetting(const char* name)
{
    CScanController& c = Controller();
    // The section header cannot hold these, and an empty name is no section.
    CString section(name ? name : "");
    if (section.IsEmpty() || section.FindOneOf("]\r\n") >= 0)
        return 0;
    SetSection(section);

    // The states are written in the slot order of EffectTable, whose effectId gives the position
    // in the row. ReadSelectedEffects goes through the same table, so both must keep to one order
    // or the states would land on other effects.
    CString selected;
    if (const ImageTypeFeature* row = CScanSheet::GetFeatureRow(c.m_ImageType))
    {
        selected.Format("%d %d %d %d %d %d", row->effects[EffectTable[0].effectId].on,
                        row->effects[EffectTable[1].effectId].on, row->effects[EffectTable[2].effectId].on,
                        row->effects[EffectTable[3].effectId].on, row->effects[EffectTable[4].effectId].on,
                        row->effects[EffectTable[5].effectId].on);
    }
    else
    {
        selected = "0 0 0 0 0 0";
    }
    // The array's order is left, top, bottom, right, and the writes below must pair the keys with
    // it. "%f" keeps six decimals, so 8.5 becomes "8.500000".
    CString rect[4];
    rect[0].Format("%f", c.m_PreviewRect.left);
    rect[1].Format("%f", c.m_PreviewRect.top);
    rect[2].Format("%f", c.m_PreviewRect.bottom);
    rect[3].Format("%f", c.m_PreviewRect.right);

    struct IntKey
    {
        const char* key;
        int value;
    };
    // LoadSetting finds these values by key name, not by position. A key renamed in only one of
    // the two methods would be read as missing, and the field would keep its old value without any
    // error.
    const IntKey before[] = {
        {"PrescanImage", c.m_PrescanImage},
        {"SkipPreview", c.m_SkipPreview},
        {"Effects", c.m_Effects},
        {"OutputColor", c.m_OutputColor},
        {"PaletteType", c.m_PaletteType},
        {"DitherType", c.m_DitherType},
        {"PrintProof", c.m_PrintProof},
        {"RemainingSetting", c.m_RemainingSetting},
        {"BatchScan", c.m_BatchScan},
        {"ResolutionPreference", c.m_ResolutionPreference},
        {"OutputResolution", c.GetTargetResolution().x},
        {"IndexedColors", c.m_IndexedColors},
        {"HorizontalResolution", c.m_HorizontalResolution},
        {"VerticalResolution", c.m_VerticalResolution},
        {"ImageType", c.m_ImageType},
    };
    const IntKey after[] = {
        {"RegenerateProfile", c.m_RegenerateProfile},
        {"DustLevel", c.m_DustLevel},
        {"DustRadius", c.m_DustRadius},
        {"DustAuto", c.m_DustAuto},
        {"RedEye On", c.m_RedEyeOn},
        {"RedEye Tolerance", c.m_RedEyeTolerance},
        {"RedEye Add To Mask", c.m_RedEyeAddToMask},
        {"NoiseIntensity", c.m_NoiseIntensity},
        {"NoiseLevel", c.m_NoiseLevel},
        {"NoiseAuto", c.m_NoiseAuto},
        {"ToneR", c.m_ToneR},
        {"ToneG", c.m_ToneG},
        {"ToneB", c.m_ToneB},
        {"ToneAuto", c.m_ToneAuto},
        {"BackgroundLevel", c.m_BackgroundLevel},
        {"OcrMode", c.m_OcrMode},
        {"AutoBackground", c.m_AutoBackground},
        {"MoireLevel", c.m_MoireLevel},
        {"MoireAuto", c.m_MoireAuto},
        {"DeskewAngle", c.m_DeskewAngle},
        {"DeskewDirection", c.m_DeskewDirection},
        {"DeskewAuto", c.m_DeskewAuto},
        {"maintain same paper size", c.m_KeepPaperSize},
        {"Red - paper color ", c.m_PaperColor.red},
        {"Green -- paper color", c.m_PaperColor.green},
        {"Blue -- paper color", c.m_PaperColor.blue},
        {"bciB", c.m_Brightness},
        {"bciC", c.m_Contrast},
        {"bciI", c.m_Intensity},
        {"Sharpness", c.m_Sharpness},
        {"bciAuto", c.m_BciAuto},
        {"SaveRawData", c.m_SaveRawData},
    };
    // A failed write ends the save at once with 0; the keys already written remain, so the section
    // may then mix new and old values.
    for (const IntKey& k : before)
    {
        if (!WriteInt(k.key, k.value))
            return 0;
    }
    if (!WriteString("SelectedEffects", selected))
        return 0;
    for (const IntKey& k : after)
    {
        if (!WriteInt(k.key, k.value))
            return 0;
    }
    if (!WriteString("ScannerDefault", c.m_ScannerDefault) || !WriteString("PreviewLeft", rect[0]) ||
        !WriteString("PreviewTop", rect[1]) || !WriteString("PreviewBottom", rect[2]) ||
        !WriteString("PreviewRight", rect[3]))
        return 0;
    if (!WriteInt("PaperSize", c.m_PaperSize) || !WriteInt("ScanProcess", c.m_ScanProcess))
        return 0;
    return 1;
}

namespace
{
// Reads the six on/off states of "SelectedEffects" into the feature row of the current image type.
void ReadSelectedEffects(const CString& text, int imageType)
{
    // The row is changed in place, so the states stay with that image type and are what
    // SaveSetting reads back for it.
    ImageTypeFeature* row = CScanSheet::GetFeatureRow(imageType);
    if (!row)
        return;
    int on[FX_COUNT] = {};
    const char* cursor = text;
    // Any number other than 0 counts as on: "1 0 5" gives 1, 0, 1 and three zeros.
    for (int& value : on)
    {
        char* end = nullptr;
        long number = std::strtol(cursor, &end, 10);
        if (end == cursor)
            break; // the rest stay 0
        value = number != 0 ? 1 : 0;
        cursor = end;
    }
    // All slots are written, also those the text did not reach, so no state of an earlier setting
    // remains in this row.
    for (int slot = 0; slot < FX_COUNT; ++slot)
        row->effects[EffectTable[slot].effectId].on = on[slot];
}
} // namespace

// Fields start from their present values: a key that is missing or refused leaves its field
// unchanged, so values can carry over from the setting loaded before. "SelectedEffects" differs,
// as a missing key there turns all six effects off.
int CScanProfile::LoadSetting(const char* name)
{
    CScanController& c = Controller();
    if (!QVX_CHECK(name && *name))
        return 0;
    // The main section's scanner is set first and serves as the starting point; the named section
    // is read for the same key at the end, so its scanner is the one set last.
    LoadScannerDefault(kMainSection);
    SetSection(name);

    // The field is both the default for a missing key and the fallback for a number other than 0
    // or 1, so in both cases it keeps its value.
    auto readFlag = [this](const char* key, int& field) { field = InRange(GetInt(key, field), 0, 1, field); };
    auto readInt = [this](const char* key, int& field) { field = GetInt(key, field); };
    auto readInRange = [this](const char* key, int& field, int low, int high) {
        field = InRange(GetInt(key, field), low, high, field);
    };
    // A generic lambda, because the level tables differ in length: taken by reference each keeps
    // its array type, which the range loop needs to know its end.
    auto readLevels = [&](const auto& levels) {
        for (const LevelRange& level : levels)
            readInRange(level.key, c.*level.field, level.low, level.high);
    };
    auto readDouble = [this](const char* key, double& field) {
        // The current value goes in as text to be the default, so a missing key returns the
        // field's own value, rounded to six decimals.
        CString current;
        current.Format("%f", field);
        CString text = GetString(key, current);
        char* end = nullptr;
        double value = std::strtod(text, &end);
        // The first test refuses text without a number. A negative edge or one above 1000 inches
        // is refused too, and the field then keeps its value.
        if (end != static_cast<const char*>(text) && std::isfinite(value) && value >= 0 &&
            value <= kLargestPreviewInches)
            field = value;
    };

    readInt("PrescanImage", c.m_PrescanImage);
    readInt("SkipPreview", c.m_SkipPreview);
    readInt("Effects", c.m_Effects);
    int color = GetInt("OutputColor", c.m_OutputColor);
    if (color >= OUTPUT_BLACKWHITE && color <= OUTPUT_RGB32)
        c.SetOutputColor(color);
    int process = GetInt("ScanProcess", c.m_ScanProcess);
    if (IsAllowedScanProcess(c, process))
        c.m_ScanProcess = process;
    readInRange("PaletteType", c.m_PaletteType, 0, PALETTE_TYPE_COUNT - 1);
    readInt("DitherType", c.m_DitherType);
    readInt("PrintProof", c.m_PrintProof);
    readInRange("RemainingSetting", c.m_RemainingSetting, 0, kLastRemainingSetting);
    readInt("BatchScan", c.m_BatchScan);
    // Must be read before "OutputResolution", whose handling depends on the new preference. With
    // preference 1 and a stored 300, both the output and the custom resolution become 300 by 300;
    // a stored 0 is accepted for the output but leaves the custom one alone.
    readInRange("ResolutionPreference", c.m_ResolutionPreference, 0, kResolutionPreferenceMax);
    int output = GetInt("OutputResolution", c.m_OutputResolution.x);
    if (output >= 0 && output <= kLargestResolution)
    {
        c.m_OutputResolution = ScanResolution{output, output};
        // The typed resolution is not stored of its own: a custom preference was saved through this key.
        if (c.m_ResolutionPreference == 1 && output > 0)
            c.m_CustomResolution = ScanResolution{output, output};
    }
    readInRange("IndexedColors", c.m_IndexedColors, kIndexedColorsMin, kIndexedColorsMax);
    readInRange("VerticalResolution", c.m_VerticalResolution, 1, kLargestResolution);
    readInRange("HorizontalResolution", c.m_HorizontalResolution, 1, kLargestResolution);
    // Must come before "SelectedEffects": the states go into the feature row of the type just
    // read, and in the other order they would overwrite the row of the previous type.
    readInRange("ImageType", c.m_ImageType, 0, kLastImageType);
    ReadSelectedEffects(GetString("SelectedEffects", "0 0 0 0 0 0"), c.m_ImageType);
    readInt("RegenerateProfile", c.m_RegenerateProfile);

    readLevels(kDustLevels);
    readFlag("DustAuto", c.m_DustAuto);
    c.ResetQuickPageFlag();
    readFlag("RedEye On", c.m_RedEyeOn);
    readInRange("RedEye Tolerance", c.m_RedEyeTolerance, 0, kRedEyeToleranceMax);
    readFlag("RedEye Add To Mask", c.m_RedEyeAddToMask);
    c.ResetQuickPageFlag();
    readLevels(kNoiseLevels);
    readFlag("NoiseAuto", c.m_NoiseAuto);
    c.ResetQuickPageFlag();
    readInt("ToneR", c.m_ToneR);
    readInt("ToneG", c.m_ToneG);
    readInt("ToneB", c.m_ToneB);
    readFlag("ToneAuto", c.m_ToneAuto);
    readLevels(kBackgroundLevels);
    readInt("OcrMode", c.m_OcrMode);
    readFlag("AutoBackground", c.m_AutoBackground);
    c.ResetQuickPageFlag();
    readLevels(kMoireLevels);
    readFlag("MoireAuto", c.m_MoireAuto);
    c.ResetQuickPageFlag();
    readInt("DeskewAngle", c.m_DeskewAngle);
    readInt("DeskewDirection", c.m_DeskewDirection);
    readFlag("DeskewAuto", c.m_DeskewAuto);
    readFlag("maintain same paper size", c.m_KeepPaperSize);
    // The three parts are checked one by one, so a refused red keeps the old red beside the new
    // green and blue.
    readInRange("Red - paper color ", c.m_PaperColor.red, 0, 255);
    readInRange("Green -- paper color", c.m_PaperColor.green, 0, 255);
    readInRange("Blue -- paper color", c.m_PaperColor.blue, 0, 255);
    readLevels(kBrightnessLevels);
    readFlag("bciAuto", c.m_BciAuto);
    c.ResetQuickPageFlag();
    readFlag("SaveRawData", c.m_SaveRawData);
    readDouble("PreviewLeft", c.m_PreviewRect.left);
    readDouble("PreviewTop", c.m_PreviewRect.top);
    readDouble("PreviewBottom", c.m_PreviewRect.bottom);
    readDouble("PreviewRight", c.m_PreviewRect.right);
    readInRange("PaperSize", c.m_PaperSize, 0, PAPER_COUNT - 1);
    LoadScannerDefault(name);
    SetSection(name);
    return 1;
}

void CScanProfile::LoadScannerDefault(const char* section)
{
    CScanController& c = Controller();
    // A copy, since SetSection overwrites m_Section; putting it back lets LoadSetting read another
    // section's scanner without losing its own place.
    CString previous = m_Section;
    SetSection(section);
    CString name = GetString("ScannerDefault", c.m_ScannerDefault);
    m_Section = previous;
    c.SetScannerDefault(name);
}

int CScanProfile::RemoveSetting(const char* name)
{
    CScanController& c = Controller();
    if (!QVX_CHECK(c.m_pSettingNames) || !QVX_CHECK(name && *name))
        return 0;
    // Counted before the removal so that the last key is cleared too. Removing B from A, B, C, D
    // clears Setting0 to Setting3 and writes A, C, D as Setting0 to Setting2; counting afterwards
    // would leave Setting3 naming D a second time.
    const int oldCount = static_cast<int>(c.m_pSettingNames->GetCount());
    if (POSITION found = c.m_pSettingNames->Find(name))
    {
        c.m_pSettingNames->RemoveAt(found);
        SetSection(kMainSection);
        for (int number = 0; number < oldCount; ++number)
            WriteString(SettingKey(number), nullptr);
        int number = 0;
        for (POSITION pos = c.m_pSettingNames->GetHeadPosition(); pos;)
            WriteString(SettingKey(number++), c.m_pSettingNames->GetNext(pos));
    }
    // The setting's own section is deleted even if the list did not hold the name, and the result
    // tells of this deletion only, not of the list keys rewritten above.
    return WriteSectionString(name, nullptr, nullptr) ? 1 : 0;
}

int CScanProfile::SaveAll()
{
    CScanController& c = Controller();
    if (!SaveMainSettings())
        return 0;
    // The default setting is stored with the built-in values, whatever the user changed, and the
    // controller's fields are reset along with it. The main section is written before this, so it
    // still receives the destination the user chose.
    if (c.m_SettingName == DefaultSettingName())
        ResetToDefaults();
    return SaveSetting(c.m_SettingName);
}

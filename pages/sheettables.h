// The wizard's page indices, effect ids, image classes and the constant tables that drive page order and
// which corrections apply to which kind of document. Plain data and lookups; no window is needed.
#pragma once

#include <windows.h>

// The 18 pages, by the index every table and rule uses.
enum PageIndex : int
{
    PAGE_WELCOME = 0,
    PAGE_QUICK = 1,
    PAGE_IMGTYPE = 2,
    PAGE_INDEXED = 3,
    PAGE_CROP = 4,
    PAGE_CALIBRATION = 5,
    PAGE_COLORMAN = 6,
    PAGE_PRINT = 7,
    PAGE_RESAMPLE = 8,
    PAGE_BKGND = 9,
    PAGE_MOIRE = 10,
    PAGE_DUST = 11,
    PAGE_NOISE = 12,
    PAGE_BRIGHT = 13,
    PAGE_REDEYE = 14,
    PAGE_RAW = 15,
    PAGE_FILESAVE = 16,
    PAGE_SCANPROGRESS = 17,
};
constexpr int PAGE_COUNT = 18;
constexpr int PAGE_FIRST_EFFECT = PAGE_BKGND;
constexpr int PAGE_LAST_EFFECT = PAGE_REDEYE;

// Correction effects, as they index the cells of a feature row.
enum EffectId : int
{
    FX_NONE = -1,
    FX_BKGND = 0,
    FX_MOIRE = 1,
    FX_DUST = 2,
    FX_NOISE = 3,
    FX_BCI = 4,
    FX_REDEYE = 5,
};
constexpr int FX_COUNT = 6;
// The effect-table slot of a page that is not an effect page; it counts as processing pass 1.
constexpr int EFFECT_SLOT_NONE = 6;

// Classes of host image types by which effects are judged.
enum ImageClass : int
{
    IMGCLASS_BW = 0,
    IMGCLASS_GREY = 1,
    IMGCLASS_PALETTE = 2,
    IMGCLASS_RGB = 3,
    IMGCLASS_COLOR24 = 4,
    IMGCLASS_RGB32 = 5,
    IMGCLASS_RGB48 = 6,
};
constexpr int IMGCLASS_COUNT = 7;

constexpr int IMAGE_TYPE_COUNT = 15;   // m_ImageType 0..14
constexpr int OUTPUT_COLOR_COUNT = 6;  // m_OutputColor 0..5
constexpr int SCAN_PROCESS_COUNT = 11; // m_ScanProcess 0..10; 0 and 1 print
constexpr int DEFAULT_IMAGE_TYPE = 7;  // what an unknown stored image type becomes
constexpr int DEFAULT_SCAN_PROCESS = 6;
constexpr int DEFAULT_OUTPUT_COLOR = 3;

// Wizard button mask bits (one row of WizardButtonTable each).
enum WizardButtonBit : int
{
    WB_BACK = 1,          // Back shown and enabled
    WB_BACK_DISABLED = 2, // Back shown but disabled
    WB_NEXT = 4,          // Next, "Next"
    WB_NEXT_RETURN = 8,   // Next that returns to the previous page
    WB_NEXT_FINISH = 16,  // Next, "Finish" with a current image, else "Scan"
    WB_NEXT_DONE = 32,    // Next, "Finish"
    WB_CLOSE = 64,        // the sheet's own cancel-and-close button
    WB_HELP = 128,        // Help, at the bottom left
};
constexpr int WB_NEXT_ANY = WB_NEXT | WB_NEXT_RETURN | WB_NEXT_FINISH | WB_NEXT_DONE;

// Wizard button control ids (the common control's, plus the sheet's own close button).
constexpr int IDC_WIZ_BACK = 12323;
constexpr int IDC_WIZ_NEXT = 12324;
constexpr int IDC_WIZ_FINISH = 12325;
constexpr int IDC_WIZ_DIVIDER = 12326;
constexpr int IDC_WIZ_CLOSE = 57267;
constexpr int IDC_WIZ_HELP = 9;

struct PageInfo
{
    int pageIndex;
    int buttonMask;
    int isEffectPage;
};

inline constexpr PageInfo PageInfoTable[PAGE_COUNT] = {
    {PAGE_WELCOME, 196, 0},  {PAGE_QUICK, 197, 0},        {PAGE_IMGTYPE, 197, 0},  {PAGE_INDEXED, 197, 0},
    {PAGE_CROP, 197, 0},     {PAGE_CALIBRATION, 197, 0},  {PAGE_COLORMAN, 201, 0}, {PAGE_PRINT, 197, 0},
    {PAGE_RESAMPLE, 197, 0}, {PAGE_BKGND, 197, 1},        {PAGE_MOIRE, 197, 1},    {PAGE_DUST, 197, 1},
    {PAGE_NOISE, 197, 1},    {PAGE_BRIGHT, 197, 1},       {PAGE_REDEYE, 197, 1},   {PAGE_RAW, 197, 0},
    {PAGE_FILESAVE, 197, 0}, {PAGE_SCANPROGRESS, 209, 0},
};

// One row per mask bit, in bit order: the control it governs and its slot in the layout.
struct WizardButton
{
    int controlId;
    int slot;
};

inline constexpr WizardButton WizardButtonTable[8] = {
    {IDC_WIZ_BACK, 0}, {IDC_WIZ_BACK, 0}, {IDC_WIZ_NEXT, 1},  {IDC_WIZ_NEXT, 1},
    {IDC_WIZ_NEXT, 1}, {IDC_WIZ_NEXT, 1}, {IDC_WIZ_CLOSE, 2}, {IDC_WIZ_HELP, 3},
};
// The four distinct buttons, in slot order.
inline constexpr int WizardButtonControls[4] = {IDC_WIZ_BACK, IDC_WIZ_NEXT, IDC_WIZ_CLOSE, IDC_WIZ_HELP};

// One row per correction, in the order their pages are visited.
struct EffectInfo
{
    int effectId;
    int pageIndex;
    int applicable[IMGCLASS_COUNT]; // the effect is offered for images of this class
    int takenAsIs[IMGCLASS_COUNT];  // the filter takes images of this class without conversion
    int nameId;                     // string id of the effect's name
    int pass;                       // 0 or 1: the controller's processing pass
    int toolCommand;                // command id of the summary list and the toolbar
};

inline constexpr EffectInfo EffectTable[FX_COUNT] = {
    {FX_BCI, PAGE_BRIGHT, {0, 1, 1, 1, 1, 1, 0}, {0, 1, 0, 1, 0, 0, 1}, 17879, 0, 57279},
    {FX_REDEYE, PAGE_REDEYE, {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 0, 0, 1}, 17877, 0, 57276},
    {FX_BKGND, PAGE_BKGND, {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 1}, 17872, 0, 57280},
    {FX_MOIRE, PAGE_MOIRE, {0, 1, 1, 1, 1, 1, 0}, {0, 1, 0, 1, 0, 0, 1}, 17873, 1, 57281},
    {FX_DUST, PAGE_DUST, {0, 1, 1, 1, 1, 1, 0}, {0, 1, 0, 1, 0, 0, 1}, 17874, 1, 57278},
    {FX_NOISE, PAGE_NOISE, {0, 1, 1, 1, 1, 1, 0}, {0, 1, 0, 1, 0, 0, 1}, 17875, 1, 57282},
};

// One row per image type (m_ImageType). Only the on cells change at run time; they live in the sheet's
// copy of the table (CScanSheet::GetFeatureRow), the constant table holds them as 0.
struct ImageTypeFeature
{
    int imageType;
    int outputColorAllowed[OUTPUT_COLOR_COUNT];
    int defaultOutputColor;
    struct EffectCells
    {
        int chosen;      // the effect's page is on the wizard path for this image type
        int on;          // the effect is switched on
    } effects[FX_COUNT]; // by effect id
    int scanProcessAllowed[SCAN_PROCESS_COUNT];
};
static_assert(sizeof(ImageTypeFeature) == 31 * sizeof(int));

// Chosen flags in effect-id order: background, moire, dust, noise, BCI, red eye.
#define QVX_FX(b, m, d, n, c, r)                                                                                       \
    {                                                                                                                  \
        {b, 0}, {m, 0}, {d, 0}, {n, 0}, {c, 0},                                                                        \
        {                                                                                                              \
            r, 0                                                                                                       \
        }                                                                                                              \
    }
inline constexpr ImageTypeFeature ImageTypeFeatureTable[IMAGE_TYPE_COUNT] = {
    {0, {1, 1, 0, 0, 0, 0}, 0, QVX_FX(1, 0, 0, 0, 1, 0), {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {1, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 0, 0, 1, 1, 0), {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {2, {1, 1, 1, 1, 1, 1}, 0, QVX_FX(1, 0, 0, 1, 1, 0), {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
    {3, {1, 1, 0, 0, 0, 0}, 0, QVX_FX(1, 0, 0, 1, 0, 0), {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {4, {1, 1, 0, 0, 0, 0}, 0, QVX_FX(1, 0, 0, 1, 0, 0), {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {5, {1, 1, 0, 0, 0, 0}, 0, QVX_FX(1, 0, 0, 1, 0, 0), {0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1}},
    {6, {1, 1, 0, 0, 0, 0}, 1, QVX_FX(0, 0, 1, 1, 1, 0), {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {7, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 0, 1, 0, 1, 1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {8, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 1, 0, 0, 1, 0), {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}},
    {9, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 1, 0, 0, 1, 0), {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {10, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 1, 0, 0, 1, 0), {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    {11, {1, 1, 0, 0, 0, 0}, 0, QVX_FX(0, 1, 0, 1, 1, 0), {0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}},
    {12, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 1, 0, 0, 1, 0), {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}},
    {13, {1, 1, 0, 0, 0, 0}, 1, QVX_FX(0, 1, 0, 1, 1, 0), {0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}},
    {14, {0, 1, 1, 1, 1, 1}, 3, QVX_FX(0, 1, 0, 0, 1, 0), {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}},
};
#undef QVX_FX

// One record per destination kind (m_ScanProcess).
struct ScanProcessInfo
{
    int scanProcess;
    int outputColorAllowed[OUTPUT_COLOR_COUNT];
    const char* defaultExtension;
};

inline constexpr ScanProcessInfo ScanProcessTable[SCAN_PROCESS_COUNT] = {
    {0, {0, 0, 0, 1, 1, 1}, ".zpm"}, {1, {1, 1, 0, 0, 0, 0}, ".zpm"},  {2, {1, 1, 1, 1, 1, 0}, ".bmp"},
    {3, {1, 1, 1, 1, 1, 0}, ".jpg"}, {4, {1, 1, 1, 1, 1, 0}, ".bmp"},  {5, {1, 1, 1, 1, 1, 1}, ".bmp"},
    {6, {1, 1, 1, 1, 1, 0}, ".zpm"}, {7, {1, 1, 1, 1, 1, 0}, ".zpm"},  {8, {1, 1, 1, 1, 1, 0}, ".zpm"},
    {9, {1, 1, 0, 0, 0, 0}, ".zpm"}, {10, {1, 1, 1, 0, 0, 0}, ".zpm"},
};

// Lookups that need no controller. Every index is checked: one outside its table gives the neutral answer
// stated (the values come from settings files and commands).
int GetImageTypeClassOf(int typeCode);     // host type code -> ImageClass (unknown codes: RGB)
int GetImageTypeCodeOf(int outputColor);   // OutputColor 0..6 -> host type code, else 0
int FindEffectSlotOfPage(int pageIndex);   // 0..5, EFFECT_SLOT_NONE for any other page
int GetEffectIdOfPageIndex(int pageIndex); // FX_NONE for any other page
int GetEffectPageIndexOfSlot(int slot);    // -1 outside 0..5
int GetEffectPassOfSlot(int slot);         // 1 for EFFECT_SLOT_NONE, 0 outside 0..6
BOOL IsEffectApplicableTo(int slot, int imageClass);
BOOL IsEffectInputClassOf(int slot, int imageClass);
inline BOOL IsEffectPageIndexOf(int index)
{
    return index >= PAGE_FIRST_EFFECT && index <= PAGE_LAST_EFFECT;
}
const PageInfo* GetPageInfo(int pageIndex);                   // null outside 0..17
const ScanProcessInfo* GetScanProcessRecord(int scanProcess); // null outside 0..10
// Stored or commanded values outside their tables become their defaults.
int ValidImageType(int imageType);
int ValidScanProcess(int scanProcess);
int ValidOutputColor(int outputColor);

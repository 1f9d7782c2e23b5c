// Value texts shared by the settings summary and a setting's properties.
#include "pages/summary/summarytexts.h"

#include "core/qvxscan.h"
#include "pages/scnsheet.h"
#include "pages/summary/summarymath.h"
#include "resources/resource.h"

CString LoadText(UINT id)
{
    CString text;
    LoadResString(text, id);
    return text;
}

CString YesNoText(BOOL yes)
{
    return LoadText(yes ? IDS_SUM_YES : IDS_SUM_NO);
}

CString ImageTypeName(int imageType)
{
    return LoadText(IDS_IMGTYPE_NAME_FIRST + SummaryIndexOr(imageType, IMAGE_TYPE_COUNT, DEFAULT_IMAGE_TYPE));
}

CString ScanProcessName(int scanProcess)
{
    return LoadText(IDS_CALIB_DESTINATION_FIRST +
                    SummaryIndexOr(scanProcess, SCAN_PROCESS_COUNT, DEFAULT_SCAN_PROCESS));
}

CString OutputColorName(int outputColor)
{
    return LoadText(IDS_OUTPUT_COLOR_NAME_FIRST +
                    SummaryIndexOr(outputColor, OUTPUT_COLOR_COUNT, DEFAULT_OUTPUT_COLOR));
}

CString EffectSlotName(int slot)
{
    if (slot < 0 || slot >= FX_COUNT)
        return CString();
    return LoadText(EffectTable[slot].nameId);
}

CString ResolutionText(double dotsPerInch)
{
    CString text;
    text.Format("%.1f %s", dotsPerInch, static_cast<const char*>(LoadText(IDS_SUM_DPI)));
    return text;
}

CString ScannerSettingText()
{
    CScanController* controller = CScanController::Get();
    CString name = controller ? controller->GetScannerDefault() : CString();
    return name.IsEmpty() ? LoadText(IDS_SUM_NO_SCANNER_SETTING) : name;
}

int FindListedEffectSlot(int k, int imageType)
{
    CScanController* controller = CScanController::Get();
    const ImageTypeFeature* row =
        imageType >= 0 ? CScanSheet::GetFeatureRow(imageType) : CScanSheet::GetCurrentFeatureRow();
    if (!controller || !row || k < 0)
        return -1;
    const int imageClass = CScanSheet::GetImageTypeClass(controller->m_ScanImageType);
    for (int slot = 0; slot < FX_COUNT; slot++)
    {
        const int effect = CScanSheet::GetEffectIdOfPage(CScanSheet::GetEffectPageIndex(slot));
        if (effect < 0 || effect >= FX_COUNT || !row->effects[effect].chosen)
            continue;
        const bool listed = imageType >= 0 ? effect != FX_REDEYE : row->effects[effect].on != 0;
        if (!listed || !CScanSheet::IsEffectApplicable(slot, imageClass))
            continue;
        if (k-- == 0)
            return slot;
    }
    return -1;
}

CString ListedEffectName(int k, int imageType)
{
    return EffectSlotName(FindListedEffectSlot(k, imageType));
}

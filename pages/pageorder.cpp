// The next-page rules and the button masks per page.
#include "pages/pageorder.h"

#include "qvxscan/imagetypes.h"

namespace
{
// Destinations 0 and 1 print; the others write files.
BOOL PrintsToPrinter(int scanProcess)
{
    return scanProcess == 0 || scanProcess == 1;
}

BOOL IsChosen(const WizardRunState& state, int slot)
{
    // Without a feature row no effect counts as chosen, so the searches below run through to their
    // fallback.
    if (!state.featureRow)
        return FALSE;
    return state.featureRow->effects[EffectTable[slot].effectId].chosen != 0;
}

// The output page that follows the settings: print page, raw page (standalone) or the final page.
int OutputPageFor(const WizardRunState& state)
{
    // Either kind of destination gets its own output page only when standalone; otherwise the
    // final page follows directly.
    if (PrintsToPrinter(state.scanProcess))
        return state.standalone ? PAGE_PRINT : PAGE_SCANPROGRESS;
    return state.standalone ? PAGE_RAW : PAGE_SCANPROGRESS;
}

// After the calibration or indexed page: the print page for printers, else the resolution page.
int AfterColourPage(const WizardRunState& state)
{
    return PrintsToPrinter(state.scanProcess) ? PAGE_PRINT : PAGE_RESAMPLE;
}

int NextAfterFinalPage(const WizardRunState& state)
{
    const int firstChosen = FirstChosenEffectPageFor(state);
    // No chosen effect page where the rule asks for one: the welcome page.
    const int chosenOrWelcome = firstChosen < 0 ? PAGE_WELCOME : firstChosen;
    switch (state.remainingSetting)
    {
    case 0:
        // Another scan of the cycle that does not reuse the settings goes back to the effect
        // pages. With remainingSetting 0, inCycle set, 2 scans left and sameSettingsNext clear,
        // the first chosen effect page follows; with no scans left it is the output page or,
        // without uiState, the crop page.
        if (!state.sameSettingsNext && state.inCycle && state.remainingScans > 0)
            return chosenOrWelcome;
        return state.uiState ? OutputPageFor(state) : PAGE_CROP;
    case 1:
        // Here the return to the effects has to be asked for by revisitEffects; the cycle and the
        // remaining scans are tested as in case 0.
        if (state.revisitEffects && state.inCycle && state.remainingScans > 0)
            return chosenOrWelcome;
        return state.uiState ? PAGE_IMGTYPE : PAGE_CROP;
    default:
        return PAGE_WELCOME;
    }
}
} // namespace

int FirstChosenEffectPageFor(const WizardRunState& state)
{
    // Slots are tried in table order, so that order decides which page comes first. An effect must
    // be both chosen and applicable to the image's class; -1 tells the caller that none is.
    const int imageClass = GetImageTypeClassOf(state.scanImageType);
    for (int slot = 0; slot < FX_COUNT; ++slot)
        if (IsChosen(state, slot) && IsEffectApplicableTo(slot, imageClass))
            return EffectTable[slot].pageIndex;
    return -1;
}

int NextEffectPageIndexFor(const WizardRunState& state, int index)
{
    const int imageClass = GetImageTypeClassOf(state.scanImageType);
    // From an effect page the search goes on behind its slot, so slot 2 continues at 3; from any
    // other page it starts at slot 0.
    int slot = IsEffectPageIndexOf(index) ? FindEffectSlotOfPage(index) + 1 : 0;
    for (; slot < FX_COUNT; ++slot)
    {
        if (!IsChosen(state, slot) || !IsEffectApplicableTo(slot, imageClass))
            continue;
        // Red eye is corrected on one colour image only, at its end.
        if (EffectTable[slot].pageIndex == PAGE_REDEYE &&
            !(state.outputColor >= 2 && state.remainingScans == 0 && !state.hasMultipleImages))
            continue;
        return EffectTable[slot].pageIndex;
    }
    // No effect is left from here on, and the order of the tests counts: a printer destination
    // leads to the final page before the raw page is considered.
    if (PrintsToPrinter(state.scanProcess))
        return PAGE_SCANPROGRESS;
    // While more images of a multiple run are to come and currentExpert is not 0, the raw page is
    // passed over even when newShell and standalone are set.
    if (state.inCycle && state.hasMultipleImages && state.remainingScans > 0 && state.currentExpert != 0)
        return PAGE_SCANPROGRESS;
    if (state.newShell && state.standalone)
        return PAGE_RAW;
    return PAGE_SCANPROGRESS;
}

int NextPageIndexFor(const WizardRunState& state, int index)
{
    switch (index)
    {
    case PAGE_WELCOME:
        if (state.wizardMode == 0)
            return PAGE_QUICK;
        if (state.wizardMode == 1)
            return state.uiState ? PAGE_IMGTYPE : PAGE_CROP;
        return PAGE_WELCOME;
    case PAGE_QUICK:
        // sameSettingsNext is enough by itself to stay on the quick page; otherwise cycle,
        // multiple images and remaining scans must all hold.
        if ((state.inCycle && state.hasMultipleImages && state.remainingScans > 0) || state.sameSettingsNext)
            return PAGE_QUICK;
        return PAGE_WELCOME;
    case PAGE_IMGTYPE:
        return PAGE_CALIBRATION;
    case PAGE_INDEXED:
        return AfterColourPage(state);
    case PAGE_CROP:
        // In a cycle with remainingSetting 0 the crop page leads straight to the output, leaving
        // out image type, colour and effect pages.
        if (state.inCycle && state.remainingSetting == 0)
            return OutputPageFor(state);
        return PAGE_IMGTYPE;
    case PAGE_CALIBRATION:
        // An output colour of 2 puts the indexed page in between; that page then goes on by the
        // same AfterColourPage rule.
        return state.outputColor == 2 ? PAGE_INDEXED : AfterColourPage(state);
    case PAGE_COLORMAN:
        return PAGE_WELCOME;
    case PAGE_PRINT:
        // The same test as on the crop page, so a run that skipped the settings there does not
        // enter them at the resolution page.
        if (state.inCycle && state.remainingSetting == 0)
            return PAGE_SCANPROGRESS;
        return PAGE_RESAMPLE;
    case PAGE_RESAMPLE:
    case PAGE_BKGND:
    case PAGE_MOIRE:
    case PAGE_DUST:
    case PAGE_NOISE:
    case PAGE_BRIGHT:
    case PAGE_REDEYE:
        return NextEffectPageIndexFor(state, index);
    case PAGE_RAW:
    case PAGE_FILESAVE:
        return PAGE_SCANPROGRESS;
    case PAGE_SCANPROGRESS:
        return NextAfterFinalPage(state);
    // An index without a rule leads to the welcome page, so each call gives a page to go to.
    default:
        return PAGE_WELCOME;
    }
}

int ButtonMaskFor(const WizardRunState& state, int index, BOOL backExists)
{
    // Both are needed: being in a cycle does not change the buttons unless there is a page to go
    // back to.
    const BOOL cycleBack = state.inCycle && backExists;
    switch (index)
    {
    case PAGE_QUICK:
        // Without uiState a return inside the cycle gives 226 once the scan is done and 210
        // before; with uiState it gives 226 only while remainingSetting is 0. All other cases fall
        // through to 209.
        if (!state.uiState && cycleBack)
            return state.scanDone ? 226 : 210;
        if (state.uiState && state.remainingSetting == 0 && cycleBack)
            return 226;
        return 209;
    case PAGE_CROP:
        return cycleBack ? 198 : PageInfoTable[PAGE_CROP].buttonMask;
    case PAGE_RAW:
        return state.uiState && state.remainingSetting == 0 && cycleBack ? 198 : 197;
    case PAGE_SCANPROGRESS:
        return state.uiState && !state.standalone && state.remainingSetting == 0 && cycleBack ? 226 : 225;
    default:
        break;
    }
    // Reached only by pages without a case above, since each of those returns. The page the cycle
    // started on gets its own mask, with the welcome page left out.
    if (cycleBack && index == state.cycleStartPage && index != PAGE_WELCOME)
        return 198;
    const PageInfo* info = GetPageInfo(index);
    // An index that has no table entry gets the welcome page's mask, in line with
    // NextPageIndexFor's fallback.
    return info ? info->buttonMask : PageInfoTable[PAGE_WELCOME].buttonMask;
}

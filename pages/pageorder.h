// Which wizard page follows which, and which buttons a page shows: plain functions of the run's state, so
// that every path can be checked without a window. The sheet fills the state from the controller.
#pragma once

#include "pages/sheettables.h"

struct WizardRunState
{
    // The controller's fields.
    int wizardMode = 1; // 0 quick, 1 full
    int uiState = 0;    // the scanner's own dialog acquires
    int standalone = 0;
    int scanProcess = DEFAULT_SCAN_PROCESS;
    int outputColor = DEFAULT_OUTPUT_COLOR;
    int scanImageType = 1;    // host type code of the scanned image
    int remainingSetting = 0; // the finish question's choice
    int sameSettingsNext = 0;
    int currentExpert = 0;
    int hasMultipleImages = 0;
    int remainingScans = 0; // scan images after the current one
    int scanDone = 0;
    int newShell = 1;
    // The sheet's.
    int inCycle = 0;
    int revisitEffects = 1;
    int cycleStartPage = 0;
    // Chosen cells of the current image type's row (null: no effect is chosen).
    const ImageTypeFeature* featureRow = nullptr;
};

// The page after page index; 0 (the welcome page) for an index no rule knows.
int NextPageIndexFor(const WizardRunState& state, int index);
// The effect part of the rules: the next chosen, applicable effect page after index, else the output page.
int NextEffectPageIndexFor(const WizardRunState& state, int index);
// The first chosen effect page applicable to the scanned image (on or not), -1 when none.
int FirstChosenEffectPageFor(const WizardRunState& state);
// The button mask of a page; backExists tells whether the sheet has a Back button.
int ButtonMaskFor(const WizardRunState& state, int index, BOOL backExists);

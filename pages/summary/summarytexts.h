// The value texts that the settings summary and a setting's properties both show: names of image types,
// destination kinds, output colours and effects, yes or no, a resolution, and which effects are listed.
#pragma once

#include <classlib/classlib.h>

CString LoadText(UINT id);
CString YesNoText(BOOL yes);
// Names by table index; an index outside its table names the default entry.
CString ImageTypeName(int imageType);
CString ScanProcessName(int scanProcess);
CString OutputColorName(int outputColor);
// The name of the effect in an effect-table slot; empty outside 0..5.
CString EffectSlotName(int slot);
// "300.0 dpi".
CString ResolutionText(double dotsPerInch);
// The name of the scanner setting in use, or the text for none.
CString ScannerSettingText();

// The effect-table slot of the k-th listed effect (k from 0), or -1. With an image type (0..14) the effects
// chosen for it are listed, red eye never; with -1 those chosen and switched on in the controller's
// current feature row. Only effects applicable to the class of the scan's image type count.
int FindListedEffectSlot(int k, int imageType);
// The name of the k-th listed effect, or empty.
CString ListedEffectName(int k, int imageType);

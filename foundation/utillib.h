// The reference-counted start and end of the utility library: shared drawing objects, window classes,
// cursors and common controls that the controls of the wizard need while a wizard runs.
#pragma once
#include <windows.h>

// The first call starts every step in order; a step that fails undoes the ones before it and the answer is
// 0 with the count unchanged. Every successful call adds one to the count.
int UtilLibInit();
// Takes one from the count; at 0 the steps are ended in reverse order.
void UtilLibTerm();

// Registers the utility window classes for the wizard module's instance, stopping at the first failure
// (0) after unregistering those this call registered. `UtilUnregisterClasses` unregisters them all.
int UtilRegisterClasses();
void UtilUnregisterClasses();

// The names of the utility window classes, in registration order; null after the last.
const char* UtilWindowClassName(int index);

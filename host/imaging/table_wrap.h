// For tests: a filled table can be wrapped so that every call of a used slot is recorded, and one slot
// made to fail. The wrapped table keeps calling the functions it held before.
#pragma once

#include <vector>

#include "qvxscan/scanlib_table.h"

void WrapScanLibTable(ScanLibTable* table);
const std::vector<ScanLibSlot>& RecordedScanLibCalls();
int CountScanLibCalls(ScanLibSlot slot);
void ClearRecordedScanLibCalls();
// The slot answers 0 (FALSE, null, nothing done) after its first succeedFirst calls.
void FailScanLibSlot(ScanLibSlot slot, int succeedFirst = 0);
void StopFailingScanLibSlot();

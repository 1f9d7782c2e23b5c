// The answer to a finish question, as the next cycle takes it: whether the next images go with the same
// settings, and which page the new cycle starts on. A question asked again replaces both.
#pragma once

class CScanSheet;

// page: the page that asked (its next page starts the cycle).
void TakeScanAgainChoice(CScanSheet* sheet, int page);

// The scan-again answer of the finish questions.
#include "pages/scanagain.h"

#include "core/qvxscan.h"
#include "pages/questions/questions.h"
#include "pages/scnsheet.h"

// Turns the controller's remaining-images setting into the same-settings flag and sets the next
// cycle's start page; without a sheet only the flag changes.
void TakeScanAgainChoice(CScanSheet* sheet, int page)
{
    CScanController* controller = CScanController::Get();
    if (!controller)
        return;
    controller->m_bSameSettingsNext = controller->m_RemainingSetting == REMAINING_SAME_SETTINGS;
    if (sheet)
        sheet->m_nCycleStartPage = sheet->GetNextPageIndex(page);
}

// The delivery questions as the user sees them: the wizard's own question dialogs, owned by the sheet.
#pragma once

#include "core/delivery.h"
#include "core/diskspace.h"

class CQuestionPrompts : public CDeliveryPrompts
{
public:
    explicit CQuestionPrompts(CWnd* parent) : m_pParent(parent) {}
    int AskOverwrite(const CString& path, BOOL allowYesToAll) override;
    // The controller's name dialog (CScanController::AskOutputFileName).
    BOOL AskOtherName(CString& path) override;
    int AskBatchOverwrite(const CStringArray& files, BOOL firstTime) override;
    BOOL AskNewBase(CString& base) override;

    // A notice with OK.
    void Tell(const CString& message);
    // A question with Yes and No; TRUE for Yes.
    BOOL AskYesNo(const CString& message);
    // Tells the user when the verdict is not Enough (sizes in megabytes); TRUE only for Enough. The
    // question with the unprocessed copy is answered either way: the file does not fit.
    BOOL ConfirmDiskSpace(DiskSpaceVerdict verdict, double freeMegabytes, double outputMegabytes, double rawMegabytes);

private:
    CWnd* m_pParent;
};
